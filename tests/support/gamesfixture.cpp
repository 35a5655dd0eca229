/*
 * Builds the in-memory tables a test of match lists needs, fills them record by record and reads
 * the lists back as plain vectors. The constructor opens the context, starts its state and
 * registers the layouts before it puts empty tables in their slots. After that league() and game()
 * append records, the code under test fills a list, and codes() and flags() return its columns for
 * comparison.
 */
#include "support/gamesfixture.h"

#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/programstate.h"
#include "data/release.h"
#include "support/matchrecord.h"

namespace zelkor::testing {

Fixture::Fixture() : TestContext("zk-pages", zelkor::testing::FixedClock(Date::fromYmd(2025, 1, 15))) {
  prompter.answer = true;
  Context& c = open();
  // The start date comes from the fixed clock, so results do not depend on the day the tests run.
  c.state().begin(clock.today(), Release::of(25, 25, 1));
  registerCoreLayouts(c.layouts());
  registerGameListLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(zelkor::slot::echipe, Table("echipe", echipeSchema()));
  store.put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
  store.put(zelkor::slot::settings, Table("settings", settingsSchema()));
  // Both lists share one schema, which is why codes() and flags() can read either of them.
  store.put(zelkor::slot::upsetsgrid, Table("upsetsgrid", gameListSchema()));
  store.put(zelkor::slot::filtersgrid, Table("filtersgrid", gameListSchema()));
  store.put(zelkor::slot::customfilters, Table("customfilters", customfiltersSchema()));
}

Table& Fixture::matches() { return ctx().tables().at(zelkor::slot::meciuri); }
Table& Fixture::list(int slot) { return ctx().tables().at(slot); }

// Sets three columns only; a test that needs another, such as den3, has to write it itself.
void Fixture::league(const std::string& cod, const std::string& tara, const std::string& denumire) {
  Table& l = ctx().tables().at(zelkor::slot::campionate);
  const LeagueFields f(l);
  const int r = l.append();
  l.setStr(f.cod, r, cod);
  l.setStr(f.tara, r, tara);
  l.setStr(f.denumire, r, denumire);
}

int Fixture::game(const Game& g) {
  Table& m = matches();
  const MatchFields f(m);
  // League, season, date, teams, state and round are not set below but handed over in g. next_
  // goes up with each game, so no two games of a fixture pass the same number.
  const int r = appendMatch(m, f, g, next_++);
  m.setStr(f.orameci, r, g.time);
  m.setNum(f.scor1, r, g.ft1);
  m.setNum(f.scor2, r, g.ft2);
  m.setNum(f.scorp1, r, g.ht1);
  m.setNum(f.scorp2, r, g.ht2);
  m.setNum(f.cotaa, r, g.h);
  m.setNum(f.cotae, r, g.d);
  m.setNum(f.cotad, r, g.a);
  m.setNum(f.cotao, r, g.over);
  m.setNum(f.cotau, r, g.under);
  m.setNum(f.elohomeo, r, g.eloHome);
  m.setNum(f.eloawayo, r, g.eloAway);
  // An empty goal string leaves the column as appendMatch left it.
  if (!g.mgolh.empty()) m.setStr(f.mgolh, r, g.mgolh);
  if (!g.mgola.empty()) m.setStr(f.mgola, r, g.mgola);
  return r;
}

std::vector<std::string> Fixture::codes(int slot) {
  const Table& t = list(slot);
  const Field c = t.field("codmeci");
  std::vector<std::string> out;
  t.forEach([&](int r) { out.push_back(std::string(t.str(c, r))); });
  return out;
}

// Walks the records as codes() does, so entry i of both results belongs to the same record while
// the list is unchanged.
std::vector<int> Fixture::flags(int slot) {
  const Table& t = list(slot);
  const Field c = t.field("flag");
  std::vector<int> out;
  t.forEach([&](int r) { out.push_back(int(t.num(c, r))); });
  return out;
}

}  // namespace zelkor::testing
