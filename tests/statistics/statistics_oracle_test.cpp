// The statistics against a literal reference over the small generated
// folder. The reference does what the page's rules say, step by step: it
// scans the match table into a working copy, rewrites its scores for the
// window, removes the rows the filters drop, then counts each league's or
// team's rows and sorts and numbers the result. It shares nothing with the
// computation but the table engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "data/codes.h"
#include "data/coretables.h"
#include "demodata/demodata.h"
#include "platform/text.h"
#include "statistics/statistics.h"
#include "support/fakes.h"
#include "support/tempdir.h"

namespace zelkor::statistics::testing {
namespace {

// ---- the reference ----

int goalsOf(std::string_view s, int a, int b) {
  // Character m - 1 of a goal string stands for minute m: '1' adds one goal, 'D' adds two,
  // anything else none. A start below 1 is raised to 1, and minutes past the end of the string
  // count as empty, so a short string or a reversed range gives a lower count or 0 rather than a
  // bad index.
  int n = 0;
  for (int m = std::max(a, 1); m <= b && size_t(m) <= s.size(); ++m) n += s[size_t(m - 1)] == '1' ? 1 : s[size_t(m - 1)] == 'D' ? 2 : 0;
  return n;
}
// The search runs to minute 90 whatever the window's end is. With an empty t it finds the first
// goal of one side only. Minutes start at 1, so 0 is free to mean "no goal", and figures() relies
// on that to leave such games out.
int firstOf(std::string_view s, std::string_view t, int from) {
  for (int m = std::max(from, 1); m <= 90; ++m) {
    const bool a = size_t(m) <= s.size() && (s[size_t(m - 1)] == '1' || s[size_t(m - 1)] == 'D');
    const bool b = size_t(m) <= t.size() && (t[size_t(m - 1)] == '1' || t[size_t(m - 1)] == 'D');
    if (a || b) return m;
  }
  return 0;
}
// The deviation is taken from the already rounded mean and divided by the full count, then rounded
// itself. For 10, 20 and 31 the mean is 20.33, held as 20; the squares are 100, 0 and 121, their
// mean is 73.67, and the root 8.58 becomes 9. Taking the unrounded mean could shift the last
// digit.
std::pair<int, int> meanDev(const std::vector<int>& xs) {
  if (xs.empty()) return {0, 0};
  double sum = 0;
  for (int x : xs) sum += x;
  const int mean = int(std::floor(sum / double(xs.size()) + 0.5));
  double sq = 0;
  for (int x : xs) sq += double(x - mean) * double(x - mean);
  return {mean, int(std::floor(std::sqrt(sq / double(xs.size())) + 0.5))};
}
// Tells whether the score h-a satisfies entry e of the state list. An entry in the exact table is
// decided there and never reaches the ranges below it. Entry 72 accepts any score, and a number
// that none of the branches covers accepts none.
bool keepsState(int e, int h, int a) {
  const int exact[][3] = {{2, 1, 0},  {3, 2, 0},  {4, 2, 1},  {5, 3, 0},  {6, 3, 1},  {7, 3, 2},  {8, 4, 0},
                          {9, 4, 1},  {10, 4, 2}, {11, 4, 3}, {14, 0, 0}, {15, 1, 1}, {16, 2, 2}, {17, 3, 3},
                          {18, 4, 4}, {21, 0, 1}, {22, 0, 2}, {23, 1, 2}, {24, 0, 3}, {25, 1, 3}, {26, 2, 3},
                          {27, 0, 4}, {28, 1, 4}, {29, 2, 4}, {30, 3, 4}};
  for (const auto& x : exact)
    if (x[0] == e) return h == x[1] && a == x[2];
  if (e == 1) return h > a;
  if (e == 13) return h == a;
  if (e == 20) return h < a;
  // An exact margin, not a minimum: entry 33 needs the home side ahead by exactly 2, and entry 38
  // below needs the away side ahead by exactly 2.
  if (e >= 32 && e <= 35) return h - a == e - 31;
  if (e >= 37 && e <= 40) return a - h == e - 36;
  if (e == 42) return h <= a;
  if (e == 43) return h != a;
  if (e == 44) return h >= a;
  if (e >= 46 && e <= 50) return h == e - 46;
  if (e >= 52 && e <= 56) return a == e - 52;
  // Even offsets from 58 mean "over" and odd ones "under", in pairs that share a line. Integer
  // division gives the pair: 60 is (60 - 58) / 2 + 0.5, over 1.5, and 61 is (61 - 59) / 2 + 0.5,
  // under 1.5.
  if (e >= 58 && e <= 67) return (e - 58) % 2 == 0 ? h + a > (e - 58) / 2 + 0.5 : h + a < (e - 59) / 2 + 0.5;
  if (e == 69) return h > 0 && a > 0;
  if (e == 70) return h == 0 || a == 0;
  return e == 72;
}

// One expected result row. The keys of v are field names of the result table, and compare() checks
// just the keys present, so a figure that is not put in v is not compared.
struct Row {
  std::string code, name, nextgame, nextCode, venue, opponent;
  std::map<std::string, double> v;
};

// Holds references only, so the context and the controls must outlive it; compare() builds one as
// a temporary and runs it at once.
struct Reference {
  Context& ctx;
  const StatisticsControls& c;

