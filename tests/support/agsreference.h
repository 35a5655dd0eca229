#pragma once
// The advanced goals run's pass and market tallies written out literally,
// game by game and minute by minute, as the window's rules state them:
// every goal counted again from the strings for every minute, every
// outcome judged on every game. The oracle tests and the benchmark hold
// the engine (advancedgoals/engine.h, tallies.h) to it. It starts from
// the base set's kept records (the base set has its own oracle) and
// shares nothing with the engine but its inputs and the in-play reference.
// Header only.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "advancedgoals/options.h"
#include "data/table.h"
#include "football/instate.h"
#include "support/instatereference.h"

namespace zelkor::testing::agsref {

inline std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

inline int goalsAt(const std::string& s, int m) {
  if (m < 1 || m > 90 || size_t(m) > s.size()) return 0;
  return s[size_t(m - 1)] == '1' ? 1 : s[size_t(m - 1)] == 'D' ? 2 : 0;
}
inline int goals(const std::string& s, int a, int b) {
  int n = 0;
  for (int m = a; m <= b; ++m) n += goalsAt(s, m);
  return n;
}

// One game of the source, read by field name.
struct Game {
  int record = 0;
  std::string code, mgolh, mgola, redhm, redam, home, away, place1, place2, place1a, place2d;
  int s1 = 0, s2 = 0, sp1 = 0, sp2 = 0;
  int day = 0;
  bool played = false;
  double price[17] = {};  // by odds position 2-16
  double stat[2][8] = {};  // [0] first half, [1] full time: suth suta sutht sutat corh cora ballph ballpa
};

inline Game readGame(const Table& t, int r) {
  Game g;
  auto s = [&](const char* f) { return t.str(t.field(f), r); };
  auto n = [&](const char* f) { return t.num(t.field(f), r); };
  g.record = r;
  g.code = s("codmeci");
  g.mgolh = t.raw(t.field("mgolh"), r);
  g.mgola = t.raw(t.field("mgola"), r);
  if (t.findField("redhm")) g.redhm = trimmed(s("redhm"));
  if (t.findField("redam")) g.redam = trimmed(s("redam"));
  g.home = trimmed(s("codechipa1"));
  g.away = trimmed(s("codechipa2"));
  g.place1 = s("place1");
  g.place2 = s("place2");
  g.place1a = s("place1a");
  g.place2d = s("place2d");
  g.s1 = int(n("scor1"));
  g.s2 = int(n("scor2"));
  g.sp1 = int(n("scorp1"));
  g.sp2 = int(n("scorp2"));
  g.day = t.date(t.field("datameci"), r).julian();
  g.played = s("stare") == "J";
  const char* prices[17] = {"",       "",       "cotaa",  "cotae",  "cotad",  "cotao",  "cotau",  "gg",    "ng",
                            "cotao0", "cotau0", "cotao1", "cotau1", "cotao3", "cotau3", "cotao4", "cotau4"};
  for (int p = 2; p <= 16; ++p) g.price[p] = n(prices[p]);
  const char* stats[8] = {"suth", "suta", "sutht", "sutat", "corh", "cora", "ballph", "ballpa"};
  for (int k = 0; k < 8; ++k) {
    g.stat[0][k] = n((std::string(stats[k]) + "1").c_str());
    g.stat[1][k] = n(stats[k]);
  }
  return g;
}

// ---- the pass ----

struct Flags {
  bool inInitial = false, cs0 = false, goalsHold = true, kept = false;
  std::array<bool, 5> cg{};
  std::array<bool, 6> cc{};
  std::array<bool, 3> co{}, cs{};
};

inline double priceOf(const Game& g, int pos, const std::string& team) {
  if (!team.empty() && (pos == 2 || pos == 4)) {
    if (g.home != team && g.away != team) return 0;
    const bool home = g.home == team;
    return pos == 2 ? (home ? g.price[2] : g.price[4]) : (home ? g.price[4] : g.price[2]);
  }
  return g.price[pos];
}

// A statistics position's value; the half's eight fields all 0 is no value.
inline bool statValue(const Game& g, int pos, int& v) {
  if (pos < 3 || pos > 19 || pos == 7 || pos == 11 || pos == 16) return false;
  const int half = pos <= 10 ? 0 : 1;
  bool any = false;
  for (double x : g.stat[half]) any = any || x != 0;
  if (!any) return false;
  const double* s = g.stat[half];
  switch (pos) {
    case 3: case 12: v = int(s[0] - s[1]); break;
    case 4: case 13: v = int(s[2] - s[3]); break;
    case 5: case 14: v = int(s[4] - s[5]); break;
    case 6: case 15: v = int(s[6] - s[7]); break;
    case 8: case 17: v = int(s[0] + s[1]); break;
    case 9: case 18: v = int(s[2] + s[3]); break;
    case 10: case 19: v = int(s[4] + s[5]); break;
    default: return false;
  }
  return true;
}

// The goal conditions as the rules state them, minute by minute.
inline void goalConditions(const advancedgoals::AgsOptions& o, double bound, const Game& g, Flags& f) {
  using GC = advancedgoals::GoalConditionOptions;
  int lastFound = -1;  // -1: no condition on yet
  for (int n = 0; n < 5; ++n) {
    const GC& c = o.goals[size_t(n)];
    if (!c.on) continue;
    const int p = n == 0 ? o.initialMinute : lastFound < 0 ? 0 : lastFound;
    int h = 100, a = 100;
    for (int k = p + 1; k <= 90; ++k)
      if (h == 100 && goalsAt(g.mgolh, k)) h = k;
    for (int k = p + 1; k <= 90; ++k)
      if (a == 100 && goalsAt(g.mgola, k)) a = k;
    int m = p + 100;
    bool homeScored = false, found = false;
    if (h <= 90 || a <= 90) {
      if (c.team == GC::Team::Either) {
        found = true;
        homeScored = h <= a;
      } else if (c.team == GC::Team::Home) {
        found = h <= a;
        homeScored = true;
      } else {
        found = a <= h;
        homeScored = false;
      }
    }
    if (found && c.role != GC::Role::Either) {
      const double own = homeScored ? g.price[2] : g.price[4], other = homeScored ? g.price[4] : g.price[2];
      const double judged = c.role == GC::Role::Favourite ? own : other;
      found = judged > 1 && judged <= bound;
    }
    if (found) m = homeScored ? h : a;
    bool holds;
    if (c.window == GC::Window::Between) holds = m >= c.between1 && m <= c.between2;
    else if (n == 0) holds = m >= c.after1 && m <= c.after2;
    else holds = m - p >= c.after1 && m - p <= c.after2;
    f.cg[size_t(n)] = holds;
    if (!holds) f.goalsHold = false;
    lastFound = m;
  }
}

// The custom expression by recursive descent, evaluated directly.
struct Evaluator {
  std::string t;
  size_t i = 0;
  const bool* v;  // c1..c6, o1..o3, s1..s3
  bool ok = true;
  void blanks() {
    while (i < t.size() && t[i] == ' ') ++i;
  }
  std::string word() {
    blanks();
    size_t e = i;
    while (e < t.size() && t[e] != ' ' && t[e] != '(' && t[e] != ')' && t[e] != '!') ++e;
    return t.substr(i, e - i);
  }
  static std::string upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  bool expression() {
    bool x = term();
    while (ok && upper(word()) == "OR") {
      i += 2;
      const bool y = term();
      x = x || y;
    }
    return x;
  }
  bool term() {
    bool x = factor();
    while (ok && upper(word()) == "AND") {
      i += 3;
      const bool y = factor();
      x = x && y;
    }
    return x;
  }
  bool factor() {
    blanks();
    if (i >= t.size()) return ok = false;
    if (t[i] == '!') {
      ++i;
      return !factor();
    }
    if (t[i] == '(') {
      ++i;
      const bool x = expression();
      blanks();
      if (i >= t.size() || t[i] != ')') return ok = false;
      ++i;
      return x;
    }
    const std::string w = word();
    if (upper(w) == "NOT") {
      i += 3;
      return !factor();
    }
    static const char* names[12] = {"c1", "c2", "c3", "c4", "c5", "c6", "o1", "o2", "o3", "s1", "s2", "s3"};
    for (int k = 0; k < 12; ++k)
      if (w == names[k]) {
        i += w.size();
        return v[k];
      }
    return ok = false;
  }
  // nullopt-like: ok false when the text is no expression.
  bool run() {
    const bool x = expression();
    blanks();
    if (i != t.size()) ok = false;
    return x;
  }
};

inline bool evaluate(const std::string& text, const bool* values, bool& wellFormed) {
  Evaluator e{text, 0, values};
  const bool x = e.run();
  wellFormed = e.ok;
  return x;
}

// ---- the tallies ----

// Outcome j (0-44 of a part) for the counts (h, a), "Home win" seen from
// the chosen team when it played away.
inline bool outcome(int j, int h, int a, bool teamAway) {
  if (j == 0) return teamAway ? h < a : h > a;
  if (j == 1) return h == a;
  if (j == 2) return teamAway ? h > a : h < a;
  if (j >= 3 && j <= 9) return h + a > (j - 3) + 0.5;
  if (j >= 10 && j <= 16) return h + a < (j - 10) + 0.5;
  if (j >= 17 && j <= 41) return h == (j - 17) / 5 && a == (j - 17) % 5;
  if (j == 42) return !(h >= 0 && h <= 4 && a >= 0 && a <= 4);
  if (j == 43) return h > 0 && a > 0;
  return !(h > 0 && a > 0);
}

struct Score {
  int h = 0, a = 0, h1 = 0, a1 = 0;
};

struct Minute {
  int minute = 0, n = 0;
  std::array<int, 135> won{};
  std::array<double, 135> wonpr{}, odds{};
};

inline Minute tally(int k, const std::vector<Score>& scores, const std::vector<bool>& away) {
  Minute m;
  m.minute = k;
  m.n = int(scores.size());
  for (size_t i = 0; i < scores.size(); ++i) {
    const Score& s = scores[i];
    const int parts[3][2] = {{s.h, s.a}, {s.h1, s.a1}, {s.h - s.h1, s.a - s.a1}};
    for (int p = 0; p < 3; ++p)
      for (int j = 0; j < 45; ++j)
        if (j != 42 && j != 44 && outcome(j, parts[p][0], parts[p][1], away[i])) ++m.won[size_t(p * 45 + j)];
  }
  for (int p = 0; p < 3; ++p) {
    int sum = 0;
    for (int j = 17; j <= 41; ++j) sum += m.won[size_t(p * 45 + j)];
    m.won[size_t(p * 45 + 42)] = m.n - sum;
    m.won[size_t(p * 45 + 44)] = m.n - m.won[size_t(p * 45 + 43)];
  }
  for (int j = 0; j < 135; ++j) {
    double p = m.n > 0 ? 100.0 * m.won[size_t(j)] / m.n : 0;
    if (j % 45 == 44 && m.n > 0) p = 100 - 100.0 * m.won[size_t(j - 1)] / m.n;
    m.wonpr[size_t(j)] = p;
    m.odds[size_t(j)] = p > 0 ? 100 / p : 100;
  }
  return m;
}

// The yields of the priced full-time outcomes, by outcome index (others
// 0): the prices of the won games over the games priced above 1.
inline std::array<double, 45> yields(const std::vector<Game>& games, const std::vector<Score>& scores,
                                     const std::vector<bool>& away) {
  // outcome -> odds position: home, draw, away, over 0.5..4.5, under 0.5..4.5, GG, NG
  const std::pair<int, int> priced[] = {{0, 2},  {1, 3},  {2, 4},  {3, 9},   {4, 11},  {5, 5},
                                        {6, 13}, {7, 15}, {10, 10}, {11, 12}, {12, 6},  {13, 14},
                                        {14, 16}, {43, 7}, {44, 8}};
  std::array<double, 45> out{};
  for (auto [j, pos] : priced) {
    double s = 0;
    int m = 0;
    for (size_t i = 0; i < games.size(); ++i) {
      double price = games[i].price[pos];
      if (away[i] && (pos == 2 || pos == 4)) price = games[i].price[pos == 2 ? 4 : 2];
      if (!(price > 1)) continue;
      ++m;
      if (outcome(j, scores[i].h, scores[i].a, away[i])) s += price;
    }
    out[size_t(j)] = m == 0 ? 0 : 100 * (s - m) / m;
  }
  return out;
}

}  // namespace zelkor::testing::agsref
