#pragma once
// Literal references of the rating maker's two reads, written as a reader
// of the rules would write them and sharing nothing with the engine's fast
// paths: the sample as one pass over every record of the match table, and
// the offered prices as the first record of the whole odds history sorted
// newest first, bookmaker descending. The oracle tests hold the engine to
// them; the benchmark times them beside it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "platform/text.h"
#include "ratingmaker/markets.h"
#include "ratingmaker/sample.h"

namespace zelkor::ratingmaker::reference {

inline int goalsIn(std::string_view s, int a, int b) {
  int n = 0;
  for (int i = a; i <= b && i <= int(s.size()); ++i) n += s[size_t(i - 1)] == '1' ? 1 : s[size_t(i - 1)] == 'D' ? 2 : 0;
  return n;
}

inline int number(std::string_view code) {
  const std::string t(text::trim(code));
  if (t.empty()) return -1;
  for (char c : t)
    if (c < '0' || c > '9') return -1;
  return std::stoi(t);
}

// zzprobtoscore over every record, in record order.
inline SampleResult sample(const Table& m, const SampleOptions& o) {
  const MatchFields f(m);
  const SampleSettings& s = o.settings;
  const int big = number(o.season);
  SampleResult out;
  for (int r = 1; r <= m.recordCount(); ++r) {
    if (m.isDeleted(r)) continue;
    if (o.league.empty() || std::string(text::trim(m.raw(f.codmeci, r).substr(0, 4))) != o.league) continue;
    const int small = number(m.raw(f.sezonul, r));
    bool season = true;
    if (s.range == SeasonRange::LastSeasons) season = big >= 0 && small >= 0 && small >= big - s.seasonsBack;
    if (s.range == SeasonRange::Current) season = big >= 0 && small >= 0 && small == big;
    if (!season) continue;
    if (text::trim(m.raw(f.stare, r)) != "J") continue;
    if (!(m.date(f.datameci, r) < o.before)) continue;
    const std::string_view h = m.raw(f.mgolh, r), a = m.raw(f.mgola, r);
    if (goalsIn(h, 1, 90) != m.num(f.scor1, r) || goalsIn(a, 1, 90) != m.num(f.scor2, r)) continue;
    ++out.played;
    if (s.homeElo && (m.num(f.elohomeo, r) < o.eloHome - s.eloWidth || m.num(f.elohomeo, r) > o.eloHome + s.eloWidth))
      continue;
    if (s.awayElo && (m.num(f.eloawayo, r) < o.eloAway - s.eloWidth || m.num(f.eloawayo, r) > o.eloAway + s.eloWidth))
      continue;
    ++out.games;
    double gh = 0, ga = 0;
    if (s.type == GoalsType::HalfTime) gh = m.num(f.scorp1, r), ga = m.num(f.scorp2, r);
    if (s.type == GoalsType::FullTime) gh = m.num(f.scor1, r), ga = m.num(f.scor2, r);
    if (s.type == GoalsType::Minutes)
      gh = goalsIn(h, s.firstMinute, s.lastMinute), ga = goalsIn(a, s.firstMinute, s.lastMinute);
    for (int k = 0; k < 10; ++k) {
      if (gh == k) ++out.homeCounts[size_t(k)];
      if (ga == k) ++out.awayCounts[size_t(k)];
    }
  }
  // Shares cut to tenths, the rest on the first column above 0.
  auto shares = [&](const std::array<int, 10>& c) {
    std::array<int, 10> t{};
    if (out.games == 0) return t;
    for (size_t k = 0; k < 10; ++k) t[k] = int(std::floor(1000.0 * c[k] / out.games + 1e-9));
    const int sum = std::accumulate(t.begin(), t.end(), 0);
    for (int& v : t)
      if (v > 0) {
        v += 1000 - sum;
        break;
      }
    return t;
  };
  out.home = shares(out.homeCounts);
  out.away = shares(out.awayCounts);
  return out;
}

// The snapshot of the whole history: every record sorted by `lastchange`
// descending and, at equal times, `bookie` descending, ties in record
// order.
inline std::vector<int> sortedSnapshot(const Table& odds) {
  const OddsFields f(odds);
  std::vector<int> rows = odds.rows();
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    if (odds.num(f.lastchange, a) != odds.num(f.lastchange, b))
      return odds.num(f.lastchange, a) > odds.num(f.lastchange, b);
    return text::trim(odds.raw(f.bookie, a)) > text::trim(odds.raw(f.bookie, b));
  });
  return rows;
}

// The offered prices of one match: each pair looked up by itself as the
// first record of the snapshot with its code, bet type and line.
inline std::array<double, kMarkets> offered(const Table& odds, const std::vector<int>& snapshot, std::string_view codmeci) {
  const OddsFields f(odds);
  std::array<double, kMarkets> out{};
  auto first = [&](std::string_view type, const double* line) -> int {
    for (int r : snapshot) {
      if (text::trim(odds.raw(f.codmeci, r)) != text::trim(codmeci)) continue;
      if (text::trim(odds.raw(f.bettype, r)) != type) continue;
      if (line && std::fabs(odds.num(f.odddraw, r) - *line) > 1e-9) continue;
      return r;
    }
    return 0;
  };
  if (int r = first("line", nullptr)) {
    out[kHomeWin] = odds.num(f.oddhome, r);
    out[kDraw] = odds.num(f.odddraw, r);
    out[kAwayWin] = odds.num(f.oddaway, r);
  }
  for (int n = 0; n < 5; ++n) {
    const double line = n + 0.5;
    if (int r = first("totals", &line)) {
      out[size_t(kOver05 + n)] = odds.num(f.oddhome, r);
      out[size_t(kUnder05 + n)] = odds.num(f.oddaway, r);
    }
  }
  if (int r = first("ggng", nullptr)) {
    out[kGG] = odds.num(f.oddhome, r);
    out[kNG] = odds.num(f.oddaway, r);
  }
  const auto& pairs = handicapPairs();
  for (size_t i = 0; i < pairs.size(); ++i) {
    const double line = pairs[i].thousandths / 1000.0;
    if (int r = first("spreads", &line)) {
      out[size_t(kHandicap + 2 * int(i))] = odds.num(f.oddhome, r);
      out[size_t(kHandicap + 2 * int(i) + 1)] = odds.num(f.oddaway, r);
    }
  }
  return out;
}

}  // namespace zelkor::ratingmaker::reference
