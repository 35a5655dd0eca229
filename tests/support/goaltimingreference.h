/*
 * Works in two calls: referenceSelection returns a reduced copy of the match table, and
 * referenceRows counts goals in that copy. Both need the same context and options, because each
 * applies its own part of them: season, months, days and prices in the first, venue, level and the
 * Elo rules in the second. In a goal string the character at index i stands for minute i + 1,
 * where '1' is one goal and 'D' two. Every league or team counted yields three rows, for all
 * goals, goals scored and goals conceded.
 */
#pragma once
// The goal-timing computations written as their rules read, sharing
// nothing with the engine but the table engine and the options: the match
// table copied into a scratch table and the failing games deleted from the
// copy, then for every covered league and every listed team a loop over
// every remaining game, reading the goal strings character by character.
// The oracle test holds the engine's rows to it; the benchmark times it
// beside the engine.

#include <array>
#include <string>
#include <vector>

#include "data/context.h"
#include "data/coretables.h"
#include "goaltiming/options.h"

namespace zelkor::goaltiming::testing {

// One row as the goal band table holds it.
struct ReferenceRow {
  // codsteag is the first two characters of the league or team code, codechipa stays empty at
  // league level, and tip is "To", "Sc" or "Co".
  std::string codsteag, league, codechipa, codleague, tip;
  // games counts sides, not matches: one match adds 2 when both its sides are counted. goals is
  // the sum of bands.
  int games = 0, goals = 0;
  // Five minutes each: index 0 holds minutes 1 to 5, index 17 minutes 86 to 90.
  std::array<int, 18> bands{};
  bool operator==(const ReferenceRow&) const = default;
};

namespace literal {

// Lets a field padded with spaces or zero bytes compare equal to a bare code.
inline std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return std::string(s);
}

// band runs from 1 to 18; band 3 reads minutes 11 to 15. Minutes beyond the end of a short string
// add nothing.
inline int goalsOfBand(std::string_view s, int band) {
  int n = 0;
  for (int m = 5 * band - 4; m <= 5 * band; ++m)
    if (size_t(m) <= s.size()) n += s[size_t(m - 1)] == '1' ? 1 : s[size_t(m - 1)] == 'D' ? 2 : 0;
  return n;
}

// Characters after the 90th are ignored, as in the bands, so this equals the sum of goalsOfBand
// over all 18.
inline int goalsOf(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size() && i < 90; ++i) n += s[i] == '1' ? 1 : s[i] == 'D' ? 2 : 0;
  return n;
}

// Minutes count from 1, which leaves 0 free to mean that no goal was found.
inline int firstMinute(std::string_view s) {
  for (size_t i = 0; i < s.size() && i < 90; ++i)
    if (s[i] == '1' || s[i] == 'D') return int(i) + 1;
  return 0;
}

// The season's number, -1 when it is not digits.
inline int seasonNumber(const std::string& s) {
  // Without this an empty season would pass the loop and come out as 0, a valid number.
  if (s.empty()) return -1;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// A null result means the market has no price column; referenceSelection then skips that window.
inline const char* priceField(OddsMarket m) {
  switch (m) {
    case OddsMarket::HomeWin: return "cotaa";
    case OddsMarket::Draw: return "cotae";
    case OddsMarket::AwayWin: return "cotad";
    case OddsMarket::Over25: return "cotao";
    case OddsMarket::Under25: return "cotau";
    case OddsMarket::BothScore: return "gg";
    case OddsMarket::NotBothScore: return "ng";
    default: return nullptr;
  }
}

}  // namespace literal

