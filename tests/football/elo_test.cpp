// The ELO change of a game, the swing it flags and the threshold as the
// settings store keeps it.

#include <gtest/gtest.h>

#include "data/settingsfixture.h"
#include "football/elo.h"

namespace zelkor::football {
namespace {

TEST(Elo, ChangeAndSwing) {
  EXPECT_EQ(eloChange(1500, 0), 0);  // not rated yet
  EXPECT_EQ(eloChange(1500, 1512), 12);
  EXPECT_EQ(eloChange(1500, 1488), -12);
  struct Case {
    double change;
    int threshold;
    EloSwing swing;
  } cases[] = {
      {25, 25, EloSwing::Gained}, {24, 25, EloSwing::None}, {-25, 25, EloSwing::Lost},
      {-24, 25, EloSwing::None},  {0, 5, EloSwing::None},   {6, 5, EloSwing::Gained},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.change) + " at " + std::to_string(c.threshold));
    EXPECT_EQ(eloSwing(c.change, c.threshold), c.swing);
  }
}

using EloThreshold = testing::SettingsStoreTest;

TEST_F(EloThreshold, OneReadOneRangeOneWrite) {
  EXPECT_EQ(readEloThreshold(*settings), 25);
  EXPECT_FALSE(settings->settingsread("ELOdifference").found);  // reading adds no key
  EXPECT_EQ(ensureEloThreshold(*settings), 25);
  EXPECT_EQ(settings->settingsread("ELOdifference").value, "25");
  storeEloThreshold(*settings, 40);
  const Table& t = settings->table();
  EXPECT_EQ(t.str(t.field("valoare"), 1), "        40");
  EXPECT_EQ(readEloThreshold(*settings), 40);
  // Values the spinner cannot show.
  for (const char* stored : {"200", "0", "4", "abc"}) {
    SCOPED_TRACE(stored);
    settings->settingswrite("ELOdifference", stored);
    EXPECT_EQ(readEloThreshold(*settings), 25);
    EXPECT_EQ(ensureEloThreshold(*settings), 25);
  }
  storeEloThreshold(*settings, 500);
  EXPECT_EQ(readEloThreshold(*settings), 100);
  storeEloThreshold(*settings, 5);
  EXPECT_EQ(readEloThreshold(*settings), 5);
}

}  // namespace
}  // namespace zelkor::football
