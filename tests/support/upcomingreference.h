/*
 * Computes a side's value, baseline and deviation for one listed game by copying match rows and
 * looping over them. side() takes the rows from seasonTable(), cuts them into a sample and a
 * league table, and hands both to figures(), which calls value(), baseline() or opponentsPoints()
 * for its terms. Calls leave state behind: side() stores the sample that streak() reads and, for
 * option 29, the table that opponentsPoints() reads. So streak() has to follow side() for the same
 * side and game.
 */
#pragma once
// A literal reference of the upcoming engine's per-game figures, written
// from the rules alone and sharing nothing with the engine but the table
// engine: it copies each side's season table by scanning the match table
// whenever the league or the season changes, keeps its filters and
// removals as flags and counts with loops, as the rules are written (the
// listed game never in its own sample or baseline). The oracle test holds
// the engine to it; the benchmark times it beside the engine.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "upcoming/engine.h"

namespace zelkor::upcoming::testing {

// Cuts spaces and NULs from the end but only spaces from the front; a blank field becomes an empty
// string.
inline std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return std::string(s);
}

// Empty text or any character that is not a digit gives no number, so callers must test the result
// before using it. "07" gives 7.
inline std::optional<int> number(const std::string& s) {
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoi(s);
}

// One copied row of a season table.
struct Copy {
  // Counted from 1; orders games of the same day in streak() and opponentsPoints().
  int rec = 0;
  std::string code, season, home, away, mgolh, mgola, mgol;
  // Julian day number, so a span of days is plain subtraction.
  int day = 0;
  // scor1 and scor2 hold the score of the chosen half mode, which the figures work on. scor1temp
  // and scor2temp keep the stored full score whatever the mode.
  double scor1 = 0, scor2 = 0, scorp1 = 0, scorp2 = 0, scor1temp = 0, scor2temp = 0;
  double htHome = 0, htAway = 0;  // the stored half-time score
  double elohomeo = 0, eloawayo = 0, elohomen = 0, eloawayn = 0;
  double stat[4][2] = {};  // shots, on target, possession, corners; home, away (the half's field)
  double price[5] = {};    // cotaa cotae cotad cotao cotau
  bool removed = false;    // by the odds windows
};

// The character at position m, counted from 1, stands for minute m: '1' is one goal, 'D' two,
// anything else none. Minutes outside 1 to 90 or past the end of the string are passed over, and a
// range with a above b gives 0. "01D" over minutes 2 to 3 gives 1 + 2 = 3.
inline int goalsOf(const std::string& s, int a, int b) {
  int g = 0;
  for (int m = a; m <= b; ++m)
    if (m >= 1 && m <= 90 && size_t(m) <= s.size()) g += s[size_t(m - 1)] == '1' ? 1 : s[size_t(m - 1)] == 'D' ? 2 : 0;
  return g;
}
// Returns 0 when there is no goal, so a caller must rule out 0 before comparing two minutes, or a
// goalless team would seem to have scored first.
inline int firstMinute(const std::string& s) {
  for (size_t i = 0; i < s.size() && i < 90; ++i)
    if (s[i] == '1' || s[i] == 'D') return int(i) + 1;
  return 0;
}

// Keeps a reference to the match table, which must outlive the object. The copies in tables_ show
// the table as it was when they were made, so the match table has to stay unchanged while one
// object is in use.
class Reference {
 public:
  explicit Reference(const Table& m) : m_(m) {}

