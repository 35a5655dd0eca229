// The goal-timing export: a team's eight figures under each venue style
// and season choice, the goal and first-goal rules of the minute strings,
// the rows of `imbrekexport`, and the figures against a literal scan of
// the generated match table.

#include <gtest/gtest.h>

#include <random>

#include "data/coretables.h"
#include "data/shippedtables.h"
#include "data/upcominglist.h"
#include "football/matchstate.h"
#include "support/demotemplate.h"
#include "upcoming/exports/goaltimingexport.h"

namespace zelkor::upcoming {
namespace {

// A goal-minute string: "1" at each listed minute, "D" at the negated ones.
std::string minutes(std::initializer_list<int> goals) {
  // Minute m sits at index m - 1, so -20 puts a "D" at index 19. The magnitude must lie between 1
  // and 90: a 0 or a larger number would write outside the string.
  std::string s(90, '0');
  for (int m : goals) s[size_t(std::abs(m) - 1)] = m < 0 ? 'D' : '1';
  return s;
}

// All nine games are between teams 01001 and 01003, and the expected percentages are worked out by
// hand from exactly this set. Adding or changing a game in SetUp() shifts the figures in both
// tests of the fixture.
class GoalTimingCases : public ::testing::Test {
 protected:
  // One played game; `mgol` "1" marks a game without minute data.
  void add(const char* home, const char* away, Date day, const char* season, int h, int a, const std::string& mh,
           const std::string& ma, const char* mgol = "0") {
    matches_.appendFilled([&](Table& t, int r) {
      // The game code is built from the record number, which keeps it ten characters long and
      // different for each game.
      t.setStr(t.field("codmeci"), r, "0101" + std::to_string(100000 + r));
      t.setStr(t.field("stare"), r, "J");
      t.setStr(t.field("sezonul"), r, season);
      t.setDate(t.field("datameci"), r, day);
      t.setStr(t.field("codechipa1"), r, home);
      t.setStr(t.field("codechipa2"), r, away);
      t.setNum(t.field("scor1"), r, h);
      t.setNum(t.field("scor2"), r, a);
      t.setStr(t.field("mgolh"), r, mh);
      t.setStr(t.field("mgola"), r, ma);
      t.setStr(t.field("mgol"), r, mgol);
    });
  }
  void SetUp() override {
    // Ninety zeros, used both for a side that did not score and for g4, whose score has goals but
    // whose "mgol" mark says that the minutes are unknown.
    const std::string none = minutes({});
    add("01001", "01003", Date::fromYmd(2025, 2, 1), "25", 1, 0, minutes({10}), none);        // g1
    add("01003", "01001", Date::fromYmd(2025, 1, 20), "25", 0, 0, none, none);                // g2: 0-0
    add("01001", "01003", Date::fromYmd(2025, 1, 10), "25", 2, 1, minutes({-20}), minutes({20}));  // g3: one minute
    // g4 must raise the number of games and the over figures while staying out of the minute
    // figures, so the two groups of percentages get different divisors.
    add("01001", "01003", Date::fromYmd(2024, 12, 1), "25", 2, 0, none, none, "1");           // g4: no minutes
    add("01001", "01003", Date::fromYmd(2024, 3, 1), "24", 3, 0, minutes({5}), none);         // g5
    // Dated on day_ itself, this game must be left out, since the history takes only earlier days.
    // With ten goals and one in the first minute, it would visibly move the figures if it slipped
    // in.
    add("01001", "01003", day_, "25", 5, 5, minutes({1}), none);                              // g6: that day
    add("01001", "01003", Date::fromYmd(2019, 3, 1), "19", 1, 0, minutes({1}), none);         // g7
    add("01003", "01001", Date::fromYmd(2025, 2, 10), "25", 0, 1, none, minutes({50}));       // g8
    // Added last but dated before g1, g3 and g4 apart from the older seasons' games, so record
    // order and date order differ. "Latest 2 games" must give g1 and g3 by date; by record it
    // would give g9 and g4.
    add("01001", "01003", Date::fromYmd(2025, 1, 5), "25", 1, 1, minutes({60}), minutes({3}));  // g9
  }
  // The same n goes into both lastSeasons and lastGames. That does no harm because season choice 2
  // reads only the first and choice 4 only the second.
  TeamTiming team(bool homeOfGame, int venue, int seasons, int n = 5) {
    GoalTimingOptions o;
    o.venue = venue;
    o.seasons = seasons;
    o.lastSeasons = n;
    o.lastGames = n;
    return index_.team(matches_, "01001", homeOfGame, day_, "25", o);
  }

