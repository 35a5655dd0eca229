#pragma once
// The in-play state tests written out literally, minute by minute, as the
// window's rules state them: each minute of a window counted again for
// every minute tested, each position's test spelt out on its own. The
// oracle tests and the benchmark hold the event form of football/instate
// to it. It shares nothing with the engine but its inputs. Header only.

#include <string>
#include <string_view>
#include <vector>

namespace zelkor::testing::instate {

// Goals of a side in minutes a to b: "1" one, "D" two; minutes outside
// 1-90 or beyond the string hold none.
inline int goals(std::string_view s, int a, int b) {
  int n = 0;
  for (int m = a; m <= b; ++m) {
    if (m < 1 || m > 90 || size_t(m) > s.size()) continue;
    n += s[size_t(m - 1)] == '1' ? 1 : s[size_t(m - 1)] == 'D' ? 2 : 0;
  }
  return n;
}

// The red-card minutes: blanks trimmed, an entry every three characters,
// its two-character minute read as a number (a blank before a single
// digit allowed); an entry that is no number is no card.
inline std::vector<int> cards(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  std::vector<int> out;
  for (size_t i = 0; i + 2 <= t.size(); i += 3) {
    const char a = t[i], b = t[i + 1];
    if (b < '0' || b > '9') continue;
    if (a == ' ') out.push_back(b - '0');
    else if (a >= '0' && a <= '9') out.push_back((a - '0') * 10 + (b - '0'));
  }
  return out;
}
inline int cardsBy(const std::vector<int>& list, int k) {
  int n = 0;
  for (int m : list) n += m <= k ? 1 : 0;
  return n;
}

inline int digitAt(std::string_view s, size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1; }

// The first minute with a goal of the side within s..e, 0 for none.
inline int firstGoal(std::string_view str, int s, int e) {
  for (int m = s; m <= e; ++m)
    if (goals(str, m, m) > 0) return m;
  return 0;
}

struct Counts {
  int h, a, hs, as, ch, ca;
};

// Result-condition position p (the text holds its digits) on the counts;
// the first-goal positions 93 and 94 look at the whole window s..e.
inline bool resultItem(int p, std::string_view text, const Counts& c, std::string_view mgolh, std::string_view mgola,
                       int s, int e) {
  const int h = c.h, a = c.a;
  auto exact = [&] {
    size_t last = text.size();
    while (last > 0 && text[last - 1] == ' ') --last;
    return last > 0 && h == digitAt(text, 0) && a == digitAt(text, last - 1);
  };
  if (p == 1) return h > a;
  if ((p >= 2 && p <= 11) || (p >= 14 && p <= 18) || (p >= 21 && p <= 30)) return exact();
  if (p == 13) return h == a;
  if (p == 20) return a > h;
  if (p >= 32 && p <= 35) return h - a == p - 31;
  if (p >= 37 && p <= 40) return a - h == p - 36;
  if (p == 42) return h <= a;
  if (p == 43) return h != a;
  if (p == 44) return a <= h;
  if (p >= 46 && p <= 55) return (p - 46) % 2 == 0 ? h + a >= (p - 46) / 2 + 1 : h + a <= (p - 47) / 2;
  if (p == 57) return h >= 1 && a >= 1;
  if (p == 58) return h == 0 || a == 0;
  if (p >= 60 && p <= 68) return c.ch == digitAt(text, 10) && c.ca == digitAt(text, 12);
  if (p >= 72 && p <= 75) return c.hs == p - 72;
  if (p == 76 || p == 77) return c.hs >= p - 75;
  if (p >= 79 && p <= 82) return c.as == p - 79;
  if (p == 83 || p == 84) return c.as >= p - 82;
  if (p >= 86 && p <= 89) return c.hs + c.as == p - 86;
  if (p == 90 || p == 91) return c.hs + c.as >= p - 89;
  if (p == 93 || p == 94) {
    const int fh = firstGoal(mgolh, s, e), fa = firstGoal(mgola, s, e);
    const bool home = fh > 0 && (fa == 0 || fh < fa), away = fa > 0 && (fh == 0 || fa < fh);
    return p == 93 ? home : away;
  }
  if (p >= 96 && p <= 100) return h == p - 96;
  if (p >= 101 && p <= 105) return a == p - 101;
  if (p >= 107 && p <= 111) return h > p - 107;
  if (p >= 112 && p <= 116) return a > p - 112;
  if (p >= 118 && p <= 121) return h - a > p - 117;
  if (p >= 122 && p <= 125) return a - h > p - 121;
  return true;  // "Any score", separators, positions outside the list
}

struct Case {
  int position;
  std::string text;
  int q, s, e;
  std::string mgolh, mgola, redhm, redam;
};

inline Counts countsAt(const Case& c, int k) {
  return {goals(c.mgolh, c.s, k), goals(c.mgola, c.s, k), goals(c.mgolh, c.q, k), goals(c.mgola, c.q, k),
          cardsBy(cards(c.redhm), k), cardsBy(cards(c.redam), k)};
}

// `zz_conditie`: 0 holds, 1 fails.
inline int endForm(const Case& c) {
  return resultItem(c.position, c.text, countsAt(c, c.e), c.mgolh, c.mgola, c.s, c.e) ? 0 : 1;
}

inline bool inList(int p) { return p >= 1 && p <= 125; }

// `zz_conditie1`, every minute k of the window in turn: the first k that
// holds, 0 for none (a position outside the list holds at s).
inline int firstMinute(const Case& c) {
  if (!inList(c.position)) return c.s;
  for (int k = c.s; k <= c.e; ++k) {
    if (c.position == 93 || c.position == 94) return endForm(c) == 0 ? c.s : -1000;
    if (resultItem(c.position, c.text, countsAt(c, k), c.mgolh, c.mgola, c.s, c.e)) return k;
  }
  return -1000;
}
inline int anytimeForm(const Case& c) { return firstMinute(c) == -1000 ? 1 : 0; }

// `zz_conditie2` at minute m = c.e: goals over 1..m.
inline int initialForm(const Case& c) {
  const int p = c.position, h = goals(c.mgolh, 1, c.e), a = goals(c.mgola, 1, c.e);
  auto exact = [&] { return h == digitAt(c.text, 0) && a == digitAt(c.text, c.text.size() - 1); };
  bool holds = true;
  if (p == 1) holds = h > a;
  else if ((p >= 2 && p <= 11) || (p >= 14 && p <= 18) || (p >= 21 && p <= 30)) holds = exact();
  else if (p == 13) holds = h == a;
  else if (p == 20) holds = a > h;
  else if (p >= 32 && p <= 35) holds = h - a == p - 31;
  else if (p >= 37 && p <= 40) holds = a - h == p - 36;
  else if (p == 42) holds = h <= a;
  else if (p == 43) holds = h != a;
  else if (p == 44) holds = a <= h;
  else if (p >= 46 && p <= 55) holds = (p - 46) % 2 == 0 ? h + a >= (p - 46) / 2 + 1 : h + a <= (p - 47) / 2;
  else if (p == 57) holds = h >= 1 && a >= 1;
  else if (p == 58) holds = h == 0 || a == 0;
  else if (p >= 62 && p <= 67) holds = h == p - 62;
  else if (p >= 68 && p <= 70) holds = h >= p - 67;
  else if (p >= 72 && p <= 77) holds = a == p - 72;
  else if (p >= 78 && p <= 80) holds = a >= p - 77;
  else if (p >= 82 && p <= 87) holds = h + a == p - 82;
  else if (p >= 88 && p <= 90) holds = h + a >= p - 87;
  return holds ? 0 : 1;
}

}  // namespace zelkor::testing::instate
