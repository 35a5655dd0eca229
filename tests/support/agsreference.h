/*
 * Judges games against a set of run options and counts how often each betting outcome came true.
 * run() drives it: each record becomes a Game, the conditions and filters fill its Flags, the kept
 * games become rows and scores, tally() turns scores into counts, percentages and odds, and
 * yields() sets them against the prices. Vectors are tied together by index, games with flags and
 * then rows with scores, away and keptGames, so whatever is pushed to one must be pushed to its
 * partners. Goal strings hold one character per minute, which makes position part of the data.
 */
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

// Minute m sits at index m - 1; '1' is one goal, 'D' two, anything else none. Minutes outside 1 to
// 90 or past the end of the string count as 0, so short strings need no padding.
inline int goalsAt(const std::string& s, int m) {
  if (m < 1 || m > 90 || size_t(m) > s.size()) return 0;
  return s[size_t(m - 1)] == '1' ? 1 : s[size_t(m - 1)] == 'D' ? 2 : 0;
}
// Both ends are included. A range with a > b gives 0, and run() relies on that for the goals
// before a window that starts at minute 1.
inline int goals(const std::string& s, int a, int b) {
  int n = 0;
  for (int m = a; m <= b; ++m) n += goalsAt(s, m);
  return n;
}

// One game of the source, read by field name.
struct Game {
  int record = 0;
  std::string code, mgolh, mgola, redhm, redam, home, away, place1, place2, place1a, place2d;
  // The whole score and its first-half part; tally() takes the difference of the two as the second
  // half.
  int s1 = 0, s2 = 0, sp1 = 0, sp2 = 0;
  // A Julian day number, so games can be ordered by date with a plain integer comparison.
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
  // The goal strings are not trimmed here: dropping a leading blank would move every later goal to
  // an earlier minute.
  g.mgolh = t.raw(t.field("mgolh"), r);
  g.mgola = t.raw(t.field("mgola"), r);
  // A table may lack the red card fields; the strings then stay empty.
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
    // The first-half field carries the full-time name with "1" added, such as "suth1" beside
    // "suth".
    g.stat[0][k] = n((std::string(stats[k]) + "1").c_str());
    g.stat[1][k] = n(stats[k]);
  }
  return g;
}

// ---- the pass ----

struct Flags {
  // goalsHold begins true because a run with no goal condition on lets every game pass; a failing
  // condition can only clear it. cc is set only for result conditions that are on and hold, so one
  // that is off stays false here although it does not stop a game.
  bool inInitial = false, cs0 = false, goalsHold = true, kept = false;
  std::array<bool, 5> cg{};
  std::array<bool, 6> cc{};
  std::array<bool, 3> co{}, cs{};
};

