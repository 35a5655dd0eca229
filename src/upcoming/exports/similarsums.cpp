/*
 * Answers how often each bet won, and what it returned, over the played games inside a set of
 * rating and form windows, without visiting those games one by one. build sorts the played games
 * by league scope, home form, away form, home rating and away rating, and stores running sums over
 * that order. count finds the stretches of positions inside the windows, takes the difference of
 * the sums at their ends and then subtracts the games that are not before the asked day. prepare
 * must come before count: it rebuilds when the table or the league choice has changed and tells
 * whether the sums can be used.
 */
#include "upcoming/exports/similarsums.h"
#include "data/storednumber.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "football/markets.h"
#include "football/matchstate.h"
#include "football/stakes.h"

namespace zelkor::upcoming {

namespace {

// The groups: their first bet, their number of bets and the market that
// settles them.
struct Group {
  enum class Market { Result, GoalLine, BothScore };
  int firstBet;
  int bets;
  Market market;
  double line = 0;  // GoalLine: over is the group's first bet, under its second
};
using Market = Group::Market;
// The position in this table is the group's number and its bit in SimilarOutcome::priced. The
// first bets must agree with kFirstBet of the export, which maps bets back to groups.
constexpr std::array<Group, kKuvretGroups> kGroups = {{{0, 3, Market::Result},
                                                       {3, 2, Market::GoalLine, 2.5},
                                                       {5, 2, Market::GoalLine, 0.5},
                                                       {7, 2, Market::GoalLine, 1.5},
                                                       {9, 2, Market::GoalLine, 3.5},
                                                       {11, 2, Market::GoalLine, 4.5},
                                                       {13, 2, Market::BothScore}}};
// The position is the bet's number, so this order must follow the bets of kGroups: 0 to 2 for the
// result, then over before under for each line.
constexpr std::array<const char*, kKuvretBets> kBetPrices = {"cotaa",  "cotae",  "cotad",  "cotao",  "cotau",
                                                             "cotao0", "cotau0", "cotao1", "cotau1", "cotao3",
                                                             "cotau3", "cotao4", "cotau4", "gg",     "ng"};

// The bet of the group that the score wins, counted from the group's first.
int winnerOf(const Group& g, int home, int away) {
  const football::Score score{double(home), double(away)};
  switch (g.market) {
    case Market::Result: {
      const football::Sign sign = football::resultSign(score);
      return sign == football::Sign::Home ? 0 : sign == football::Sign::Draw ? 1 : 2;
    }
    case Market::BothScore: return football::bothScored(score) ? 0 : 1;
    case Market::GoalLine: break;
  }
  return football::isOver(score, g.line) ? 0 : 1;
}

// A window's whole values [lo, hi]: v >= centre - band and v <= centre +
// band hold for a whole v exactly when lo <= v <= hi. An untaken window
// takes every value; an empty one (or one beyond 32 bits) gives lo > hi.
struct Bounds {
  int32_t lo = INT32_MIN, hi = INT32_MAX;
  bool holds(int32_t v) const { return v >= lo && v <= hi; }
};
// A centre of 1500.5 with band 100 gives 1401 to 1600; with band 0 it gives 1501 to 1500, which is
// empty and returned as {1, 0}. The negated comparison also catches NaN. The range is checked
// before the casts, which would be undefined for values beyond 32 bits.
Bounds boundsOf(bool on, double centre, double band) {
  if (!on) return {};
  const double lo = std::ceil(centre - band), hi = std::floor(centre + band);
  if (!(lo <= hi) || lo > double(INT32_MAX) || hi < double(INT32_MIN)) return {1, 0};
  return {int32_t(std::max(lo, double(INT32_MIN))), int32_t(std::min(hi, double(INT32_MAX)))};
}

// Ratings and form values that the sums can key: whole numbers well
// inside 32 bits.
bool keyable(double v) { return v == std::floor(v) && std::fabs(v) < double(1 << 30); }

}  // namespace

std::array<NumberColumn, kKuvretBets> betPriceColumns(const Table& matches) {
  std::array<NumberColumn, kKuvretBets> price{};
  for (int b = 0; b < kKuvretBets; ++b) price[size_t(b)] = matches.numberColumn(matches.field(kBetPrices[size_t(b)]));
  return price;
}

// Records count from 1 and columns from 0. A game ending 2:1 with every price present wins bets 0,
// 3, 5, 7, 10, 12 and 13.
SimilarOutcome similarOutcome(const std::array<NumberColumn, kKuvretBets>& price, NumberColumn scor1,
                              NumberColumn scor2, int rec) {
  const size_t r = size_t(rec - 1);
  const int home = wholeIn(scor1[r]), away = wholeIn(scor2[r]);
  SimilarOutcome o;
  for (int g = 0; g < kKuvretGroups; ++g) {
    const Group& group = kGroups[size_t(g)];
    // One missing price drops the game from this group only: without a draw price it leaves the
    // result group but can still count for the goal lines.
    bool priced = true;
    for (int b = group.firstBet; b < group.firstBet + group.bets; ++b)
      priced = priced && football::hasPrice(price[size_t(b)][r]);
    if (!priced) continue;
    const int bet = group.firstBet + winnerOf(group, home, away);
    o.priced = uint8_t(o.priced | (1u << g));
    o.winner[size_t(g)] = uint8_t(bet);
    // Rounding to whole thousandths keeps the sums in integers, so 1.85 is added as 1850.
    o.price[size_t(g)] = int32_t(std::llround(price[size_t(bet)][r] * 1000));
  }
  return o;
}

// A failed build is remembered too, so a table that cannot be keyed is not scanned again on every
// call. Switching between one league and all leagues does force a rebuild.
bool SimilarSums::prepare(const Table& matches, bool byLeague) {
  if (!built_ || stamp_ != football::stampOf(matches) || byLeague_ != byLeague) build(matches, byLeague);
  return usable_;
}

void SimilarSums::build(const Table& matches, bool byLeague) {
  *this = SimilarSums{};
  stamp_ = football::stampOf(matches);
  built_ = true;
  byLeague_ = byLeague;
  const Field stare = matches.field("stare"), codmeci = matches.field("codmeci"), datameci = matches.field("datameci");
  const NumberColumn eloHome = matches.numberColumn(matches.field("elohomeo"));
  const NumberColumn eloAway = matches.numberColumn(matches.field("eloawayo"));
  const NumberColumn formHome = matches.numberColumn(matches.field("formah"));
  const NumberColumn formAway = matches.numberColumn(matches.field("formaa"));
  const std::array<NumberColumn, kKuvretBets> prices = betPriceColumns(matches);
  const NumberColumn scor1 = matches.numberColumn(matches.field("scor1"));
  const NumberColumn scor2 = matches.numberColumn(matches.field("scor2"));

  // Sorting moves the keys but not the outcomes, so id leads from a sorted key back to its
  // outcome.
  struct Key {
    int32_t scope, formHome, formAway, eloHome, eloAway, day, rec;
    uint32_t id;  // its outcome
  };
  std::vector<Key> keys;
  std::vector<SimilarOutcome> outcomes;
  bool whole = true;
  matches.forEach([&](int r) {
    if (!whole || !football::isPlayed(matches.raw(stare, r))) return;
    const size_t i = size_t(r - 1);
    // A single played game with a fractional or huge value gives up the sums for the whole table,
    // since integer keys could not reproduce its window tests. The remaining records are then
    // skipped.
    whole = keyable(eloHome[i]) && keyable(eloAway[i]) && keyable(formHome[i]) && keyable(formAway[i]);
    if (!whole) return;
    int32_t scope = 0;
    if (byLeague) {
      const std::string_view code = matches.raw(codmeci, r);
      // Scopes are numbered in order of first appearance, from 0 without gaps, so they can index
      // scopeBlock_ and scopeLate_.
      scope = scopes_.try_emplace(std::string(code.substr(0, std::min<size_t>(4, code.size()))), int32_t(scopes_.size()))
                  .first->second;
    }
    keys.push_back({scope, wholeIn(formHome[i]), wholeIn(formAway[i]), wholeIn(eloHome[i]), wholeIn(eloAway[i]),
                    matches.date(datameci, r).julian(), r, uint32_t(outcomes.size())});
    outcomes.push_back(similarOutcome(prices, scor1, scor2, r));
  });
  if (!whole || keys.size() >= UINT32_MAX) return;
  // count relies on this order: its binary searches need sorted forms and ratings, and its
  // stretches need matching games to lie side by side. The record number only makes ties
  // repeatable.
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.scope != b.scope) return a.scope < b.scope;
    if (a.formHome != b.formHome) return a.formHome < b.formHome;
    if (a.formAway != b.formAway) return a.formAway < b.formAway;
    if (a.eloHome != b.eloHome) return a.eloHome < b.eloHome;
    return a.eloAway != b.eloAway ? a.eloAway < b.eloAway : a.rec < b.rec;
  });

  const size_t n = keys.size();
  const int32_t scopes = byLeague ? int32_t(scopes_.size()) : 1;
  // sums_[i] covers the games before position i, so the stretch [from, to) is sums_[to] -
  // sums_[from]; the extra entry serves a stretch ending at n.
  sums_.resize(n + 1);
  eloAway_.resize(n);
  late_.resize(n);
  scopeBlock_.assign(size_t(scopes) + 1, UINT32_MAX);
  scopeLate_.assign(size_t(scopes) + 1, uint32_t(n));
  Lanes running;
  std::array<uint64_t, kLanes> totals{};
  for (size_t i = 0; i < n; ++i) {
    const Key& k = keys[i];
    // A block is a run of one scope and one pair of forms; a row is a run of one home rating
    // within a block. A new block starts a new row even if the rating repeats, so no row crosses a
    // block.
    const bool newBlock = i == 0 || k.scope != keys[i - 1].scope || k.formHome != keys[i - 1].formHome ||
                          k.formAway != keys[i - 1].formAway;
    if (newBlock) blocks_.push_back({k.scope, k.formHome, k.formAway, uint32_t(rowElo_.size())});
    if (newBlock || k.eloHome != keys[i - 1].eloHome) {
      rowElo_.push_back(k.eloHome);
      rowStart_.push_back(uint32_t(i));
    }
    if (i == 0 || k.scope != keys[i - 1].scope) scopeLate_[size_t(k.scope)] = uint32_t(i);
    sums_[i] = running;
    const SimilarOutcome& o = outcomes[k.id];
    for (int g = 0; g < kKuvretGroups; ++g) {
      if (!(o.priced >> g & 1u)) continue;
      const size_t bet = o.winner[size_t(g)];
      running.v[bet] += 1;
      // The 32-bit lanes may wrap here; the 64-bit totals beside them decide at the end whether
      // differences can be trusted.
      running.v[kKuvretBets + bet] += uint32_t(o.price[size_t(g)]);
      totals[bet] += 1;
      totals[kKuvretBets + bet] += uint64_t(o.price[size_t(g)]);
    }
    eloAway_[i] = k.eloAway;
    // Each entry carries its own keys and its position in the sorted order, because late_ is
    // reordered by day below.
    late_[i] = {k.day, k.eloHome, k.eloAway, k.formHome, k.formAway, uint32_t(i)};
  }
  sums_[n] = running;
  // Closes the last row, so that rowStart_[row + 1] can be read for every row.
  rowStart_.push_back(uint32_t(n));
  // Going backwards leaves each scope with its lowest block number. The end entry is set before
  // the closing block is added, so searches never reach that block.
  for (size_t b = blocks_.size(); b-- > 0;) scopeBlock_[size_t(blocks_[b].scope)] = uint32_t(b);
  scopeBlock_[size_t(scopes)] = uint32_t(blocks_.size());
  // A scope without games (only the one of every league can be) is empty
  // where the next begins.
  for (int32_t s = scopes; s-- > 0;) {
    scopeBlock_[size_t(s)] = std::min(scopeBlock_[size_t(s)], scopeBlock_[size_t(s) + 1]);
    scopeLate_[size_t(s)] = std::min(scopeLate_[size_t(s)], scopeLate_[size_t(s) + 1]);
  }
  // A closing block that holds no games: it only supplies firstRow as the end of the last real
  // block's rows.
  blocks_.push_back({scopes, 0, 0, uint32_t(rowElo_.size())});
  // Sorting inside each scope leaves the scopeLate_ limits valid and lets count find the first
  // game on or after a day by binary search.
  for (int32_t s = 0; s < scopes; ++s)
    std::sort(late_.begin() + scopeLate_[size_t(s)], late_.begin() + scopeLate_[size_t(s) + 1],
              [](const Late& a, const Late& b) { return a.day != b.day ? a.day < b.day : a.pos < b.pos; });
  // A difference of running sums kept modulo 2^32 is exact while every
  // counter's total fits in 32 bits.
  usable_ = std::all_of(totals.begin(), totals.end(), [](uint64_t t) { return t <= UINT32_MAX; });
}

