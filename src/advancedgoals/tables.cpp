/*
 * Defines the field layouts of the window's work tables, registers them by table name and reads
 * the stored exclusion rules. Several tables share one schema function, so a field added for
 * goalspage3, goalspage7, goalsintervalpage3 or goalsleaguepage3 also appears in its sister table.
 * The schemas are assembled in loops that join name parts, which means that a search for a full
 * field name such as "over25_ft" finds nothing here.
 */
#include "advancedgoals/tables.h"

#include "advancedgoals/breakdowns.h"
#include "advancedgoals/goalsequence.h"

#include "data/coretables.h"
#include "data/shippedtables.h"
#include "data/table.h"

namespace zelkor::advancedgoals {

void registerAdvancedGoalsLayouts(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::agsexcluded), agsexcludedSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::goalspage7), goalspage7Schema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::goalspage72), goalspage7Schema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::goalspage3), goalspage3Schema(), gamesFormat(), true});
  registry.add(std::string(tbl::goalsintervalpage3), goalsintervalpage3Schema(), true);
  // The window's other work tables of the same layouts, emptied at every
  // opening; `liveadv2` is a file of the live list's layout.
  registry.add(Layout{std::string(tbl::goalspage2), goalspage3Schema(), gamesFormat(), true});
  registry.add(std::string(tbl::goalsintervalpage2), goalsintervalpage3Schema(), true);
  registry.add(Layout{std::string(tbl::liveadv2), liveadvSchema(), freeFormat(), false});
  registry.add(std::string(tbl::nappel), nappelSchema(), true);
  registry.add(std::string(tbl::goalsleaguepage3), goalsleaguepage3Schema(), true);
  registry.add(std::string(tbl::goalsleaguepage2), goalsleaguepage3Schema(), true);
}

namespace {

// The order of these names is the order of the first fields of goalspage3, and
// goalspage3MatchFields hands out the same list, so the schema and its callers cannot drift apart.
constexpr std::string_view kMatchFields[] = {
    "codmeci", "sezonul", "datameci", "etapa",   "stare",   "codechipa1", "codechipa2", "txtechipa1",
    "txtechipa2", "scor1", "scor2",    "scorp1",  "scorp2",  "mgolh",      "mgola",      "redhm",
    "redam",   "place1",  "place2",   "place1a", "place2d", "elohomeo",   "eloawayo",   "formah",
    "formaa",  "cotaa",   "cotae",    "cotad",   "cotao",   "cotau",      "gg",         "ng",
    "cotao0",  "cotau0",  "cotao1",   "cotau1",  "cotao3",  "cotau3",     "cotao4",     "cotau4",
    "suth",    "suta",    "sutht",    "sutat",   "corh",    "cora",       "ballph",     "ballpa",
    "suth1",   "suta1",   "sutht1",   "sutat1",  "corh1",   "cora1",      "ballph1",    "ballpa1"};

}  // namespace

std::span<const std::string_view> goalspage3MatchFields() { return kMatchFields; }