inline double priceOf(const Game& g, int pos, const std::string& team) {
  // With a chosen team, positions 2 and 4 mean that team's win and its opponent's win. If it plays
  // away and the prices are 2.10 home and 3.40 away, position 2 gives 3.40. A game without the
  // team gives 0, which fails the later test for a price above 1.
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
  // One field other than 0 is enough for the whole half to count as recorded, so a difference or
  // sum of 0 can then be a genuine value.
  bool any = false;
  for (double x : g.stat[half]) any = any || x != 0;
  if (!any) return false;
  const double* s = g.stat[half];
  // Positions 3 to 6 and 12 to 15 are home minus away, 8 to 10 and 17 to 19 are sums. With 5 and 7
  // in the first pair, position 3 gives -2 and position 8 gives 12.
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
    // The first condition looks from the initial minute. A later one looks from the goal found by
    // the last condition that was on, or from 0 if none was.
    const int p = n == 0 ? o.initialMinute : lastFound < 0 ? 0 : lastFound;
    // 100 stands for no goal, as it lies beyond every minute. The search begins at p + 1, so after
    // a goal in minute 23 the next one is sought from 24, and a 'D' in minute 23 is used up as a
    // whole.
    int h = 100, a = 100;
    for (int k = p + 1; k <= 90; ++k)
      if (h == 100 && goalsAt(g.mgolh, k)) h = k;
    for (int k = p + 1; k <= 90; ++k)
      if (a == 100 && goalsAt(g.mgola, k)) a = k;
    // Without a matching goal the distance m - p is 100, which puts it outside any window that
    // ends by minute 90.
    int m = p + 100;
    bool homeScored = false, found = false;
    if (h <= 90 || a <= 90) {
      // The named team must score the next goal, not merely some later one. When both sides score
      // in the same minute, either team's condition is met, and the "either" case credits the home
      // side.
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
      // The favourite role judges the scorer's own price, the other role the opponent's. With a
      // bound of 1.60 and prices 1.50 and 6.00, a home goal passes as the favourite's and fails as
      // the outsider's.
      const double own = homeScored ? g.price[2] : g.price[4], other = homeScored ? g.price[4] : g.price[2];
      const double judged = c.role == GC::Role::Favourite ? own : other;
      found = judged > 1 && judged <= bound;
    }
    if (found) m = homeScored ? h : a;
    bool holds;
    // "Between" compares the match minute itself. Otherwise later conditions count minutes since
    // the previous goal: with p = 23 and m = 40 the window is tested against 17. The first
    // condition still uses the match minute.
    if (c.window == GC::Window::Between) holds = m >= c.between1 && m <= c.between2;
    else if (n == 0) holds = m >= c.after1 && m <= c.after2;
    else holds = m - p >= c.after1 && m - p <= c.after2;
    f.cg[size_t(n)] = holds;
    if (!holds) f.goalsHold = false;
    // Passed on even when no goal was found. The next condition then starts at 100 or later, its
    // searches do not run, and it ends up without a goal too.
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
  // Skips blanks but does not consume the word; the caller moves the cursor on once it has
  // recognised it. Parentheses and '!' end a word, so "NOT(c1)" splits correctly.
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
      // The right side is read into its own variable first. Written as x || term(), a true left
      // side would skip the call and leave the cursor in front of unread text.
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
    // Negation takes in only the next factor, so "!c1 AND c2" means (!c1) AND c2.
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
    // AND, OR and NOT are accepted in any case, but the condition names only in lower case: "C1"
    // makes the text malformed.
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
    // Leftover text is an error: in "c1 c2" the reading stops after c1, as c2 joins nothing. Empty
    // text already fails in factor().
    if (i != t.size()) ok = false;
    return x;
  }
};

// The result means something only when wellFormed is true, since a negation of a failed factor
// still returns true.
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
  // Only the home and away wins turn with the chosen team. The draw, totals and both-score
  // outcomes read the same from either side, and the exact scores stay home first.
  if (j == 0) return teamAway ? h < a : h > a;
  if (j == 1) return h == a;
  if (j == 2) return teamAway ? h > a : h < a;
  // The line is the offset plus a half: j = 5 is over 2.5 and j = 12 is under 2.5.
  if (j >= 3 && j <= 9) return h + a > (j - 3) + 0.5;
  if (j >= 10 && j <= 16) return h + a < (j - 10) + 0.5;
  // Exact scores from 0-0 to 4-4 are laid out as 17 + 5h + a, so j = 28 has offset 11 and stands
  // for 2-1. Outcome 42 takes every score beyond that square.
  if (j >= 17 && j <= 41) return h == (j - 17) / 5 && a == (j - 17) % 5;
  if (j == 42) return !(h >= 0 && h <= 4 && a >= 0 && a <= 4);
  if (j == 43) return h > 0 && a > 0;
  return !(h > 0 && a > 0);
}

struct Score {
  int h = 0, a = 0, h1 = 0, a1 = 0;
};

