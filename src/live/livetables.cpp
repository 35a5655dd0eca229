/*
 * Builds the column layouts of the live window's in-memory tables, registers them by name, and
 * opens, finds and closes the slots that hold them. The games layout is the base: the auto-save
 * layout copies its field definitions from it, and the handle struct resolves its names against a
 * table of that layout. The open calls pass a name and no schema, so the layouts are registered
 * before any table is opened. A field renamed in the games layout has to be renamed in the handle
 * list too, and in the export list if it is saved.
 */
#include "live/livetables.h"

#include "data/shippedtables.h"

namespace zelkor::live {

namespace {

// The exported fields' definitions, shared by both layouts.
FieldDef exportedField(std::string_view name, const Schema& games) {
  // The definition is copied whole, so a saved column keeps the type, width and decimals of its
  // source: `league` comes back with width 30, `games0` with width 7.
  for (const FieldDef& f : games)
    if (f.name == name) return f;
  return C(std::string(name), 1);  // not reached: every exported field is a field of the games
}

}  // namespace

// Put together in three steps, because the streak names come from an array in the middle of the
// layout: the leading fields up to `cotad`, the twelve streak fields, then everything from
// `codsteag` on.
Schema meciuriliveSchema() {
  Schema s = {C("codmeci", 10), D("datameci"), C("stare", 1), C("etapa", 3), C("codechipa1", 5),
              C("codechipa2", 5), C("txtechipa1", 30), C("txtechipa2", 30),
              // Live scores replace the stored ones: three digits as the match table.
              N("scor1", 3), N("scor2", 3), N("scorp1", 3), N("scorp2", 3), C("mgolh", 90), C("mgola", 90),
              N("elohomeo", 5), N("eloawayo", 5), C("place1", 6), C("place1a", 6), C("place2", 6),
              C("place2d", 6), N("cotaa", 7, 3), N("cotad", 7, 3)};
  // The names come from the same array that LiveFields walks for its handles, so renaming or
  // reordering a streak there changes the layout and the handles together.
  for (std::string_view f : kLiveStreakFields) s.push_back(C(std::string(f), 28));
  const Schema rest = {
      C("codsteag", 2), C("league", 30), C("verif", 12), C("formhome", 4), C("formaway", 4), N("formhomev", 1),
      N("formawayv", 1), C("resultf", 9), C("state", 20), N("minut", 3), N("sortgames", 5), N("goal", 1),
      C("result", 3),
      // A league over every season under the widest band stays far below
      // seven digits.
      N("games0", 7), N("games1", 7), L("selectat1"), L("selectat2"),
      // Calculated odds reach the sample's size (one game of it), so nine
      // places with two decimals hold any; live prices keep three decimals.
      N("cotaac", 9, 2), N("cotaec", 9, 2), N("cotadc", 9, 2), N("cotaoc", 9, 2), N("cotauc", 9, 2),
      N("cotaap", 8, 3), N("cotaep", 8, 3), N("cotadp", 8, 3), N("cotaop", 8, 3), N("cotaup", 8, 3),
      C("livestats", 1),
      // Six characters as a rule; a count or price whose whole part needs
      // more is written wider, never cut.
      C("home", 8), C("draw", 8), C("away", 8), C("over25", 8), C("under25", 8), C("scorehome", 8),
      C("scoreaway", 8), C("correctsco", 60), N("highlighth", 1), N("highlighta", 1), C("r1", 1), C("r2", 1),
      C("r1m", 1), C("r2m", 1), N("valhome", 1), N("valdraw", 1), N("valaway", 1), N("valover", 1),
      N("valunder", 1),
      // Value percents: up to about 99,000 % and -1000 without a price.
      N("homeval", 10, 2), N("drawval", 10, 2), N("awayval", 10, 2), C("txthome", 60), C("txtaway", 60),
      L("beep_alert"),
      // The kick-off, which the refresh shows for a scheduled game.
      C("orameci", 4), T("time")};
  s.insert(s.end(), rest.begin(), rest.end());
  return s;
}

// Derives every column but `time` from the games layout, so a width changed there reaches the
// auto-save rows without an edit here.
Schema meciuriliveexpSchema() {
  const Schema games = meciuriliveSchema();
  // `time` is put in by hand because kExportFields does not name it; with the 24 exported fields
  // the layout has 25 columns. Adding `time` to that array would give the column twice.
  Schema s = {T("time")};
  for (std::string_view f : kExportFields) s.push_back(exportedField(f, games));
  return s;
}

// The three prices have the same width and decimals (8, 3) as the live odds `cotaap`, `cotaep` and
// `cotadp` of the games, and `codmeci` the same width of 10, so a value fits equally in both
// tables.
Schema oddsliveSchema() {
  return {C("codmeci", 10), N("oddhome", 8, 3), N("odddraw", 8, 3), N("oddaway", 8, 3), N("redhome", 2),
          N("redaway", 2)};
}

// Four layouts are registered, but openLiveTables opens just three of them; `liveupdate` is
// neither opened nor closed by the functions here.
void registerLiveLayouts(LayoutRegistry& registry) {
  registry.add(std::string(tbl::meciurilive), meciuriliveSchema(), true);
  registry.add(std::string(tbl::meciuriliveexp), meciuriliveexpSchema(), true);
  registry.add(std::string(tbl::oddslive), oddsliveSchema(), true);
  registry.add(std::string(tbl::liveupdate), liveupdategoalsSchema(), true);
}

void openLiveTables(TableStore& store) {
  store.open(slot::meciurilive, tbl::meciurilive, true);
  store.open(slot::oddslive, tbl::oddslive, true);
  store.open(slot::meciuriliveexp, tbl::meciuriliveexp, true);
}

void closeLiveTables(TableStore& store) {
  // Closes in the reverse of the order in which openLiveTables opened them.
  for (int s : {slot::meciuriliveexp, slot::oddslive, slot::meciurilive}) store.close(s);
}

Table& liveGames(TableStore& store) {
  // An open slot is returned as it stands. Going straight to the open call would empty the table
  // and lose the rows already listed.
  if (Table* t = store.find(slot::meciurilive)) return *t;
  return store.open(slot::meciurilive, tbl::meciurilive, true);
}

// Looks each name up once, so code that walks the rows can use the handles instead of searching by
// name for every cell. The handles belong to the layout of `t`, which has to be the games layout.
// The initialisers follow the declaration order of the members; the streak array is left out of
// them and filled in the body.
LiveFields::LiveFields(const Table& t)
    : codmeci(t.field("codmeci")), datameci(t.field("datameci")), stare(t.field("stare")), etapa(t.field("etapa")),
      codechipa1(t.field("codechipa1")), codechipa2(t.field("codechipa2")), txtechipa1(t.field("txtechipa1")),
      txtechipa2(t.field("txtechipa2")), scor1(t.field("scor1")), scor2(t.field("scor2")), scorp1(t.field("scorp1")),
      scorp2(t.field("scorp2")), mgolh(t.field("mgolh")), mgola(t.field("mgola")), elohomeo(t.field("elohomeo")),
      eloawayo(t.field("eloawayo")), place1(t.field("place1")), place1a(t.field("place1a")),
      place2(t.field("place2")), place2d(t.field("place2d")), cotaa(t.field("cotaa")), cotad(t.field("cotad")),
      codsteag(t.field("codsteag")), league(t.field("league")), verif(t.field("verif")),
      formhome(t.field("formhome")), formaway(t.field("formaway")), formhomev(t.field("formhomev")),
      formawayv(t.field("formawayv")), resultf(t.field("resultf")), state(t.field("state")), minut(t.field("minut")),
      sortgames(t.field("sortgames")), goal(t.field("goal")), result(t.field("result")), games0(t.field("games0")),
      games1(t.field("games1")), selectat1(t.field("selectat1")), selectat2(t.field("selectat2")),
      cotaac(t.field("cotaac")), cotaec(t.field("cotaec")), cotadc(t.field("cotadc")), cotaoc(t.field("cotaoc")),
      cotauc(t.field("cotauc")), cotaap(t.field("cotaap")), cotaep(t.field("cotaep")), cotadp(t.field("cotadp")),
      cotaop(t.field("cotaop")), cotaup(t.field("cotaup")), livestats(t.field("livestats")), home(t.field("home")),
      draw(t.field("draw")), away(t.field("away")), over25(t.field("over25")), under25(t.field("under25")),
      scorehome(t.field("scorehome")), scoreaway(t.field("scoreaway")), correctsco(t.field("correctsco")),
      highlighth(t.field("highlighth")), highlighta(t.field("highlighta")), r1(t.field("r1")), r2(t.field("r2")),
      r1m(t.field("r1m")), r2m(t.field("r2m")), valhome(t.field("valhome")), valdraw(t.field("valdraw")),
      valaway(t.field("valaway")), valover(t.field("valover")), valunder(t.field("valunder")),
      homeval(t.field("homeval")), drawval(t.field("drawval")), awayval(t.field("awayval")),
      txthome(t.field("txthome")), txtaway(t.field("txtaway")), beepAlert(t.field("beep_alert")),
      orameci(t.field("orameci")), time(t.field("time")) {
  // Slot i of the array gets the field named by entry i of kLiveStreakFields, so an index means
  // the same streak in both; index 0 is `alertyhh`.
  for (size_t i = 0; i < streaks.size(); ++i) streaks[i] = t.field(kLiveStreakFields[i]);
}

}  // namespace zelkor::live
