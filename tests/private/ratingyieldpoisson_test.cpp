// The season ranges of the one-game screens' "My Poisson": which seasons
// each item takes on `frmdrevan` (S = 18, no shift) and on `frmdrevan2`'s
// page 4 (S = 22, one season more for some calendar-year countries), the
// game's league alone and its played games only; and the game the opening
// values set.
#include <gtest/gtest.h>

#include "football/expectedgoals.h"
#include "private/fixture.h"
#include "private/ratingyieldpoisson.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

// One played game of each season 15 to 23 in `league`, and a postponed
// and a scheduled one in season 22.
void seasons(Fixture& fx, const std::string& league) {
  // `s % 9 + 1` keeps the day at one digit, so the text is always a real date: 15 gives
  // 2020-01-07, 17 gives 09 and 18 falls back to 01. The dates therefore don't follow the seasons,
  // and a range chosen by date would miss the expected labels.
  for (int s = 15; s <= 23; ++s)
    fx.game({league + "-" + std::to_string(s), league, std::to_string(s), "2020-01-0" + std::to_string(s % 9 + 1),
             league.substr(0, 2) + "001", league.substr(0, 2) + "002", 1, 0});
  // Both unplayed games sit in season 22, inside the page 4 ranges. No expected list names "-P" or
  // "-S", so letting one through fails those cases.
  fx.game({league + "-P", league, "22", "2021-05-01", league.substr(0, 2) + "001", league.substr(0, 2) + "002", 0, 0, 'P'});
  fx.game({league + "-S", league, "22", "2021-05-02", league.substr(0, 2) + "001", league.substr(0, 2) + "002", 0, 0, 'S'});
}

// Turns record numbers into the fixture's labels, in the order given, so that a failed case shows
// which games were taken.
std::vector<std::string> labels(Fixture& fx, const std::vector<int>& rows) {
  std::vector<std::string> out;
  for (int r : rows) out.push_back(fx.labelOf(r));
  return out;
}

TEST(ExpectedGoalsRanges, EachItemOfEachScreen) {
  Fixture fx;
  // All four leagues are in the one world before the first case, so each case also proves that the
  // other leagues' games stay out.
  for (const char* league : {"0101", "1401", "3801", "3001"}) seasons(fx, league);
  struct Case {
    const char* name;
    // League 1401 is asked for its current season under both plans: 18 alone from the first, 21
    // and 22 from the second. The extra season thus depends on the plan as well as on the country.
    PoissonRangePlan plan;
    PoissonRange range;
    const char* league;
    std::vector<std::string> expected;
  } cases[] = {
      {"frmdrevan: season 18 alone, no shift for country 14", drevanRangePlan(), PoissonRange::CurrentSeason, "1401",
       {"1401-18"}},
      {"frmdrevan: the last three seasons", drevanRangePlan(), PoissonRange::LastThreeSeasons, "0101",
       {"0101-16", "0101-17", "0101-18"}},
      {"page 4: season 22", drevan2RangePlan(), PoissonRange::CurrentSeason, "0101", {"0101-22"}},
      {"page 4: country 14 adds season 21", drevan2RangePlan(), PoissonRange::CurrentSeason, "1401",
       {"1401-21", "1401-22"}},
      {"page 4: country 38 does not", drevan2RangePlan(), PoissonRange::CurrentSeason, "3801", {"3801-22"}},
      {"page 4: country 30, two seasons and one more", drevan2RangePlan(), PoissonRange::LastTwoSeasons, "3001",
       {"3001-20", "3001-21", "3001-22"}},
      {"page 4: three seasons of country 14 reach 19", drevan2RangePlan(), PoissonRange::LastThreeSeasons, "1401",
       {"1401-19", "1401-20", "1401-21", "1401-22"}},
      {"All seasons: every played game of the league", drevan2RangePlan(), PoissonRange::AllSeasons, "3801",
       {"3801-15", "3801-16", "3801-17", "3801-18", "3801-19", "3801-20", "3801-21", "3801-22", "3801-23"}},
      {"Please select: nothing", drevan2RangePlan(), PoissonRange::PleaseSelect, "0101", {}},
      {"a league without games", drevan2RangePlan(), PoissonRange::AllSeasons, "0201", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> got = labels(fx, rangeGames(fx.index, fx.matches(), c.plan, c.range, c.league));
    // The order of the rows is not part of the check. Sorting by label gives season order, as
    // every season here has two digits.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.expected);
  }
}

TEST(ExpectedGoalsRanges, OnlyPlayedGamesMakeTheFigures) {
  Fixture fx;
  fx.game({"a", "0101", "22", "2021-09-01", "01001", "01002", 3, 1});
  fx.game({"b", "0101", "22", "2021-09-08", "01003", "01002", 1, 1});
  fx.game({"p", "0101", "22", "2021-09-15", "01001", "01004", 0, 0, 'P'});
  fx.game({"other league", "0102", "22", "2021-09-01", "01001", "01002", 5, 5});
  // Leaves rows "a" and "b". With "p" the home average would be 4 / 3, with the other league's 5-5
  // it would be 9 / 3.
  const std::vector<int> rows = rangeGames(fx.index, fx.matches(), drevan2RangePlan(), PoissonRange::CurrentSeason, "0101");
  const football::ExpectedGoals x = football::expectedGoals(fx.matches(), rows, "01001", "01002");
  EXPECT_EQ(x.games, 2);
  // Home goals 3 and 1 over two games.
  EXPECT_DOUBLE_EQ(x.homeAverage, 2.0);
  EXPECT_EQ(x.home.games, 1);
  // Team 01001 scored 3 in its one home game: 3 / 2.0 = 1.5.
  EXPECT_DOUBLE_EQ(x.home.attack, 1.5);
}

TEST(ExpectedGoalsRanges, TheOpeningValuesSetTheGame) {
  ProgramState state;
  const PrivateGameArgs game = PrivateGameArgs::from({"0101006461", "Brentford ", "Arsenal", "01059", "01018"});
  setPrivateGame(state, game);
  EXPECT_EQ(state.privateGame.vpcodmecidvnp, "0101006461");
  // The league is the first four characters of the game's code.
  EXPECT_EQ(state.privateGame.vpcodmecidvn, "0101");
  EXPECT_EQ(state.privateGame.vpcodechipadvn1, "01059");
  EXPECT_EQ(state.privateGame.vpcodechipadvn2, "01018");
  // The blank after "Brentford" is kept, hence two spaces before the dash.
  EXPECT_EQ(game.teams(), "Brentford  - Arsenal");
  // Missing values are empty, a short code its own league.
  setPrivateGame(state, PrivateGameArgs::from({"01"}));
  EXPECT_EQ(state.privateGame.vpcodmecidvn, "01");
  // The same state is used again, so "01018" from the first call must be overwritten, not left
  // standing.
  EXPECT_EQ(state.privateGame.vpcodechipadvn2, "");
}

}  // namespace
}  // namespace zelkor::privatescreens