  std::vector<Row> run() {
    const Table& m = ctx.tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    const Date today = ctx.clock().today();
    const Release rel = ctx.state().release();
    // Steps 1-3: the working copy.
    std::vector<std::string> codes;
    for (const ListItem& l : c.leagues)
      if (l.selected) codes.push_back(l.code);
    // Record numbers in stored order. The scan goes over the raw records, so it has to skip
    // deleted ones itself, and games whose state is not "J" are dropped before any range is looked
    // at.
    std::vector<int> copy;
    for (int r = 1; r <= m.recordCount(); ++r) {
      if (m.isDeleted(r) || m.str(f.stare, r) != "J") continue;
      const std::string code = m.str(f.codmeci, r).substr(0, 4);
      if (std::find(codes.begin(), codes.end(), code) == codes.end()) continue;
      const std::string season = m.str(f.sezonul, r);
      const bool cal = codes::isCalendarYearLeague(code);
      const Date d = m.date(f.datameci, r);
      bool in = false;
      switch (c.range) {
        // Seasons are compared as text here. Calendar-year leagues have a current season of their
        // own, so one run can take different seasons for different leagues.
        case StatRange::CurrentSeason: in = season == (cal ? rel.vpsezoncurentv : rel.vpsezoncurent); break;
        // Today itself is outside the range. With the fixture's clock at 1 March 2025 this takes
        // 30 January to 28 February, both ends included.
        case StatRange::Last30Days: in = !d.empty() && d >= today.addDays(-30) && d <= today.addDays(-1); break;
        case StatRange::Last90Days: in = !d.empty() && d >= today.addDays(-90) && d <= today.addDays(-1); break;
        case StatRange::Period: in = !d.empty() && d >= c.period1 && d <= c.period2; break;
        // Both ends count: with a current number of 27 and lastSeasons 4 the seasons 23 to 27
        // pass, five in all. The digit test keeps a season text without a leading number from
        // being read by atoi as season 0.
        case StatRange::LastSeasons: {
          const int cur = cal ? rel.vpsezoncurentnrv : rel.vpsezoncurentnr;
          const int n = std::atoi(season.c_str());
          in = !season.empty() && std::isdigit(static_cast<unsigned char>(season[0])) && n >= cur - c.lastSeasons && n <= cur;
          break;
        }
      }
      if (in) copy.push_back(r);
    }
    // The goals that count, the check, and the removals.
    struct Work {
      int rec, h, a;
      bool checked;
    };
    std::vector<Work> rows;
    // For the whole game the stored score is enough, so games whose goal strings do not add up to
    // it stay in. Any other window has to count goals by minute, and such games are dropped below.
    const bool whole = c.minuteFrom == 1 && c.minuteTo == 90;
    for (int r : copy) {
      const std::string gh = m.str(f.mgolh, r), ga = m.str(f.mgola, r);
      Work w{r, int(m.num(f.scor1, r)), int(m.num(f.scor2, r)), false};
      // This must compare against the stored score, so it comes before w.h and w.a are rewritten
      // for the window. The flag is used again in figures(), where an unchecked game still counts
      // for the rates but gives no first-goal minute.
      w.checked = goalsOf(gh, 1, 90) == w.h && goalsOf(ga, 1, 90) == w.a;
      if (!whole && !w.checked) continue;
      // The state is the score just before the window opens: from minute 46 it covers minutes 1 to
      // 45. A window that starts at minute 1 has nothing before it, so c.state is then ignored.
      if (c.minuteFrom > 1 && !keepsState(c.state, goalsOf(gh, 1, c.minuteFrom - 1), goalsOf(ga, 1, c.minuteFrom - 1)))
        continue;
      // Both bounds are included, and the "on" flag is not read here. For the two prices the
      // chosen odds kind switches the filter; for the three ratings the flag does.
      auto between = [](double v, const Bounds& b) { return v >= b.low && v <= b.high; };
      // With ResultOdds::None this falls through to the last field, which does no harm because the
      // test below then stops before reading it. The goal price works the same way.
      const Field rp = c.resultOdds == ResultOdds::Home ? f.cotaa : c.resultOdds == ResultOdds::Draw ? f.cotae : f.cotad;
      if (c.resultOdds != ResultOdds::None && !between(m.num(rp, r), c.resultPrice)) continue;
      const Field gp = c.goalOdds == GoalOdds::Over ? f.cotao : f.cotau;
      if (c.goalOdds != GoalOdds::None && !between(m.num(gp, r), c.goalPrice)) continue;
      const double eh = m.num(f.elohomeo, r), ea = m.num(f.eloawayo, r);
      if (c.homeElo.on && !between(eh, c.homeElo)) continue;
      if (c.awayElo.on && !between(ea, c.awayElo)) continue;
      if (c.eloDifference.on && !between(eh - ea, c.eloDifference)) continue;
      // The virtual league's games never count, even when the league is selected. Its row can
      // still appear with zero games when no minimum excludes it.
      if (m.str(f.codmeci, r).substr(0, 4) == "6601") continue;
      if (!whole) {
        // The outcome picks the minutes whose goals become the result. For a window of 10 to 30,
        // outcome 1 counts minutes 1 to 90, outcome 2 counts 10 to 30, and outcome 3 counts 1 to
        // 30.
        const int from = c.outcome == 2 ? c.minuteFrom : 1, to = c.outcome == 1 ? 90 : c.minuteTo;
        w.h = goalsOf(gh, from, to);
        w.a = goalsOf(ga, from, to);
      }
      rows.push_back(w);
    }

    const char* stems[] = {"suth", "suta", "sutht", "sutat", "corh", "cora", "foulsh", "foulsa", "yellowh", "yellowa", "ballph", "ballpa"};
    const char* results[] = {"suth_val",   "suta_val",   "sutht_val",  "sutat_val",  "corh_val",   "cora_val",
                             "foulsh_val", "foulsa_val", "ycardh_val", "ycarda_val", "ballph_val", "ballpa_val"};
    // The suffix of the statistics fields: none for the whole game, "1" and "2" for exactly the
    // two halves. The "x" marks any other window; no field has figures for it, so those means are
    // left at 0.
    const std::string half = whole ? "" : c.minuteFrom == 1 && c.minuteTo == 45 ? "1" : c.minuteFrom == 46 && c.minuteTo == 90 ? "2" : "x";
    const double L = c.lineEntry - 0.5;
    // Entry 1 is a plain mean; the others give a percentage of games. Entry 4 counts x > 1.5,
    // entry 10 counts x < 1.5 and entry 16 counts x == 1. The empty list is answered first to
    // avoid dividing by zero.
    auto line = [](int e, const std::vector<int>& g) {
      if (g.empty()) return 0.0;
      double n = 0, s = 0;
      for (int x : g) {
        s += x;
        if ((e >= 3 && e <= 7 && x > e - 2.5) || (e >= 9 && e <= 13 && x < e - 8.5) || (e >= 15 && e <= 19 && x == e - 15)) ++n;
      }
      return e == 1 ? s / double(g.size()) : 100 * n / double(g.size());
    };
    // The figures of rows seen from one side: t, o, the two strings.
    struct Seen {
      // Points into rows, so rows must not grow once the first Seen is made; it is complete before
      // any league or team is walked.
      const Work* w;
      bool home;
    };
    // Fills one row from games seen from a given side and returns the goals for and against in the
    // order of seen. Without percent the rates are not set at all, because the streak code writes
    // the same field names itself.
    auto figures = [&](Row& out, const std::vector<Seen>& seen, bool percent) {
      const double n = double(seen.size());
      std::vector<int> ts, os;
      std::vector<int> fs, fc, fg;
      double won = 0, drawn = 0, lost = 0, over = 0, under = 0, gg = 0;
      for (const Seen& s : seen) {
        const int t = s.home ? s.w->h : s.w->a, o = s.home ? s.w->a : s.w->h;
        ts.push_back(t), os.push_back(o);
        // Each comparison adds 0 or 1, and t and o are the goals for and against of the side
        // looked at, so an away team's 0-3 game counts as won.
        won += t > o, drawn += t == o, lost += t < o, over += t + o > L, under += t + o < L, gg += t > 0 && o > 0;
        if (s.w->checked) {
          const std::string gh = m.str(f.mgolh, s.w->rec), ga = m.str(f.mgola, s.w->rec);
          const std::string& own = s.home ? gh : ga;
          const std::string& other = s.home ? ga : gh;
          // A game without a goal is left out instead of adding a 0, which would pull the mean
          // minute down. The three lists can therefore differ in length from each other and from
          // the number of games.
          if (int x = firstOf(own, "", c.minuteFrom)) fs.push_back(x);
          if (int x = firstOf(other, "", c.minuteFrom)) fc.push_back(x);
          if (int x = firstOf(own, other, c.minuteFrom)) fg.push_back(x);
        }
      }
      auto pc = [n](double k) { return n == 0 ? 0.0 : 100 * k / n; };
      if (percent) {
        out.v["games"] = n;
        out.v["home_val"] = pc(won), out.v["draw_val"] = pc(drawn), out.v["away_val"] = pc(lost);
        out.v["over_val"] = pc(over), out.v["under_val"] = pc(under);
        out.v["gg_val"] = pc(gg), out.v["ng_val"] = pc(n - gg);
        out.v["gsco_val"] = line(c.scoredEntry, ts), out.v["grec_val"] = line(c.concededEntry, os);
        for (int i = 0; i < 12; ++i) {
          double sum = 0;
          // Sums follow the game's home and away columns whichever side the team played on; s.home
          // is not consulted here as it is for goals.
          if (half != "x" && n > 0)
            for (const Seen& s : seen) sum += m.num(m.field(std::string(stems[i]) + half), s.w->rec);
          out.v[results[i]] = n > 0 ? sum / n : 0;
        }
      }
      const auto a = meanDev(fs), b = meanDev(fc), g = meanDev(fg);
      out.v["sco1st"] = a.first, out.v["stdsco"] = a.second, out.v["con1st"] = b.first, out.v["stdcon"] = b.second;
      out.v["game1st"] = g.first, out.v["std1st"] = g.second;
      return std::make_pair(ts, os);
    };

    std::vector<Row> out;
    if (c.level == StatLevel::Leagues) {
      for (const ListItem& l : c.leagues) {
        if (!l.selected) continue;
        std::vector<Seen> seen;
        // A league sees each game from the home side, so "won" means a home win and goals scored
        // are the home team's.
        for (const Work& w : rows)
          if (m.str(f.codmeci, w.rec).substr(0, 4) == l.code) seen.push_back({&w, true});
        // A league short of the minimum gets no row, while with the minimum off, or set to 0, even
        // a league without games gets a row of zeros.
        if (c.minimumGames && int(seen.size()) < c.minimumCount) continue;
        Row r;
        r.code = l.code;
        figures(r, seen, true);
        out.push_back(r);
      }
      std::stable_sort(out.begin(), out.end(), [](const Row& a, const Row& b) { return a.code < b.code; });
    } else {
      for (const ListItem& item : c.teams) {
        if (!item.selected) continue;
        const std::string code = item.code;
        std::vector<Seen> seen;
        for (const Work& w : rows) {
          // The two conditions exclude each other, so a game is taken at most once, and h records
          // the side it is seen from.
          const bool h = m.str(f.codechipa1, w.rec) == code, a = m.str(f.codechipa2, w.rec) == code;
          if ((h && c.location != StatLocation::Away) || (!h && a && c.location != StatLocation::Home)) seen.push_back({&w, h});
        }
        // Newest first; of one day the later record first.
        std::stable_sort(seen.begin(), seen.end(), [&](const Seen& x, const Seen& y) {
          // The tie on equal dates is settled by record number, which makes the order complete.
          // Current streaks depend on it, since they are read from the newest game backwards.
          const Date dx = m.date(f.datameci, x.w->rec), dy = m.date(f.datameci, y.w->rec);
          return dx != dy ? dy < dx : x.w->rec > y.w->rec;
        });
        const bool percent = c.style == StatStyle::Percent;
        // The minimum applies to percentages only; a streak row is written however few games the
        // team has.
        if (percent && c.minimumGames && int(seen.size()) < c.minimumCount) continue;
        Row r;
        r.code = code;
        const auto both = figures(r, seen, percent);
        const auto& ts = both.first;
        const auto& os = both.second;
        if (!percent) {
          const bool pos = c.style == StatStyle::PositiveStreaks;
          // The event decides game by game, newest first. For yes, yes, no, yes, yes, yes the
          // current streak stops at the first "no" and gives 2, while the longest one resets
          // there, goes on and gives 3. No games give 0 in both.
          auto walk = [&](const char* field, auto ev) {
            int run = 0, best = 0;
            for (size_t i = 0; i < ts.size(); ++i) {
              if (ev(ts[i], os[i])) {
                best = std::max(best, ++run);
              } else {
                if (!c.maxStreaks) break;
                run = 0;
              }
            }
            r.v[field] = c.maxStreaks ? best : run;
          };
          // A negative streak counts games where the event did not happen, so a draw prolongs "not
          // won" just as a defeat does.
          walk("home_val", [&](int t, int o) { return pos ? t > o : t <= o; });
          walk("draw_val", [&](int t, int o) { return pos ? t == o : t != o; });
          walk("away_val", [&](int t, int o) { return pos ? t < o : t >= o; });
          walk("over_val", [&](int t, int o) { return pos ? t + o > L : t + o < L; });
          walk("under_val", [&](int t, int o) { return pos ? t + o < L : t + o > L; });
          walk("gsco_val", [&](int t, int) { return pos ? t > 0 : t == 0; });
          walk("grec_val", [&](int, int o) { return pos ? o > 0 : o == 0; });
          walk("gg_val", [&](int t, int o) { return pos == (t > 0 && o > 0); });
          walk("ng_val", [&](int t, int o) { return pos != (t > 0 && o > 0); });
          // A constant in the streak styles, not a count of the games walked.
          r.v["games"] = 1;
        }
        // The next game: the first in stored order from today on.
        r.nextgame = " :  : ";
        // The location filter applies here as it does to the played games. The state of the game
        // is not looked at, so a game dated today qualifies whether or not it has been played.
        // Stored order decides, not the earliest date. If nothing is found, the separators set
        // above stay and the other fields are empty.
        if (c.nextGame)
          for (int g = 1; g <= m.recordCount(); ++g) {
            if (m.isDeleted(g) || m.date(f.datameci, g) < today) continue;
            const bool h = m.str(f.codechipa1, g) == code, a = m.str(f.codechipa2, g) == code;
            if (!((h && c.location != StatLocation::Away) || (!h && a && c.location != StatLocation::Home))) continue;
            r.venue = h ? "H" : "A";
            r.nextCode = m.str(f.codmeci, g);
            r.opponent = m.str(h ? f.codechipa2 : f.codechipa1, g);
            r.nextgame = m.date(f.datameci, g).toDmy() + " : " + r.venue + " : " +
                         std::string(text::trim(m.str(h ? f.txtechipa2 : f.txtechipa1, g)));
            break;
          }
        out.push_back(r);
      }
      // By the win figure as the result table holds it, two decimals.
      auto held = [](const Row& r) { return std::round(r.v.at("home_val") * 100); };
      // Rounding first matters for ties: 33.333 and 33.334 are both held as 3333, so they keep the
      // order of the teams list. Sorting by the unrounded values would swap rows that the result
      // table shows as equal.
      std::stable_sort(out.begin(), out.end(), [&](const Row& a, const Row& b) { return held(a) > held(b); });
    }
    // Numbers are given after sorting, so they follow the final order and skip no one for leagues
    // or teams that were left out.
    for (size_t i = 0; i < out.size(); ++i) out[i].v["no"] = double(i + 1);
    return out;
  }
};

// The teams list as the rules read: for each selected league, the teams of
// its country holding its division, by the range.
std::vector<ListItem> referenceTeams(Context& ctx, const StatisticsControls& c) {
  // Works league by league, so a team that qualifies for two selected leagues is listed once under
  // each. The order is that of the leagues, then of the records in echipe.
  const Table& e = ctx.tables().at(zelkor::slot::echipe);
  const TeamFields tf(e);
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const Release rel = ctx.state().release();
  const Date today = ctx.clock().today();
  std::vector<ListItem> out;
  for (const ListItem& l : c.leagues) {
    if (!l.selected) continue;
    const std::string country = l.code.substr(0, 2);
    const char division = l.code[3];
    for (int r = 1; r <= e.recordCount(); ++r) {
      const std::string code = e.str(tf.codechipa, r), seasons = e.str(tf.sezoane, r);
      if (code.substr(0, 2) != country || seasons.find(division) == std::string::npos) continue;
      bool in = false;
      if (c.range == StatRange::CurrentSeason || c.range == StatRange::LastSeasons) {
        // The seasons string holds one division per season, with season number n at index n - 1:
        // season 27 is read at index 26. The range test guards against a string too short for the
        // current season.
        const size_t at = size_t(codes::isCalendarYearLeague(country) ? rel.vpsezoncurentnrv : rel.vpsezoncurentnr);
        in = at >= 1 && at <= seasons.size() && seasons[at - 1] == division;
      } else {
        const Date from = c.range == StatRange::Period ? c.period1 : today.addDays(c.range == StatRange::Last30Days ? -30 : -90);
        const Date to = c.range == StatRange::Period ? c.period2 : today.addDays(-1);
        // For the date ranges, holding the division in some season is not enough: the team also
        // needs a game of that very league within the dates. The scan stops at the first such
        // game.
        for (int g = 1; g <= m.recordCount() && !in; ++g) {
          const Date d = m.date(f.datameci, g);
          in = !m.isDeleted(g) && m.str(f.codmeci, g).substr(0, 4) == l.code && !d.empty() && d >= from && d <= to &&
               (m.str(f.codechipa1, g) == code || m.str(f.codechipa2, g) == code);
        }
      }
      if (in) out.push_back({code, e.str(tf.nume, r), true});
    }
  }
  return out;
}

// ---- the comparison ----

class StatisticsOracle : public ::testing::Test {
 protected:
  // The folder is generated once and shared by the tests of this suite, so the pointers are static
  // and are freed in TearDownTestSuite. The directory has to exist before its path is handed to
  // the generator.
  static void SetUpTestSuite() {
    dir_ = new zelkor::testing::TempDir("zk-stat-oracle");
    files_ = makeRealFiles().release();
    demodata::Options d;
    d.outDir = dir_->path();
    // The same day as clock_ below. The ranges counted back from today depend on the two agreeing;
    // if one moves, the other must move with it.
    d.today = Date::fromYmd(2025, 3, 1);
    d.scale = demodata::Scale::Small;
    d.pictures = false;
    release_ = demodata::generate(d).release;
  }
  static void TearDownTestSuite() {
    delete files_;
    delete dir_;
  }
  void SetUp() override {
    Services s;
    s.files = files_;
    s.clock = &clock_;
    s.prompter = &prompter_;
    s.progress = &progress_;
    ctx_ = std::make_unique<Context>(Folders::under(dir_->path()), s);
    registerCoreLayouts(ctx_->layouts());
    registerStatisticsLayouts(ctx_->layouts());
    // The source tables are shared by all the tests, so they are opened read-only; only the result
    // table is written.
    OpenOptions readOnly;
    readOnly.readOnly = true;
    for (auto [slot, name] : {std::pair{zelkor::slot::meciuri, "meciuri"}, {zelkor::slot::echipe, "echipe"},
                              {zelkor::slot::campionate, "campionate"}})
      ctx_->tables().open(slot, name, false, readOnly);
    ctx_->tables().open(slot::tablestatistics, tbl::tablestatistics, true);
    ctx_->state().begin(clock_.today(), release_);
  }

