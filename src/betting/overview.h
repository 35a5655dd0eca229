#pragma once
// The figures of the bets tracker: the overview of the shown bets
// (zz_calcultable) and the profit table by account, league and detailed
// market.

#include <string>
#include <vector>

#include "betting/store.h"
#include "platform/colour.h"
#include "platform/services.h"

namespace zelkor::betting {

// ---- overview ----
struct Overview {
  int total = 0;
  int counts[6] = {0, 0, 0, 0, 0, 0};  // by outcome code
  int settled = 0;
  double stake = 0, odds = 0, profit = 0;  // sums over the settled bets
  double averageStake = 0, averageOdd = 0, roi = 0;
};
// Over the visible records of `bets` (mybets0): averages and ROI are 0
// without a divisor.
Overview overviewOf(const Table& bets);

// The labels' texts: counts in four characters, money in seven with two
// decimals, ROI in five followed by "%".
struct OverviewTexts {
  std::string total, won, halfwon, halflost, lost, voided, pending;
  std::string stake, averageStake, averageOdd, profit, roi;
};
OverviewTexts overviewTexts(const Overview& o);
// Light green from 0 up, light red below.
Rgb figureColour(double v);

// ---- profit table ----
struct ProfitOptions {
  bool account = true, league = true, market = true;
};
// Rebuilds `allresults` from every bet of `mybets`: one grouped pass,
// rows ordered by the record order of the active accounts, the leagues
// and the detailed markets. An unticked dimension stands once as "Any";
// no box ticked gives no rows. `progress` runs during the pass.
void buildProfitTable(Table& allresults, const Table& mybets, const Table& accounts, const Table& campionate,
                      const Table& markets, const ProfitOptions& options, Progress& progress);
// The row colour: green above 0, yellow at 0, red below.
Rgb profitRowColour(double profit);

// The five sorting headers, each remembering its direction (descending
// first).
class ProfitSorter {
 public:
  // `column` 0 account, 1 league, 2 market, 13 profit, 14 roi (the grid's
  // columns); false for a header that does not sort.
  bool sort(Table& allresults, int column);
  bool nextDescending(int column) const;

 private:
  bool ascendingNext_[15] = {};
};

}  // namespace zelkor::betting
