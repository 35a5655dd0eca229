/*
 * Marks the games of the rating list that fit the page's controls, then settles the marked bets at
 * a stake of one unit. highlightRatings runs first: from the chances, prices and ratings in the
 * rows it sets their flags and clears old results. settleRatings then reads those bet flags,
 * writes won or lost into the rows and returns the totals that recordTexts formats. The row
 * pickers only read flags, so they must run after whatever sets them. All of this meets in the
 * table itself, with markets numbered 0 to 4.
 */
#include "rating/ratinghighlight.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "data/numfmt.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "rating/ratinglist.h"

namespace zelkor::rating {

// Ratings are compared in bands of 100 points, with the home side lifted by one band. Home 1650
// against away 1580 gives 17 - 15 = 2, a type 3 game; home 1500 against away 1600 gives 16 - 16 =
// 0, type 4. Types 2 to 6 split the differences without overlap, and a type outside them lets
// every game through.
bool isGameType(int type, double eloHome, double eloAway) {
  const int d = int(std::floor((eloHome + 100) / 100)) - int(std::floor(eloAway / 100));
  switch (type) {
    case 2: return d > 2;
    case 3: return d == 1 || d == 2;
    case 4: return d == 0;
    case 5: return d == -1 || d == -2;
    case 6: return d < -2;
    default: return true;
  }
}

// The rounding keeps binary noise from pushing a value past the inclusive bounds it is later
// compared with. A price of 0 gives -100.
double valuePercent(double chance, double price) { return std::round((chance * price - 100) * 1e6) / 1e6; }

// Bet types run home, away, draw but markets run home, draw, away, so type 3 becomes market 2 and
// type 4 market 1; simply subtracting 2 would swap them.
int marketOfBetType(int betType) {
  switch (betType) {
    case 2: return kHome;
    case 3: return kAway;
    case 4: return kDraw;
    case 5: return kOver;
    case 6: return kUnder;
    default: return -1;
  }
}

namespace {

struct Market {
  Field chance, price;
};
std::array<Market, 5> marketsOf(const RatingListFields& f) {
  return {{{f.p1, f.cotaa}, {f.px, f.cotae}, {f.p2, f.cotad}, {f.po, f.cotao}, {f.pu, f.cotau}}};
}

// Both ends count as inside, and with low above high nothing passes.
bool within(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

// Whole goals never land on a line of 2.5, so a goals bet is either won or lost: 2-1 wins over,
// 1-1 wins under. A market number outside the four cases is judged as under.
bool ratingMarketWon(int market, double home, double away) {
  const football::Score score{home, away};
  switch (market) {
    case kHome: return football::resultSign(score) == football::Sign::Home;
    case kAway: return football::resultSign(score) == football::Sign::Away;
    case kDraw: return football::resultSign(score) == football::Sign::Draw;
    case kOver: return football::isOver(score, 2.5);
    default: return football::isUnder(score, 2.5);
  }
}

void highlightRatings(Table& list, const RatingControls& c) {
  if (list.empty()) return;
  const RatingListFields f(list);
  const auto markets = marketsOf(f);
  const int bet = marketOfBetType(c.betType);
  const bool coming = c.period >= 1 && c.period <= 4;
  // The columns are read in place; a flag is written only where it changes.
  auto column = [&](Field x) { return list.numbers(x); };
  std::array<const double*, 5> chance{}, price{};
  for (size_t m = 0; m < 5; ++m) chance[m] = column(markets[m].chance), price[m] = column(markets[m].price);
  const double *eloHome = column(f.elohomeo), *eloAway = column(f.eloawayo), *trust = column(f.nrmeciuri);
  // Positions 0 and 1 hold the two result flags, then come four per market, so market 2 owns
  // positions 10 to 13. The writing loop at the end counts on this layout.
  std::vector<Field> flags{f.mresult, f.hresult};
  for (size_t m = 0; m < 5; ++m) flags.insert(flags.end(), {f.mp[m], f.mcota[m], f.hp[m], f.hcota[m]});
  std::vector<const double*> flagColumns;
  for (Field x : flags) flagColumns.push_back(column(x));
  auto set = [&](Field x, const double* col, int r, double v) {
    if (col[r - 1] != v) list.setNum(x, r, v);
  };
  list.forEach([&](int r) {
    // Which flags this row gets; the rest go back to 0.
    std::array<bool, 5> mp{}, mcota{}, hp{}, hcota{};
    const size_t i = size_t(r - 1);
    const bool typed = isGameType(c.gameType, eloHome[i], eloAway[i]);
    // A trust count below the floor loses every flag; equal to it keeps them.
    if (typed && !(c.trust && trust[i] < c.trustFloor)) {
      for (size_t m = 0; m < 5; ++m) {
        const double p = chance[m][i];
        mp[m] = c.probabilities && within(p, c.probabilityLow, c.probabilityHigh);
        // Without the test on p, a missing chance would count as a value of -100.
        mcota[m] = c.value && p != 0 && within(valuePercent(p, price[m][i]), c.valueLow, c.valueHigh);
      }
      if (!coming && bet >= 0) {
        const size_t b = size_t(bet);
        const double p = chance[b][i], odds = price[b][i];
        if (within(p, c.betLow, c.betHigh)) {
          // The chance alone earns this flag; the odds and value limits decide only on the bet
          // flag below. With a least value of 10, a 60 % chance at 2.00 is worth 20 and passes,
          // while at 1.80 it is worth 8 and fails.
          hp[b] = true;
          const bool oddsOk = within(odds, c.oddsLow, c.oddsHigh);
          const bool valueOk = p != 0 && valuePercent(p, odds) >= c.betValueMin;
          // Only a played game with a price is a bet.
          hcota[b] = (!c.odds || oddsOk) && (!c.betValue || valueOk) && football::isPlayed(list.raw(f.stare, r)) &&
                     odds > 0;
        }
      }
    }
    set(flags[0], flagColumns[0], r, 0);
    set(flags[1], flagColumns[1], r, 0);
    for (size_t m = 0; m < 5; ++m) {
      const size_t k = 2 + 4 * m;
      set(flags[k], flagColumns[k], r, mp[m]);
      set(flags[k + 1], flagColumns[k + 1], r, mcota[m]);
      set(flags[k + 2], flagColumns[k + 2], r, hp[m]);
      set(flags[k + 3], flagColumns[k + 3], r, hcota[m]);
    }
  });
}

// Relies on highlightRatings having put hresult back to 0, because rows without a bet are not
// touched here. Three bets with one won at 2.50 give returns of 2.50, a profit of -0.50 and a
// yield of -16.67 %.
RatingRecord settleRatings(Table& list, const RatingControls& c) {
  RatingRecord out;
  if (c.period >= 1 && c.period <= 4) return out;
  const RatingListFields f(list);
  const auto markets = marketsOf(f);
  list.forEach([&](int r) {
    for (size_t m = 0; m < 5; ++m) {
      if (list.num(f.hcota[m], r) != 1) continue;
      ++out.bets;
      if (ratingMarketWon(int(m), list.num(f.scor1, r), list.num(f.scor2, r))) {
        ++out.won;
        out.returns += list.num(markets[m].price, r);
        list.setNum(f.hresult, r, 1);
      } else {
        list.setNum(f.hresult, r, 2);
      }
      // highlightRatings flags at most one market per row as a bet, so the first hit settles the
      // row.
      break;
    }
  });
  return out;
}

namespace {

// The rows whose flags pass `keep(flags of each market)`; the columns are
// read in place.
template <class Keep>
std::vector<int> rowsWhere(const Table& list, const std::vector<std::array<Field, 5>>& groups, Keep keep) {
  std::vector<std::array<const double*, 5>> cols;
  for (const auto& g : groups) {
    std::array<const double*, 5> c{};
    for (size_t m = 0; m < 5; ++m) c[m] = list.numbers(g[m]);
    cols.push_back(c);
  }
  std::vector<int> out;
  list.forEach([&](int r) {
    if (keep(cols, size_t(r - 1))) out.push_back(r);
  });
  return out;
}

using Columns = std::vector<std::array<const double*, 5>>;

bool anyOf(const std::array<const double*, 5>& c, size_t i) {
  for (const double* x : c)
    if (x[i] == 1) return true;
  return false;
}

}  // namespace

std::vector<int> shownRatingRows(const Table& list, int show) {
  const RatingListFields f(list);
  switch (show) {
    case kShowProbabilities:
      return rowsWhere(list, {f.mp}, [](const Columns& c, size_t i) { return anyOf(c[0], i); });
    case kShowOdds:
      return rowsWhere(list, {f.mcota}, [](const Columns& c, size_t i) { return anyOf(c[0], i); });
    case kShowProbabilitiesOrOdds:
      return rowsWhere(list, {f.mp, f.mcota},
                       [](const Columns& c, size_t i) { return anyOf(c[0], i) || anyOf(c[1], i); });
    case kShowMyFilters:
      return rowsWhere(list, {f.filtru}, [](const Columns& c, size_t i) { return anyOf(c[0], i); });
    case kShowMyFiltersWithOdds:
      // Both flags must stand on the same market: a filter hit on home with a value flag on over
      // does not let the row through.
      return rowsWhere(list, {f.filtru, f.mcota}, [](const Columns& c, size_t i) {
        for (size_t m = 0; m < 5; ++m)
          if (c[0][m][i] == 1 && c[1][m][i] == 1) return true;
        return false;
      });
    default:
      return list.rows();
  }
}

// Comes back empty when the last highlight had no bet type or a period from 1 to 4.
std::vector<int> selectedRatingRows(const Table& list) {
  const RatingListFields f(list);
  return rowsWhere(list, {f.hcota}, [](const Columns& c, size_t i) { return anyOf(c[0], i); });
}

RatingRecordTexts recordTexts(const RatingRecord& r) {
  char buf[32];
  RatingRecordTexts t;
  std::snprintf(buf, sizeof buf, "%4d", r.bets);
  t.total = buf;
  std::snprintf(buf, sizeof buf, "%4d", r.won);
  t.won = buf;
  std::snprintf(buf, sizeof buf, "%4d", r.lost());
  t.lost = buf;
  // Rounded half away from zero first: printf alone writes 3.125 as 3.12.
  std::snprintf(buf, sizeof buf, "%6.2f%%", numfmt::roundTo(r.yield(), 2));
  t.yield = buf;
  t.profitable = r.profit() > 0;
  return t;
}

// Values are compared exactly and by position, so settingValuesOf must list both sides in the same
// order.
bool settingsAreFactory(const RatingSettingValues& v) {
  for (size_t i = 0; i < v.current.size(); ++i)
    if (v.current[i] != v.factory[i]) return false;
  return true;
}

}  // namespace zelkor::rating

namespace zelkor::rating {

RatingSettingValues settingValuesOf(const ProgramState::Rating& r) {
  return {{double(r.vpdiferentarating), double(r.vpnrminmeciurirating), double(r.vpsezoaneback),
           double(r.vpmeciuriback), r.vpratingprocent1, r.vpratingprocent2},
          {double(r.vpdiferentaratingd), double(r.vpnrminmeciuriratingd), double(r.vpsezoanebackd),
           double(r.vpmeciuribackd), r.vpratingprocent1d, r.vpratingprocent2d}};
}

}  // namespace zelkor::rating
