/*
 * Builds the layouts of the four work tables, registers them by name, opens them in their slots
 * and looks up their fields. Column names tie these steps together: each name in a layout is
 * looked up again by the matching handle struct, so a renamed column has to change in both places.
 * Registration belongs before opening, since the open calls pass a slot and a name but no layout.
 */
#include "tables/subtables.h"

#include "data/coretables.h"

namespace zelkor::tables {

namespace {

// Taken from the team table's own definition, so a name copied from there fits whole and follows
// any change of that width.
int nameWidth() { return layoutFieldDef(echipeSchema(), "nume", zelkor::tbl::echipe).width; }

// A place: the cups over all seasons set every team of the data in a row.
FieldDef place(std::string name) { return N(std::move(name), 6); }
// A statistic value with its two decimals: totals over every season of
// every league fit.
FieldDef value(std::string name) { return N(std::move(name), 12, 2); }
FieldDef count(std::string name) { return N(std::move(name), 7); }

}  // namespace

// column3 to column6 have neutral names because their meaning changes with the chosen statistic;
// the captions come from the calculation.
Schema clsgridtables2Schema() {
  return {place("loc"),      C("echipa", nameWidth()), value("column3"), value("column4"),
          value("column5"),  value("column6"),         C("codechipa", 5)};
}

Schema clsgridtables3Schema() {
  Schema s = {place("loc"), C("echipa", nameWidth())};
  for (const char* f : {"mj", "mc", "me", "mp", "gm", "gp", "pct"}) s.push_back(count(f));
  s.push_back(N("rezultath", 1));
  s.push_back(N("rezultata", 1));
  // One place wider than gm and gp, as a difference can need a minus sign: 0 - 1234567 = -1234567
  // takes eight characters.
  s.push_back(N("gol", 8));
  // Team codes have five characters; the rows of the groups hold "Group1".
  s.push_back(C("codechipa", int(kGroup1.size())));
  s.push_back(N("selectata", 1));
  return s;
}

Schema subGamesSchema() {
  Schema s;
  for (const char* f : {"sezonul", "datameci", "etapa", "txtechipa1", "txtechipa2", "scor1", "scor2", "scorp1",
                        "scorp2", "codmeci", "codechipa1", "codechipa2", "stare"})
    s.push_back(matchField(f));
  // Not a match field, so it is defined here: one digit for the mark that a click writes.
  s.push_back(N("rezultat", 1));
  return s;
}

// Both games lists share one layout, which lets SubGamesFields serve either of them.
void registerSubTablesLayouts(LayoutRegistry& registry) {
  registry.add(std::string(tbl::clsgridtables2), clsgridtables2Schema(), true);
  registry.add(std::string(tbl::meciurigridtables2), subGamesSchema(), true);
  registry.add(std::string(tbl::clsgridtables3), clsgridtables3Schema(), true);
  registry.add(std::string(tbl::meciurigridtables3), subGamesSchema(), true);
}

void openSubWorkTables(TableStore& store) {
  store.open(slot::clsgridtables2, tbl::clsgridtables2, true);
  store.open(slot::meciurigridtables2, tbl::meciurigridtables2, true);
  store.open(slot::clsgridtables3, tbl::clsgridtables3, true);
  store.open(slot::meciurigridtables3, tbl::meciurigridtables3, true);
}

// Looks the fields up once by name, so loops over the rows can work with handles. The table passed
// in must have the clsgridtables2 layout.
StatisticTableFields::StatisticTableFields(const Table& t)
    : loc(t.field("loc")), echipa(t.field("echipa")), column3(t.field("column3")), column4(t.field("column4")),
      column5(t.field("column5")), column6(t.field("column6")), codechipa(t.field("codechipa")) {}

GroupTableFields::GroupTableFields(const Table& t)
    : loc(t.field("loc")), echipa(t.field("echipa")), mj(t.field("mj")), mc(t.field("mc")), me(t.field("me")),
      mp(t.field("mp")), gm(t.field("gm")), gp(t.field("gp")), pct(t.field("pct")),
      rezultath(t.field("rezultath")), rezultata(t.field("rezultata")), gol(t.field("gol")),
      codechipa(t.field("codechipa")), selectata(t.field("selectata")) {}

SubGamesFields::SubGamesFields(const Table& t)
    : sezonul(t.field("sezonul")), datameci(t.field("datameci")), etapa(t.field("etapa")),
      txtechipa1(t.field("txtechipa1")), txtechipa2(t.field("txtechipa2")), scor1(t.field("scor1")),
      scor2(t.field("scor2")), scorp1(t.field("scorp1")), scorp2(t.field("scorp2")), codmeci(t.field("codmeci")),
      codechipa1(t.field("codechipa1")), codechipa2(t.field("codechipa2")), stare(t.field("stare")),
      rezultat(t.field("rezultat")) {}

}  // namespace zelkor::tables
