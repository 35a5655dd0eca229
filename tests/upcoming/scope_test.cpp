// The scope panel's lists, captions and effects, and the last-N filters'
// states, without widgets.

#include <gtest/gtest.h>

#include "data/settings.h"
#include "fixture.h"
#include "upcoming/filters/advancedfilters.h"
#include "upcoming/filters/scope.h"

namespace zelkor::upcoming::testing {
namespace {

// Gives the list builders a settings table with known names, so that each expected text shows
// which setting it came from.
class Scope : public ::testing::Test {
 protected:
  Scope() {
    fx.ctx().tables().put(zelkor::slot::settings, Table("settings", settingsSchema()));
    settings = std::make_unique<SettingsStore>(fx.ctx().tables());
    settings->settingswrite("MyLeaguesName", "Top five");
    // The key without a number is the first list, so the numbers run one behind: MyLeaguesName8
    // holds "L9", the ninth list, found at position 13.
    for (int k = 1; k <= 8; ++k) settings->settingswrite("MyLeaguesName" + std::to_string(k), "L" + std::to_string(k + 1));
    settings->settingswrite("MyTeamsName", "Fav");
    for (int k = 1; k <= 7; ++k) settings->settingswrite("MyTeamsName" + std::to_string(k), "T" + std::to_string(k + 1));
  }
  const Table& leagues() { return fx.ctx().tables().at(zelkor::slot::campionate); }
  // Declared before the settings store, which is built over its tables; members are destroyed in
  // reverse order, so the store goes first.
  Fixture fx;
  std::unique_ptr<SettingsStore> settings;
};

// Positions count from 1 and the vector from 0, hence the minus one on each lookup. The 120 items
// are 30 fixed entries, 89 leagues at 31 to 119, and the statistic leagues.
TEST_F(Scope, ListTextsByPosition) {
  const auto items = scopeItems(*settings, leagues(), "1");
  ASSERT_EQ(items.size(), 120u);
  struct Case {
    int position;
    const char* text;
    bool separator;
  };
  // The first team list takes four positions, 15 to 18 (any, between, home, away), and the later
  // ones a single position each from 20 on. An empty text means that only the separator flag is
  // compared.
  const Case cases[] = {{1, "All leagues", false},   {2, "\\-", true},          {3, "Selected league", false},
                        {5, "Top five", false},      {13, "L9", false},         {15, "Fav", false},
                        {16, "Between Fav only", false}, {17, "Fav home", false}, {18, "Fav away", false},
                        {20, "T2", false},           {26, "T8", false},         {27, "My Teams Virtual", false},
                        {29, "My games", false},     {31, "England 1", false},  {119, "", false},
                        {120, "StatisticLeagues", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const ScopeItem& i = items[size_t(c.position - 1)];
    EXPECT_EQ(i.separator, c.separator);
    if (*c.text) {
      EXPECT_EQ(i.text, c.text);
    }
  }
  // Position 119, the last league: its text only has to be there.
  EXPECT_FALSE(items[118].text.empty());
  // The last argument picks the form of the league names: the same league reads "England 1" with
  // "1" and a shortened name with "2".
  EXPECT_EQ(scopeItems(*settings, leagues(), "2")[30].text, "England-Premier L");

  // The exclusion list has its own layout: 18 fixed entries, the leagues at 19 to 107, then the
  // statistic leagues. It shows the league's name in full.
  const auto excl = exclusionItems(*settings, leagues());
  ASSERT_EQ(excl.size(), 108u);
  const std::pair<int, const char*> ex[] = {{1, "Nothing"},   {3, "AGS excluded leagues"}, {4, "Top five"},
                                            {13, "My teams1"}, {18, "My games"}, {19, "England-Premier League"},
                                            {108, "StatisticLeagues"}};
  for (const auto& [p, text] : ex) EXPECT_EQ(excl[size_t(p - 1)].text, text) << p;
  EXPECT_FALSE(excl[106].text.empty());
}

TEST_F(Scope, MissingNamesTakeTheirDefaults) {
  // Replaces the table after the store was built, so the defaults appear only if the names are
  // read from the table now in the slot.
  fx.ctx().tables().put(zelkor::slot::settings, Table("settings", settingsSchema()));
  const auto items = scopeItems(*settings, leagues(), "1");
  EXPECT_EQ(items[4].text, "My Leagues 1");
  EXPECT_EQ(items[14].text, "My Teams 1");
  EXPECT_EQ(items[19].text, "My Teams 2");
  EXPECT_EQ(items[26].text, "My Teams Virtual");
}

TEST_F(Scope, AlertsCaptionsByKind) {
  const std::pair<int, const char*> cases[] = {
      {1, "Show only my alerts from all leagues"},       {3, "Show only my alerts from selected league"},
      {9, "Show only my alerts from my leagues"},        {16, "Show only my alerts from my teams"},
      {27, "Show only my alerts from my teams"},         {29, "Show only my alerts from my games"},
      {31, "Show only my alerts from this league"},      {120, "Show only my alerts from my statistic leagues"}};
  // 89 is the number of leagues, which decides where they end: 31 is the first of them and 120 the
  // entry just after the last.
  for (const auto& [p, caption] : cases) EXPECT_EQ(myAlertsCaption(p, 89), caption) << p;
}

TEST_F(Scope, SelectedLeagueWithoutAGameKeepsTheSelection) {
  ProgramState::Selection s;
  s.vptara = "02";
  s.vpcampionat = "01";
  // An empty code returns false and leaves both parts as they were; a full one gives its first two
  // characters to vptara and the next two to vpcampionat.
  EXPECT_FALSE(takeSelectedLeague(s, ""));
  EXPECT_EQ(s.vptara + s.vpcampionat, "0201");
  EXPECT_TRUE(takeSelectedLeague(s, "0302000123"));
  EXPECT_EQ(s.vptara + s.vpcampionat, "0302");
}

TEST_F(Scope, AdvancedStatsWriteTheMaskAndTheElement) {
  ProgramState::Upcoming u;
  EXPECT_TRUE(setAdvancedStats(u, 2));
  // The mask has twelve characters, all '1' after mode 2. Mode 1 is checked on the last one, which
  // turns to '0'.
  EXPECT_EQ(u.vphidecolumns, "111111111111");
  EXPECT_EQ(u.vpfiltruupcoming[23], 2);
  EXPECT_FALSE(setAdvancedStats(u, 1));
  EXPECT_EQ(u.vphidecolumns[11], '0');
  EXPECT_EQ(u.vpfiltruupcoming[23], 1);
}

// The last-N filters' states: Apply, Remove, a change of a setting, the
// show list and the minute spinners.
TEST(AdvancedTeamFilters, StatesFlagsAndShowList) {
  Table list("meciuriupcoming", meciuriupcomingSchema());
  // The four rows cover each pairing of home and away flags. Rows count from 1, so row 1 has both
  // flags and row 3 the away flag alone.
  for (const auto& [h, a] : std::initializer_list<std::pair<int, int>>{{4, 4}, {4, 0}, {0, 4}, {0, 0}}) {
    const int r = list.append();
    list.setNum(list.field("jucatori1"), r, h);
    list.setNum(list.field("jucatori2"), r, a);
  }
  ListFilter filter(list);
  // Item 1 shows all four rows, item 2 the one with both flags, items 3 and 4 two each, and item 5
  // the three with at least one. Item 5 comes last and stays installed for the count after the
  // change below.
  const std::pair<int, size_t> shown[] = {{1, 4}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
  for (const auto& [item, n] : shown) {
    installShowList(filter, list, item);
    EXPECT_EQ(filter.view().rows.size(), n) << item;
  }

  ProgramState::Upcoming u;
  EXPECT_TRUE(toggleLastN(u, &list, true));
  EXPECT_EQ(u.vpfiltruupcoming[25], 2);
  EXPECT_EQ(u.vpupcomingfilterhome, 1);
  EXPECT_EQ(list.num(list.field("jucatori1"), 1), 4);  // applying clears nothing
  // A change of the home N: stored, home flags cleared, home off; away kept.
  EXPECT_TRUE(toggleLastN(u, &list, false));
  // The setting's number counts from 1, so 19 writes element 18.
  lastNSettingChanged(u, &list, true, 19, 5);
  EXPECT_EQ(u.vpfiltruupcoming[18], 5);
  EXPECT_FALSE(lastNApplied(u, true));
  EXPECT_EQ(u.vpupcomingfilterhome, 0);
  EXPECT_TRUE(lastNApplied(u, false));
  filter.refresh();
  EXPECT_EQ(filter.view().rows.size(), 2u);  // "At least one" now sees the away flags only
  EXPECT_EQ(list.num(list.field("jucatori2"), 1), 4);
  // Remove: the away flags go too.
  EXPECT_FALSE(toggleLastN(u, &list, false));
  EXPECT_EQ(u.vpfiltruupcoming[26], 1);
  // Row 3 started with an away flag of 4, so a zero here shows that removing really cleared it.
  EXPECT_EQ(list.num(list.field("jucatori2"), 3), 0);

  // The flag tells which end holds: with true the second minute is raised to 60, with false the
  // first is lowered to 50. Values outside 1 to 90 are brought to the nearest limit.
  EXPECT_EQ(pushMinutes(60, 50, true), std::make_pair(60, 60));
  EXPECT_EQ(pushMinutes(60, 50, false), std::make_pair(50, 50));
  EXPECT_EQ(pushMinutes(0, 95, true), std::make_pair(1, 90));
}

}  // namespace
}  // namespace zelkor::upcoming::testing
