#pragma once
// The quick filters of the live list (`zzfilter`): the score list, the
// favourite list and the two minute spinners below the grid, turned into
// the rows the grid shows. A row is shown when (its live score meets the
// score entry, its pre-match prices the favourite entry and its minute
// lies within the spinners' bounds) or it is marked for alerts.
//
//   live::LiveQuickFilter& q = runner.filter();
//   if (q.choose(ctx, lstfilter, lstfilter2, spnmin1, spnmin2)) grid.bind(q.view(ctx, games));
//
// The minute bounds are copied when an entry is chosen; the odds bounds
// (`vpspnodds1` .. `vpspnodds12`, `vpodddif1`/`vpodddif2`) are read each
// time the filter is applied, so a spinner moved meanwhile shows only at
// the next application. Prices and bounds are compared in hundredths
// (2.00 - 2.20 is "Balanced game"); a price of 1 or less is no price, so a
// favourite entry needs the tested price and "Balanced game" both.

#include <array>
#include <string_view>

#include "data/context.h"
#include "data/table.h"

namespace zelkor::live {

inline constexpr std::string_view kFilterSeparator = "------------------------------";
// lstfilter, 19 entries (separators at 2, 6, 10, 14).
inline constexpr std::array<std::string_view, 19> kScoreFilters = {
    "All games", kFilterSeparator, "Home team is ahead", "Home team is ahead by 1 g", "Home team is ahead by 2 g",
    kFilterSeparator, "Away team is ahead", "Away team is ahead by 1 g", "Away team is ahead by 2 g",
    kFilterSeparator, "Draw", "Draw 0-0", "Draw 1-1", kFilterSeparator, "No goals scored", "1 goal scored ",
    "2 goals scored", "3 goals scored", "More than 3 goals scored"};
// lstfilter2, 9 entries (separators at 2, 5, 8).
inline constexpr std::array<std::string_view, 9> kFavouriteFilters = {
    "All games", kFilterSeparator, "Home team is the big favourite", "Home team is the favourite",
    kFilterSeparator, "Away team is the big favourite", "Away team is the favourite", kFilterSeparator,
    "Balanced game"};

// An entry that cannot be chosen: a separator or a position outside the list.
bool scoreEntryIdle(int entry);
bool favouriteEntryIdle(int entry);

class LiveQuickFilter {
 public:
  // `zzfilter`: copies the spinners into `vpmin1`/`vpmin2`, then takes
  // the two entries unless either is idle (false: the filter in force
  // stays as it was).
  bool choose(Context& ctx, int scoreEntry, int favouriteEntry, int spnmin1, int spnmin2);
  // Back to "All games" with no filter (another date picked).
  void clear() { score_ = favourite_ = 1; installed_ = false; }

  // The row passes, with the bounds of this moment.
  bool passes(const Context& ctx, const Table& games, int rec) const;
  // The rows the grid shows: every visible row while no filter is in
  // force, else those that pass, in table order.
  TableView view(const Context& ctx, const Table& games) const;

  bool installed() const { return installed_; }
  int scoreEntry() const { return score_; }
  int favouriteEntry() const { return favourite_; }

 private:
  int score_ = 1, favourite_ = 1;
  bool installed_ = false;
};

}  // namespace zelkor::live
