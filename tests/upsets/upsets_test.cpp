// The upsets of a league: which matches are flagged, what a kind stakes
// and returns, the windows and show options, the order, the current row
// and the statistics captions.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/gamelists.h"
#include "support/gamesfixture.h"
#include "upsets/upsets.h"

namespace zelkor::upsets {
namespace {

using testing::Fixture;
using testing::Game;

// GoogleTest builds a new fixture object for each test, so match numbers start again at 1 and
// codes such as "0101000001" can be written out in the expectations. A code is the league followed
// by the order in which the match was added.
class Upsets : public ::testing::Test {
 protected:
  Upsets() { fx.league("0101"); }
  UpsetsResult run(const UpsetsOptions& o) { return computeUpsets(fx.ctx(), o, fx.index); }
  std::vector<int> flags() { return fx.flags(slot::upsetsgrid); }
  // Prices come in the order home, draw, away. The other fields keep the defaults of Game, so
  // tests set the season, date, state or over and under prices only where they matter.
  Game priced(double h, double d, double a, int ft1, int ft2) {
    Game g;
    g.h = h, g.d = d, g.a = a, g.ft1 = ft1, g.ft2 = ft2;
    return g;
  }
  Fixture fx;
};

TEST_F(Upsets, KindsFlagStakeAndReturn) {
  // The expected flag is 1 for an upset, 3 for a match that met the conditions without the upset
  // coming, and 0 for one that did not meet them. Flag 2, a coming match, is tested further down.
  struct Case {
    const char* name;
    int kind;
    double h, d, a;
    int ft1, ft2;
    // A window is a switch, a lower and an upper bound. Switched off, its bounds are ignored: the
    // last case flags a favourite at 1.90 although the window reads 1 to 1.5.
    ValueWindow window;
    int flag;
    // Both are in units of one bet. Kinds 1, 4 and 5 stake two units, one on the draw and one on
    // the underdog, so a 1-1 at 1.40, 3.50, 7.00 returns 3.50 for 2. Kinds 2, 3 and 6 stake one.
    // An unflagged match stakes nothing.
    double stakes, returns;
  } cases[] = {
      {"favourite not won: a draw pays the draw", 1, 1.40, 3.50, 7.00, 1, 1, {true, 1, 1.5}, 1, 2, 3.50},
      {"favourite not won: the favourite won", 1, 1.40, 3.50, 7.00, 2, 0, {true, 1, 1.5}, 3, 2, 0},
      {"favourite not won: the underdog pays", 1, 1.40, 3.50, 7.00, 0, 1, {true, 1, 1.5}, 1, 2, 7.00},
      {"underdog won: the window is the underdog's", 2, 1.60, 3.80, 5.50, 0, 2, {true, 4, 10}, 1, 1, 5.50},
      {"underdog won: outside the underdog window", 2, 1.60, 3.80, 3.90, 0, 2, {true, 4, 10}, 0, 0, 0},
      {"draw", 3, 1.40, 3.50, 7.00, 2, 2, {true, 1, 1.5}, 1, 1, 3.50},
      {"draw not come", 3, 1.40, 3.50, 7.00, 0, 2, {true, 1, 1.5}, 3, 1, 0},
      {"home favourite not won", 4, 1.45, 4.00, 6.00, 0, 0, {true, 1, 1.5}, 1, 2, 4.00},
      {"an away favourite under the home kind", 4, 6.00, 4.00, 1.45, 0, 0, {true, 1, 1.5}, 0, 0, 0},
      {"away favourite not won", 5, 6.00, 4.00, 1.45, 1, 0, {true, 1, 1.5}, 1, 2, 6.00},
      {"favourite draw home", 6, 1.30, 5.00, 9.00, 1, 1, {true, 1, 1.5}, 1, 1, 5.00},
      {"favourite draw away, home favourite", 7, 1.30, 5.00, 9.00, 1, 1, {true, 1, 1.5}, 0, 0, 0},
      {"equal prices: home favourite though the draw is lowest", 4, 2.90, 2.50, 2.90, 0, 0, {true, 2, 3}, 1, 2,
       2.50},
      {"equal prices are no away favourite", 5, 2.90, 2.50, 2.90, 0, 0, {true, 2, 3}, 0, 0, 0},
      {"window off: every priced match of the side", 1, 1.90, 3.20, 4.00, 0, 1, {false, 1, 1.5}, 1, 2, 4.00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture& f = fx;
    // All cases share one fixture, so the match of the case before has to go; otherwise the single
    // flag and the count of one game below would fail from the second case on.
    f.matches().zap();
    f.game(priced(c.h, c.d, c.a, c.ft1, c.ft2));
    UpsetsOptions o;
    o.kind = c.kind;
    o.odds = c.window;
    const UpsetsResult r = run(o);
    // The vector has one element even for flag 0: a match outside the odds window stays in the
    // list, just unflagged.
    EXPECT_EQ(flags(), std::vector<int>{c.flag});
    EXPECT_DOUBLE_EQ(r.stakes, c.stakes);
    EXPECT_DOUBLE_EQ(r.returns, c.returns);
    EXPECT_EQ(r.games, 1);
    EXPECT_EQ(r.validOdds, 1);
  }
}

// One missing price out of three is enough to leave a match unflagged, though the 1-1 would
// otherwise be an upset at 1.40.
TEST_F(Upsets, AZeroPriceCountsInGamesOnly) {
  fx.game(priced(1.40, 0, 7.00, 1, 1));
  fx.game(priced(1.40, 3.50, 7.00, 1, 1));
  const UpsetsResult r = run({});
  EXPECT_EQ(flags(), (std::vector<int>{0, 1}));
  EXPECT_EQ(r.games, 2);
  EXPECT_EQ(r.validOdds, 1);
  EXPECT_EQ(r.possible, 1);
  // The markets see only the flagged match: one draw at 3.50.
  EXPECT_EQ(r.captions.markets[1].total, " 100% (   1)");  // no room for a decimal
  // Markets are indexed 0 home, 1 draw, 2 away, 3 over, 4 under.
  EXPECT_EQ(r.captions.markets[1].averageWon, " 3.50");
}

TEST_F(Upsets, OverAndUnderWindowsAndScheduledMatches) {
  Game priced1 = priced(1.40, 3.50, 7.00, 1, 1);
  priced1.over = 1.80, priced1.under = 2.00;
  fx.game(priced1);
  fx.game(priced(1.40, 3.50, 7.00, 1, 1));  // no over price
  Game coming = priced(1.40, 3.50, 7.00, 0, 0);
  coming.state = "S", coming.date = "2025-02-01";  // no over price either
  fx.game(coming);
  // The copy keeps the scheduled state and the date, so only the prices differ: a favourite at
  // 1.60 is outside the default odds window, one at 1.40 is inside.
  Game outside = coming;
  outside.h = 1.60, outside.a = 5.00;
  fx.game(outside);

  UpsetsOptions o;
  o.over = {true, 1.5, 2.0};
  run(o);
  EXPECT_EQ(flags(), (std::vector<int>{1, 0, 2, 0}));  // unpriced played dropped; coming by the odds only
  // The over window stays on. The first match still passes it at 1.80 and keeps its flag, while
  // the coming match loses the one condition it was flagged by.
  o.odds.on = false;
  run(o);
  EXPECT_EQ(flags(), (std::vector<int>{1, 0, 0, 0}));  // without the odds window no coming match
}

TEST_F(Upsets, ShowOptionsKeepUpsetsAndComingMatches) {
  Game past = priced(1.40, 3.50, 7.00, 2, 0);
  past.season = "24", past.date = "2023-09-01";
  fx.game(past);                                      // 3, past
  Game pastUpset = past;
  // The score becomes 0-0, and a draw is an upset when the favourite had to win.
  pastUpset.ft1 = 0, pastUpset.date = "2023-09-02";
  fx.game(pastUpset);                                 // 1, past
  fx.game(priced(1.40, 3.50, 7.00, 2, 0));            // 3, current
  // By score and prices this 0-0 would be an upset; state "P" is neither played nor coming, so it
  // gets flag 0 and is not counted as a game.
  Game postponed = priced(1.40, 3.50, 7.00, 0, 0);
  postponed.state = "P";
  fx.game(postponed);                                 // 0, current
  Game coming = priced(1.40, 3.50, 7.00, 0, 0);
  coming.state = "S", coming.date = "2025-02-01";
  fx.game(coming);                                    // 2
  Game unflagged = priced(3.0, 3.0, 2.5, 1, 0);        // out of the window: 0
  unflagged.date = "2024-09-02";
  fx.game(unflagged);

  UpsetsOptions o;
  // Position 14 stands for season "24" in this league and 15 for "25", so the range now takes in
  // both.
  o.seasonFrom = 14;
  o.pastOnlyUpsets = true;
  run(o);
  EXPECT_EQ(flags(), (std::vector<int>{1, 3, 0, 0, 2}));
  o.currentOnlyUpsets = true;
  const UpsetsResult r = run(o);
  EXPECT_EQ(flags(), (std::vector<int>{1, 2}));
  // The general statistics count the whole selection, the markets the upsets left.
  EXPECT_EQ(r.games, 4);
  // The two past matches and the current 2-0 met the conditions. They still count here although
  // both matches with flag 3 have been dropped from the list.
  EXPECT_EQ(r.possible, 3);
  EXPECT_EQ(r.captions.total, "   4");
  EXPECT_EQ(r.captions.markets[1].total, " 100% (   1)");  // the past 0-0
}

// Unlike the odds window, which leaves a match in the list with flag 0, the season, round and
// rating ranges remove it altogether.
TEST_F(Upsets, EmptyRangesGiveAnEmptyList) {
  Game g = priced(1.40, 3.50, 7.00, 0, 0);
  g.round = "12", g.eloHome = 1600, g.eloAway = 1400;
  fx.game(g);
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. Each one changes a
    // fresh set of default options, so cases do not affect one another.
    void (*set)(UpsetsOptions&);
    size_t rows;
  } cases[] = {
      {"all windows around it", [](UpsetsOptions& o) {
         // Both bounds are inclusive: round 12 passes a window from 12 to 12, and the ratings
         // likewise.
         o.rounds = {true, 12, 12}, o.homeElo = {true, 1600, 1600}, o.awayElo = {true, 1400, 1400};
       }, 1},
      {"seasons reversed", [](UpsetsOptions& o) { o.seasonFrom = 15, o.seasonTo = 14; }, 0},
      {"rounds reversed", [](UpsetsOptions& o) { o.rounds = {true, 20, 1}; }, 0},
      {"round outside", [](UpsetsOptions& o) { o.rounds = {true, 1, 11}; }, 0},
      {"home rating reversed", [](UpsetsOptions& o) { o.homeElo = {true, 3000, 1000}; }, 0},
      {"away rating outside", [](UpsetsOptions& o) { o.awayElo = {true, 1405, 3000}; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpsetsOptions o;
    c.set(o);
    const UpsetsResult r = run(o);
    EXPECT_EQ(size_t(r.rows), c.rows);
    if (c.rows == 0) {
      // With no matches there is nothing to divide by, and the rates must come out as zero in
      // their usual width.
      EXPECT_EQ(r.captions.upsetRate, "  0.00%");
      EXPECT_EQ(r.captions.markets[0].roi, "   0.00%");
    }
  }
}

TEST_F(Upsets, ACalendarYearLeagueEntryNamesTheSeasonBefore) {
  fx.matches().zap();
  // The constructor's league is taken out so that 1401 is the only one left. Season "24" is added
  // first and gets number 1, which is how the expected code tells it from "25".
  fx.ctx().tables().at(slot::campionate).zap();
  fx.league("1401", "Norway", "Eliteserien");
  for (const char* season : {"24", "25"}) {
    Game g = priced(1.40, 3.50, 7.00, 0, 0);
    g.league = "1401", g.season = season;
    fx.game(g);
  }
  UpsetsOptions o;  // "2024/2025" both
  o.currentOnlyUpsets = true;
  run(o);
  // Season 24 is listed, and it is not the current season "25": the show
  // option for the current season has nothing to act on.
  EXPECT_EQ(fx.codes(slot::upsetsgrid), std::vector<std::string>{"1401000001"});
}

TEST_F(Upsets, OrderedByDateAndKickOffWithTheCurrentRowTenUp) {
  // Twelve matches of season 24 and two of 25, written out of order.
  for (int i = 12; i >= 1; --i) {
    Game g = priced(1.40, 3.50, 7.00, 1, 0);
    g.season = "24";
    // The day is padded to two digits to keep the date in its fixed form. Counting down makes
    // match 1 the latest of March and match 12 the earliest, so the order added is the reverse of
    // the order expected.
    g.date = "2024-03-" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    fx.game(g);
  }
  Game late = priced(1.40, 3.50, 7.00, 1, 0);
  late.date = "2024-09-01", late.time = "1900";
  fx.game(late);
  Game early = late;
  early.time = "1300";
  fx.game(early);
  UpsetsOptions o;
  o.seasonFrom = 14;
  const UpsetsResult r = run(o);
  const std::vector<std::string> codes = fx.codes(slot::upsetsgrid);
  ASSERT_EQ(codes.size(), 14u);
  EXPECT_EQ(codes.front(), "0101000012");
  EXPECT_EQ(codes[12], "0101000014");  // 13:00 before 19:00
  EXPECT_EQ(codes[13], "0101000013");
  // Rows are counted from 1, so index 12 in codes is row 13, and 13 - 10 = 3.
  EXPECT_EQ(r.currentRow, 3);  // row 13 is the first of season 25: ten above it
  // Fewer than ten rows before it: that row itself; none of the season: the first.
  o.seasonFrom = 15;
  EXPECT_EQ(run(o).currentRow, 1);
  o.seasonFrom = o.seasonTo = 14;
  EXPECT_EQ(run(o).currentRow, 1);
}

TEST_F(Upsets, EveryCaption) {
  // Four flagged matches of kind 1 (1-1, 0-1, 2-0, 3-1) and one unpriced.
  const struct {
    int ft1, ft2;
    // Zero means no price. The 2-0 below has neither, so it drops out of the over and under shares
    // but still counts as a match with valid odds.
    double over, under;
  } games[] = {{1, 1, 2.10, 1.70}, {0, 1, 1.90, 1.90}, {2, 0, 0, 0}, {3, 1, 1.60, 2.30}};
  for (const auto& s : games) {
    Game g = priced(1.40, 3.50, 7.00, s.ft1, s.ft2);
    g.over = s.over, g.under = s.under;
    fx.game(g);
  }
  fx.game(priced(0, 3.50, 7.00, 0, 0));
  const UpsetsResult r = run({});
  const UpsetsCaptions& c = r.captions;
  EXPECT_EQ(c.total, "   5");
  EXPECT_EQ(c.validOdds, "   4");
  EXPECT_EQ(c.upsets, "   2");
  EXPECT_EQ(c.possible, "   4");
  EXPECT_EQ(c.upsetRate, " 50.00%");
  EXPECT_EQ(c.profit, "   2.50");      // 3.50 + 7.00 - 8
  // Four matches at two units each make 8 staked, and 2.50 / 8 = 31.25%.
  EXPECT_EQ(c.profitPercent, "  31.25%");
  // Home: 2 of 4 at 1.40; the average betting price over all four.
  EXPECT_EQ(c.markets[0].total, "50.0% (   2)");
  EXPECT_EQ(c.markets[0].averageWon, " 1.40");
  EXPECT_EQ(c.markets[0].averageBet, " 1.40");
  // One unit goes on each of the four matches: 2 x 1.40 = 2.80 back for 4 is -30%. The away market
  // below gets 7.00 back for 4, which is +75%.
  EXPECT_EQ(c.markets[0].roi, " -30.00%");
  EXPECT_EQ(c.markets[2].roi, "  75.00%");
  // Over/under: three priced (3-1 over, 1-1 and 0-1 under), the betting
  // average divided by all four.
  EXPECT_EQ(c.markets[3].total, "33.3% (   1)");
  EXPECT_EQ(c.markets[3].averageWon, " 1.60");
  EXPECT_EQ(c.markets[3].averageBet, " 1.40");  // (2.10 + 1.90 + 0 + 1.60) / 4
  // The stake is again four units, the unpriced match included: 1.60 back for 4 is -60%.
  EXPECT_EQ(c.markets[3].roi, " -60.00%");
  EXPECT_EQ(c.markets[4].total, "66.7% (   2)");
  // The average of the two winning under prices, 1.70 for the 1-1 and 1.90 for the 0-1.
  EXPECT_EQ(c.markets[4].averageWon, " 1.80");
}

TEST_F(Upsets, SortingKeepsUpsetsThenTheOthersMet) {
  fx.game(priced(1.40, 3.50, 7.00, 2, 0));  // 3
  fx.game(priced(1.40, 3.50, 7.00, 1, 1));  // 1
  fx.game(priced(3.00, 3.00, 2.50, 1, 1));  // 0
  Game coming = priced(1.40, 3.50, 7.00, 0, 0);
  coming.state = "S", coming.date = "2025-02-01";
  fx.game(coming);                           // 2
  fx.game(priced(1.40, 3.50, 7.00, 0, 1));  // 1
  // sortUpsets works on the list a run has filled, so the run has to come first.
  run({});
  Table& list = fx.list(slot::upsetsgrid);
  sortUpsets(list);
  const std::vector<std::string> once = fx.codes(slot::upsetsgrid);
  EXPECT_EQ(once, (std::vector<std::string>{"0101000002", "0101000005", "0101000001"}));
  // A second sort must change nothing: flags 0 and 2 are already gone, and matches with equal
  // flags keep their order, 2 before 5.
  sortUpsets(list);
  EXPECT_EQ(fx.codes(slot::upsetsgrid), once);
}

}  // namespace
}  // namespace zelkor::upsets
