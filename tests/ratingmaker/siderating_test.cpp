// The rating of one side: golden cases over tiny tables, and the grouped
// index against the literal scan.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "data/coretables.h"
#include "fixture.h"
#include "platform/text.h"
#include "ratingmaker/siderating.h"
#include "support/demotemplate.h"

namespace zelkor::ratingmaker {
namespace {

using testing::Fixture;
using testing::Game;

ValueRow row(int value, int range, int venue, int calculation, int weight = 1000, int min = 0, int max = 1000) {
  ValueRow r;
  r.ticked = true;
  r.value = value;
  r.range = range;
  r.venue = venue;
  r.calculation = calculation;
  r.weight = weight;
  r.min = min;
  r.max = max;
  return r;
}

constexpr int Won = 2, ThisSeason = 2, Last5 = 3, Last2 = 5, HomeV = 2, AwayV = 3, Both = 4, HvsA = 6;

class RatingSystemOneSide : public ::testing::Test {
 protected:
  Game game(std::string date, std::string home, std::string away, int s1, int s2, std::string season = "25",
            std::string league = "0101") {
    Game g;
    g.date = std::move(date);
    g.homeCode = std::move(home);
    g.awayCode = std::move(away);
    g.scor1 = s1;
    g.scor2 = s2;
    g.season = std::move(season);
    g.league = std::move(league);
    return g;
  }
  SideRating rate(const SideRows& rows, std::string team, std::string opponent, std::string date = "2025-03-01",
                  std::string league = "0101", std::string season = "25") {
    SideRequest q;
    q.league = league;
    q.date = *Date::parseIso(date);
    q.team = team;
    q.opponent = opponent;
    const SideRating a = rateSide(index, f.matches(), q, rows, season);
    const SideRating b = rateSideByScan(f.matches(), q, rows, season);
    EXPECT_DOUBLE_EQ(a.total, b.total);
    EXPECT_EQ(a.rating, b.rating);
    return a;
  }
  Fixture f;
  football::LeagueTeamSeasons index;
};

TEST_F(RatingSystemOneSide, ThreeOfFiveHomeWinsGiveSixty) {
  for (int k = 0; k < 5; ++k) f.add(game("2025-01-0" + std::to_string(k + 1), "01001", "0100" + std::to_string(k + 2), k < 3 ? 2 : 0, 1));
  f.add(game("2025-01-10", "01003", "01001", 3, 0));  // lost away: not at the home venue
  SideRows rows{};
  rows[0] = row(Won, ThisSeason, HomeV, calc::Percent);
  EXPECT_EQ(rate(rows, "01001", "01009").rating, 60);
  rows[0].venue = Both;
  EXPECT_EQ(rate(rows, "01001", "01009").rating, 50);  // 3 won of 6 with the away loss
}

TEST_F(RatingSystemOneSide, BandMappingAndTheCutTowardZero) {
  SideRows rows{};
  // N 0: Y 0 under m 20, M 80 gives -33.33.
  rows[0] = row(Won, ThisSeason, HomeV, calc::Percent, 1000, 200, 800);
  EXPECT_EQ(rate(rows, "01001", "01002").rating, -33);
  // Y 10 (1 of 10 won) under 20-80: about -16.67.
  for (int k = 0; k < 10; ++k) f.add(game("2025-01-" + std::to_string(10 + k), "01001", "01002", k == 0 ? 1 : 0, 0));
  const SideRating r = rate(rows, "01001", "01002");
  EXPECT_NEAR(r.total, -16.6667, 1e-3);
  EXPECT_EQ(r.rating, -16);
  EXPECT_EQ(cutTotal(-3.6), -3);
  EXPECT_EQ(cutTotal(57.9), 57);
  EXPECT_EQ(cutTotal(59.99999999999999), 60);
  EXPECT_EQ(cutTotal(59.9999), 59);
}

TEST_F(RatingSystemOneSide, WholeTotalsStayWhole) {
  // Five games, three won: 60 percent under weights 33.3, 33.3 and 33.4.
  for (int k = 0; k < 5; ++k) f.add(game("2025-01-0" + std::to_string(k + 1), "01001", "01002", k < 3 ? 1 : 0, 0));
  SideRows rows{};
  rows[0] = row(Won, ThisSeason, HomeV, calc::Percent, 333);
  rows[1] = row(Won, ThisSeason, HomeV, calc::Percent, 333);
  rows[2] = row(Won, ThisSeason, HomeV, calc::Percent, 334);
  rows[3] = row(Won, ThisSeason, HomeV, calc::Percent, 1000);
  rows[3].ticked = false;  // unticked rows add nothing
  EXPECT_EQ(rate(rows, "01001", "01002").rating, 60);
}

TEST_F(RatingSystemOneSide, TheSampleKeepsTheLeagueTheDayAndTheLatestGames) {
  f.add(game("2025-01-01", "01001", "01002", 1, 0));
  f.add(game("2025-01-02", "01001", "01002", 0, 0));
  f.add(game("2025-01-03", "01001", "01002", 1, 0));
  f.add(game("2025-03-01", "01001", "01002", 5, 0));            // the rated game's day: left out
  f.add(game("2025-02-01", "01001", "01002", 5, 0, "25", "0102"));  // another league
  f.add(game("2025-02-02", "01001", "01002", 5, 0, "24"));        // another season
  Game scheduled = game("2025-02-03", "01001", "01002", 5, 0);
  scheduled.stare = "S";
  f.add(scheduled);
  SideRows rows{};
  rows[0] = row(Won, Last5, HomeV, calc::NumberOfGames, 1000, 0, 100);
  EXPECT_DOUBLE_EQ(rate(rows, "01001", "01002").total, 20);  // 2 won of the three
  rows[0].calculation = calc::Percent;
  rows[0].max = 1000;
  EXPECT_EQ(rate(rows, "01001", "01002").rating, 66);
  // "Last 5 games" keeps the latest five, of one day the later record first.
  for (int k = 0; k < 4; ++k) f.add(game("2025-02-10", "01001", "01002", 0, 1));
  f.add(game("2025-02-10", "01001", "01002", 3, 1));
  EXPECT_EQ(rate(rows, "01001", "01002").rating, 20);
  // A blank team has no sample: N 0, the mapping applied.
  rows[0].min = 200;
  rows[0].max = 800;
  EXPECT_EQ(rate(rows, "", "01002").rating, -33);
}

TEST_F(RatingSystemOneSide, TheAwaySideHostingTheHomeTeam) {
  f.add(game("2025-01-01", "01002", "01001", 2, 0));  // the away team (01002) hosted 01001
  f.add(game("2025-01-02", "01001", "01002", 0, 3));  // 01002 won away: not H vs A for it
  f.add(game("2025-01-03", "01002", "01007", 1, 0));  // another opponent
  SideRows rows{};
  rows[0] = row(value::GoalsScored, ThisSeason, HvsA, calc::NumberOfGoals, 1000, 0, 1000);
  EXPECT_DOUBLE_EQ(rate(rows, "01002", "01001").total, 2);
  rows[0].venue = 5;  // H & A: both meetings
  EXPECT_DOUBLE_EQ(rate(rows, "01002", "01001").total, 5);
  rows[0].venue = AwayV;
  EXPECT_DOUBLE_EQ(rate(rows, "01002", "01001").total, 3);
}

TEST_F(RatingSystemOneSide, CalendarYearLeaguesCountFromTheSeasonBefore) {
  for (const char* league : {"2501", "0101"})
    for (const char* season : {"25", "24", "23"}) f.add(game("2025-01-01", "x1", "x2", 1, 0, season, league));
  SideRows rows{};
  rows[0] = row(value::GoalsScored, ThisSeason, HomeV, calc::NumberOfGoals, 1000, 0, 1000);
  EXPECT_EQ(seasonBase("2501", "25"), 24);
  EXPECT_EQ(seasonBase("0101", "25"), 25);
  EXPECT_EQ(seasonBase("0101", "x5"), -1);
  // One game per season: "This season" 1 goal, "Last 2 seasons" 2, either league.
  EXPECT_DOUBLE_EQ(rate(rows, "x1", "x2", "2025-03-01", "2501").total, 1);
  rows[0].range = Last2;
  EXPECT_DOUBLE_EQ(rate(rows, "x1", "x2", "2025-03-01", "2501").total, 2);
  rows[0].range = 8;  // five seasons: 24 down to 20 (no 25 for the calendar year)
  EXPECT_DOUBLE_EQ(rate(rows, "x1", "x2", "2025-03-01", "2501").total, 2);
  EXPECT_DOUBLE_EQ(rate(rows, "x1", "x2", "2025-03-01", "0101").total, 3);
  // A season code that is no number is in no range.
  f.add(game("2025-01-01", "x1", "x2", 1, 0, "a5"));
  EXPECT_DOUBLE_EQ(rate(rows, "x1", "x2", "2025-03-01", "0101").total, 3);
}

// The grouped index against the literal scan: random games of a few teams
// over two leagues and three seasons, same-day games and deleted records,
// random rows of every value, venue, range and calculation.
TEST(RatingSystemOneSideOracle, TheIndexEqualsTheScan) {
  Fixture f;
  std::mt19937 rnd(20261228);
  const char* teams[] = {"01001", "01002", "01003", "01004", "01005"};
  auto pick = [&](int n) { return int(rnd() % unsigned(n)); };
  Table& m = f.matches();
  const MatchFields mf(m);
  for (int k = 0; k < 400; ++k) {
    Game g;
    g.league = pick(4) ? "0101" : "0102";
    g.season = std::to_string(23 + pick(3));
    char date[16];
    std::snprintf(date, sizeof date, "2025-0%d-%02d", 1 + pick(2), 1 + pick(20));
    g.date = date;
    g.homeCode = teams[pick(5)];
    g.awayCode = teams[pick(5)];
    g.scor1 = pick(4);
    g.scor2 = pick(4);
    g.stare = pick(10) ? "J" : "S";
    const int r = f.add(g);
    m.setNum(mf.suth, r, pick(20));
    m.setNum(mf.sutat, r, pick(9));
    m.setNum(mf.ballph, r, pick(70));
    if (pick(15) == 0) m.remove(r);
  }
  football::LeagueTeamSeasons index;
  const int values[] = {2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 15, 16, 18, 19, 20};
  for (int trial = 0; trial < 300; ++trial) {
    SideRows rows{};
    for (ValueRow& v : rows) {
      v = row(values[pick(15)], 2 + pick(7), 2 + pick(5), std::array{2, 3, 5, 6}[size_t(pick(4))],
              50 + pick(950), pick(300), 300 + pick(700));
      v.ticked = pick(3) != 0;
    }
    SideRequest q;
    q.league = pick(3) ? "0101" : "0102";
    q.date = Date::fromYmd(2025, 1 + pick(2), 1 + pick(28));
    q.team = teams[pick(5)];
    q.opponent = teams[pick(5)];
    const SideRating a = rateSide(index, m, q, rows, "25");
    const SideRating b = rateSideByScan(m, q, rows, "25");
    ASSERT_NEAR(a.total, b.total, 1e-9) << trial;
    ASSERT_EQ(a.rating, b.rating) << trial;
  }
}

// The small generated folder (teams that changed leagues, a calendar-year
// country) with deleted records and played games copied onto their own day:
// the index against the scan, and both against another reader of the file
// that counts in exact fractions.
TEST(RatingSystemOneSideOracle, TheGeneratedFolderAgreesWithAnotherReader) {
  Table m = zelkor::testing::smallDemoMatches();
  const MatchFields f(m);
  std::mt19937 rnd(53);
  auto pick = [&](int n) { return int(rnd() % unsigned(n)); };
  for (int i = 0; i < 60; ++i) m.remove(1 + pick(m.recordCount()));
  {
    const Table copy = m.clone("copy");
    std::vector<int> played;
    copy.forEach([&](int r) { if (copy.raw(f.stare, r).substr(0, 1) == "J" && pick(200) == 0) played.push_back(r); });
    m.appendRecords(copy, played);
  }
  const std::vector<int> all = m.rows();
  football::LeagueTeamSeasons index;
  const int values[] = {2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 15, 16, 18, 19, 20};
  std::ostringstream cases;
  std::vector<int> ratings;
  std::vector<double> totals;
  for (int trial = 0; trial < 300; ++trial) {
    const int r = all[size_t(pick(int(all.size())))];
    SideRequest q;
    q.league = std::string(m.raw(f.codmeci, r).substr(0, 4));
    q.date = m.date(f.datameci, r);
    q.team = std::string(text::trim(m.raw(f.codechipa1, r)));
    q.opponent = std::string(text::trim(m.raw(f.codechipa2, r)));
    if (pick(2)) std::swap(q.team, q.opponent);
    const std::string season = std::to_string(24 + pick(3));
    SideRows rows{};
    cases << q.league << ' ' << q.date.toIso() << ' ' << q.team << ' ' << q.opponent << ' ' << season;
    for (ValueRow& v : rows) {
      v = row(values[pick(15)], 2 + pick(7), 2 + pick(5), std::array{2, 3, 5, 6}[size_t(pick(4))], 10 * (1 + pick(100)),
              pick(300), 300 + pick(700));
      v.ticked = pick(3) != 0;
      cases << ' ' << v.ticked << ' ' << v.value << ' ' << v.range << ' ' << v.venue << ' ' << v.calculation << ' '
            << v.weight << ' ' << v.min << ' ' << v.max;
    }
    cases << '\n';
    const SideRating a = rateSide(index, m, q, rows, season);
    const SideRating b = rateSideByScan(m, q, rows, season);
    ASSERT_NEAR(a.total, b.total, 1e-9) << trial;
    ASSERT_EQ(a.rating, b.rating) << trial;
    ratings.push_back(a.rating);
    totals.push_back(a.total);
  }

  const zelkor::testing::TempDir dir("zk-oneside-oracle");
  m.saveAs(*makeRealFiles(), dir / "meciuri.dbf");
  std::ofstream(dir / "cases.txt") << cases.str();
  const testing::OracleRun run = testing::runOracle("/usr/bin/python3 " ZK_TEST_SOURCE_DIR
                                                    "/tests/ratingmaker/oneside_oracle.py " +
                                                    (dir / "meciuri.dbf").string() + " " + (dir / "cases.txt").string());
  ASSERT_TRUE(run.ok) << run.output;
  std::istringstream lines(run.output);
  size_t i = 0;
  int nonZero = 0;
  for (std::string line; std::getline(lines, line); ++i) {
    ASSERT_LT(i, ratings.size());
    std::istringstream in(line);
    int rating = 0;
    double total = 0;
    in >> rating >> total;
    EXPECT_EQ(ratings[i], rating) << "case " << i << ": " << line;
    EXPECT_NEAR(totals[i], total, 1e-6) << "case " << i;
    nonZero += rating != 0;
  }
  EXPECT_EQ(i, ratings.size());
  EXPECT_GT(nonZero, 100);  // the cases read real samples
}

}  // namespace
}  // namespace zelkor::ratingmaker
