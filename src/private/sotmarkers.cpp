/*
 * Recomputes the value markers of the listed games when a highlight changes, and works out what
 * flat stakes on the marked games returned. remarkGames() goes first, because marketYields() bets
 * on the markers as they stand in the table; its result then goes to writeMarketYields().
 * padMarketTable() has to run before that, since a market without a row is skipped there. Markets,
 * field names, highlights and yields are tied together only by their position in SotMarket.
 */
#include "private/sotmarkers.h"

#include <string>

#include "data/storednumber.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/stakes.h"
#include "platform/text.h"

namespace zelkor::privatescreens {

namespace {

// These three lists run parallel in SotMarket order (home, draw, away, over, under). The same
// index picks the highlight and the yield, so moving one entry would mix two markets.
constexpr std::array<std::string_view, kSotMarkets> kOffered = {"cotaa", "cotae", "cotad", "cotao", "cotau"};
constexpr std::array<std::string_view, kSotMarkets> kCalculated = {"cotaac", "cotaec", "cotadc", "cotaoc", "cotauc"};
constexpr std::array<std::string_view, kSotMarkets> kMarkers = {"highh", "highd", "higha", "higho", "highu"};

bool won(SotMarket m, int h, int a) {
  switch (m) {
    case SotMarket::Home: return football::resultSign(h, a) == football::Sign::Home;
    case SotMarket::Draw: return football::resultSign(h, a) == football::Sign::Draw;
    case SotMarket::Away: return football::resultSign(h, a) == football::Sign::Away;
    case SotMarket::Over: return football::isOver(h + a, 2.5);
    case SotMarket::Under: return football::isUnder(h + a, 2.5);
  }
  return false;
}

// The first row of each market's name; 0 when there is none.
std::array<int, kSotMarkets> marketRows(const Table& ulbrotm) {
  // Records count from 1, which leaves 0 free to mean that no row has the name.
  std::array<int, kSotMarkets> rows{};
  const Field market = ulbrotm.field("market");
  ulbrotm.forEach([&](int r) {
    const std::string_view name = text::trim(ulbrotm.raw(market, r));
    for (size_t m = 0; m < kSotMarkets; ++m)
      if (rows[m] == 0 && name == sotMarketName(SotMarket(m))) rows[m] = r;
  });
  return rows;
}

}  // namespace

int remarkGames(Table& ulbrot, const SotHighlights& highlights) {
  std::array<Field, kSotMarkets> offered, calculated, marker;
  for (size_t m = 0; m < kSotMarkets; ++m) {
    offered[m] = ulbrot.field(kOffered[m]);
    calculated[m] = ulbrot.field(kCalculated[m]);
    marker[m] = ulbrot.field(kMarkers[m]);
  }
  int changed = 0;
  ulbrot.forEach([&](int r) {
    for (size_t m = 0; m < kSotMarkets; ++m) {
      const int now = sotMarker(sotValue(ulbrot.num(offered[m], r), ulbrot.num(calculated[m], r), highlights[m].on),
                                highlights[m]);
      // An equal marker is not written. The count is of markers, not games, so one game can add up
      // to five.
      if (storedInt(ulbrot, marker[m], r) == now) continue;
      ulbrot.setNum(marker[m], r, now);
      ++changed;
    }
  });
  return changed;
}

MarketYields marketYields(const Table& ulbrot) {
  std::array<Field, kSotMarkets> offered, marker;
  for (size_t m = 0; m < kSotMarkets; ++m) {
    offered[m] = ulbrot.field(kOffered[m]);
    marker[m] = ulbrot.field(kMarkers[m]);
  }
  const Field state = ulbrot.field("stare"), s1 = ulbrot.field("scor1"), s2 = ulbrot.field("scor2");
  std::array<football::FlatStake, kSotMarkets> stakes{};
  MarketYields out{};
  ulbrot.forEach([&](int r) {
    if (!football::isPlayed(ulbrot.raw(state, r))) return;
    const int h = storedInt(ulbrot, s1, r, kStoredGoals), a = storedInt(ulbrot, s2, r, kStoredGoals);
    for (size_t m = 0; m < kSotMarkets; ++m) {
      const double o = ulbrot.num(offered[m], r);
      // A price of 1 or less is no offer: the game is left out of this market but can still count
      // in the others.
      if (o <= 1) continue;
      ++out[m].games;
      // Only marker 1 is a bet; a game with marker 2, the mirrored negative range, counts in
      // `games` alone.
      if (storedInt(ulbrot, marker[m], r) == 1) stakes[m].bet(o, won(SotMarket(m), h, a));
    }
  });
  for (size_t m = 0; m < kSotMarkets; ++m) {
    const football::FlatStake& s = stakes[m];
    out[m].gamesv = s.stakes;
    // Without a stake the shares stay 0 and the divisions below are avoided. With 4 stakes, 2 wins
    // and returns of 5, won is 50 and yield is 100 x (5 - 4) / 4 = 25.
    if (s.stakes == 0) continue;
    out[m].won = 100.0 * s.wins / s.stakes;
    out[m].yield = 100.0 * (s.returns - s.stakes) / s.stakes;
  }
  return out;
}

void padMarketTable(Table& ulbrotm) {
  const std::array<int, kSotMarkets> rows = marketRows(ulbrotm);
  const Field market = ulbrotm.field("market");
  for (size_t m = 0; m < kSotMarkets; ++m)
    if (rows[m] == 0) ulbrotm.setStr(market, ulbrotm.append(), sotMarketName(SotMarket(m)));
}

void writeMarketYields(Table& ulbrotm, const MarketYields& yields) {
  const std::array<int, kSotMarkets> rows = marketRows(ulbrotm);
  const Field games = ulbrotm.field("games"), gamesv = ulbrotm.field("gamesv"), wonField = ulbrotm.field("won"),
              yield = ulbrotm.field("yield");
  for (size_t m = 0; m < kSotMarkets; ++m) {
    const int r = rows[m];
    if (r == 0) continue;
    ulbrotm.setNum(games, r, yields[m].games);
    ulbrotm.setNum(gamesv, r, yields[m].gamesv);
    ulbrotm.setNum(wonField, r, yields[m].won);
    ulbrotm.setNum(yield, r, yields[m].yield);
  }
}

}  // namespace zelkor::privatescreens
