#pragma once
// `frmbretim`, the table and match export "Hi !  This is your private
// feature! " (family `bretim...`), on the export skeleton
// (exportskeleton.h):
//
// - The data range R (`cmbseason`, read by position): 1 today, 2 today to
//   today + 7, 3 the pickers' period, 4 to 9 the season codes 23 down to
//   18, 10 nothing. The games of the range (bretimGames) are those of the
//   league scope, the cups and tournaments ("90", "95") out, newest first
//   (of one day the later record first); from R = 3 on played games only,
//   while "Today" and "Next 7 days" keep every state.
// - "Table export" (bretimTableExport, zzexporttable): per league of the
//   scope, in `campionate` order, its teams of the team-list season (23
//   for R 1 to 3, then 23 down to 17; one less for 14, 16, 25, 30-36), a
//   home table and an away table of the range's played games (whatever
//   their league), each ranked by points, goal difference, goals and
//   wins (ties keep `echipe` order), set side by side in `bretim`: row i
//   holds place i of both tables.
// - "Match export" (bretimMatchExport, zzexportmatch): per game of the
//   range one row of `bretim1`: its names, places and prices, its score
//   ("2-1"; blank until played), and the last five played games before
//   its day of the home team at home, the away team away, the home team
//   away and the away team at home (every league and competition), each
//   with the letter of its result and the opponent's place then.
//
// Both report through the context's progress: "Processing...create the
// database", "...delete the unnecessary games.", "Processing...", then
// one caption per team or game. The date checks of R = 3 and the pause
// before the export are the window's (ui/bretimwindow.h).

#include <array>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/store.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "private/customertable.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view bretim = "bretim";
inline constexpr std::string_view bretim1 = "bretim1";
inline constexpr std::string_view bretim2 = "bretim2";
}  // namespace tbl

Schema bretimSchema();
Schema bretim1Schema();
Schema bretim2Schema();
void registerBretimLayouts(LayoutRegistry& registry);

// The short league label of the table export ("Eng1" ... "Wel1"), empty
// for a code without one.
std::string_view bretimLeagueLabel(std::string_view leagueCode);

enum class BretimKind { Table = 1, Match = 2 };

// The range list's entries, by position R from 1; `changed` after the
// user first picks a kind (nine entries then).
std::vector<std::string> bretimRangeItems(bool changed);

struct BretimChoices {
  std::string leagueCode = "9999";
  int range = 1;      // R
  Date first = {}, last = {};  // `date1`, `date2` (R = 3)
};

// The fixed numbers: the season the ranges count back from.
struct BretimParams {
  int season = 23;
};

// The games of the range, newest first.
std::vector<int> bretimGames(Context& ctx, football::MatchIndex& index, const BretimChoices& choices,
                             const BretimParams& params = {});

// "Table export" over the range's games into rows of `bretim`;
// `leagueTable` (rows of `bretim2`, optional) ends with the last league's
// away table.
void bretimTableExport(Context& ctx, const std::vector<int>& games, const BretimChoices& choices, CustomerRows& rows,
                       CustomerRows* leagueTable = nullptr, const BretimParams& params = {});

// "Match export" of the range's games into rows of `bretim1`.
void bretimMatchExport(Context& ctx, football::MatchIndex& index, const std::vector<int>& games, CustomerRows& rows);

}  // namespace zelkor::privatescreens
