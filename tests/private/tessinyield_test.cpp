// "My yield" of `frmtessin`: the seven yields against hand sums (each of
// the six other markets over its priced games only), the chosen market's
// odds range selecting the games, the game bounds, a team over the top
// bound, the empty result told, the order by `yield1` under another
// market, the header sorts, and "Only last" inside a month; then the
// season entries of both pages and page 3's seasons.
#include <gtest/gtest.h>

#include "private/fixture.h"
#include "private/ratingyieldparams.h"
#include "private/ratingyieldtables.h"
#include "private/tessinyields.h"

namespace zelkor::privatescreens::testing {
namespace {

using football::StandardMarket;

// A game of Alder (01001) against Birch (01002) in season 25: Alder at
// home or away, Alder's goals first, the seven prices (cotaa, cotae,
// cotad, cotao, cotau, gg, ng) as the match record holds them.
struct AlderGame {
  bool home;
  int own, other;
  std::array<double, 7> odds;
  std::string day = "2024-09-01";
  std::string season = "25";
};

class Tessin : public ::testing::Test {
 protected:
  Tessin() {
    f.league("0101", "England", "Premier League");
    f.league("0201", "Germany", "Bundesliga");
    f.ctx().state().selection.vpsezoncurentnr = 25;
    f.ctx().state().selection.vpsezoncurentnrv = 25;
  }

  void teams(std::initializer_list<std::pair<const char*, const char*>> list) {
    std::map<int, char> div;
    for (int s = 20; s <= 25; ++s) div[s] = '1';
    for (auto [code, name] : list) f.team(code, name, div);
  }

  void alder(const std::vector<AlderGame>& games) {
    int n = 0;
    for (const AlderGame& g : games) {
      GameSpec s{"g" + std::to_string(++n), "0101", g.season, g.day, g.home ? "01001" : "01002",
                 g.home ? "01002" : "01001", g.home ? g.own : g.other, g.home ? g.other : g.own};
      std::copy(g.odds.begin(), g.odds.begin() + 5, s.odds);
      s.both[0] = g.odds[5];
      s.both[1] = g.odds[6];
      f.game(s);
    }
  }

  TessinYieldOptions options(int entry = 1) const {
    TessinYieldOptions o;
    const ScreenParams p = tessinParams();
    o.selection = choiceOf(p, sevenYieldPlan(25, 25), entry);
    o.selection.excludedCountries.push_back("66");
    return o;
  }

  std::optional<TessinYieldRow> rowOf(const std::string& team, const TessinYieldOptions& o) {
    for (const TessinYieldRow& r : computeTessinYields(f.ctx(), o, f.index))
      if (r.team == team) return r;
    return std::nullopt;
  }

