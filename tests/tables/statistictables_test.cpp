// The statistic tables around their golden cases: the filter's
// differences from the standings filter, the list texts, the team click,
// the header sorts and what an empty selection gives.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "fixture.h"
#include "tables/standings.h"
#include "tables/statistictables.h"
#include "tables/subtables.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

using football::Half;
using football::Venue;

StatisticOptions goals() {
  StatisticOptions o;
  o.kind = StatisticKind::Goals;
  return o;
}

std::vector<std::string> names(Context& ctx, int slotNumber, const char* field = "echipa") {
  const Table& t = ctx.tables().at(slotNumber);
  std::vector<std::string> out;
  for (int r : t.rows()) out.push_back(t.text(t.field(field), r));
  return out;
}

// "date home-away full half mark" of the games list beside the table.
std::vector<std::string> gamesList(Context& ctx) {
  const Table& t = ctx.tables().at(slot::meciurigridtables2);
  const SubGamesFields f(t);
  std::vector<std::string> out;
  for (int r : t.rows())
    out.push_back(t.text(f.datameci, r) + " " + t.str(f.txtechipa1, r) + "-" + t.str(f.txtechipa2, r) + " " +
                  t.text(f.scor1, r) + "-" + t.text(f.scor2, r) + " " + t.text(f.scorp1, r) + "-" +
                  t.text(f.scorp2, r) + " " + t.text(f.rezultat, r));
  return out;
}

TEST(StatisticTables, ListTextsGiveTheirParameters) {
  EXPECT_EQ(correctScoreOf("1 - 0")->home, 1);
  EXPECT_EQ(correctScoreOf("1 - 0")->away, 0);
  EXPECT_EQ(correctScoreOf("4 - 3")->away, 3);
  EXPECT_FALSE(correctScoreOf("1-0"));
  EXPECT_FALSE(correctScoreOf("----------"));
  EXPECT_EQ(goalDifferenceOf("  0"), 0);
  EXPECT_EQ(goalDifferenceOf("+ 3"), 3);
  EXPECT_EQ(goalDifferenceOf("- 4"), -4);
  EXPECT_FALSE(goalDifferenceOf(""));
  EXPECT_FALSE(goalDifferenceOf("x 1"));
  EXPECT_EQ(halfTimeFullTimeOf("X/2"), (HalfTimeFullTime{football::Sign::Draw, football::Sign::Away}));
  EXPECT_FALSE(halfTimeFullTimeOf("-/-"));
  EXPECT_FALSE(halfTimeFullTimeOf("1/"));
  EXPECT_EQ(goalLineOf("4.5"), 4.5);
  EXPECT_FALSE(goalLineOf("over"));
  EXPECT_EQ(differenceCaption(1), "         1");
  EXPECT_EQ(differenceCaption(-2), "        -2");
}

// Played games only, never rewritten: the standings' half, minute window,
// rounds, months and period leave the table alone; the date window
// applies.
TEST(StatisticTables, FilterTakesPlayedGamesUnderTheDateWindowOnly) {
  Fixture f;
  f.statisticLeague();
  TablesOptions o = f.options();
  refreshStatisticTables(f.ctx(), o, goals());
  const std::vector<std::string> plain = names(f.ctx(), slot::clsgridtables2, "column4");
  ASSERT_EQ(f.ctx().tables().at(slot::lmeciuri).count(), 7);

  o.half = Half::First;
  o.minuteWindow = 11;
  o.vpround2 = 0;
  o.vpmonth1 = o.vpmonth2 = 4;
  o.period = football::Period::Last30Days;
  o.counted = football::CountedStatistic::Shots;
  const StatisticRefresh r = refreshStatisticTables(f.ctx(), o, goals());
  EXPECT_EQ(r.filter.games, 7);
  EXPECT_EQ(names(f.ctx(), slot::clsgridtables2, "column4"), plain);

  o.vpday11 = Date::fromYmd(2024, 8, 10);
  o.vpday12 = Date::fromYmd(2024, 8, 31);
  o.vptablesyear = 1;
  EXPECT_EQ(refreshStatisticTables(f.ctx(), o, goals()).filter.games, 3);
  // The games list holds every game the filter kept, oldest first, whatever the venue.
  StatisticOptions home = goals();
  home.venue = Venue::Home;
  refreshStatisticTables(f.ctx(), o, home);
  EXPECT_EQ(gamesList(f.ctx()), (std::vector<std::string>{"15/08/2024 Cedar-Alder 1-3 1-1 0",
                                                          "22/08/2024 Alder-Cedar 1-0 0-0 0",
                                                          "29/08/2024 Birch-Alder 3-3 3-0 0"}));
}

