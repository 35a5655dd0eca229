/*
 * Ranks teams by the yield of flat stakes on the standard markets, over the games whose price in
 * one chosen market lies within the odds bounds. The computing step walks the selected teams and
 * returns plain rows; the writing step stores them in a scratch table, sorts that and replaces the
 * target's content. Sorting by a grid column later works on the stored table alone, without
 * computing again.
 */
#include "private/tessinyields.h"

#include "data/coretables.h"
#include "football/stakes.h"
#include "private/ratingyieldtables.h"

namespace zelkor::privatescreens {

using football::StandardMarket;

std::vector<TessinYieldRow> computeTessinYields(Context& ctx, const TessinYieldOptions& o, football::MatchIndex& index) {
  const MatchSet set = selectMatches(ctx, o.selection, index);
  const Table& m = ctx.tables().at(slot::meciuri);
  const football::StandardMarketPrices prices(m);
  const MatchFields f(m);
  const double* scor1 = m.numbers(f.scor1);
  const double* scor2 = m.numbers(f.scor2);
  // Market indices start at 1 and the stakes array at 0; the loop below shifts by one in the same
  // way.
  const size_t chosen = size_t(football::indexOf(o.market) - 1);
  std::vector<TessinYieldRow> rows;
  walkTeams(ctx, o.selection, set, [&](const WalkedTeam& t) {
    std::array<football::FlatStake, football::kStandardMarkets> stakes;
    int games = 0;
    for (const TeamGame& g : t.games) {
      const double price = prices.price(g.rec, o.market, g.side);
      // Both bounds are inclusive, and the chosen market's price decides for all markets: with
      // bounds 1.50 to 2.00, a game priced 2.10 there adds no bet to any of them.
      if (price < o.oddsLow || price > o.oddsHigh) continue;
      ++games;
      // Record numbers start at 1, the raw score columns at 0.
      const football::Score s{scor1[g.rec - 1], scor2[g.rec - 1]};
      for (StandardMarket market : football::kAllStandardMarkets) {
        const size_t i = size_t(football::indexOf(market) - 1);
        const bool won = football::standardMarketWon(market, s, g.side);
        if (i == chosen) stakes[i].betAt(price, won);
        else stakes[i].bet(prices.price(g.rec, market, g.side), won);
      }
    }
    // Counts only the games left by the odds bounds, not all the team played. The return leaves
    // the lambda, so it drops this team and the walk goes on.
    if (games < o.gamesFrom || games > o.gamesTo) return;
    // Compares the unrounded yield, unlike the ranking in writeTessinYields.
    if (stakes[chosen].yield() < o.yieldAtLeast) return;
    TessinYieldRow row{t.name, std::string(t.league), games, {}};
    for (size_t i = 0; i < stakes.size(); ++i) row.yields[i] = stakes[i].yield();
    rows.push_back(std::move(row));
  });
  return rows;
}

void writeTessinYields(Table& tessin, const std::vector<TessinYieldRow>& rows) {
  Table walked = tessin.emptyCopy(tessin.name());
  const SevenYieldFields f(walked);
  for (const TessinYieldRow& row : rows) {
    const int r = walked.append();
    walked.setStr(f.team, r, walked.fit(f.team, row.team));
    walked.setStr(f.league, r, walked.fit(f.league, row.league));
    walked.setNum(f.games, r, row.games);
    // Storing rounds, so 12.344 and 12.341 both become 12.34 and tie in the sort below.
    for (size_t i = 0; i < row.yields.size(); ++i) walked.setNum(f.yields[i], r, row.yields[i]);
  }
  // The stored yield (two decimals) decides: rows the grid shows alike keep
  // the walk's order.
  tessin.replaceContent(numberedRows(tessin, walked, walked.sortedRows({{f.yields[0], true}})));
}

int calculateTessinYields(Context& ctx, const TessinYieldOptions& o, football::MatchIndex& index, Table& tessin) {
  const std::vector<TessinYieldRow> rows = computeTessinYields(ctx, o, index);
  if (rows.empty()) ctx.prompter().tell(Icon::Information, "Info.", "No games for this filters!");
  // Runs for an empty result too, after the message.
  writeTessinYields(tessin, rows);
  return int(rows.size());
}

std::optional<TessinSort> tessinSortOfColumn(int column) {
  if (column == 1) return TessinSort{"team", false};
  if (column == 2) return TessinSort{"league", false};
  if (column == 3) return TessinSort{"games", true};
  // Yield columns follow the market order: column 4 is market 1, column 5 market 2.
  if (column >= 4 && column < 4 + football::kStandardMarkets)
    return TessinSort{std::string(football::standardMarketInfo(StandardMarket(column - 3)).yieldField), true};
  return std::nullopt;
}

void sortTessinYields(Table& tessin, const TessinSort& sort) {
  // The order is worked out, and the rows copied, from the table before its content is replaced.
  const std::vector<int> order = tessin.sortedRows({{tessin.field(sort.field), sort.descending}});
  tessin.replaceContent(numberedRows(tessin, tessin, order));
}

}  // namespace zelkor::privatescreens