  // The season table of a side's settings: played games of league L (or
  // every league), seasons by the scope, rescored by the half mode.
  std::vector<Copy> seasonTable(const SideSettings& side, bool everyLeague, bool widened, const ListedGame& g) {
    // Each setting and each part of the listed game that the scan below reads is in this key. A
    // setting newly read there has to be added here too, or rows built for another setting would
    // be returned.
    const std::string key = std::to_string(everyLeague) + std::to_string(widened) + g.league + g.season +
                            std::to_string(side.seasonScope) + std::to_string(side.lastSeasons) +
                            std::to_string(side.addLastSeason) + std::to_string(side.halfMode) +
                            std::to_string(side.minute1) + std::to_string(side.minute2);
    // A league or season change copies the table again; the home and the
    // away side's own table are kept side by side.
    if (auto it = tables_.find(key); it != tables_.end()) return it->second;
    // A third key empties the whole map before its own table is built, so the next call for either
    // earlier key scans again.
    if (tables_.size() >= 2) tables_.clear();
    std::vector<Copy>& last_ = tables_[key];
    const std::string S = trimmed(g.season);
    const std::optional<int> Sn = number(S);
    auto f = [&](const char* name) { return m_.field(name); };
    for (int r = 1; r <= m_.recordCount(); ++r) {
      if (m_.isDeleted(r) || trimmed(m_.raw(f("stare"), r)) != "J") continue;
      const std::string code = trimmed(m_.raw(f("codmeci"), r));
      // The first four characters of a game's code are its league; g.league is compared untrimmed.
      if (!everyLeague && code.substr(0, 4) != g.league) continue;
      const std::string season = trimmed(m_.raw(f("sezonul"), r));
      const std::optional<int> sn = number(season);
      bool in = false;
      // Both seasons must be numbers for a range to match. The listed season is the upper end, so
      // later seasons stay out even when the table holds them.
      auto between = [&](int lo) { return sn && Sn && *sn >= lo && *sn <= *Sn; };
      switch (side.seasonScope) {
        case 1: in = season == S; break;
        // For listed season 12 and lastSeasons 3 the lower end is 12 - 3 + 1 = 10, so seasons 10,
        // 11 and 12 pass.
        case 2: in = Sn && side.lastSeasons > 0 && between(*Sn - side.lastSeasons + 1); break;
        case 3: in = true; break;
        case 4:
        case 5:
          // Only scope 4 opens up to all seasons when widened; scope 5 ignores the flag. Otherwise
          // the listed season counts, joined by the one before it if addLastSeason is set.
          if (side.seasonScope == 4 && widened) in = true;
          else in = side.addLastSeason ? Sn && between(*Sn - 1) : season == S;
          break;
      }
      if (!in) continue;
      Copy c;
      c.rec = r;
      c.code = code;
      c.season = season;
      c.home = trimmed(m_.raw(f("codechipa1"), r));
      c.away = trimmed(m_.raw(f("codechipa2"), r));
      // Kept untrimmed, because a character's position is its minute and cutting leading spaces
      // would shift each goal.
      c.mgolh = std::string(m_.raw(f("mgolh"), r));
      c.mgola = std::string(m_.raw(f("mgola"), r));
      c.mgol = trimmed(m_.raw(f("mgol"), r));
      if (side.halfMode == 4 && c.mgol == "1") continue;
      c.day = m_.date(f("datameci"), r).julian();
      c.scor1temp = m_.num(f("scor1"), r);
      c.scor2temp = m_.num(f("scor2"), r);
      c.scorp1 = m_.num(f("scorp1"), r);
      c.scorp2 = m_.num(f("scorp2"), r);
      // Has to come before the switch: half mode 4 overwrites scorp1 and scorp2, while streak()
      // still needs the stored half-time score.
      c.htHome = c.scorp1, c.htAway = c.scorp2;
      switch (side.halfMode) {
        case 1: c.scor1 = c.scorp1, c.scor2 = c.scorp2; break;
        // The second half is the full score less the first half: 3-1 after 1-1 counts as 2-0.
        case 2: c.scor1 = c.scor1temp - c.scorp1, c.scor2 = c.scor2temp - c.scorp2; break;
        case 3: c.scor1 = c.scor1temp, c.scor2 = c.scor2temp; break;
        case 4:
          // Both pairs get the goals of minute1 to minute2, so a later scor1 - scorp1 is 0 in this
          // mode.
          c.scor1 = c.scorp1 = goalsOf(c.mgolh, side.minute1, side.minute2);
          c.scor2 = c.scorp2 = goalsOf(c.mgola, side.minute1, side.minute2);
          break;
      }
      c.elohomeo = m_.num(f("elohomeo"), r);
      c.eloawayo = m_.num(f("eloawayo"), r);
      c.elohomen = m_.num(f("elohomen"), r);
      c.eloawayn = m_.num(f("eloawayn"), r);
      const char* stems[4][2] = {{"suth", "suta"}, {"sutht", "sutat"}, {"ballph", "ballpa"}, {"corh", "cora"}};
      // The half picks the field: "suth" is read as "suth1" in mode 1, "suth2" in mode 2, and
      // without a suffix in the others.
      const std::string part = side.halfMode == 1 ? "1" : side.halfMode == 2 ? "2" : "";
      for (int k = 0; k < 4; ++k)
        for (int v = 0; v < 2; ++v) c.stat[k][v] = m_.num(m_.field(std::string(stems[k][v]) + part), r);
      const char* prices[5] = {"cotaa", "cotae", "cotad", "cotao", "cotau"};
      for (int k = 0; k < 5; ++k) c.price[k] = m_.num(f(prices[k]), r);
      last_.push_back(c);
    }
    // Returned by value, so the caller can erase or mark rows without touching the kept table.
    return last_;
  }

