#pragma once
// The live statistics' three counting procedures and the refresh's steps
// for one game written as their rules read, sharing nothing with the
// engine but the table engine and the text form of a figure: the history
// table filled from the match table and thinned by deleting rows, an index
// of its rows by league code, and one pass over the league's rows per
// market and per final score, reading the goal strings character by
// character. The oracle test holds the engine to it; the benchmark times
// it beside the engine.

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"
#include "live/leaguechoices.h"
#include "live/statistics.h"

namespace zelkor::live::testing {

namespace literal {

inline std::string trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return std::string(s);
}

// Goals of a GoalMinuteString in minutes 1 to k: the whole string from
// k = 90 on, none for k <= 0; a "D" two goals.
inline int goalsBy(std::string_view s, int k) {
  if (k <= 0) return 0;
  const size_t n = k >= 90 ? s.size() : std::min(s.size(), size_t(k));
  int g = 0;
  for (size_t i = 0; i < n; ++i) g += s[i] == '1' ? 1 : s[i] == 'D' ? 2 : 0;
  return g;
}
inline int goalsOf(std::string_view s) { return goalsBy(s, 90); }
inline bool isGoal(std::string_view s, int minute) {
  return minute >= 1 && size_t(minute) <= s.size() && (s[size_t(minute - 1)] == '1' || s[size_t(minute - 1)] == 'D');
}

}  // namespace literal

// The history table `bazameciurilive` of one list, as the list build fills
// it: copies of match records (the fields the statistics read), rows of
// other leagues and failing games only marked deleted, and the index on
// the league code (the first four characters of `codmeci`).
struct HistoryTable {
  Table table{"bazameciurilive",
              {C("codmeci", 10), D("datameci"), C("stare", 1), N("scor1", 3), N("scor2", 3), C("mgolh", 90),
               C("mgola", 90), N("elohomeo", 5), N("eloawayo", 5)}};
  std::multimap<std::string, int> index;  // league code -> rows, in record order within a league

  // The visible rows of a league, in index order.
  std::vector<int> league(std::string_view code) const {
    std::vector<int> out;
    const auto [a, b] = index.equal_range(std::string(code.substr(0, std::min<size_t>(4, code.size()))));
    for (auto it = a; it != b; ++it)
      if (!table.isDeleted(it->second)) out.push_back(it->second);
    return out;
  }
};

// Steps 10 to 12 of the list build for list position `position` (the
// list's own games in `list`, the chosen My leagues list and league row as
// the build had them), day `day`.
inline HistoryTable buildHistory(const Table& meciuri, const Table& list, int position, std::string_view leagueCode,
                                 std::string_view myLeagues, Date day) {
  HistoryTable h;
  const MatchFields f(meciuri);
  const LeagueScope scope = scopeOf(position);
  auto leagueOf = [](std::string_view code) { return std::string(code.substr(0, std::min<size_t>(4, code.size()))); };
  std::vector<int> rows;
  meciuri.forEach([&](int r) {
    if (!(meciuri.date(f.datameci, r) < day)) return;
    const std::string league = leagueOf(meciuri.raw(f.codmeci, r));
    if (scope == LeagueScope::AllLeagues && !isCoveredLeague(league)) return;
    if (scope == LeagueScope::OneLeague && league != leagueCode) return;
    rows.push_back(r);
  });
  h.table.appendRecords(meciuri, rows);
  Table& t = h.table;
  const Field code = t.field("codmeci"), stare = t.field("stare"), scor1 = t.field("scor1"),
              scor2 = t.field("scor2"), mgolh = t.field("mgolh"), mgola = t.field("mgola");
  if (scope == LeagueScope::AllLeagues) {
    std::set<std::string> playing;
    const Field lc = list.field("codmeci");
    list.forEach([&](int r) { playing.insert(leagueOf(list.raw(lc, r))); });
    for (int r = 1; r <= t.recordCount(); ++r) t.remove(r);
    for (int r = 1; r <= t.recordCount(); ++r)
      if (playing.count(leagueOf(t.raw(code, r)))) t.recall(r);
  }
  if (scope == LeagueScope::MyLeagues) {
    for (int k = 1; k <= 89; ++k) {
      if (myLeagues.size() < size_t(4 * k)) break;
      const std::string_view e = myLeagues.substr(size_t(4 * k - 4), 4);
      if (e[2] == 'T') continue;
      const std::string league = std::string(e.substr(0, 2)) + "0" + std::string(e.substr(3, 1));
      t.forEach([&](int r) {
        if (leagueOf(t.raw(code, r)) == league) t.remove(r);
      });
    }
  }
  t.forEach([&](int r) {
    if (literal::trimmed(t.raw(stare, r)) != "J" || literal::goalsOf(t.raw(mgolh, r)) != t.num(scor1, r) ||
        literal::goalsOf(t.raw(mgola, r)) != t.num(scor2, r))
      t.remove(r);
  });
  for (int r = 1; r <= t.recordCount(); ++r) h.index.emplace(leagueOf(t.raw(code, r)), r);
  return h;
}

