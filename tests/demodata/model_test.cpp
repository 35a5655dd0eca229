// The pieces of the simulation on their own: the goal model's rates over
// many matches, the goal minutes, the statistics, the prices and their
// margins, the fixture lists and the season dates.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "demodata/demodata.h"
#include "demodata/fixtures.h"
#include "demodata/marketdata.h"
#include "demodata/matchmodel.h"
#include "demodata/rng.h"

namespace zelkor::demodata {
namespace {

// Each pass draws four strengths, turns them into two scoring rates, samples a score from their
// grid, gives its goals minutes and derives the statistics from the same rates and goals. The seed
// is fixed, so a run repeats exactly.
TEST(DemoModel, LeagueMatchesFallInFootballsUsualRanges) {
  // Clubs of one league: attack and defence around the league's level.
  Rng rng(7);
  // With this many matches a share near 50% has a standard error of about 0.25 points, so the
  // tolerances below lie far outside the sampling noise.
  const int n = 40000;
  int home = 0, draw = 0, over = 0, both = 0, goals = 0, firstHalf = 0;
  int interval[6] = {};
  double shots = 0, onTarget = 0, corners = 0, fouls = 0, yellows = 0;
  std::vector<Goal> list;
  for (int i = 0; i < n; ++i) {
    // The order of these draws is part of the result: moving one shifts every later number from
    // the generator.
    const double ah = rng.normal(0, 0.23), dh = rng.normal(0, 0.23), aa = rng.normal(0, 0.23), da = rng.normal(0, 0.23);
    // Strengths add up inside the exponent, so they multiply the rate: an attack of 0.23 scales it
    // by about 1.26. A side's defence lowers the other side's rate, and only the home rate gets
    // the home advantage.
    const double lh = std::exp(GoalModel::kBaseRate + GoalModel::kHomeAdvantage + ah - da);
    const double la = std::exp(GoalModel::kBaseRate + aa - dh);
    int hg = 0, ag = 0;
    sampleScore(scoreGrid(lh, la), rng, hg, ag);
    list.clear();
    goalMinutes(hg, ag, rng, list);
    Match m;
    // The bare pointer passed to simulateStats carries no length, so the match has to hold its
    // goal count before the call.
    m.goals = uint8_t(list.size());
    simulateStats(m, lh, la, (ah + dh) - (aa + da), list.data(), rng);
    home += hg > ag;
    draw += hg == ag;
    over += hg + ag > 2;
    both += hg > 0 && ag > 0;
    goals += hg + ag;
    for (const Goal& g : list) {
      firstHalf += g.minute <= 45;
      // Minutes 1 to 15 go to slot 0, 16 to 30 to slot 1, and 76 to 90 to slot 5. A minute above
      // 90 would index past the array.
      ++interval[(g.minute - 1) / 15];
    }
    for (int side = 0; side < 2; ++side) {
      shots += m.stats[Shots][side][0];
      onTarget += m.stats[OnTarget][side][0];
      corners += m.stats[Corners][side][0];
      fouls += m.stats[Fouls][side][0];
      yellows += m.stats[Yellows][side][0];
    }
  }
  // The ranges the data are held to, a point wider for this sample.
  EXPECT_NEAR(100.0 * home / n, 46, 3);
  EXPECT_NEAR(100.0 * draw / n, 26, 3);
  EXPECT_NEAR(100.0 * (n - home - draw) / n, 29, 3);
  EXPECT_NEAR(double(goals) / n, 2.7, 0.25);
  EXPECT_NEAR(100.0 * over / n, 50, 5);
  EXPECT_NEAR(100.0 * both / n, 51, 5);
  EXPECT_NEAR(100.0 * firstHalf / goals, 44, 2.5);
  for (int i = 1; i < 6; ++i) EXPECT_GT(interval[i], interval[i - 1]) << "interval " << i;
  // Divided by 2n because the sum covers both sides: the figure is per team and match.
  EXPECT_NEAR(shots / (2.0 * n), 12.5, 1.6);
  EXPECT_NEAR(onTarget / (2.0 * n), 4.75, 0.85);
  EXPECT_NEAR(corners / (2.0 * n), 5.25, 0.85);
  EXPECT_NEAR(fouls / (2.0 * n), 13, 2.1);
  EXPECT_NEAR(yellows / (2.0 * n), 1.95, 0.4);
}

TEST(DemoModel, GoalMinutesHoldTheScoreAndNeverThreeInAMinute) {
  Rng rng(11);
  for (int hg : {0, 1, 5, 12})
    for (int ag : {0, 3, 9}) {
      std::vector<Goal> list;
      goalMinutes(hg, ag, rng, list);
      // Sides are numbered from 1, hence the shift below; minutes index directly, so column 0
      // stays unused.
      int per[2][91] = {};
      int prev = 0;
      for (const Goal& g : list) {
        // A fatal check, since the minute is used as an index just below.
        ASSERT_TRUE(g.minute >= 1 && g.minute <= 90);
        EXPECT_GE(g.minute, prev);
        prev = g.minute;
        // The limit holds for each side, so one minute may carry four goals, two for either team.
        EXPECT_LE(++per[g.side - 1][g.minute], 2);
      }
      int h = 0, a = 0;
      for (int m = 1; m <= 90; ++m) {
        h += per[0][m];
        a += per[1][m];
      }
      EXPECT_EQ(h, hg);
      EXPECT_EQ(a, ag);
    }
}

TEST(DemoModel, PricesKeepTheirMarginAfterRounding) {
  struct Case {
    const char* name;
    std::vector<double> q;
    double margin;
  };
  const Case cases[] = {
      {"even match", {0.40, 0.28, 0.32}, 0.05},
      {"heavy favourite", {0.93, 0.05, 0.02}, 0.035},
      {"long shot away", {0.005, 0.045, 0.95}, 0.075},
      {"over half a goal", {0.975, 0.025}, 0.04},
      {"coin", {0.5, 0.5}, 0.075},
      {"near certain", {0.999, 0.001}, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Room for the largest case; a two-way market leaves the last entry unset, so the loop runs to
    // the number of chances.
    double prices[3];
    priceMarket(c.q.data(), int(c.q.size()), c.margin, prices);
    double overround = 0;
    for (size_t i = 0; i < c.q.size(); ++i) {
      EXPECT_GE(prices[i], 1.01);
      EXPECT_LE(prices[i], 500);
      EXPECT_DOUBLE_EQ(prices[i], std::round(prices[i] * 100) / 100);
      overround += 1 / prices[i];
    }
    // One band serves every case, whatever margin it asked for. For the near certain outcome even
    // the lowest price, 1.01, adds only 0.990, so the other price must be about 25 or less to
    // reach 1.03.
    EXPECT_GE(overround, 1.03 - 1e-9);
    EXPECT_LE(overround, 1.08 + 1e-9);
  }
}

TEST(DemoModel, AsianLinesSplitQuartersAndReturnTheStakeOnWholeLines) {
  // Goal totals 0..4 with these chances.
  const double totals[5] = {0.1, 0.2, 0.3, 0.25, 0.15};
  // Three or four goals win: 0.25 + 0.15.
  EXPECT_NEAR(asianOver(totals, 5, 2.5), 0.40, 1e-12);
  // Two goals return the stake: over wins 0.40 of 0.70 that are settled.
  EXPECT_NEAR(asianOver(totals, 5, 2.0), 0.40 / 0.70, 1e-12);
  // 2.25: half on 2 (win 0.40, lose 0.30), half on 2.5 (win 0.40, lose 0.60).
  EXPECT_NEAR(asianOver(totals, 5, 2.25), 0.40 / (0.40 + 0.45), 1e-12);
  EXPECT_NEAR(asianOver(totals, 5, 0.5), 0.9, 1e-12);
  EXPECT_NEAR(asianOver(totals, 5, 0.0), 1.0, 1e-12);  // nil-nil returns the stake
}

TEST(DemoModel, RoundRobinMeetsEveryPairTheRightNumberOfTimes) {
  for (auto [n, cycles] : {std::pair{20, 2}, std::pair{11, 4}, std::pair{12, 3}, std::pair{28, 1}}) {
    SCOPED_TRACE(std::to_string(n) + " teams, " + std::to_string(cycles) + " cycles");
    Rng rng(n);
    const Pairings p = roundRobin(n, cycles, rng);
    // An odd field needs n rounds per cycle because one team rests in each: 11 teams over 4 cycles
    // make 44 rounds, 20 teams over 2 make 38.
    EXPECT_EQ(int(p.size()), cycles * (n % 2 == 0 ? n - 1 : n));
    std::map<std::pair<int, int>, int> met;
    std::vector<int> homeGames(size_t(n), 0);
    for (const auto& round : p) {
      std::set<int> seen;
      for (auto [h, a] : round) {
        EXPECT_TRUE(seen.insert(h).second);
        EXPECT_TRUE(seen.insert(a).second);
        // The smaller number comes first, so both venues of a pairing count under one key.
        ++met[{std::min(h, a), std::max(h, a)}];
        ++homeGames[size_t(h)];
      }
      // Teams enter in twos, so with an even field n - 1 can only be met by all n; with an odd one
      // a single team rests.
      EXPECT_GE(int(seen.size()), n - 1);
    }
    EXPECT_EQ(int(met.size()), n * (n - 1) / 2);
    for (const auto& [pair, times] : met) EXPECT_EQ(times, cycles);
    const int games = cycles * (n - 1);
    // Even cycles split home games exactly, 19 of 38 for 20 teams. With odd cycles the half is
    // fractional: 12 teams over 3 cycles play 33 games, so 16 or 17 at home pass.
    for (int h : homeGames) EXPECT_NEAR(h, games / 2.0, cycles % 2 == 0 ? 0.0 : 1.0);
  }
}

TEST(DemoModel, RoundsFallOnWeekendsAndMidweekWhenTheWeekendsRunOut) {
  Competition c;
  // Month times 100 plus day. The end, 518, is the smaller number, so it falls in the year after
  // the start, and season 25 runs from 2024 into 2025.
  c.startMD = 809;
  c.endMD = 518;
  c.breakFrom = 1221;
  c.breakTo = 110;
  const SeasonWindow w = seasonWindow(c, 25);
  EXPECT_EQ(w.start, Date::fromYmd(2024, 8, 9));
  EXPECT_EQ(w.end, Date::fromYmd(2025, 5, 18));
  EXPECT_EQ(w.breakFrom, Date::fromYmd(2024, 12, 21));
  EXPECT_EQ(w.breakTo, Date::fromYmd(2025, 1, 10));
  // The window has 41 Saturdays, three of them in the break. The 38 left hold 30 rounds, while 46
  // need at least eight Wednesdays.
  for (int rounds : {30, 46}) {
    SCOPED_TRACE(rounds);
    const std::vector<RoundDay> days = roundDays(w, rounds);
    ASSERT_EQ(int(days.size()), rounds);
    int midweek = 0;
    for (size_t i = 0; i < days.size(); ++i) {
      const RoundDay& d = days[i];
      EXPECT_EQ(d.anchor.dayOfWeek(), d.midweek ? 4 : 7);  // Wednesday or Saturday
      EXPECT_TRUE(d.anchor >= w.start && d.anchor <= w.end);
      EXPECT_FALSE(d.anchor >= w.breakFrom && d.anchor <= w.breakTo);
      if (i > 0) {
        EXPECT_LT(days[i - 1].anchor, d.anchor);
      }
      midweek += d.midweek;
    }
    EXPECT_EQ(midweek > 0, rounds == 46);
  }
  // A calendar-year league plays within its year.
  c.calendarYear = true;
  c.startMD = 329;
  c.endMD = 1130;
  // Zero stands for no break and must come out as an empty date.
  c.breakFrom = c.breakTo = 0;
  const SeasonWindow cal = seasonWindow(c, 25);
  EXPECT_EQ(cal.start, Date::fromYmd(2025, 3, 29));
  EXPECT_EQ(cal.end, Date::fromYmd(2025, 11, 30));
  EXPECT_TRUE(cal.breakFrom.empty());
}

TEST(DemoModel, KickOffTimesMoveToGmtWithTheirDay) {
  Date day;
  int hhmm = 0;
  // Local time goes in as minutes after midnight with the zone's offset in hours; the result is
  // hours times 100 plus minutes. Here 21:30 plus three hours passes midnight, so 30 means 00:30
  // on the next day.
  toGmt(Date::fromYmd(2025, 3, 1), 21 * 60 + 30, -3, day, hhmm);  // 21:30 in Brazil
  EXPECT_EQ(day, Date::fromYmd(2025, 3, 2));
  EXPECT_EQ(hhmm, 30);
  toGmt(Date::fromYmd(2025, 3, 1), 13 * 60, 9, day, hhmm);  // 13:00 in Japan
  EXPECT_EQ(day, Date::fromYmd(2025, 3, 1));
  EXPECT_EQ(hhmm, 400);
  // 00:30 less two hours steps back over a month's end.
  toGmt(Date::fromYmd(2025, 3, 1), 30, 2, day, hhmm);
  EXPECT_EQ(day, Date::fromYmd(2025, 2, 28));
  EXPECT_EQ(hhmm, 2230);
}

// The two numbers move on different days: the first on 1 July, the calendar-year one on 1
// December. Between those days they differ, 26 against 25, and the cases sit on both sides of each
// change.
TEST(DemoModel, ReleaseIsTheSeasonInProgressOrAboutToStart) {
  struct Case {
    Date day;
    int current, calendar;
  };
  const Case cases[] = {
      {Date::fromYmd(2025, 2, 19), 25, 25}, {Date::fromYmd(2025, 6, 30), 25, 25},
      {Date::fromYmd(2025, 7, 1), 26, 25},  {Date::fromYmd(2025, 11, 30), 26, 25},
      {Date::fromYmd(2025, 12, 1), 26, 26}, {Date::fromYmd(2024, 1, 10), 24, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day.toIso());
    EXPECT_EQ(releaseFor(c.day), Release::of(c.current, c.calendar, 1));
  }
}

}  // namespace
}  // namespace zelkor::demodata
