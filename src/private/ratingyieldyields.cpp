/*
 * Prices the games of each walked team on one market, keeps the teams that pass the two thresholds
 * and writes them to the result table. `computeMyYield` builds one `MarketPricing` for the whole
 * walk, and its callback takes a sample per team; sorting waits until all leagues are in.
 * `writeYieldTable` trusts the order it is given and only numbers it.
 */
#include "private/ratingyieldyields.h"

#include <algorithm>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "private/ratingyieldtables.h"

namespace zelkor::privatescreens {

// The score pointers are borrowed from the table, so it must outlive this object and stay
// unchanged while samples are taken.
MarketPricing::MarketPricing(const Table& m) : prices_(m) {
  const MatchFields f(m);
  scor1_ = m.numbers(f.scor1);
  scor2_ = m.numbers(f.scor2);
}

MarketSample MarketPricing::sample(const std::vector<TeamGame>& games, football::SideMarket market, double low,
                                   double high) const {
  MarketSample out;
  out.games.reserve(games.size());
  for (const TeamGame& g : games) {
    const double price = prices_.price(g.rec, market, g.side);
    // Tested before both the list and the stake, so that the two describe the same games.
    if (price < low || price > high) continue;
    out.games.push_back(g);
    // Records count from 1 and the columns from 0. The score stays in the record's order, with the
    // team's side passed separately.
    const football::Score s{scor1_[g.rec - 1], scor2_[g.rec - 1]};
    out.stake.betAt(price, football::sideMarketWon(market, s, g.side));
  }
  return out;
}

std::vector<YieldRow> computeMyYield(Context& ctx, const MyYieldOptions& o, football::MatchIndex& index) {
  const MatchSet set = selectMatches(ctx, o.selection, index);
  const MarketPricing pricing(ctx.tables().at(slot::meciuri));
  std::vector<YieldRow> rows;
  walkTeams(ctx, o.selection, set, [&](const WalkedTeam& t) {
    const football::FlatStake stake = pricing.sample(t.games, o.market, o.oddsLow, o.oddsHigh).stake;
    const double yield = stake.yield();
    // The threshold takes the unrounded yield: with a limit of 5, a yield of 4.996 is left out,
    // although two decimals would show 5.00.
    if (yield < o.yieldAtLeast || stake.stakes <= o.gamesAbove) return;
    rows.push_back({t.name, std::string(t.league), stake.stakes, yield});
  });
  // By the yield as `marvok` stores it (two decimals): two teams that the
  // table shows alike keep the order they were walked in.
  std::stable_sort(rows.begin(), rows.end(), [](const YieldRow& a, const YieldRow& b) {
    return numfmt::roundTo(a.yield, 2) > numfmt::roundTo(b.yield, 2);
  });
  return rows;
}

void writeYieldTable(Table& marvok, const std::vector<YieldRow>& rows) {
  Table next = marvok.emptyCopy(marvok.name());
  const YieldTableFields f(next);
  for (const YieldRow& row : rows) {
    const int r = next.append();
    next.setNum(f.pl, r, r);
    next.setStr(f.team, r, row.team);
    next.setStr(f.league, r, row.league);
    next.setNum(f.games, r, row.games);
    next.setNum(f.yield, r, row.yield);
  }
  marvok.replaceContent(std::move(next));
}

}  // namespace zelkor::privatescreens
