/*
 * Opens a test context with empty match, team and league tables in their store slots, then fills
 * them one record at a time. The constructor must put the tables before the accessors can look
 * them up by slot. Each builder appends a record through that table's field handles, and game()
 * returns the record number, which tests use to change fields afterwards. The free functions
 * encode goals by minute, count them, and turn table rows into comparable text.
 */
#include "private/fixture.h"

#include <cstdio>

#include "data/coretables.h"
#include "private/screentables.h"

namespace zelkor::privatescreens::testing {

Fixture::Fixture() : TestContext("zk-private") {
  Services s;
  s.progress = &progress;
  Context& c = open(s);
  registerCoreLayouts(c.layouts());
  registerPrivateLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(slot::echipe, Table("echipe", echipeSchema()));
  store.put(slot::campionate, Table("campionate", campionateSchema()));
}

Table& Fixture::matches() { return ctx().tables().at(slot::meciuri); }
Table& Fixture::teams() { return ctx().tables().at(slot::echipe); }
Table& Fixture::leagues() { return ctx().tables().at(slot::campionate); }

void Fixture::league(const std::string& cod, const std::string& tara, const std::string& denumire) {
  Table& t = leagues();
  const LeagueFields f(t);
  const int r = t.append();
  t.setStr(f.cod, r, cod);
  t.setStr(f.tara, r, tara);
  t.setStr(f.denumire, r, denumire);
}

void Fixture::team(const std::string& code, const std::string& name, const std::map<int, char>& divisions) {
  Table& t = teams();
  const TeamFields f(t);
  // Season n is the character at n - 1, so seasons must lie between 1 and 40.
  std::string sezoane(40, '0');
  for (auto [season, d] : divisions) sezoane[size_t(season - 1)] = d;
  const int r = t.append();
  t.setStr(f.codechipa, r, code);
  t.setStr(f.nume, r, name);
  t.setStr(f.sezoane, r, sezoane);
}

int Fixture::game(const GameSpec& g) {
  Table& m = matches();
  const MatchFields f(m);
  char code[16];
  // The running number keeps match codes distinct within a fixture: the first game of league 0101
  // gets 0101000001.
  std::snprintf(code, sizeof code, "%s%06d", g.league.c_str(), next_++);
  const int r = m.append();
  m.setStr(f.codmeci, r, code);
  m.setStr(f.sezonul, r, g.season);
  m.setDate(f.datameci, r, Date::parseIso(g.day).value());
  m.setStr(f.stare, r, std::string(1, g.stare));
  m.setStr(f.codechipa1, r, g.home);
  m.setStr(f.codechipa2, r, g.away);
  m.setNum(f.scor1, r, g.h);
  m.setNum(f.scor2, r, g.a);
  // The order must match GameSpec's odds array, since values are paired by position.
  const Field odds[] = {f.cotaa, f.cotae, f.cotad, f.cotao, f.cotau};
  for (size_t i = 0; i < 5; ++i) m.setNum(odds[i], r, g.odds[i]);
  const Field stats[] = {f.suth, f.suta, f.sutht, f.sutat, f.ballph, f.ballpa};
  for (size_t i = 0; i < 6; ++i) m.setNum(stats[i], r, g.stats[i]);
  m.setNum(f.gg, r, g.both[0]);
  m.setNum(f.ng, r, g.both[1]);
  for (const auto& [field, price] : g.prices) m.setNum(m.field(field), r, price);
  labels_[r] = g.label;
  return r;
}

std::string goalString(std::initializer_list<std::pair<int, char>> at) {
  std::string s(90, '0');
  // Minutes run from 1 to 90, and minute 1 is the first character.
  for (auto [m, c] : at) s[size_t(m - 1)] = c;
  return s;
}

int goalCount(const std::string& goals) {
  int n = 0;
  for (char c : goals) n += c == '1' ? 1 : c == 'D' ? 2 : 0;
  return n;
}

std::vector<std::string> lines(const Table& t, std::initializer_list<const char*> fields) {
  std::vector<std::string> out;
  t.forEach([&](int r) {
    std::string line;
    // The blank depends on the text so far, so an empty first field leaves no leading blank.
    for (const char* name : fields) line += (line.empty() ? "" : " ") + t.text(t.field(name), r);
    out.push_back(line);
  });
  return out;
}

}  // namespace zelkor::privatescreens::testing