  SideFigures side(const EngineSettings& s, const ListedGame& g, bool homeSide) {
    // Only the away side can have a table of its own. Without one it reads the table built from
    // the home settings, while its filters, windows and venue style still come from the away
    // settings.
    const bool own = !homeSide && s.ownSettings;
    const SideSettings& side = homeSide ? s.home : s.away;
    const bool widened = !own && (s.home.similar == 3 || s.away.similar == 3);
    // An own table spans all leagues, so its sample can hold games of other leagues; the baseline
    // rows are cut back to g.league further down.
    std::vector<Copy> table = seasonTable(own ? s.away : s.home, own, widened, g);
    const std::string T = homeSide ? g.home : g.away;
    const int D = g.shownDate.julian();
    // The window is centred on the opponent's rating, so the home side uses awayElo. With a rating
    // of 1500 and eloWindow 50, both 1450 and 1550 still count as near.
    const double ref = homeSide ? g.awayElo : g.homeElo, d = side.eloWindow;
    auto near = [&](double e) { return e >= ref - d && e <= ref + d; };
    auto self = [&](const Copy& c) { return c.code == g.code && c.season == trimmed(g.season); };
    // The side's filter (step 5).
    auto filter = [&](const Copy& c) {
      // Games of the shown day are out along with later ones. The self test matters on its own
      // when the listed game is stored under an earlier day than the one shown.
      if (c.day >= D || self(c)) return false;
      const bool hHome = c.home == g.home, aAway = c.away == g.away, aHome = c.home == g.away, hAway = c.away == g.home;
      if (side.similar == 2) {
        if (homeSide) {
          // "one" is the listed team at its listed venue, "three" the same team at the other
          // venue; each checks the rating of the opponent it met there.
          const bool one = c.home == g.home && near(c.eloawayo), three = c.away == g.home && near(c.elohomeo);
          return side.venueStyle == 1 ? one : side.venueStyle == 2 ? one || three : three;
        }
        const bool one = c.away == g.away && near(c.elohomeo), three = c.home == g.away && near(c.eloawayo);
        return side.venueStyle == 1 ? one : side.venueStyle == 2 ? one || three : three;
      }
      if (side.similar == 3)
        return side.venueStyle == 1 ? hHome && aAway : side.venueStyle == 2 ? (hHome && aAway) || (aHome && hAway) : aHome && hAway;
      return true;
    };
    // A team row by venue style, from the side's point of view.
    auto teamRow = [&](const Copy& c) {
      const bool atHome = c.home == T, atAway = c.away == T;
      if (side.venueStyle == 2) return atHome || atAway;
      // Style 1 means the side's listed venue: home rows for the home side, away rows for the away
      // side. A style other than 1 or 2 turns this round, so the home side then takes its away
      // rows.
      return (side.venueStyle == 1) == homeSide ? atHome : atAway;
    };
    // The windows (step 4).
    double lo[5] = {0, 0, 0, 0, 0}, hi[5] = {100, 100, 100, 100, 100};
    const double listedPrice[5] = {g.homeWin, g.draw, g.awayWin, g.over, g.under};
    if (side.odds1x2 >= 2 && side.odds1x2 <= 4) {
      // Values 2 to 4 set a window round the listed price and 5 to 7 a fixed one, for home win,
      // draw and away win in that order. A listed 2.10 with margin 0.20 accepts 1.90 to 2.30, ends
      // included.
      const int k = side.odds1x2 - 2;
      lo[k] = listedPrice[k] - side.odds1x2Margin, hi[k] = listedPrice[k] + side.odds1x2Margin;
    } else if (side.odds1x2 >= 5 && side.odds1x2 <= 7) {
      lo[side.odds1x2 - 5] = side.odds1x2From, hi[side.odds1x2 - 5] = side.odds1x2To;
    }
    if (side.oddsOu == 2 || side.oddsOu == 3) {
      // Maps 2 to the over price at place 3 and 3 to the under price at place 4; below, 4 and 5
      // reach the same places with fixed limits.
      const int k = side.oddsOu + 1;
      lo[k] = listedPrice[k] - side.oddsOuMargin, hi[k] = listedPrice[k] + side.oddsOuMargin;
    } else if (side.oddsOu == 4 || side.oddsOu == 5) {
      lo[side.oddsOu - 1] = side.oddsOuFrom, hi[side.oddsOu - 1] = side.oddsOuTo;
    }
    auto outside = [&](const Copy& c) {
      for (int k = 0; k < 5; ++k)
        if (!(lo[k] == 0 && hi[k] == 100) && (c.price[k] < lo[k] || c.price[k] > hi[k])) return true;
      return false;
    };

    // The sample (steps 6-8) and the league table.
    std::vector<Copy> sample, league;
    const bool lastGames = side.seasonScope == 4 || side.seasonScope == 5;
    for (Copy& c : table)
      if (filter(c) && c.code.substr(0, 4) == g.league) league.push_back(c);
    // Outside scopes 4 and 5 the odds windows cut the baseline rows as well as the sample. In
    // those two scopes only the sample is cut and the league table keeps its rows.
    if (!lastGames) {
      for (Copy& c : table)
        if (filter(c) && !outside(c)) sample.push_back(c);
      for (Copy& c : league) c.removed = outside(c);
      std::erase_if(league, [](const Copy& c) { return c.removed; });
    } else {
      const int N = side.lastGames;
      // Own settings always count in games; lastUnit applies to sides that share the home table.
      const int unit = own ? 1 : s.lastUnit;
      std::vector<Copy> cand;
      for (Copy& c : table) {
        if (N == 0) {
          if (c.day == D && (c.home == T || c.away == T)) cand.push_back(c);
          continue;
        }
        if (c.day >= D || self(c)) continue;
        const bool meeting = homeSide && side.similar == 3;
        const bool hHome = c.home == g.home && c.away == g.away, aHome = c.home == g.away && c.away == g.home;
        const bool keep = meeting ? (side.venueStyle == 1 ? hHome : side.venueStyle == 2 ? hHome || aHome : aHome) : teamRow(c);
        if (keep) cand.push_back(c);
      }
      std::stable_sort(cand.begin(), cand.end(), [](const Copy& a, const Copy& b) { return a.day > b.day; });
      if (N > 0) {
        if (unit == 1) {
          if (cand.size() > size_t(N)) {
            // Games on the day of the Nth newest all stay, so more than N can remain. With N = 3
            // and days 50, 48, 47, 47, 40 the cut falls at 47 and four games are kept.
            const int nth = cand[size_t(N - 1)].day;
            std::erase_if(cand, [&](const Copy& c) { return c.day < nth; });
          }
        } else {
          // Unit 2 counts single days, any other unit here blocks of 30. With D = 1000 and N = 2
          // the first day is 998 or 940, and a game on that day still counts.
          const int first = D - (unit == 2 ? 1 : 30) * N;
          std::erase_if(cand, [&](const Copy& c) { return c.day < first; });
        }
      }
      // The windows are applied after the cut to the latest games, so a game they drop is not
      // replaced by an older one.
      for (Copy& c : cand)
        if (!outside(c)) sample.push_back(c);
    }
    // Stored before the venue cut below, because streak() picks rows by its own venue setting.
    lastSample_ = sample;
    std::vector<Copy> rows;
    for (const Copy& c : sample)
      if (teamRow(c)) rows.push_back(c);
    // Option 29 scans the home season table as it stands for the game.
    if (side.option == 29) {
      const bool widenedHome = s.home.similar == 3 || s.away.similar == 3;
      homeTable_ = seasonTable(s.home, false, widenedHome, g);
    }
    return figures(s, side, rows, league, homeSide, T);
  }