// The 135 slots are three parts of 45 outcomes, addressed as part * 45 + j: the whole score, the
// first half, then the rest.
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
    // The third part is what remains after the first half: 2-1 with 1-0 at the break gives 1-1.
    const int parts[3][2] = {{s.h, s.a}, {s.h1, s.a1}, {s.h - s.h1, s.a - s.a1}};
    // Outcomes 42 and 44 are left out of the count and derived afterwards as the games not covered
    // by the exact scores and by 43.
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
    // The percentage of outcome 44 is taken from 100 minus that of 43, not from its own count, as
    // the two routes can differ in the last binary digits.
    if (j % 45 == 44 && m.n > 0) p = 100 - 100.0 * m.won[size_t(j - 1)] / m.n;
    m.wonpr[size_t(j)] = p;
    // Three games won out of 8 give 37.5 percent and odds of about 2.67. An outcome that never
    // came, or a tally with no games, gets odds of 100 rather than a division by zero.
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
      // Outcomes 0 and 2 are turned for a chosen team playing away, so their prices must be
      // swapped to match.
      if (away[i] && (pos == 2 || pos == 4)) price = games[i].price[pos == 2 ? 4 : 2];
      if (!(price > 1)) continue;
      ++m;
      if (outcome(j, scores[i].h, scores[i].a, away[i])) s += price;
    }
    // The profit per game at a stake of one, in percent. Four priced games with winners at 2.00
    // and 2.50 give s = 4.5 and 100 * 0.5 / 4 = 12.5.
    out[size_t(j)] = m == 0 ? 0 : 100 * (s - m) / m;
  }
  return out;
}


// ---- a whole run, from the base set's kept records ----

struct Row {
  int record = 0;
  Flags flags;
  std::string goalsh, goalsa, goalsha, place1, place2, result, mgolh, mgola, sequence;
  // Minutes of the first five goals of the home side, the away side and both together; unused
  // slots stay 0.
  std::array<int, 5> gh{}, ga{}, gt{};
  std::array<int, 3> stats{};
  Score counted;  // scor1, scor2, scorp1, scorp2 after the tallies
  int f1 = 0, f2 = 0, pf1 = 0, pf2 = 0;
};

struct Run {
  int searched = 0, inInitial = 0, afterGoals = 0, afterResults = 0;
  // holds counts each condition by itself, holdsThrough the games in which it and all conditions
  // before it hold.
  std::array<int, 6> holds{}, holdsThrough{};
  std::vector<Row> rows;
  std::vector<Minute> minutes;
  std::array<double, 45> yields{};
  bool tallied = false;
};

// The goal order of two strings: per minute the home goals, then the away
// goals, a "D" two of them.
inline std::string sequenceOf(const std::string& h, const std::string& a) {
  // A home goal in minute 10 and one goal each in minute 30 give "112".
  std::string s;
  for (int m = 1; m <= 90; ++m) {
    s.append(size_t(goalsAt(h, m)), '1');
    s.append(size_t(goalsAt(a, m)), '2');
  }
  return s;
}

inline std::string two(int m) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", m);
  return b;
}

// A count beyond 9 shows as '*', so a result such as "2-1 (1-0)" is always nine characters long.
inline char digit(int n) { return n >= 0 && n <= 9 ? char('0' + n) : '*'; }
inline std::string resultOf(int a, int b, int c, int d) {
  return std::string{digit(a), '-', digit(b), ' ', '(', digit(c), '-', digit(d), ')'};
}

