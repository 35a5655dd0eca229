// The extended screen `frmsappol` over tiny leagues: page 1's fifteen
// markets at its fixed seasons and roster, page 2's ratings behind the
// market filter and its seasons counted from the release, page 3's rows
// from the release's season with the calendar-year shift and typed names.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "private/fixture.h"
#include "private/h2hrating.h"
#include "private/ratingyieldratings.h"
#include "private/ratingyieldtables.h"
#include "private/ratingyieldyields.h"

namespace zelkor::privatescreens::testing {
namespace {

using football::SideMarket;

// England 1 and 2, Sweden 1 (a calendar-year country). Alder, Birch and
// Cedar play England 1 in season 23, Cedar in England 2 in 21; Dogwood
// England 2 both; Ash and Beech Sweden 1 in 20 and 22.
void world(Fixture& f) {
  f.league("0101", "England", "Premier League");
  f.league("0102", "England", "Championship");
  f.league("1601", "Sweden", "Allsvenskan");
  f.team("01001", "Alder", {{21, '1'}, {23, '1'}, {25, '1'}});
  f.team("01002", "Birch", {{21, '1'}, {23, '1'}, {25, '1'}});
  f.team("01003", "Cedar", {{21, '2'}, {23, '1'}, {25, '2'}});
  f.team("01004", "Dogwood", {{21, '2'}, {23, '2'}, {25, '2'}});
  f.team("16001", "Ash", {{20, '1'}, {22, '1'}, {24, '1'}});
  f.team("16002", "Beech", {{20, '1'}, {22, '1'}, {24, '1'}});
}

std::string twoDecimals(double v) {
  char out[32];
  std::snprintf(out, sizeof out, "%.2f", v);
  return out;
}

std::vector<std::string> yieldLines(Fixture& f, const MyYieldOptions& o) {
  std::vector<std::string> out;
  for (const YieldRow& r : computeMyYield(f.ctx(), o, f.index))
    out.push_back(r.team + " " + r.league + " " + std::to_string(r.games) + " " + twoDecimals(r.yield));
  return out;
}

MyYieldOptions yieldAt(int entry, const std::string& league = "9999") {
  const ScreenParams p = sappolParams();
  MyYieldOptions o;
  o.selection = choiceOf(p, yieldSeasonPlan(p, 25), entry);
  o.selection.leagueCode = league;
  return o;
}

TEST(SappolYield, StartValuesRosterOf21AndThresholds) {
  Fixture f;
  world(f);
  // Alder won at 2.00 at home, lost away and at home; Birch lost all
  // three; Cedar won both at 4.50 and 2.50; Dogwood one game.
  f.game({"a", "0101", "23", "2022-09-01", "01001", "01002", 2, 1, 'J', {2.0, 3, 4.0, 2, 2}});
  f.game({"b", "0101", "23", "2022-09-08", "01002", "01001", 0, 0, 'J', {2.5, 3, 3.0, 2, 2}});
  f.game({"c", "0101", "23", "2022-09-15", "01001", "01003", 1, 3, 'J', {1.8, 3, 4.5, 2, 2}});
  f.game({"d", "0101", "23", "2022-09-22", "01003", "01002", 2, 0, 'J', {2.5, 3, 3.5, 2, 2}});
  f.game({"e", "0102", "23", "2022-09-22", "01004", "01099", 1, 0, 'J', {2.0, 3, 3.5, 2, 2}});
  // Neither another season's game nor an unplayed one counts.
  f.game({"f", "0101", "24", "2023-09-01", "01001", "01002", 1, 0, 'J', {9.0, 3, 3, 2, 2}});
  f.game({"g", "0101", "23", "2022-10-01", "01001", "01002", 1, 0, 'S', {9.0, 3, 3, 2, 2}});

  // Every team with two priced games, by yield; Cedar under its league of
  // season 21; Dogwood's one game is no more than "Games >" 1.
  const std::vector<std::string> all = {"Cedar England-Championship 2 250.00", "Alder England-Premier League 3 -33.33",
                                        "Birch England-Premier League 3 -100.00"};
  EXPECT_EQ(yieldLines(f, yieldAt(1)), all);
  // One league: Cedar was no team of England 1 in season 21.
  EXPECT_EQ(yieldLines(f, yieldAt(1, "0101")),
            (std::vector<std::string>{"Alder England-Premier League 3 -33.33", "Birch England-Premier League 3 -100.00"}));
  // England 2 alone: its one game, Dogwood's; Cedar's games were England 1's.
  EXPECT_TRUE(yieldLines(f, yieldAt(1, "0102")).empty());

  struct Case {
    const char* name;
    double yieldAtLeast;
    int gamesAbove;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"a yield equal to the threshold stays", 250, 1, {all[0]}},
      {"a yield below it goes", 255, 1, {}},
      {"games equal to the minimum go", -100, 2, {all[1], all[2]}},
      {"more than the minimum stay", -100, 1, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MyYieldOptions o = yieldAt(1);
    o.yieldAtLeast = c.yieldAtLeast;
    o.gamesAbove = c.gamesAbove;
    EXPECT_EQ(yieldLines(f, o), c.want);
  }
}

TEST(SappolYield, MarketsPricesAndTheLastGames) {
  struct Case {
    const char* name;
    SideMarket market;
    football::Venue venue = football::Venue::All;
    double low = 1.00, high = 25.00;
    int last = 0;
    std::string want;  // Alder's games and yield; "" when not listed
  };
  const Case cases[] = {
      // Home games only, "Lost" priced by cotad: the 0-1 at 3.30 won, the
      // 1-0, 4-1 and 0-0 lost.
      {"Home with Lost by cotad", SideMarket::Lost, football::Venue::Home, 1, 25, 0, "4 -17.50"},
      // Away "Won" by cotad: the 2-0 win away at 2.60 and the 1-1 at 2.40.
      {"Away with Won by cotad", SideMarket::Won, football::Venue::Away, 1, 25, 0, "2 30.00"},
      // Over 3.5 by cotao3 (4-1 won at 3.00, 1-1 lost; no price on the others).
      {"Over 3.5 by cotao3", SideMarket::Over35, football::Venue::All, 1, 25, 0, "2 50.00"},
      // Under 0.5 by cotau0: 1.00 won on the 0-0 returns its stake, a 0-1 lost; the rest unpriced.
      {"a price of 1.00 counts and returns its stake", SideMarket::Under05, football::Venue::All, 1, 25, 0, "2 -50.00"},
      {"... and not from 1.05", SideMarket::Under05, football::Venue::All, 1.05, 25, 0, ""},
      // GG on gg at both sides: won on the 4-1 (1.80) and the 1-1 (1.70).
      {"GG", SideMarket::BothScore, football::Venue::All, 1, 25, 0, "6 -41.67"},
      // The last 5 of the six games (day 1 dropped), then 1.50 to 1.80 on gg.
      {"the last 5, then a narrow range", SideMarket::BothScore, football::Venue::All, 1.5, 1.8, 5, "3 16.67"},
      {"a narrow range alone", SideMarket::BothScore, football::Venue::All, 1.5, 1.8, 0, "4 -12.50"},
  };
  Fixture f;
  world(f);
  auto g = [&](const char* label, const char* day, bool home, int own, int other, std::array<double, 5> odds,
               std::vector<std::pair<std::string, double>> more) {
    GameSpec s{label, "0101", "23", day, home ? "01001" : "01002", home ? "01002" : "01001",
               home ? own : other, home ? other : own};
    std::copy(odds.begin(), odds.end(), s.odds);
    s.prices = std::move(more);
    f.game(s);
  };
  // Alder's six games.
  g("0-1 home", "2022-09-01", true, 0, 1, {4.0, 3, 3.3, 2, 2}, {{"gg", 1.5}, {"cotau0", 1.6}});
  g("1-0 home", "2022-09-02", true, 1, 0, {1.5, 3, 5.0, 2, 2}, {{"gg", 2.0}});
  g("2-0 away", "2022-09-03", false, 2, 0, {3.0, 3, 2.6, 2, 2}, {{"gg", 1.6}});
  g("1-1 away", "2022-09-04", false, 1, 1, {1.6, 3, 2.4, 2, 2}, {{"gg", 1.7}, {"cotao3", 2.0}});
  g("4-1 home", "2022-09-05", true, 4, 1, {1.2, 3, 9.0, 2, 2}, {{"gg", 1.8}, {"cotao3", 3.0}});
  g("0-0 home", "2022-09-06", true, 0, 0, {2.0, 3, 4.0, 2, 2}, {{"gg", 2.5}, {"cotau0", 1.0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MyYieldOptions o = yieldAt(1);
    o.market = c.market;
    o.selection.venue = c.venue;
    o.selection.lastOnly = c.last > 0;
    o.selection.lastN = c.last;
    o.oddsLow = c.low;
    o.oddsHigh = c.high;
    std::string got;
    for (const YieldRow& r : computeMyYield(f.ctx(), o, f.index))
      if (r.team == "Alder") got = std::to_string(r.games) + " " + twoDecimals(r.yield);
    EXPECT_EQ(got, c.want);
  }
}

TEST(SappolYield, CalendarYearLeaguesTakeTwoSeasonsUnderTheFirstItem) {
  Fixture f;
  world(f);
  // Ash: won at 2.00 in 23, at 3.00 in 22, at 1.50 in 21 and lost at 3.00
  // in 21; 24 and 20 never.
  f.game({"23", "1601", "23", "2023-05-01", "16001", "16002", 1, 0, 'J', {2.0, 3, 3, 2, 2}});
  f.game({"22", "1601", "22", "2022-05-01", "16002", "16001", 0, 2, 'J', {3, 3, 3.0, 2, 2}});
  f.game({"21a", "1601", "21", "2021-05-01", "16001", "16002", 2, 0, 'J', {1.5, 3, 3, 2, 2}});
  f.game({"21b", "1601", "21", "2021-06-01", "16002", "16001", 1, 1, 'J', {3, 3, 3.0, 2, 2}});
  f.game({"24", "1601", "24", "2024-05-01", "16001", "16002", 1, 0, 'J', {9, 3, 3, 2, 2}});
  f.game({"20", "1601", "20", "2020-05-01", "16001", "16002", 1, 0, 'J', {9, 3, 3, 2, 2}});
  auto ash = [&](int entry) {
    for (const std::string& line : yieldLines(f, yieldAt(entry)))
      if (line.rfind("Ash ", 0) == 0) return line;
    return std::string();
  };
  EXPECT_EQ(ash(1), "Ash Sweden-Allsvenskan 2 150.00");
  EXPECT_EQ(ash(2), "Ash Sweden-Allsvenskan 2 -25.00");
  EXPECT_EQ(ash(3), "");
  // The captions stay the fixed texts whatever the seasons.
  const ScreenParams p = sappolParams();
  std::vector<std::string> captions;
  for (const SeasonEntry& e : yieldSeasonPlan(p, 27)) captions.push_back(e.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Season 2021/2022", "Season 2020/2021", "Season 2019/2020",
                                                "Season 2018/2019", "Season 2017/2018"}));
}

// ---- My rating system ----

std::vector<RatingRow> rated(Fixture& f, int entry, const std::optional<RatingMarketFilter>& filter,
                             const std::string& league = "9999") {
  const ScreenParams p = sappolParams();
  SelectionChoice c = choiceOf(p, ratingSeasonPlan(p, f.ctx().state().selection.vpsezoncurentnr), entry);
  c.leagueCode = league;
  return computeMyRatings(f.ctx(), c, f.index, filter);
}

TEST(SappolRatings, TheWorkedFigures) {
  // 6 goals from 30 shots against 3 from 20: TSR 60, PDO 1050.
  football::TeamRatioSet s;
  s.add(30, 20, 12, 8, 6, 3, 55);
  const football::TeamRatios q = s.measures(football::XtgrCurve::Quadratic);
  EXPECT_DOUBLE_EQ(q.tsr, 60);
  EXPECT_DOUBLE_EQ(q.pdo, 1050);
  struct Case {
    football::XtgrCurve curve;
    double tsotr, xtgr;
  };
  for (const Case& c : {Case{football::XtgrCurve::Quadratic, 60, 62.5745}, Case{football::XtgrCurve::Linear, 60, 59.1039},
                        Case{football::XtgrCurve::Quadratic, 0, -1.2595}, Case{football::XtgrCurve::Linear, 0, 4.0659}})
    EXPECT_NEAR(football::expectedGoalShare(c.curve, c.tsotr), c.xtgr, 1e-9);
  // With TGR 70, LB about 11.87 and 18.44.
  EXPECT_NEAR(100 * (70 - 62.5745) / 62.5745, 11.87, 0.005);
  EXPECT_NEAR(100 * (70 - 59.1039) / 59.1039, 18.44, 0.005);
  EXPECT_EQ(football::xtgrCurveOf("0102"), football::XtgrCurve::Quadratic);
  EXPECT_EQ(football::xtgrCurveOf("0103"), football::XtgrCurve::Linear);
}

// Alder's four home games of season 25 with their shots; "Over 2.5" priced
// 1.60, 1.70, 2.10 and 1.50.
void ratedWorld(Fixture& f) {
  world(f);
  f.ctx().state().selection.vpsezoncurentnr = 25;
  auto g = [&](const char* label, int h, int a, double over, std::array<double, 6> stats) {
    GameSpec s{label, "0101", "25", "2024-09-01", "01001", "01002", h, a, 'J', {2, 3, 3, over, 1.9}};
    std::copy(stats.begin(), stats.end(), s.stats);
    f.game(s);
  };
  g("3-1", 3, 1, 1.60, {10, 5, 5, 2, 55, 45});
  g("2-2", 2, 2, 1.70, {8, 8, 4, 4, 50, 50});
  g("1-0", 1, 0, 2.10, {12, 2, 6, 1, 60, 40});
  g("0-1", 0, 1, 1.50, {4, 9, 1, 5, 40, 60});
}

TEST(SappolRatings, TheOddsFilterNarrowsEveryFigure) {
  Fixture f;
  ratedWorld(f);
  RatingMarketFilter over;
  over.market = SideMarket::Over25;
  over.oddsLow = 1.50;
  over.oddsHigh = 1.80;
  const std::vector<RatingRow> rows = rated(f, 1, over, "0101");
  const RatingRow* alder = nullptr;
  for (const RatingRow& r : rows)
    if (r.team == "Alder") alder = &r;
  ASSERT_TRUE(alder);
  // The 3-1, the 2-2 and the 0-1: shots 22 to 22, on target 10 to 11,
  // goals 5 to 4, possession 145 over 3; over 2.5 won twice at 1.60 and 1.70.
  EXPECT_EQ(alder->games, 3);
  EXPECT_DOUBLE_EQ(alder->ratios.tsr, 50);
  EXPECT_DOUBLE_EQ(alder->ratios.tsotr, 100.0 * 10 / 21);
  EXPECT_DOUBLE_EQ(alder->ratios.tgr, 100.0 * 5 / 9);
  EXPECT_DOUBLE_EQ(alder->ratios.possession, 145.0 / 3);
  EXPECT_DOUBLE_EQ(alder->ratios.pdo, 1000 * (5.0 / 22 + 1 - 4.0 / 22));
  EXPECT_DOUBLE_EQ(alder->yield, 100 * ((1.6 + 1.7) - 3) / 3);
  // Birch at the away side of the same three games.
  for (const RatingRow& r : rows) {
    if (r.team == "Birch") {
      EXPECT_EQ(r.games, 3);
    }
  }

  struct Case {
    const char* name;
    double yieldAtLeast;
    int gamesAbove;
    bool listed;
  };
  const double y = 100 * ((1.6 + 1.7) - 3) / 3;
  for (const Case& c : {Case{"a yield equal to the threshold stays", y, 1, true}, Case{"above it goes", y + 1, 1, false},
                        Case{"games equal to the minimum go", -100, 3, false}, Case{"fewer stay", -100, 2, true}}) {
    SCOPED_TRACE(c.name);
    RatingMarketFilter g = over;
    g.yieldAtLeast = c.yieldAtLeast;
    g.gamesAbove = c.gamesAbove;
    bool listed = false;
    for (const RatingRow& r : rated(f, 1, g, "0101")) listed = listed || r.team == "Alder";
    EXPECT_EQ(listed, c.listed);
  }
  // The stored table keeps the yield beside the ratios.
  Table marvok0("marvok0", ratingTableSchema());
  writeRatingTable(marvok0, rows);
  EXPECT_EQ(lines(marvok0, {"pl", "team", "games", "tsr", "yield"}),
            (std::vector<std::string>{"1 Alder 3 50.0000 10.00", "2 Birch 3 50.0000 10.00"}));
}

TEST(SappolRatings, SeasonsAndRostersCountBackFromTheRelease) {
  Fixture f;
  world(f);
  f.ctx().state().selection.vpsezoncurentnr = 25;
  f.game({"e1", "0101", "25", "2024-09-01", "01001", "01002", 1, 0});
  f.game({"e2", "0102", "25", "2024-09-01", "01003", "01004", 1, 0});
  f.game({"s1", "1601", "24", "2024-05-01", "16001", "16002", 1, 0});
  const ScreenParams p = sappolParams();
  struct Want {
    std::string caption;
    std::vector<std::pair<int, std::string>> passes;  // season, countries
    int roster, rosterCalendar;
  };
  const Want want[] = {
      {"Season 2022/2023", {{25, "all"}, {24, "calendar"}}, 25, 24},
      {"Season 2021/2022", {{24, "ordinary"}, {23, "calendar"}}, 24, 23},
      {"Season 2020/2021", {{23, "ordinary"}, {22, "calendar"}}, 23, 22},
      {"Season 2019/2020", {{22, "ordinary"}, {21, "calendar"}}, 22, 21},
      {"Season 2018/2019", {{21, "ordinary"}, {20, "calendar"}}, 21, 20},
  };
  const std::vector<SeasonEntry> plan = ratingSeasonPlan(p, 25);
  ASSERT_EQ(plan.size(), std::size(want));
  for (size_t k = 0; k < plan.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(plan[k].caption, want[k].caption);
    std::vector<std::pair<int, std::string>> passes;
    for (const MatchSetPass& pass : plan[k].passes)
      passes.push_back({pass.season, pass.countries == MatchSetPass::Countries::All        ? "all"
                                     : pass.countries == MatchSetPass::Countries::Ordinary ? "ordinary"
                                                                                           : "calendar"});
    EXPECT_EQ(passes, want[k].passes);
    EXPECT_EQ(plan[k].roster, want[k].roster);
    EXPECT_EQ(plan[k].rosterCalendar, want[k].rosterCalendar);
  }
  // Walked by the rosters: Cedar in England 2 in 25, Ash in Sweden 1 in 24;
  // the first item opens the list.
  std::vector<std::string> walked;
  for (const RatingRow& r : rated(f, 1, RatingMarketFilter{SideMarket::Won, 1, 25, -100, 0}))
    walked.push_back(r.team + " " + r.league);
  EXPECT_EQ(walked, (std::vector<std::string>{"Alder England-Premier League", "Birch England-Premier League",
                                              "Cedar England-Championship", "Dogwood England-Championship",
                                              "Ash Sweden-Allsvenskan", "Beech Sweden-Allsvenskan"}));
  EXPECT_EQ(p.ratingOpening, 1);
}

// ---- H2H rating system ----

TEST(SappolH2H, RowsFromTheReleasesSeasonWithTheCalendarYearShift) {
  Fixture f;
  f.league("0101", "England", "Premier League");
  f.league("1601", "Sweden", "Allsvenskan");
  f.team("01001", "Alder", {{19, '1'}, {22, '1'}, {23, '1'}, {24, '1'}, {25, '1'}});
  f.team("01002", "Birch", {{19, '1'}, {22, '1'}, {23, '1'}, {24, '1'}, {25, '1'}});
  // Ash in Sweden 1 from 21 to 24; Beech joined in 25 (Sweden 2 in 24).
  f.team("16001", "Ash", {{18, '1'}, {21, '1'}, {22, '1'}, {23, '1'}, {24, '1'}, {25, '1'}});
  f.team("16002", "Beech", {{24, '2'}, {25, '1'}});
  for (int s = 20; s <= 25; ++s) {
    const std::string season = std::to_string(s), day = "20" + std::to_string(s - 1) + "-09-01";
    f.game({"e" + season, "0101", season, day, "01001", "01002", 1, 0});
    f.game({"s" + season, "1601", season, day, "16001", "16002", 2, 1});
  }
  f.ctx().state().selection.vpsezoncurentnr = 25;
  auto games = [](const H2HRows& rows, std::optional<H2HHalf> H2HRow::*half) {
    std::vector<int> out;
    for (const H2HRow& r : rows) out.push_back(r.*half ? (r.*half)->games : -1);
    return out;
  };
  H2HChoice c;
  c.leagueCode = "0101";
  c.homeTeam = "01001";
  c.awayTeam = "01002";
  c.calendarShift = true;
  // England: rows 25, 24, 23, 22, then every season's newest 3.
  H2HRows rows = computeH2HRating(f.ctx(), 25, c, f.index);
  EXPECT_EQ(games(rows, &H2HRow::home), (std::vector<int>{1, 1, 1, 1, 3, 3}));
  // Sweden: row 1 both 25 and 24 (roster 24), rows 2 to 4 seasons 23 to 21.
  c.leagueCode = "1601";
  c.homeTeam = "16001";
  c.awayTeam = "16002";
  rows = computeH2HRating(f.ctx(), 25, c, f.index);
  EXPECT_EQ(games(rows, &H2HRow::home), (std::vector<int>{2, 1, 1, 1, 3, 3}));
  // Beech joined in 25: not found for row 1 (roster 24), nor rows 5 and 6;
  // not in Sweden 1 in 21 to 23 either.
  EXPECT_EQ(games(rows, &H2HRow::away), (std::vector<int>{-1, -1, -1, -1, -1, -1}));
  // Without the shift (frmmarvok's rule) row 1 is season 25 alone, found at 25.
  c.calendarShift = false;
  rows = computeH2HRating(f.ctx(), 25, c, f.index);
  EXPECT_EQ(games(rows, &H2HRow::home), (std::vector<int>{1, 1, 1, 1, 3, 3}));
  EXPECT_EQ(games(rows, &H2HRow::away), (std::vector<int>{1, -1, -1, -1, 3, 3}));

  // Typed names are looked up in each row's roster: Beech, in no team list
  // of 18, counts at S = 26 where it is found (row 1 seasons 26 and 25 at
  // roster 25, rows 5 and 6 at 25), the meetings against Ash among them.
  c.calendarShift = true;
  c.homeTeam.clear();
  c.homeName = "Ash";
  c.awayTeam.clear();
  c.awayName = "Beech";
  rows = computeH2HRating(f.ctx(), 26, c, f.index);
  EXPECT_EQ(games(rows, &H2HRow::home), (std::vector<int>{1, 1, 1, 1, 3, 3}));
  EXPECT_EQ(games(rows, &H2HRow::away), (std::vector<int>{1, -1, -1, -1, 3, 3}));
  EXPECT_EQ(h2hTeamList(f.teams(), "1601", 18).size(), 1u);
  c.awayName = "Nobody";
  EXPECT_FALSE(computeH2HRating(f.ctx(), 26, c, f.index)[0].away);
}

TEST(SappolH2H, CaptionsAndTheResetFromS) {
  EXPECT_EQ(h2hMeetingsCaption(3), "H2H last  3 games");
  EXPECT_EQ(h2hLastGamesCaption(3), "League last  3 games");
  Table t("marvok2", headToHeadSchema());
  resetHeadToHead(t, 25);
  EXPECT_EQ(lines(t, {"season"}), (std::vector<std::string>{"Season 2024/2025", "Season 2023/2024", "Season 2022/2023",
                                                            "Season 2021/2022", "H2H last games", "League last games"}));
  ProgramState state;
  state.selection.vpsezoncurentnr = 26;
  EXPECT_EQ(h2hSeasonOf(sappolParams(), state), 26);
  EXPECT_EQ(h2hSeasonOf(marvokParams(), state), 19);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