  // The first leagues of the table and the virtual league.
  StatisticsControls controls(StatLevel level) {
    StatisticsControls c;
    c.level = level;
    c.leagues = leaguesList(*ctx_);
    for (size_t i = 0; i < c.leagues.size(); ++i)
      c.leagues[i].selected = i < 3 || c.leagues[i].code == "6601" || c.leagues[i].code.starts_with("30");
    c.period1 = Date::fromYmd(2024, 10, 1);
    c.period2 = Date::fromYmd(2025, 2, 10);
    return c;
  }

  void compare(const StatisticsControls& c) {
    // The reference is computed first and kept in memory, then the real run fills the table. ix_
    // is passed to every run of a test, so its indexes are also exercised across changes of
    // settings.
    const std::vector<Row> want = Reference{*ctx_, c}.run();
    computeStatistics(*ctx_, c, ix_);
    const Table& t = ctx_->tables().at(slot::tablestatistics);
    // This has to end the comparison on a mismatch, because the loop below indexes want by the
    // table's rows. Rows are paired by position, so a wrong order fails too.
    ASSERT_EQ(t.count(), int(want.size()));
    int i = 0;
    for (int r : t.rows()) {
      const Row& w = want[size_t(i++)];
      SCOPED_TRACE(w.code + " row " + std::to_string(i));
      EXPECT_EQ(t.str(t.field("codmeci"), r), w.code);
      for (const auto& [name, value] : w.v) {
        const Field f = t.field(name);
        // The table keeps the field's decimals; the two sum their games in
        // different orders, so a mean that lies on a half may round either
        // way: within half a unit of the last decimal.
        const double unit = std::pow(10.0, -t.def(f).decimals);
        EXPECT_NEAR(t.num(f, r), value, unit / 2 + 1e-9) << name;
      }
      // The table returns the text without trailing blanks, so the expected " :  : " of a team
      // without a next game is trimmed before the comparison.
      if (c.level == StatLevel::Teams) {
        EXPECT_EQ(t.str(t.field("nextgame"), r), std::string(text::trimRight(w.nextgame)));
        EXPECT_EQ(t.str(t.field("codmecinex"), r), w.nextCode);
        EXPECT_EQ(t.str(t.field("venuenext"), r), w.venue);
        EXPECT_EQ(t.str(t.field("codechipa2"), r), w.opponent);
      }
    }
  }