inline Run run(const Table& t, const std::vector<int>& baseKept, const advancedgoals::AgsOptions& o, double favBound,
               const std::string& selected, const std::string& team) {
  using namespace advancedgoals;
  Run out;
  out.searched = int(baseKept.size());
  out.inInitial = out.searched;
  std::vector<Game> games;
  std::vector<Flags> flags;
  // Position 14 at minute 0 is the one setting that skips the initial test altogether.
  const bool initialTest = !(o.initialPosition == 14 && o.initialMinute == 0);
  for (int r : baseKept) {
    const Game g = readGame(t, r);
    Flags f;
    if (initialTest) {
      const instate::Case c{o.initialPosition, o.initialText, o.initialMinute, 1, o.initialMinute,
                            g.mgolh,           g.mgola,       g.redhm,         g.redam};
      if (instate::initialForm(c) != 0) {
        // A game that fails stays in both vectors with its default flags, which keeps the indexes
        // aligned and counts it under none of the conditions.
        --out.inInitial;
        games.push_back(g);
        flags.push_back(f);
        continue;
      }
      f.cs0 = true;
    }
    f.inInitial = true;
    goalConditions(o, favBound, g, f);
    if (f.goalsHold) ++out.afterGoals;
    // The order c1 to c6, o1 to o3, s1 to s3 must match the name table in Evaluator::factor().
    bool values[12];
    bool anySelected = false, allC = true;
    for (int n = 0; n < 6; ++n) {
      const ResultConditionOptions& rc = o.results[size_t(n)];
      bool v = true;
      if (rc.on) {
        // The end minute of the preceding condition is passed along even when that condition is
        // off; the first one gets 0.
        const instate::Case c{rc.position, rc.text, n == 0 ? 0 : o.results[size_t(n - 1)].end, rc.start, rc.end,
                              g.mgolh,     g.mgola, g.redhm,   g.redam};
        v = (rc.anytime ? instate::anytimeForm(c) : instate::endForm(c)) == 0;
        if (v) {
          // Counted before the goal, price and statistics filters have their say, so these figures
          // can exceed the number of games kept.
          ++out.holds[size_t(n)];
          anySelected = true;
          f.cc[size_t(n)] = true;
        }
      }
      values[n] = v;
      allC = allC && v;
    }
    bool allO = true, anyActive = false, anyActiveHolds = false;
    for (int k = 0; k < 3; ++k) {
      const PriceFilter& pf = o.source.odds[size_t(k)];
      bool v = true;
      if (pf.position >= 2 && pf.position <= 16) {
        anyActive = true;
        const double p = priceOf(g, pf.position, team);
        // Both limits are included, and a price of 1 or less counts as missing and fails. A filter
        // that is not set leaves v true.
        v = p > 1 && p >= pf.from && p <= pf.to;
        anyActiveHolds = anyActiveHolds || v;
      }
      f.co[size_t(k)] = v;
      values[6 + k] = v;
      allO = allO && v;
    }
    bool allS = true;
    for (int k = 0; k < 3; ++k) {
      const StatisticFilter& sf = o.source.statistics[size_t(k)];
      int value = 0;
      const bool active = sf.position >= 2 && sf.position <= 19 && sf.position != 2 && sf.position != 7 &&
                          sf.position != 11 && sf.position != 16;
      // An active filter rejects a game without recorded statistics instead of passing it.
      const bool v = !active || (statValue(g, sf.position, value) && value >= sf.from && value <= sf.to);
      f.cs[size_t(k)] = v;
      values[9 + k] = v;
      allS = allS && v;
    }
    // Joined by Or, one active price filter that holds is enough, and having none active passes
    // too.
    const bool oddsPart = o.source.oddsJoin == OddsJoin::Or ? (!anyActive || anyActiveHolds) : allO;
    bool keep = false;
    // Under And, conditions that are off count as held. Under Or, at least one that is on must
    // hold, so with none on no game is kept.
    if (o.combination == Combination::And || o.combination == Combination::MinAndGoals) keep = allC && oddsPart && allS;
    else if (o.combination == Combination::Or) keep = anySelected && oddsPart && allS;
    else {
      bool ok = true, okSelected = true;
      // Malformed custom text keeps nothing, whereas a malformed selected expression is ignored
      // and leaves the custom result as it is.
      keep = evaluate(o.customText, values, ok) && ok;
      if (!selected.empty()) {
        const bool s = evaluate(selected, values, okSelected);
        if (okSelected) keep = keep && s;
      }
    }
    f.kept = keep && f.goalsHold;
    games.push_back(g);
    flags.push_back(f);
  }
  std::vector<size_t> kept;
  for (size_t i = 0; i < games.size(); ++i)
    if (flags[i].kept) kept.push_back(i);
  const bool cut = o.source.elo == EloFilter::Teams && o.source.lastGamesType == LastGames::AfterConditions &&
                   o.source.lastGames > 0;
  if (cut) {
    std::vector<size_t> byDate = kept;
    // Newest first, with the higher record number first on the same day. Unplayed games are passed
    // over without using up a place. The kept list stays in this order, and so do the rows.
    std::stable_sort(byDate.begin(), byDate.end(), [&](size_t a, size_t b) {
      return games[a].day != games[b].day ? games[a].day > games[b].day : games[a].record > games[b].record;
    });
    kept.clear();
    for (size_t i : byDate)
      if (int(kept.size()) < o.source.lastGames && games[i].played) kept.push_back(i);
  }
  out.afterResults = int(kept.size());
  for (int n = 0; n < 6; ++n) {
    // A condition that is off has its flag false, so it brings this count to 0 from its own place
    // onwards.
    auto all = [&](const Flags& f) {
      for (int k = 0; k <= n; ++k)
        if (!f.cc[size_t(k)]) return false;
      return true;
    };
    int c = 0;
    // After a cut only the remaining games are counted; otherwise every game is, including those
    // dropped by other filters.
    if (cut) {
      for (size_t i : kept) c += all(flags[i]);
    } else {
      for (const Flags& f : flags) c += all(f);
    }
    out.holdsThrough[size_t(n)] = c;
  }

  // The rows: lists, places, the score window.
  const bool both90 = o.firstMinute == 90 && o.lastMinute == 90;
  int latest = 0;
  for (const ResultConditionOptions& rc : o.results)
    if (rc.on) latest = std::max(latest, rc.end);
  bool anytimeLatest = false;
  for (const ResultConditionOptions& rc : o.results)
    if (rc.on && rc.anytime && rc.end == latest && latest > 0) anytimeLatest = true;
  int S = 1, E = 90;
  // The window opens just after the latest end of the conditions that are on: with 60 and a length
  // of 15 it covers minutes 61 to 75. Both ends stop at 90.
  if (o.calculation == CalculationType::NextMinutes) {
    S = std::min(latest + 1, 90);
    E = std::min(latest + o.windowTo, 90);
  } else if (both90) {
    S = o.windowFrom;
    E = o.windowTo;
  }
  std::vector<Score> scores;
  std::vector<bool> away;
  std::vector<Game> keptGames;
  for (size_t i : kept) {
    const Game& g = games[i];
    Row row;
    row.record = g.record;
    row.flags = flags[i];
    for (int m = 1; m <= 90; ++m) {
      for (int k = 0; k < goalsAt(g.mgolh, m); ++k) {
        row.goalsh += two(m) + ",";
        row.goalsha += (o.onlyMinutes ? "" : "H") + two(m) + ",";
      }
      for (int k = 0; k < goalsAt(g.mgola, m); ++k) {
        row.goalsa += two(m) + ",";
        row.goalsha += (o.onlyMinutes ? "" : "A") + two(m) + ",";
      }
    }
    for (std::string* s : {&row.goalsh, &row.goalsa, &row.goalsha})
      if (!s->empty()) s->pop_back();
    // The first five minutes of each list, slot by slot.
    auto slots = [](const std::string& list, std::array<int, 5>& out, size_t step) {
      // Each entry is two digits and a comma, so a step of 3 lands on the next one: "07,23,81"
      // fills 7, 23 and 81 and leaves two slots at 0.
      for (size_t at = 0, k = 0; at < list.size() && k < 5; at += step, ++k)
        out[k] = std::stoi(list.substr(at + (step == 4 ? 1 : 0), 2));
    };
    slots(row.goalsh, row.gh, 3);
    slots(row.goalsa, row.ga, 3);
    std::string merged;
    for (int m = 1; m <= 90; ++m)
      for (int k = 0; k < goalsAt(g.mgolh, m) + goalsAt(g.mgola, m); ++k) merged += two(m) + ",";
    slots(merged, row.gt, 3);
    // Cut only after the lists are complete: two characters hold a bare minute, three hold the
    // side letter as well.
    if (o.onlyFirst && !row.goalsha.empty()) row.goalsha = row.goalsha.substr(0, o.onlyMinutes ? 2 : 3);
    // An empty place is left out: a season without places shows nothing.
    auto places = [](const std::string& overall, const std::string& own) {
      const std::string t = trimmed(overall), o = trimmed(own);
      // Places "4" and "2" become "4 (2)"; a lone second one is shown as "(2)".
      if (o.empty()) return t;
      return (t.empty() ? "" : t + " ") + "(" + o + ")";
    };
    row.place1 = places(g.place1, g.place1a);
    row.place2 = places(g.place2, g.place2d);
    for (int k = 0; k < 3; ++k) {
      int v = 0;
      const StatisticFilter& sf = o.source.statistics[size_t(k)];
      if (sf.on() && statValue(g, sf.position, v)) row.stats[size_t(k)] = v;
    }
    Score s{g.s1, g.s2, g.sp1, g.sp2};
    std::string h = g.mgolh, a = g.mgola;
    if (both90) {
      // The first-half part stops at minute 45, so a window from 61 to 75 has 0-0 there and all
      // its goals fall to the second half.
      s = {goals(g.mgolh, S, E), goals(g.mgola, S, E), goals(g.mgolh, S, std::min(E, 45)),
           goals(g.mgola, S, std::min(E, 45))};
      row.f1 = goals(g.mgolh, 1, S - 1);
      row.f2 = goals(g.mgola, 1, S - 1);
      row.pf1 = goals(g.mgolh, 1, std::min(S - 1, 45));
      row.pf2 = goals(g.mgola, 1, std::min(S - 1, 45));
      if (!(S == 1 && E == 90)) {
        // Unlike goalsAt(), substr() throws when the start lies past the end of the string, so the
        // strings must reach the start of the window.
        h = S <= E ? g.mgolh.substr(size_t(S - 1), size_t(E - S + 1)) : "";
        a = S <= E ? g.mgola.substr(size_t(S - 1), size_t(E - S + 1)) : "";
      }
    }
    row.mgolh = trimmed(h);
    row.mgola = trimmed(a);
    // A per-minute range ending at minute k orders the goals of 1..k.
    if (!both90 && o.lastMinute < 90)
      row.sequence = sequenceOf(h.substr(0, size_t(o.lastMinute)), a.substr(0, size_t(o.lastMinute)));
    else
      row.sequence = sequenceOf(h, a);
    row.counted = s;
    scores.push_back(s);
    away.push_back(!team.empty() && g.away == team);
    keptGames.push_back(g);
    out.rows.push_back(row);
  }
  // With an anytime condition ending last there is no tally at all: minutes stays empty, tallied
  // false and the yields 0.
  const bool event = o.calculation == CalculationType::NextMinutes && anytimeLatest;
  if (!event) {
    if (both90) {
      out.minutes.push_back(tally(90, scores, away));
      out.tallied = true;
    } else {
      for (int k = o.firstMinute; k <= o.lastMinute; ++k) {
        for (size_t i = 0; i < keptGames.size(); ++i) {
          Score& s = scores[i];
          s.h = goals(keptGames[i].mgolh, 1, k);
          s.a = goals(keptGames[i].mgola, 1, k);
          // Past minute 45 the first-half score is no longer touched. It keeps its value from
          // minute 45, or the recorded one if the range begins later.
          if (k <= 45) {
            s.h1 = s.h;
            s.a1 = s.a;
          }
        }
        out.minutes.push_back(tally(k, scores, away));
        out.tallied = true;
      }
    }
  }
  for (size_t i = 0; i < out.rows.size(); ++i) {
    Row& row = out.rows[i];
    const Game& g = keptGames[i];
    // Done after the tallies because the per-minute loop rewrites the scores; each row then shows
    // the counts at the last minute of the range.
    row.counted = scores[i];
    row.result = both90 && o.fullResults ? resultOf(g.s1, g.s2, g.sp1, g.sp2)
                                         : resultOf(scores[i].h, scores[i].a, scores[i].h1, scores[i].a1);
  }
  if (out.tallied) out.yields = yields(keptGames, scores, away);
  return out;
}

}  // namespace zelkor::testing::agsref
