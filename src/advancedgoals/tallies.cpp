/*
 * Turns the scores of a run's games into outcome counts, and those counts into percentages, fair
 * odds and yields. One scoring routine judges a single part of a game and adds a weight to each
 * outcome met. The plain count and the minute walk both feed it from a histogram cell with the
 * cell's number of games as weight, while the yields call it game by game, since prices differ
 * between games that share a score. The walk first reads the goal strings into per-minute event
 * lists, in parallel chunks, then replays those lists on one thread. No state outlives a call.
 */
#include "advancedgoals/tallies.h"

#include <cmath>

#include "football/markets.h"
#include "football/stakes.h"
#include "platform/parallel.h"

namespace zelkor::advancedgoals {

namespace {

constexpr std::array<PricedOutcome, kPricedOutcomes> kPriced = {{
    {outcome::kHomeWin, 0},    {outcome::kDraw, 1},       {outcome::kAwayWin, 2},
    {outcome::kOver + 0, 3},   {outcome::kOver + 1, 4},   {outcome::kOver + 2, 5},
    {outcome::kOver + 3, 6},   {outcome::kOver + 4, 7},   {outcome::kUnder + 0, 8},
    {outcome::kUnder + 1, 9},  {outcome::kUnder + 2, 10}, {outcome::kUnder + 3, 11},
    {outcome::kUnder + 4, 12}, {outcome::kGG, 13},        {outcome::kNG, 14},
}};

// Adds `weight` to every outcome of one part that a count (h, a) meets.
inline void addPart(std::array<int, kOutcomes>& won, int part, int h, int a, bool swap, int weight) {
  // Start of the part's own block of 45 counters: part 1 begins at index 45, part 2 at 90.
  int* w = won.data() + part * kOutcomesPerPart;
  const football::Sign sign = football::resultSign(h, a);
  const int result = sign == football::Sign::Home ? outcome::kHomeWin
                     : sign == football::Sign::Draw ? outcome::kDraw
                                                    : outcome::kAwayWin;
  // Swapping maps 0 to 2 and 2 to 0; a draw stays 1. Only the result is swapped: the correct score
  // below keeps home first in either view.
  w[swap && result != outcome::kDraw ? 2 - result : result] += weight;
  const int total = h + a;
  for (int line = 0; line <= 6; ++line) w[total > line ? outcome::kOver + line : outcome::kUnder + line] += weight;
  // A 2-1 goes to 17 + 5 * 2 + 1 = 28. The lower bounds matter too: a second-half count is a
  // difference and can be negative when the stored half-time score exceeds the full one, and it
  // must not index outside the score cells.
  if (h >= 0 && h <= 4 && a >= 0 && a <= 4) w[outcome::kScore + 5 * h + a] += weight;
  else w[outcome::kOther] += weight;
  w[football::bothScored(h, a) ? outcome::kGG : outcome::kNG] += weight;
}

inline void addGame(std::array<int, kOutcomes>& won, const TallyScore& s, bool swap, int weight) {
  addPart(won, 0, s.h, s.a, swap, weight);
  addPart(won, 1, s.h1, s.a1, swap, weight);
  addPart(won, 2, s.h - s.h1, s.a - s.a1, swap, weight);
}

// The histogram: a cell for each (h, a, h1, a1, away) with counts 0-15.
class Histogram {
 public:
  // 2^17 cells: four counts of 4 bits each plus one bit for the side.
  Histogram() : cells_(size_t(1) << 17, 0), seen_(size_t(1) << 17, 0) {}