// All leagues take every country but the cups; the standings' all leagues
// stop at the virtual league.
TEST(StatisticTables, AllLeaguesTakeEveryCountryButTheCups) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  f.game("25 2024-08-01 A-B 1-0");
  f.game("25 2024-08-02 A-B 2-0", "6601");
  f.game("25 2024-08-03 A-B 3-0", "9501");
  f.game("25 2024-08-04 A-B 4-0", "9601");
  f.game("25 2024-08-05 A-B 5-0", "9001");
  f.game("24 2024-08-06 A-B 6-0");
  TablesOptions o = f.options("9901");
  EXPECT_EQ(refreshStatisticTables(f.ctx(), o, goals()).filter.games, 4);
  EXPECT_EQ(refreshStandings(f.ctx(), o).filter.games, 1);
}

// A set of teams the standings built stays, in their name order; without
// one the team table's order is taken and the set stays unbuilt.
TEST(StatisticTables, TeamsKeepTheStandingsSetOrTheTeamTablesOrder) {
  Fixture f;
  f.team('C', "Cedar");
  f.team('A', "Alder");
  f.team('B', "Birch");
  f.game("25 2024-08-01 A-B 1-0");
  f.game("25 2024-08-08 C-A 1-1");
  StatisticOptions none;
  none.kind = StatisticKind::Corners;  // every club level at 0
  TablesOptions o = f.options();
  EXPECT_FALSE(refreshStatisticTables(f.ctx(), o, none).filter.teamsBuilt);
  EXPECT_EQ(names(f.ctx(), slot::clsgridtables2),
            (std::vector<std::string>{"Cedar", "Alder", "Birch", std::string(kAverageTeam)}));
  const RefreshResult standings = refreshStandings(f.ctx(), o);
  ASSERT_TRUE(standings.filter.teamsBuilt);
  o.rebuildTeams = false;
  refreshStatisticTables(f.ctx(), o, none);
  EXPECT_EQ(names(f.ctx(), slot::clsgridtables2),
            (std::vector<std::string>{"Alder", "Birch", "Cedar", std::string(kAverageTeam)}));
}

// No team: the average row alone, its place 0, no captions, no message.
// A cup without games ends the same way, its for-and-against captions
// never set.
TEST(StatisticTables, NoTeamOrNoGameGivesTheAverageRowAlone) {
  for (bool cups : {false, true}) {
    SCOPED_TRACE(cups);
    Fixture f;
    if (cups) {
      f.team('A', "Alder");
      f.game("25 2024-08-01 A-A -");
    }
    StatisticOptions o = goals();
    o.cups = cups;
    const StatisticRefresh r = refreshStatisticTables(f.ctx(), f.options(), o);
    EXPECT_EQ(r.table.teams, 0);
    EXPECT_EQ(r.table.captions, (std::array<std::string, 4>{}));
    const Table& t = f.ctx().tables().at(slot::clsgridtables2);
    const StatisticTableFields s(t);
    ASSERT_EQ(t.count(), 1);
    EXPECT_EQ(t.str(s.echipa, 1), kAverageTeam);
    for (Field x : {s.loc, s.column3, s.column4, s.column5, s.column6}) EXPECT_EQ(t.num(x, 1), 0);
    EXPECT_TRUE(f.prompter.take().empty());
  }
}

struct Click {
  const char* name;
  StatisticKind kind;
  Venue venue;
  Half half;
  int lastGames;
  const char* list;  // the kind's list text
  const char* team;
  std::vector<std::string> games;
};

