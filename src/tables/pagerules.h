#pragma once
// Rules of the Tables page that sit beside the standings computation: the
// header sorts of the games list with their direction flags, the round
// window the page starts with, and the selections that the yield, form
// chart and virtual-league sub-pages refuse. Plain functions of the work
// tables and the program-wide state, so the page only wires them up.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/context.h"
#include "tables/gameslist.h"
#include "tables/options.h"

namespace zelkor::tables {

// ---- header sorts of the games list ----
// The field that the header at display position `column` (1-26, a
// GamesColumn) sorts by; empty for the ten headers that do not sort.
std::string_view gamesSortField(int column);

// Sorts every row of the games list, rows hidden by the games filter and
// the summary rows included, by `field` (stable: equal keys keep their
// order), then runs applyGamesFilter(), which hides the rows again and
// rebuilds the summary rows at the end.
GamesView sortGamesList(Context& ctx, const TablesOptions& o, std::string_view field, bool descending);

// The sixteen direction flags: 'N' not sorted yet, 'D' after a descending
// sort, 'A' after an ascending one. They last as long as the object (the
// page's, the whole run); a refill of the list leaves them alone.
class GamesSortFlags {
 public:
  GamesSortFlags() { flags_.fill('N'); }
  char flag(int column) const;
  // A click on header `column`: sorts and turns its flag; nullopt (nothing
  // done) for a header that does not sort.
  std::optional<GamesView> click(Context& ctx, const TablesOptions& o, int column);

 private:
  std::array<char, kGamesColumns> flags_;
};

// ---- opponent places ----
// The place lists hold places 1 to 40, and more when a window reaches
// further.
inline constexpr int kPlaceListLast = 40;

// ---- rounds ----
// The round lists run from 0 to this number: 48, or the highest round
// that the match table holds when that is higher.
inline constexpr int kRoundListLast = 48;
int highestRound(const Table& meciuri);
// The round window the page starts with: every round the data holds.
void initialRounds(ProgramState& state, int lastRound);

// ---- sub-page refusals ----
// Positions of the sub-page frame `pgfView`.
namespace subpage {
inline constexpr int pagNormal = 1;
inline constexpr int pagStatistic = 2;
inline constexpr int pagmorestatistic = 3;
inline constexpr int PagGroups = 4;
inline constexpr int pagyield = 5;
inline constexpr int PagELO = 6;
inline constexpr int Page1 = 7;  // the virtual league
}  // namespace subpage

struct Refusal {
  Icon icon = Icon::Warning;
  std::string title;
  std::string text;
};
// Why the sub-page at `position` refuses the selection in force; nullopt
// when it accepts it (and for the sub-pages that never refuse).
std::optional<Refusal> subPageRefusal(const ProgramState& state, int position);

}  // namespace zelkor::tables
