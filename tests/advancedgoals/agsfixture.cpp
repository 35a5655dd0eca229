/*
 * Fills in-memory tables for the advanced goals tests: empty ones that a test fills game by game,
 * or those of the small generated folder. Both constructors open the context, begin its state on
 * the fixed clock's day and register the layouts, and then put tables in the store. Leagues and
 * games are appended field by field, and the codes read back come from the builder's base set, so
 * they reflect the last build().
 */
#include "agsfixture.h"

#include <filesystem>

#include "advancedgoals/tables.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "data/release.h"
#include "data/upcominglist.h"
#include "football/instate.h"
#include "support/demotemplate.h"
#include "support/matchrecord.h"

namespace zelkor::advancedgoals::testing {

// Minute m stands at index m - 1, so minutes must be 1 to 90: 10, 10 and 45 give D at index 9 and
// 1 at index 44. A third goal in one minute leaves the D, which stands for two.
std::string goalString(const std::vector<int>& minutes) {
  std::string s(90, '0');
  for (int m : minutes) s[size_t(m - 1)] = s[size_t(m - 1)] == '0' ? '1' : 'D';
  return s;
}

namespace {
// Positions count from 1, as the options do; the first of two equal captions wins.
int positionIn(std::span<const football::InPlayItem> list, std::string_view caption) {
  for (size_t p = 0; p < list.size(); ++p)
    if (list[p].caption == caption) return int(p) + 1;
  return -1;
}
}  // namespace

int initialStatePosition(std::string_view caption) { return positionIn(football::initialStateList(), caption); }
int resultConditionPosition(std::string_view caption) { return positionIn(football::resultConditionList(), caption); }

GoalConditionOptions goalBetween(int a, int b, GoalConditionOptions::Team team, GoalConditionOptions::Role role) {
  GoalConditionOptions g;
  g.on = true;
  g.between1 = a;
  g.between2 = b;
  g.team = team;
  g.role = role;
  return g;
}

ResultConditionOptions resultCondition(int position, int start, int end, bool anytime) {
  ResultConditionOptions c;
  c.on = true;
  c.position = position;
  // A position outside the list keeps the default text, so a test can pass one without reading
  // past the list.
  if (position >= 1 && position <= football::kResultConditionItems)
    c.text = std::string(football::resultConditionList()[size_t(position - 1)].caption);
  c.start = start;
  c.end = end;
  c.anytime = anytime;
  return c;
}

SmallFolderContext::SmallFolderContext()
    : TestContext("zk-ags-small", zelkor::testing::FixedClock(Date::fromYmd(2025, 3, 1))) {
  Context& c = open();
  c.state().begin(clock.today(), Release::of(25, 25, 1));
  registerCoreLayouts(c.layouts());
  registerAdvancedGoalsLayouts(c.layouts());
  c.tables().put(zelkor::slot::meciuri, zelkor::testing::smallDemoMatches());
  demodata::Options d;
  d.today = clock.today();
  d.pictures = false;
  folder = zelkor::testing::smallDemoTemplate(d);
  OpenOptions readOnly;
  readOnly.readOnly = true;
  // The store gets a clone of the table opened read-only from the generated folder.
  c.tables().put(zelkor::slot::campionate,
                 Table::open(realFiles(), Folders::under(folder).baze / "campionate.dbf", readOnly).clone("campionate"));
  // The folder must exist before the copy, and copy_file reports an error if the target file is
  // already there.
  std::filesystem::create_directories(c.folders().baze);
  std::filesystem::copy_file(Folders::under(folder).baze / "goalspage7.dbf", c.folders().baze / "goalspage7.dbf");
  state = AgsState::opening(clock.today());
}

Fixture::Fixture() : TestContext("zk-ags", zelkor::testing::FixedClock(Date::fromYmd(2024, 3, 15))) {
  Context& c = open();
  c.state().begin(clock.today(), Release::of(24, 24, 1));
  registerCoreLayouts(c.layouts());
  registerAdvancedGoalsLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
  store.put(slot::meciuriupcoming, Table("meciuriupcoming", upcoming::meciuriupcomingSchema()));
  // The value-rating list's layout belongs to its page; a list with the
  // match table's fields serves here.
  store.put(slot::ratingv, Table("ratingv", meciuriSchema()));
  state = AgsState::opening(clock.today());
}

void Fixture::league(const std::string& cod, const std::string& tara, const std::string& name) {
  Table& l = table(zelkor::slot::campionate);
  const LeagueFields f(l);
  const int r = l.append();
  l.setStr(f.cod, r, cod);
  l.setStr(f.tara, r, tara);
  l.setStr(f.denumire, r, name);
}

int Fixture::game(const G& g, int slot) {
  Table& m = table(slot);
  const MatchFields f(m);
  // The serial number moves on with each call, whichever table is written, so games in different
  // slots do not share one.
  const int r = zelkor::testing::appendMatch(m, f, g, next_++);
  const std::string h = g.mgolh.empty() ? goalString(g.homeGoals) : g.mgolh;
  const std::string a = g.mgola.empty() ? goalString(g.awayGoals) : g.mgola;
  m.setStr(f.mgolh, r, h);
  m.setStr(f.mgola, r, a);
  // Without a given score the minutes are counted, not the string: a game with only mgolh set gets
  // 0 here. A given 0 is a real score.
  m.setNum(f.scor1, r, g.ft1 >= 0 ? g.ft1 : double(g.homeGoals.size()));
  m.setNum(f.scor2, r, g.ft2 >= 0 ? g.ft2 : double(g.awayGoals.size()));
  m.setNum(f.cotaa, r, g.h);
  m.setNum(f.cotae, r, g.d);
  m.setNum(f.cotad, r, g.a);
  m.setNum(f.elohomeo, r, g.eloHome);
  m.setNum(f.eloawayo, r, g.eloAway);
  m.setStr(f.place1, r, g.place1);
  m.setStr(f.place2, r, g.place2);
  m.setStr(f.place1a, r, g.place1a);
  m.setStr(f.place2d, r, g.place2d);
  // Written after the named fields, so an entry such as cotaa replaces the price set above.
  for (const auto& [name, v] : g.numbers) m.setNum(m.field(name), r, v);
  if (f.redhm) m.setStr(*f.redhm, r, g.redhm);
  if (f.redam) m.setStr(*f.redam, r, g.redam);
  return r;
}

std::string Fixture::code(int slot, int rec) {
  const Table& t = table(slot);
  return t.str(t.field("codmeci"), rec);
}

std::vector<std::string> Fixture::all() {
  // The set names the table its record numbers belong to.
  const Table& t = set().table(ctx().tables());
  std::vector<std::string> out;
  for (int r : set().records) out.push_back(t.str(t.field("codmeci"), r));
  return out;
}

std::vector<std::string> Fixture::kept() {
  const Table& t = set().table(ctx().tables());
  std::vector<std::string> out;
  for (int r : set().keptRecords()) out.push_back(t.str(t.field("codmeci"), r));
  return out;
}

}  // namespace zelkor::advancedgoals::testing
