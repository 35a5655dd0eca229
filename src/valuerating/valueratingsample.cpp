// The league sample's sweeps: building a sample (valueratingsample.h) and
// counting a game's team figures and similar samples from it.

#include "football/markets.h"
#include "valuerating/valueratingsample.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace zelkor::valuerating {

void ValueRatingEngine::Samples::build(std::vector<SampleGame> g, int walk, int teams) {
  games = std::move(g);
  const size_t n = games.size();
  days.resize(n);
  dated.resize(n);
  for (auto& v : homeGoals) v.clear();
  for (auto& v : awayGoals) v.clear();
  if (walk == 0) {
    for (auto& v : homeGoals) v.assign(n + 1, 0);
    for (auto& v : awayGoals) v.assign(n + 1, 0);
  }
  // Teams as runs: count, place, then the sums along each run.
  teamStart.assign(size_t(teams) + 2, 0);
  for (const SampleGame& x : games) {
    ++teamStart[size_t(x.home + 1) + 1];
    if (x.away != x.home) ++teamStart[size_t(x.away + 1) + 1];
  }
  for (size_t t = 1; t < teamStart.size(); ++t) teamStart[t] += teamStart[t - 1];
  teamPos.resize(size_t(teamStart.back()));
  std::vector<int> fill(teamStart.begin(), teamStart.end() - 1);
  for (size_t i = 0; i < n; ++i) {
    const SampleGame& x = games[i];
    days[i] = x.day;
    teamPos[size_t(fill[size_t(x.home + 1)]++)] = int(i);
    if (x.away != x.home) teamPos[size_t(fill[size_t(x.away + 1)]++)] = int(i);
    if (walk == 0) {
      for (size_t k = 0; k < 11; ++k) {
        homeGoals[k][i + 1] = homeGoals[k][i];
        awayGoals[k][i + 1] = awayGoals[k][i];
      }
      ++homeGoals[size_t(std::min(x.hg, 10))][i + 1];
      ++awayGoals[size_t(std::min(x.ag, 10))][i + 1];
    }
    dated[i] = {x.eloHome, x.eloAway, int32_t(i), uint8_t(std::clamp(x.hg, 0, 10)), uint8_t(std::clamp(x.ag, 0, 10))};
  }
  teamSums.resize(teamPos.size() + size_t(teams) + 1);
  for (size_t t = 0; t + 1 < teamStart.size(); ++t) {
    TeamSums sum;
    TeamSums* out = teamSums.data() + size_t(teamStart[t]) + t;
    *out++ = sum;
    const int id = int(t) - 1;
    for (int k = teamStart[t]; k < teamStart[t + 1]; ++k) {
      const SampleGame& x = games[size_t(teamPos[size_t(k)])];
      const bool atHome = x.home == id;
      const int scored = atHome ? x.hg : x.ag, conceded = atHome ? x.ag : x.hg;
      ++sum.games;
      sum.goals += scored + conceded;
      sum.scored += scored;
      sum.conceded += conceded;
      if (football::bothScored(scored, conceded)) ++sum.gg;
      else ++sum.ng;
      *out++ = sum;
    }
  }
  auto blocks = [&](std::vector<EloEntry>& v, auto less) {
    v = dated;
    for (size_t b = 0; b < n; b += kBlock) std::sort(v.begin() + long(b), v.begin() + long(std::min(n, b + kBlock)), less);
  };
  byHomeElo.clear();
  byAwayElo.clear();
  if (walk == 1) blocks(byHomeElo, [](const EloEntry& x, const EloEntry& y) { return x.home < y.home; });
  if (walk == 2) blocks(byAwayElo, [](const EloEntry& x, const EloEntry& y) { return x.away < y.away; });
}

TeamFigures ValueRatingEngine::Samples::team(int id, int earlierCount) const {
  TeamFigures f;
  if (id + 1 < 0 || size_t(id + 1) + 1 >= teamStart.size()) return f;
  const size_t t = size_t(id + 1);
  const auto first = teamPos.begin() + teamStart[t], last = teamPos.begin() + teamStart[t + 1];
  const size_t k = size_t(std::lower_bound(first, last, earlierCount) - first);
  const TeamSums& sum = teamSums[size_t(teamStart[t]) + t + k];
  if (sum.games == 0) return f;
  const double g = sum.games;
  f.total = double(sum.goals) / g;
  f.scored = double(sum.scored) / g;
  f.received = double(sum.conceded) / g;
  f.gg = 100.0 * sum.gg / g;
  f.ng = 100.0 * sum.ng / g;
  return f;
}