  static zelkor::testing::TempDir* dir_;
  static Files* files_;
  static Release release_;
  zelkor::testing::FixedClock clock_{Date::fromYmd(2025, 3, 1)};
  zelkor::testing::ScriptedPrompter prompter_;
  zelkor::testing::RecordingProgress progress_;
  std::unique_ptr<Context> ctx_;
  StatisticsIndexes ix_;
};

zelkor::testing::TempDir* StatisticsOracle::dir_ = nullptr;
Files* StatisticsOracle::files_ = nullptr;
Release StatisticsOracle::release_;

// A named change to fresh controls. It runs before the teams list is built, because the range it
// sets decides which teams are listed.
struct Setting {
  const char* name;
  std::function<void(StatisticsControls&)> set;
};

const std::vector<Setting>& settings() {
  static const std::vector<Setting> all = {
      {"plain", [](StatisticsControls&) {}},
      {"last 30 days", [](StatisticsControls& c) { c.range = StatRange::Last30Days; }},
      {"last 90 days, over 1.5", [](StatisticsControls& c) { c.range = StatRange::Last90Days, c.lineEntry = 2; }},
      {"a period, > 1.5 and = 1", [](StatisticsControls& c) {
         c.range = StatRange::Period, c.scoredEntry = 4, c.concededEntry = 16;
       }},
      {"last 4 seasons, 46-90, 0-0, outcome 2", [](StatisticsControls& c) {
         c.range = StatRange::LastSeasons, c.lastSeasons = 4, c.minuteFrom = 46, c.state = 14, c.outcome = 2;
       }},
      {"1-45, outcome 3", [](StatisticsControls& c) { c.minuteTo = 45, c.outcome = 3; }},
      {"10-30, any score, outcome 1", [](StatisticsControls& c) { c.minuteFrom = 10, c.minuteTo = 30, c.state = 72; }},
      {"1-80, < 0.5", [](StatisticsControls& c) { c.minuteTo = 80, c.scoredEntry = 9; }},
      {"60-90, H leads, outcome 2", [](StatisticsControls& c) {
         c.range = StatRange::LastSeasons, c.minuteFrom = 60, c.state = 1, c.outcome = 2;
       }},
      {"home price 1.5-3", [](StatisticsControls& c) {
         c.resultOdds = ResultOdds::Home, c.resultPrice = {true, 1.5, 3};
       }},
      {"under price 1-2, draw price", [](StatisticsControls& c) {
         c.goalOdds = GoalOdds::Under, c.goalPrice = {true, 1, 2};
         c.resultOdds = ResultOdds::Draw, c.resultPrice = {true, 2, 4};
       }},
      {"ratings", [](StatisticsControls& c) {
         c.homeElo = {true, 1400, 3000}, c.awayElo = {true, 1000, 1700}, c.eloDifference = {true, -100, 200};
       }},
      {"minimum 20", [](StatisticsControls& c) { c.minimumCount = 20; }},
  };
  return all;
}

TEST_F(StatisticsOracle, Leagues) {
  for (const Setting& s : settings()) {
    SCOPED_TRACE(s.name);
    StatisticsControls c = controls(StatLevel::Leagues);
    s.set(c);
    compare(c);
    // Whenever a league has games, its three splits each make 100 (within
    // the rounding of the stored two decimals).
    const Table& t = ctx_->tables().at(slot::tablestatistics);
    auto at = [&](const char* f, int r) { return t.num(t.field(f), r); };
    for (int r : t.rows()) {
      // A league without games has 0 in every rate, so its splits add up to 0 and not to 100.
      if (at("games", r) == 0) continue;
      EXPECT_NEAR(at("home_val", r) + at("draw_val", r) + at("away_val", r), 100, 0.02);
      EXPECT_NEAR(at("over_val", r) + at("under_val", r), 100, 0.02);
      EXPECT_NEAR(at("gg_val", r) + at("ng_val", r), 100, 0.02);
    }
  }
}

TEST_F(StatisticsOracle, TeamsList) {
  for (StatRange range : {StatRange::CurrentSeason, StatRange::Last30Days, StatRange::Last90Days, StatRange::Period,
                          StatRange::LastSeasons}) {
    SCOPED_TRACE(int(range));
    StatisticsControls c = controls(StatLevel::Teams);
    c.range = range;
    // Both lists are compared by position, so the order is part of what is checked, and repeated
    // teams must repeat in the same places.
    const auto want = referenceTeams(*ctx_, c), got = teamsList(*ctx_, c, ix_);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].code, want[i].code);
      EXPECT_EQ(got[i].text, want[i].text);
    }
  }
}

