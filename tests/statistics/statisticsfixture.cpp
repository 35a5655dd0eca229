/*
 * Builds small in-memory leagues, runs the statistics over them and reads the result rows back by
 * code. The constructor opens the context and puts the tables in their slots, which the builders
 * and readers then fetch by slot on each call. A test adds leagues, teams and games first, then
 * takes controls, runs them and asks for single cells. The listing of teams and the runs share one
 * set of indexes, `ix`.
 */
#include "statisticsfixture.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/release.h"
#include "platform/text.h"

namespace zelkor::statistics::testing {

StatisticsFixture::StatisticsFixture() : TestContext("zk-pages", zelkor::testing::FixedClock(Date::fromYmd(2025, 1, 15))) {
  prompter.answer = true;
  Context& c = open();
  registerCoreLayouts(c.layouts());
  registerStatisticsLayouts(c.layouts());
  // Repeats the date of the fixed clock above; move both together, or the state and the clock
  // disagree about today.
  c.state().begin(Date::fromYmd(2025, 1, 15), Release{});  // current season 25
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(zelkor::slot::echipe, Table("echipe", echipeSchema()));
  store.put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
  store.open(slot::tablestatistics, tbl::tablestatistics, true);
}

Table& StatisticsFixture::matches() { return ctx().tables().at(zelkor::slot::meciuri); }
Table& StatisticsFixture::results() { return ctx().tables().at(slot::tablestatistics); }

void StatisticsFixture::league(const std::string& cod, const std::string& country, const std::string& name) {
  Table& t = ctx().tables().at(zelkor::slot::campionate);
  const LeagueFields f(t);
  const int r = t.append();
  t.setStr(f.cod, r, cod);
  t.setStr(f.tara, r, country);
  t.setStr(f.denumire, r, name);
}

void StatisticsFixture::team(const std::string& code, const std::string& name, std::string sezoane) {
  Table& t = ctx().tables().at(zelkor::slot::echipe);
  const TeamFields f(t);
  const int r = t.append();
  t.setStr(f.codechipa, r, code);
  t.setStr(f.nume, r, name);
  // Without `sezoane` the field gets 30 equal characters: '1' for a code longer than four
  // characters such as "01001", otherwise '0'.
  t.setStr(f.sezoane, r, sezoane.empty() ? std::string(30, code.size() > 4 ? '1' : '0') : sezoane);
}

int StatisticsFixture::game(const StatGame& g) {
  Table& m = matches();
  const MatchFields f(m);
  const int r = m.append();
  char buf[16];
  // One counter serves all leagues, so the third game added is "0101000003" in league 0101
  // whatever came before it. Inserting a game shifts the codes that later expectations name.
  std::snprintf(buf, sizeof buf, "%06d", next_++);
  m.setStr(f.codmeci, r, g.league + buf);
  m.setStr(f.sezonul, r, g.season);
  m.setStr(f.stare, r, g.state);
  m.setDate(f.datameci, r, *Date::parseIso(g.date));
  m.setStr(f.orameci, r, "1500");
  m.setStr(f.codechipa1, r, g.home);
  m.setStr(f.codechipa2, r, g.away);
  m.setStr(f.txtechipa1, r, "Team " + g.home);
  m.setStr(f.txtechipa2, r, "Team " + g.away);
  auto goals = [](const std::vector<int>& minutes) {
    std::string s(90, '0');
    for (int minute : minutes) {
      // Minutes must lie in 1 to 90, since minute 1 is index 0. A third goal in one minute leaves
      // the "D" as it is, though the score below counts three.
      char& ch = s[size_t(minute - 1)];
      ch = ch == '0' ? '1' : 'D';
    }
    return s;
  };
  m.setStr(f.mgolh, r, goals(g.homeGoals));
  m.setStr(f.mgola, r, goals(g.awayGoals));
  // Games in other states get no score. An explicit 0 is stored as given; only a negative value
  // falls back to the count of minutes.
  if (g.state == "J") {
    m.setNum(f.scor1, r, g.score1 >= 0 ? g.score1 : int(g.homeGoals.size()));
    m.setNum(f.scor2, r, g.score2 >= 0 ? g.score2 : int(g.awayGoals.size()));
  }
  m.setNum(f.cotaa, r, g.cotaa);
  m.setNum(f.cotae, r, g.cotae);
  m.setNum(f.cotad, r, g.cotad);
  m.setNum(f.cotao, r, g.cotao);
  m.setNum(f.cotau, r, g.cotau);
  m.setNum(f.elohomeo, r, g.eloHome);
  m.setNum(f.eloawayo, r, g.eloAway);
  // Written last, so an entry that names a field set above replaces its value.
  for (const auto& [name, v] : g.stats) m.setNum(m.field(name), r, v);
  return r;
}

StatisticsControls StatisticsFixture::controls(StatLevel level, const std::vector<std::string>& leagues) {
  StatisticsControls c;
  c.level = level;
  c.leagues = leaguesList(ctx());
  for (ListItem& item : c.leagues)
    item.selected = std::find(leagues.begin(), leagues.end(), item.code) != leagues.end();
  return c;
}

void StatisticsFixture::listTeams(StatisticsControls& c) { c.teams = teamsList(ctx(), c, ix); }

StatisticsRun StatisticsFixture::run(const StatisticsControls& c) { return computeStatistics(ctx(), c, ix); }

int StatisticsFixture::rowOf(const std::string& code, int nth) {
  Table& t = results();
  const Field f = t.field("codmeci");
  for (int r : t.rows())
    if (t.str(f, r) == code && --nth == 0) return r;
  ADD_FAILURE() << "no row " << code;
  return 0;
}

double StatisticsFixture::num(const std::string& code, const std::string& field, int nth) {
  const int r = rowOf(code, nth);
  // Row 0 means not found. The failure is already recorded and the test goes on, with -1 as the
  // value.
  return r ? results().num(results().field(field), r) : -1;
}

std::string StatisticsFixture::str(const std::string& code, const std::string& field, int nth) {
  const int r = rowOf(code, nth);
  return r ? results().str(results().field(field), r) : "?";
}

std::vector<std::string> StatisticsFixture::codes() {
  std::vector<std::string> out;
  Table& t = results();
  const Field f = t.field("codmeci");
  for (int r : t.rows()) out.push_back(t.str(f, r));
  return out;
}

}  // namespace zelkor::statistics::testing