  // Works out one term, or two for option 21, whose result is the first term divided by the
  // second. The game count is the number of team rows, whichever option is chosen.
  SideFigures figures(const EngineSettings& s, const SideSettings& side, const std::vector<Copy>& rows,
                      const std::vector<Copy>& league, bool homeSide, const std::string& T) {
    SideFigures out;
    const int o = side.option;
    struct TermOf {
      // opp 1 asks for the opponent's statistic instead of the team's; mode 0 is filled in from
      // scoredMode.
      int option, opp, mode;
    };
    std::vector<TermOf> terms;
    if (o == 21) {
      // Choice p uses entry p - 1: choice 9 is option 4 in mode 2. Option 0 marks a choice without
      // a figure, and one such choice, or one outside 1 to 28, ends the call with zeros and the
      // game count.
      const TermOf table[28] = {{1, 0, 0},  {2, 0, 0},  {3, 0, 0},  {11, 0, 0}, {12, 0, 0}, {13, 0, 0}, {4, 0, 1},
                                {5, 0, 1},  {4, 0, 2},  {5, 0, 2},  {14, 0, 0}, {7, 0, 0},  {8, 0, 0},  {9, 0, 0},
                                {10, 0, 0}, {16, 0, 0}, {17, 0, 0}, {19, 0, 0}, {18, 0, 0}, {0, 0, 0},  {16, 1, 0},
                                {17, 1, 0}, {19, 1, 0}, {18, 1, 0}, {0, 0, 0},  {30, 0, 0}, {31, 0, 0}, {0, 0, 0}};
      for (int p : {side.custom1, side.custom2}) {
        if (p < 1 || p > 28 || table[p - 1].option == 0) return SideFigures{0, 0, 0, int(rows.size())};
        TermOf t = table[p - 1];
        if (!t.mode) t.mode = side.scoredMode;
        terms.push_back(t);
      }
    } else {
      terms.push_back({o, 0, side.scoredMode});
    }
    double v[2] = {}, b[2] = {}, dv[2] = {};
    for (size_t i = 0; i < terms.size(); ++i) {
      const TermOf& t = terms[i];
      v[i] = t.option == 29 ? opponentsPoints(s, rows, T) : value(t.option, t.opp, t.mode, side, rows, T);
      const bool result = (t.option >= 1 && t.option <= 3) || (t.option >= 11 && t.option <= 13);
      // Options not named here keep a baseline and deviation of 0, and so do the result options
      // unless avg is 1.
      const bool hasBase = result || t.option == 4 || t.option == 5 || (t.option >= 7 && t.option <= 10) ||
                           t.option == 14 || (t.option >= 16 && t.option <= 19);
      if (hasBase && (!result || side.avg == 1)) {
        b[i] = baseline(t.option, t.mode, side, league, homeSide);
        // The deviation is a percentage of the baseline: value 60 against baseline 50 gives 20. A
        // baseline of 0 gives 0 instead of a division by zero. With averageOption 2 the baseline
        // itself takes the deviation's place.
        dv[i] = b[i] > 0 ? 100 * (v[i] - b[i]) / b[i] : 0;
        if (s.averageOption == 2) dv[i] = b[i];
      }
      const bool number = ((t.option == 4 || t.option == 5) && t.mode == 1) || t.option == 14 ||
                          (t.option >= 16 && t.option <= 19) || t.option == 29 || t.option == 30;
      // In a ratio percentages become fractions, so they can be set against plain averages: 60
      // percent over 1.5 goals is 0.6 / 1.5 = 0.4. It also turns option 31's 100 into 1.
      if (terms.size() == 2 && !number) v[i] /= 100, b[i] /= 100, dv[i] /= 100;
    }
    if (terms.size() == 2) {
      out.value = v[1] > 0 ? v[0] / v[1] : 0;
      out.baseline = b[1] > 0 ? b[0] / b[1] : 0;
      out.deviation = dv[1] > 0 ? dv[0] / dv[1] : 0;
    } else {
      out.value = v[0], out.baseline = b[0], out.deviation = dv[0];
    }
    out.games = int(rows.size());
    return out;
  }

