#include "advancedgoals/goalcounts.h"

#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "advancedgoals/goallists.h"
#include "advancedgoals/tallies.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "football/goalbands.h"
#include "football/goalminutes.h"

namespace zelkor::advancedgoals {

namespace {

// The counts one game adds to the 141 rows, by name.
struct Counter {
  std::unordered_map<std::string, int> won;
  void add(const std::string& name) { ++won[name]; }
};

}  // namespace

void goalCountMarkets(Table& market, const Table& games, int n) {
  const Field s1 = games.field("scor1"), s2 = games.field("scor2"), p1 = games.field("scorp1"),
              p2 = games.field("scorp2"), seq = games.field("sequence");
  // A histogram of the four counts and of the sequence's opening, so that
  // each distinct game is judged once.
  std::unordered_map<uint64_t, int> scores;
  std::unordered_map<std::string, int> orders;
  games.forEach([&](int r) {
    const auto clampCount = [](double v) { return uint64_t(v < 0 ? 0 : v > 4000 ? 4000 : v); };
    ++scores[clampCount(games.num(s1, r)) << 48 | clampCount(games.num(s2, r)) << 32 |
             clampCount(games.num(p1, r)) << 16 | clampCount(games.num(p2, r))];
    std::string_view q = games.raw(seq, r);
    while (!q.empty() && q.back() == ' ') q.remove_suffix(1);
    // Three characters and whether more follow say every order row.
    ++orders[std::string(q.substr(0, 3)) + (q.size() > 3 ? "+" : "")];
  });
  Counter c;
  std::unordered_map<std::string, int>& won = c.won;
  auto count = [&](const std::string& name, int k) { won[name] += k; };
  for (const auto& [key, k] : scores) {
    const int h = int(key >> 48 & 0xFFFF), a = int(key >> 32 & 0xFFFF), h1 = int(key >> 16 & 0xFFFF),
              a1 = int(key & 0xFFFF);
    const int h2 = h - h1, a2 = a - a1;
    const std::string d[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (h + a <= 9) count("FT " + d[h + a] + " goals", k);
    if (h1 + a1 >= 0 && h1 + a1 <= 5) count("1ST " + d[h1 + a1] + " goals", k);
    if (h2 + a2 >= 0 && h2 + a2 <= 5) count("2ND " + d[h2 + a2] + " goals", k);
    const struct {
      const char* prefix;
      int v;
    } sides[] = {{"FT H ", h}, {"1ST H ", h1}, {"2ND H ", h2}, {"FT A ", a}, {"1ST A ", a1}, {"2ND A ", a2}};
    for (const auto& s : sides) {
      if (s.v >= 0 && s.v <= 5) count(s.prefix + d[s.v] + " goals", k);
      for (int j = 0; j <= 4; ++j) {
        if (s.v > j) count(std::string(s.prefix) + "Over " + d[j] + ".5", k);
        else count(std::string(s.prefix) + "Under " + d[j] + ".5", k);
      }
    }
  }
  for (const auto& [q, k] : orders) {
    const bool more = !q.empty() && q.back() == '+';
    const std::string s = more ? q.substr(0, q.size() - 1) : q;
    if (s.empty()) {
      count("FT ---", k);
      continue;
    }
    count(s[0] == '1' ? "FT H Sc 1st" : s[0] == '2' ? "FT A Sc 1st" : "", k);
    count(s[0] == '1' ? "FT 1XX" : s[0] == '2' ? "FT 2XX" : "", k);
    if (s.size() >= 2) count("FT " + s.substr(0, 2) + "X", k);
    if (s.size() >= 3) count("FT " + s.substr(0, 3), k);
    if (!more && s.size() == 1) count("FT " + s + "--", k);
    if (!more && s.size() == 2) count("FT " + s + "-", k);
  }
  // The 141 rows: every name the catalogue lists after the tallies.
  const Field fMarket0 = market.field("market0"), fWon = market.field("won"), fWonpr = market.field("wonpr"),
              fOdds = market.field("odds"), fSort = market.field("marketsort");
  market.forEach([&](int r) {
    if (storedInt(market, fSort, r) <= kOutcomes) return;
    std::string name = market.str(fMarket0, r);
    const auto at = won.find(name);
    const int w = at == won.end() ? 0 : at->second;
    const double p = n > 0 ? 100.0 * w / n : 0.0;
    market.setNum(fWon, r, w);
    market.setNum(fWonpr, r, p);
    market.setNum(fOdds, r, fairOdds(p));
  });
}

GoalBandTexts goalBands(const Table& games, const std::vector<int>& rows, const GoalBandSettings& settings,
                        const Table* source) {
  // counts[row][kind][band], kinds as GoalKind less one. A goal adds to
  // three cells without a branch: what no caption shows (a sixth goal and
  // on, a goal after the next one, a minute outside the window) lands in
  // the last kind or the last band, never read.
  constexpr size_t kNoKind = 7, kOutside = football::kBands;
  std::array<std::array<std::array<int, football::kBands + 1>, 8>, 3> counts{};
  std::array<uint8_t, football::kMinutes + 1> bandAt{};  // by minute, band - 1
  for (int m = 0; m <= football::kMinutes; ++m) {
    const int b = football::bandOfMinute(m);
    bandAt[size_t(m)] = uint8_t(m < settings.from || m > settings.to || b == 0 ? kOutside : size_t(b - 1));
  }
  const GameGoalStrings strings(games, source);
  for (int r : rows) {
    const auto [h, a] = strings.of(r);
    // The k-th goal of a row (counted over the whole match, the window
    // aside) at minute m; the first inside the window is its next goal.
    std::array<int, 3> k{};
    std::array<bool, 3> next{};
    auto add = [&](size_t row, int m) {
      const int kth = ++k[row];
      const size_t b = bandAt[size_t(m)];
      auto& c = counts[row];
      ++c[0][b];
      ++c[kth <= 5 ? size_t(kth) : kNoKind][b];
      ++c[next[row] ? kNoKind : 6][b];
      next[row] = next[row] || b != kOutside;
    };
    // The walk the lists are written by: every goal of the two strings in
    // the merged order, a home goal first within a minute.
    football::forEachGoalInOrder(h, a, [&](int m, bool home) {
      add(home ? 0 : 1, m);
      if (!settings.firstGoalOnly || k[2] == 0) add(2, m);
    });
  }
  GoalBandTexts out;
  for (int row = 0; row < 3; ++row) {
    const int kind = int(settings.kinds[size_t(row)]) - 1;
    const std::array<int, football::kBands + 1>& c = counts[size_t(row)][size_t(kind < 0 || kind > 6 ? 0 : kind)];
    int total = 0;
    for (int b = 0; b < football::kBands; ++b) total += c[size_t(b)];
    char buf[32];
    std::snprintf(buf, sizeof buf, "%5d", total);
    out.totals[size_t(row)] = buf;
    for (int b = 0; b < football::kBands; ++b) {
      const int v = c[size_t(b)];
      std::string& cell = out.cells[size_t(row)][size_t(b)];
      if (v == 0) continue;
      if (!settings.percent) {
        std::snprintf(buf, sizeof buf, "%4d", v);
      } else {
        if (total == 0) continue;
        // Half away from zero, as every rounded figure of the program
        // (printf alone would round 6.25 to 6.2); a share that rounds to
        // 100 shows as the whole band does, without decimals.
        const double p = numfmt::roundTo(100.0 * v / total, 1);
        if (p >= 100) std::snprintf(buf, sizeof buf, "%4d", 100);
        else std::snprintf(buf, sizeof buf, "%4.1f", p);
      }
      cell = buf;
    }
  }
  return out;
}

}  // namespace zelkor::advancedgoals