SampleGoals ValueRatingEngine::Samples::similar(int earlierCount, bool home, bool away, double eh, double ea,
                                                double w) const {
  SampleGoals s;
  if (!home && !away) {
    for (size_t k = 0; k < 10; ++k) {
      s.home[k] = homeGoals[k][size_t(earlierCount)];
      s.away[k] = awayGoals[k][size_t(earlierCount)];
    }
    s.games = earlierCount;
    return s;
  }
  std::array<int, 11> hc{}, ac{};
  int n = 0;
  const bool both = home && away;
  const double lo = (home ? eh : ea) - w, hi = (home ? eh : ea) + w;
  const double alo = ea - w, ahi = ea + w;
  // Counted without a branch: whether a game of the window passes the
  // other side's test is a coin toss the processor cannot predict.
  auto take = [&](const EloEntry& g, int pass = 1) {
    hc[g.hg] += pass;
    ac[g.ag] += pass;
    n += pass;
  };
  // The walks test exactly what a plain scan tests: the limiting side's
  // rating in [lo, hi], with both sides the away rating in [alo, ahi].
  const size_t whole = size_t(earlierCount) / kBlock * kBlock;
  const std::vector<EloEntry>& byElo = home ? byHomeElo : byAwayElo;
  for (size_t b = 0; b < whole && !byElo.empty(); b += kBlock) {
    const auto first = byElo.begin() + long(b), last = first + long(kBlock);
    auto it = home ? std::lower_bound(first, last, lo, [](const EloEntry& x, double v) { return x.home < v; })
                   : std::lower_bound(first, last, lo, [](const EloEntry& x, double v) { return x.away < v; });
    if (home) {
      for (; it != last && it->home <= hi; ++it) take(*it, !both || (it->away >= alo && it->away <= ahi));
    } else {
      for (; it != last && it->away <= hi; ++it) take(*it);
    }
  }
  for (size_t i = byElo.empty() ? 0 : whole; i < size_t(earlierCount); ++i) {
    const EloEntry& g = dated[i];
    const double side = home ? g.home : g.away;
    take(g, (side >= lo) & (side <= hi) & (!both || ((g.away >= alo) & (g.away <= ahi))));
  }
  std::copy_n(hc.begin(), 10, s.home.begin());
  std::copy_n(ac.begin(), 10, s.away.begin());
  s.games = n;
  return s;
}

namespace {

// A node's goal counts in similarMany: home goals 0-10, then away goals
// 0-10. Counts of 16 bits, a cache line each, serve a sample of fewer than
// 65,536 games: their sums are taken modulo 2^16, and every true count
// (at most the sample's size) is below it, so each comes out exact.
template <class Count, size_t Width>
struct alignas(Width * sizeof(Count) == 64 ? 64 : alignof(Count)) GoalCounts {
  std::array<Count, Width> v{};
  Count& operator[](size_t i) { return v[i]; }
  const Count& operator[](size_t i) const { return v[i]; }
};

}  // namespace

void ValueRatingEngine::Samples::similarMany(std::span<const int> earlier, std::span<const double> eh,
                                             std::span<const double> ea, bool home, bool away, double w,
                                             std::vector<SampleGoals>& out, size_t narrowBelow,
                                             size_t scanned) const {
  if (dated.size() < std::min<size_t>(narrowBelow, 65536))
    similarManyIn<GoalCounts<uint16_t, 32>>(earlier, eh, ea, home, away, w, out, scanned);
  else
    similarManyIn<GoalCounts<int32_t, 22>>(earlier, eh, ea, home, away, w, out, scanned);
}

