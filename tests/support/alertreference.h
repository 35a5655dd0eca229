#pragma once
// The condition evaluation of the early alerts written as its steps read,
// one pass over the records of a match table per call, for the tests and
// the benchmark that hold the evaluator to it. Nothing of src/alerts or of
// the football kit's variant table is used: the positions are read as
// xBase's VAL reads them and the variants are the table of the steps.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/release.h"
#include "data/table.h"

namespace zelkor::testing {

// VAL of code's characters [from, from + width) (1-based, cut to the code).
inline int alertCodeValue(std::string_view code, size_t from, size_t width) {
  if (from - 1 >= code.size()) return 0;
  std::string_view s = code.substr(from - 1, width);
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
  return negative ? -v : v;
}

// A past game counts for condition m, variant d (the lists' table).
inline bool alertVariantRule(int m, int d, int t, int o) {
  switch (m) {
    case 1:
      if (d == 1) return t > o;
      if (d == 2) return t <= o;
      if (d >= 3 && d <= 6) return t == o + (d - 2);
      if (d >= 7 && d <= 9) return t >= o + (d - 5);
      return false;
    case 2: return d == 1 ? t == o : d == 2 ? t != o : false;
    case 3:
      if (d == 1) return t < o;
      if (d == 2) return t >= o;
      if (d >= 3 && d <= 6) return o == t + (d - 2);
      if (d >= 7 && d <= 9) return o >= t + (d - 5);
      return false;
    case 4: return t + o >= d;
    case 5: return t + o < d;
    case 6:
    case 7: {
      const int g = m == 6 ? t : o;
      if (d == 1) return g > 0;
      if (d == 2) return g == 0;
      if (d >= 3 && d <= 6) return g == d - 2;
      if (d >= 7 && d <= 9) return g > d - 6;
      return false;
    }
    case 8: return d == 1 && t > 0 && o > 0;
    case 9: return d == 1 && (t == 0 || o == 0);
    default: return false;
  }
}

inline std::string_view alertTrim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// "1" one goal, "D" two, over characters [from, to] of a goal string.
inline int alertStringGoals(std::string_view s, int from, int to) {
  int n = 0;
  for (int k = std::max(from, 1); k <= to && k <= int(s.size()); ++k) n += s[size_t(k - 1)] == '1' ? 1 : s[size_t(k - 1)] == 'D' ? 2 : 0;
  return n;
}

// The result (1 met, 2 not met, 3 not enough data) of condition `market`
// with `code` for `team` before `day`: `crt` is the current-season copy,
// `all` the match table; `scanCrt` / `scanAll` the records each pass
// reads, in record order (every record, or those that can hold the team).
// `alwaysCopy` reads the copy whatever the season; `badVenue` is set for a
// venue outside 1-3.
struct AlertTables {
  const Table* crt;
  const Table* all;
  std::span<const int> scanCrt, scanAll;
};

inline int literalAlertCondition(const AlertTables& tables, const Release& release, bool alwaysCopy, int market,
                                 std::string_view code, std::string_view gameCode, std::string_view team,
                                 std::string_view season, Date day, bool* badVenue = nullptr) {
  code = alertTrim(code);
  const int variant = alertCodeValue(code, 2, 1), venue = alertCodeValue(code, 3, 1);
  const int from = alertCodeValue(code, 4, 2), to = alertCodeValue(code, 6, 2);
  const int low = alertCodeValue(code, 8, 3), high = alertCodeValue(code, 11, 3);
  const int mode = alertCodeValue(code, 14, 1), last = alertCodeValue(code, 15, 2);
  const std::string country(gameCode.substr(0, std::min<size_t>(2, gameCode.size())));
  const std::string current = currentSeasonOf(release, country);
  team = alertTrim(team);
  season = alertTrim(season);
  const bool copy = alwaysCopy || season == alertTrim(current);
  const Table& t = copy ? *tables.crt : *tables.all;
  const std::span<const int> scan = copy ? tables.scanCrt : tables.scanAll;
  if (venue < 1 || venue > 3) {
    if (badVenue) *badVenue = true;
    return 3;
  }
  const Field stare = t.field("stare"), sezonul = t.field("sezonul"), datameci = t.field("datameci");
  const Field home = t.field("codechipa1"), away = t.field("codechipa2"), scor1 = t.field("scor1"),
              scor2 = t.field("scor2"), mgolh = t.field("mgolh"), mgola = t.field("mgola");
  std::vector<std::pair<Date, int>> games;
  for (int r : scan) {
    if (t.isDeleted(r) || alertTrim(t.str(stare, r)) != "J" || alertTrim(t.str(sezonul, r)) != season) continue;
    if (!(t.date(datameci, r) < day)) continue;
    const std::string h(alertTrim(t.str(home, r))), a(alertTrim(t.str(away, r)));
    const bool at = venue == 1 ? (h == team || a == team) : venue == 2 ? h == team : a == team;
    if (at) games.emplace_back(t.date(datameci, r), r);
  }
  std::stable_sort(games.begin(), games.end(), [](auto& x, auto& y) { return x.first > y.first; });
  std::vector<int> kept;
  for (size_t i = 0; i < games.size(); ++i) {
    if (int(i) < last || (last > 0 && games[i].first == games[size_t(last - 1)].first)) kept.push_back(games[i].second);
    else break;
  }
  const int n = int(kept.size());
  if (last != 50 && n < last) return 3;
  std::vector<std::pair<int, int>> scores;
  for (int r : kept) {
    const std::string h = t.str(mgolh, r), a = t.str(mgola, r);
    if (alertStringGoals(h, 1, 90) != int(t.num(scor1, r)) || alertStringGoals(a, 1, 90) != int(t.num(scor2, r)))
      return 3;
    if (from == 1 && to == 90) scores.emplace_back(int(t.num(scor1, r)), int(t.num(scor2, r)));
    else scores.emplace_back(alertStringGoals(h, from, to), alertStringGoals(a, from, to));
  }
  int c = 0;
  for (size_t i = 0; i < kept.size(); ++i) {
    const bool atHome = alertTrim(t.str(home, kept[i])) == team;
    const int tg = atHome ? scores[i].first : scores[i].second, og = atHome ? scores[i].second : scores[i].first;
    c += alertVariantRule(market, variant, tg, og);
  }
  if (n == 0) return 3;
  const int value = mode == 1 ? 100 * c / n : c;
  return low <= value && value <= high ? 1 : 2;
}

}  // namespace zelkor::testing