  // Adds up one figure per row and scales the sum at the end. Options 30 and 31 are constants and
  // answer before the test for empty rows, so they hold even without games; other options then
  // give 0.
  double value(int option, int opp, int mode, const SideSettings& side, const std::vector<Copy>& rows, const std::string& T) {
    if (option == 30) return 1;
    if (option == 31) return 100;
    const double n = double(rows.size());
    if (n == 0) return 0;
    double sum = 0, den = 0, staked = 0;
    for (const Copy& c : rows) {
      const bool home = c.home == T;
      // t is the team's score and o the opponent's, whichever of them was at home.
      const double t = home ? c.scor1 : c.scor2, o = home ? c.scor2 : c.scor1, h = side.handicap;
      const double tft = home ? c.scor1temp : c.scor2temp, oft = home ? c.scor2temp : c.scor1temp;
      // lineOwner 2 holds the goal line against the team's goals, 3 against the opponent's,
      // anything else against both together.
      const double G = side.lineOwner == 2 ? t : side.lineOwner == 3 ? o : t + o, L = side.goalLine;
      // Codes 7 to 11 want a total above 0 to 4, codes 12 to 16 a total below 1 to 5: 9 means more
      // than 2 goals, 14 fewer than 3. An unknown code never holds.
      auto holds = [](int p, double a, double b) {
        switch (p) {
          case 1: return a > b;
          case 2: return a == b;
          case 3: return a < b;
          case 4: return a >= b;
          case 5: return a != b;
          case 6: return a <= b;
          case 7: case 8: case 9: case 10: case 11: return a + b > p - 7;
          case 12: case 13: case 14: case 15: case 16: return a + b < p - 11;
          default: return false;
        }
      };
      switch (option) {
        // The handicap is added to the team's goals. With -1 a 2-1 win becomes 1 against 1, which
        // option 2 counts and option 1 does not. Options 11 to 13 are the opposites of 1 to 3.
        case 1: sum += t + h > o; break;
        case 2: sum += t + h == o; break;
        case 3: sum += t + h < o; break;
        case 11: sum += t + h <= o; break;
        case 12: sum += t + h != o; break;
        case 13: sum += t + h >= o; break;
        case 4: {
          const int ft = firstMinute(home ? c.mgolh : c.mgola), fo = firstMinute(home ? c.mgola : c.mgolh);
          // When both first goals share a minute the home team is taken as first, so a game with
          // goals in these strings has exactly one first scorer. Option 5 applies the same tie
          // rule from the opponent's view.
          const bool first = ft > 0 && (fo == 0 || ft < fo || (ft == fo && home));
          sum += mode == 1 ? t : mode == 2 ? (t > 0) : first;
          // The full-time counterpart, used when ftShare is set: 3 goals in the chosen half out of
          // 8 at full time give 100 * 3 / 8 = 37.5.
          den += mode == 1 ? tft : (tft > 0);
          break;
        }
        case 5: {
          const int ft = firstMinute(home ? c.mgolh : c.mgola), fo = firstMinute(home ? c.mgola : c.mgolh);
          const bool first = fo > 0 && (ft == 0 || fo < ft || (ft == fo && !home));
          sum += mode == 1 ? o : mode == 2 ? (o > 0) : first;
          den += mode == 1 ? oft : (oft > 0);
          break;
        }
        case 6: sum += t > o ? 3 : t == o ? 1 : 0; break;
        case 7: sum += G > L; break;
        case 8: sum += G < L; break;
        case 25: sum += G == L; break;
        case 9: sum += t > 0 && o > 0; break;
        case 10: sum += t == 0 || o == 0; break;
        case 14: sum += t + o; break;
        case 22: {
          // One unit on each game priced above 1, settled on full time.
          const double ft1 = c.scor1temp, ft2 = c.scor2temp, mine = home ? ft1 : ft2, theirs = home ? ft2 : ft1;
          double price = 0;
          bool won = false;
          switch (side.yieldType) {
            // The team's own win is priced at place 0 when it was at home and at place 2 when
            // away.
            case 1: price = c.price[home ? 0 : 2], won = mine > theirs; break;
            case 2: price = c.price[1], won = mine == theirs; break;
            case 3: price = c.price[home ? 2 : 0], won = mine < theirs; break;
            case 4: price = c.price[3], won = ft1 + ft2 > 2.5; break;
            case 5: price = c.price[4], won = ft1 + ft2 < 2.5; break;
          }
          if (price > 1) {
            staked += 1;
            if (won) sum += price;
          }
          break;
        }
        case 15:
          // A slot is two digits, home goals then away goals, not team and opponent. The break
          // counts a game once even if two slots hold the same score.
          for (const std::string& slot : side.scores)
            if (slot.size() == 2 && std::isdigit(slot[0]) && std::isdigit(slot[1]) && c.scor1 == slot[0] - '0' &&
                c.scor2 == slot[1] - '0') {
              sum += 1;
              break;
            }
          break;
        case 16: case 17: case 18: case 19:
          // Takes the home column for the team at home, or for its opponent when the team was
          // away. Half mode 4 adds 0 for these options.
          sum += side.halfMode == 4 ? 0 : c.stat[option - 16][(home != (opp == 1)) ? 0 : 1];
          break;
        // Option 23 accepts only the comparison codes 1 to 6; a higher code becomes 0, which never
        // holds. Option 24 takes the total codes too, and tests the score left after scorp1 and
        // scorp2 are subtracted.
        case 23: sum += holds(side.custom1 > 6 ? 0 : side.custom1, c.scorp1, c.scorp2) &&
                        holds(side.custom2 > 6 ? 0 : side.custom2, c.scor1, c.scor2); break;
        case 24: sum += holds(side.custom1, c.scorp1, c.scorp2) && holds(side.custom2, c.scor1 - c.scorp1, c.scor2 - c.scorp2); break;
        case 26: sum += home ? c.elohomeo : c.eloawayo; break;
        case 27: sum += home ? c.eloawayo : c.elohomeo; break;
        case 28: sum += home ? c.elohomen - c.elohomeo : c.eloawayn - c.eloawayo; break;
        default: break;
      }
    }
    if (option == 4 || option == 5) {
      if (side.ftShare) return den > 0 ? 100 * sum / den : 0;
      return mode == 1 ? sum / n : 100 * sum / n;
    }
    // Share of the points that could be won: 7 points from 4 games give 100 * 7 / 12, about 58.3.
    if (option == 6) return 100 * sum / (3 * n);
    if (option == 14) return sum / n;
    // A win adds its whole price, stake included, so the stakes are taken off here. Two bets with
    // one won at 2.5 give 100 * (2.5 - 2) / 2 = 25.
    if (option == 22) return staked > 0 ? 100 * (sum - staked) / staked : 0;
    const bool average = (option >= 16 && option <= 19) || (option >= 26 && option <= 28);
    return average ? sum / n : 100 * sum / n;
  }

