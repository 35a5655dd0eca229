#pragma once
// The rating-and-yield pages 1 and 2 computed by their literal steps, for
// the tests and the benchmark to hold the engine against: the match set
// copied by whole passes over the match table, the games taken out, the
// league loop over `campionate`, the team loop over all of `echipe`, each
// team's games found by a pass over the match set, sorted for "Only last",
// and the page's sums and formulas written out here. Slow on purpose; the
// engine must give the same figures bit for bit.
//
// Header only: its users link the customer screens' engine.

#include <algorithm>
#include <string>
#include <vector>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/numfmt.h"
#include "data/programstate.h"
#include "football/lists.h"
#include "platform/text.h"
#include "private/ratingyieldratings.h"
#include "private/ratingyieldyields.h"

namespace zelkor::testing::ratingyield {

using privatescreens::RatingRow;
using privatescreens::YieldRow;

struct LiteralChoice {
  int currentSeason = 23;  // C
  int entry = 1;           // 1 to 5
  bool rosterOfEntry = false;  // page 2's roster; page 1 keeps C
  std::string leagueCode = "9999";
  bool lastOnly = false;
  int lastN = 10;
  int venue = 0;  // 0 both, 1 home, 2 away
};

struct LiteralTeam {
  std::string name, league, leagueCode;
  std::vector<std::pair<int, bool>> games;  // record, at home
};

inline std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// Steps 1 to 12 of a Calculate: every team the loops let through, with its
// games in the order the page sums them.
inline std::vector<LiteralTeam> literalTeams(const Table& m, const Table& echipe, const Table& campionate,
                                             const ProgramState& state, const LiteralChoice& c) {
  const MatchFields f(m);
  const TeamFields tf(echipe);
  const LeagueFields lf(campionate);
  const int C = c.currentSeason, k = c.entry, s = C - k + 1;
  // The list behind a fixed row.
  std::string myLeagues, myTeams;
  int myLeaguesList = 0, myTeamsList = 0;
  if (c.leagueCode == "1111" || c.leagueCode == "2222" || c.leagueCode == "3333") {
    myLeaguesList = c.leagueCode[0] - '0';
    myLeagues = state.lists.vpmyleagues[size_t(myLeaguesList - 1)];
  }
  if (c.leagueCode == "4444" || c.leagueCode == "5555" || c.leagueCode == "6666") {
    myTeamsList = c.leagueCode[0] - '3';
    myTeams = state.lists.vpmyteams[size_t(myTeamsList - 1)];
  }
  const bool fixedRow = c.leagueCode == "9999" || myLeaguesList || myTeamsList;

  // 6. The match set.
  std::vector<int> temp;
  auto season = [&](int r) { return m.str(f.sezonul, r); };
  auto calendar = [&](int r) { return codes::isCalendarYearLeague(m.str(f.codmeci, r).substr(0, 2)); };
  m.forEach([&](int r) {
    if (matches::seasonInRange(season(r), s, s) && (k == 1 || !calendar(r))) temp.push_back(r);
  });
  m.forEach([&](int r) {
    if (calendar(r) && matches::seasonInRange(season(r), s - 1, s - 1)) temp.push_back(r);
  });
  // 7. Taken out.
  std::vector<std::string> unflagged;
  const std::vector<football::LeagueListEntry> entries =
      football::leagueListEntries(myLeagues, state.selection.vpnrcampionate);
  for (const auto& e : entries)
    if (!e.chosen) unflagged.push_back(e.league);
  std::erase_if(temp, [&](int r) {
    const std::string code = m.str(f.codmeci, r);
    if (!fixedRow && code.substr(0, 4) != c.leagueCode) return true;
    if (myLeaguesList && std::find(unflagged.begin(), unflagged.end(), code.substr(0, 4)) != unflagged.end()) return true;
    if (text::trim(m.str(f.stare, r)) != "J") return true;
    return code.substr(0, 2) == "90" || code.substr(0, 2) == "95";
  });

  std::vector<LiteralTeam> out;
  // 8. The league loop.
  campionate.forEach([&](int lr) {
    const std::string cod = trimmed(campionate.str(lf.cod, lr));
    if (!fixedRow && cod != c.leagueCode) return;
    if (myLeaguesList) {
      bool flagged = false;
      for (const auto& e : entries) flagged = flagged || (e.chosen && e.league == cod);
      if (!flagged) return;
    }
    const std::string country = cod.substr(0, 2);
    const char division = cod.back();
    const int chosen = c.rosterOfEntry ? s : C;
    const int roster = codes::isCalendarYearLeague(country) ? chosen - 1 : chosen;
    // 9. The team loop.
    echipe.forEach([&](int tr) {
      const std::string code = trimmed(echipe.str(tf.codechipa, tr));
      const std::string sezoane = echipe.str(tf.sezoane, tr);
      if (code.substr(0, 2) != country || roster < 1 || size_t(roster) > sezoane.size() ||
          sezoane[size_t(roster - 1)] != division)
        return;
      // 10. My teams.
      if (myTeamsList) {
        bool listed = false;
        for (size_t p = 0; p + 5 <= myTeams.size(); p += 5) listed = listed || myTeams.substr(p, 5) == code;
        if (!listed) return;
      }
      // 11. The team's games of the match set.
      LiteralTeam t;
      t.name = trimmed(echipe.str(tf.nume, tr));
      t.league = trimmed(campionate.str(lf.tara, lr)) + "-" + trimmed(campionate.str(lf.denumire, lr));
      t.leagueCode = cod;
      std::vector<std::pair<size_t, bool>> temp1;  // position in temp, at home
      for (size_t i = 0; i < temp.size(); ++i) {
        const int r = temp[i];
        const bool home = trimmed(m.str(f.codechipa1, r)) == code, away = trimmed(m.str(f.codechipa2, r)) == code;
        if ((c.venue == 0 && (home || away)) || (c.venue == 1 && home) || (c.venue == 2 && away))
          temp1.push_back({i, home});
      }
      // 12. The last games, newest first; of one day the later one first.
      if (c.lastOnly) {
        std::stable_sort(temp1.begin(), temp1.end(), [&](const auto& a, const auto& b) {
          const Date da = m.date(f.datameci, temp[a.first]), db = m.date(f.datameci, temp[b.first]);
          if (da.julian() != db.julian()) return da.julian() > db.julian();
          return a.first > b.first;
        });
        if (temp1.size() > size_t(c.lastN)) temp1.resize(size_t(c.lastN));
      }
      for (const auto& [i, home] : temp1) t.games.push_back({temp[i], home});
      out.push_back(std::move(t));
    });
  });
  return out;
}

// Page 1: per team its flat-stake yield, then the finish.
inline std::vector<YieldRow> literalMyYield(const Table& m, const Table& echipe, const Table& campionate,
                                            const ProgramState& state, const LiteralChoice& c, int market,
                                            double low, double high, double yieldAtLeast, int gamesAbove) {
  const MatchFields f(m);
  std::vector<YieldRow> rows;
  for (const LiteralTeam& t : literalTeams(m, echipe, campionate, state, c)) {
    int games = 0;
    double returns = 0;
    for (const auto& [r, home] : t.games) {
      const double own = home ? m.num(f.scor1, r) : m.num(f.scor2, r), other = home ? m.num(f.scor2, r) : m.num(f.scor1, r);
      const double total = m.num(f.scor1, r) + m.num(f.scor2, r);
      double price = 0;
      bool won = false;
      switch (market) {
        case 1: price = m.num(home ? f.cotaa : f.cotad, r), won = own > other; break;
        case 2: price = m.num(f.cotae, r), won = own == other; break;
        case 3: price = m.num(home ? f.cotad : f.cotaa, r), won = own < other; break;
        case 4: price = m.num(f.cotao, r), won = total >= 3; break;
        case 5: price = m.num(f.cotau, r), won = total <= 2; break;
      }
      if (price < low || price > high) continue;
      ++games;
      if (won) returns += price;
    }
    const double yield = games > 0 ? 100.0 * (returns - games) / games : 0;
    if (yield < yieldAtLeast || games <= gamesAbove) continue;
    rows.push_back({t.name, t.league, games, yield});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const YieldRow& a, const YieldRow& b) {
    return numfmt::roundTo(a.yield, 2) > numfmt::roundTo(b.yield, 2);
  });
  return rows;
}