namespace {

// The first place in sorted `v` (n > 0 values) whose value is not below
// `lo`, and the first whose value is above `hi`: lower_bound and
// upper_bound, the two searches interleaved and without branches, so
// that their reads overlap.
inline std::pair<size_t, size_t> windowIn(const double* v, size_t n, double lo, double hi) {
  const double *l = v, *u = v;
  for (size_t len = n; len > 1;) {
    const size_t half = len / 2;
    l = l[half - 1] < lo ? l + half : l;
    u = u[half - 1] <= hi ? u + half : u;
    len -= half;
  }
  return {size_t(l - v) + (*l < lo), size_t(u - v) + (*u <= hi)};
}

}  // namespace

template <class Counts>
void ValueRatingEngine::Samples::similarManyIn(std::span<const int> earlier, std::span<const double> eh,
                                               std::span<const double> ea, bool home, bool away, double w,
                                               std::vector<SampleGoals>& out, size_t scanned) const {
  constexpr size_t kWidth = sizeof(Counts{}.v) / sizeof(Counts{}.v[0]);
  const size_t n = dated.size();
  const bool both = home && away;
  auto primary = [&](const EloEntry& e) { return home ? e.home : e.away; };
  std::vector<int> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = int(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const double x = primary(dated[size_t(a)]), y = primary(dated[size_t(b)]);
    return x < y || (x == y && a < b);
  });
  std::vector<double> sortedPrimary(n);
  std::vector<int> rank(n);
  // The games in rank order, as a scanned node reads them.
  std::vector<EloEntry> byRank(n);
  for (size_t i = 0; i < n; ++i) {
    sortedPrimary[i] = primary(dated[size_t(order[i])]);
    rank[size_t(order[i])] = int(i);
    byRank[i] = dated[size_t(order[i])];
  }
  // Node j (1 to n) holds ranks j - lowbit(j) to j - 1. A node of more than
  // `scanned` ranks keeps them by away rating (when both sides count) with
  // running goal counts; a smaller one is read game by game, a game counting
  // once it is in (its place is below the games entered).
  auto counted = [&](size_t lb) { return lb > scanned; };
  std::vector<size_t> start(n + 2, 0);
  for (size_t j = 1; j <= n; ++j) {
    const size_t lb = j & (~j + 1);
    start[j + 1] = start[j] + (counted(lb) ? lb : 0);
  }
  // Per counted node: its away ratings in order, for the searches, and
  // where each of its ranks lies in that order, for the inserts.
  std::vector<double> awayIn(both ? start[n + 1] : 0);
  std::vector<uint32_t> slotOf(both ? start[n + 1] : 0);
  if (both) {
    std::vector<std::pair<double, int>> inner;
    for (size_t j = 1; j <= n; ++j) {
      const size_t lb = j & (~j + 1);
      if (!counted(lb)) continue;
      inner.resize(lb);
      for (size_t t = 0; t < lb; ++t) inner[t] = {byRank[j - lb + t].away, int(t)};
      std::sort(inner.begin(), inner.end(), [&](const auto& x, const auto& y) {
        return x.first < y.first || (x.first == y.first && byRank[j - lb + size_t(x.second)].pos < byRank[j - lb + size_t(y.second)].pos);
      });
      for (size_t t = 0; t < lb; ++t) {
        awayIn[start[j] + t] = inner[t].first;
        slotOf[start[j] + size_t(inner[t].second)] = uint32_t(t);
      }
    }
  }
  std::vector<Counts> tree(start[n + 1], Counts{});
  auto insert = [&](int pos) {
    const EloEntry& e = dated[size_t(pos)];
    const size_t r = size_t(rank[size_t(pos)]);
    for (size_t j = r + 1; j <= n; j += j & (~j + 1)) {
      const size_t lb = j & (~j + 1);
      if (!counted(lb)) continue;
      // Unsorted nodes keep rank order.
      const size_t t = both ? slotOf[start[j] + r + lb - j] : r + lb - j;
      for (size_t k = t + 1; k <= lb; k += k & (~k + 1)) {
        Counts& c = tree[start[j] + k - 1];
        ++c[e.hg];
        ++c[11 + size_t(e.ag)];
      }
    }
  };
  auto addPrefix = [&](size_t j, size_t upto, Counts& acc, int sign) {
    for (size_t k = upto; k > 0; k -= k & (~k + 1)) {
      const Counts& c = tree[start[j] + k - 1];
      if (sign > 0)
        for (size_t i = 0; i < kWidth; ++i) acc[i] += c[i];
      else
        for (size_t i = 0; i < kWidth; ++i) acc[i] -= c[i];
    }
  };
  int in = 0;
  // One node's games with, when both sides count, the away rating in [alo, ahi].
  auto node = [&](size_t j, double alo, double ahi, Counts& acc, int sign) {
    const size_t lb = j & (~j + 1);
    if (!counted(lb)) {
      using Count = std::remove_reference_t<decltype(acc[0])>;
      for (size_t t = j - lb; t < j; ++t) {
        const EloEntry& g = byRank[t];
        const Count pass = Count((g.pos < in) & (!both || ((g.away >= alo) & (g.away <= ahi))));
        if (sign > 0) acc[g.hg] += pass, acc[11 + size_t(g.ag)] += pass;
        else acc[g.hg] -= pass, acc[11 + size_t(g.ag)] -= pass;
      }
      return;
    }
    if (!both) {
      addPrefix(j, lb, acc, sign);
      return;
    }
    const auto [l, u] = windowIn(awayIn.data() + start[j], lb, alo, ahi);
    if (u <= l) return;
    addPrefix(j, u, acc, sign);
    addPrefix(j, l, acc, -sign);
  };
  // Ranks [a, b): the nodes down from b less those down from a, the
  // nodes both reach left out.
  auto rankRange = [&](size_t a, size_t b, double alo, double ahi, Counts& acc) {
    while (a != b) {
      if (b > a) {
        node(b, alo, ahi, acc, 1);
        b -= b & (~b + 1);
      } else {
        node(a, alo, ahi, acc, -1);
        a -= a & (~a + 1);
      }
    }
  };
  std::vector<size_t> queries(earlier.size());
  for (size_t q = 0; q < queries.size(); ++q) queries[q] = q;
  std::stable_sort(queries.begin(), queries.end(), [&](size_t a, size_t b) { return earlier[a] < earlier[b]; });
  out.assign(earlier.size(), SampleGoals{});
  for (size_t q : queries) {
    while (in < earlier[q]) insert(in++);
    const double centre = home ? eh[q] : ea[q];
    const size_t a = size_t(std::lower_bound(sortedPrimary.begin(), sortedPrimary.end(), centre - w) - sortedPrimary.begin());
    const size_t b = size_t(std::upper_bound(sortedPrimary.begin(), sortedPrimary.end(), centre + w) - sortedPrimary.begin());
    Counts acc{};
    if (b > a) rankRange(a, b, ea[q] - w, ea[q] + w, acc);
    SampleGoals& s = out[q];
    for (size_t k = 0; k < 10; ++k) s.home[k] = acc[k], s.away[k] = acc[11 + k];
    for (size_t k = 0; k < 11; ++k) s.games += acc[k];
  }
}