  Fixture f;
  Table tessin{"tessin", sevenYieldSchema()};
};

// Home 2-1, home 1-1, home 0-3 without a GG price, away 2-1 won by Alder.
const std::vector<AlderGame> kFour = {{true, 2, 1, {2.0, 3.2, 4.0, 1.8, 2.1, 1.7, 2.2}},
                                      {true, 1, 1, {2.2, 3.0, 3.5, 2.0, 1.85, 1.9, 1.9}},
                                      {true, 0, 3, {1.6, 4.0, 5.5, 1.7, 2.2, 0, 1.6}},
                                      {false, 2, 1, {3.0, 3.3, 2.4, 1.9, 1.9, 1.8, 2.0}}};

TEST_F(Tessin, SevenYieldsAsHandSums) {
  teams({{"01001", "Alder"}, {"01002", "Birch"}});
  alder(kFour);
  struct Case {
    const char* name;
    StandardMarket market;
    double low, high;
    int games;
    std::array<double, 7> yields;
  };
  const Case cases[] = {
      // Won: 2.0 and 2.4 back of 4; Draw 3.0; Lost the home defeat's cotad
      // 5.5; Over 1.8 + 1.7 + 1.9; Under 1.85; GG 1.7 + 1.9 + 1.8 of the
      // three priced; NG 1.6.
      {"the full range", StandardMarket::Won, 1, 25, 4, {10, -25, 37.5, 35, -53.75, 80, -60}},
      // NG from 1.50 to 2.00 keeps games 2, 3 and 4 (2.00 in, 2.20 out):
      // NG 1.6 of 3; GG 1.9 + 1.8 of its 2 priced; Won 2.4 of 3.
      {"NG 1.50-2.00", StandardMarket::NotBothScore, 1.5, 2.0, 3,
       {-20, 0, 83.3333333333, (1.7 + 1.9 - 3) / 3 * 100, (1.85 - 3) / 3 * 100, 85, (1.6 - 3) / 3 * 100}},
      // GG chosen: a price of 0 lies below every range and drops its game.
      {"GG from 1.00", StandardMarket::BothScore, 1, 25, 3, {(2.0 + 2.4 - 3) / 3 * 100, 0, -100, (1.8 + 1.9 - 3) / 3 * 100,
                                                               (1.85 - 3) / 3 * 100, 80, -100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TessinYieldOptions o = options();
    o.market = c.market;
    o.oddsLow = c.low;
    o.oddsHigh = c.high;
    const std::optional<TessinYieldRow> r = rowOf("Alder", o);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->games, c.games);
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(r->yields[i], c.yields[i], 1e-6) << i;
  }
}

TEST_F(Tessin, GameBoundsAndTheEmptyResult) {
  teams({{"01001", "Alder"}, {"01002", "Birch"}, {"01003", "Cedar"}, {"01009", "Oak"}});
  // Alder 10 games, Birch 9, Cedar 11, all at home against Oak (30).
  int day = 0;
  for (auto [team, n] : {std::pair{"01001", 10}, {"01002", 9}, {"01003", 11}})
    for (int i = 0; i < n; ++i) {
      ++day;
      f.game({"x", "0101", "25", Date::fromYmd(2024, 8, 1).addDays(day).toIso(), team, "01009", 1, 0});
    }
  TessinYieldOptions o = options();
  o.gamesFrom = o.gamesTo = 10;
  writeTessinYields(tessin, computeTessinYields(f.ctx(), o, f.index));
  EXPECT_EQ(lines(tessin, {"team", "games"}), (std::vector<std::string>{"Alder 10"}));
  // Over the top bound nobody is listed, and that is told.
  o.gamesFrom = 0;
  o.gamesTo = 8;
  EXPECT_EQ(calculateTessinYields(f.ctx(), o, f.index, tessin), 0);
  EXPECT_EQ(tessin.count(), 0);
  ASSERT_EQ(f.prompter.told().size(), 1u);
  EXPECT_EQ(f.prompter.told()[0].line(), "Info.: No games for this filters!");
  EXPECT_EQ(f.prompter.told()[0].icon, Icon::Information);
}

TEST_F(Tessin, ATeamOf114GamesIsNeverListed) {
  teams({{"01001", "Alder"}, {"01002", "Birch"}, {"01003", "Cedar"}});
  // 38 games a season over three seasons for Alder and Birch; Cedar 3.
  for (int s = 23; s <= 25; ++s)
    for (int i = 0; i < 38; ++i) {
      const bool even = i % 2 == 0;
      f.game({"x", "0101", std::to_string(s), Date::fromYmd(2000 + s - 1, 8, 1).addDays(i * 7).toIso(),
              even ? "01001" : "01002", even ? "01002" : "01001", 1, 1});
    }
  for (int i = 0; i < 3; ++i) f.game({"c", "0101", "25", "2025-04-0" + std::to_string(i + 1), "01003", "01001", 2, 0});
  const std::vector<TessinYieldRow> rows = computeTessinYields(f.ctx(), options(9), f.index);  // "Last 3 seasons"
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].team, "Cedar");
  EXPECT_EQ(rows[0].games, 3);
}

TEST_F(Tessin, RowsByYield1WhateverTheMarketAndTheHeaderSorts) {
  teams({{"01001", "Alder"}, {"01002", "Birch"}, {"02001", "Cedar"}, {"02002", "Dogwood"}});
  // Alder wins both at 2.5; Birch loses both; Cedar and Dogwood draw both
  // (yield1 -100 each, ties in walk order).
  f.game({"a", "0101", "25", "2024-09-01", "01001", "01002", 1, 0, 'J', {2.5, 3, 3, 2, 2}});
  f.game({"b", "0101", "25", "2024-09-08", "01002", "01001", 0, 1, 'J', {2.5, 3, 2.5, 2, 2}});
  f.game({"c", "0201", "25", "2024-09-01", "02001", "02002", 0, 0, 'J', {2, 3.5, 3, 2, 2}});
  f.game({"d", "0201", "25", "2024-09-08", "02002", "02001", 1, 1, 'J', {2, 3.0, 3, 2, 2}});
  TessinYieldOptions o = options();
  o.market = StandardMarket::Draw;
  writeTessinYields(tessin, computeTessinYields(f.ctx(), o, f.index));
  EXPECT_EQ(lines(tessin, {"pl", "team", "league", "games", "yield1", "yieldx"}),
            (std::vector<std::string>{"1 Alder England-Premier League 2 150.00 -100.00",
                                      "2 Birch England-Premier League 2 -100.00 -100.00",
                                      "3 Cedar Germany-Bundesliga 2 -100.00 225.00",
                                      "4 Dogwood Germany-Bundesliga 2 -100.00 225.00"}));
  // Header clicks: grid column 1-based 2 to 11 (0-based 1 to 10).
  EXPECT_FALSE(tessinSortOfColumn(0));
  EXPECT_FALSE(tessinSortOfColumn(11));
  const std::pair<int, std::vector<std::string>> sorts[] = {
      {6 - 1, {"1 Cedar", "2 Dogwood", "3 Alder", "4 Birch"}},   // draw yield descending, ties kept
      {2 - 1, {"1 Alder", "2 Birch", "3 Cedar", "4 Dogwood"}},   // team ascending
      {3 - 1, {"1 Alder", "2 Birch", "3 Cedar", "4 Dogwood"}},   // league ascending, ties kept
      {4 - 1, {"1 Alder", "2 Birch", "3 Cedar", "4 Dogwood"}},   // all 2 games: as they stand
      {5 - 1, {"1 Alder", "2 Birch", "3 Cedar", "4 Dogwood"}},
  };
  for (const auto& [column, want] : sorts) {
    SCOPED_TRACE(column);
    sortTessinYields(tessin, *tessinSortOfColumn(column));
    EXPECT_EQ(lines(tessin, {"pl", "team"}), want);
  }
  EXPECT_EQ(tessinSortOfColumn(1)->descending, false);
  EXPECT_EQ(tessinSortOfColumn(10)->field, "yieldng");
  EXPECT_TRUE(tessinSortOfColumn(10)->descending);
}

TEST_F(Tessin, FebruaryWithTheLastTen) {
  teams({{"01001", "Alder"}, {"01002", "Birch"}});
  std::vector<AlderGame> games;
  // Five February games in each of 2023, 2024 and 2025 (seasons 23 to 25),
  // won only in 2023; newer games of March, won, which February leaves out.
  for (int y = 2023; y <= 2025; ++y)
    for (int d = 1; d <= 5; ++d) {
      games.push_back({true, y == 2023 ? 1 : 0, 0, {2, 3, 3, 2, 2, 2, 2}, std::to_string(y) + "-02-0" + std::to_string(d),
                       std::to_string(y - 2000)});
      games.push_back({true, 1, 0, {2, 3, 3, 2, 2, 2, 2}, std::to_string(y) + "-03-0" + std::to_string(d),
                       std::to_string(y - 2000)});
    }
  alder(games);
  TessinYieldOptions o = options(9);  // "Last 3 seasons"
  o.selection.period = 3;             // "February"
  o.selection.lastOnly = true;
  o.selection.lastN = 10;
  const std::optional<TessinYieldRow> r = rowOf("Alder", o);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->games, 10);
  EXPECT_EQ(r->yields[0], -100);  // the ten of 2024 and 2025
  o.selection.period = 14;  // "Q1 January-March"
  EXPECT_EQ(rowOf("Alder", o)->yields[0], 0);  // the ten newest: March (won at 2) and February of 2025
  EXPECT_EQ(football::kYieldPeriodItems[2], "February");
  EXPECT_EQ(football::kYieldPeriodItems[16], "Q4 October-December");
}