  // The unsigned cast turns a negative count into a huge one, so this one test refuses both ends.
  // A score that fails it must not reach key(), where its bits would run into the neighbouring
  // count.
  static bool fits(const TallyScore& s) {
    return unsigned(s.h) < 16 && unsigned(s.a) < 16 && unsigned(s.h1) < 16 && unsigned(s.a1) < 16;
  }
  // A 2-1 game, 1-0 at half time, with the away flag set gives 2 + 16 + 256 + 0 + 65536 = 65810.
  static uint32_t key(const TallyScore& s, bool away) {
    return uint32_t(s.h) | uint32_t(s.a) << 4 | uint32_t(s.h1) << 8 | uint32_t(s.a1) << 12 | uint32_t(away) << 16;
  }
  void add(uint32_t k, int by) {
    // A cell is listed once, on first use, and stays listed when its count falls back to 0.
    // Listing it again on a refill would make countInto() add its games twice.
    if (!seen_[k]) {
      seen_[k] = 1;
      used_.push_back(k);
    }
    cells_[k] += by;
  }
  void countInto(std::array<int, kOutcomes>& won) const {
    for (uint32_t k : used_) {
      const int c = cells_[k];
      // Cells emptied by games that moved on during a walk are still listed.
      if (c == 0) continue;
      const TallyScore s{int(k & 15), int(k >> 4 & 15), int(k >> 8 & 15), int(k >> 12 & 15)};
      addGame(won, s, (k >> 16) & 1, c);
    }
  }

