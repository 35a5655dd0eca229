#pragma once
// A side's history sample for one listed game: the run's settings turned
// into a query of the match-history sampler (football/history.h).
//
// - The home side reads the home column; the away side its own column
//   with "H <> A", otherwise the home column's scope, seasons and league
//   (EngineSettings already copies the rest).
// - Season scopes: 1 the game's season; 2 the last n seasons by number
//   (none for n = 0); 3 every season; 4 and 5 the game's season, or with
//   "+ last season's games" the one before it too; scope 4 takes every
//   season when either side chooses "Head to head" (the away side's own
//   settings excepted). Scope 5 with the box takes the two seasons as
//   scope 4 does.
// - With "H <> A" the away side reads every competition; otherwise the
//   game's league (the caller gives no sample for a code whose first four
//   characters are no league number).
// - Scopes 4 and 5 cut the side's last games (games, days or months; the
//   away side's own settings always by games): "Similar opponents" does
//   not narrow them, and only the home side's cut reads the meetings.
// - The listed game itself is left out by its code and season, so a
//   played game never counts its own result; N = 0 is that very game by
//   definition and keeps it.
// - Half mode 4 keeps the games with minute data only.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "football/history.h"
#include "upcoming/engine.h"
#include "upcoming/settings.h"

namespace zelkor::upcoming {

// The seasons of the scope, taken from `seasons` (the stored codes of the
// league, or of every competition); nullopt for every season.
std::optional<std::vector<std::string>> scopeSeasons(const SideSettings& side, bool widened, std::string_view season,
                                                     const std::vector<std::string>& seasons);

// The query of one side. `seasons`: the stored season codes the league (or,
// for the away side's own settings, every competition) has.
football::HistoryQuery sampleQuery(const EngineSettings& s, const ListedGame& game, bool homeSide,
                                   const std::vector<std::string>& seasons);

// The side's league table for the baselines: the league's played games
// through the side's filter (every team's games with "All opponents"),
// the listed game left out; the price windows only where the side's
// sample is no last-games cut.
football::HistoryQuery leagueQuery(const EngineSettings& s, const ListedGame& game, bool homeSide,
                                   const std::vector<std::string>& seasons);

// The five price windows of a side: its 1X2 choice (1 none, 2-4 the listed
// price ± the margin, 5-7 the set bounds) and over/under choice (1 none,
// 2-3 the listed price ± the margin, 4-5 the set bounds).
std::array<football::PriceWindow, football::kPriceKinds> priceWindows(const SideSettings& side, const ListedGame& game);

}  // namespace zelkor::upcoming
