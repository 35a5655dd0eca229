#pragma once
// The similar-games profit export (`cmdexportkuvret`): for every game of
// the upcoming table, whatever the list's filter, the earlier played games
// similar to it by the Statistics tab's windows (SimilarSample: strictly
// before its date, its league or all, each ticked window inclusive) and
// how fifteen bets would have paid on them, into the table `kuvret`.
//
// A market group (1X2, over/under 2.5, 0.5, 1.5, 3.5, 4.5, both score)
// counts a similar game in its games G when every price of the group is
// above 1, and a bet of the group wins only among those G games, so a
// rate 100 × W / G never passes 100; the profit is 100 × (R − G) / G with
// R the winning bets' prices (both 0 when G is 0). Prices are summed in
// thousandths, as the match table stores them, so sums are exact.
//
// A game whose home or away rating is 0 is passed over: its statistics
// stay empty (blank cells in the sheet).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/shippedtables.h"
#include "data/table.h"
#include "platform/services.h"
#include "platform/xls.h"
#include "upcoming/exports/similarsums.h"
#include "upcoming/panels/chosenmatch.h"

namespace zelkor::upcoming {

// The figures of one game's similar games. Bets in the order of
// kKuvretBetFields, groups in that of kKuvretGamesFields.
struct SimilarMarketCounts {
  std::array<int, kKuvretGroups> games{};
  std::array<int, kKuvretBets> wins{};
  std::array<int64_t, kKuvretBets> returns{};  // thousandths of a unit

  // 100 × W / G and 100 × (R − G) / G of bet b; 0 without games.
  double rate(int bet) const;
  double profit(int bet) const;
  friend bool operator==(const SimilarMarketCounts&, const SimilarMarketCounts&) = default;
};

// The group of each bet, and the first bet of each group.
int groupOfBet(int bet);

// What each similar game adds, kept beside the sample's positions and
// made again when the sample is.
class SimilarMarkets {
 public:
  // The counts of the games of `matches` similar to `m`.
  SimilarMarketCounts count(const Table& matches, SimilarSample& sample, const ChosenMatch& m,
                            const SimilarWindows& w);

 private:
  using Outcome = SimilarOutcome;
  // The outcomes of one of the sample's orders, made when stale.
  void sync(const Table& matches, SimilarSample& sample, SimilarSample::Order order);

  // The running sums, when they serve the table; else the walk over the
  // sample with one outcome per sample position, in each order.
  SimilarSums sums_;
  std::array<uint64_t, 2> builds_{};
  std::array<std::vector<Outcome>, 2> outcomes_;
};

// `kuvret` refilled, in one rewrite, from every visible row of `list`:
// the fields of the same names, then the 52 statistics of every game with
// both ratings. `progress` runs 0 to the row count, stepping at each
// row's record number.
void fillKuvret(const Table& list, const Table& matches, SimilarSample& sample, SimilarMarkets& markets,
                const SimilarWindows& w, Table& kuvret, Progress* progress = nullptr);

// The sheet's data rows: the 70 columns of kuvretSheetColumns() for every
// row of `kuvret`, the statistics blank for a game passed over.
void kuvretSheetRows(const Table& kuvret, const std::function<void(const std::vector<Cell>&)>& row);

}  // namespace zelkor::upcoming