void ValueRatingEngine::Samples::similarStretched(std::span<const int> earlier, std::span<const double> eh,
                                                  std::span<const double> ea, bool home, bool away, double w,
                                                  size_t span, std::span<const int32_t> byHome,
                                                  std::span<const int32_t> byAway,
                                                  std::vector<SampleGoals>& out) const {
  using Counts = std::array<int32_t, 22>;  // home goals 0-10, then away goals 0-10
  const size_t n = dated.size();
  const bool both = home && away;
  auto primary = [&](const EloEntry& e) { return home ? e.home : e.away; };
  const std::span<const int32_t> byPrimary = home ? byHome : byAway;
  // The away ranks (1-based tree positions) when both windows count.
  std::vector<int32_t> awayRank(n, 1);
  std::vector<double> sortedAway;
  if (both) {
    sortedAway.resize(n);
    for (size_t i = 0; i < n; ++i) {
      sortedAway[i] = dated[size_t(byAway[i])].away;
      awayRank[size_t(byAway[i])] = int32_t(i + 1);
    }
  }
  const size_t treeSize = both ? n : 1;
  std::vector<Counts> tree(treeSize + 1);

  std::vector<size_t> queries(earlier.size());
  for (size_t q = 0; q < queries.size(); ++q) queries[q] = q;
  std::stable_sort(queries.begin(), queries.end(), [&](size_t a, size_t b) { return earlier[a] < earlier[b]; });
  out.assign(earlier.size(), SampleGoals{});
  std::vector<Counts> acc(earlier.size());
  // The away window of each game as tree ranks (l, u]; (0, 1] without one.
  std::vector<std::pair<size_t, size_t>> awayWindow(earlier.size(), {0, 1});
  if (both)
    for (size_t q = 0; q < earlier.size(); ++q) {
      const size_t l = size_t(std::lower_bound(sortedAway.begin(), sortedAway.end(), ea[q] - w) - sortedAway.begin());
      const size_t u = size_t(std::upper_bound(sortedAway.begin(), sortedAway.end(), ea[q] + w) - sortedAway.begin());
      awayWindow[q] = {l, std::max(l, u)};
    }
  struct Event {
    size_t entered;  // games of the stretch's earlier part in the sweep
    size_t query;
    int sign;
  };
  std::vector<int32_t> stretch;  // its earlier games by the limiting rating
  std::vector<double> stretchPrimary;
  std::vector<Event> events;
  for (size_t c0 = 0; c0 < queries.size();) {
    const int start = earlier[queries[c0]];
    size_t c1 = c0 + 1;
    while (c1 < queries.size() && size_t(earlier[queries[c1]] - start) <= span) ++c1;

    stretch.clear();
    stretchPrimary.clear();
    for (int32_t pos : byPrimary)
      if (pos < start) {
        stretch.push_back(pos);
        stretchPrimary.push_back(primary(dated[size_t(pos)]));
      }
    events.clear();
    for (size_t c = c0; c < c1; ++c) {
      const size_t q = queries[c];
      const double centre = home ? eh[q] : ea[q];
      const size_t a = size_t(std::lower_bound(stretchPrimary.begin(), stretchPrimary.end(), centre - w) - stretchPrimary.begin());
      const size_t b = size_t(std::upper_bound(stretchPrimary.begin(), stretchPrimary.end(), centre + w) - stretchPrimary.begin());
      if (b <= a || awayWindow[q].second == awayWindow[q].first) continue;
      events.push_back({a, q, -1});
      events.push_back({b, q, 1});
    }
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) { return x.entered < y.entered; });
    std::fill(tree.begin(), tree.end(), Counts{});
    size_t entered = 0;
    auto prefix = [&](size_t upto, Counts& into, int sign) {
      for (size_t j = upto; j > 0; j -= j & (~j + 1))
        for (size_t i = 0; i < 22; ++i) into[i] += sign * tree[j][i];
    };
    for (const Event& e : events) {
      for (; entered < e.entered; ++entered) {
        const EloEntry& g = dated[size_t(stretch[entered])];
        for (size_t j = size_t(awayRank[size_t(stretch[entered])]); j <= treeSize; j += j & (~j + 1)) {
          ++tree[j][g.hg];
          ++tree[j][11 + size_t(g.ag)];
        }
      }
      prefix(awayWindow[e.query].second, acc[e.query], e.sign);
      prefix(awayWindow[e.query].first, acc[e.query], -e.sign);
    }
    // The games from the stretch's start to each game, one by one.
    for (size_t c = c0; c < c1; ++c) {
      const size_t q = queries[c];
      const double lo = (home ? eh[q] : ea[q]) - w, hi = (home ? eh[q] : ea[q]) + w;
      const double alo = ea[q] - w, ahi = ea[q] + w;
      Counts& into = acc[q];
      for (size_t i = size_t(start); i < size_t(earlier[q]); ++i) {
        const EloEntry& g = dated[i];
        const double side = primary(g);
        const int pass = (side >= lo) & (side <= hi) & (!both || ((g.away >= alo) & (g.away <= ahi)));
        into[g.hg] += pass;
        into[11 + size_t(g.ag)] += pass;
      }
    }
    c0 = c1;
  }
  for (size_t q = 0; q < earlier.size(); ++q) {
    SampleGoals& s = out[q];
    for (size_t k = 0; k < 10; ++k) s.home[k] = acc[q][k], s.away[k] = acc[q][11 + k];
    for (size_t k = 0; k < 11; ++k) s.games += acc[q][k];
  }
}

}  // namespace zelkor::valuerating