  // The league's figure to hold a term against. The league form looks at both teams of a game, the
  // side form only at its home or away team, as homeSide says. No league rows give 0, which
  // figures() treats as no deviation.
  double baseline(int option, int mode, const SideSettings& side, const std::vector<Copy>& league, bool homeSide) {
    const double n = double(league.size());
    if (n == 0) return 0;
    const bool result = (option >= 1 && option <= 3) || (option >= 11 && option <= 13);
    // Result options use the league form for any venue style but 1, the other options only for
    // style 2.
    const bool leagueForm = result ? side.venueStyle != 1 : side.venueStyle == 2;
    const double h = side.handicap;
    double b = 0;
    for (const Copy& c : league) {
      const double H = c.scor1, A = c.scor2;
      auto cond = [&](double x, double y) {
        switch (option) {
          case 1: return x + h > y;
          case 2: return x + h == y;
          case 3: return x + h < y;
          case 11: return x + h <= y;
          case 12: return x + h != y;
          case 13: return x + h >= y;
          default: return false;
        }
      };
      if (result) {
        // A game adds one half when the condition holds for either team, and no more when it holds
        // for both. With no handicap, 7 decided games out of 10 give option 1 a baseline of 35.
        if (leagueForm) b += (cond(H, A) || cond(A, H)) ? 0.5 : 0;
        else b += homeSide ? cond(H, A) : cond(A, H);
        continue;
      }
      if (option >= 7 && option <= 14) {
        const double L = side.goalLine;
        b += option == 7 ? H + A > L : option == 8 ? H + A < L : option == 9 ? H > 0 && A > 0 : option == 10 ? H == 0 || A == 0 : H + A;
        continue;
      }
      if (option >= 16) {
        if (side.halfMode == 4) return 0;
        const double* st = c.stat[option - 16];
        b += leagueForm ? (st[0] + st[1]) / 2 : homeSide ? st[0] : st[1];
        continue;
      }
      const int fh = firstMinute(c.mgolh), fa = firstMinute(c.mgola);
      // A first goal in the same minute counts for neither team here, while value() gives it to
      // the home team.
      const double Fh = fh > 0 && (fa == 0 || fh < fa), Fa = fa > 0 && (fh == 0 || fa < fh);
      const double figH = mode == 1 ? H : mode == 2 ? (H > 0) : Fh, figA = mode == 1 ? A : mode == 2 ? (A > 0) : Fa;
      // "Conceded" in the side form: the other team's figure.
      b += leagueForm ? (figH + figA) / 2 : (homeSide == (option == 4)) ? figH : figA;
    }
    if (result) return 100 * b / n;
    if (option == 14) return b / n;
    if (option >= 7 && option <= 10) return 100 * b / n;
    if (option >= 16) return b / n;
    return mode == 1 ? b / n : 100 * b / n;
  }

