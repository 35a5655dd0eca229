// Selections that the data make large or old: more teams than three
// digits hold, seasons before places were kept, leagues of more teams
// than the default place window, and a refresh long enough for Esc to be
// asked while the games are read.

#include <gtest/gtest.h>

#include <cstdio>

#include "data/coretables.h"
#include "data/programstate.h"
#include "fixture.h"
#include "tables/standings.h"
#include "tables/teamclick.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

// The opponents' places before a game: the home team's in the home
// table, the away team's in the away table.
void places(Fixture& f, int game, const std::string& home, const std::string& away) {
  Table& m = f.matches();
  const MatchFields mf(m);
  m.setStr(mf.place1a, game, home);
  m.setStr(mf.place2d, game, away);
}

int playedIn(Fixture& f, const std::string& name) {
  const Table& t = f.ctx().tables().at(slot::clsgridtables);
  const StandingsFields s(t);
  for (int r : t.rows())
    if (t.str(s.echipa, r) == name) return int(t.num(s.mj, r));
  return -1;
}

TEST(Selections, ACupOfMoreThanAThousandTeamsRanksThemAll) {
  Fixture f;
  Table& teams = f.teams();
  const TeamFields tf(teams);
  for (int i = 1; i <= 1001; ++i) {
    const int r = teams.append();
    char code[8];
    std::snprintf(code, sizeof code, "90%03d", i % 1000);
    teams.setStr(tf.codechipa, r, i == 1001 ? "91000" : code);
    teams.setStr(tf.nume, r, "Club " + std::to_string(i));
    teams.setStr(tf.sezoane, r, std::string(30, '1'));
  }
  // One game of the cup: the set of teams is every team of the data.
  f.game("25 2024-09-17 A-B 2-0", "9001", "9001A00001");  // clubs 90001 and 90002
  TablesOptions o = f.options("9001", "99");
  const RefreshResult r = refreshStandings(f.ctx(), o);
  EXPECT_FALSE(r.calculation.failed);
  EXPECT_TRUE(f.prompter.toldLines().empty());
  const std::vector<std::string> total = f.standings(Fixture::Block::Total);
  ASSERT_EQ(total.size(), 1001u);
  EXPECT_EQ(total.front(), "1 Club 1 1 1 0 0 2 0 3");
  EXPECT_EQ(total.back().substr(0, 5), "1001 ");
  EXPECT_EQ(f.standings(Fixture::Block::Away).back().substr(0, 5), "1001 ");
}

// Seasons before 14 carry no places: "All seasons" counts their games as
// the team click lists them.
TEST(Selections, SeasonsWithoutPlacesCountEveryGame) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  places(f, f.game("12 2011-08-10 A-B 2-1"), "", "");
  places(f, f.game("12 2012-02-10 B-A 0-0"), "", "");
  places(f, f.game("13 2012-08-10 A-B 1-1"), "0", "");
  places(f, f.game("24 2023-08-10 A-B 3-0"), "1", "2");
  places(f, f.game("24 2024-02-10 B-A 1-0"), "2", "1");
  TablesOptions o = f.options("0101", "99");
  o.vploc2 = 30;
  refreshStandings(f.ctx(), o);
  EXPECT_EQ(playedIn(f, "Alder"), 5);
  EXPECT_EQ(playedIn(f, "Birch"), 5);
  const TeamClickResult click = teamClickByCode(f.ctx(), o, f.code('A'));
  EXPECT_EQ(click.gamesShown.size(), 5u + 5u);  // and the summary rows
}

// A league of 36: the tree's default window 1-30 would drop the games
// against the clubs placed 31st to 36th; the user's own 1-30 does.
TEST(Selections, TheDefaultPlaceWindowReachesEveryTeamOfTheSelection) {
  Fixture f;
  for (int i = 0; i < 36; ++i) f.team(char('A' + i), "Club " + std::to_string(i + 1));
  const int home = f.game("25 2024-09-01 A-d 2-0");  // 'd': the 36th club
  places(f, home, "1", "33");
  const int away = f.game("25 2024-09-08 d-A 0-1");
  places(f, away, "35", "1");
  ProgramState& state = f.ctx().state();
  state.tables.vploc1 = 1;
  state.tables.vploc2 = 30;
  state.tables.placeWindowDefault = true;

  TablesOptions o = f.options();
  o.vploc1 = state.tables.vploc1;
  o.vploc2 = state.tables.vploc2;
  o.defaultPlaceWindow = true;
  RefreshResult r = refreshStandings(f.ctx(), o);
  EXPECT_EQ(r.placeWindowTo, 36);
  EXPECT_EQ(playedIn(f, "Club 1"), 2);
  r.applyTo(state);
  EXPECT_EQ(state.tables.vploc2, 36);
  // The team click lists what the row counts.
  EXPECT_EQ(teamClickByCode(f.ctx(), TablesOptions::fromState(state), f.code('A')).gamesShown.size(), 2u + 5u);

  o.vploc2 = 30;
  o.defaultPlaceWindow = false;
  r = refreshStandings(f.ctx(), o);
  EXPECT_EQ(r.placeWindowTo, 30);
  EXPECT_EQ(playedIn(f, "Club 1"), 0);
}

TEST(Selections, AMinuteWindowSaysHowManyGamesItLeftOut) {
  Fixture f;
  f.fourClubSeason();
  TablesOptions o = f.options();
  o.minuteWindow = 11;
  // No goal events at all: every played game with goals is left out.
  RefreshResult r = refreshStandings(f.ctx(), o);
  EXPECT_EQ(r.filter.withoutMinutes, 7);
  EXPECT_EQ(r.leftOutNote(), "7 played games without goal minutes are left out of this minute window.");
  // The goalless draw is all that is left.
  EXPECT_EQ(f.standings(Fixture::Block::Total).front(), "1 Cedar 1 0 1 0 0 0 1");
  o.minuteWindow = 0;
  r = refreshStandings(f.ctx(), o);
  EXPECT_EQ(r.leftOutNote(), "");
}

// A refresh over many games asks whether to go on while it reads them,
// not only between teams; a stop confirmed there keeps the games read so
// far and counts them whole, asking nothing more.
TEST(Selections, EscIsAskedWhileTheGamesAreRead) {
  Fixture f;
  for (int i = 0; i < 10; ++i) f.team(char('A' + i), "Club " + std::to_string(i + 1));
  for (int k = 0; k < 300; ++k)
    for (int i = 0; i < 10; i += 2) {
      char line[64];
      std::snprintf(line, sizeof line, "25 2024-%02d-%02d %c-%c 1-0", 8 + k / 100, 1 + k % 28, 'A' + i, 'A' + i + 1);
      f.game(line);
    }
  f.progress.stopAt = 3;  // the third question is answered with a stop
  const RefreshResult r = refreshStandings(f.ctx(), f.options());
  EXPECT_TRUE(r.stopped);
  EXPECT_TRUE(r.filter.stopped);
  EXPECT_GT(r.filter.games, 0);
  EXPECT_LT(r.filter.games, 1500);
  EXPECT_FALSE(r.calculation.stopped);
  EXPECT_EQ(f.progress.passes, 3);
  int played = 0;
  for (int i = 0; i < 10; ++i) played += playedIn(f, "Club " + std::to_string(i + 1));
  EXPECT_EQ(played, 2 * r.filter.games);
}

}  // namespace
}  // namespace zelkor::tables::testing
