#include "tables/pagerules.h"

#include <algorithm>

#include "data/codes.h"
#include "data/programstate.h"
#include "data/release.h"
#include "tables/filter.h"
#include "tables/worktables.h"

namespace zelkor::tables {

std::string_view gamesSortField(int column) {
  if (column < 1 || column > kGamesColumns) return {};
  const GamesColumn c = GamesColumn(column);
  return gamesColumnSorts(c) ? gamesColumnField(c) : std::string_view();
}

GamesView sortGamesList(Context& ctx, const TablesOptions& o, std::string_view field, bool descending) {
  Table& list = ctx.tables().at(slot::meciurigridtables);
  list.sort({{list.field(field), descending}});
  return applyGamesFilter(ctx, o);
}

char GamesSortFlags::flag(int column) const {
  if (column < 1 || column > kGamesColumns) return 'N';
  return flags_[size_t(column - 1)];
}

std::optional<GamesView> GamesSortFlags::click(Context& ctx, const TablesOptions& o, int column) {
  const std::string_view field = gamesSortField(column);
  if (field.empty()) return std::nullopt;
  char& f = flags_[size_t(column - 1)];
  const bool descending = f != 'D';
  GamesView view = sortGamesList(ctx, o, field, descending);
  f = descending ? 'D' : 'A';
  return view;
}

int highestRound(const Table& meciuri) {
  const Field etapa = meciuri.field("etapa");
  int highest = kRoundListLast;
  meciuri.forEach([&](int r) { highest = std::max(highest, numericValue(meciuri.raw(etapa, r))); });
  return highest;
}

void initialRounds(ProgramState& state, int lastRound) {
  state.tables.vpround1 = 0;
  state.tables.vpround2 = std::max(lastRound, kRoundListLast);
}

std::optional<Refusal> subPageRefusal(const ProgramState& state, int position) {
  const auto& sel = state.selection;
  const bool virtualLeague = sel.vptara == codes::kVirtualLeague;
  switch (position) {
    case subpage::pagyield:
    case subpage::PagELO: {
      if (virtualLeague) return Refusal{Icon::Warning, "Info", "This option is not available for the virtual league!"};
      const Release release = TablesOptions::fromState(state).release;
      const bool current = sel.vpsezon == currentSeasonOf(release, sel.vptara);
      const bool allCountries = sel.vptara == codes::kAllCountries;
      if (!current || (position == subpage::PagELO && allCountries))
        return Refusal{Icon::Warning, "Info", "This option is available only for current season!"};
      return std::nullopt;
    }
    case subpage::Page1:
      if (!virtualLeague) return Refusal{Icon::Information, "Info.", "This option is available for the Virtual League only"};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace zelkor::tables