// Page 2: per team its ratio set, in the order the teams were walked.
inline std::vector<RatingRow> literalMyRatings(const Table& m, const Table& echipe, const Table& campionate,
                                               const ProgramState& state, const LiteralChoice& c) {
  const MatchFields f(m);
  std::vector<RatingRow> rows;
  for (const LiteralTeam& t : literalTeams(m, echipe, campionate, state, c)) {
    double sf = 0, sa = 0, tf = 0, ta = 0, gf = 0, ga = 0, ps = 0;
    int n = 0;
    for (const auto& [r, home] : t.games) {
      sf += m.num(home ? f.suth : f.suta, r);
      sa += m.num(home ? f.suta : f.suth, r);
      tf += m.num(home ? f.sutht : f.sutat, r);
      ta += m.num(home ? f.sutat : f.sutht, r);
      gf += m.num(home ? f.scor1 : f.scor2, r);
      ga += m.num(home ? f.scor2 : f.scor1, r);
      ps += m.num(home ? f.ballph : f.ballpa, r);
      ++n;
    }
    football::TeamRatios x;
    x.tsr = sf + sa == 0 ? 0 : 100 * sf / (sf + sa);
    x.tsotr = tf + ta == 0 ? 0 : 100 * tf / (tf + ta);
    x.tgr = gf + ga == 0 ? 0 : 100 * gf / (gf + ga);
    x.possession = n == 0 ? 0 : ps / n;
    x.pdo = sf > 0 && sa > 0 ? 1000 * (gf / sf + 1 - ga / sa) : 0;
    const bool quadratic = t.leagueCode.back() == '1' || t.leagueCode == "0102";
    x.xtgr = quadratic ? 0.005 * (x.tsotr * x.tsotr) + 0.7639 * x.tsotr - 1.2595 : 0.9173 * x.tsotr + 4.0659;
    x.lb = x.xtgr == 0 ? 0 : 100 * (x.tgr - x.xtgr) / x.xtgr;
    rows.push_back({t.name, t.league, n, x});
  }
  return rows;
}

}  // namespace zelkor::testing::ratingyield