// Steps 1 to 10: the copy of `meciuri` with every failing game deleted.
inline Table referenceSelection(Context& ctx, const GoalTimingOptions& o, Date today) {
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  Table copy = m.emptyCopy("tempgoals");
  std::vector<int> rows;
  m.forEach([&](int r) {
    // Below 5 every game is copied and a list may thin them out later; from 5 on only games whose
    // code begins with leagueCode are copied.
    if (o.leagueEntry < 5 || literal::trimmed(m.raw(f.codmeci, r)).rfind(o.leagueCode, 0) == 0) rows.push_back(r);
  });
  copy.appendRecords(m, rows);
  const MatchFields c(copy);
  // Each test looks at its own record alone, so the order of the drops does not change what is
  // left.
  auto drop = [&](auto fails) {
    copy.forEach([&](int r) {
      if (fails(r)) copy.remove(r);
    });
  };
  if (o.leagueEntry >= 2 && o.leagueEntry <= 4) {
    // Entries 2, 3 and 4 choose the lists at index 0, 1 and 2. A list is one string with four
    // characters for each league.
    const std::string& list = ctx.state().lists.vpmyleagues[size_t(o.leagueEntry - 2)];
    for (int k = 1; k <= 89; ++k) {
      const std::string entry = size_t(4 * k) <= list.size() ? list.substr(size_t(4 * k - 4), 4) : std::string();
      if (entry.size() == 4 && entry[2] == 'T') continue;
      if (entry.size() < 4) continue;  // no entry: nothing to remove
      // The third character holds the mark, so a '0' is put in its place to get the league code
      // back: "01F1" removes the games of 0101, while "01T1" keeps them.
      const std::string league = entry.substr(0, 2) + "0" + entry.substr(3, 1);
      drop([&](int r) { return copy.raw(c.codmeci, r).substr(0, 4) == league; });
    }
  }
  drop([&](int r) { return literal::trimmed(copy.raw(c.stare, r)) != "J"; });
  drop([&](int r) {
    const std::string_view cc = copy.raw(c.codmeci, r).substr(0, 2);
    return cc == "90" || cc == "95";
  });
  // With current season 25 and lastSeasons 2, first is 23 and seasons 23, 24 and 25 stay. Seasons
  // after the current one are not dropped either.
  const int first = ctx.state().selection.vpsezoncurentnr - o.lastSeasons;
  drop([&](int r) {
    const int s = literal::seasonNumber(literal::trimmed(copy.raw(c.sezonul, r)));
    return s < 0 || s < first;
  });
  // The goal strings must add up to the final score on both sides. A 2-1 with one home goal
  // recorded is dropped; a 0-0 with empty strings stays.
  drop([&](int r) {
    return literal::goalsOf(copy.raw(c.mgolh, r)) != copy.num(c.scor1, r) ||
           literal::goalsOf(copy.raw(c.mgola, r)) != copy.num(c.scor2, r);
  });
  // The two months may come in either order: 11 and 2 keep February to November. An empty date
  // counts as month 0, below any real month.
  const int lo = std::min(o.month1, o.month2), hi = std::max(o.month1, o.month2);
  drop([&](int r) {
    const Date d = copy.date(c.datameci, r);
    const int month = d.empty() ? 0 : d.month();
    return month < lo || month > hi;
  });
  // With 30 days and today 31 January, games from 1 January on stay, later dates included. Zero or
  // less switches the test off.
  if (o.lastDays > 0) drop([&](int r) {
      const Date d = copy.date(c.datameci, r);
      return d.empty() || d < today.addDays(-o.lastDays);
    });
  // A game has to satisfy every window that has a price column. Both bounds belong to the window,
  // and a price of 0 fails even when low is 0.
  for (const OddsWindow& w : o.odds) {
    const char* field = literal::priceField(w.market);
    if (!field) continue;
    const Field p = copy.field(field);
    drop([&](int r) {
      const double v = copy.num(p, r);
      return v == 0 || v < w.low || v > w.high;
    });
  }
  return copy;
}

