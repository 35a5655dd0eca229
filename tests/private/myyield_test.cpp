// "My yield" over a tiny league: the worked cases, each market priced and
// judged from the side the team played on, the odds range, the threshold
// and the minimum, the last games cut before the odds range, and the
// table's order and places.
#include <gtest/gtest.h>

#include <optional>

#include "private/fixture.h"
#include "private/ratingyieldtables.h"
#include "private/ratingyieldyields.h"

namespace zelkor::privatescreens::testing {
namespace {

using football::SideMarket;

// A game of Alder (01001) against Birch (01002): Alder at home or away,
// Alder's goals first, and the five prices (cotaa, cotae, cotad, cotao,
// cotau) as the match record holds them.
struct AlderGame {
  bool home;
  int own, other;
  std::array<double, 5> odds;
  std::string day = "2022-09-01";
};

struct Case {
  const char* name;
  std::vector<AlderGame> games;
  SideMarket market = SideMarket::Won;
  double low = 1.00, high = 25.00, yieldAtLeast = -100;
  int gamesAbove = 1;
  bool last = false;
  int lastN = 10;
  std::optional<std::pair<int, double>> want;  // Alder's games and yield; none when not listed
};

std::optional<std::pair<int, double>> alder(const Case& c) {
  Fixture f;
  f.league("0101", "England", "Premier League");
  f.team("01001", "Alder", {{23, '1'}});
  f.team("01002", "Birch", {{23, '1'}});
  int n = 0;
  for (const AlderGame& g : c.games) {
    GameSpec s{"g" + std::to_string(++n), "0101", "23", g.day, g.home ? "01001" : "01002",
               g.home ? "01002" : "01001", g.home ? g.own : g.other, g.home ? g.other : g.own};
    std::copy(g.odds.begin(), g.odds.end(), s.odds);
    f.game(s);
  }
  ScreenParams p = marvokParams();
  MyYieldOptions o;
  o.selection = choiceOf(p, seasonPlan(p, 23, Roster::CurrentSeason), 1);
  o.selection.lastOnly = c.last;
  o.selection.lastN = c.lastN;
  o.market = c.market;
  o.oddsLow = c.low;
  o.oddsHigh = c.high;
  o.yieldAtLeast = c.yieldAtLeast;
  o.gamesAbove = c.gamesAbove;
  for (const YieldRow& r : computeMyYield(f.ctx(), o, f.index))
    if (r.team == "Alder") return std::pair{r.games, r.yield};
  return std::nullopt;
}

TEST(MyYield, TeamsYields) {
  // Home 2-1, home 1-1, home 0-3, away 1-2 won by Alder.
  const std::vector<AlderGame> four = {{true, 2, 1, {2.0, 3.2, 4.0, 1.8, 2.1}},
                                       {true, 1, 1, {2.2, 3.0, 3.5, 2.0, 1.85}},
                                       {true, 0, 3, {1.6, 4.0, 5.5, 1.7, 2.2}},
                                       {false, 2, 1, {3.0, 3.3, 2.4, 1.9, 1.9}}};
  std::vector<AlderGame> twelve;
  for (int d = 1; d <= 12; ++d) {
    // Days 1 and 2 (the oldest) in range and won, days 3 to 6 priced
    // beyond the range, the others in range and lost.
    const double price = d >= 3 && d <= 6 ? 30 : 2;
    twelve.push_back({true, d <= 2 ? 1 : 0, 0, {price, 3, 3, 2, 2}, "2022-09-" + std::string(d < 10 ? "0" : "") + std::to_string(d)});
  }
  const Case cases[] = {
      {"three games, one won at 2.50", {{true, 2, 1, {2.5, 3, 3, 2, 2}}, {true, 0, 1, {2, 3, 3, 2, 2}}, {true, 1, 1, {2, 3, 3, 2, 2}}},
       SideMarket::Won, 1, 25, -100, 1, false, 10, std::pair{3, -100.0 / 6}},
      {"four games, two won at 2.10 and 1.90",
       {{true, 1, 0, {2.1, 3, 3, 2, 2}}, {false, 1, 0, {3, 3, 1.9, 2, 2}}, {true, 0, 0, {2, 3, 3, 2, 2}}, {true, 0, 2, {2, 3, 3, 2, 2}}},
       SideMarket::Won, 1, 25, -100, 1, false, 10, std::pair{4, 0.0}},
      // At home by cotaa, away by cotad: 2.0 and 2.4 back.
      {"Won by side", four, SideMarket::Won, 1, 25, -100, 1, false, 10, std::pair{4, 10.0}},
      {"Draw", four, SideMarket::Draw, 1, 25, -100, 1, false, 10, std::pair{4, -25.0}},
      // The home defeat by cotad (5.5); the away game would be priced by cotaa.
      {"Lost by side", four, SideMarket::Lost, 1, 25, -100, 1, false, 10, std::pair{4, 37.5}},
      {"Over 2.5 on 2-1, 0-3 and 1-2", four, SideMarket::Over25, 1, 25, -100, 1, false, 10, std::pair{4, 35.0}},
      {"Under 2.5 on 1-1", four, SideMarket::Under25, 1, 25, -100, 1, false, 10, std::pair{4, -53.75}},
      {"a price of 0 lies outside, 1.00 inside and returns its stake",
       {{true, 1, 0, {1.0, 3, 3, 2, 2}}, {true, 0, 1, {0, 3, 3, 2, 2}}, {true, 0, 1, {2, 3, 3, 2, 2}}},
       SideMarket::Won, 1, 25, -100, 1, false, 10, std::pair{2, -50.0}},
      {"a lower bound above the upper leaves no game", four, SideMarket::Won, 3, 2, -100, 0, false, 10, std::nullopt},
      {"a yield equal to the threshold is listed", four, SideMarket::Won, 1, 25, 10, 1, false, 10, std::pair{4, 10.0}},
      {"a higher threshold drops it", four, SideMarket::Won, 1, 25, 15, 1, false, 10, std::nullopt},
      {"games equal to the minimum are not listed", four, SideMarket::Won, 1, 25, -100, 4, false, 10, std::nullopt},
      {"a team that won nothing has -100", {{true, 0, 1, {2, 3, 3, 2, 2}}, {true, 0, 2, {2, 3, 3, 2, 2}}},
       SideMarket::Won, 1, 25, -100, 1, false, 10, std::pair{2, -100.0}},
      {"the last 10 cut before the odds range: 6 of them count", twelve, SideMarket::Won, 1, 25, -100, 1, true,
       10, std::pair{6, -100.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = alder(c);
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (!got) continue;
    EXPECT_EQ(got->first, c.want->first);
    EXPECT_NEAR(got->second, c.want->second, 1e-9);
  }
}

TEST(MyYield, RowsOfAllLeaguesByYieldWithTheirPlaces) {
  Fixture f;
  f.league("0101", "England", "Premier League");
  f.league("0201", "Germany", "Bundesliga");
  f.team("01001", "Alder", {{23, '1'}});
  f.team("01002", "Birch", {{23, '1'}});
  f.team("02001", "Cedar", {{23, '1'}});
  f.team("02002", "Dogwood", {{23, '1'}});
  f.game({"a", "0101", "23", "2022-09-01", "01001", "01002", 1, 0, 'J', {2.5, 3, 3, 2, 2}});
  f.game({"b", "0101", "23", "2022-09-08", "01002", "01001", 1, 0, 'J', {2.5, 3, 3, 2, 2}});
  f.game({"c", "0201", "23", "2022-09-01", "02001", "02002", 3, 0, 'J', {4.0, 3, 3, 2, 2}});
  f.game({"d", "0201", "23", "2022-09-08", "02002", "02001", 0, 0, 'J', {2.0, 3, 3, 2, 2}});
  ScreenParams p = marvokParams();
  MyYieldOptions o;
  o.selection = choiceOf(p, seasonPlan(p, 23, Roster::CurrentSeason), 1);
  const std::vector<YieldRow> rows = computeMyYield(f.ctx(), o, f.index);
  Table marvok("marvok", yieldTableSchema());
  writeYieldTable(marvok, rows);
  const YieldTableFields t(marvok);
  std::vector<std::string> lines;
  marvok.forEach([&](int r) {
    lines.push_back(marvok.text(t.pl, r) + " " + marvok.str(t.team, r) + " " + marvok.str(t.league, r) + " " +
                    marvok.text(t.games, r) + " " + marvok.text(t.yield, r));
  });
  // Cedar: won once at 4.00 of two, Alder and Birch once at 2.50; Dogwood none.
  EXPECT_EQ(lines, (std::vector<std::string>{"1 Cedar Germany-Bundesliga 2 100.00", "2 Alder England-Premier League 2 25.00",
                                             "3 Birch England-Premier League 2 25.00",
                                             "4 Dogwood Germany-Bundesliga 2 -100.00"}));
  // The worked case as stored: two decimals.
  writeYieldTable(marvok, {{"Elm", "England-Premier League", 3, -100.0 / 6}});
  EXPECT_EQ(marvok.text(t.yield, 1), "-16.67");
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
