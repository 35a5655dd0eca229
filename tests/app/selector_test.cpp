/*
 * Tests the league and season selector in three steps: which leagues a selection string offers,
 * what a choice changes in the program state, and which seasons a release yields. The league tests
 * share a fixture whose leagues table is filled before each test, and they read the results of a
 * choice back from its state. The season test needs only a release.
 */
#include <gtest/gtest.h>

#include "app/selector.h"
#include "data/programstate.h"
#include "data/release.h"
#include "data/settings.h"
#include "football/lists.h"
#include "navfixture.h"

namespace zelkor::app {
namespace {

// A LeagueSelectionString with the given 1-based entries flagged.
std::string listWith(std::initializer_list<int> flagged) {
  std::string list = std::string(kMyLeaguesDefault1) + std::string(kMyLeaguesDefault2);
  // Each entry takes four characters with its flag in the third, so entry 1 is at index 2 and
  // entry 18 at 4 * 17 + 2 = 70. The index is not checked: k has to lie between 1 and the number
  // of entries in the default list.
  for (int k : flagged) list[size_t(4 * (k - 1) + 2)] = 'T';
  return list;
}

class SelectorTest : public ::testing::Test {
 protected:
  SelectorTest() { f.catalogueLeagues(); }
  navtest::Fixture f;
  // Refers into f, so it has to be declared after it.
  ProgramState& s = f.state();
};

// Without a flagged league the result is wholly empty; not even the virtual league is offered.
TEST_F(SelectorTest, TheDefaultListFlagsNothing) {
  EXPECT_TRUE(selectorLeagues(f.leagues(), listWith({})).empty());
  EXPECT_TRUE(selectorLeagues(f.leagues(), "").empty());
}

TEST_F(SelectorTest, FlaggedLeaguesInRecordOrder) {
  // Records 18 (Germany 1), 1 (England 1) and 89 (the last one).
  const auto items = selectorLeagues(f.leagues(), listWith({18, 1, 89}));
  // Three flagged leagues plus the virtual one make four. The flags were given as 18, 1, 89, yet
  // the items follow the record numbers.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].text, "England Premier League");
  EXPECT_EQ(items[0].record, 1);
  EXPECT_EQ(items[1].text, "Germany Bundesliga 1");
  EXPECT_EQ(items[2].text, "Uruguay Primera Division");
  EXPECT_EQ(items[2].record, 89);
  // Then the virtual league, which has no record of the leagues table.
  EXPECT_EQ(items[3].text, "Virtual League");
  EXPECT_EQ(items[3].record, 0);
  // A list cut short flags nothing past its end.
  EXPECT_FALSE(football::leagueListChosen("FFTF", 2));
  EXPECT_TRUE(football::leagueListChosen("FFTF", 1));
}

TEST_F(SelectorTest, ChoiceSetsANewSelection) {
  // These start with values left from an earlier selection, so the expectations below prove that
  // the choice resets them.
  s.pages.vptables = s.pages.vph2h = s.selection.vpechipeselectate = true;
  s.tables.vpresetchart = false;
  s.selection.vph2hhometeam = "01001";
  const SelectorChoice c = applySelectorChoice(s, f.leagues(), "Germany Bundesliga 2", "53");
  ASSERT_TRUE(c.applied);
  EXPECT_EQ(c.league, "0502");
  EXPECT_EQ(s.selection.vptara, "05");
  EXPECT_EQ(s.selection.vpcampionat, "02");
  EXPECT_EQ(s.selection.vpliga, "0502");
  EXPECT_EQ(s.selection.vpsezon, "53");
  EXPECT_TRUE(s.selection.vpalegerecorecta);
  EXPECT_TRUE(s.tables.vpresetchart);
  EXPECT_FALSE(s.pages.vptables);
  EXPECT_FALSE(s.pages.vph2h);
  EXPECT_FALSE(s.selection.vpechipeselectate);
  EXPECT_EQ(s.selection.vph2hhometeam, "00000");
  EXPECT_EQ(s.selection.vph2hawayteam, "00000");
  EXPECT_EQ(s.tables.vploc1, 1);
  EXPECT_EQ(s.tables.vploc2, 24);
  EXPECT_EQ(s.selection.vptxttaracampsezon, "Germany, Bundesliga 2, last 3 seasons");
}

TEST_F(SelectorTest, UnknownTextTakesTheFirstRecord) {
  // The fallback still counts as applied, so the flag does not tell a caller that the text matched
  // no league.
  const SelectorChoice c = applySelectorChoice(s, f.leagues(), "Nowhere League", "25");
  ASSERT_TRUE(c.applied);
  EXPECT_EQ(c.league, "0101");
  EXPECT_EQ(s.selection.vptxttaracampsezon, "England, Premier League, season 2024/2025");
}

TEST_F(SelectorTest, AnEmptyLeaguesTableSelectsNothing) {
  // With no records left there is no first one to fall back on, and the earlier selection has to
  // stay untouched.
  f.leagues().zap();
  s.selection.vptara = "07";
  EXPECT_FALSE(applySelectorChoice(s, f.leagues(), "England Premier League", "25").applied);
  EXPECT_EQ(s.selection.vptara, "07");
}

TEST(SelectorSeasons, TwentySixItemsFromTheRelease) {
  // Items 0 to 20 go back one season at a time and carry the last two digits of the closing year,
  // so item 20 is 2025 - 20 = 2005 with code "05". The items checked from 22 on span several
  // seasons.
  const auto items = selectorSeasons(Release::of(25, 25, 1));
  ASSERT_EQ(items.size(), 26u);
  EXPECT_EQ(items[0].label, "2024/2025");
  EXPECT_EQ(items[0].code, "25");
  EXPECT_EQ(items[20].label, "2004/2005");
  EXPECT_EQ(items[20].code, "05");
  EXPECT_EQ(items[22].label, "Last 3 seasons");
  EXPECT_EQ(items[22].code, "53");
  EXPECT_EQ(items[25].label, "All seasons");
  EXPECT_EQ(items[25].code, "99");
}

}  // namespace
}  // namespace zelkor::app
