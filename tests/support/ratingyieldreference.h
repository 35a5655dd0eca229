#pragma once
// The rating-and-yield pages computed by their literal steps (pages 1 and
// 2 of both screens, `frmtessin`'s seven yields, page 3's six rows), for
// the tests and the benchmark to hold the engine against: the match set
// copied by whole passes over the match table, the games taken out, the
// league loop over `campionate`, the team loop over all of `echipe`, each
// team's games found by a pass over the match set, sorted for "Only last",
// and the page's sums and formulas written out here. Slow on purpose; the
// engine must give the same figures bit for bit.
//
// Header only: its users link the customer screens' engine.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/numfmt.h"
#include "data/programstate.h"
#include "football/lists.h"
#include "platform/text.h"
#include "private/h2hrating.h"
#include "private/ratingyieldratings.h"
#include "private/ratingyieldyields.h"
#include "private/tessinyields.h"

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
  // `frmtessin`'s page 1: entries 1 to 7 one season each, 8 to 11 the last
  // 2 to 5 seasons, the games taken in one pass in record order; country
  // "66" and the months outside `period` out too; the rosters C and V.
  bool sevenYields = false;
  int currentSeasonCalendar = 25;  // V
  int period = 1;
  // A roster season fixed whatever the entry (`frmsappol`'s page 1: 21,
  // one before for a CalendarYearLeagues country); 0 none.
  int fixedRoster = 0;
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
  if (c.sevenYields) {
    const int n = k <= 7 ? 1 : k - 6;  // seasons of the entry
    m.forEach([&](int r) {
      const bool takes = k <= 7 ? (calendar(r) ? matches::seasonInRange(season(r), s - 1, k == 1 ? s : s - 1)
                                               : matches::seasonInRange(season(r), s, s))
                                : (calendar(r) ? matches::seasonInRange(season(r), C - n, C)
                                               : matches::seasonInRange(season(r), C - n + 1, C));
      if (takes) temp.push_back(r);
    });
  } else {
    m.forEach([&](int r) {
      if (matches::seasonInRange(season(r), s, s) && (k == 1 || !calendar(r))) temp.push_back(r);
    });
    m.forEach([&](int r) {
      if (calendar(r) && matches::seasonInRange(season(r), s - 1, s - 1)) temp.push_back(r);
    });
  }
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
    if (c.sevenYields) {
      if (code.substr(0, 2) == "66") return true;
      const Date day = m.date(f.datameci, r);
      const int month = day.empty() ? 0 : day.month();
      const int p = c.period;
      const bool inPeriod = p == 1 || (p <= 13 ? month == p - 1 : month >= 3 * (p - 14) + 1 && month <= 3 * (p - 14) + 3);
      if (!inPeriod) return true;
    }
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
    const int chosen = c.fixedRoster ? c.fixedRoster : c.rosterOfEntry ? s : C;
    const int roster = codes::isCalendarYearLeague(country) ? (c.sevenYields ? c.currentSeasonCalendar : chosen - 1)
                                                            : chosen;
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

// The price and the outcome of market `market` (1 won, 2 draw, 3 lost, 4
// over 2.5, 5 under 2.5, 6 both score, 7 not both) for the team of a game.
inline std::pair<double, bool> literalBet(const Table& m, const MatchFields& f, int r, bool home, int market) {
  const double own = home ? m.num(f.scor1, r) : m.num(f.scor2, r), other = home ? m.num(f.scor2, r) : m.num(f.scor1, r);
  const double total = m.num(f.scor1, r) + m.num(f.scor2, r);
  switch (market) {
    case 1: return {m.num(home ? f.cotaa : f.cotad, r), own > other};
    case 2: return {m.num(f.cotae, r), own == other};
    case 3: return {m.num(home ? f.cotad : f.cotaa, r), own < other};
    case 4: return {m.num(f.cotao, r), total >= 3};
    case 5: return {m.num(f.cotau, r), total <= 2};
    case 6: return {m.num(f.gg, r), own > 0 && other > 0};
    case 7: return {m.num(f.ng, r), own == 0 || other == 0};
  }
  return {0, false};
}

// The measures of a team over its games, from its side.
inline football::TeamRatios literalRatios(const Table& m, const std::vector<std::pair<int, bool>>& games,
                                          std::string_view leagueCode) {
  const MatchFields f(m);
  double sf = 0, sa = 0, tf = 0, ta = 0, gf = 0, ga = 0, ps = 0;
  int n = 0;
  for (const auto& [r, home] : games) {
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
  const bool quadratic = leagueCode.back() == '1' || leagueCode == "0102";
  x.xtgr = quadratic ? 0.005 * (x.tsotr * x.tsotr) + 0.7639 * x.tsotr - 1.2595 : 0.9173 * x.tsotr + 4.0659;
  x.lb = x.xtgr == 0 ? 0 : 100 * (x.tgr - x.xtgr) / x.xtgr;
  return x;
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
      const auto [price, won] = literalBet(m, f, r, home, market);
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
  std::vector<RatingRow> rows;
  for (const LiteralTeam& t : literalTeams(m, echipe, campionate, state, c)) {
    const football::TeamRatios x = literalRatios(m, t.games, t.leagueCode);
    const int n = int(t.games.size());
    rows.push_back({t.name, t.league, n, x});
  }
  return rows;
}

// `frmtessin`'s page 1: per team the games in the chosen market's odds
// range, G of them within the bounds, the seven yields (the chosen
// market's over all G, each other over its games priced above 1), the
// chosen yield's threshold, then the order by `yield1` as stored.
inline std::vector<privatescreens::TessinYieldRow> literalTessinYields(const Table& m, const Table& echipe,
                                                                       const Table& campionate, const ProgramState& state,
                                                                       const LiteralChoice& c, int market, double low,
                                                                       double high, double yieldAtLeast, int gamesFrom,
                                                                       int gamesTo) {
  const MatchFields f(m);
  std::vector<privatescreens::TessinYieldRow> rows;
  for (const LiteralTeam& t : literalTeams(m, echipe, campionate, state, c)) {
    std::vector<std::pair<int, bool>> kept;
    for (const auto& g : t.games) {
      const double price = literalBet(m, f, g.first, g.second, market).first;
      if (price >= low && price <= high) kept.push_back(g);
    }
    const int games = int(kept.size());
    if (games < gamesFrom || games > gamesTo) continue;
    privatescreens::TessinYieldRow row{t.name, t.league, games, {}};
    for (int k = 1; k <= 7; ++k) {
      int staked = 0;
      double returns = 0;
      for (const auto& [r, home] : kept) {
        const auto [price, won] = literalBet(m, f, r, home, k);
        if (k != market && price <= 1) continue;
        ++staked;
        if (won) returns += price;
      }
      row.yields[size_t(k - 1)] = staked > 0 ? 100.0 * (returns - staked) / staked : 0;
    }
    if (row.yields[size_t(market - 1)] < yieldAtLeast) continue;
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return numfmt::roundTo(a.yields[0], 2) > numfmt::roundTo(b.yields[0], 2);
  });
  return rows;
}