// `similargames`: the games of the match table of the game's league, both
// ratings within the band, played, strings adding up, before the day.
inline std::vector<int> similarGameRows(const Table& meciuri, std::string_view gameCode, double home, double away,
                                        double band, Date date) {
  const MatchFields f(meciuri);
  const std::string league(gameCode.substr(0, std::min<size_t>(4, gameCode.size())));
  return meciuri.select([&](int r) {
    const std::string_view c = meciuri.raw(f.codmeci, r);
    const double eh = meciuri.num(f.elohomeo, r), ea = meciuri.num(f.eloawayo, r);
    return c.substr(0, 4) == league && eh >= home - band && eh <= home + band && ea >= away - band &&
           ea <= away + band && literal::trimmed(meciuri.raw(f.stare, r)) == "J" &&
           literal::goalsOf(meciuri.raw(f.mgolh, r)) == meciuri.num(f.scor1, r) &&
           literal::goalsOf(meciuri.raw(f.mgola, r)) == meciuri.num(f.scor2, r) && meciuri.date(f.datameci, r) < date;
  });
}
inline int similarGames(const Table& meciuri, std::string_view gameCode, double home, double away, double band,
                        Date date) {
  return int(similarGameRows(meciuri, gameCode, home, away, band, date).size());
}

struct StatsArgs {
  std::string code;
  double home = 0, away = 0, band = 0;
  int s1 = 0, s2 = 0, mode = 1, m = 0, n = 90, type = 0, hh = 0, ha = 0;
  double line = 2.5;
  int next = 10;
  Date date;
  Date computerDate;  // the machine's date: the extra date test applies on other days
};

// `calculstats`: one market type over the league's rows of the history.
inline int calculStats(const HistoryTable& h, const StatsArgs& a) {
  const Table& t = h.table;
  const Field datameci = t.field("datameci"), mgolh = t.field("mgolh"), mgola = t.field("mgola"),
              eh = t.field("elohomeo"), ea = t.field("eloawayo");
  int count = 0;
  for (int r : h.league(a.code)) {
    if (a.date != a.computerDate && !(t.date(datameci, r) < a.date)) continue;
    if (t.num(eh, r) < a.home - a.band || t.num(eh, r) > a.home + a.band) continue;
    if (t.num(ea, r) < a.away - a.band || t.num(ea, r) > a.away + a.band) continue;
    const std::string_view hs = t.raw(mgolh, r), as = t.raw(mgola, r);
    auto H = [&](int k) { return literal::goalsBy(hs, k); };
    auto A = [&](int k) { return literal::goalsBy(as, k); };
    bool ok = false;
    if (a.type >= 0 && a.type <= 5) {
      bool base = false;
      if (a.mode == 2) base = H(a.m + a.n) == a.s1 + 1 && A(a.m + a.n) == a.s2;
      else if (a.mode == 3) base = H(a.m + a.n) == a.s1 && A(a.m + a.n) == a.s2 + 1;
      else base = H(a.m) == a.s1 && A(a.m) == a.s2;
      ok = base;
      if (base && a.type >= 1) {
        const int k = a.mode == 4 ? a.m + a.n : a.mode == 5 ? a.n : 90;
        const int rh = H(k) + a.hh, ra = A(k) + a.ha;
        switch (a.type) {
          case 1: ok = rh > ra; break;
          case 2: ok = rh == ra; break;
          case 3: ok = rh < ra; break;
          case 4: ok = rh + ra > a.line; break;
          case 5: ok = rh + ra < a.line; break;
        }
      }
    } else if (a.type == 6 || a.type == 7) {
      if (H(a.m) == a.s1 && A(a.m) == a.s2) {
        const std::string_view mine = a.type == 6 ? hs : as, other = a.type == 6 ? as : hs;
        for (int g = a.m + 1; g <= a.m + a.next + 1; ++g) {
          if (!literal::isGoal(mine, g)) continue;
          ok = true;
          for (int x = a.m + 1; x <= g; ++x)
            if (literal::isGoal(other, x)) ok = false;
          break;
        }
      }
    }
    count += ok;
  }
  return count;
}

