#pragma once
// `frmbrask`, the four-page customer export "Hi Brask!" (family
// `brask...`), on the export skeleton (exportskeleton.h):
//
// - "FHG" and "SHG" (braskHalfGoals, zzexportfhg / zzexportshg): per team
//   of the chosen leagues, over its played games of the chosen seasons
//   counted back from S, the games it scored in, conceded in, and with a
//   goal of either side in the first (second) half, at home, away and in
//   all, with their percentages, into `brask`. Under "Current season"
//   with the last-games box ticked the games are the newest N, home and
//   away together.
// - "Morvane 1" (braskComingGames, zzexportmorvane1): per coming game of
//   today to today + N, any state, the home team's home games and the
//   away team's away games of season S (not bounded by the game's date):
//   games, over 2 and over 3 goals, both scored, their percentages and
//   the totals over both (a meeting of the pair counts on both sides),
//   into `brask1`, with the game's own fields by name.
// - "Morvane 2" (braskTeamRates, zzexportmorvane2): per team, the same
//   three counts over its home, away and all games, each pass with its own
//   last-games cut, into `brask3`.
//
// The teams of a league are those of its level at the team-list season
// (18, or 17 for the calendar-year countries 14, 16, 25 and 30 to 36)
// whatever seasons are counted.

#include <string_view>

#include "data/context.h"
#include "data/store.h"
#include "football/counting.h"
#include "football/matchindex.h"
#include "private/customertable.h"
#include "private/exportskeleton.h"
#include "private/gamecodeindex.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view brask = "brask";
inline constexpr std::string_view brask1 = "brask1";
inline constexpr std::string_view brask3 = "brask3";
}  // namespace tbl

Schema braskSchema();
Schema brask1Schema();
Schema brask3Schema();
void registerBraskLayouts(LayoutRegistry& registry);

// The fixed numbers of the screen: its season number S and its team-list
// season.
struct BraskParams {
  int season = 23;
  TeamListSeason teamList;
};

// What the exports read beside the context's tables: the session's match
// index and game-code index.
struct ExportIndexes {
  football::MatchIndex& matches;
  GameCodeIndex& codes;
};

// "FHG" (Half::First) or "SHG" (Half::Second) into rows of `brask`.
void braskHalfGoals(Context& ctx, ExportIndexes indexes, const ExportChoices& choices, football::Half half,
                    CustomerRows& rows, const BraskParams& params = {});
// "Morvane 1" into rows of `brask1`.
void braskComingGames(Context& ctx, ExportIndexes indexes, const ExportChoices& choices, CustomerRows& rows,
                      const BraskParams& params = {});
// "Morvane 2" into rows of `brask3`.
void braskTeamRates(Context& ctx, ExportIndexes indexes, const ExportChoices& choices, CustomerRows& rows,
                    const BraskParams& params = {});

}  // namespace zelkor::privatescreens
