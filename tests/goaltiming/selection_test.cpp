// The game filters, the covered leagues and listed teams, and the side
// conditions of the goal-timing selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/release.h"
#include "fixture.h"

namespace zelkor::goaltiming::testing {
namespace {

// Checks game selection, team listing and side conditions on small hand-written tables. In the
// first set of cases each one writes its games as text, alters the options through a function and
// names the games that must survive selectGames; the reference copy must keep as many. Plain tests
// then follow a league choice through coveredLeagues to listedTeams and try the helpers that read
// list entries. The last set goes through a whole refresh and looks at the game count in the
// listed team's first row.
struct Case {
  std::string name;
  std::vector<std::string> games;
  std::function<void(GoalTimingOptions&, Fixture&)> set;
  std::vector<int> kept;  // the games kept, by their place in `games` (1-based)
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Filters : public ::testing::TestWithParam<Case> {};

TEST_P(Filters, KeepTheGames) {
  const Case& c = GetParam();
  Fixture fx;
  fx.league("0101", "England", "Premier League");
  fx.team('A', "Alder");
  std::vector<int> recs;
  for (const std::string& g : c.games) recs.push_back(fx.game(g));
  GoalTimingOptions o = fx.options();
  // Set before the case's own function runs, so that the one-league and My leagues cases can
  // override it.
  o.leagueEntry = kAllLeaguesEntry;
  // Cases written with {} hold an empty function, and calling one throws.
  if (c.set) c.set(o, fx);
  const Selection s = fx.engine.selectGames(fx.ctx(), o, fx.clock.today());
  std::vector<int> kept;
  // Turns record numbers back into places in the case's list. A record from outside the list would
  // map to one past the end, which no case expects.
  for (int r : s.records) kept.push_back(int(std::find(recs.begin(), recs.end(), r) - recs.begin()) + 1);
  EXPECT_EQ(kept, c.kept);
  // The literal copy with deleted records keeps the same games.
  const Table copy = referenceSelection(fx.ctx(), o, fx.clock.today());
  EXPECT_EQ(copy.count(), int(s.records.size()));
}

// Seasons are counted back from the current one, 25 here: 15 keeps season 10 and drops 09, and 0
// keeps 25 alone.
auto seasons(int n) {
  return [n](GoalTimingOptions& o, Fixture&) { o.lastSeasons = n; };
}
// The pair is a range whatever its order, and both ends count: 11 and 2 keep February to November,
// so December and January fall out rather than being the months kept.
auto months(int a, int b) {
  return [a, b](GoalTimingOptions& o, Fixture&) {
    o.month1 = a;
    o.month2 = b;
  };
}
// Takes the place in the list, not a number of days: entry 2 stands for 7 days, which keeps 8
// January and 15 January and drops the 7th.
auto days(int entry) {
  return [entry](GoalTimingOptions& o, Fixture&) { o.lastDays = lastDaysOfEntry(entry); };
}
// Both bounds are inclusive, so 2.00 to 2.00 passes a price of exactly 2.00 and drops 1.99 and
// 2.01. The last argument picks one of the two windows, by default the first.
auto odds(OddsMarket market, double low, double high, int which = 0) {
  return [=](GoalTimingOptions& o, Fixture&) { o.odds[size_t(which)] = {market, low, high}; };
}

// A game is written as season, date, home and away letters, the goal minutes of each side, then
// optional name=value pairs; a dash leaves a field empty. In "25 2024-08-10 A-B 1 -" A scored in
// minute 1 and B did not score.
INSTANTIATE_TEST_SUITE_P(
    GoalTimingSelection, Filters,
    ::testing::ValuesIn(std::vector<Case>{
        {"NoSeasonBeforeTheCurrent",
         {"25 2024-08-10 A-B 1 -", "24 2023-08-10 A-B 1 -"},
         seasons(0),
         {1}},
        {"FifteenSeasonsBefore",
         {"10 2009-08-10 A-B 1 -", "09 2008-08-10 A-B 1 -", "25 2024-08-10 A-B 1 -"},
         seasons(15),
         {1, 3}},
        {"ASeasonThatIsNotDigits", {"2x 2024-08-10 A-B 1 -", "- 2024-08-10 A-B 1 -", "25 2024-08-10 A-B 1 -"}, {}, {3}},
        // A "D" is two goals: the 2-1 game holds; a single "1" for two
        // goals does not.
        {"GoalStringsAddUp",
         {"25 2024-08-10 A-B 10D 20", "25 2024-08-11 A-B 10 20 score=2-1", "25 2024-08-12 A-B - - mgol=1"},
         {},
         {1, 3}},
        {"PlayedGamesOnly", {"25 2024-08-10 A-B - - state=S", "25 2024-08-11 A-B - - state=P", "25 2024-08-12 A-B - -"}, {}, {3}},
        {"CupsAndTheWorldCupGo",
         {"25 2024-08-10 A-B 1 - code=9001000001", "25 2024-08-10 A-B 1 - code=9501000001",
          "25 2024-08-10 A-B 1 - code=9601000001"},
         {},
         {3}},
        {"MonthsNeverWrap",
         {"25 2024-11-10 A-B - -", "25 2024-12-10 A-B - -", "25 2025-01-05 A-B - -", "25 2024-02-10 A-B - -",
          "25 2024-03-10 A-B - -"},
         months(11, 2),
         {1, 4, 5}},
        {"DecemberToJanuaryIsEveryMonth", {"25 2024-12-10 A-B - -", "25 2024-06-10 A-B - -"}, months(12, 1), {1, 2}},
        {"AGameWithoutADateHasNoMonth", {"25 - A-B - -", "25 2024-06-10 A-B - -"}, {}, {2}},
        {"SevenDaysBack", {"25 2025-01-08 A-B - -", "25 2025-01-07 A-B - -", "25 2025-01-15 A-B - -"}, days(2), {1, 3}},
        {"LastDaysNeedADate", {"25 - A-B - -", "25 2025-01-10 A-B - -"}, days(4), {2}},
        {"OddsWithinBothBounds",
         {"25 2024-08-10 A-B - - cotaa=2.00", "25 2024-08-10 A-B - - cotaa=2.01", "25 2024-08-10 A-B - - cotaa=1.99",
          "25 2024-08-10 A-B - -"},
         odds(OddsMarket::HomeWin, 2.00, 2.00),
         {1}},
        {"ReversedBoundsKeepNothing", {"25 2024-08-10 A-B - - gg=2.00"}, odds(OddsMarket::BothScore, 3.0, 1.0), {}},
        {"NoPriceNeverPasses", {"25 2024-08-10 A-B - - ng=0", "25 2024-08-10 A-B - - ng=1.5"},
         odds(OddsMarket::NotBothScore, 0, 30), {2}},
        {"BothOddsWindows",
         {"25 2024-08-10 A-B - - cotao=1.8 cotau=2.1", "25 2024-08-10 A-B - - cotao=1.8 cotau=1.9",
          "25 2024-08-10 A-B - - cotao=2.5 cotau=2.1"},
         [](GoalTimingOptions& o, Fixture&) {
           o.odds[0] = {OddsMarket::Over25, 1.5, 2.0};
           o.odds[1] = {OddsMarket::Under25, 2.0, 2.5};
         },
         {1}},
        {"OneLeague",
         {"25 2024-08-10 A-B - -", "25 2024-08-10 A-B - - league=0102", "25 2024-08-10 A-B - - league=0101"},
         [](GoalTimingOptions& o, Fixture&) {
           o.leagueEntry = 7;
           o.leagueCode = "0101";
         },
         {1, 3}},
        // My leagues: an entry that is not ticked removes its games; a
        // league the list has no entry for stays.
        {"MyLeagues",
         {"25 2024-08-10 A-B - -", "25 2024-08-10 A-B - - league=0102", "25 2024-08-10 A-B - - league=0201",
          "25 2024-08-10 A-B - - league=6601"},
         [](GoalTimingOptions& o, Fixture& fx) {
           o.leagueEntry = 3;
           // Entry 3 reads the second list, hence index 1. In blocks of four it says 01T1, 01N2
           // and 02T1: 0102 is dropped, 0101 and 0201 stay, and 6601 is in no block.
           fx.ctx().state().lists.vpmyleagues[1] = "01T101N202T1";
         },
         {1, 3, 4}},
    }),
    [](const auto& info) { return info.param.name; });

// ---- covered leagues and listed teams ----

TEST(GoalTimingSelection, TheCalendarYearLeaguesAreTheCatalogues) {
  const std::vector<std::string> listed = {"1401", "1402", "1601", "1602", "2501", "2502", "3001",
                                           "3002", "3101", "3102", "3201", "3202", "3301", "3401",
                                           "3501", "3502", "3601", "3801", "3901", "4201"};
  std::vector<std::string> catalogue;
  for (const League& l : leagues())
    if (codes::isCalendarYearLeague(l.cod)) catalogue.emplace_back(l.cod);
  EXPECT_EQ(catalogue, listed);
}

TEST(GoalTimingSelection, ListedTeams) {
  Fixture fx;
  // Two current seasons, 25 and 24: the calendar-year league 1601 is read at the second, the
  // Scottish leagues at the first.
  fx.ctx().state().begin(Date::fromYmd(2025, 1, 15), Release::of(25, 24, 1));
  fx.league("1601", "Norway", "Eliteserien");
  fx.league("2101", "Scotland", "Premiership");
  fx.league("2102", "Scotland", "Championship");
  fx.league("2103", "Scotland", "League One", "0");
  // Division by season: position 24 for Norway, 25 for Scotland.
  std::string norway(30, '0'), scotland1(30, '0'), scotland2(30, '0');
  norway[23] = '1';
  scotland1[24] = '1';
  scotland2[24] = '2';
  std::string wrongSeason(30, '0');
  // Division 2 one season before Scotland's current one; at position 25 this team has 0, so 2102
  // must not list it.
  wrongSeason[23] = '2';
  fx.team('A', "Molde", 1500, "16", norway);
  fx.team('B', "Hearts", 1500, "21", scotland1);
  fx.team('C', "Dundee", 1400, "21", scotland2);
  fx.team('D', "Raith", 1300, "21", wrongSeason);
  fx.team('E', "Partick", 1350, "21", scotland2);
  fx.team('F', "Bodo", 1500, "16", scotland1);  // division 1 a season too late
  auto listed = [&](int entry, const std::string& code) {
    GoalTimingOptions o = fx.options(code);
    o.leagueEntry = entry;
    std::vector<std::string> names;
    for (const ListedTeam& t : listedTeams(fx.ctx(), coveredLeagues(fx.ctx(), o))) names.push_back(t.name);
    return names;
  };
  EXPECT_EQ(listed(5, "2102"), (std::vector<std::string>{"Dundee", "Partick"}));
  EXPECT_EQ(listed(5, "1601"), std::vector<std::string>{"Molde"});
  EXPECT_EQ(listed(5, "2103"), std::vector<std::string>{});  // not covered
  EXPECT_EQ(listed(1, ""), (std::vector<std::string>{"Molde", "Hearts", "Dundee", "Partick"}));
  // My leagues: the entry of the league's record number.
  fx.ctx().state().lists.vpmyleagues[0] = "16N121N121T2";
  // The blocks are 16N1, 21N1 and 21T2, in the order the leagues were added, so the tick falls on
  // the third league, 2102, and brings its two teams.
  EXPECT_EQ(listed(2, ""), (std::vector<std::string>{"Dundee", "Partick"}));
  fx.ctx().state().lists.vpmyleagues[0] = "";
  EXPECT_EQ(listed(2, ""), std::vector<std::string>{});
}

TEST(GoalTimingSelection, EntriesOfTheLists) {
  EXPECT_EQ(leagueCodeOfEntry("England-Premier League (2005-2025) : 0101"), "0101");
  EXPECT_EQ(leagueCodeOfEntry("Scotland-Championship (2020-2025) : 2102  "), "2102");
  EXPECT_EQ(likeRatingOfEntry("Arsenal, ELO:1650"), 1650);
  EXPECT_EQ(likeRatingOfEntry("Hearts, ELO: 950"), 950);
  EXPECT_EQ(likeRatingOfEntry(""), 0);
  EXPECT_EQ(lastDaysOfEntry(1), 0);
  EXPECT_EQ(lastDaysOfEntry(2), 7);
  EXPECT_EQ(lastDaysOfEntry(7), 120);
  EXPECT_EQ(oddsField(OddsMarket::Draw), "cotae");
  EXPECT_EQ(oddsField(OddsMarket::NotBothScore), "ng");
}

// ---- side conditions, through the games a team counts ----

struct SideCase {
  std::string name;
  std::vector<std::string> games;
  std::function<void(GoalTimingOptions&)> set;
  int games1;  // Alder's games
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class Sides : public ::testing::TestWithParam<SideCase> {};

TEST_P(Sides, CountTheGames) {
  const SideCase& c = GetParam();
  Fixture fx;
  fx.league("0101", "England", "Premier League");
  fx.team('A', "Alder", 1500);
  for (const std::string& g : c.games) fx.game(g);
  GoalTimingOptions o = fx.options();
  c.set(o);
  fx.engine.refresh(fx.ctx(), o);
  // Alder is the only team in the table, and a team makes three rows, To, Sc and Co; the first is
  // read below.
  ASSERT_EQ(fx.rows().size(), 3u);
  EXPECT_EQ(fx.rows()[0].games, c.games1);
}

// The elo pair gives the home and away ratings in the game. Around Alder's 1500, home ratings 1450
// and 1550 count as similar and 1449 and 1551 do not, although Alder plays in none of those games.
// The smaller-opponent case compares within the game: 1200 against 1300 does not count, even with
// Alder now at 1500.
INSTANTIATE_TEST_SUITE_P(
    GoalTimingSelection, Sides,
    ::testing::ValuesIn(std::vector<SideCase>{
        {"SimilarEloBandIncluded",
         {"25 2024-08-10 B-C - - elo=1450-1000", "25 2024-08-10 B-C - - elo=1449-1000",
          "25 2024-08-10 B-C - - elo=1550-1000", "25 2024-08-10 B-C - - elo=1551-1000"},
         [](GoalTimingOptions& o) { o.elo = EloMode::SimilarElo; },
         2},
        // The team's own home game counts only when its rating then lay in
        // the band.
        {"SimilarEloOwnGameOutside",
         {"25 2024-08-10 A-B - - elo=1300-1500"},
         [](GoalTimingOptions& o) { o.elo = EloMode::SimilarElo; },
         0},
        {"BiggerWithEqualRatings",
         {"25 2024-08-10 A-B - - elo=1500-1500", "25 2024-08-10 B-A - - elo=1500-1500",
          "25 2024-08-10 A-B - - elo=1500-1501"},
         [](GoalTimingOptions& o) {
           // Equal ratings are not bigger: 1500-1500 counts neither at home nor away, and only the
           // game against 1501 is left.
           o.opponents = Opponents::BiggerElo;
           o.venue = Venue::HomeAndAway;
         },
         1},
        {"SmallerComparesTheGamesRatings",
         {"25 2024-08-10 A-B - - elo=1200-1100", "25 2024-08-10 A-B - - elo=1200-1300"},
         [](GoalTimingOptions& o) { o.opponents = Opponents::SmallerElo; },
         1},
        {"TeamsLikeWithOneLeague",
         {"25 2024-08-10 A-B - - elo=1500-1400", "25 2024-08-10 A-B - - elo=1500-1351",
          "25 2024-08-10 A-B - - elo=1500-1349", "25 2024-08-10 B-A - - elo=1400-1500"},
         [](GoalTimingOptions& o) {
           o.opponents = Opponents::Like;
           o.likeRating = 1400;
           // Ratings 1350 to 1450 are alike: 1400 and 1351 count and 1349 does not. The fourth
           // game counts because B, the home side, is rated 1400.
           o.likeBand = 50;
           o.venue = Venue::HomeAndAway;
         },
         3},
        {"TeamsLikeUnderAllLeaguesIsAllTeams",
         {"25 2024-08-10 A-B - - elo=1500-1400", "25 2024-08-10 A-B - - elo=1500-1000"},
         [](GoalTimingOptions& o) {
           o.opponents = Opponents::Like;
           o.likeRating = 1400;
           // A band of 1395 to 1405 would drop the opponent rated 1000, yet both games count: with
           // all leagues chosen the Like entry does not filter.
           o.likeBand = 5;
           o.leagueEntry = kAllLeaguesEntry;
         },
         2},
        // A listed team's games in another division count too.
        {"GamesOfOtherDivisions",
         {"25 2024-08-10 A-B - -", "25 2024-08-10 A-B - - league=0102"},
         [](GoalTimingOptions& o) { o.leagueEntry = kAllLeaguesEntry; },
         2},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelkor::goaltiming::testing