TEST_F(StatisticsOracle, Teams) {
  struct Team {
    const char* name;
    StatLocation location;
    StatStyle style;
    bool longest;
  };
  const Team styles[] = {{"total percent", StatLocation::Total, StatStyle::Percent, false},
                         {"home percent", StatLocation::Home, StatStyle::Percent, false},
                         {"away positive", StatLocation::Away, StatStyle::PositiveStreaks, false},
                         {"total positive longest", StatLocation::Total, StatStyle::PositiveStreaks, true},
                         {"home negative longest", StatLocation::Home, StatStyle::NegativeStreaks, true},
                         {"total negative", StatLocation::Total, StatStyle::NegativeStreaks, false}};
  for (const Setting& s : settings())
    for (const Team& k : styles) {
      SCOPED_TRACE(std::string(s.name) + ", " + k.name);
      StatisticsControls c = controls(StatLevel::Teams);
      s.set(c);
      // Taken from the reference, so an error in teamsList shows up in its own test and not here
      // as well. It must come after s.set(c), which may change the range.
      c.teams = referenceTeams(*ctx_, c);
      // One team is left unselected so that skipping it is tested; a row for it would break the
      // count of rows.
      if (!c.teams.empty()) c.teams[0].selected = false;
      c.location = k.location, c.style = k.style, c.maxStreaks = k.longest;
      // The home styles run without the next game, so both the filled fields and the empty ones
      // are compared.
      c.nextGame = k.location != StatLocation::Home;
      compare(c);
    }
}

}  // namespace
}  // namespace zelkor::statistics::testing
