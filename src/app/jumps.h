#pragma once
// Jumps between pages: what a page that opens the head-to-head or the goals
// page for one game sets before it clicks that page's toolbar button, and
// the odds windows that the goals page centres on a right-clicked game.

#include <array>
#include <string>
#include <string_view>

namespace zelkor {
class Table;
struct ProgramState;
}

namespace zelkor::app {

// The game a jump starts from.
struct JumpGame {
  std::string codmeci;
  std::string homeTeam;  // `codechipa1` (or the team whose next game it is)
  std::string awayTeam;
};

// The head-to-head jump: the game's country and league, the current season
// of its country, both team codes, a complete selection and the tables and
// head-to-head pages to compute again with both sides built. `setLiga`:
// the callers that also set `vpliga`.
void headToHeadJump(ProgramState& state, const JumpGame& game, bool setLiga = true);
// The selection part of a private screen's "Head to head" close: the same
// state; the screen's opener then clicks the head-to-head button.
inline void privateScreenJump(ProgramState& state, const JumpGame& game) { headToHeadJump(state, game, false); }

// The goals jump: the game's selection and the goals and tables pages to
// compute again; the head-to-head state is left as it is.
void goalsJump(ProgramState& state, const JumpGame& game);

// The three odds windows of the goals page (home win, draw, away win).
struct OddsWindow {
  double from = 0, to = 0;
  friend bool operator==(const OddsWindow&, const OddsWindow&) = default;
};
using OddsWindows = std::array<OddsWindow, 3>;
inline constexpr OddsWindows kDefaultOddsWindows = {{{1.00, 3.00}, {3.00, 10.00}, {1.00, 3.00}}};

// The windows for the game `vpcodmeciupcomingrc`: each 0.2 either side of
// its price. With no game ("0000000000", or a code not in the table) all
// three keep their defaults, and so does each window whose price is
// missing (0 or 1).
OddsWindows goalsOddsWindows(const Table& meciuri, std::string_view vpcodmeciupcomingrc);

}  // namespace zelkor::app
