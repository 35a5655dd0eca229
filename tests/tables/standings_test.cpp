// The refresh as a whole: zones only in the plain current-season view,
// Esc keeping the teams done so far, an empty selection, the games list
// and its rating changes, and the option reset.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/programstate.h"
#include "fixture.h"
#include "tables/standings.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

// Reads the zone of each row of the standings grid, top row first, so position i of the result
// belongs to rank i + 1. A 0 stands for a row without a zone.
std::vector<int> zones(Fixture& f) {
  const Table& t = f.ctx().tables().at(slot::clsgridtables);
  const Field z = t.field("loc_h");
  std::vector<int> out;
  for (int r : t.rows()) out.push_back(int(t.num(z, r)));
  return out;
}

TEST(Standings, ZonesOnlyInThePlainCurrentSeasonView) {
  Fixture f;
  f.fourClubSeason();
  // Gives season 24 a game of its own, so the zeros expected for the earlier season don't come
  // from an empty selection.
  f.game("24 2023-08-10 A-B 2-1 1-0");
  // Place 2 lies in two ranges and takes the first.
  f.league("0101", {"01-02", "02-03", "", "", "04-04", ""});
  struct Case { const char* name; void (*change)(TablesOptions&); std::vector<int> expected; };
  // In the plain view a zone is the position of the matching range in the league's list, counted
  // from 1, and empty ranges keep their position. Place 3 falls in "02-03" and gets 2; place 4
  // falls in "04-04", the fifth entry, and gets 5. Each other case changes one option, and that
  // alone must turn all four zones to 0.
  const Case cases[] = {
      {"Plain", [](TablesOptions&) {}, {1, 1, 2, 5}},
      {"Home", [](TablesOptions& o) { o.venue = football::Venue::Home; }, {0, 0, 0, 0}},
      {"FirstHalf", [](TablesOptions& o) { o.half = football::Half::First; }, {0, 0, 0, 0}},
      {"LastFiveGames", [](TablesOptions& o) { o.period = football::Period::Last5Games; }, {0, 0, 0, 0}},
      {"MinuteWindow", [](TablesOptions& o) { o.minuteWindow = 3; }, {0, 0, 0, 0}},
      {"EarlierSeason", [](TablesOptions& o) { o.vpsezon = "24"; }, {0, 0, 0, 0}},
      {"LastTwoSeasons", [](TablesOptions& o) { o.vpsezon = "52"; }, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh options for each case, so one case's change can't carry over into the next.
    TablesOptions o = f.options();
    c.change(o);
    refreshStandings(f.ctx(), o);
    EXPECT_EQ(zones(f), c.expected);
  }
}

TEST(Standings, CalendarYearLeaguesTakeTheirOwnCurrentSeason) {
  Fixture f;
  f.team('A', "Alder", "16");
  f.team('B', "Birch", "16");
  f.game("24 2024-05-10 A-B 2-1 1-0", "1601");
  f.league("1601", {"01-01"});
  TablesOptions o = f.options("1601", "24");
  // The release pairs 25 with 24, and the zone still appears for season 24 of this league. Alder's
  // place 1 matches "01-01"; Birch's place 2 matches nothing and stays 0.
  o.release = Release::of(25, 24, 1);
  refreshStandings(f.ctx(), o);
  EXPECT_EQ(zones(f), (std::vector<int>{1, 0}));
}

TEST(Standings, EscKeepsTheTeamsDoneSoFar) {
  Fixture f;
  f.fourClubSeason();
  f.progress.stopAt = 3;  // Esc confirmed before the third team
  // With so few games the stop falls in the calculation, not in the reading of games, so the two
  // finished teams have their full-season figures. The other two are absent from the grid, not
  // listed with zeros.
  const RefreshResult r = refreshStandings(f.ctx(), f.options());
  EXPECT_TRUE(r.stopped);
  EXPECT_TRUE(r.calculation.stopped);
  // Alder and Birch, ranked as usual; the games list is filled all the same.
  EXPECT_EQ(f.standings(Fixture::Block::Total), (std::vector<std::string>{"1 Alder 4 2 2 0 6 4 8", "2 Birch 4 2 0 2 7 6 6"}));
  // Nine games, the unplayed one included, and five summary rows.
  EXPECT_EQ(f.ctx().tables().at(slot::meciurigridtables).count(), 9 + 5);
  EXPECT_EQ(f.progress.statusText(), " Select a team or sort the table with a click on the header");
}

TEST(Standings, NoGamesTellsOnceAndListsTheTeamsWithZeros) {
  Fixture f;
  f.fourClubSeason();
  // The fixture's clubs exist but have no games in season 20, so the teams come from the team
  // table and not from the games.
  const RefreshResult r = refreshStandings(f.ctx(), f.options("0101", "20"));
  EXPECT_TRUE(r.noData);
  EXPECT_EQ(f.prompter.toldLines(), (std::vector<std::string>{"No data.: No data for your selection!"}));
  EXPECT_EQ(f.ctx().tables().at(slot::meciurigridtables).count(), 0);  // no summary rows
  EXPECT_EQ(f.standings(Fixture::Block::Total).front(), "1 Alder 0 0 0 0 0 0 0");
  EXPECT_EQ(f.standings(Fixture::Block::Total).size(), 4u);
}

TEST(Standings, OnlyScheduledGamesAreNoEmptySelection) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  f.game("25 2025-06-01 A-B -");
  f.game("25 2025-06-08 B-A -");
  TablesOptions o = f.options();
  // Without statistics the five summary rows drop out, and the list holds just the two scheduled
  // games.
  o.showStatistics = false;
  const RefreshResult r = refreshStandings(f.ctx(), o);
  EXPECT_FALSE(r.noData);
  EXPECT_TRUE(f.prompter.toldLines().empty());
  EXPECT_EQ(r.games.rows.size(), 2u);
  EXPECT_EQ(f.standings(Fixture::Block::Total), (std::vector<std::string>{"1 Alder 0 0 0 0 0 0 0", "2 Birch 0 0 0 0 0 0 0"}));
}