 private:
  std::vector<int> cells_;
  std::vector<uint8_t> seen_;
  std::vector<uint32_t> used_;
};


}  // namespace

std::span<const PricedOutcome, kPricedOutcomes> pricedOutcomes() { return kPriced; }

// Rounds rather than truncates, so a product that lands just below a whole number is not a
// thousandth short: 1.85 gives 1850.
int32_t priceThousandths(double price) { return int32_t(std::llround(price * 1000)); }

bool outcomeHappened(int j, int h, int a, bool teamAway) {
  std::array<int, kOutcomes> won{};
  addPart(won, 0, h, a, teamAway, 1);
  return won[size_t(j)] != 0;
}

// `away` is either empty or holds one entry per score, as it is read by the same index.
TallyCounts Tallies::count(std::span<const TallyScore> scores, std::span<const uint8_t> away) {
  TallyCounts out;
  out.n = int(scores.size());
  Histogram hist;
  for (size_t i = 0; i < scores.size(); ++i) {
    const bool swap = !away.empty() && away[i];
    if (Histogram::fits(scores[i])) hist.add(Histogram::key(scores[i], swap), 1);
    else addGame(out.won, scores[i], swap, 1);
  }
  hist.countInto(out.won);
  return out;
}

void Tallies::walk(std::span<const TallyGame> games, int first, int last,
                   const std::function<void(int, const TallyCounts&)>& each, std::vector<TallyScore>* final,
                   unsigned threads, size_t chunkGames) {
  // Cleared before the early return, so an empty range leaves no scores of an earlier call behind.
  if (final) final->clear();
  if (first > last) return;
  first = std::max(first, 1);
  // The goals of each minute after the first: (game, home, away). Each
  // chunk of games lists its own; a minute's events are then the chunks'
  // lists in chunk order, as one pass over the games would list them.
  struct Event {
    uint32_t game;
    uint8_t home, away;
  };
  // Lists are indexed by the minute itself, which leaves entry 0 unused.
  const size_t minutes = size_t(std::max(last, 1)) + 1;
  std::vector<TallyScore> now(games.size());
  auto readGame = [&](size_t i, std::vector<std::vector<Event>>& byMinute) {
    const TallyGame& g = games[i];
    TallyScore s;
    const int through = std::min(first, 90);
    forEachGoalMinute(g.mgolh, 1, through, [&](int, int n) { s.h += n; });
    forEachGoalMinute(g.mgola, 1, through, [&](int, int n) { s.a += n; });
    if (first <= 45) {
      s.h1 = s.h;
      s.a1 = s.a;
    } else {
      // The half-time pair keeps what the game held before the walk.
      s.h1 = g.storedHalfHome;
      s.a1 = g.storedHalfAway;
    }
    now[i] = s;
    // A minute of goals of both sides is one event, as a walk of every
    // minute would meet it: the home goals give the event, the away goals
    // of the same minute join it.
    const int to = std::min(last, 90);
    // Starts one minute later because the goals up to `first` are already in the starting score.
    forEachGoalMinute(g.mgolh, first + 1, to, [&](int m, int n) {
      byMinute[size_t(m)].push_back({uint32_t(i), uint8_t(n), uint8_t(0)});
    });
    forEachGoalMinute(g.mgola, first + 1, to, [&](int m, int n) {
      std::vector<Event>& events = byMinute[size_t(m)];
      // Looking at the last event is enough: a chunk reads its games one after another, so a home
      // goal of this game in minute m was the latest one added there.
      if (!events.empty() && events.back().game == uint32_t(i)) events.back().away = uint8_t(n);
      else events.push_back({uint32_t(i), uint8_t(0), uint8_t(n)});
    });
  };
  const size_t chunk = std::max<size_t>(1, chunkGames);
  const size_t chunks = (games.size() + chunk - 1) / chunk;
  std::vector<std::vector<std::vector<Event>>> eventsOf(chunks, std::vector<std::vector<Event>>(minutes));
  // Each task writes only its own event lists and its own games' entries in `now`, so the tasks
  // need no lock.
  parallelFor(chunks, chunks < 2 ? 1u : std::max(1u, threads), [&](size_t c) {
    for (size_t i = c * chunk; i < std::min(games.size(), (c + 1) * chunk); ++i) readGame(i, eventsOf[c]);
  });
  std::vector<std::vector<Event>> byMinute(minutes);
  for (size_t m = 0; m < minutes; ++m) {
    size_t count = 0;
    for (const auto& e : eventsOf) count += e[m].size();
    byMinute[m].reserve(count);
    for (auto& e : eventsOf) {
      byMinute[m].insert(byMinute[m].end(), e[m].begin(), e[m].end());
      // Swapping with an empty vector releases the chunk's memory at once, where clear() would
      // keep it.
      std::vector<Event>().swap(e[m]);
    }
  }

  // A game whose counts fit the histogram is known by its cell alone (the
  // cell holds the whole score and the side), a small array that stays in
  // the cache; the others keep their score in `now` and are judged on their
  // own.
  constexpr uint32_t kOutside = ~0u;
  Histogram hist;
  std::vector<uint32_t> outside;  // games judged on their own
  std::vector<uint32_t> cellOf(games.size(), kOutside);
  for (size_t i = 0; i < games.size(); ++i) {
    if (Histogram::fits(now[i])) {
      cellOf[i] = Histogram::key(now[i], games[i].teamAway);
      hist.add(cellOf[i], 1);
    } else {
      outside.push_back(uint32_t(i));
    }
  }
  auto scoreOf = [](uint32_t k) {
    return TallyScore{int(k & 15), int(k >> 4 & 15), int(k >> 8 & 15), int(k >> 12 & 15)};
  };
  for (int k = first; k <= last; ++k) {
    // Minutes past 90 have empty lists, so their tallies repeat the score last reached.
    if (k > first && size_t(k) < byMinute.size()) {
      for (const Event& e : byMinute[size_t(k)]) {
        const uint32_t cell = cellOf[e.game];
        TallyScore s = cell == kOutside ? now[e.game] : scoreOf(cell);
        s.h += e.home;
        s.a += e.away;
        // From minute 46 the half-time pair stays frozen, and later goals show up in the
        // second-half difference.
        if (k <= 45) {
          s.h1 = s.h;
          s.a1 = s.a;
        }
        if (cell == kOutside) {
          now[e.game] = s;
          continue;
        }
        // The game must leave its old cell before it enters the next, or it would be counted in
        // both.
        hist.add(cell, -1);
        if (Histogram::fits(s)) {
          cellOf[e.game] = Histogram::key(s, (cell >> 16) & 1);
          hist.add(cellOf[e.game], 1);
        } else {
          // From here on `now` holds the game's current score. Later goals take the branch above,
          // so the game enters `outside` only once and never returns to a cell.
          cellOf[e.game] = kOutside;
          now[e.game] = s;
          outside.push_back(e.game);
        }
      }
    }
    TallyCounts c;
    c.n = int(games.size());
    hist.countInto(c.won);
    for (uint32_t i : outside) addGame(c.won, now[i], games[i].teamAway, 1);
    each(k, c);
  }
  // For games still in a cell, `now` holds the starting score, so it is refreshed from the cell
  // before being handed over.
  if (final)
    for (size_t i = 0; i < games.size(); ++i)
      if (cellOf[i] != kOutside) now[i] = scoreOf(cellOf[i]);
  if (final) *final = std::move(now);
}

OutcomeFigures figuresOf(const TallyCounts& c) {
  OutcomeFigures f;
  for (int part = 0; part < 3; ++part) {
    for (int j = 0; j < kOutcomesPerPart; ++j) {
      const size_t i = size_t(part * kOutcomesPerPart + j);
      double p = c.n > 0 ? 100.0 * c.won[i] / c.n : 0;
      // The GG count sits just before NG. Taking NG as the remainder makes the pair add up to 100:
      // GG won by 3 of 8 games gives 37.5 and 62.5.
      if (j == outcome::kNG && c.n > 0) p = 100 - 100.0 * c.won[i - 1] / c.n;
      f.wonpr[i] = p;
      f.odds[i] = fairOdds(p);
    }
  }
  return f;
}

// `prices` must hold one entry per score, in the same order.
std::array<double, kPricedOutcomes> yieldsOf(std::span<const TallyScore> scores, std::span<const TallyPrices> prices,
                                             std::span<const uint8_t> away, unsigned threads, size_t chunkGames) {
  struct Sums {
    std::array<int64_t, kPricedOutcomes> returns{}, stakes{};
  };
  const size_t chunk = std::max<size_t>(1, chunkGames);
  const size_t chunks = (scores.size() + chunk - 1) / chunk;
  std::vector<Sums> partial(chunks);
  parallelFor(chunks, chunks < 2 ? 1u : std::max(1u, threads), [&](size_t c) {
    Sums& sums = partial[c];
    for (size_t i = c * chunk; i < std::min(scores.size(), (c + 1) * chunk); ++i) {
      const bool swap = !away.empty() && away[i];
      std::array<int, kOutcomes> won{};
      addPart(won, 0, scores[i].h, scores[i].a, swap, 1);
      for (int k = 0; k < kPricedOutcomes; ++k) {
        const int32_t price = prices[i][size_t(kPriced[size_t(k)].price)];
        if (!football::hasPrice(price / 1000.0)) continue;  // a price of 1 or less is no bet
        ++sums.stakes[size_t(k)];
        // A winning bet returns its whole price, stake included; the stake is taken off at the
        // end.
        if (won[size_t(kPriced[size_t(k)].outcome)]) sums.returns[size_t(k)] += price;
      }
    }
  });
  std::array<int64_t, kPricedOutcomes> returns{};
  std::array<int64_t, kPricedOutcomes> stakes{};
  for (const Sums& p : partial)
    for (int k = 0; k < kPricedOutcomes; ++k) {
      returns[size_t(k)] += p.returns[size_t(k)];
      stakes[size_t(k)] += p.stakes[size_t(k)];
    }
  std::array<double, kPricedOutcomes> out{};
  for (int k = 0; k < kPricedOutcomes; ++k) {
    const int64_t m = stakes[size_t(k)];
    // Three bets with winners at 1.85 and 2.10 return 3950 against 3000 staked, a yield of about
    // 31.67. An outcome without a bet yields 0 instead of dividing by zero.
    out[size_t(k)] = m == 0 ? 0 : 100.0 * double(returns[size_t(k)] - 1000 * m) / double(1000 * m);
  }
  return out;
}

}  // namespace zelkor::advancedgoals
