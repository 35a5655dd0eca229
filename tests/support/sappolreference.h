#pragma once
// The extended screen `frmsappol`'s three computations by their literal
// steps, beside those of the first screens (ratingyieldreference.h, whose
// match set and loops they share): page 1's yield of any of the fifteen
// markets, page 2's ratings behind the market filter, page 3's rows with
// the calendar-year shift and typed names, the team lookup walking all of
// `echipe` for every row and each sample found by a pass over the whole
// match table. Slow on purpose; the engine must give the same figures bit
// for bit.
//
// Header only: its users link the customer screens' engine.

#include <optional>
#include <string>
#include <vector>

#include "support/ratingyieldreference.h"

namespace zelkor::testing::ratingyield {

// The price of market `market` (1 "Won" to 15 "NG", the lists' order) for
// the team of a game, and whether its bet won.
inline std::pair<double, bool> literalSideBet(const Table& m, const MatchFields& f, int r, bool home, int market) {
  const double h = m.num(f.scor1, r), a = m.num(f.scor2, r);
  const double own = home ? h : a, other = home ? a : h, total = h + a;
  switch (market) {
    case 1: return {m.num(home ? f.cotaa : f.cotad, r), own > other};
    case 2: return {m.num(f.cotae, r), h == a};
    case 3: return {m.num(home ? f.cotad : f.cotaa, r), own < other};
    case 4: return {m.num(f.cotao0, r), total >= 1};
    case 5: return {m.num(f.cotau0, r), total == 0};
    case 6: return {m.num(f.cotao1, r), total >= 2};
    case 7: return {m.num(f.cotau1, r), total <= 1};
    case 8: return {m.num(f.cotao, r), total >= 3};
    case 9: return {m.num(f.cotau, r), total <= 2};
    case 10: return {m.num(f.cotao3, r), total >= 4};
    case 11: return {m.num(f.cotau3, r), total <= 3};
    case 12: return {m.num(f.cotao4, r), total >= 5};
    case 13: return {m.num(f.cotau4, r), total <= 4};
    case 14: return {m.num(f.gg, r), h > 0 && a > 0};
    case 15: return {m.num(f.ng, r), h == 0 || a == 0};
  }
  return {0, false};
}

struct LiteralMarket {
  int market = 1;  // 1 to 15
  double low = 1, high = 25, yieldAtLeast = -100;
  int gamesAbove = 1;
};

// A team's games priced in the range, and the market's return over them.
inline std::pair<std::vector<std::pair<int, bool>>, double> literalPriced(const Table& m, const LiteralTeam& t,
                                                                          const LiteralMarket& k) {
  const MatchFields f(m);
  std::vector<std::pair<int, bool>> kept;
  double returns = 0;
  for (const auto& [r, home] : t.games) {
    const auto [price, won] = literalSideBet(m, f, r, home, k.market);
    if (price < k.low || price > k.high) continue;
    kept.push_back({r, home});
    if (won) returns += price;
  }
  return {kept, returns};
}

inline double literalYield(double returns, int n) { return n > 0 ? 100.0 * (returns - n) / n : 0; }

// Page 1: the yield table's rows in their final order.
inline std::vector<privatescreens::YieldRow> literalSappolYield(const Table& m, const Table& e, const Table& l,
                                                                 const ProgramState& state, const LiteralChoice& c,
                                                                 const LiteralMarket& k) {
  std::vector<privatescreens::YieldRow> rows;
  for (const LiteralTeam& t : literalTeams(m, e, l, state, c)) {
    const auto [kept, returns] = literalPriced(m, t, k);
    const int n = int(kept.size());
    const double yield = literalYield(returns, n);
    if (yield < k.yieldAtLeast || n <= k.gamesAbove) continue;
    rows.push_back({t.name, t.league, n, yield});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return numfmt::roundTo(a.yield, 2) > numfmt::roundTo(b.yield, 2);
  });
  return rows;
}

// Page 2: the rated teams in the order they were walked.
inline std::vector<privatescreens::RatingRow> literalSappolRatings(const Table& m, const Table& e, const Table& l,
                                                                    const ProgramState& state, const LiteralChoice& c,
                                                                    const LiteralMarket& k) {
  std::vector<privatescreens::RatingRow> rows;
  for (const LiteralTeam& t : literalTeams(m, e, l, state, c)) {
    const auto [kept, returns] = literalPriced(m, t, k);
    const int n = int(kept.size());
    const double yield = literalYield(returns, n);
    if (yield < k.yieldAtLeast || n <= k.gamesAbove) continue;
    rows.push_back({t.name, t.league, n, literalRatios(m, kept, t.leagueCode), yield});
  }
  return rows;
}

