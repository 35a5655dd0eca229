/*
 * Sets up a context with empty tables under a fixed clock, and fills it from short text lines so
 * that a test can state a match in one line. The constructor registers the layouts, stores the
 * tables and starts the state; game() and history() then add matches, build() runs the engine over
 * them, and column() reads the list that results. All of them work on the tables of one context,
 * so matches must be added before the build() that should see them, and they stay for later ones.
 */
#include "fixture.h"

#include <cstdio>
#include <sstream>

#include "data/coretables.h"
#include "data/release.h"
#include "data/settings.h"

namespace zelkor::live::testing {

// The clock stands at noon on 1 March 2025, which makes that date "today" for the state and for
// build().
Fixture::Fixture()
    : TestContext("zk-live", zelkor::testing::FixedClock(DateTime{Date::fromYmd(2025, 3, 1), 12 * 3600000})) {
  prompter.answer = true;
  Services extra;
  extra.progress = &recording;
  extra.sound = &sound;
  Context& c = open(extra);
  registerCoreLayouts(c.layouts());
  registerLiveLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(zelkor::slot::settings, Table("settings", settingsSchema()));
  store.put(kMyGamesSlot, Table("mygames", {C("codmeci", 10), C("verif", 12)}));
  openLiveTables(store);
  c.state().begin(clock.today(), Release::of(25, 25, 1));
  resetLiveVariables(c);
}

// Closes the context while this class's own members still exist; they are destroyed after this
// body and before the base class.
Fixture::~Fixture() { close(); }

Table& Fixture::matches() { return ctx().tables().at(zelkor::slot::meciuri); }
Table& Fixture::games() { return ctx().tables().at(slot::meciurilive); }
Table& Fixture::mygames() { return ctx().tables().at(kMyGamesSlot); }

using zelkor::testing::goalsOf;

// Adds one match and returns its record number. The line holds code, date and state, then
// key=value words, as in "0101 2025-02-01 J score=2-1 elo=1600-1450". A date of "-" leaves the
// date unset.
int Fixture::game(const std::string& line) {
  std::istringstream in(line);
  std::string code, date, state;
  in >> code >> date >> state;
  Table& m = matches();
  const MatchFields f(m);
  const int r = m.append();
  // A four-character code is completed with a running six-digit number, so 0101 becomes 0101000007
  // when the counter is at 7. A code of another length is taken as it stands.
  if (code.size() == 4) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06d", nextGame_++);
    code += buf;
  }
  m.setStr(f.codmeci, r, code);
  m.setStr(f.sezonul, r, "25");
  if (date != "-") m.setDate(f.datameci, r, *Date::parseIso(date));
  m.setStr(f.stare, r, state);
  m.setStr(f.orameci, r, "1500");
  m.setStr(f.mgolh, r, goalString("-"));
  m.setStr(f.mgola, r, goalString("-"));
  m.setNum(f.elohomeo, r, 1500);
  m.setNum(f.eloawayo, r, 1500);
  // Games whose codes share their first two characters get the same two teams, unless a word in
  // the line sets other codes.
  m.setStr(f.codechipa1, r, code.substr(0, 2) + "001");
  m.setStr(f.codechipa2, r, code.substr(0, 2) + "002");
  m.setStr(f.txtechipa1, r, "Home " + std::to_string(r));
  m.setStr(f.txtechipa2, r, "Away " + std::to_string(r));
  // Words are applied from left to right over the defaults above, so a later one wins. They end at
  // white space, so a value cannot contain any, and pairs split at the first dash: score=2-1 gives
  // 2 and 1.
  for (std::string word; in >> word;) {
    const size_t eq = word.find('=');
    const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    const size_t dash = value.find('-');
    if (key == "h" || key == "a") {
      const std::string s = goalString(value);
      m.setStr(key == "h" ? f.mgolh : f.mgola, r, s);
      // The score is counted from the goal string, so the two agree without a score word.
      m.setNum(key == "h" ? f.scor1 : f.scor2, r, goalsOf(s));
    } else if (key == "score") {
      m.setNum(f.scor1, r, std::stoi(value.substr(0, dash)));
      m.setNum(f.scor2, r, std::stoi(value.substr(dash + 1)));
    } else if (key == "half") {
      m.setNum(f.scorp1, r, std::stoi(value.substr(0, dash)));
      m.setNum(f.scorp2, r, std::stoi(value.substr(dash + 1)));
    } else if (key == "elo") {
      m.setNum(f.elohomeo, r, std::stod(value.substr(0, dash)));
      m.setNum(f.eloawayo, r, std::stod(value.substr(dash + 1)));
    } else if (key == "teams") {
      m.setStr(f.txtechipa1, r, value.substr(0, dash));
      m.setStr(f.txtechipa2, r, value.substr(dash + 1));
    } else {
      // Any other key is taken as a field name of the match table, and the field's type decides
      // between text and number.
      const Field x = m.field(key);
      if (m.def(x).type == FieldType::Character) m.setStr(x, r, value);
      else m.setNum(x, r, std::stod(value));
    }
  }
  return r;
}

// Each entry becomes a game in state J four weeks before the fixture's today. An entry may hold
// several words separated by spaces, since it is appended to the line whole.
void Fixture::history(const std::vector<std::string>& words, const std::string& league) {
  for (const std::string& w : words) game(league + " 2025-02-01 J " + w);
}

// An empty date stands for the clock's today.
LiveListResult Fixture::build(int position, Date picked) {
  return engine.buildTodayList(ctx(), LiveListOptions::of(ctx(), position, picked.empty() ? clock.today() : picked));
}

std::vector<std::string> Fixture::column(const std::string& field) {
  Table& t = games();
  const Field f = t.field(field);
  std::vector<std::string> out;
  for (int r : t.rows()) out.push_back(t.text(f, r));
  return out;
}

void Fixture::setting(const std::string& key, const std::string& value) { ctx().settings().settingswrite(key, value); }

}  // namespace zelkor::live::testing
