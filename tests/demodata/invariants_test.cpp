// The small data folder obeys the rules every reader of the data relies
// on: scores, goal strings and goal events agree (but for the deliberate
// share of bad minute data), ratings chain from match to match, places
// and streaks are those of the matches before, and the codes of one table
// are found in the others.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>

#include "data/codes.h"
#include "data/coretables.h"
#include "football/goalminutes.h"
#include "football/streaks.h"
#include "smallfolder.h"

namespace zelkor::demodata::testing {
namespace {

// The tests read matches, goal events and teams from the small folder and work out again, from the
// matches alone, what the records claim: goals, ratings, form, places and streaks. The events and
// the teams are loaded once each and kept for the tests that follow. Most tests walk the matches
// in time order and compare a record before its own result is added, because a record holds the
// state before kick-off. Matches that have not been played are compared too but add nothing to
// that state.
struct Event {
  int side, kind, minute, before1, before2, eloH, eloA;
};

// The table is read on the first call and kept in a static map. Events of a match stay in table
// order, and the goal test relies on that when it counts the score up. The event code holds the
// credited side first and the kind after it: "13" is side 1, kind 3.
const std::map<std::string, std::vector<Event>>& eventsByMatch() {
  static const std::map<std::string, std::vector<Event>> out = [] {
    std::map<std::string, std::vector<Event>> m;
    const Table t = openTable("baze/evenimente.dbf");
    const EventFields f(t);
    t.forEach([&](int r) {
      const std::string code = t.str(f.codevent, r);
      m[t.str(f.codmeci, r)].push_back({code[0] - '0', std::atoi(code.substr(1).c_str()), int(t.num(f.minut, r)),
                                        int(t.num(f.scor1, r)), int(t.num(f.scor2, r)), int(t.num(f.elohome, r)),
                                        int(t.num(f.eloaway, r))});
    });
    return m;
  }();
  return out;
}

// sezoane has one character per season, the division played in, with '0' for none. Season 25 is at
// index 24. The three places are those in the whole table, the home table and the away table, in
// this order.
struct TeamRow {
  std::string name, sezoane;
  int rating = 0, places[3] = {0, 0, 0};
  std::string copiedFrom;
};

// Loaded once like the events. The braces below fill TeamRow by position, so the order of the
// reads must follow the order of its fields.
const std::map<std::string, TeamRow>& teams() {
  static const std::map<std::string, TeamRow> out = [] {
    std::map<std::string, TeamRow> m;
    const Table t = openTable("baze/echipe.dbf");
    const TeamFields f(t);
    t.forEach([&](int r) {
      TeamRow row{t.str(f.nume, r), t.str(f.sezoane, r), int(t.num(f.rating, r)),
                  {int(t.num(f.locul, r)), int(t.num(f.locula, r)), int(t.num(f.loculd, r))}, t.str(f.numebet365, r)};
      m[t.str(f.codechipa, r)] = row;
    });
    return m;
  }();
  return out;
}

bool played(const MatchRow& m) { return m.state == "J"; }
int countryOf(const MatchRow& m) { return codes::value(m.code.substr(0, 2)); }
// The tuple holds references into the row and is meant for direct comparison only, while the row
// lives. The code comes last to settle matches with the same day and time, which gives one fixed
// order.
auto timeKey(const MatchRow* m) { return std::tie(m->day, m->time, m->code); }

TEST(DemoInvariants, GoalStringsAndEventsAgreeWithTheScores) {
  int playedCount = 0, deliberate = 0;
  for (const MatchRow& m : matchRows()) {
    SCOPED_TRACE(m.code);
    const auto it = eventsByMatch().find(m.code);
    if (!played(m)) {
      EXPECT_TRUE(it == eventsByMatch().end()) << "a match not played has goal events";
      EXPECT_EQ(m.hg + m.ag, 0);
      continue;
    }
    ++playedCount;
    // Events: one per goal, credited sides adding up to the scores and the
    // half-time scores, the score before each goal counted in order.
    int goals[2] = {0, 0}, firstHalf[2] = {0, 0};
    if (it != eventsByMatch().end()) {
      int prevMinute = 0;
      for (const Event& e : it->second) {
        // The side and the minute index arrays further down, so values out of range have to end
        // the test here.
        ASSERT_TRUE(e.side == 1 || e.side == 2);
        ASSERT_TRUE(e.kind >= 1 && e.kind <= 3);
        ASSERT_TRUE(e.minute >= 1 && e.minute <= 90);
        // Two goals may fall in the same minute, so equal minutes pass and only a step back fails.
        EXPECT_GE(e.minute, prevMinute);
        prevMinute = e.minute;
        // The event holds the score before its goal, so it is compared before the goal is counted.
        // The first event must say 0-0, and after a home goal the next one 1-0.
        EXPECT_EQ(e.before1, goals[0]);
        EXPECT_EQ(e.before2, goals[1]);
        // Events repeat the ratings from before the match, not those that its result led to.
        EXPECT_EQ(e.eloH, m.eloH0);
        EXPECT_EQ(e.eloA, m.eloA0);
        ++goals[e.side - 1];
        // A goal in minute 45 belongs to the first half and one in minute 46 to the second.
        if (e.minute <= 45) ++firstHalf[e.side - 1];
      }
    }
    // Without events both counters are still 0, so a match that has goals but no events fails
    // here.
    EXPECT_EQ(goals[0], m.hg);
    EXPECT_EQ(goals[1], m.ag);
    EXPECT_EQ(firstHalf[0], m.hg1);
    EXPECT_EQ(firstHalf[1], m.ag1);
    // Goal strings: 90 minutes, and the goals the events place in each
    // minute, unless this is one of the matches with bad minute data.
    ASSERT_EQ(m.mgolh.size(), 90u);
    ASSERT_EQ(m.mgola.size(), 90u);
    const bool check = football::goalStringCheck(m.mgolh, m.mgola, m.hg, m.ag);
    // Bad minute data shows in the flag or in strings that do not fit the score. Such a match is
    // counted and spared the comparison by minute, but its events have already been checked in
    // full above.
    if (m.mgol == "1" || !check) {
      ++deliberate;
      continue;
    }
    EXPECT_EQ(m.mgol, "0");
    // With 91 places the minutes 1 to 90 serve directly as indexes, and place 0 stays unused.
    int perMinute[2][91] = {};
    if (it != eventsByMatch().end())
      for (const Event& e : it->second) ++perMinute[e.side - 1][e.minute];
    for (int minute = 1; minute <= 90; ++minute) {
      // A window that begins and ends in the same minute gives the goals of that minute alone.
      EXPECT_EQ(football::goalsInWindow(m.mgolh, minute, minute), perMinute[0][minute]) << "minute " << minute;
      EXPECT_EQ(football::goalsInWindow(m.mgola, minute, minute), perMinute[1][minute]) << "minute " << minute;
    }
  }
  // This has to hold before the division below, and it also shows that enough matches were looked
  // at.
  ASSERT_GT(playedCount, 5000);
  // About one match in a hundred has missing or inconsistent minute data.
  const double share = double(deliberate) / playedCount;
  // For 6000 played matches the two bounds allow more than 18 and fewer than 150 with bad minute
  // data.
  EXPECT_GT(share, 0.003);
  EXPECT_LT(share, 0.025);
}

TEST(DemoInvariants, RatingsChainFromEachMatchToTheTeamsNext) {
  std::map<std::string, std::vector<const MatchRow*>> byTeam;
  for (const MatchRow& m : matchRows()) {
    if (countryOf(m) == 66) continue;  // the virtual league rates its own play
    // Every match is entered under both teams, so each list holds a team's home and away games in
    // all its competitions outside the virtual league.
    byTeam[m.home].push_back(&m);
    byTeam[m.away].push_back(&m);
  }
  int checked = 0;
  for (auto& [team, list] : byTeam) {
    SCOPED_TRACE(team);
    std::sort(list.begin(), list.end(), [](const MatchRow* a, const MatchRow* b) { return timeKey(a) < timeKey(b); });
    // Zero means that the team has no played match behind it yet. Its first rating has nothing to
    // be compared with and only has to lie in the allowed range.
    int last = 0;
    std::deque<int> results;
    for (size_t i = 0; i < list.size(); ++i) {
      const MatchRow& m = *list[i];
      SCOPED_TRACE(m.code);
      const bool home = m.home == team;
      if (i > 0) {
        // Two matches on one day would leave it open which rating comes first, and the chain would
        // have no clear order.
        ASSERT_FALSE(list[i - 1]->day == m.day) << "two matches on one day";
      }
      const int before = home ? m.eloH0 : m.eloA0;
      const int after = home ? m.eloH1 : m.eloA1;
      if (last) {
        // Coming and postponed matches are compared as well: they carry the rating left by the
        // last played match and pass it on unchanged.
        EXPECT_EQ(before, last);
        ++checked;
      }
      EXPECT_GE(before, 1000);
      EXPECT_LE(before, 3000);
      // Form: ten points a win and minus ten a defeat over the last five.
      int form = 0;
      for (int r : results) form += r;
      // The form is compared before this match enters the list. After a win, a draw, a win, a
      // defeat and a win it is 10 + 0 + 10 - 10 + 10 = 20.
      EXPECT_EQ(home ? m.formH : m.formA, form);
      if (played(m)) {
        EXPECT_NE(after, 0);
        // A win never lowers the winner's rating.
        const int gf = home ? m.hg : m.ag, ga = home ? m.ag : m.hg;
        if (gf > ga) {
          EXPECT_GE(after, before);
        }
        if (gf < ga) {
          EXPECT_LE(after, before);
        }
        last = after;
        results.push_back(gf > ga ? 10 : gf == ga ? 0 : -10);
        // Only the last five played matches count, so the oldest leaves as the sixth comes in.
        if (results.size() > 5) results.pop_front();
      } else {
        // A rating after the match exists only once it is played. Until then the field is 0.
        EXPECT_EQ(after, 0);
      }
    }
    if (last) {
      ASSERT_TRUE(teams().count(team));
      // At the end of the chain the team table must show the rating from the last played match. A
      // team without one is not compared.
      EXPECT_EQ(teams().at(team).rating, last) << "the team's rating is not that of its last match";
    }
  }
  EXPECT_GT(checked, 10000);
}

// Tables as the data rank them: points, goal difference, goals, wins, code.
struct Row {
  std::string team;
  int points = 0, gf = 0, ga = 0, won = 0;
  // Goals are given from the view of the row's team, scored first. A 2-1 home win is add(2, 1) for
  // the home team and add(1, 2) for the visitors.
  void add(int f, int a) {
    gf += f;
    ga += a;
    if (f > a) {
      points += 3;
      ++won;
    } else if (f == a) {
      points += 1;
    }
  }
};
// Numbers are negated so that "less than" puts the highest first, while the code stays ascending.
// As codes differ, no two teams share a place: with equal points, +5 goals stands before +3. The
// team is taken from the row and not from the key, so callers must fill it in.
std::map<std::string, int> ranked(const std::map<std::string, Row>& rows) {
  std::vector<Row> v;
  for (const auto& [t, r] : rows) v.push_back(r);
  std::sort(v.begin(), v.end(), [](const Row& a, const Row& b) {
    return std::make_tuple(-a.points, -(a.gf - a.ga), -a.gf, -a.won, a.team) <
           std::make_tuple(-b.points, -(b.gf - b.ga), -b.gf, -b.won, b.team);
  });
  std::map<std::string, int> out;
  for (size_t i = 0; i < v.size(); ++i) out[v[i].team] = int(i + 1);
  return out;
}

// Matches are grouped by the first four characters of the code and the season, each group in time
// order. The callers depend on this order to replay a season match by match.
std::map<std::pair<std::string, std::string>, std::vector<const MatchRow*>> byCompetitionSeason() {
  std::map<std::pair<std::string, std::string>, std::vector<const MatchRow*>> out;
  for (const MatchRow& m : matchRows()) out[{m.code.substr(0, 4), m.season}].push_back(&m);
  for (auto& [k, list] : out)
    std::sort(list.begin(), list.end(), [](const MatchRow* a, const MatchRow* b) { return timeKey(a) < timeKey(b); });
  return out;
}

TEST(DemoInvariants, PlacesAreTheStandingsBeforeTheMatchDay) {
  int checked = 0;
  for (const auto& [key, list] : byCompetitionSeason()) {
    const std::string& league = key.first;
    const int season = codes::value(key.second);
    // The virtual league, country 66, is still included here, as it has league places like the
    // others.
    if (codes::value(league.substr(0, 2)) > 66) continue;  // cups and tournaments have no league places
    SCOPED_TRACE(league + " " + key.second);
    // Seasons before 14 carry no places, so their fields must be empty and not zero.
    if (season < 14) {
      for (const MatchRow* m : list)
        for (const std::string& p : m->place) EXPECT_EQ(p, "");
      continue;
    }
    // The teams of the league that season, from their division histories.
    std::map<std::string, Row> total, home, away;
    for (const auto& [code, t] : teams())
      if (code.substr(0, 2) == league.substr(0, 2) && int(t.sezoane.size()) >= season &&
          t.sezoane[size_t(season - 1)] == league[3]) {
        // All teams of the division get a row before the first match. They are then ranked from
        // the start, with equal zeros in the order of their codes.
        total[code].team = home[code].team = away[code].team = code;
      }
    std::set<std::string> inMatches;
    Date day;
    std::map<std::string, int> pt, ph, pa;
    std::vector<const MatchRow*> today;
    for (const MatchRow* m : list) {
      inMatches.insert(m->home);
      inMatches.insert(m->away);
      // Results wait in today until the day changes, then they are added and the tables ranked
      // anew. All matches of one Saturday thus see the places from before that Saturday. On the
      // first match the date is still empty, which brings about the first ranking.
      if (!(m->day == day)) {
        for (const MatchRow* p : today) {
          total[p->home].add(p->hg, p->ag);
          // The home table takes only results of home teams and the away table only those of
          // visitors, while the whole table takes both.
          home[p->home].add(p->hg, p->ag);
          total[p->away].add(p->ag, p->hg);
          away[p->away].add(p->ag, p->hg);
        }
        today.clear();
        pt = ranked(total);
        ph = ranked(home);
        pa = ranked(away);
        day = m->day;
      }
      SCOPED_TRACE(m->code);
      // The four places are the home team in the whole table and in the home table, then the
      // visitors in the whole table and in the away table.
      EXPECT_EQ(m->place[0], std::to_string(pt[m->home]));
      EXPECT_EQ(m->place[1], std::to_string(ph[m->home]));
      EXPECT_EQ(m->place[2], std::to_string(pt[m->away]));
      EXPECT_EQ(m->place[3], std::to_string(pa[m->away]));
      ++checked;
      if (played(*m)) today.push_back(m);
    }
    // The division histories name exactly the teams that played.
    std::set<std::string> fromHistories;
    for (const auto& [t, r] : total) fromHistories.insert(t);
    // Equality works both ways: no team in the matches without the division in its history, and no
    // team with the division that has no match.
    EXPECT_EQ(fromHistories, inMatches);
  }
  EXPECT_GT(checked, 5000);
}

TEST(DemoInvariants, TeamsCarryTheirPlacesInTheirLatestSeasonThatHasBegun) {
  // Per team: the latest league season in which its league has played, and
  // the tables of that season as they stand.
  std::map<std::string, std::pair<int, std::array<int, 3>>> expected;
  for (const auto& [key, list] : byCompetitionSeason()) {
    if (codes::value(key.first.substr(0, 2)) > 45) continue;
    // A season whose fixtures exist but have not begun is passed over, so its teams keep the
    // places of the season before.
    if (std::none_of(list.begin(), list.end(), [](const MatchRow* m) { return played(*m); })) continue;
    std::map<std::string, Row> total, home, away;
    for (const MatchRow* m : list) {
      // Names come from all fixtures, played or not, so a team that has yet to play still takes a
      // place in the table.
      total[m->home].team = home[m->home].team = away[m->home].team = m->home;
      total[m->away].team = home[m->away].team = away[m->away].team = m->away;
    }
    for (const MatchRow* m : list) {
      if (!played(*m)) continue;
      total[m->home].add(m->hg, m->ag);
      home[m->home].add(m->hg, m->ag);
      total[m->away].add(m->ag, m->hg);
      away[m->away].add(m->ag, m->hg);
    }
    const auto pt = ranked(total), ph = ranked(home), pa = ranked(away);
    const int season = codes::value(key.second);
    for (const auto& [team, row] : total) {
      auto& e = expected[team];
      // Groups come by league first and season second, so a later group may be an older season. A
      // team promoted to division 1 in season 25 is met there first and in division 2 of season 24
      // afterwards, and that older place must not replace the newer one.
      if (season >= e.first) e = {season, {pt.at(team), ph.at(team), pa.at(team)}};
    }
  }
  ASSERT_GT(expected.size(), 100u);
  for (const auto& [team, e] : expected) {
    SCOPED_TRACE(team);
    const TeamRow& t = teams().at(team);
    EXPECT_EQ(t.places[0], e.second[0]);
    EXPECT_EQ(t.places[1], e.second[1]);
    EXPECT_EQ(t.places[2], e.second[2]);
  }
}

TEST(DemoInvariants, StreaksCountTheRunsOfEarlierMatchesOfTheSeason) {
  int checked = 0;
  // The history is created anew for each competition and season, so a run does not reach back into
  // the season before or across to a cup.
  for (const auto& [key, list] : byCompetitionSeason()) {
    SCOPED_TRACE(key.first + " " + key.second);
    // Per team and scope (0 home, 1 away, 2 all): results so far, newest last.
    std::map<std::string, std::array<std::vector<std::array<int, 4>>, 3>> history;
    for (const MatchRow* m : list) {
      SCOPED_TRACE(m->code);
      for (int side = 0; side < 2; ++side) {
        const std::string& team = side == 0 ? m->home : m->away;
        auto& h = history[team];
        for (int scope = 0; scope < 3; ++scope) {
          // Block 1 judges the full-time score and block 2 the half-time score of the same
          // matches.
          for (int block = 1; block <= 2; ++block)
            for (int c = 1; c <= 7; ++c) {
              // The run of the newest matches with (or without) the outcome.
              int yes = 0, no = 0;
              // Each run ends for good at the first match that breaks it. With win, win, draw, win
              // from the newest back, the count for winning is 2 and the count for not winning is
              // 0.
              bool yesOpen = true, noOpen = true;
              for (auto it = h[size_t(scope)].rbegin(); it != h[size_t(scope)].rend(); ++it) {
                const int gf = block == 1 ? (*it)[0] : (*it)[2], ga = block == 1 ? (*it)[1] : (*it)[3];
                // The outcomes 1 to 7 are win, draw, defeat, scored, conceded, more than two goals
                // and fewer than three, seen from the team in question.
                const bool outcome = c == 1 ? gf > ga : c == 2 ? gf == ga : c == 3 ? gf < ga : c == 4 ? gf > 0
                                     : c == 5 ? ga > 0 : c == 6 ? gf + ga > 2 : gf + ga < 3;
                if (outcome && yesOpen) ++yes;
                else yesOpen = false;
                if (!outcome && noOpen) ++no;
                else noOpen = false;
              }
              // Fields 0 to 2 are the home team's and 3 to 5 the visitors', each as home, away and
              // all matches. The runs without the outcome lie six further on: the visitors' runs
              // over all matches are fields 5 and 11.
              const size_t field = size_t(side * 3 + scope);
              ASSERT_EQ(streaks::streakCount(m->streak[field], c, block), yes) << "field " << field << " count " << c;
              ASSERT_EQ(streaks::streakCount(m->streak[6 + field], c, block), no) << "field " << 6 + field;
            }
        }
      }
      ++checked;
      // A match still to be played has been compared but has no result to lengthen or break a run.
      if (!played(*m)) continue;
      // Each team gets the result from its own side, own goals first, so a 2-1 is stored as 2, 1
      // for the hosts and 1, 2 for the visitors, with the half-time score behind it.
      const std::array<int, 4> homeView{m->hg, m->ag, m->hg1, m->ag1}, awayView{m->ag, m->hg, m->ag1, m->hg1};
      history[m->home][0].push_back(homeView);
      history[m->home][2].push_back(homeView);
      history[m->away][1].push_back(awayView);
      history[m->away][2].push_back(awayView);
    }
  }
  EXPECT_GT(checked, 5000);
}

TEST(DemoInvariants, CodesAgreeBetweenTables) {
  const Table leagues = openTable("baze/campionate.dbf");
  const LeagueFields lf(leagues);
  std::set<std::string> leagueCodes;
  leagues.forEach([&](int r) { leagueCodes.insert(leagues.str(lf.cod, r)); });
  EXPECT_EQ(leagueCodes.size(), 89u);

  std::set<std::string> matchCodes;
  for (const MatchRow& m : matchRows()) {
    SCOPED_TRACE(m.code);
    ASSERT_EQ(m.code.size(), 10u);
    EXPECT_TRUE(matchCodes.insert(m.code).second) << "a game code twice";
    // Both teams must be known before the test goes on, because at() further down would throw for
    // a missing one.
    ASSERT_TRUE(teams().count(m.home));
    ASSERT_TRUE(teams().count(m.away));
    EXPECT_NE(m.home, m.away);
    const int country = countryOf(m);
    if (country <= 45) {
      EXPECT_TRUE(leagueCodes.count(m.code.substr(0, 4)));
      // Both teams belong to the league's country and played in its division
      // that season.
      for (const std::string& team : {m.home, m.away}) {
        EXPECT_EQ(team.substr(0, 2), m.code.substr(0, 2));
        // The division in the team's history at season - 1 must be the fourth character of the
        // game code. This ties together the team table, the season and the league code.
        EXPECT_EQ(teams().at(team).sezoane[size_t(codes::value(m.season) - 1)], m.code[3]);
      }
    } else if (country == 90) {
      const char stage = m.code[4], group = m.code[5];
      EXPECT_TRUE(stage >= '1' && stage <= '5');
      // Only stage 1 has groups, numbered 1 to 8. The knockout stages 2 to 5 carry '0' in the
      // place of the group.
      EXPECT_TRUE(stage == '1' ? group >= '1' && group <= '8' : group == '0');
    } else {
      EXPECT_TRUE(country == 66 || country == 95 || country == 96);
      // Teams of the virtual league and of the two tournaments have codes that begin like their
      // competition. The cups of country 90 are not held to this.
      EXPECT_EQ(m.home.substr(0, 2), m.code.substr(0, 2));
    }
  }
  // Events are checked from their side, as an event for an unknown game would go unnoticed while
  // walking the matches.
  for (const auto& [code, events] : eventsByMatch()) EXPECT_TRUE(matchCodes.count(code)) << code;

  // Names in the match records are the teams' names.
  const Table t = openTable("baze/meciuri.dbf");
  const MatchFields f(t);
  t.forEach([&](int r) {
    EXPECT_EQ(t.str(f.txtechipa1, r), teams().at(t.str(f.codechipa1, r)).name);
    EXPECT_EQ(t.str(f.txtechipa2, r), teams().at(t.str(f.codechipa2, r)).name);
  });

  for (const char* table : {"baze/odds.dbf", "baze/oddsupd.dbf", "baze/oddslast.dbf"}) {
    const Table o = openTable(table);
    const Field code = o.field("codmeci");
    o.forEach([&](int r) { EXPECT_TRUE(matchCodes.count(o.str(code, r))) << table; });
  }
  const Table players = openTable("baze/jucatori.dbf");
  const PlayerFields pf(players);
  std::map<std::string, int> squad;
  players.forEach([&](int r) { ++squad[players.str(pf.cod_echipa, r)]; });
  for (const auto& [team, n] : squad) {
    EXPECT_TRUE(teams().count(team)) << team;
    // Only teams that have players at all appear in this map. Each of them must have a squad of
    // exactly 25.
    EXPECT_EQ(n, 25) << team;
  }
  EXPECT_GT(squad.size(), 100u);
}

TEST(DemoInvariants, TeamHistoriesHoldOnlyDivisionsOfTheirCountry) {
  for (const auto& [code, t] : teams()) {
    SCOPED_TRACE(code);
    // The length is checked first, as other tests index this string by season.
    ASSERT_EQ(t.sezoane.size(), 60u);
    const int country = codes::value(code.substr(0, 2));
    const codes::Country* c = codes::country(code.substr(0, 2));
    bool any = false;
    for (char ch : t.sezoane) {
      ASSERT_TRUE(ch >= '0' && ch <= '8');
      any |= ch != '0';
      // The country lookup may give no entry, and then only the general range 0 to 8 applies.
      // Otherwise the digit may not exceed the number of divisions of that country.
      if (c && ch != '0') {
        EXPECT_LE(ch - '0', c->divisions);
      }
    }
    EXPECT_TRUE(any) << "a team that never played in the data";
    // A lower bound for the rating is asked only of league countries, up to code 45.
    if (country <= 45) {
      EXPECT_GE(t.rating, 1000);
    }
  }
}

}  // namespace
}  // namespace zelkor::demodata::testing
