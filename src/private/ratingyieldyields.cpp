#include "private/ratingyieldyields.h"

#include <algorithm>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "football/stakes.h"
#include "private/ratingyieldtables.h"

namespace zelkor::privatescreens {

std::vector<YieldRow> computeMyYield(Context& ctx, const MyYieldOptions& o, football::MatchIndex& index) {
  const MatchSet set = selectMatches(ctx, o.selection, index);
  const Table& m = ctx.tables().at(slot::meciuri);
  const football::StandardMarketPrices prices(m);
  const MatchFields f(m);
  const double* scor1 = m.numbers(f.scor1);
  const double* scor2 = m.numbers(f.scor2);
  std::vector<YieldRow> rows;
  walkTeams(ctx, o.selection, set, [&](const WalkedTeam& t) {
    football::FlatStake stake;
    for (const TeamGame& g : t.games) {
      const double price = prices.price(g.rec, o.market, g.side);
      if (price < o.oddsLow || price > o.oddsHigh) continue;
      const football::Score s{scor1[g.rec - 1], scor2[g.rec - 1]};
      stake.betAt(price, football::standardMarketWon(o.market, s, g.side));
    }
    const double yield = stake.yield();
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
