/*
 * Builds a folder of small tables on disk and opens a program context over it. The constructor
 * fills the public lists of clubs and games, and the first start turns them into files, so a test
 * that wants other data changes the lists before that. Each opening then loads the tables into
 * their slots, begins the state and reads the settings, in that order. A restart skips the writing
 * and meets whatever the files hold by then. The remaining methods read the settings back from the
 * open table, through a separate Python reader, or as raw bytes.
 */
#include "folder.h"

#include <sstream>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/settings.h"
#include "data/shippedtables.h"
#include "support/tempdir.h"

namespace zelkor::settings::testing {

namespace {

// The table lives only for this call: fill adds rows in memory, and nothing reaches the disk
// before saveAs. Its name is the file name without the extension.
void writeTable(Files& files, const Path& path, const Schema& schema, const std::function<void(Table&)>& fill) {
  Table t(path.stem().string(), schema, freeFormat());
  fill(t);
  t.saveAs(files, path);
}

// The virtual league's built-in clubs, and a few more: two countries
// beyond the first five, lower divisions, two calendar-year countries and
// the three codes whose digits run across each other (20100|01002 holds
// 10001 across its border).
std::vector<Club> defaultClubs() {
  std::vector<Club> out;
  const std::string_view v = kMyTeamsVirtualDefault;
  // Codes are packed five characters each with no separator; a shorter tail would be ignored.
  for (size_t i = 0; i + 5 <= v.size(); i += 5) {
    Club c;
    c.code = std::string(v.substr(i, 5));
    c.name = "Club " + c.code;
    c.divisions = divisionsIn({25, 26, 27}, '1');
    c.rating = 1600 + int(i / 5);
    // Overall place rises as home place falls, and the two are never equal; away place repeats 1
    // to 10. The second club gets rating 1601 and places 2, 19 and 2, the eleventh 11, 10 and 1.
    c.places[0] = int(i / 5) + 1;
    c.places[1] = 20 - int(i / 5);
    c.places[2] = int(i / 5) % 10 + 1;
    out.push_back(c);
  }
  auto club = [&](const char* code, const char* name, std::string divisions, int rating, int overall, int home,
                  int away) {
    out.push_back({code, name, std::move(divisions), rating, {overall, home, away}});
  };
  club("01021", "Lower Town", divisionsIn({27}, '2'), 1400, 3, 4, 5);
  club("01022", "Old Division One", divisionsIn({20, 21}, '1'), 1450, 0, 0, 0);
  club("06001", "Far Away", divisionsIn({27}, '1'), 1500, 1, 1, 1);
  club("07001", "Further Away", divisionsIn({27}, '2'), 1500, 2, 2, 2);
  club("20100", "Twenty Hundred", divisionsIn({27}, '1'), 1500, 5, 5, 5);
  club("10001", "Ten One", divisionsIn({27}, '1'), 1500, 6, 6, 6);
  club("39001", "Calendar Club", divisionsIn({26}, '1'), 1500, 7, 7, 7);
  club("14001", "Summer Club", divisionsIn({26}, '1'), 1500, 8, 8, 8);
  return out;
}

std::vector<Game> defaultGames() {
  std::vector<Game> out = {{"0101270001", "01001", "01002"}, {"0101270002", "01002", "01009"},
                           {"0102270001", "01021", "01001"}};
  // Twenty games in a ring: 66001 is at home to 66002, and so on until 66020 is at home to 66001,
  // where the remainder wraps round. Each of the twenty clubs is home once and away once.
  for (int i = 0; i < 20; ++i) {
    char home[8], away[8], code[16];
    std::snprintf(home, sizeof home, "66%03d", i + 1);
    std::snprintf(away, sizeof away, "66%03d", (i + 1) % 20 + 1);
    std::snprintf(code, sizeof code, "660127%04d", i + 1);
    out.push_back({code, home, away});
  }
  return out;
}

}  // namespace

std::string divisionsIn(std::initializer_list<int> seasons, char division) {
  // Season k sits at index k - 1, so seasons 25 to 27 fill indexes 24 to 26. Seasons must lie in 1
  // to 60; the index is not checked.
  std::string s(60, '0');
  for (int k : seasons) s[size_t(k - 1)] = division;
  return s;
}

SettingsFolder::SettingsFolder() : TestContext("zk-settings"), clubs(defaultClubs()), games(defaultGames()) {
  prompter.answer = true;
}

void SettingsFolder::write() {
  Files& files = realFiles();
  const Path b = baze();
  files.createDirectories(b);
  // Saved with no rows, so the first start meets an empty settings store.
  writeTable(files, b / "settings.dbf", settingsSchema(), [](Table&) {});
  writeTable(files, b / "campionate.dbf", campionateSchema(), [](Table& t) {
    const LeagueFields f(t);
    for (const League& l : leagues()) {
      const int r = t.append();
      t.setStr(f.cod, r, l.cod);
      t.setStr(f.tara, r, l.tara);
      t.setStr(f.denumire, r, l.denumire);
    }
  });
  // Games may name clubs that are not in the list; those get a made-up name, such as "Virtual
  // 66001", instead of failing.
  auto nameOf = [&](const std::string& code) {
    for (const Club& c : clubs)
      if (c.code == code) return c.name;
    return "Virtual " + code;
  };
  writeTable(files, b / "echipe.dbf", echipeSchema(), [&](Table& t) {
    const TeamFields f(t);
    for (const Club& c : clubs) {
      const int r = t.append();
      t.setStr(f.codechipa, r, c.code);
      t.setStr(f.nume, r, c.name);
      t.setStr(f.sezoane, r, c.divisions);
      t.setNum(f.rating, r, c.rating);
      t.setNum(f.locul, r, c.places[0]);
      t.setNum(f.locula, r, c.places[1]);
      t.setNum(f.loculd, r, c.places[2]);
    }
  });
  writeTable(files, b / "meciuri.dbf", meciuriSchema(), [&](Table& t) {
    const MatchFields f(t);
    for (const Game& g : games) {
      const int r = t.append();
      t.setStr(f.codmeci, r, g.codmeci);
      // The season is the fifth and sixth characters of the game code: "0102270001" gives "27".
      t.setStr(f.sezonul, r, g.codmeci.substr(4, 2));
      t.setStr(f.codechipa1, r, g.home);
      t.setStr(f.codechipa2, r, g.away);
      t.setStr(f.txtechipa1, r, nameOf(g.home));
      t.setStr(f.txtechipa2, r, nameOf(g.away));
      t.setStr(f.stare, r, "J");
      t.setStr(f.stare_e, r, "1");
      t.setNum(f.scor1, r, 2);
      t.setNum(f.scor2, r, 1);
      t.setNum(f.scorp1, r, 1);
      t.setNum(f.scorp2, r, 1);
      for (Field e : {f.elohomeo, f.eloawayo, f.elohomen, f.eloawayn}) t.setNum(e, r, 1234);
    }
  });
  writeTable(files, b / "echipeuser.dbf", echipeuserSchema(), [&](Table& t) {
    for (const Club& c : clubs) {
      const int r = t.append();
      t.setStr(t.field("codsteag"), r, c.code.substr(0, 2));
      // The first two characters of a club code select the country. The lookup can give null, and
      // the name is then left empty.
      const codes::Country* country = codes::country(c.code.substr(0, 2));
      t.setStr(t.field("country"), r, country ? std::string(country->name) : "");
      t.setStr(t.field("teamid"), r, c.code);
      t.setStr(t.field("teamname"), r, c.name);
      t.setStr(t.field("nume"), r, c.name);
      t.setStr(t.field("sezoane"), r, c.divisions);
    }
  });
  // Set last, so a write that throws part way is not taken as done and the next start writes
  // again.
  written_ = true;
}

Context& SettingsFolder::open() {
  Services extra;
  // Only a pointer is handed over: the secrets belong to this object, so what one context stored
  // is still there after a restart.
  extra.secrets = &secrets;
  Context& ctx = TestContext::open(extra);
  // The layouts are registered before any table is opened, and the settings table must be in its
  // slot before readAtStart below.
  registerCoreLayouts(ctx.layouts());
  TableStore& store = ctx.tables();
  store.open(slot::settings, "settings");
  store.open(slot::echipe, "echipe");
  store.open(slot::campionate, "campionate");
  store.open(slot::meciuri, "meciuri");
  ctx.state().begin(clock.today(), release);
  ctx.settings().readAtStart(ctx.state());
  return ctx;
}

Context& SettingsFolder::start() {
  // Later calls only open, so changes made to clubs or games after the first start do not reach
  // the files.
  if (!written_) write();
  return open();
}

// Does not check that the folder was written, so start() has to come first.
Context& SettingsFolder::restart() { return open(); }

std::vector<std::pair<std::string, std::string>> SettingsFolder::settingsRows() {
  const Table& t = ctx().tables().at(slot::settings);
  std::vector<std::pair<std::string, std::string>> out;
  t.forEach([&](int r) { out.emplace_back(t.str(t.field("nume"), r), t.str(t.field("valoare"), r)); });
  return out;
}

std::vector<std::pair<std::string, std::string>> SettingsFolder::settingsRowsByPeer() {
  // Without ZK_SOURCE_DIR the script is looked for under the current directory.
  const char* src = std::getenv("ZK_SOURCE_DIR");
  const std::string command = std::string("/usr/bin/python3 ") + (src ? src : ".") +
                              "/tests/settings/settingsrows.py " + (baze() / "settings.dbf").string();
  // The output is read as pairs of lines, a key and then its value; a last key without a value is
  // dropped.
  std::istringstream lines(zelkor::testing::runOutput(command));
  std::vector<std::pair<std::string, std::string>> out;
  std::string key, value;
  while (std::getline(lines, key) && std::getline(lines, value)) out.emplace_back(key, value);
  return out;
}

// Reads the file itself, so changes still only in the open table do not show.
std::string SettingsFolder::fileBytes(const std::string& name) { return realFiles().readAll(baze() / name); }

}  // namespace zelkor::settings::testing