// The team click lists the games the kind counts, marked on the period's
// goals; the last games are taken after the kind's test.
TEST(StatisticTables, TeamClickListsWhatTheKindCounts) {
  const std::vector<Click> clicks = {
      {"CorrectScoreHomeWinsAndAwayDefeats", StatisticKind::CorrectScore, Venue::All, Half::Whole, 0, "1 - 0", "Cedar",
       {"22/08/2024 Alder-Cedar 1-0 0-0 3", "05/09/2024 Cedar-Birch 1-0 0-0 1"}},
      {"DifferenceMinusOneAway", StatisticKind::GoalDifference, Venue::Away, Half::Whole, 0, "- 1", "Birch",
       {"01/08/2024 Alder-Birch 2-1 2-0 3", "05/09/2024 Cedar-Birch 1-0 0-0 3"}},
      // The last two of its games over 2.5, further back than its last two games.
      {"OverLastTwoAfterTheKind", StatisticKind::Over, Venue::All, Half::Whole, 2, "2.5", "Alder",
       {"15/08/2024 Cedar-Alder 1-3 1-1 1", "29/08/2024 Birch-Alder 3-3 3-0 2"}},
      // Marked on the first half: Alder drew G3 and trailed G5 at the break.
      {"GoalsFirstHalfAway", StatisticKind::Goals, Venue::Away, Half::First, 0, "", "Alder",
       {"15/08/2024 Cedar-Alder 1-3 1-1 2", "29/08/2024 Birch-Alder 3-3 3-0 3"}},
      {"HalfTimeFullTime", StatisticKind::HalfTimeFullTime, Venue::All, Half::Whole, 0, "X/1", "Birch",
       {"05/09/2024 Cedar-Birch 1-0 0-0 3"}},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.statisticLeague();
    StatisticOptions o;
    o.kind = c.kind;
    o.venue = c.venue;
    o.half = c.half;
    o.lastGames = c.lastGames;
    if (*c.list) o.cmbscore = o.cmbdifference = o.cmbhtft = o.cmbOver = c.list;
    refreshStatisticTables(f.ctx(), f.options(), o);
    const std::vector<std::string> teams = names(f.ctx(), slot::clsgridtables2);
    const int row = int(std::find(teams.begin(), teams.end(), c.team) - teams.begin()) + 1;
    ASSERT_TRUE(statisticClick(f.ctx(), o, row));
    EXPECT_EQ(gamesList(f.ctx()), c.games);
  }
}

TEST(StatisticTables, ClickOnTheAverageRowOrOutsideChangesNothing) {
  Fixture f;
  f.statisticLeague();
  refreshStatisticTables(f.ctx(), f.options(), goals());
  const std::vector<std::string> before = gamesList(f.ctx());
  const std::vector<std::string> teams = names(f.ctx(), slot::clsgridtables2);
  const int average = int(std::find(teams.begin(), teams.end(), kAverageTeam) - teams.begin()) + 1;
  for (int row : {0, average, int(teams.size()) + 1}) EXPECT_FALSE(statisticClick(f.ctx(), goals(), row)) << row;
  EXPECT_EQ(gamesList(f.ctx()), before);
}

// Columns 4 and 5 sort ascending first and then alternate, column 6 always
// descending; the average row keeps place 0 wherever it lands.
TEST(StatisticTables, HeaderSortsAlternateAndNumberAroundTheAverage) {
  Fixture f;
  f.statisticLeague();
  StatisticOptions o;
  o.kind = StatisticKind::Over;
  refreshStatisticTables(f.ctx(), f.options(), o);
  StatisticSortFlags flags;
  auto places = [&] {
    const Table& t = f.ctx().tables().at(slot::clsgridtables2);
    const StatisticTableFields s(t);
    std::vector<std::string> out;
    for (int r : t.rows()) out.push_back(t.str(s.echipa, r).substr(0, 3) + std::to_string(int(t.num(s.loc, r))));
    return out;
  };
  // Over 2.5: Alder 3 of 4 (G1, G3, G5), Birch 2 of 5 (G1, G5), Cedar 1 of 4 (G3).
  ASSERT_TRUE(flags.click(f.ctx(), 4));
  EXPECT_EQ(places(), (std::vector<std::string>{"Dog1", "Elm2", "Ced3", "Ave0", "Bir4", "Ald5"}));
  flags.click(f.ctx(), 4);
  EXPECT_EQ(places(), (std::vector<std::string>{"Ald1", "Bir2", "Ave0", "Ced3", "Dog4", "Elm5"}));
  // Share under: Dogwood 100, Cedar 75, Birch 60, Alder 25, the average and Elm 0.
  flags.click(f.ctx(), 6);
  EXPECT_EQ(places(), (std::vector<std::string>{"Dog1", "Ced2", "Bir3", "Ald4", "Ave0", "Elm5"}));
  flags.click(f.ctx(), 6);
  EXPECT_EQ(places(), (std::vector<std::string>{"Dog1", "Ced2", "Bir3", "Ald4", "Ave0", "Elm5"}));
  EXPECT_FALSE(flags.click(f.ctx(), 3));
  EXPECT_FALSE(flags.click(f.ctx(), 1));
  // A refresh keeps the flags: column 4 sorts ascending again after two clicks.
  refreshStatisticTables(f.ctx(), f.options(), o);
  flags.click(f.ctx(), 4);
  EXPECT_EQ(places().front(), "Dog1");
}

}  // namespace
}  // namespace zelkor::tables::testing