void SimilarSums::count(const ChosenMatch& m, const SimilarWindows& w, std::array<int64_t, kLanes>& out) const {
  out.fill(0);
  if (!usable_) return;
  int32_t scope = 0;
  if (byLeague_) {
    const auto it = scopes_.find(m.codmeci.substr(0, std::min<size_t>(4, m.codmeci.size())));
    // A league that no played game has is not in the map, and the counts stay zero.
    if (it == scopes_.end()) return;
    scope = it->second;
  }
  const Bounds eh = boundsOf(w.homeElo, m.eloHome, w.eloBand), ea = boundsOf(w.awayElo, m.eloAway, w.eloBand),
               fh = boundsOf(w.homeForm, m.formHome, w.formBand), fa = boundsOf(w.awayForm, m.formAway, w.formBand);
  if (eh.lo > eh.hi || ea.lo > ea.hi || fh.lo > fh.hi || fa.lo > fa.hi) return;

  // The stretches of positions inside the windows, found first from the
  // small key columns; stretches that meet are one. The running sums at
  // their ends are asked for from memory as they are found and read after.
  thread_local std::vector<std::pair<uint32_t, uint32_t>> stretches;
  stretches.clear();
  auto ask = [&](uint32_t pos) {
    const char* at = reinterpret_cast<const char*>(&sums_[pos]);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
  };
  // The end of a stretch is asked for only when the next one begins, because until then it may
  // still be extended: [10, 14) followed by [14, 20) becomes [10, 20) and position 14 is never
  // read.
  auto stretch = [&](uint32_t from, uint32_t to) {
    if (!stretches.empty() && stretches.back().second == from) {
      stretches.back().second = to;
    } else {
      if (!stretches.empty()) ask(stretches.back().second);
      stretches.emplace_back(from, to);
      ask(from);
    }
  };
  const bool anyAway = !w.awayElo;
  auto blockLess = [](const Block& b, std::pair<int32_t, int32_t> v) {
    return b.formHome != v.first ? b.formHome < v.first : b.formAway < v.second;
  };
  const auto blocksEnd = blocks_.begin() + scopeBlock_[size_t(scope) + 1];
  auto block = std::lower_bound(blocks_.begin() + scopeBlock_[size_t(scope)], blocksEnd,
                                std::pair<int32_t, int32_t>(fh.lo, fa.lo), blockLess);
  while (block != blocksEnd && block->formHome <= fh.hi) {
    if (block->formAway < fa.lo || block->formAway > fa.hi) {
      // On to this home form's first away form inside, or the next home form's.
      const int32_t home = block->formAway < fa.lo ? block->formHome : block->formHome + 1;
      if (block->formAway > fa.hi && block->formHome == INT32_MAX) break;
      block = std::lower_bound(block, blocksEnd, std::pair<int32_t, int32_t>(home, fa.lo), blockLess);
      continue;
    }
    const auto rowsBegin = rowElo_.begin() + block->firstRow, rowsEnd = rowElo_.begin() + (block + 1)->firstRow;
    size_t row = size_t(std::lower_bound(rowsBegin, rowsEnd, eh.lo) - rowElo_.begin());
    const size_t rowEnd = size_t(rowsEnd - rowElo_.begin());
    if (anyAway) {
      // Without an away window every game of a row counts, and neighbouring rows touch, so all
      // rows inside the home window make one stretch.
      size_t last = row;
      while (last < rowEnd && rowElo_[last] <= eh.hi) ++last;
      if (last > row) stretch(rowStart_[row], rowStart_[last]);
    } else {
      for (; row < rowEnd && rowElo_[row] <= eh.hi; ++row) {
        // Away ratings ascend only within one row, so each row needs its own search.
        const auto first = eloAway_.begin() + rowStart_[row], end = eloAway_.begin() + rowStart_[row + 1];
        const auto from = std::lower_bound(first, end, ea.lo);
        const auto to = std::upper_bound(from, end, ea.hi);
        if (from != to) stretch(uint32_t(from - eloAway_.begin()), uint32_t(to - eloAway_.begin()));
      }
    }
    ++block;
  }
  if (!stretches.empty()) ask(stretches.back().second);
  // plus - minus, lane by lane, modulo 2^32.
  std::array<uint32_t, 32> plus{}, minus{};
  // Adding ends and starts separately may wrap, but the final difference is still right modulo
  // 2^32: a start of 4294967290 and an end of 5 give 11.
  auto take = [&](uint32_t from, uint32_t to) {
    const std::array<uint32_t, 32>&a = sums_[to].v, &b = sums_[from].v;
    for (size_t k = 0; k < 32; ++k) plus[k] += a[k], minus[k] += b[k];
  };
  for (const auto& [from, to] : stretches) take(from, to);
  // The games of the scope on or after the day go back out.
  const int32_t before = m.date.julian();
  const auto lateEnd = late_.begin() + scopeLate_[size_t(scope) + 1];
  // The stretches ignore dates, so games from the asked day on were counted too. This loop visits
  // each such game of the scope, so its cost grows with their number.
  auto late = std::lower_bound(late_.begin() + scopeLate_[size_t(scope)], lateEnd, before,
                               [](const Late& g, int32_t day) { return g.day < day; });
  for (; late != lateEnd; ++late)
    if (eh.holds(late->eloHome) && ea.holds(late->eloAway) && fh.holds(late->formHome) && fa.holds(late->formAway))
      take(late->pos + 1, late->pos);
  // The subtraction is cut to 32 bits before widening, so a wrapped difference becomes the true
  // count and not a negative number.
  for (size_t k = 0; k < size_t(kLanes); ++k) out[k] = int64_t(uint32_t(plus[k] - minus[k]));
}

}  // namespace zelkor::upcoming