// Steps 11 to 13 and the counting, team by team or league by league.
inline std::vector<ReferenceRow> referenceRows(Context& ctx, const GoalTimingOptions& o, const Table& copy) {
  const Table& leagues = ctx.tables().at(zelkor::slot::campionate);
  const Table& teams = ctx.tables().at(zelkor::slot::echipe);
  const LeagueFields lf(leagues);
  const TeamFields tf(teams);
  const MatchFields c(copy);
  const ProgramState& st = ctx.state();
  static const char* const kCalendarYear[] = {"1401", "1402", "1601", "1602", "2501", "2502", "3001",
                                              "3002", "3101", "3102", "3201", "3202", "3301", "3401",
                                              "3501", "3502", "3601", "3801", "3901", "4201"};
  // Any venue but Home and Away sets both flags, so a match can be counted once from each side.
  const bool home = o.venue != Venue::Away, away = o.venue != Venue::Home;
  const bool single = o.leagueEntry >= 5;
  std::vector<ReferenceRow> out;

  auto threeRows = [&](const std::string& country, const std::string& label, const std::string& team,
                       const std::string& league, const std::array<int, 18>& sc, const std::array<int, 18>& co, int games) {
    // Rows are written even when no game was counted, with zeros. "To" is scored plus conceded,
    // band by band.
    for (int kind = 0; kind < 3; ++kind) {
      ReferenceRow row{country, label, team, league, kind == 0 ? "To" : kind == 1 ? "Sc" : "Co", games, 0, {}};
      for (int b = 0; b < 18; ++b) {
        row.bands[size_t(b)] = kind == 0 ? sc[size_t(b)] + co[size_t(b)] : kind == 1 ? sc[size_t(b)] : co[size_t(b)];
        row.goals += row.bands[size_t(b)];
      }
      out.push_back(row);
    }
  };
  // One counted side: its own string and the opponent's.
  auto countSide = [&](std::string_view own, std::string_view other, std::array<int, 18>& sc,
                       std::array<int, 18>& co, int& games) {
    // Counted before the goals are looked at, so a goalless match still adds to games.
    ++games;
    if (o.kind == GoalKind::AllGoals) {
      for (int b = 1; b <= 18; ++b) {
        sc[size_t(b - 1)] += literal::goalsOfBand(own, b);
        co[size_t(b - 1)] += literal::goalsOfBand(other, b);
      }
      return;
    }
    const int fOwn = literal::firstMinute(own), fOther = literal::firstMinute(other);
    if (fOwn == 0 && fOther == 0) return;
    // Only the first goal of the match counts, and equal minutes go to the own side. A goal in
    // minute 23 lands at index (23 - 1) / 5 = 4, minutes 21 to 25.
    if (fOwn != 0 && (fOther == 0 || fOwn <= fOther))
      ++sc[size_t((fOwn - 1) / 5)];
    else
      ++co[size_t((fOther - 1) / 5)];
  };

  for (int lr = 1; lr <= leagues.recordCount(); ++lr) {
    if (leagues.isDeleted(lr) || literal::trimmed(leagues.raw(lf.den3, lr)) != "1") continue;
    const std::string cod = literal::trimmed(leagues.raw(lf.cod, lr));
    if (o.leagueEntry >= 2 && o.leagueEntry <= 4) {
      const std::string& list = st.lists.vpmyleagues[size_t(o.leagueEntry - 2)];
      // Here the list is read by record number, not by code: record 3 has its mark at index 10.
      // Deleted records keep their position, so lr must run over them too.
      if (size_t(4 * lr) > list.size() || list[size_t(4 * lr - 2)] != 'T') continue;
    } else if (single && cod != o.leagueCode) {
      continue;
    }
    const std::string name = literal::trimmed(leagues.str(lf.tara, lr)) + "-" + literal::trimmed(leagues.str(lf.denumire, lr));

    if (o.level == Level::Leagues) {
      std::array<int, 18> sc{}, co{};
      int games = 0;
      copy.forEach([&](int r) {
        if (copy.raw(c.codmeci, r).substr(0, cod.size()) != cod) return;
        const std::string_view h = copy.raw(c.mgolh, r), a = copy.raw(c.mgola, r);
        const double eh = copy.num(c.elohomeo, r), ea = copy.num(c.eloawayo, r);
        // At league level the rating rule is left out for first goals, and Opponents::Like lets
        // every game through. Equal ratings fail both the bigger and the smaller test.
        auto opponents = [&](double own, double other) {
          if (o.kind == GoalKind::FirstGoal) return true;
          if (o.opponents == Opponents::BiggerElo) return other > own;
          if (o.opponents == Opponents::SmallerElo) return other < own;
          return true;
        };
        if (home && opponents(eh, ea)) countSide(h, a, sc, co, games);
        if (away && opponents(ea, eh)) countSide(a, h, sc, co, games);
      });
      threeRows(cod.substr(0, 2), name, "", cod, sc, co, games);
      continue;
    }

    // Picks the character of sezoane read below; leagues in kCalendarYear take it from
    // vpsezoncurentnrv instead.
    int season = st.selection.vpsezoncurentnr;
    for (const char* k : kCalendarYear)
      if (cod == k) season = st.selection.vpsezoncurentnrv;
    for (int tr = 1; tr <= teams.recordCount(); ++tr) {
      if (teams.isDeleted(tr)) continue;
      const std::string code = literal::trimmed(teams.raw(tf.codechipa, tr));
      const std::string sezoane(teams.raw(tf.sezoane, tr));
      if (code.substr(0, 2) != cod.substr(0, 2)) continue;
      // Character number season of sezoane holds the last character of the team's league code for
      // that season. For league 0101 and season 25 the character at index 24 must be '1'.
      if (season < 1 || size_t(season) > sezoane.size() || sezoane[size_t(season - 1)] != cod.back()) continue;
      const double rating = teams.num(tf.rating, tr);
      std::array<int, 18> sc{}, co{};
      int games = 0;
      copy.forEach([&](int r) {
        const std::string_view h = copy.raw(c.mgolh, r), a = copy.raw(c.mgola, r);
        const double eh = copy.num(c.elohomeo, r), ea = copy.num(c.eloawayo, r);
        // By team code, games count from whatever leagues the copy still holds. By rating, any
        // team's side counts if it lies within eloBand: 1500 with a band of 50 takes 1450 to 1550,
        // ends included.
        auto listed = [&](Field team, double elo) {
          if (o.elo == EloMode::TeamsOnly) return literal::trimmed(copy.raw(team, r)) == code;
          return elo >= rating - o.eloBand && elo <= rating + o.eloBand;
        };
        auto opponents = [&](double own, double other) {
          switch (o.opponents) {
            case Opponents::All: return true;
            case Opponents::BiggerElo: return other > own;
            case Opponents::SmallerElo: return other < own;
            case Opponents::Like:
              // The range lies around the fixed likeRating, not the team's own rating, and applies
              // only when a single league is chosen.
              return !single || (other >= o.likeRating - o.likeBand && other <= o.likeRating + o.likeBand);
          }
          return true;
        };
        // Unlike at league level, the opponent rule holds for first goals too. By rating both
        // sides of a match can qualify, and it is then counted twice.
        if (home && listed(c.codechipa1, eh) && opponents(eh, ea)) countSide(h, a, sc, co, games);
        if (away && listed(c.codechipa2, ea) && opponents(ea, eh)) countSide(a, h, sc, co, games);
      });
      threeRows(code.substr(0, 2), literal::trimmed(teams.str(tf.nume, tr)), code, cod, sc, co, games);
    }
  }
  // Rows stand in record order of the leagues, then of the teams, each as To, Sc, Co.
  return out;
}

}  // namespace zelkor::goaltiming::testing