  // The side's streak flag: its sample as the last side() of that side
  // left it, the team's rows at the filter's venue, the newest N, the
  // period from the stored scores, the outcome table row by row.
  int streak(const EngineSettings& s, const ListedGame& g, bool homeSide) {
    const SideSettings& f = homeSide ? s.home : s.away;
    const std::string T = homeSide ? g.home : g.away;
    std::vector<Copy> temp;
    for (const Copy& c : lastSample_)
      if (f.venue == 1 ? c.home == T : f.venue == 2 ? c.away == T : c.home == T || c.away == T) temp.push_back(c);
    // The record number settles games of one day, so the cut to the newest ones does not depend on
    // the order of the sample.
    std::stable_sort(temp.begin(), temp.end(),
                     [](const Copy& a, const Copy& b) { return a.day != b.day ? a.day > b.day : a.rec > b.rec; });
    if (temp.size() > size_t(f.games)) temp.resize(size_t(f.games));
    int count = 0;
    for (const Copy& c : temp) {
      double s1 = c.scor1temp, s2 = c.scor2temp;
      // Periods are rebuilt from the stored scores, because scor1 and scor2 follow the side's half
      // mode and not the filter's half.
      if (f.half == 2) s1 = c.htHome, s2 = c.htAway;
      if (f.half == 3) s1 = c.scor1temp - c.htHome, s2 = c.scor2temp - c.htAway;
      if (f.half == 4) s1 = goalsOf(c.mgolh, f.filterMinute1, f.filterMinute2), s2 = goalsOf(c.mgola, f.filterMinute1, f.filterMinute2);
      const bool atHome = f.venue == 1 || (f.venue == 3 && c.home == T);
      const double t = atHome ? s1 : s2, o = atHome ? s2 : s1, G = t + o;
      const double x = f.team == 2 ? t : f.team == 3 ? o : G;  // the lines' count
      bool ok = false;
      switch (f.won) {
        case 1: ok = f.team == 3 ? o > t : t > o; break;
        case 2: ok = t == o; break;
        case 3: ok = f.team == 3 ? o < t : t < o; break;
        case 4: ok = f.team == 3 ? o > 0 : t > 0; break;
        case 5: ok = f.team == 3 ? t > 0 : o > 0; break;
        case 6: ok = x > 2; break;
        case 7: ok = x < 3; break;
        case 8: ok = t > 0 && o > 0; break;
        case 9: ok = t == 0 || o == 0; break;
        case 10: ok = x > 0; break;
        case 11: ok = x < 1; break;
        case 12: ok = x > 1; break;
        case 13: ok = x < 2; break;
        case 14: ok = x > 3; break;
        case 15: ok = x < 4; break;
        case 16: ok = x > 4; break;
        case 17: ok = x < 5; break;
      }
      // Any yesNo other than 1 counts the rows where the outcome did not happen.
      count += f.yesNo == 1 ? ok : !ok;
    }
    // The streak needs a full set of rows: with games 5 and only four rows, four hits still give
    // 0.
    return count == f.games ? 4 : 0;
  }