// The seasons an entry takes, for a country of either kind, and its
// roster seasons.
std::string seasonsOf(const SeasonEntry& e) {
  std::string out = e.caption + ":";
  for (bool calendar : {false, true}) {
    std::vector<int> seasons;
    for (const MatchSetPass& p : e.passes)
      if (p.countries == MatchSetPass::Countries::All ||
          (p.countries == MatchSetPass::Countries::CalendarYear) == calendar)
        seasons.push_back(p.season);
    std::sort(seasons.begin(), seasons.end());
    out += " ";
    for (size_t i = 0; i < seasons.size(); ++i) out += (i ? "," : "") + std::to_string(seasons[i]);
  }
  return out + " roster " + std::to_string(e.roster) + "/" + std::to_string(e.rosterCalendar);
}

TEST(TessinSeasons, BothPagesAgainstBothKindsOfCountry) {
  struct Case {
    const char* name;
    std::vector<SeasonEntry> plan;
    std::vector<std::string> want;
  };
  const ScreenParams p = tessinParams();
  const Case cases[] = {
      {"page 1 at C = 25",
       sevenYieldPlan(25, 25),
       {"Season 2024/2025: 25 24,25 roster 25/25", "Season 2023/2024: 24 23 roster 25/25",
        "Season 2022/2023: 23 22 roster 25/25", "Season 2021/2022: 22 21 roster 25/25",
        "Season 2020/2021: 21 20 roster 25/25", "Season 2019/2020: 20 19 roster 25/25",
        "Season 2018/2019: 19 18 roster 25/25", "Last 2 seasons: 24,25 23,24,25 roster 25/25",
        "Last 3 seasons: 23,24,25 22,23,24,25 roster 25/25", "Last 4 seasons: 22,23,24,25 21,22,23,24,25 roster 25/25",
        "Last 5 seasons: 21,22,23,24,25 20,21,22,23,24,25 roster 25/25"}},
      {"page 1 at C = 27, V = 26",
       sevenYieldPlan(27, 26),
       {"Season 2026/2027: 27 26,27 roster 27/26", "Season 2025/2026: 26 25 roster 27/26",
        "Season 2024/2025: 25 24 roster 27/26", "Season 2023/2024: 24 23 roster 27/26",
        "Season 2022/2023: 23 22 roster 27/26", "Season 2021/2022: 22 21 roster 27/26",
        "Season 2020/2021: 21 20 roster 27/26", "Last 2 seasons: 26,27 25,26,27 roster 27/26",
        "Last 3 seasons: 25,26,27 24,25,26,27 roster 27/26", "Last 4 seasons: 24,25,26,27 23,24,25,26,27 roster 27/26",
        "Last 5 seasons: 23,24,25,26,27 22,23,24,25,26,27 roster 27/26"}},
      {"page 2 at C = 25",
       seasonPlan(p, 25, p.ratingRoster),
       {"Season 2024/2025: 25 24,25 roster 25/24", "Season 2023/2024: 24 23 roster 24/23",
        "Season 2022/2023: 23 22 roster 23/22", "Season 2021/2022: 22 21 roster 22/21",
        "Season 2020/2021: 21 20 roster 21/20", "Season 2019/2020: 20 19 roster 20/19",
        "Season 2018/2019: 19 18 roster 19/18", "Season 2017/2018: 18 17 roster 18/17"}},
      {"page 2 at C = 27",
       seasonPlan(p, 27, p.ratingRoster),
       {"Season 2026/2027: 27 26,27 roster 27/26", "Season 2025/2026: 26 25 roster 26/25",
        "Season 2024/2025: 25 24 roster 25/24", "Season 2023/2024: 24 23 roster 24/23",
        "Season 2022/2023: 23 22 roster 23/22", "Season 2021/2022: 22 21 roster 22/21",
        "Season 2020/2021: 21 20 roster 21/20", "Season 2019/2020: 20 19 roster 20/19"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> got;
    for (const SeasonEntry& e : c.plan) got.push_back(seasonsOf(e));
    EXPECT_EQ(got, c.want);
  }
  for (const SeasonEntry& e : sevenYieldPlan(25, 25)) EXPECT_TRUE(e.recordOrder) << e.caption;
  // The rest of the screen: C the release's, page 2 opening on its first
  // entry, page 3's rows on 19 whatever the release.
  ProgramState state;
  state.selection.vpsezoncurentnr = 27;
  EXPECT_EQ(currentSeasonOf(p, state), 27);
  EXPECT_EQ(p.ratingOpening, 1);
  EXPECT_EQ(p.yieldOpening, 1);
  EXPECT_EQ(p.h2hSeason, 19);
  EXPECT_EQ(p.yieldTable, "tessin");
  EXPECT_EQ(p.headToHeadTable, "tessin2");
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
