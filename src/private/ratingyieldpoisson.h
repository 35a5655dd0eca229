#pragma once
// The "My Poisson" figures of the one-game customer screens (`frmdrevan`
// and page 4 of `frmdrevan2`): the game they were opened with, and the
// league's games of a season range that football/expectedgoals.h turns
// into expected goals.
//
// - The opening values (game code, home and away names as shown, home
//   and away codes) set ProgramState::privateGame, which stays set after
//   the screen closes: the code, its first four characters (the league
//   counted), both team codes.
// - A range item takes seasons by their numeric value, counting back from
//   the screen's fixed season S: "Current season" S, "Last 2 seasons" S
//   and S - 1, "Last 3 seasons" S to S - 2; on a screen that names extra
//   countries, their leagues take one season further back under each of
//   these three. "All seasons" every season, "Please select" nothing.
//   `frmdrevan`: S = 18, no extra; `frmdrevan2`: S = 22, "14", "16",
//   "25" and "30" to "36" (not the other calendar-year countries).
// - The games are the played ones ("J") of the game's league, read from
//   the match index's league-season groups in record order: no pass over
//   the match table and no scratch table.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "data/table.h"
#include "football/matchindex.h"

namespace zelkor::privatescreens {

// The five opening values of a one-game screen, in their order.
struct PrivateGameArgs {
  std::string code, homeName, awayName, homeCode, awayCode;
  // From the values as passed (missing ones empty).
  static PrivateGameArgs from(const std::vector<std::string>& values);
  // "Brentford - Arsenal": both names as passed.
  std::string teams() const { return homeName + " - " + awayName; }
};

// Sets `vpcodmecidvnp`, `vpcodmecidvn`, `vpcodechipadvn1`, `vpcodechipadvn2`.
void setPrivateGame(ProgramState& state, const PrivateGameArgs& game);

// The items of `cmbseason`, in their order (positions 1 to 5).
inline constexpr std::array<std::string_view, 5> kPoissonRangeItems = {
    "Current season", "Last 2 seasons", "Last 3 seasons", "All seasons", "Please select"};
enum class PoissonRange { CurrentSeason = 1, LastTwoSeasons, LastThreeSeasons, AllSeasons, PleaseSelect };

struct PoissonRangePlan {
  int currentSeason = 0;                          // S
  std::vector<std::string> extraSeasonCountries;  // one season further back
};
PoissonRangePlan drevanRangePlan();   // `frmdrevan`
PoissonRangePlan drevan2RangePlan();  // `frmdrevan2` page 4

// The season values a range takes for a league (its four-character code);
// none for "Please select". Not meaningful for "All seasons".
std::vector<int> rangeSeasons(const PoissonRangePlan& plan, PoissonRange range, std::string_view league);

// The played games of `league` (four characters) in the range, in record
// order; the index is brought up to date with `matches`.
std::vector<int> rangeGames(football::MatchIndex& index, const Table& matches, const PoissonRangePlan& plan,
                            PoissonRange range, std::string_view league);

}  // namespace zelkor::privatescreens