// Page 3 as the extended screen's steps run it: per row its candidate
// games (the chosen league's played games of the row's seasons, or of
// every season), the team walk of the row's check season over all of
// `echipe` (a side by its chosen code, or by its typed name), each side's
// games by a pass over the candidates, for rows 5 and 6 sorted newest
// first and cut to N.
inline privatescreens::H2HRows literalSappolH2H(const Table& m, const Table& echipe, int S,
                                                const privatescreens::H2HChoice& c) {
  const MatchFields f(m);
  const TeamFields tf(echipe);
  const std::string league = c.leagueCode, country = league.substr(0, 2);
  const char division = league.back();
  const bool calendar = c.calendarShift && codes::isCalendarYearLeague(country);
  auto candidates = [&](const std::vector<int>& seasons) {
    std::vector<int> out;
    for (int season : seasons)
      m.forEach([&](int r) {
        const std::string code = trimmed(m.str(f.codmeci, r));
        if (!matches::seasonInRange(m.str(f.sezonul, r), season, season)) return;
        if (code.substr(0, 4) != league || trimmed(m.str(f.stare, r)) != "J") return;
        if (country == "90" || country == "95") return;
        out.push_back(r);
      });
    return out;
  };
  // The sides' codes at a check season: the first team of the walk that
  // is the home side, the first other that is the away side.
  struct Found {
    std::optional<std::string> home, away;
  };
  auto walk = [&](int season) {
    Found found;
    echipe.forEach([&](int r) {
      const std::string code = trimmed(echipe.str(tf.codechipa, r)), name = trimmed(echipe.str(tf.nume, r));
      const std::string sezoane = echipe.str(tf.sezoane, r);
      if (code.substr(0, 2) != country || season < 1 || size_t(season) > sezoane.size() ||
          sezoane[size_t(season - 1)] != division)
        return;
      const bool isHome = c.homeTeam.empty() ? name == c.homeName : code == c.homeTeam;
      const bool isAway = c.awayTeam.empty() ? name == c.awayName : code == c.awayTeam;
      if (isHome) {
        if (!found.home) found.home = code;
      } else if (isAway && !found.away) {
        found.away = code;
      }
    });
    if (found.away && found.away == found.home) found.away.reset();
    return found;
  };
  // The other side of the meetings: its code, or the team of its name at
  // the season, or the country's first of that name.
  auto opponent = [&](const std::string& code, const std::string& name, int season) -> std::optional<std::string> {
    if (!code.empty()) return code;
    std::optional<std::string> at, any;
    echipe.forEach([&](int r) {
      const std::string tc = trimmed(echipe.str(tf.codechipa, r));
      if (tc.substr(0, 2) != country || trimmed(echipe.str(tf.nume, r)) != name) return;
      const std::string sezoane = echipe.str(tf.sezoane, r);
      if (!at && season >= 1 && size_t(season) <= sezoane.size() && sezoane[size_t(season - 1)] == division) at = tc;
      if (!any) any = tc;
    });
    return at ? at : any;
  };
  auto half = [&](std::vector<std::pair<int, bool>> games) {
    return privatescreens::H2HHalf{int(games.size()), literalRatios(m, games, league)};
  };
  auto ofTeam = [&](const std::vector<int>& games, const std::string& team, bool home,
                    const std::optional<std::string>* other) {
    std::vector<std::pair<int, bool>> out;
    if (other && !*other) return out;
    for (int r : games) {
      const std::string h = trimmed(m.str(f.codechipa1, r)), a = trimmed(m.str(f.codechipa2, r));
      if ((home ? h : a) != team) continue;
      if (other && (home ? a : h) != **other) continue;
      out.push_back({r, home});
    }
    return out;
  };
  auto newest = [&](std::vector<std::pair<int, bool>> games, int n) { return literalNewest(m, std::move(games), n); };

  privatescreens::H2HRows rows;
  for (int k = 1; k <= 4; ++k) {
    const int check = calendar ? S - k : S - k + 1;
    const std::vector<int> games = candidates(calendar && k == 1 ? std::vector<int>{S, S - 1} : std::vector<int>{check});
    const Found found = walk(check);
    if (found.home) rows[size_t(k - 1)].home = half(ofTeam(games, *found.home, true, nullptr));
    if (found.away) rows[size_t(k - 1)].away = half(ofTeam(games, *found.away, false, nullptr));
  }
  std::vector<int> every;
  m.forEach([&](int r) {
    const std::string code = trimmed(m.str(f.codmeci, r));
    if (code.substr(0, 4) == league && trimmed(m.str(f.stare, r)) == "J" && country != "90" && country != "95")
      every.push_back(r);
  });
  const int check = calendar ? S - 1 : S;
  const Found found = walk(check);
  const std::optional<std::string> homeOpponent = opponent(c.awayTeam, c.awayName, check),
                                   awayOpponent = opponent(c.homeTeam, c.homeName, check);
  for (int row : {4, 5}) {
    const bool meetings = row == 4;
    const int n = meetings ? c.lastMeetings : c.lastGames;
    char caption[32];
    std::snprintf(caption, sizeof caption, meetings ? "H2H last %2d games" : "League last %2d games", n);
    if (found.home) {
      rows[size_t(row)].home = half(newest(ofTeam(every, *found.home, true, meetings ? &homeOpponent : nullptr), n));
      rows[size_t(row)].caption = caption;
    }
    if (found.away) {
      rows[size_t(row)].away = half(newest(ofTeam(every, *found.away, false, meetings ? &awayOpponent : nullptr), n));
      rows[size_t(row)].caption = caption;
    }
  }
  return rows;
}

}  // namespace zelkor::testing::ratingyield
