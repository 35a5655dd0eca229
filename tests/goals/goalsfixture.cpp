/*
 * Builds a small football data set in memory for the goals tests and reads figures back from the
 * engine's result grid. The constructor opens a context over a temporary folder, registers the
 * layouts and puts empty match, team and league tables into their slots; the accessors fetch those
 * same tables again by slot. Teams have to be added before the games that name them, because a
 * game copies the team names when it is appended. After that, a run hands the context to the
 * engine and the grid is searched by row label.
 */
#include "goalsfixture.h"

#include <cstdio>
#include <filesystem>

#include "data/coretables.h"

namespace zelkor::goals::testing {

// The character at index m - 1 stands for minute m: '0' is no goal, '1' one goal and 'D' two.
// Minutes {10, 10, 90} give 'D' at index 9 and '1' at index 89. A third goal in the same minute
// leaves the 'D' as it is. Minutes must lie in 1 to 90, since the index is not checked.
std::string goalString(const std::vector<int>& minutes) {
  std::string s(90, '0');
  for (int m : minutes) {
    char& c = s[size_t(m - 1)];
    c = c == '0' ? '1' : 'D';
  }
  return s;
}

GoalsFixture::GoalsFixture() : TestContext("zk-goals") {
  // The data folder is made before the context opens over it, and the layouts are registered
  // before the tables go in.
  std::filesystem::create_directories(Folders::under(dir()).baze);
  Context& c = open();
  registerCoreLayouts(c.layouts());
  registerGoalsLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(zelkor::slot::echipe, Table("echipe", echipeSchema()));
  store.put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
  c.state().selection.vpsezoncurentnr = 25;
  c.state().selection.vpsezoncurentnrv = 26;
  // The order fixes the league positions that tests rely on: 0101 is record 1, 0102 is 2, 1401 is
  // 3 and 9001 is 4.
  league("0101", "England", "Premier");
  league("0102", "England", "Championship");
  league("1401", "Norway", "Eliteserien");
  league("9001", "Cups", "Cup");
}

Table& GoalsFixture::matches() { return ctx().tables().at(zelkor::slot::meciuri); }
Table& GoalsFixture::teams() { return ctx().tables().at(zelkor::slot::echipe); }
Table& GoalsFixture::leagues() { return ctx().tables().at(zelkor::slot::campionate); }
Table& GoalsFixture::grid() { return openGoalsTable(ctx()); }

void GoalsFixture::league(const std::string& cod, const std::string& country, const std::string& name) {
  Table& t = leagues();
  const LeagueFields f(t);
  const int r = t.append();
  t.setStr(f.cod, r, cod);
  t.setStr(f.tara, r, country);
  t.setStr(f.denumire, r, name);
}

void GoalsFixture::team(const std::string& code, const std::string& name, double rating, const std::string& sezoane) {
  Table& t = teams();
  const TeamFields f(t);
  const int r = t.append();
  t.setStr(f.codechipa, r, code);
  t.setStr(f.nume, r, name);
  t.setNum(f.rating, r, rating);
  // Left out, the seasons string becomes thirty '1' characters, so a test names it just when it
  // matters.
  t.setStr(f.sezoane, r, sezoane.empty() ? std::string(30, '1') : sezoane);
}

// Appends one game and returns its record number, which code() turns back into the game's code.
int GoalsFixture::game(const GameSpec& g) {
  Table& m = matches();
  const MatchFields f(m);
  const int r = m.append();
  char code[16];
  // The record number runs across all leagues, not within one: a first game in 0101 is 0101000001
  // and a second one in 0102 is 0102000002.
  std::snprintf(code, sizeof code, "%s%06d", g.league.c_str(), r);
  m.setStr(f.codmeci, r, code);
  m.setStr(f.sezonul, r, g.season);
  m.setStr(f.stare, r, g.state);
  m.setStr(f.codechipa1, r, g.home);
  m.setStr(f.codechipa2, r, g.away);
  const Table& t = teams();
  const TeamFields tf(t);
  // A code with no row in the team table matches nothing here, and the game's name field is then
  // not written.
  t.forEach([&](int tr) {
    if (t.str(tf.codechipa, tr) == g.home) m.setStr(f.txtechipa1, r, t.str(tf.nume, tr));
    if (t.str(tf.codechipa, tr) == g.away) m.setStr(f.txtechipa2, r, t.str(tf.nume, tr));
  });
  m.setStr(f.mgolh, r, goalString(g.homeGoals));
  m.setStr(f.mgola, r, goalString(g.awayGoals));
  // Counts from the goal string instead of the list's length, so score and string agree: {10, 10,
  // 10} is a single 'D' and counts 2, not 3.
  auto count = [](const std::vector<int>& v) {
    int n = 0;
    for (char c : goalString(v)) n += c == '1' ? 1 : c == 'D' ? 2 : 0;
    return n;
  };
  // A score of 0 or more wins over the counted goals, so a test can set a score that differs from
  // the minutes.
  m.setNum(f.scor1, r, g.scoreHome >= 0 ? g.scoreHome : count(g.homeGoals));
  m.setNum(f.scor2, r, g.scoreAway >= 0 ? g.scoreAway : count(g.awayGoals));
  m.setNum(f.elohomeo, r, g.eloHome);
  m.setNum(f.eloawayo, r, g.eloAway);
  m.setNum(f.cotaa, r, g.cotaa);
  m.setNum(f.cotao1, r, g.cotao1);
  return r;
}

std::string GoalsFixture::code(int rec) { return matches().str(matches().field("codmeci"), rec); }

// Gives -1 when no row carries the label; locate's 0 can mean "none" because records are numbered
// from 1.
double GoalsFixture::figure(std::string_view result, std::string_view field) {
  Table& t = grid();
  const Field res = t.field("result"), f = t.field(field);
  const int r = t.locate([&](int rec) { return t.str(res, rec) == result; });
  return r ? t.num(f, r) : -1;
}

GoalsRun GoalsFixture::run(GoalsOptions o) { return engine.run(ctx(), o, &progress); }

}  // namespace zelkor::goals::testing