// `calculstatscs`: the three likeliest final scores, 25 passes.
inline std::string calculStatsCs(const HistoryTable& h, const StatsArgs& a, StatsDisplay display, int base) {
  const Table& t = h.table;
  const Field datameci = t.field("datameci"), mgolh = t.field("mgolh"), mgola = t.field("mgola"),
              eh = t.field("elohomeo"), ea = t.field("eloawayo");
  std::array<int, 3> count{};
  std::array<std::string, 3> score;
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j) {
      int c = 0;
      for (int r : h.league(a.code)) {
        if (!(t.date(datameci, r) < a.date)) continue;
        if (t.num(eh, r) < a.home - a.band || t.num(eh, r) > a.home + a.band) continue;
        if (t.num(ea, r) < a.away - a.band || t.num(ea, r) > a.away + a.band) continue;
        const std::string_view hs = t.raw(mgolh, r), as = t.raw(mgola, r);
        c += literal::goalsBy(hs, a.m) == a.s1 && literal::goalsBy(as, a.m) == a.s2 && literal::goalsOf(hs) == i &&
             literal::goalsOf(as) == j;
      }
      for (size_t p = 0; p < 3; ++p)
        if (c > count[p]) {
          for (size_t q = 2; q > p; --q) count[q] = count[q - 1], score[q] = score[q - 1];
          count[p] = c;
          score[p] = std::to_string(i) + "-" + std::to_string(j);
          break;
        }
    }
  std::string out;
  for (size_t p = 0; p < 3; ++p) {
    const double share = base > 0 ? 100.0 * count[p] / base : 0;
    const double odds = share > 0 ? 100 / share : 0;
    if (p > 0) out += "  ";
    out += score[p] + "(" + marketText(display, count[p], share, odds) + ")";
  }
  return out;
}

// The refresh's steps 1 to 7 for one recomputed game; the shares of the
// next goals and of the final scores over the games at the score at the
// minute (the mended base in the two "scores next" modes).
inline LiveGameFigures refreshFigures(const Table& meciuri, const HistoryTable& h, const LiveGameInput& in,
                                      const LiveStatsOptions& o, Date computerDate) {
  StatsArgs a;
  a.code = in.code;
  a.home = in.homeElo;
  a.away = in.awayElo;
  a.band = o.source == StatsSource::WholeLeague ? 5000 : o.band;
  a.s1 = in.s1;
  a.s2 = in.s2;
  a.mode = int(o.mode);
  a.m = in.minute;
  a.n = o.modeMinutes;
  a.hh = handicapOf(o.handicap).home;
  a.ha = handicapOf(o.handicap).away;
  a.line = 0.5 + (o.line - 1);
  a.next = o.nextMinutes;
  a.date = in.day;
  a.computerDate = computerDate;
  LiveGameFigures f;
  f.games0 = similarGames(meciuri, in.code, a.home, a.away, a.band, in.day);
  f.games1 = calculStats(h, a);
  if (o.source == StatsSource::WholeLeagueIfFew && f.games1 <= o.enoughGames) {
    a.band = 5000;
    f.games0 = similarGames(meciuri, in.code, a.home, a.away, a.band, in.day);
    f.games1 = calculStats(h, a);
    f.wholeLeague = true;
  }
  StatsArgs own = a;
  own.mode = 1;
  own.type = 0;
  f.atScore = a.mode == 2 || a.mode == 3 ? calculStats(h, own) : f.games1;
  if (f.games1 <= 0) return f;
  for (int type = 1; type <= 7; ++type) {
    if (!o.markets[size_t(type - 1)]) continue;
    StatsArgs m = a;
    m.type = type;
    const int c = calculStats(h, m);
    const int base = type <= 5 ? f.games1 : f.atScore;
    MarketFigure& x = f.markets[size_t(type - 1)];
    x.count = c;
    x.share = base > 0 ? 100.0 * c / base : 0;
    x.odds = x.share > 0 ? 100 / x.share : 0;
    x.text = marketText(o.display, c, x.share, x.odds);
  }
  const bool large = o.highlight && f.games1 > o.highlightSample;
  f.highlightHome = large && f.markets[5].share >= o.highlightShare;
  f.highlightAway = large && f.markets[6].share >= o.highlightShare;
  if (o.correctScores) f.correctScores = calculStatsCs(h, a, o.display, f.atScore);
  return f;
}

}  // namespace zelkor::live::testing