  // PpgOpp by a scan of the home season table per row.
  double opponentsPoints(const EngineSettings& s, const std::vector<Copy>& rows, const std::string& T) {
    double total = 0;
    int m = 0;
    for (const Copy& c : rows) {
      const bool teamHome = c.home == T;
      const std::string X = teamHome ? c.away : c.home;
      const bool xHome = !teamHome;
      std::vector<Copy> xs;
      for (const Copy& e : homeTable_) {
        // Only earlier days count, which keeps the row's own game out of its opponent's record.
        if (e.day >= c.day) continue;
        // ppgOppVenue 2 keeps just the opponent's games at the venue it had in this row.
        const bool in = s.ppgOppVenue == 2 ? (xHome ? e.home == X : e.away == X) : e.home == X || e.away == X;
        if (in) xs.push_back(e);
      }
      // The latest first, of one date the later record first.
      std::stable_sort(xs.begin(), xs.end(), [](const Copy& a, const Copy& b) { return a.day != b.day ? a.day > b.day : a.rec > b.rec; });
      if (s.ppgOppGames > 0 && xs.size() > size_t(s.ppgOppGames)) xs.resize(size_t(s.ppgOppGames));
      // An opponent without earlier games is left out of the mean instead of pulling it down as 0.
      if (xs.empty()) continue;
      double points = 0;
      for (const Copy& e : xs) {
        const double mine = e.home == X ? e.scor1 : e.scor2, theirs = e.home == X ? e.scor2 : e.scor1;
        points += mine > theirs ? 3 : mine == theirs ? 1 : 0;
      }
      total += points / double(xs.size());
      ++m;
    }
    return m > 0 ? 100 * total / m / 3 : 0;
  }

 private:
  // side() replaces lastSample_ on each call, but homeTable_ only for option 29.
  std::vector<Copy> homeTable_, lastSample_;
  const Table& m_;
  std::map<std::string, std::vector<Copy>> tables_;
};

}  // namespace zelkor::upcoming::testing
