// The side loader: selection, windows, views, marks and extra data.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "fixture.h"
#include "headtohead/gamelist.h"
#include "platform/text.h"

#include <algorithm>

namespace zelkor::headtohead::testing {
namespace {

using football::Side;
using Rows = std::vector<std::string>;

// Three teams with codes 01001 to 01003 and equal ratings, made anew for each test; the tests add
// their own games.
class HeadToHeadLists : public ::testing::Test {
 protected:
  HeadToHeadLists() {
    f.team('A', "Alder", 1500);
    f.team('B', "Birch", 1500);
    f.team('C', "Cedar", 1500);
  }
  Fixture f;
};

// The positions are fixed as well as the names: with g01 at 24, the field of minute m stands at 23
// + m, which puts g90 at 113.
TEST_F(HeadToHeadLists, ListsHaveTheGridFieldsFirstAndTheFullTimeGoalsLast) {
  const Schema s = gameListSchema();
  ASSERT_GE(s.size(), size_t(kGridFields));
  EXPECT_EQ(s[0].name, "sezonul");
  EXPECT_EQ(s[3].name, "txtechipa1");
  EXPECT_EQ(s[9].name, "cotaa");
  EXPECT_EQ(s[23].name, "ng");
  EXPECT_EQ(s[24].name, "g01");
  EXPECT_EQ(s[113].name, "g90");
  EXPECT_EQ(s[s.size() - 2].name, "scorft1");
  EXPECT_EQ(s.back().name, "scorft2");
}

TEST_F(HeadToHeadLists, EveryViewKeepsItsGames) {
  // Each game separates some cases: B-C belongs to Birch's list alone, the June games fall after
  // the statistics date and show up only as fixtures, and the last one is dropped by its season.
  f.game("25 2024-08-10 A-B 2-1 1-0");
  f.game("25 2024-08-17 C-A 0-0 0-0");
  f.game("25 2024-08-24 B-A 1-3 0-1");
  f.game("25 2024-09-01 B-C 1-1 1-1");
  f.game("25 2025-06-10 A-C -");
  f.game("25 2025-06-03 B-A P");
  f.game("24 2025-06-02 A-B -");  // another season
  // The expected rows run newest first except for fixtures. The mark is seen from the list's own
  // team: Birch-Alder 1-3 is 1 (won) for Alder and 3 (lost) for Birch. In the History view each
  // side lists the meetings it hosted, so the two lists hold different games.
  struct Case {
    View view;
    Rows home, away;
  } cases[] = {
      {View::Total,
       {"2024-08-24 Birch-Alder 1-3 1", "2024-08-17 Cedar-Alder 0-0 2", "2024-08-10 Alder-Birch 2-1 1"},
       {"2024-09-01 Birch-Cedar 1-1 2", "2024-08-24 Birch-Alder 1-3 3", "2024-08-10 Alder-Birch 2-1 3"}},
      {View::HomeAway, {"2024-08-10 Alder-Birch 2-1 1"}, {"2024-08-10 Alder-Birch 2-1 3"}},
      {View::History, {"2024-08-10 Alder-Birch 2-1 1"}, {"2024-08-24 Birch-Alder 1-3 3"}},
      // Oldest first, no date bound, postponed games marked 7.
      {View::Fixtures, {"2025-06-03 Birch-Alder 0-0 7", "2025-06-10 Alder-Cedar 0-0 0"},
       {"2025-06-03 Birch-Alder 0-0 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.view));
    LoadInput in = f.input();
    in.view = c.view;
    const SideLoad home = f.load(Side::Home, {}, in);
    f.load(Side::Away, {}, in);
    EXPECT_EQ(f.rows(Side::Home), c.home);
    EXPECT_EQ(f.rows(Side::Away), c.away);
    // Both loaders find both teams.
    EXPECT_EQ(home.home.code, "01001");
    EXPECT_EQ(home.away.code, "01002");
  }
}

TEST_F(HeadToHeadLists, OnlyGamesStrictlyBeforeTheStatisticsDate) {
  f.game("25 2025-05-31 A-B 1-0 0-0");
  // This one is played on the statistics date itself, which input() sets to 2025-06-01, so it
  // marks the excluded end of the range.
  f.game("25 2025-06-01 A-C 1-0 0-0");
  f.load(Side::Home);
  EXPECT_EQ(f.rows(Side::Home), Rows{"2025-05-31 Alder-Birch 1-0 1"});
}

TEST_F(HeadToHeadLists, MinuteWindowsRescoreTheGames) {
  // The half-time score of 2-0 differs on purpose from the strings below, which put only one Alder
  // goal before the break. That shows which source a window reads.
  const int g = f.game("25 2024-08-10 A-B 3-1 2-0");
  std::string h(90, '0'), a(90, '0');
  h[9] = '1';   // 10'
  h[61] = 'D';  // 62', two goals
  a[79] = '1';  // 80'
  f.set(g, "mgolh", h);
  f.set(g, "mgola", a);
  // All-zero strings do not add up to a 1-0: left out of a minute window.
  f.game("25 2024-08-17 C-A 1-0 0-0");
  // The two halves come from the stored scores: 1-45 gives 2-0, and 46-90 gives 3-1 less 2-0, so
  // 1-1 with mark 6 (under 2.5). Counted from the strings they would be 1-0 and 2-1. The window
  // 60-75 does use the strings: the "D" at 62' gives 2-0, the goal at 80' lies outside, and the
  // game whose strings disagree with its score drops out.
  struct Case {
    int first, last;
    MarkKind marks;
    Rows rows;
  } cases[] = {
      {1, 90, MarkKind::WonDrawnLost, {"2024-08-17 Cedar-Alder 1-0 3", "2024-08-10 Alder-Birch 3-1 1"}},
      {1, 45, MarkKind::WonDrawnLost, {"2024-08-17 Cedar-Alder 0-0 2", "2024-08-10 Alder-Birch 2-0 1"}},
      {46, 90, MarkKind::OverUnder25, {"2024-08-17 Cedar-Alder 1-0 6", "2024-08-10 Alder-Birch 1-1 6"}},
      {60, 75, MarkKind::WonDrawnLost, {"2024-08-10 Alder-Birch 2-0 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    SideOptions o;
    o.minuteFirst = c.first;
    o.minuteLast = c.last;
    o.marks = c.marks;
    f.load(Side::Home, o);
    EXPECT_EQ(f.rows(Side::Home), c.rows);
  }
  // The full-time goals stay beside the window's for the profit.
  SideOptions o;
  o.minuteFirst = 60;
  o.minuteLast = 75;
  f.load(Side::Home, o);
  const Table& t = f.list(Side::Home);
  const GameListFields fl(t);
  // Record 1 is the one game left by this window. Its window score is 2-0, while these two fields
  // still hold the 3-1 of full time.
  EXPECT_EQ(t.num(fl.scorft1, 1), 3);
  EXPECT_EQ(t.num(fl.scorft2, 1), 1);
}

TEST_F(HeadToHeadLists, OddsWindowAndItsLowerBoundOfOne) {
  f.prices(f.game("25 2024-08-10 A-B 1-0 0-0"), 1.80, 3.40, 4.00);
  f.game("25 2024-08-17 A-C 1-0 0-0");  // no prices
  // Alder visits here, so its own price is 51.00 and not 1.05. The game therefore appears only
  // when the upper bound is 60.
  f.prices(f.game("25 2024-08-24 C-A 1-0 0-0"), 1.05, 9.00, 51.00);
  f.prices(f.game("25 2024-08-31 A-B 1-0 0-0"), 1.00, 5.00, 9.00);
  // A lower bound of exactly 1.00 also admits the game without prices, while 1.01 shuts out both
  // that one and the price of 1.00. Reversed bounds give an empty list, not a swapped range.
  struct Case {
    double from, to;
    Rows dates;
  } cases[] = {
      {1.00, 50.00, {"2024-08-31", "2024-08-17", "2024-08-10"}},
      {1.01, 50.00, {"2024-08-10"}},
      {0.00, 60.00, {"2024-08-31", "2024-08-24", "2024-08-17", "2024-08-10"}},
      {3.00, 2.00, {}},  // reversed bounds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    SideOptions o;
    o.oddsFrom = c.from;
    o.oddsTo = c.to;
    f.load(Side::Home, o);
    Rows dates;
    // The first ten characters of a row are its ISO date, which is enough to tell these games
    // apart.
    for (const std::string& r : f.rows(Side::Home)) dates.push_back(r.substr(0, 10));
    EXPECT_EQ(dates, c.dates);
  }
}

TEST_F(HeadToHeadLists, EloWindowAroundTheOtherTeamsRating) {
  // The four games differ only in the visitor's Elo, one pair on the bounds and one pair just
  // outside them.
  for (double elo : {1424.0, 1425.0, 1575.0, 1576.0}) {
    const int g = f.game("25 2024-08-10 A-C 1-0 0-0");
    f.set(g, "eloawayo", elo);
  }
  SideOptions o;
  o.eloWindow = true;
  // Birch is rated 1500, so the window runs from 1425 to 1575 with both ends included, even though
  // the opponent in these games is Cedar.
  o.eloHalfWidth = 75;
  f.load(Side::Home, o);
  const Table& t = f.list(Side::Home);
  std::vector<double> kept;
  for (int r : t.rows()) kept.push_back(t.num(t.field("eloawayo"), r));
  // All four games share a date, so the values are sorted to keep the check free of the order in
  // which the list holds them.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<double>{1425, 1575}));
}

TEST_F(HeadToHeadLists, RoundsAndTheCupHostsThatHaveNone) {
  f.team('A', "Alder Cup", 1500, "33");
  // Under the default round limits 0 and 49 fall outside and 48 is still inside.
  f.set(f.game("25 2024-08-10 A-B 1-0 0-0"), "etapa", std::string("0"));
  f.set(f.game("25 2024-08-11 A-B 1-0 0-0"), "etapa", std::string("49"));
  f.set(f.game("25 2024-08-12 A-B 1-0 0-0"), "etapa", std::string("48"));
  // Hosted by a team of "33": listed whatever the round.
  const int cup = f.game("25 2024-08-13 A-A 1-0 0-0", "33");
  // The line above gives both teams codes of country "33". The guest is rewritten to Alder of
  // "01", otherwise the game would not belong to the list being loaded.
  f.set(cup, "codechipa2", std::string("01001"));
  f.set(cup, "txtechipa2", std::string("Alder"));
  f.set(cup, "etapa", std::string("0"));
  f.load(Side::Home);
  Rows dates;
  for (const std::string& r : f.rows(Side::Home)) dates.push_back(r.substr(0, 10));
  EXPECT_EQ(dates, (Rows{"2024-08-13", "2024-08-12"}));
  SideOptions reversed;
  // No round can be both at least 10 and at most 2, so whatever remains was listed without a round
  // check. Alder is the guest in that 1-0, hence the mark 3.
  reversed.roundFirst = 10;
  reversed.roundLast = 2;
  f.load(Side::Home, reversed);
  EXPECT_EQ(f.rows(Side::Home), Rows{"2024-08-13 Alder Cup-Alder 1-0 3"});
}

// Alder hosts nine of the ten games. The visit on 2024-08-08 is the newest, so cutting to the last
// five before the HomeAway filter would leave four rows instead of five. The last-ten range gives
// 8 and not 9 because it reaches back one season only: seven hosted games of "25" and one of "24".
TEST_F(HeadToHeadLists, RangesAndTheLastGamesAfterEveryFilter) {
  for (int d = 1; d <= 7; ++d) f.game("25 2024-08-0" + std::to_string(d) + " A-B 1-0 0-0");
  f.game("24 2023-08-01 A-B 1-0 0-0");
  f.game("23 2022-08-01 A-B 1-0 0-0");
  f.game("25 2024-08-08 B-A 1-0 0-0");
  struct Case {
    Range range;
    View view;
    size_t rows;
  } cases[] = {
      {Range::CurrentSeason, View::Total, 8}, {Range::Last5Games, View::HomeAway, 5},
      {Range::Last10Games, View::HomeAway, 8}, {Range::Last2Seasons, View::Total, 9},
      {Range::Last3Seasons, View::Total, 10}, {Range::AllSeasons, View::Total, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.range));
    SideOptions o;
    o.range = c.range;
    LoadInput in = f.input();
    in.view = c.view;
    f.load(Side::Home, o, in);
    EXPECT_EQ(f.rows(Side::Home).size(), c.rows);
  }
}

TEST_F(HeadToHeadLists, CalendarYearSelectionsLookOneSeasonBack) {
  LoadInput in = f.input();
  in.vptara = "14";
  // The season before "10" has to come out as "09", with its leading zero kept.
  for (auto [season, want] : {std::pair{"10", "09"}, {"25", "24"}}) {
    in.statisticsSeason = season;
    EXPECT_EQ(listSeason(in), want);
  }
  in.vptara = "81";  // a My leagues selection keeps it
  EXPECT_EQ(listSeason(in), "25");
  in.vptara = "14";
  // With this setting at 0 the same selection keeps the season as given.
  in.release.vpsezoanediferite = 0;
  EXPECT_EQ(listSeason(in), "25");
}

TEST_F(HeadToHeadLists, TeamsAreTakenByCodeAndTypedNamesByLeague) {
  f.team('D', "Alder", 1500, "02");  // the same name in another country
  f.game("25 2024-08-10 A-B 1-0 0-0");
  const int away = f.game("25 2024-08-10 D-A 2-0 0-0", "02");
  // The game was written with a guest of country "02"; this makes it the Alder of "01", so that
  // two teams of one name meet.
  f.set(away, "codechipa2", std::string("01001"));
  f.set(away, "txtechipa2", std::string("Alder"));
  LoadInput in = f.input();
  // By code: the second Alder, whatever the selection's league.
  in.home = {"Alder", "02004"};
  EXPECT_EQ(f.load(Side::Home, {}, in).home.code, "02004");
  EXPECT_EQ(f.rows(Side::Home), Rows{"2024-08-10 Alder-Alder 2-0 1"});
  // A typed name: the team of the selection's league.
  in.home = {"Alder", ""};
  EXPECT_EQ(f.load(Side::Home, {}, in).home.code, "01001");
  in.vptara = "99";  // the first of that name in the table
  EXPECT_EQ(f.load(Side::Home, {}, in).home.code, "01001");
  // Unknown or empty names give an empty side.
  for (const char* name : {"Nobody", "", "  "}) {
    in.home = {name, ""};
    const SideLoad l = f.load(Side::Home, {}, in);
    EXPECT_FALSE(l.home.found());
    // The load before this loop filled the list, so an empty one also shows that a load for an
    // unknown team clears the earlier rows.
    EXPECT_TRUE(f.rows(Side::Home).empty());
  }
}

TEST_F(HeadToHeadLists, ExtraDataFollowsEachSidesCondition) {
  const int g = f.game("25 2024-08-10 A-B 1-0 0-0");
  f.set(g, "place1", std::string("3"));
  f.set(g, "place1a", std::string("2"));
  f.set(g, "place2", std::string("0"));
  f.set(g, "place2d", std::string("5"));
  f.set(g, "formah", -2.0);
  f.set(g, "formaa", 4.0);
  f.set(g, "suth", 12.0);
  f.set(g, "sutht", 5.0);
  // The two loaders differ on the same game. The home one prints the guest's places 0/5, which the
  // away one leaves out; the away one prints the host's form of -2, which the home one leaves out.
  // Form is padded to three characters and shots to two.
  struct Case {
    ExtraData extra;
    Side side;
    std::string host, guest;
  } cases[] = {
      {ExtraData::Places, Side::Home, "Alder (3/2)", "Birch (0/5)"},
      {ExtraData::Places, Side::Away, "Alder (3/2)", "Birch"},
      {ExtraData::Form, Side::Home, "Alder", "Birch (  4)"},
      {ExtraData::Form, Side::Away, "Alder ( -2)", "Birch (  4)"},
      {ExtraData::Shots, Side::Home, "Alder (12/ 5)", "Birch ( 0/ 0)"},
      {ExtraData::Possession, Side::Away, "Alder", "Birch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.extra));
    LoadInput in = f.input();
    in.extra = c.extra;
    f.load(c.side, {}, in);
    const Table& t = f.list(c.side);
    ASSERT_EQ(t.recordCount(), 1);
    EXPECT_EQ(text::trim(t.str(t.field("txtechipa1"), 1)), c.host);
    EXPECT_EQ(text::trim(t.str(t.field("txtechipa2"), 1)), c.guest);
  }
  // The longest name keeps its data in full.
  const std::string longName(30, 'x');
  f.set(g, "txtechipa1", longName);
  LoadInput in = f.input();
  in.extra = ExtraData::Places;
  f.load(Side::Home, {}, in);
  EXPECT_EQ(f.list(Side::Home).str(f.list(Side::Home).field("txtechipa1"), 1), longName + " (3/2)");
}

}  // namespace
}  // namespace zelkor::headtohead::testing
