/*
 * Walks the given rows once, keeping two tallies per market: hits over every played game, and bets
 * with their hits where the needed prices exist. A closing pass picks which tally fills each
 * result row. Halves stop before prices are read and so use only the first tally, as do the lower
 * six markets when yield is off. The text functions at the end only format finished figures.
 */
#include "upcoming/filters/backtest.h"

#include "data/numfmt.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/stakes.h"

namespace zelkor::upcoming {

namespace {

using football::FlatStake;
using football::Score;
using M = BacktestMarket;

// The columns are looked up by name once per run, so the row loop reads by handle.
struct Fields {
  explicit Fields(const Table& t)
      : stare(t.field("stare")), codmeci(t.field("codmeci")), lineselect(t.field("lineselect")),
        scor1(t.field("scor1")), scor2(t.field("scor2")), scorp1(t.field("scorp1")), scorp2(t.field("scorp2")),
        mgolh(t.field("mgolh")), mgola(t.field("mgola")), mgol(t.field("mgol")), cotaa(t.field("cotaa")),
        cotae(t.field("cotae")), cotad(t.field("cotad")), cotao(t.field("cotao")), cotau(t.field("cotau")),
        gg(t.field("gg")), ng(t.field("ng")),
        lower{t.field("cotao0"), t.field("cotau0"), t.field("cotao1"), t.field("cotau1"), t.field("cotao3"),
              t.field("cotau3")} {}
  Field stare, codmeci, lineselect, scor1, scor2, scorp1, scorp2, mgolh, mgola, mgol;
  Field cotaa, cotae, cotad, cotao, cotau, gg, ng;
  // Kept in the order of the enum from Over05 on, because the pricing loop pairs the two by
  // offset.
  std::array<Field, 6> lower;  // over/under 0.5, 1.5, 3.5
};

// Whether each market wins with the goals (h, a).
std::array<bool, kBacktestMarkets> wins(double h, double a) {
  using football::isOver, football::isUnder, football::Sign;
  const double t = h + a;
  const Sign sign = football::resultSign(h, a);
  const bool both = football::bothScored(h, a);
  // The positions must follow BacktestMarket, as the result is indexed by it. A 2-1 score has
  // three goals, so it wins Home, Over25, LayDraw, LayAway, BothScore, Over05, Over15 and Under35.
  return {sign == Sign::Home, sign == Sign::Draw, sign == Sign::Away, isOver(t, 2.5), isUnder(t, 2.5),
          sign != Sign::Home, sign != Sign::Draw, sign != Sign::Away, both,           !both,
          isOver(t, 0.5),     isUnder(t, 0.5),    isOver(t, 1.5),     isUnder(t, 1.5), isOver(t, 3.5), isUnder(t, 3.5)};
}

// No games or no bets gives 0 instead of a division by zero.
double percent(double part, double whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

}  // namespace

BacktestResult backtest(const Table& list, std::span<const int> rows, const BacktestOptions& o) {
  const Fields f(list);
  BacktestResult r;
  r.halves = o.style != BacktestStyle::FullTime;
  std::array<FlatStake, kBacktestMarkets> stakes{};
  std::array<int, kBacktestMarkets> hits{}, pricedHits{};
  const int from = o.style == BacktestStyle::SecondHalf ? 46 : 1;
  const int to = o.style == BacktestStyle::FirstHalf ? 45 : 90;
  // When both sides have a goal in the same earliest minute, the full time credits the home side
  // and a half credits neither.
  const auto tie = r.halves ? football::SameMinute::Neither : football::SameMinute::HomeSide;

  for (int rec : rows) {
    if (!football::isPlayed(list.raw(f.stare, rec))) continue;
    if (o.selectedOnly && !list.flag(f.lineselect, rec)) continue;
    // The league is matched as the leading part of the match code, so whatever follows it in the
    // code does not matter.
    if (!o.league.empty() && list.raw(f.codmeci, rec).substr(0, o.league.size()) != o.league) continue;
    ++r.played;
    const Score full{list.num(f.scor1, rec), list.num(f.scor2, rec)};
    const Score half{list.num(f.scorp1, rec), list.num(f.scorp2, rec)};
    const Score s = r.halves ? football::goalsInPeriod(full, half, o.style == BacktestStyle::FirstHalf
                                                                       ? football::Half::First
                                                                       : football::Half::Second)
                             : full;
    const auto won = wins(s.home, s.away);
    // Counted before any price is looked at, so a win without a price is in hits but not in
    // pricedHits.
    for (int m = 0; m < kBacktestMarkets; ++m) hits[size_t(m)] += won[size_t(m)] ? 1 : 0;

    // Who scored first: rows without minute data count for neither side.
    if (football::hasMinuteData(list.raw(f.mgol, rec))) {
      const auto first = football::firstScorer(list.raw(f.mgolh, rec), list.raw(f.mgola, rec), tie, from, to);
      if (first == football::Side::Home) ++r.homeFirst;
      if (first == football::Side::Away) ++r.awayFirst;
    }
    if (r.halves) continue;

    const double home = list.num(f.cotaa, rec), draw = list.num(f.cotae, rec), away = list.num(f.cotad, rec);
    // A bet and its hit only where every price it needs is a price.
    auto back = [&](M m, double price) {
      if (!football::hasPrice(price)) return;
      stakes[size_t(m)].bet(price, won[size_t(m)]);
      pricedHits[size_t(m)] += won[size_t(m)] ? 1 : 0;
    };
    // Backs the two other outcomes together, so both prices are needed: with the draw price
    // absent, LayHome and LayAway get no bet for this game while LayDraw still can.
    auto cover = [&](M m, double a, double b) {
      if (!football::hasPrice(a) || !football::hasPrice(b)) return;
      stakes[size_t(m)].cover(a, b, won[size_t(m)]);
      pricedHits[size_t(m)] += won[size_t(m)] ? 1 : 0;
    };
    back(M::Home, home);
    back(M::Draw, draw);
    back(M::Away, away);
    back(M::Over25, list.num(f.cotao, rec));
    back(M::Under25, list.num(f.cotau, rec));
    cover(M::LayHome, draw, away);
    cover(M::LayDraw, home, away);
    cover(M::LayAway, home, draw);
    back(M::BothScore, list.num(f.gg, rec));
    back(M::NotBothScore, list.num(f.ng, rec));
    if (o.yield)
      for (int k = 0; k < 6; ++k) back(M(int(M::Over05) + k), list.num(f.lower[size_t(k)], rec));
  }

  for (int m = 0; m < kBacktestMarkets; ++m) {
    BacktestRow& row = r.rows[size_t(m)];
    // With 10 played games of which 8 are priced and 4 of those won, a priced row shows 4 of 8,
    // 50%. An unpriced row divides all its hits by 10, and its returns and yield stay 0.
    if (r.halves || (!o.yield && m >= kBacktestMainRows)) {
      // Hits and rates over every played row; no price looked at.
      row.bets = r.halves ? 0 : r.played;
      row.hits = hits[size_t(m)];
      row.rate = percent(row.hits, r.played);
      continue;
    }
    const FlatStake& s = stakes[size_t(m)];
    row.bets = s.stakes;
    row.hits = pricedHits[size_t(m)];
    row.returns = s.returns;
    row.rate = percent(row.hits, row.bets);
    row.yield = s.yield();
  }
  // The divisor is every played game, including those without minute data or without a first
  // scorer, so the two rates can add up to less than 100: 5 and 3 out of 10 give 50 and 30.
  r.homeFirstRate = percent(r.homeFirst, r.played);
  r.awayFirstRate = percent(r.awayFirst, r.played);
  return r;
}

std::string backtestRowText(const BacktestRow& row, bool halves) {
  std::string s = numfmt::str(row.hits, 5) + ", (" + numfmt::str(row.rate, 5, 2) + "%)";
  if (!halves) s += ",     " + numfmt::str(row.yield, 5, 2);
  return s;
}

std::string scoredFirstText(int count, double rate, bool halves) {
  BacktestRow row;
  row.hits = count;
  row.rate = rate;
  return backtestRowText(row, halves);
}

std::string withOddsText(const BacktestResult& r) {
  if (r.halves) return "With odds: 0";
  auto b = [&](M m) { return numfmt::str(r[m].bets, 5); };
  return "With odds: H:" + b(M::Home) + ",D:" + b(M::Draw) + ",A:" + b(M::Away) + ",O:" + b(M::Over25) +
         ",U:" + b(M::Under25);
}

}  // namespace zelkor::upcoming
