#pragma once
// The odds refresh's work on the tables once the history `baze/odds` is in
// place: keeping the history to its last days, the movement code of a
// price, and the copies of the chosen bookmaker's prices into the match
// table `meciuri` and the coming-matches list `meciuriupcoming`.
//
// The download and the unpacking are the page's; everything here runs on
// open tables and reports its progress through a callback, so the page can
// show it in the status line.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/context.h"
#include "data/odds.h"
#include "data/table.h"
#include "platform/date.h"

namespace zelkor::upcoming {

inline constexpr std::string_view kOddsNotUpdated = "The odds were not updated! Please try again later";
inline constexpr std::string_view kOddsNotUpdatedTitle = "Info";
inline constexpr std::string_view kOddsCannotUpdate = "The odds can not be updated. Please try again a little bit later";
inline constexpr std::string_view kOddsCannotUpdateTitle = "Update";

// How a price moved over its first records in the reading order (zzOddsMovementCode).
// `prices` are p0, p1, p2, p3; a missing record counts as 1. The longest
// run that holds wins:
//   0  p0 usable and no run below (also p1 == p0);
//   4 / 1  p1 > p0 / p1 < p0;
//   5 / 2  p2 > p1 > p0 / p2 < p1 < p0;
//   6 / 3  p3 > p2 > p1 > p0 / p3 < p2 < p1 < p0;
// every price of a run above 1. With the newest record first 1-3 mean the
// price rose over the last one to three changes and 4-6 that it fell.
int oddsMovementCode(std::span<const double> prices);

// The history's cleaning before any copy: the records older than six days
// before `today` go (and the table is packed), then the implausible
// over/under prices become 0.
void cleanOddsHistory(Table& odds, Date today);

// Called after each match with its position (1, 2, ...) and the end of the
// progress bar (the count plus one).
using RefreshProgress = std::function<void(int position, int total)>;

// The status-line texts of the two copies.
std::string updatingGameText(int position, int total);
std::string updatingListText(int position, int total);

struct OddsChoice {
  std::string bookie;  // `vpbookie`
  odds::Order order = odds::Order::NewestFirst;  // from `vpoddsorder`
};

// The match table (only while `OddsRefreshButton` is "2"): every match
// dated from the day before `today` to 14 days after it, both included,
// whose `stare` is not "P", gets the first record per market of the
// chosen bookmaker; a price of exactly 1 is not written, 0 is. The number
// of matches visited.
int copyOddsIntoMatches(Table& meciuri, const Table& odds, const odds::OddsIndex& index,
                        const OddsChoice& choice, Date today, const RefreshProgress& progress = {});

// The coming-matches list (always): every movement code to 0, then per row
// the first four "line" records give `cotaa`/`cotae`/`cotad` and the first
// four "totals" records at 2.5 give `cotao`/`cotau`; a price and its code
// are written only when the first price is above 1, else the list keeps
// its price and the code stays 0.
void copyOddsIntoList(Table& list, const Table& odds, const odds::OddsIndex& index, const OddsChoice& choice,
                      const RefreshProgress& progress = {});

// The choice as the program-wide variables hold it (`vpbookie`, `vpoddsorder`).
OddsChoice oddsChoiceOf(const ProgramState& state);

// The fetched history installed with its cleaning on the way in, for a
// refresh that goes on into the tables (fetched with `rewriteOnInstall`):
// with records to prune, the records that stay, cleaned, are written once
// over `baze/odds.dbf` (the file a prune's rewrite and a cleaning of the
// installed file would leave, byte for byte), rather than the server's
// file installed and then written again; the cleaned table is given back
// for refreshOddsTables. With nothing to prune the staged file is
// installed as it stands (nothing is given back) and its cleaning is left
// to the refresh, in place as ever. Throws odds::OddsFailure as
// installOdds.
std::optional<Table> installCleanedOdds(Context& ctx, odds::OddsFetch& fetch);

// The table steps of the refresh, once the history is in place: the history
// (slot 130) opened, pruned and cleaned, or the `cleaned` table that
// installCleanedOdds gave, which holds what the file holds and is not
// cleaned again (a second pass of the rules changes prices again); the
// match table written while `OddsRefreshButton` is "2"; the list (slot 37)
// always; the history closed again on every way out. Each copy shows its
// status texts and the bar through the context's progress and puts the
// status text back after it.
struct OddsTablesOutcome {
  int matches = 0;   // matches of `meciuri` visited (0 without "2")
  int listRows = 0;
};
OddsTablesOutcome refreshOddsTables(Context& ctx, std::optional<Table> cleaned = std::nullopt);

}  // namespace zelkor::upcoming
