#pragma once
// The views of the upcoming grid as data, and the page's actions on the
// list as it is: the six column blocks and the four view orders, the
// selection flags of the rows that pass the filter, and the marks column.
//
// The normal view is the standard column order (`standardOrder` reads it
// from here), so a header sort, the refreshes and the "N" button put back
// one and the same order.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "data/table.h"
#include "platform/colour.h"
#include "upcoming/grid/columns.h"
#include "upcoming/listfilter.h"

namespace zelkor::upcoming {

// The blocks in their normal order; inside a block the columns keep the
// order of `blockColumns`.
enum class ColumnBlock { Head, Value, Odds, ResultForm, Statistics, Streaks };
inline constexpr int kColumnBlocks = 6;
std::span<const int> blockColumns(ColumnBlock block);

// The four views of the buttons "N", "Stats", "+ S" and "- S": the head
// first, then the view's own block, then the others in their normal order.
enum class UpcomingView { Normal, Statistics, PositiveStreaks, NegativeStreaks };
const std::array<ColumnBlock, kColumnBlocks>& viewBlocks(UpcomingView view);
// Column numbers by display position 1-83.
std::array<int, kColumns> viewOrder(UpcomingView view);

// The highlight of the active view's button and of the other three.
inline constexpr Rgb kActiveViewBack{80, 143, 130}, kActiveViewText{255, 255, 255};
inline constexpr Rgb kViewBack{212, 208, 200}, kViewText{0, 0, 0};

// ---- the selection box ----
enum class SelectAction { All, None, Invert };
// `lineselect` of the rows that pass the filter; hidden rows keep theirs.
void applySelection(Table& list, const ListFilter& filter, SelectAction action);
// Multi-selection switched off: every row's flag cleared, hidden ones too.
void clearSelection(Table& list);

// ---- the marks column (zzrightclick rebuild) ----
// `optrightclick`: what the marks column `verif` shows.
enum class MarksSource { MyGames = 1, MyBets = 2, SimilarOdds = 3 };
inline constexpr std::string_view kMyGamesCaption = "My Games";
inline constexpr std::string_view kMyBetsCaption = "My Bets";
// Empties `verif` on every row, then writes the user's labels of
// `mygames` (its `verif`, trimmed, asterisks kept; the last matching
// record wins) or the markets of `mybets` (`marketd`, trimmed, joined by
// ", "); "Similar odds" writes nothing. A table that is not open
// (nullptr) marks nothing. Game codes are compared whole: a record
// without a code marks no row. The caption for the header of column 48,
// none for "Similar odds" (the header keeps its caption).
std::optional<std::string_view> rebuildMarks(Table& list, MarksSource source, const Table* mygames,
                                             const Table* mybets);


// ---- the early-alert highlight (`cmdearlyalerts`) ----
// The check's result rows that are not deleted, in table order: each
// writes its `result`, trimmed, into `alert` of the shown rows of its
// game (the last row of a game wins). Rows the filter hides keep theirs.
void markEarlyAlerts(Table& list, std::span<const int> shown, const Table& results);

}  // namespace zelkor::upcoming