// A team's games newest first (of one day the later record first), the
// first n of them.
inline std::vector<std::pair<int, bool>> literalNewest(const Table& m, std::vector<std::pair<int, bool>> games, int n) {
  const MatchFields f(m);
  std::stable_sort(games.begin(), games.end(), [&](const auto& a, const auto& b) {
    const int da = m.date(f.datameci, a.first).julian(), db = m.date(f.datameci, b.first).julian();
    return da != db ? da > db : a.first > b.first;
  });
  if (games.size() > size_t(std::max(n, 0))) games.resize(size_t(std::max(n, 0)));
  return games;
}

// Page 3's six rows by the literal steps: for each row a pass over the
// whole match table for its candidate games (the league's played games of
// the row's season, or of every season), the team lookup over all of
// `echipe` (by code), each team's games in table order, for rows 5 and 6
// sorted newest first (of one day the later record first) and cut to N.
inline privatescreens::H2HRows literalH2H(const Table& m, const Table& echipe, int S,
                                          const privatescreens::H2HChoice& c) {
  const MatchFields f(m);
  const TeamFields tf(echipe);
  const std::string league = c.leagueCode;
  privatescreens::H2HRows rows;
  auto candidates = [&](std::optional<int> season) {
    std::vector<int> out;
    m.forEach([&](int r) {
      const std::string code = trimmed(m.str(f.codmeci, r));
      if (season && !matches::seasonInRange(m.str(f.sezonul, r), *season, *season)) return;
      if (code.substr(0, 4) != league || trimmed(m.str(f.stare, r)) != "J") return;
      if (code.substr(0, 2) == "90" || code.substr(0, 2) == "95") return;
      out.push_back(r);
    });
    return out;
  };
  auto rostered = [&](const std::string& team, int season) {
    bool found = false;
    echipe.forEach([&](int r) {
      const std::string code = trimmed(echipe.str(tf.codechipa, r));
      const std::string sezoane = echipe.str(tf.sezoane, r);
      found = found || (code == team && code.substr(0, 2) == league.substr(0, 2) && season >= 1 &&
                        size_t(season) <= sezoane.size() && sezoane[size_t(season - 1)] == league.back());
    });
    return found;
  };
  auto half = [&](std::vector<std::pair<int, bool>> games) {
    return privatescreens::H2HHalf{int(games.size()), literalRatios(m, games, league)};
  };
  auto newest = [&](std::vector<std::pair<int, bool>> games, int n) { return literalNewest(m, std::move(games), n); };
  auto ofTeam = [&](const std::vector<int>& games, const std::string& team, bool home, const std::string* opponent) {
    std::vector<std::pair<int, bool>> out;
    for (int r : games) {
      const std::string h = trimmed(m.str(f.codechipa1, r)), a = trimmed(m.str(f.codechipa2, r));
      if ((home ? h : a) != team) continue;
      if (opponent && (home ? a : h) != *opponent) continue;
      out.push_back({r, home});
    }
    return out;
  };
  for (int k = 1; k <= 4; ++k) {
    const int season = S - k + 1;
    const std::vector<int> games = candidates(season);
    if (rostered(c.homeTeam, season)) rows[size_t(k - 1)].home = half(ofTeam(games, c.homeTeam, true, nullptr));
    if (c.awayTeam != c.homeTeam && rostered(c.awayTeam, season))
      rows[size_t(k - 1)].away = half(ofTeam(games, c.awayTeam, false, nullptr));
  }
  const std::vector<int> every = candidates(std::nullopt);
  for (int row : {4, 5}) {
    const bool meetings = row == 4;
    const int n = meetings ? c.lastMeetings : c.lastGames;
    char caption[32];
    std::snprintf(caption, sizeof caption, meetings ? "H2H last %2d games" : "League last %2d games", n);
    if (rostered(c.homeTeam, S)) {
      rows[size_t(row)].home = half(newest(ofTeam(every, c.homeTeam, true, meetings ? &c.awayTeam : nullptr), n));
      rows[size_t(row)].caption = caption;
    }
    if (c.awayTeam != c.homeTeam && rostered(c.awayTeam, S)) {
      rows[size_t(row)].away = half(newest(ofTeam(every, c.awayTeam, false, meetings ? &c.homeTeam : nullptr), n));
      rows[size_t(row)].caption = caption;
    }
  }
  return rows;
}

}  // namespace zelkor::testing::ratingyield