TEST(Standings, GamesListByDateWithRatingChanges) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  Table& m = f.matches();
  const MatchFields mf(m);
  // The later game is appended first, so the list has to sort by date to show Birch's home game on
  // top; record order would put Alder there.
  const int late = f.game("25 2024-09-10 A-B 2-1 1-0");
  const int early = f.game("25 2024-08-10 B-A 0-0 0-0");
  m.setNum(mf.elohomeo, late, 1500);
  m.setNum(mf.elohomen, late, 1512);
  m.setNum(mf.eloawayo, late, 1490);  // no rating after: no change
  m.setNum(mf.elohomeo, early, 1480);
  m.setNum(mf.elohomen, early, 1475);
  TablesOptions o = f.options();
  o.gamesFilter = GamesFilter::Results;
  const RefreshResult r = refreshStandings(f.ctx(), o);
  const Table& list = f.ctx().tables().at(slot::meciurigridtables);
  const GamesListFields g(list);
  ASSERT_EQ(r.games.rows.size(), 7u);  // two games and five summary rows
  EXPECT_EQ(list.str(g.txtechipa1, r.games.rows[0]), "Birch");
  // The change is the rating after less the rating before: 1475 - 1480 = -5 here, 1512 - 1500 = 12
  // for the later game. The away side with 1490 before and nothing after must give 0, not -1490.
  EXPECT_EQ(list.num(g.elohomedif, r.games.rows[0]), -5);
  EXPECT_EQ(list.num(g.elohomedif, r.games.rows[1]), 12);
  EXPECT_EQ(list.num(g.eloawaydif, r.games.rows[1]), 0);
  EXPECT_EQ(list.str(g.txtechipa1, r.games.rows[6]), "Variance");
}

TEST(Standings, TwoClubsOfOneNameKeepTheirOwnCodes) {
  Fixture f;
  f.team('A', "United");
  f.team('B', "United");
  f.team('C', "City");
  // B wins at home, A wins away: the home and the away tables are led by
  // different clubs of the same name.
  f.game("25 2024-08-10 B-C 3-0");
  f.game("25 2024-08-17 C-A 0-1");
  refreshStandings(f.ctx(), f.options());
  const Table& t = f.ctx().tables().at(slot::clsgridtables);
  const StandingsFields s(t);
  // One grid row holds the leaders of separately ranked blocks, so its home and away parts can
  // belong to different clubs. The name "United" can't tell them apart; only the code in each
  // block can.
  const int top = t.rows()[0];
  EXPECT_EQ(t.str(s.codechipah, top), f.code('B'));
  EXPECT_EQ(t.str(s.codechipaa, top), f.code('A'));
  EXPECT_EQ(t.num(s.mjh, top), 1);
  EXPECT_EQ(t.num(s.mja, top), 1);
}

TEST(Standings, ResultSetsTheProgramState) {
  Fixture f;
  f.fourClubSeason();
  ProgramState& state = f.ctx().state();
  // A team text left from before, which has to be empty once the result is applied.
  state.tables.vpechipacrttabletxt = "Alder";
  const RefreshResult r = refreshStandings(f.ctx(), f.options());
  r.applyTo(state);
  EXPECT_TRUE(state.selection.vpechipeselectate);
  EXPECT_EQ(state.tables.vpechipacrttabletxt, "");
}

TEST(Standings, OptionResetLeavesNoDateWindowAndNoTeam) {
  Fixture f;
  f.fourClubSeason();
  ProgramState& state = f.ctx().state();
  state.tables.vphomeaway = 2;
  state.tables.vpday11 = Date::fromYmd(2024, 8, 1);
  state.tables.vpday12 = Date::fromYmd(2024, 8, 20);
  state.tables.vpechipacrttable = "01001";
  state.tables.vpround2 = 10;  // not reset
  // The refresh fills the team work table, so record 1 is there to be marked before the reset
  // clears the mark.
  refreshStandings(f.ctx(), f.options());
  Table& teams = f.ctx().tables().at(slot::lechipe);
  teams.setStr(teams.field("verif"), 1, "1");
  resetForNewSelection(f.ctx());
  EXPECT_EQ(state.tables.vphomeaway, 0);
  EXPECT_EQ(state.tables.vpround2, 10);
  EXPECT_EQ(teams.str(teams.field("verif"), 1), "");
  const TablesOptions o = TablesOptions::fromState(state);
  EXPECT_FALSE(o.vpday11);
  EXPECT_FALSE(o.teamSelected());
  // The day after the reset is no different: no date window applies.
  f.clock.at.date = f.clock.at.date.addDays(1);
  // Options are built again after the clock moves, so a window that depended on the current day
  // would show up here. The test puts no country, league or season into the state, so they are set
  // by hand.
  TablesOptions later = TablesOptions::fromState(state);
  later.vptara = "01";
  later.vpcampionat = "01";
  later.vpsezon = "25";
  later.release = Release::of(25, 25, 1);
  filterSelection(f.ctx(), later);
  // All nine games of season 25, the unplayed one included.
  EXPECT_EQ(f.gameCodes().size(), 9u);
}

}  // namespace
}  // namespace zelkor::tables::testing
