#pragma once
// The table work of the rating page's "Refresh odds" once the downloads
// are in: the odds history ordered newest first, and the newest 1X2 and
// over/under 2.5 prices of each game, whichever bookmaker posted them,
// written into the match table for the games of today to three days on,
// and into the rows of the rating list (zzratingrefreshodds without its
// transfers).
//
// A price of exactly 1 is no price and leaves its field as it was; any
// other price, 0 included, is written. A market without a record leaves
// its fields alone. Only "line" records and "totals" records at 2.5 count.

#include <string>
#include <vector>

#include "data/odds.h"
#include "data/table.h"
#include "platform/date.h"
#include "platform/services.h"

namespace zelkor::rating {

// Reorders the history newest `lastchange` first, ties in record order,
// as one rewrite of its file.
void orderOddsNewestFirst(Table& odds);

// The five prices of one game that the refresh takes: home, draw, away,
// over 2.5 and under 2.5; 1 where no record has the market.
std::array<double, 5> newestRatingPrices(const Table& odds, const odds::OddsIndex& index, std::string_view codmeci);

// Writes the five prices into the fields `cotaa`, `cotae`, `cotad`,
// `cotao` and `cotau` of record `rec`, in one record write; false when
// there was nothing to write.
bool writeRatingPrices(Table& t, int rec, const std::array<double, 5>& prices);

// The games of `meciuri` dated `today` to `today` + 3 in table order, with
// the status line "Updatating game no k out of n" and the bar over 0 to
// n + 1; the status text it found is put back at the end. `writeMatches`
// false (the odds option 1) selects no game: only the bar moves. Returns
// the games of the window.
int refreshMatchOdds(Table& meciuri, const Table& odds, const odds::OddsIndex& index, Date today, bool writeMatches,
                     Progress& progress);

// Whether the update check left a list of files to fetch in `manifest`
// (updates/fupdateu.dbf): a table that opens and holds a row. A fresh copy
// of the manifest must not replace such a list.
bool updateListWaits(Files& files, const Path& manifest);

// The same prices into the given rows of the rating list.
int refreshListOdds(Table& list, const std::vector<int>& rows, const Table& odds, const odds::OddsIndex& index);

}  // namespace zelkor::rating
