// Similar-match statistics of one game over a few past games of its
// league: the golden cases of the counts, shares, texts, final scores and
// highlights, the history's conditions, and the texts of wide figures.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "fixture.h"

namespace zelkor::live::testing {
namespace {

// The figures as one line: counts, the seven texts, the final scores,
// highlights and the whole-league mark.
std::string describe(const LiveGameFigures& f) {
  // Joining all the figures into one string lets a single EXPECT_EQ cover them, and a mismatch
  // prints the whole picture. The texts keep their padding, since the column widths are part of
  // what is tested.
  std::ostringstream o;
  o << "g0=" << f.games0 << " g1=" << f.games1 << " |";
  // The brackets show where each padded text begins and ends. The order is home win, draw, away
  // win, over, under, home scores next, away scores next, and the expected strings below depend on
  // it.
  for (const MarketFigure& m : f.markets) o << "[" << m.text << "]";
  o << " | " << f.correctScores << " | hl=" << f.highlightHome << f.highlightAway << " whole=" << f.wholeLeague;
  return o.str();
}

// One row of the table test: past games, the live game's score and minute, a change to the default
// options, and the line describe() must return for them.
struct Golden {
  const char* name;
  std::vector<std::string> history;  // played games of 0101 before the day
  int s1, s2, minute;
  // Called on freshly built options, so a row names just the settings it departs from and nothing
  // carries over to the next row.
  std::function<void(LiveStatsOptions&)> options;
  std::string expected;
};

// Builds the live game that is compared with the history. Its league is the first four digits of
// the code, 0101, and both sides are rated 1500, so a band test can place past games exactly on or
// beside the edge. Games dated on the day itself are not history.
LiveGameInput input(int s1, int s2, int minute) {
  LiveGameInput in;
  in.code = "0101999999";
  in.homeElo = 1500;
  in.awayElo = 1500;
  in.s1 = s1;
  in.s2 = s2;
  in.minute = minute;
  in.day = Date::fromYmd(2025, 3, 1);
  return in;
}

// The finals are 2-1, 0-0, 1-1 and 0-2. That makes one home win, two draws, one away win and one
// game over 2.5 goals, hence odds of 4.00, 2.00, 4.00, 4.00 and 1.33. All four finals occur once
// but there are three places, so 2-1, last in ascending score order, drops out.
const std::vector<std::string> kFour = {"h=10,20 a=30", "h=- a=-", "h=5 a=6", "h=- a=7,8"};
// All five are 0-0 at minute 30, and the goals lie around the edges of the next-goal window, which
// runs from 31 to 41. The goal at 42 is one minute too late.
const std::vector<std::string> kFiveAtThirty = {"h=41", "h=42", "h=35D", "h=35 a=35", "h=34 a=33"};

TEST(LiveStatistics, GoldenCases) {
  // Leaves the options at their defaults, under which the texts are odds.
  auto same = [](LiveStatsOptions&) {};
  const Golden cases[] = {
      {"AScheduledNilNilInModeOneGivesTheFullTimeShares", kFour, 0, 0, 0,
       [](LiveStatsOptions& o) { o.correctScores = true; },
       "g0=4 g1=4 |[  4.00][  2.00][  4.00][  4.00][  1.33][  2.00][  4.00] | 0-0(  4.00)  0-2(  4.00)  1-1(  4.00) "
       "| hl=00 whole=0"},
      {"TheSameAsPercentAndAsCounts", kFour, 0, 0, 0,
       [](LiveStatsOptions& o) { o.display = StatsDisplay::Percent; },
       "g0=4 g1=4 |[ 25.00][ 50.00][ 25.00][ 25.00][ 75.00][ 50.00][ 25.00] |  | hl=00 whole=0"},
      {"Counts", kFour, 0, 0, 0, [](LiveStatsOptions& o) { o.display = StatsDisplay::Count; },
       "g0=4 g1=4 |[   1][   2][   1][   1][   3][   2][   1] |  | hl=00 whole=0"},
      {"AFinishedGameComparesWholeStrings", kFour, 2, 1, 91,
       [](LiveStatsOptions& o) { o.display = StatsDisplay::Percent; },
       "g0=4 g1=1 |[100.00][  0.00][  0.00][100.00][  0.00][  0.00][  0.00] |  | hl=00 whole=0"},
      {"ModeTwoAtEightyCountsTwoNilAtEightyFive", {"h=10,83", "h=10,20", "h=10,87", "h=10,83 a=84"}, 1, 0, 80,
       [](LiveStatsOptions& o) {
         // The score looked for is the live one plus a home goal, five minutes on: 2-0 at minute
         // 85. The first two games have it, so g1=2. The next-goal figures instead start from
         // games that stood 1-0 at minute 80, which are the first, third and fourth; all three see
         // a home goal by 91, so home-next is 3 and exceeds g1.
         o.mode = StatsMode::HomeScoresNext;
         o.modeMinutes = 5;
         o.display = StatsDisplay::Count;
       },
       "g0=4 g1=2 |[   2][   0][   0][   0][   2][   3][   0] |  | hl=00 whole=0"},
      {"HomeMinusOneWithLineTwoAndAHalfOnATwoOne", {"h=10,20 a=30"}, 0, 0, 0,
       [](LiveStatsOptions& o) {
         // Choice 2 takes one goal from the home side, turning 2-1 into 1-1. The goal line is
         // judged on the adjusted score as well: two goals are under 2.5, although three were
         // scored.
         o.handicap = 2;
         o.display = StatsDisplay::Count;
       },
       "g0=1 g1=1 |[   0][   1][   0][   0][   1][   1][   0] |  | hl=00 whole=0"},
      {"AwayPlusTwoAndLineFourAndAHalf", {"h=10,20 a=30"}, 0, 0, 0,
       [](LiveStatsOptions& o) {
         // Choice 15 gives the away side two goals, so 2-1 becomes 2-3. That is an away win, and
         // its five goals are over the 4.5 that line choice 5 stands for.
         o.handicap = 15;
         o.line = 5;
         o.display = StatsDisplay::Count;
       },
       "g0=1 g1=1 |[   0][   0][   1][   1][   0][   1][   0] |  | hl=00 whole=0"},
      {"NextGoalWithinMinutesThirtyOneToFortyOne", kFiveAtThirty, 0, 0, 30,
       [](LiveStatsOptions& o) {
         o.display = StatsDisplay::Percent;
         // Five games exceed the sample of 4, and the home share of 40 equals the required 40,
         // which is enough. The away share of 20 is not, hence hl=10.
         o.highlightSample = 4;
         o.highlightShare = 40;
       },
       "g0=5 g1=5 |[ 60.00][ 40.00][  0.00][  0.00][100.00][ 40.00][ 20.00] |  | hl=10 whole=0"},
      {"ASampleNotAboveTheHighlightsSize", kFiveAtThirty, 0, 0, 30,
       [](LiveStatsOptions& o) {
         o.display = StatsDisplay::Percent;
         // The sample must be larger than this number, not equal to it. Five games against 5 give
         // no highlight, although both shares are far above 1.
         o.highlightSample = 5;
         o.highlightShare = 1;
       },
       "g0=5 g1=5 |[ 60.00][ 40.00][  0.00][  0.00][100.00][ 40.00][ 20.00] |  | hl=00 whole=0"},
      {"NoGameAtTheScore", kFour, 5, 5, 60, [](LiveStatsOptions& o) { o.correctScores = true, o.highlightSample = 0; },
       "g0=4 g1=0 |[  0.00][  0.00][  0.00][  0.00][  0.00][  0.00][  0.00] |  | hl=00 whole=0"},
      {"AMarketOffShowsTheZeroTextUnderCounts", kFour, 0, 0, 0,
       [](LiveStatsOptions& o) {
         o.display = StatsDisplay::Count;
         // The draw and away-next markets would count 2 and 1 here. Switched off, they show "
         // 0.00" even under Count, which tells them apart from a market that counted nothing and
         // shows "   0".
         o.markets[1] = false;
         o.markets[6] = false;
       },
       "g0=4 g1=4 |[   1][  0.00][   1][   1][   3][   2][  0.00] |  | hl=00 whole=0"},
      {"OneFinalScoreOnlyAsPercent", {"h=10", "h=20", "h=30"}, 0, 0, 0,
       [](LiveStatsOptions& o) {
         o.display = StatsDisplay::Percent;
         o.correctScores = true;
         // Switching off all the markets leaves the final scores working. The two unfilled places
         // have no score in front but still carry a zero in the chosen display's format.
         o.markets = {};
       },
       "g0=3 g1=3 |[  0.00][  0.00][  0.00][  0.00][  0.00][  0.00][  0.00] | 1-0(100.00)  (  0.00)  (  0.00) | "
       "hl=00 whole=0"},
      {"OneFinalScoreOnlyAsCounts", {"h=10", "h=20", "h=30"}, 0, 0, 0,
       [](LiveStatsOptions& o) {
         o.display = StatsDisplay::Count;
         o.correctScores = true;
         o.markets = {};
       },
       "g0=3 g1=3 |[  0.00][  0.00][  0.00][  0.00][  0.00][  0.00][  0.00] | 1-0(   3)  (   0)  (   0) | hl=00 whole=0"},
      {"OddsWithUnfilledPlaces", {"h=10", "h=20 a=30", "h=30"}, 0, 0, 0,
       [](LiveStatsOptions& o) { o.correctScores = true; },
       "g0=3 g1=3 |[  1.50][  3.00][  0.00][  0.00][  1.00][  3.00][  0.00] | 1-0(  1.50)  1-1(  3.00)  (  0.00) | "
       "hl=00 whole=0"},
      {"FiveGoalsASideTakeNoPlaceAndEqualCountsKeepTheirOrder",
       {"h=1,2,3,4,5", "h=1,2,3,4,5", "a=10", "h=10", "a=10", "h=10"}, 0, 0, 0,
       [](LiveStatsOptions& o) {
         // Two games end 5-0, as many as end 1-0 or 0-1, yet 5-0 gets no place and the third stays
         // empty. The 5-0 games still count in the markets, so home wins are 4. On equal counts
         // 0-1 comes before 1-0, although a 1-0 game is met later and a 0-1 game first only by
         // chance of the rows.
         o.display = StatsDisplay::Count;
         o.correctScores = true;
       },
       "g0=6 g1=6 |[   4][   0][   2][   2][   4][   4][   2] | 0-1(   2)  1-0(   2)  (   0) | hl=00 whole=0"},
      {"AtTheMinuteGoalsOfThatMinuteCount", {"h=30 a=60", "h=31"}, 1, 0, 30, same,
       "g0=2 g1=1 |[  0.00][  1.00][  0.00][  0.00][  1.00][  0.00][  0.00] |  | hl=00 whole=0"},
      {"AfterMinutesJudgesTheScoreThen", {"h=10 a=60", "h=70"}, 0, 0, 0,
       [](LiveStatsOptions& o) {
         // The markets are judged on the score 50 minutes on, not on the final one. The first game
         // is then 1-0 and the second still 0-0, giving one home win and one draw, whereas the
         // finals would be 1-1 and 1-0.
         o.mode = StatsMode::After;
         o.modeMinutes = 50;
         o.display = StatsDisplay::Count;
       },
       "g0=2 g1=2 |[   1][   1][   0][   0][   2][   1][   0] |  | hl=00 whole=0"},
      {"HalfTimeJudgesTheScoreAtItsMinutes", {"h=10 a=60", "h=70", "a=45"}, 0, 0, 0,
       [](LiveStatsOptions& o) {
         // The scores at 45 are 1-0, 0-0 and 0-1, one for each result. The away goal scored in
         // minute 45 itself is included, as the third game shows.
         o.mode = StatsMode::AtMinute;
         o.modeMinutes = 45;
         o.display = StatsDisplay::Count;
       },
       "g0=3 g1=3 |[   1][   1][   1][   0][   3][   1][   0] |  | hl=00 whole=0"},
  };
  for (const Golden& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each row keeps one row's past games out of the next row's counts.
    Fixture fx;
    fx.history(c.history);
    // The history has to be brought up to date from the match table after the rows are added and
    // before any figures are asked for.
    fx.engine.history().update(fx.matches());
    LiveStatsOptions o;
    c.options(o);
    EXPECT_EQ(describe(gameFigures(fx.engine.history(), input(c.s1, c.s2, c.minute), o)), c.expected);
  }
}

TEST(LiveStatistics, TheHistoryIsTheLeaguesEarlierPlayedAgreeingGamesInsideTheBand) {
  Fixture fx;
  // Against 1500-1500 with a band of 75, the first and fourth games lie exactly on the edge and
  // are in; the second and third miss it by one point on one side. The last three are out because
  // their score contradicts their goals or because they are not marked as played.
  fx.history({"h=1 elo=1575-1425", "h=1 elo=1576-1500", "h=1 elo=1500-1424", "h=1 elo=1425-1575",
              "h=1 score=2-0", "h=1 a=2 stare=S", "h=1 score=1-1"});
  fx.game("0101 2025-03-01 J h=1");           // on the day
  fx.game("0102 2025-02-01 J h=1");           // another league
  fx.game("0101 - J h=1");                    // no date: before every day
  fx.game("01 2025-02-01 J h=1");             // a code in no league
  fx.engine.history().update(fx.matches());
  LiveStatsOptions o;
  o.band = 75;
  LiveGameInput in = input(0, 0, 0);
  // Rows 1, 4 and the undated game.
  EXPECT_EQ(gameFigures(fx.engine.history(), in, o).games0, 3);
  // A code too short to name a league matches nothing, not even the stored game that carries the
  // same short code.
  in.code = "01";
  EXPECT_EQ(gameFigures(fx.engine.history(), in, o).games0, 0);
  in.code = "0101999999";
  // The whole league ignores the ratings, so the second and third games return and the count rises
  // from 3 to 5. The other conditions still hold.
  o.source = StatsSource::WholeLeague;
  EXPECT_EQ(gameFigures(fx.engine.history(), in, o).games0, 5);
  // The numbers are record positions counted from 1; the undated game is record 10.
  EXPECT_EQ(fx.engine.history().leagueGames("0101", in.day), (std::vector<int>{1, 2, 3, 4, 10}));
}

TEST(LiveStatistics, AllGamesIfFewTakesTheLeagueAtTheThresholdItself) {
  // With enoughGames at 100, exactly 100 games in the band still count as few and bring in the
  // whole league; 101 do not.
  for (int inBand : {100, 101}) {
    SCOPED_TRACE(inBand);
    Fixture fx;
    fx.history(std::vector<std::string>(size_t(inBand), "h=10"));
    // These 20 are far outside the band and are the only away wins, so the away-win count shows
    // directly which set was used.
    fx.history(std::vector<std::string>(20, "a=10 elo=2000-2000"));
    fx.engine.history().update(fx.matches());
    LiveStatsOptions o;
    o.source = StatsSource::WholeLeagueIfFew;
    o.enoughGames = 100;
    o.band = 75;
    o.display = StatsDisplay::Count;
    const LiveGameFigures f = gameFigures(fx.engine.history(), input(0, 0, 0), o);
    const bool whole = inBand == 100;
    EXPECT_EQ(f.wholeLeague, whole);
    EXPECT_EQ(f.games1, whole ? 120 : inBand);
    EXPECT_EQ(f.games0, whole ? 120 : inBand);
    EXPECT_EQ(f[Market::AwayWin].count, whole ? 20 : 0);
  }
}

TEST(LiveStatistics, InTheScoresNextModesEveryShareStaysWithinAHundred) {
  Fixture fx;
  // One game at 1-0 and one at 0-1 after five minutes; six at 0-0 at
  // kick-off, three of whose home sides and two of whose away sides score
  // first within eleven minutes.
  fx.history({"h=3", "a=2", "h=8", "h=11 a=40", "a=6", "h=-"});
  fx.engine.history().update(fx.matches());
  for (StatsMode mode : {StatsMode::HomeScoresNext, StatsMode::AwayScoresNext}) {
    SCOPED_TRACE(int(mode));
    LiveStatsOptions o;
    o.mode = mode;
    o.modeMinutes = 5;
    o.display = StatsDisplay::Percent;
    o.correctScores = true;
    const LiveGameFigures f = gameFigures(fx.engine.history(), input(0, 0, 0), o);
    // Only the game with a goal at 3 stands 1-0 at minute 5, and only the one with a goal at 2
    // stands 0-1. The next-goal shares are taken over atScore instead: 3 of 6 is 50 and 2 of 6 is
    // 33.33. Dividing by games1 would give 300 percent.
    EXPECT_EQ(f.games1, 1);
    EXPECT_EQ(f.atScore, 6);
    for (const MarketFigure& m : f.markets) {
      EXPECT_LE(m.share, 100) << m.text;
      // Odds are the inverse of a share, so a share within 100 means odds of at least 1; 0 stands
      // for no odds.
      EXPECT_TRUE(m.odds == 0 || m.odds >= 1) << m.text;
    }
    EXPECT_EQ(f[Market::HomeNext].text, " 50.00");
    EXPECT_EQ(f[Market::AwayNext].text, " 33.33");
    // Final scores are also shared over the six games. 0-0 and 1-1 occur once each, and 0-0 takes
    // the last place by score order.
    EXPECT_EQ(f.correctScores, "0-1( 33.33)  1-0( 33.33)  0-0( 16.67)");
  }
}

TEST(LiveStatistics, WideFiguresAreWrittenWholeNeverAsAsterisks) {
  const std::pair<double, const char*> counts[] = {{25, "  25"}, {9999, "9999"}, {10000, "10000"}, {123456, "123456"}};
  for (auto [v, text] : counts) EXPECT_EQ(marketText(StatsDisplay::Count, int(v), 0, 0), text);
  // Odds fill six characters. When two decimals no longer fit, decimals are given up first
  // (1234.5, then 12346), and past six digits the text simply grows.
  const std::pair<double, const char*> prices[] = {
      {4, "  4.00"}, {1.3333, "  1.33"}, {100, "100.00"}, {1234.5, "1234.5"}, {12345.6, " 12346"},
      {123456, "123456"}, {1234567, "1234567"}};
  for (auto [v, text] : prices) EXPECT_EQ(marketText(StatsDisplay::Odds, 0, 0, v), text);
  // Choice 1 is no handicap, 2 to 5 take one to four goals from the home side, and 6 starts the
  // home side's gains. The away side's run from 13 to 17 in the same manner.
  EXPECT_EQ(handicapOf(1).home, 0);
  EXPECT_EQ(handicapOf(5).home, -4);
  EXPECT_EQ(handicapOf(6).home, 1);
  EXPECT_EQ(handicapOf(13).away, -4);
  EXPECT_EQ(handicapOf(17).away, 4);
  EXPECT_EQ(lineOf(1), 0.5);
  EXPECT_EQ(lineOf(5), 4.5);
}

TEST(LiveStatistics, FiguresReachTheirFieldsAndZeroFiguresClearThem) {
  Fixture fx;
  fx.history(kFour);
  fx.game("0101 2025-03-01 S");
  fx.build();
  LiveStatsOptions o;
  o.correctScores = true;
  o.highlightSample = 1;
  Table& t = fx.games();
  const LiveFields f(t);
  // Writes to record 1, the one game the build listed for the day.
  writeFigures(t, f, 1, gameFigures(fx.engine.history(), input(0, 0, 0), o));
  EXPECT_EQ(t.num(f.games0, 1), 4);
  EXPECT_EQ(t.num(f.cotaec, 1), 2);
  // The number field holds the rounded 1.33, not 1.3333, so it agrees with the text shown.
  EXPECT_EQ(t.num(f.cotauc, 1), 1.33);
  // raw() returns the full field width with its trailing blanks; str() drops those but keeps the
  // leading ones that align the figures.
  EXPECT_EQ(t.raw(f.home, 1), "  4.00  ");
  EXPECT_EQ(t.str(f.scorehome, 1), "  2.00");
  EXPECT_EQ(t.str(f.correctsco, 1), "0-0(  4.00)  0-2(  4.00)  1-1(  4.00)");
  EXPECT_EQ(t.num(f.highlighth, 1), 1);
  // Writing zero figures over filled ones proves that each checked field is overwritten. Market
  // texts become "  0.00", while the final scores become empty.
  writeFigures(t, f, 1, zeroFigures());
  EXPECT_EQ(t.num(f.games0, 1), 0);
  EXPECT_EQ(t.num(f.cotaac, 1), 0);
  EXPECT_EQ(t.str(f.away, 1), "  0.00");
  EXPECT_EQ(t.str(f.correctsco, 1), "");
  EXPECT_EQ(t.num(f.highlighth, 1), 0);
}

}  // namespace
}  // namespace zelkor::live::testing