  const Date day_ = Date::fromYmd(2025, 2, 19);
  Table matches_{"meciuri", meciuriSchema()};
  GoalTimingIndex index_;
};

TEST_F(GoalTimingCases, VenueAndSeasonChoicesAndTheEightFigures) {
  using F = std::array<double, 8>;
  struct Case {
    const char* name;
    bool homeOfGame;
    int venue, seasons, n;
    int games;
    F figures;  // first15, first30, ht, over0, over1, over2, scored first, conceded first
  };
  const double third = 100.0 / 3;
  // The first case traced: the opening goals of g1, g3 and g9 come at 10, 20 and 3, so two of
  // three fall within 15 minutes and all within 30. Two or more goals fell in g3, g4 and g9, 75%
  // of four games; three fell only in g3, 25%. The tie at minute 20 in g3 goes to the home side,
  // so 01001 scored first in g1 and g3 and conceded first in g9.
  const Case cases[] = {
      // g1, g3, g4, g9: g4 has no minute data, so the minute figures are over three games.
      {"H vs A, current season", true, 1, 1, 5, 4, F{2 * third, 100, 100, 100, 75, 25, 2 * third, third}},
      {"H + A", true, 2, 1, 5, 6, F{40, 60, 60, 500.0 / 6, 50, 100.0 / 6, 60, 20}},
      // The away side of the game under "H vs A": its away games g2 and g8.
      {"away team's away games", false, 1, 1, 5, 2, F{0, 0, 0, 50, 0, 0, 50, 0}},
      {"A vs H takes the home team's away games", true, 3, 1, 5, 2, F{0, 0, 0, 50, 0, 0, 50, 0}},
      {"last 0 seasons: its own season", true, 1, 2, 0, 4, F{2 * third, 100, 100, 100, 75, 25, 2 * third, third}},
      {"last 1 season adds season 24", true, 1, 2, 1, 5, F{75, 100, 100, 100, 80, 40, 75, 25}},
      {"all seasons", true, 1, 3, 5, 6, F{80, 100, 100, 100, 100.0 * 4 / 6, 100.0 * 2 / 6, 80, 20}},
      {"latest 2 games of the season", true, 1, 4, 2, 2, F{50, 100, 100, 100, 50, 50, 100, 0}},
      {"latest 0 games: none", true, 1, 4, 0, 0, F{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TeamTiming t = team(c.homeOfGame, c.venue, c.seasons, c.n);
    EXPECT_EQ(t.games, c.games);
    for (size_t k = 0; k < 8; ++k) EXPECT_NEAR(t.figures[k], c.figures[k], 1e-9) << kImbrekFigureStems[k];
  }
  // A team without earlier games.
  GoalTimingOptions o;
  // Team 01002 plays in none of the nine games. The figures must then be plain zeros and not the
  // result of a division by zero games.
  const TeamTiming none = index_.team(matches_, "01002", true, day_, "25", o);
  EXPECT_EQ(none.games, 0);
  EXPECT_EQ(none.figures, F{});
}

TEST_F(GoalTimingCases, TheTablesRowsWhateverTheFilter) {
  Table list("meciuriupcoming", meciuriupcomingSchema());
  Table leagues("campionate", campionateSchema());
  leagues.appendFilled([](Table& t, int r) {
    t.setStr(t.field("cod"), r, "0101");
    t.setStr(t.field("tara"), r, "England");
  });
  // The second code starts with 0999, which the league table does not hold. Its row must still be
  // exported, with an empty country and the same team figures.
  for (const char* code : {"0101777777", "0999777777"}) {
    list.appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codmeci"), r, code);
      t.setStr(t.field("sezonul"), r, "25");
      t.setDate(t.field("datameci"), r, day_);
      t.setStr(t.field("orameci"), r, "1930");
      t.setStr(t.field("codechipa1"), r, "01001");
      t.setStr(t.field("codechipa2"), r, "01003");
      // The spaces around the name are deliberate: the export is expected to hold "Arsenal"
      // without them.
      t.setStr(t.field("txtechipa1"), r, "  Arsenal ");
      t.setStr(t.field("txtechipa2"), r, "Chelsea");
      t.setNum(t.field("cotao"), r, 1.85);
      t.setNum(t.field("cotau"), r, 2.05);
      t.setNum(t.field("ng"), r, 1.7);
    });
  }
  Table out("imbrekexport", imbrekexportSchema());
  fillImbrekexport(list, matches_, leagues, index_, {}, out);
  ASSERT_EQ(out.count(), 2);
  auto text = [&](const char* f, int r) { return out.str(out.field(f), r); };
  auto num = [&](const char* f, int r) { return out.num(out.field(f), r); };
  EXPECT_EQ(text("codmeci", 1), "0101777777");
  EXPECT_EQ(text("sezonul", 1), "25");
  EXPECT_EQ(text("country", 1), "England");
  EXPECT_EQ(text("country", 2), "");  // a league the league table lacks
  EXPECT_EQ(text("home", 1), "Arsenal");
  EXPECT_EQ(text("time", 1), "1930");
  EXPECT_EQ(out.date(out.field("date"), 1), day_);
  EXPECT_DOUBLE_EQ(num("over2", 1), 1.85);
  EXPECT_DOUBLE_EQ(num("under2", 1), 2.05);
  EXPECT_DOUBLE_EQ(num("ng", 1), 1.7);
  // The empty options give the same two thirds as the "H vs A, current season" case. The tolerance
  // of 0.005 lets a figure kept to two decimals pass: 66.67 is 0.0033 away.
  EXPECT_NEAR(num("first15h", 1), 200.0 / 3, 0.005);
  EXPECT_NEAR(num("concfirsth", 2), 100.0 / 3, 0.005);
  EXPECT_DOUBLE_EQ(num("over0a", 1), 100);  // 01003's away games g1, g3, g4, g9
}

// The literal rules over a table: every record read in turn.
TeamTiming literalScan(const Table& m, const std::string& team, bool homeOfGame, Date before, int season,
                       const GoalTimingOptions& o) {
  struct Seen {
    Date day;
    int rec;
  };
  std::vector<Seen> history;
  // The filters run in turn: a played game strictly before the day, the team on one of its sides,
  // the wanted venue, then the season. Cutting to the latest games has to wait until all of them
  // are collected.
  m.forEach([&](int r) {
    if (!football::isPlayed(m.raw(m.field("stare"), r)) || !(m.date(m.field("datameci"), r) < before)) return;
    const bool home = m.str(m.field("codechipa1"), r) == team, away = m.str(m.field("codechipa2"), r) == team;
    if (!home && !away) return;
    // Venue 1 keeps the side the team has in the coming game, 3 takes the opposite side, and 2
    // skips the test altogether.
    const bool wantHome = o.venue == 3 ? !homeOfGame : homeOfGame;
    if (o.venue != 2 && home != wantHome) return;
    const int s = std::stoi(m.str(m.field("sezonul"), r));
    if ((o.seasons == 1 || o.seasons == 4) && s != season) return;
    // With season 25 and lastSeasons 1, seasons from 24 on stay; with 0, only those from 25 on.
    if (o.seasons == 2 && s < season - o.lastSeasons) return;
    history.push_back({m.date(m.field("datameci"), r), r});
  });
  if (o.seasons == 4) {
    // Newest first, and on the same day the higher record first, so that the cut to lastGames has
    // one definite result even when two games share a date.
    std::stable_sort(history.begin(), history.end(), [](const Seen& a, const Seen& b) {
      return a.day != b.day ? b.day < a.day : a.rec > b.rec;
    });
    if (int(history.size()) > o.lastGames) history.resize(size_t(o.lastGames));
  }
  TeamTiming t;
  std::array<int, 8> c{};
  for (const Seen& s : history) {
    const int r = s.rec;
    const bool home = m.str(m.field("codechipa1"), r) == team;
    const double goals = m.num(m.field("scor1"), r) + m.num(m.field("scor2"), r);
    ++t.games;
    // The over figures need only the score, so they are counted before the jump for games without
    // minute data.
    c[3] += goals > 0, c[4] += goals > 1, c[5] += goals > 2;
    if (m.str(m.field("mgol"), r) == "1") continue;
    ++t.minuteGames;
    const std::string h = m.str(m.field("mgolh"), r), a = m.str(m.field("mgola"), r);
    auto goalAt = [](const std::string& x, size_t i) { return i < x.size() && (x[i] == '1' || x[i] == 'D'); };
    int firstH = 0, firstA = 0;
    // Walking from minute 90 down to 1 lets the earliest goal overwrite the later ones. A side
    // without a goal keeps 0.
    for (size_t i = 90; i-- > 0;) {
      if (goalAt(h, i)) firstH = int(i) + 1;
      if (goalAt(a, i)) firstA = int(i) + 1;
    }
    // When only one side scored the other minute is 0, and the larger of the two is the real one.
    // With no goals at all the result stays 0, which the next line counts nowhere.
    const int first = firstH && firstA ? std::min(firstH, firstA) : std::max(firstH, firstA);
    c[0] += first && first <= 15, c[1] += first && first <= 30, c[2] += first && first <= 45;
    // Goals in the same minute count as the home side's first: 20 against 20 makes homeFirst true
    // and awayFirst false.
    const bool homeFirst = firstH && (!firstA || firstH <= firstA), awayFirst = firstA && !homeFirst;
    c[6] += home ? homeFirst : awayFirst;
    c[7] += home ? awayFirst : homeFirst;
  }
  for (size_t k = 0; k < 8; ++k) {
    // Figures 3 to 5 are shares of all the games, the other five only of those with minute data; a
    // divisor of 0 gives 0.
    const int n = k >= 3 && k <= 5 ? t.games : t.minuteGames;
    t.figures[k] = n ? 100.0 * c[k] / n : 0;
  }
  return t;
}

TEST(GoalTimingOracle, IndexAgainstALiteralScanOfTheGeneratedTable) {
  const Table matches = zelkor::testing::smallDemoMatches();
  // One index serves all the rounds, so whatever it keeps from one query must not disturb the
  // next, with another team, day or choice.
  GoalTimingIndex index;
  std::mt19937 rng(29142);
  std::uniform_int_distribution<int> anyRecord(1, matches.recordCount());
  int withHistory = 0;
  for (int k = 0; k < 60; ++k) {
    const int r = anyRecord(rng);
    GoalTimingOptions o;
    // Three venues and four season choices make twelve pairs, so sixty rounds go through each pair
    // five times.
    o.venue = 1 + k % 3;
    o.seasons = 1 + (k / 3) % 4;
    o.lastSeasons = std::uniform_int_distribution<int>(0, 10)(rng);
    o.lastGames = std::uniform_int_distribution<int>(0, 12)(rng);
    // The drawn record supplies day, season and teams as if it were the coming game. As only
    // earlier days count, it never enters its own history.
    const Date day = matches.date(matches.field("datameci"), r);
    const std::string season = matches.str(matches.field("sezonul"), r);
    for (bool home : {true, false}) {
      const std::string team = matches.str(matches.field(home ? "codechipa1" : "codechipa2"), r);
      SCOPED_TRACE("record " + std::to_string(r) + " " + team);
      const TeamTiming want = literalScan(matches, team, home, day, std::stoi(season), o);
      const TeamTiming got = index.team(matches, team, home, day, season, o);
      EXPECT_EQ(got.games, want.games);
      EXPECT_EQ(got.minuteGames, want.minuteGames);
      for (size_t f = 0; f < 8; ++f) EXPECT_NEAR(got.figures[f], want.figures[f], 1e-9) << kImbrekFigureStems[f];
      withHistory += want.games > 0;
    }
  }
  // Empty histories agree trivially, zero against zero. More than 40 of the 120 comparisons must
  // have games behind them for the test to mean anything.
  EXPECT_GT(withHistory, 40);
}

}  // namespace
}  // namespace zelkor::upcoming
