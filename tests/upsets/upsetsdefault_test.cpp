// The upsets page's saved default: the 66-character text of its controls,
// written and read back field by field, and what a field gives that its
// control cannot take.

#include <gtest/gtest.h>

#include "data/settings.h"
#include "support/gamesfixture.h"
#include "upsets/upsetsdefault.h"

namespace zelkor::upsets {
namespace {

TEST(UpsetsDefaults, TheBuiltInText) {
  const UpsetsOptions o = builtInUpsetsDefault(89);
  UpsetsOptions expected;
  expected.seasonFrom = expected.seasonTo = 10;  // "2019/2020"
  EXPECT_EQ(o, expected);
  EXPECT_EQ(encodeUpsetsDefault(o), kUpsetsDefault);
  EXPECT_EQ(kUpsetsDefault.size(), size_t(kUpsetsDefaultLength));
}

TEST(UpsetsDefaults, EveryControlComesBack) {
  UpsetsOptions o;
  o.league = 74;
  o.kind = 2;
  o.odds = {false, 9.95, 10.00};
  o.over = {true, 5.00, 9.00};
  o.under = {true, 1.05, 2.35};
  o.seasonFrom = 1;
  o.seasonTo = 15;
  o.rounds = {true, 3, 48};
  o.homeElo = {true, 500, 2995};
  o.awayElo = {true, 1005, 3000};
  o.pastOnlyUpsets = true;
  o.currentOnlyUpsets = true;
  const std::string text = encodeUpsetsDefault(o);
  EXPECT_EQ(text, "7402009.9510.00105.0009.00101.0502.3501151034810500299511005300011");
  EXPECT_EQ(text.size(), size_t(kUpsetsDefaultLength));
  EXPECT_EQ(text.substr(5, 10), "09.9510.00");
  EXPECT_EQ(decodeUpsetsDefault(text, 89), o);
}

TEST(UpsetsDefaults, AFieldItsControlCannotTakeGivesWay) {
  const std::string builtIn(kUpsetsDefault);
  auto with = [&](int position, std::string_view field) {
    std::string t = builtIn;
    t.replace(size_t(position - 1), field.size(), field);
    return decodeUpsetsDefault(t, 89);
  };
  // A list position outside its list takes item 1.
  EXPECT_EQ(with(1, "95").league, 1);
  EXPECT_EQ(with(1, "00").league, 1);
  EXPECT_EQ(with(3, "08").kind, 1);
  EXPECT_EQ(with(38, "16").seasonFrom, 1);
  std::string tenth = builtIn;
  tenth.replace(0, 2, "10");
  EXPECT_EQ(decodeUpsetsDefault(tenth, 5).league, 1);  // a shorter league table
  EXPECT_EQ(decodeUpsetsDefault(tenth, 89).league, 10);
  // A spinner value takes the nearer bound.
  EXPECT_DOUBLE_EQ(with(11, "45.00").odds.high, 30.00);
  EXPECT_DOUBLE_EQ(with(6, "00.50").odds.low, 1.00);
  EXPECT_DOUBLE_EQ(with(22, "09.50").over.high, 9.00);
  EXPECT_DOUBLE_EQ(with(17, "07.00").over.low, 5.00);
  EXPECT_DOUBLE_EQ(with(45, "60").rounds.high, 48);
  EXPECT_DOUBLE_EQ(with(48, "0100").homeElo.low, 500);
  EXPECT_TRUE(with(5, "7").odds.on);  // a check box beyond 1 is ticked
  // Non-digits take the built-in field.
  EXPECT_DOUBLE_EQ(with(11, "1.5xx").odds.high, 1.50);
  EXPECT_EQ(with(40, "ab").seasonTo, 10);
  EXPECT_EQ(decodeUpsetsDefault("0203", 89).kind, 3);
  EXPECT_EQ(decodeUpsetsDefault("0203", 89).seasonFrom, 10);  // missing fields: built in
}

TEST(UpsetsDefaults, TheKindSetsTheOddsWindow) {
  EXPECT_EQ(kindOddsWindow(2), (ValueWindow{true, 4.00, 10.00}));
  EXPECT_EQ(oddsCaption(2), "  the odds for underdog between");
  for (int kind : {1, 3, 4, 5, 6, 7}) {
    EXPECT_EQ(kindOddsWindow(kind), (ValueWindow{true, 1.00, 1.50}));
    EXPECT_EQ(oddsCaption(kind), "  the odds for favorite between");
  }
}

TEST(UpsetsDefaults, SavedToTheStoreAndTheVariable) {
  testing::Fixture fx;
  UpsetsOptions o;
  o.kind = 3;
  saveUpsetsDefault(fx.ctx(), o);
  const std::string text = encodeUpsetsDefault(o);
  EXPECT_EQ(fx.ctx().state().options.vpupsetsdefault, text);
  EXPECT_EQ(fx.ctx().settings().settingsread(kUpsetsDefaultKey).value, text);
}

}  // namespace
}  // namespace zelkor::upsets