Schema goalspage3Schema() {
  Schema s;
  for (std::string_view name : kMatchFields) {
    // These two hold a text here rather than the match table's own field, so they get their own
    // definition; the other names take theirs from matchField.
    if (name == "place1" || name == "place2") {
      s.push_back(C(std::string(name), 10));  // "12 (3)"
      continue;
    }
    s.push_back(matchField(name));
  }
  for (FieldDef d : {C("codsteag", 2), C("datamecic", 8), N("elodiff", 6), N("formadif", 6), C("result", 9),
                     C("league", 60)})
    s.push_back(d);
  for (const char* f : {"stats1", "stats2", "stats3"}) s.push_back(N(f, 4));
  for (const char* f : {"cs0", "cg1", "cg2", "cg3", "cg4", "cg5", "cc1", "cc2", "cc3", "cc4", "cc5", "cc6", "co1",
                        "co2", "co3", "cs1", "cs2", "cs3"})
    s.push_back(N(f, 1));
  // Two-digit minutes and commas: fifteen goals of a side, thirty in all.
  // A longer list is cut here; what must see every goal (the goal timing,
  // the grid's hover text, the export) reads the whole strings through
  // `recsource` (goallists.h).
  s.push_back(C("goalsh", 45));
  s.push_back(C("goalsa", 45));
  s.push_back(C("goalsha", 120));
  // Makes fifteen fields, gh1 to gh5, then ga1 to ga5, then gt1 to gt5.
  for (const char* side : {"gh", "ga", "gt"})
    for (int k = 1; k <= 5; ++k) s.push_back(N(side + std::to_string(k), 2));
  for (const char* f : {"scormin1", "scormin2", "scormin1p", "scormin2p", "scor1f", "scor2f", "scorp1f", "scorp2f"})
    s.push_back(N(f, 3));
  // In the form goalSequence writes, one digit a goal, 30 characters hold thirty goals, the same
  // total the goal lists above allow for.
  s.push_back(C("sequence", 30));
  s.push_back(N("minevent", 3));
  s.push_back(N("scor1e", 3));
  s.push_back(N("scor2e", 3));
  s.push_back(C("mgolhe", 90));
  s.push_back(C("mgolae", 90));
  s.push_back(C("sequencee", 30));
  s.push_back(C("resultse", 193));  // the first 193 full-time rows' verdicts
  s.push_back(N("rowhigh", 1));
  s.push_back(N("recsource", 8));
  return s;
}

// Differs from a default TableFormat in the text storage alone, which the caller may choose.
TableFormat gamesFormat(TextStorage texts) {
  TableFormat f;
  f.texts = texts;
  return f;
}

Schema goalsintervalpage3Schema() {
  Schema s = {N("minute", 2), N("minute0", 1), N("sample", 8)};
  // The figures share one format with eight decimals, so fractions keep their precision in the
  // table; the minute and sample fields before them are whole numbers.
  auto figure = [&](const std::string& name) { s.push_back(N(name, 14, 8)); };
  for (const char* f : {"home_ft", "draw_ft", "away_ft", "home_ht", "draw_ht", "away_ht"}) figure(f);
  // The digit k stands before a fixed 5, so the full-time names run from over05_ft to over45_ft,
  // then under05_ft to under45_ft. The half-time loop below stops at 2, which ends it at 25.
  for (const char* kind : {"over", "under"})
    for (int k = 0; k <= 4; ++k) figure(std::string(kind) + std::to_string(k) + "5_ft");
  for (const char* kind : {"over", "under"})
    for (int k = 0; k <= 2; ++k) figure(std::string(kind) + std::to_string(k) + "5_ht");
  // Covers the sixteen scores in which neither side has more than three goals, home digit first.
  // They are not in numeric order, so a field's place cannot be worked out from its score.
  for (const char* cs : {"cs00", "cs10", "cs20", "cs21", "cs30", "cs31", "cs32", "cs01", "cs02", "cs12", "cs03",
                         "cs13", "cs23", "cs11", "cs22", "cs33"})
    figure(cs);
  figure("btts");
  return s;
}

std::vector<football::ExclusionRule> storedRules(TableStore& store) {
  // A table already open in its slot is read in place; the file is opened only when the slot is
  // empty, and no file means no rules. Unmarked rules are not filtered out here, as
  // applyStoredRules does that.
  if (const Table* open = store.find(slot::agsexcluded)) return football::exclusionRulesOf(*open);
  const auto path = store.locate(tbl::agsexcluded);
  if (!path) return {};
  OpenOptions readOnly;
  readOnly.readOnly = true;
  // The temporary table lasts until this statement ends, by which time the returned vector holds
  // the rules, so nothing is left open in the store's slot.
  return football::exclusionRulesOf(Table::open(store.files(), *path, readOnly));
}

}  // namespace zelkor::advancedgoals
