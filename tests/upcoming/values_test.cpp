// The per-game stage: each side's history sample from the run's settings,
// the value calculators on rows built in code, and what a run writes into
// the list's value, size, deviation and result fields.

#include <gtest/gtest.h>

#include <vector>

#include "data/coretables.h"
#include "fixture.h"
#include "upcoming/sample.h"
#include "upcoming/values.h"

namespace zelkor::upcoming::testing {
namespace {

using football::Score;
using football::Side;

// The listed game of a match record, shown on its stored date.
ListedGame listed(Fixture& fx, int r) {
  const Table& m = fx.matches();
  const MatchFields f(m);
  ListedGame g;
  g.code = m.str(f.codmeci, r);
  g.home = m.str(f.codechipa1, r);
  g.away = m.str(f.codechipa2, r);
  g.league = g.code.substr(0, 4);
  g.season = std::string(m.raw(f.sezonul, r));
  g.shownDate = m.date(f.datameci, r);
  g.homeElo = int(m.num(f.elohomeo, r));
  g.awayElo = int(m.num(f.eloawayo, r));
  return g;
}

EngineSettings sides(int scope, int style = 1) {
  EngineSettings s;
  for (SideSettings* side : {&s.home, &s.away}) {
    side->seasonScope = scope;
    side->venueStyle = style;
  }
  return s;
}

// ---- samples ----

TEST(UpcomingSample, TheListedGameIsNeverItsOwnSample) {
  Fixture fx;
  const int earlier = fx.game("0101 25 2025-02-10 1500 A-B J 1-0 0-0");
  // Stored on the 18th, shown on the 19th (east of GMT): played, so it
  // would count its own result.
  const int self = fx.game("0101 25 2025-02-18 2330 A-C J 2-1 1-0");
  ListedGame g = listed(fx, self);
  g.shownDate = Date::fromYmd(2025, 2, 19);
  EngineSettings s = sides(1);
  EXPECT_EQ(fx.engine->sample(s, g, true), (std::vector<int>{earlier}));
  // Scope 4 with N = 0 is that very game by definition.
  s = sides(4);
  s.home.lastGames = 0;
  g.shownDate = Date::fromYmd(2025, 2, 18);
  EXPECT_EQ(fx.engine->sample(s, g, true), (std::vector<int>{self}));
  g.shownDate = Date::fromYmd(2025, 2, 19);
  EXPECT_TRUE(fx.engine->sample(s, g, true).empty());
}

TEST(UpcomingSample, SeasonScopes) {
  Fixture fx;
  const int s23 = fx.game("0101 23 2023-03-01 1500 A-B J 1-0");
  const int s24a = fx.game("0101 24 2024-03-01 1500 A-B J 1-0");
  const int s24b = fx.game("0101 24 2024-03-08 1500 A-C J 1-0");
  const int s25a = fx.game("0101 25 2025-01-10 1500 A-B J 1-0");
  const int s25b = fx.game("0101 25 2025-01-17 1500 A-D J 1-0");
  const int s25c = fx.game("0101 25 2025-01-24 1500 A-E J 1-0");
  fx.game("0201 25 2025-01-24 1500 A-E J 1-0");  // another league
  const int other = fx.game("0101 25 2025-01-31 1500 F-A J 1-0");  // A away
  const int listedGame = fx.game("0101 25 2025-02-19 1500 A-B S");
  const ListedGame g = listed(fx, listedGame);
  struct Case {
    const char* name;
    int scope, n, lastGames, addLastSeason, similar;
    std::vector<int> want;
  } cases[] = {
      {"current", 1, 5, 5, 0, 1, {s25a, s25b, s25c}},
      {"last two seasons", 2, 2, 5, 0, 1, {s24a, s24b, s25a, s25b, s25c}},
      {"last no season", 2, 0, 5, 0, 1, {}},
      {"every season", 3, 5, 5, 0, 1, {s23, s24a, s24b, s25a, s25b, s25c}},
      {"last 5 of 3", 4, 5, 5, 0, 1, {s25a, s25b, s25c}},
      {"last 5 with the box", 4, 5, 5, 1, 1, {s24a, s24b, s25a, s25b, s25c}},
      {"last 2", 4, 5, 2, 0, 1, {s25b, s25c}},
      {"scope 5 with the box", 5, 5, 5, 1, 1, {s24a, s24b, s25a, s25b, s25c}},
      // Meetings reach back over every season of the league.
      {"last meetings", 4, 5, 5, 0, 3, {s23, s24a, s25a}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineSettings s = sides(c.scope);
    s.home.lastSeasons = c.n;
    s.home.lastGames = c.lastGames;
    s.home.addLastSeason = c.addLastSeason;
    s.home.similar = c.similar;
    EXPECT_EQ(fx.engine->sample(s, g, true), c.want);
  }
  // The away side's style 3 takes team B at home: none; style 2 both.
  EngineSettings s = sides(3, 2);
  EXPECT_EQ(fx.engine->sample(s, listed(fx, other), true).size(), 0u);  // F has no earlier game
  EXPECT_EQ(fx.engine->sample(s, g, false), (std::vector<int>{s23, s24a, s25a}));
}

TEST(UpcomingSample, OwnSettingsReadEveryCompetition) {
  Fixture fx;
  const int league = fx.game("0101 25 2025-01-10 1500 C-B J 1-0");
  const int cup = fx.game("0102 25 2025-01-12 1500 B-C J 1-0", "0102000001");
  const int g = fx.game("0101 25 2025-02-19 1500 A-B S");
  EngineSettings s = sides(1, 2);
  EXPECT_EQ(fx.engine->sample(s, listed(fx, g), false), (std::vector<int>{league}));
  s.ownSettings = true;
  EXPECT_EQ(fx.engine->sample(s, listed(fx, g), false), (std::vector<int>{league, cup}));
}

TEST(UpcomingSample, PriceWindowsOfTheListedPrices) {
  ListedGame g;
  g.homeWin = 2.0;
  SideSettings side;
  side.odds1x2 = 2;
  side.odds1x2Margin = 0.15;
  auto w = priceWindows(side, g);
  EXPECT_DOUBLE_EQ(w[0].low, 1.85);
  EXPECT_DOUBLE_EQ(w[0].high, 2.15);
  EXPECT_TRUE(w[1].none());
  g.homeWin = 0;  // no listed price: from -m to m
  EXPECT_DOUBLE_EQ(priceWindows(side, g)[0].low, -0.15);
  side.odds1x2 = 6;
  side.oddsOu = 5;
  w = priceWindows(side, g);
  EXPECT_TRUE(w[0].none());
  EXPECT_DOUBLE_EQ(w[1].high, 3.0);
  EXPECT_DOUBLE_EQ(w[4].low, 1.0);
}

// ---- values ----

SampleRow row(Side team, Score full, Score half = {}) {
  SampleRow r;
  r.team = team;
  r.fullTime = r.period = full;
  r.half = half;
  return r;
}

TEST(UpcomingValues, ResultsWithAHandicap) {
  // Team at home: won 2-1, drew 1-1, lost 0-1, lost 0-2.
  const std::vector<SampleRow> rows = {row(Side::Home, {2, 1}), row(Side::Home, {1, 1}), row(Side::Home, {0, 1}),
                                       row(Side::Away, {2, 0})};
  struct Case {
    double handicap;
    double w, d, l, nw, nd, nl;
  } cases[] = {
      {0, 25, 25, 50, 75, 75, 50},
      {0.5, 50, 0, 50, 50, 100, 50},   // no draws; W = NL, L = NW
      {-0.5, 25, 0, 75, 75, 100, 25},
      {1.0, 50, 25, 25, 50, 75, 75},   // wins and draws win; a one-goal loss draws
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handicap);
    SideSettings s;
    s.handicap = c.handicap;
    const double want[] = {c.w, c.d, c.l, c.nw, c.nd, c.nl};
    const int options[] = {1, 2, 3, 11, 12, 13};
    for (int i = 0; i < 6; ++i) {
      const SideValue v = sideValue(options[i], rows, s);
      EXPECT_DOUBLE_EQ(v.value, want[i]) << "option " << options[i];
      EXPECT_EQ(v.games, 4);
    }
  }
}

TEST(UpcomingValues, Scored) {
  auto at = [](std::initializer_list<std::pair<int, char>> marks) {
    std::string s(90, '0');
    for (auto [m, c] : marks) s[size_t(m - 1)] = c;
    return s;
  };
  const std::string doubleAt10 = at({{10, 'D'}}), at30 = at({{30, '1'}}), at20 = at({{20, '1'}}), none = at({});
  std::vector<SampleRow> rows = {row(Side::Home, {2, 1}), row(Side::Away, {1, 1}), row(Side::Home, {0, 0}),
                                 row(Side::Home, {3, 0})};
  rows[0].mgolh = doubleAt10, rows[0].mgola = at30;  // first with a double
  rows[1].mgolh = at20, rows[1].mgola = at20;        // one minute: the home side's
  rows[2].mgolh = rows[2].mgola = none;
  rows[3].mgolh = at20, rows[3].mgola = none;
  SideSettings s;
  s.scoredMode = 1;
  EXPECT_DOUBLE_EQ(sideValue(4, rows, s).value, 1.5);  // goals per game: (2 + 1 + 0 + 3) / 4
  s.ftShare = 1;
  EXPECT_DOUBLE_EQ(sideValue(4, rows, s).value, 100);  // full time against full time
  s.ftShare = 0;
  s.scoredMode = 2;
  EXPECT_DOUBLE_EQ(sideValue(4, rows, s).value, 75);
  s.scoredMode = 3;
  EXPECT_DOUBLE_EQ(sideValue(4, rows, s).value, 50);  // rows 1 and 4; row 2's minute is the home side's
  EXPECT_DOUBLE_EQ(sideValue(4, {}, s).value, 0);
}

TEST(UpcomingValues, HalfTimeFullTimeAndHalves) {
  const std::vector<SampleRow> rows = {row(Side::Home, {2, 1}, {1, 0}), row(Side::Away, {1, 0}, {0, 0}),
                                       row(Side::Home, {0, 2}, {0, 2})};
  SideSettings s;
  s.custom1 = 1, s.custom2 = 1;  // led at half time and won, whoever the team was
  EXPECT_NEAR(sideValue(23, rows, s).value, 100.0 / 3, 1e-12);
  s.custom1 = 7, s.custom2 = 12;  // O0.5 in the first half, U0.5 in the second
  EXPECT_NEAR(sideValue(24, rows, s).value, 100.0 / 3, 1e-12);
  s.custom1 = 7, s.custom2 = 7;  // a position past option 23's list is no hit
  const SideValue v = sideValue(23, rows, s);
  EXPECT_EQ(v.value, 0);
  EXPECT_EQ(v.games, 3);
}

TEST(UpcomingValues, RatingsAndConstantTerms) {
  SampleRow r = row(Side::Away, {1, 0});
  r.eloHome = 1500, r.eloAway = 1450, r.eloHomeAfter = 1488, r.eloAwayAfter = 1462;
  const std::vector<SampleRow> rows = {r};
  const SideSettings s;
  EXPECT_EQ(sideValue(26, rows, s).value, 1450);
  EXPECT_EQ(sideValue(27, rows, s).value, 1500);
  EXPECT_EQ(sideValue(28, rows, s).value, 12);
  EXPECT_EQ(sideValue(30, {}, s).value, 1);
  EXPECT_EQ(sideValue(31, {}, s).value, 100);
  EXPECT_FALSE(sideValue(31, rows, s).counted);
  for (int option : {0, 99}) EXPECT_EQ(sideValue(option, rows, s).games, 0) << option;
  SideSettings twenty;
  twenty.option = 20;
  EXPECT_EQ(sideFigures(rows, rows, twenty, true, 1), (SideFigures{0, 0, 0, 1}));
}

// Rows of a team whose results are: `w` wins, `d` draws, `l` losses, at home.
std::vector<SampleRow> results(int w, int d, int l) {
  std::vector<SampleRow> rows;
  for (int i = 0; i < w; ++i) rows.push_back(row(Side::Home, {2, 1}));
  for (int i = 0; i < d; ++i) rows.push_back(row(Side::Home, {1, 1}));
  for (int i = 0; i < l; ++i) rows.push_back(row(Side::Home, {0, 1}));
  return rows;
}

TEST(UpcomingValues, CustomRatios) {
  struct Case {
    const char* name;
    int first, second;  // list positions
    std::vector<SampleRow> rows;
    double value;
  } cases[] = {
      {"Won / Lost, 60 and 20", 1, 3, results(3, 1, 1), 3},
      {"1 / Won at 40", 26, 1, results(2, 3, 0), 2.5},
      {"100 / Won at 40", 27, 1, results(2, 3, 0), 2.5},
      {"Goals scored / 1", 7, 26, results(1, 1, 0), 1.5},  // (2 + 1) / 2 goals a game
      {"Games scored / Goals scored", 9, 7, results(1, 1, 2), 0.5 / 0.75},  // 50 % / 0.75 goals a game
      {"Won / Draw of none", 1, 2, results(2, 0, 1), 0},
      {"a separator", 20, 1, results(2, 0, 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SideSettings s;
    s.option = 21;
    s.custom1 = c.first;
    s.custom2 = c.second;
    const SideFigures f = sideFigures(c.rows, {}, s, true, 1);
    EXPECT_DOUBLE_EQ(f.value, c.value);
    EXPECT_EQ(f.baseline, 0);
    EXPECT_EQ(f.deviation, 0);
    EXPECT_EQ(f.games, int(c.rows.size()));
  }
  EXPECT_TRUE(customTerm(21, 1)->opponent);  // "Shots conceded"
  EXPECT_EQ(customTerm(21, 1)->option, 16);
  EXPECT_FALSE(customTerm(25, 1));
}

TEST(UpcomingValues, LeagueBaselinesAndDeviations) {
  // Ten league games: 4 home wins, 3 draws, 3 away wins.
  std::vector<SampleRow> league;
  for (int i = 0; i < 4; ++i) league.push_back(row(Side::Home, {2, 0}));
  for (int i = 0; i < 3; ++i) league.push_back(row(Side::Home, {1, 1}));
  for (int i = 0; i < 3; ++i) league.push_back(row(Side::Home, {0, 1}));
  SideSettings s;
  s.option = 1;
  s.avg = 1;
  struct Case {
    int style;
    double handicap;
    double baseline;
  } cases[] = {{1, 0, 40}, {2, 0, 35}, {3, 0, 35}, {2, 1.0, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style * 10 + c.handicap);
    s.venueStyle = c.style;
    s.handicap = c.handicap;
    EXPECT_DOUBLE_EQ(leagueBaseline(1, league, s, true), c.baseline);
  }
  s.venueStyle = 1;
  s.handicap = 0;
  const std::vector<SampleRow> team = results(3, 1, 1);  // 60 % won
  EXPECT_EQ(sideFigures(team, league, s, true, 1), (SideFigures{60, 40, 50, 5}));
  EXPECT_EQ(sideFigures(team, league, s, true, 2), (SideFigures{60, 40, 40, 5}));
  s.avg = 0;  // results have baselines only with "Avg"
  EXPECT_EQ(sideFigures(team, league, s, true, 1), (SideFigures{60, 0, 0, 5}));
  EXPECT_FALSE(needsLeague(s));
  s.avg = 1;
  EXPECT_EQ(sideFigures(team, {}, s, true, 1), (SideFigures{60, 0, 0, 5}));  // no league game

  // Goals: per game in the league's form over both teams, halved.
  s.option = 4;
  s.venueStyle = 2;
  EXPECT_DOUBLE_EQ(leagueBaseline(4, league, s, true), (8 + 3 + 3 + 3) / 2.0 / 10);
  s.venueStyle = 3;  // the side's form reads the listed side's venue
  EXPECT_DOUBLE_EQ(leagueBaseline(4, league, s, false), 0.6);
}

TEST(UpcomingValues, FirstGoalBaselinesCountOneMinuteForNeither) {
  auto at = [](int minute, char c) {
    std::string s(90, '0');
    if (minute) s[size_t(minute - 1)] = c;
    return s;
  };
  const std::string h30 = at(30, '1'), a30 = at(30, '1'), hd10 = at(10, 'D'), a20 = at(20, '1');
  std::vector<SampleRow> league = {row(Side::Home, {1, 1}), row(Side::Home, {2, 1})};
  league[0].mgolh = h30, league[0].mgola = a30;
  league[1].mgolh = hd10, league[1].mgola = a20;
  SideSettings s;
  s.scoredMode = 3;
  s.venueStyle = 1;
  EXPECT_DOUBLE_EQ(leagueBaseline(4, league, s, true), 50);   // the second game only
  EXPECT_DOUBLE_EQ(leagueBaseline(4, league, s, false), 0);
  s.venueStyle = 2;
  EXPECT_DOUBLE_EQ(leagueBaseline(4, league, s, true), 25);
}

TEST(UpcomingValues, Statistics) {
  auto shots = [](Side team, double home, double away) {
    SampleRow r = row(team, {0, 0});
    r.statHome[0] = home;
    r.statAway[0] = away;
    r.statHome[2] = 55.5;
    return r;
  };
  std::vector<SampleRow> rows = {shots(Side::Home, 10, 3), shots(Side::Away, 5, 14)};
  SideSettings s;
  EXPECT_DOUBLE_EQ(sideValue(16, rows, s).value, 12);
  EXPECT_DOUBLE_EQ(sideValue(16, rows, s, true).value, 4);  // the opponents': 3 and 5
  rows.push_back(shots(Side::Home, 0, 0));  // no statistics: counted as zeros
  EXPECT_DOUBLE_EQ(sideValue(16, rows, s).value, 8);
  s.halfMode = 4;
  EXPECT_EQ(sideValue(16, rows, s).value, 0);
  EXPECT_EQ(sideValue(16, rows, s).games, 3);
  EXPECT_EQ(leagueBaseline(16, rows, s, true), 0);
  s.halfMode = 3;
  s.venueStyle = 2;
  EXPECT_DOUBLE_EQ(leagueBaseline(16, rows, s, true), (10 + 3 + 5 + 14) / 2.0 / 3);
  s.venueStyle = 1;
  EXPECT_DOUBLE_EQ(leagueBaseline(16, rows, s, false), (3 + 14) / 3.0);  // the away field for the away side
}

TEST(UpcomingValues, CorrectScoresAsHomeAwayResults) {
  std::vector<SampleRow> rows = {row(Side::Home, {1, 0}), row(Side::Away, {2, 1}), row(Side::Home, {0, 0}),
                                 row(Side::Away, {1, 2})};
  SideSettings s;
  s.scores = scoreSlots("1-0 2-1 ");
  EXPECT_DOUBLE_EQ(sideValue(15, rows, s).value, 50);
  s.scores = scoreSlots("");
  EXPECT_EQ(sideValue(15, rows, s).value, 0);
}

TEST(UpcomingValues, HalfModesRescoreFromTheMatchTable) {
  Fixture fx;
  const int r = fx.game("0101 25 2025-02-10 1500 A-B J 4-2 1-1");
  Table& m = fx.matches();
  const MatchFields f(m);
  std::string h(90, '0');
  h[2] = '1', h[9] = 'D', h[60] = '1';
  m.setStr(f.mgolh, r, h);
  SideSettings s;
  struct Case {
    int mode, minute1, minute2;
    Score period, half;
  } cases[] = {
      {1, 1, 90, {1, 1}, {1, 1}},
      {2, 1, 90, {3, 1}, {1, 1}},
      {3, 1, 90, {4, 2}, {1, 1}},
      {4, 1, 15, {3, 0}, {3, 0}},  // "1" at minute 3 and "D" at minute 10
      {4, 20, 10, {0, 0}, {0, 0}},  // a first minute above the last: no goal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    s.halfMode = c.mode, s.minute1 = c.minute1, s.minute2 = c.minute2;
    const SampleRow row = sampleRow(m, f, r, fx.team('B'), s);
    EXPECT_EQ(row.team, Side::Away);
    EXPECT_EQ(row.period.home, c.period.home);
    EXPECT_EQ(row.period.away, c.period.away);
    EXPECT_EQ(row.half.home, c.half.home);
    EXPECT_EQ(row.fullTime.home, 4);  // full time is kept
  }
}

// ---- outputs ----

TEST(UpcomingOutputs, TheComputedColumnsOfEachSide) {
  Fixture fx;
  fx.game("0101 25 2025-02-10 1500 A-C J 2-0 1-0");
  fx.game("0101 25 2025-02-11 1500 D-B J 1-1 0-0");
  fx.game("0101 25 2025-02-19 1500 A-B S");
  ProgramState::Upcoming& u = fx.ctx().state().upcoming;
  u.vpnumber(3, true) = 1;
  u.vpnumber(2, false) = 1;
  fx.controls.home.value = fx.controls.away.value = true;
  fx.controls.home.column = 3;
  fx.controls.away.column = 2;
  // Thresholds that a deviation of 0 crosses: the home flag is set, the
  // away one is tested only where the away deviation is written (column 1).
  u.vplavgpozmax = 0;
  u.vplavgpozmin = -50;
  ASSERT_EQ(fx.run().end, RunOutcome::End::Done);
  const std::string code = "0101000003";
  auto number = [&](const char* field) { return std::stod(fx.cell(code, field)); };
  EXPECT_EQ(number("home_val_3"), 100);  // A won its one home game
  EXPECT_EQ(number("home_val33"), 1);
  EXPECT_EQ(number("away_val_2"), 0);  // B drew its one away game
  EXPECT_EQ(number("away_val32"), 1);
  EXPECT_EQ(number("home_val"), 0);  // column 1 not computed
  EXPECT_EQ(number("away_val3"), 0);
  EXPECT_EQ(number("lavghome"), 1);
  EXPECT_EQ(number("lavgaway"), 0);
  EXPECT_EQ(u.vpnumber(3, true), 0);
  EXPECT_EQ(u.vpnumber(2, false), 0);
  EXPECT_EQ(fx.cell(code, "result"), "");  // "7d": no result text
}

// A home side winning 60 % against a league baseline of 40 %: deviation
// 50, or the baseline itself with the average option 2, and the flag
// tested with x = 50 either way.
TEST(UpcomingOutputs, DeviationAndItsFlag) {
  struct Case {
    int averageOption, over, under;
    double avghome;
    int flag;
  } cases[] = {
      {1, 50, -50, 50, 1},
      {1, 40, 60, 50, 2},  // both tests hold: the second wins
      {2, 50, -50, 40, 1},
      {1, 55, -50, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.averageOption) + " " + std::to_string(c.over) + " " + std::to_string(c.under));
    Fixture fx;
    for (const char* line : {"0101 25 2025-01-05 1500 A-B J 2-0", "0101 25 2025-01-12 1500 A-C J 1-0",
                             "0101 25 2025-01-19 1500 A-D J 3-1", "0101 25 2025-01-26 1500 A-E J 1-1",
                             "0101 25 2025-02-02 1500 A-F J 0-0", "0101 25 2025-01-05 1500 G-H J 1-0",
                             "0101 25 2025-01-12 1500 G-I J 0-0", "0101 25 2025-01-19 1500 H-I J 0-2",
                             "0101 25 2025-01-26 1500 I-G J 1-1", "0101 25 2025-02-02 1500 H-G J 1-3"})
      fx.game(line);
    fx.game("0101 25 2025-02-19 1500 A-B S");
    ProgramState::Upcoming& u = fx.ctx().state().upcoming;
    u.vplavgoption = c.averageOption;
    u.vplavgpozmax = c.over;
    u.vplavgpozmin = c.under;
    fx.controls.home.value = true;
    fx.controls.home.avg = 1;
    ASSERT_EQ(fx.run(1).end, RunOutcome::End::Done);
    const std::string code = "0101000011";
    EXPECT_EQ(std::stod(fx.cell(code, "home_val")), 60);
    EXPECT_EQ(std::stod(fx.cell(code, "avghome")), c.avghome);
    EXPECT_EQ(std::stod(fx.cell(code, "lavghome")), c.flag);
  }
}

TEST(UpcomingOutputs, ResultTextOfAPlayedGameOfADay) {
  struct Case {
    const char* line;
    const char* result;
  } cases[] = {{"0101 25 2025-02-10 1500 A-B J 2-1 1-0", "2-1 (1-0)"}, {"0101 25 2025-02-10 1500 A-B J 10-1 4-0", "*-1 (4-0)"}};
  for (const Case& c : cases) {
    Fixture fx;
    fx.game(c.line);
    fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::Day);
    fx.controls.date0 = Date::fromYmd(2025, 2, 10);
    fx.controls.home.value = true;
    ASSERT_EQ(fx.run().end, RunOutcome::End::Done);
    EXPECT_EQ(fx.cell("0101000001", "result"), c.result);
  }
}

}  // namespace
}  // namespace zelkor::upcoming::testing
