#pragma once
// The Goals and Poisson actions of a listed match, as rules without
// widgets: whether a match has been chosen for the Goals page, where the
// Poisson calculator's two expected-goal figures come from, and the
// arguments of the windows each action opens.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/programstate.h"
#include "data/table.h"
#include "football/teamgames.h"

namespace zelkor::upcoming {

// ---- the Goals action (`cmdgoals`) ----
inline constexpr std::string_view kSelectGameText = "Please select a game, liga";
// A row was chosen since the start: `vpgoalsliga` is no longer "X" and
// both team names are set.
bool goalsGameChosen(const ProgramState::Goals& goals);

// ---- the Poisson action (`cmdpoisson`) ----
// The page's choice "Poisson from:" (not stored; the first item at start).
enum class PoissonInput { SeasonGoals = 1, CustomColumns = 2, ValueColumns = 3, MatchScreen = 4 };
inline constexpr std::array<std::string_view, 4> kPoissonInputs = {"Season goals", "Custom 1,2",
                                                                    "Value columns 1", "Match screen"};
// The notice before options 2 and 3; none for the others.
std::optional<std::string> poissonNotice(PoissonInput input);

struct ExpectedGoals {
  double home = 0, away = 0;
  friend bool operator==(const ExpectedGoals&, const ExpectedGoals&) = default;
};

// Option 1: each team's goals per played game of `season`, over its games
// at either venue dated before `before` (the listed match's date, so a
// match already played never counts its own result). A team without such
// a game gives 0 for both figures.
ExpectedGoals seasonGoalRates(const Table& matches, football::TeamIndex& teams, std::string_view homeTeam,
                              std::string_view awayTeam, std::string_view season, Date before);

// The figures of a list row for options 2 (`customh`, `customa`) and 3
// (`home_val`, `away_val`); option 1 reads the match table as above.
ExpectedGoals rowFigures(const Table& list, int rec, PoissonInput input);

}  // namespace zelkor::upcoming
