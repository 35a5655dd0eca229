/*
 * Takes the games of a date window from the match index and filters them by country and league
 * scope; the rows keep the window's order, as nothing is sorted here.
 */
#include "private/datedgames.h"

#include <algorithm>

#include "data/coretables.h"

namespace zelkor::privatescreens {

std::vector<int> datedGames(football::MatchIndex& index, const Table& matches, Date first, Date last,
                            const LeagueScope& scope, const DatedGamesOptions& options) {
  if (first.empty() || last.empty() || last < first) return {};
  // The window below is a view into the index's lists, so they are updated before it is cut.
  index.updateDated(matches);
  const std::span<const int> window = index.dated().all().between(first, last);
  const Field codmeci = matches.field("codmeci");
  std::vector<int> rows;
  rows.reserve(window.size());
  for (int r : window) {
    const std::string_view code = matches.raw(codmeci, r);
    const std::string_view country = code.substr(0, std::min<size_t>(2, code.size()));
    if (std::ranges::find(options.excludedCountries, country) != options.excludedCountries.end()) continue;
    if (!scope.keepsGame(code)) continue;
    rows.push_back(r);
  }
  return rows;
}

}  // namespace zelkor::privatescreens
