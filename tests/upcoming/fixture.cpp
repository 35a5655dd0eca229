/*
 * Sets up a complete engine for the upcoming list at a fixed moment and gives tests short ways to
 * feed and inspect it. The constructor opens the context, registers the layouts, fills the store
 * with an empty match table and the league catalogue, and creates the engine last. A test then
 * adds matches with game(), calls run(), and reads the resulting list through codes() and cell().
 * Both sides work on tables in the context's store, while writeTable() puts a table file on disk.
 */
#include "fixture.h"

#include <filesystem>
#include <sstream>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/release.h"
#include "upcoming/tables/layouts.h"

namespace zelkor::upcoming::testing {

// Counts its calls and asks the stop question on the passes listed in escAt. With 3 in the list,
// the third call asks, and a yes returns false, which means stop.
bool RecordingProgress::keepGoing() {
  ++passes;
  for (int at : escAt)
    if (at == passes) return !prompter->ask("Are you sure?", "Are you sure you want to stop the process?", Icon::Question);
  return true;
}

Fixture::Fixture()
    : TestContext("zk-upcoming", zelkor::testing::FixedClock(DateTime{Date::fromYmd(2025, 2, 19), (14 * 60 + 5) * 60000})) {
  // Must be set before the engine runs, because keepGoing() uses this pointer.
  recording.prompter = &prompter;
  Services s;
  s.progress = &recording;
  s.sound = &sound;
  Context& c = open(s);
  registerCoreLayouts(c.layouts());
  registerUpcomingLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  Table& leagues = store.put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
  const LeagueFields lf(leagues);
  for (const League& l : zelkor::leagues()) {
    const int r = leagues.append();
    leagues.setStr(lf.cod, r, l.cod);
    leagues.setStr(lf.tara, r, l.tara);
    leagues.setStr(lf.denumire, r, l.denumire);
  }
  openUpcomingList(store);
  c.state().begin(clock.today(), Release{});
  controls = startValues(c.state(), clock.today());
  engine = std::make_unique<Engine>(c);
}

Table& Fixture::matches() { return ctx().tables().at(zelkor::slot::meciuri); }
Table& Fixture::list() { return ctx().tables().at(slot::meciuriupcoming); }

// Looked up once per thread, from the first list asked for, and reused by later fixtures; this
// relies on the list having the same layout in each of them.
const UpcomingFields& Fixture::fields() {
  static thread_local std::unique_ptr<UpcomingFields> f;
  if (!f) f = std::make_unique<UpcomingFields>(list());
  return *f;
}

// Numbers the letters from A, so C becomes the country followed by 003.
std::string Fixture::team(char letter, const std::string& country) const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", letter - 'A' + 1);
  return country + buf;
}

// Adds one match from a line of words: league, season, date, time, pair, state, then optional
// full-time and half-time scores. The pair is two letters around one separator, as in A-B. Missing
// scores read as empty strings and leave their fields unset.
int Fixture::game(const std::string& line, std::string codmeci) {
  std::istringstream in(line);
  std::string league, season, date, time, pair, state, ft, ht;
  in >> league >> season >> date >> time >> pair >> state >> ft >> ht;
  Table& m = matches();
  const MatchFields f(m);
  const int r = m.append();
  if (codmeci.empty()) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06d", next_++);
    codmeci = league + buf;
  }
  // The first two characters of the league code serve as the country in the team codes.
  const std::string country = league.substr(0, 2);
  m.setStr(f.codmeci, r, codmeci);
  m.setStr(f.sezonul, r, season);
  // The date must be a valid ISO date, since the parse result is used without a check.
  m.setDate(f.datameci, r, *Date::parseIso(date));
  m.setStr(f.orameci, r, time);
  m.setStr(f.codechipa1, r, team(pair[0], country));
  m.setStr(f.codechipa2, r, team(pair[2], country));
  m.setStr(f.txtechipa1, r, std::string("Team ") + pair[0]);
  m.setStr(f.txtechipa2, r, std::string("Team ") + pair[2]);
  m.setStr(f.stare, r, state);
  // For "2-1", side 0 parses from the start and stops at the dash, giving 2; side 1 starts after
  // the dash and gives 1.
  auto score = [](const std::string& s, int side) { return std::stoi(s.substr(side == 0 ? 0 : s.find('-') + 1)); };
  if (!ft.empty()) {
    m.setNum(f.scor1, r, score(ft, 0));
    m.setNum(f.scor2, r, score(ft, 1));
  }
  if (!ht.empty()) {
    m.setNum(f.scorp1, r, score(ht, 0));
    m.setNum(f.scorp2, r, score(ht, 1));
  }
  return r;
}

RunOutcome Fixture::run(int refresh) { return engine->run(refresh, controls, view); }

std::vector<std::string> Fixture::codes() {
  Table& t = list();
  const Field code = t.field("codmeci");
  std::vector<std::string> out;
  t.forEach([&](int r) { out.push_back(t.str(code, r)); });
  return out;
}

std::string Fixture::cell(const std::string& codmeci, const std::string& field) {
  Table& t = list();
  const Field code = t.field("codmeci"), f = t.field(field);
  const int r = t.locate([&](int rec) { return t.str(code, rec) == codmeci; });
  // A missing match gives a readable marker with its code, so a failed comparison names the row
  // that was not found.
  if (!r) return "<no row " + codmeci + ">";
  return t.text(f, r);
}

void Fixture::writeTable(const std::string& name, const Schema& schema,
                         const std::vector<std::vector<std::string>>& rows) {
  std::filesystem::create_directories(ctx().folders().baze);
  Table t = Table::create(ctx().files(), ctx().folders().baze / (name + ".dbf"), schema);
  for (const auto& row : rows) {
    const int r = t.append();
    // Cells are matched to fields by position. A short row leaves its last fields as appended, and
    // cells beyond the schema are ignored.
    for (size_t i = 0; i < row.size() && i < schema.size(); ++i) t.set(Field{int(i)}, r, Value{row[i]});
  }
}

}  // namespace zelkor::upcoming::testing
