/*
 * Defines the record layouts of five in-memory tables, declares and opens them, copies rows
 * between tables, and resolves field names to handles. Layouts and handle constructors meet only
 * through the field names: a name pushed in a schema is looked up again by the matching
 * constructor, so the two change together. Opening passes a slot and a name but no schema, which
 * is what the registered layouts supply.
 */
#include "tables/worktables.h"

#include "tables/subtables.h"

#include <algorithm>

namespace zelkor::tables {

namespace {

// A whole-number field wide enough for counts over every season of every
// league, a statistic in place of goals included.
FieldDef count(std::string name) { return N(std::move(name), 7); }

// A place: up to the number of teams of the selection, which for the cups
// (every team of the data) and all leagues runs into the thousands.
FieldDef place(std::string name) { return N(std::move(name), 6); }

// Read from the team layout instead of written as a number, so the three team-name columns of the
// standings stay as wide as the names they hold.
int nameWidth() { return layoutFieldDef(echipeSchema(), "nume", zelkor::tbl::echipe).width; }

}  // namespace

// The match fields as the match table defines them, so that copies take
// every value over as it is.
Schema lmeciuriSchema() {
  Schema s = meciuriSchema();
  for (const char* f : {"ballp", "sutt", "sut", "cor"}) s.push_back(C(f, 5));
  s.push_back(N("recmeci", 9));
  return s;
}

Schema levenimenteSchema() { return evenimenteSchema(); }

Schema lechipeSchema() {
  Schema s = echipeSchema();
  s.push_back(C("verif", 1));
  return s;
}

Schema clsgridtablesSchema() {
  const int name = nameWidth();
  Schema s;
  // Adds the nine columns of one block: with the suffix "h" these run from loch and echipah to
  // pcth. Nine and the two result columns make 11, and three blocks give the grid's 33, so a field
  // added here shifts the columns after it.
  auto block = [&](const char* sfx) {
    const std::string x = sfx;
    s.push_back(place("loc" + x));
    s.push_back(C("echipa" + x, name));
    for (const char* f : {"mj", "mc", "me", "mp", "gm", "gp"}) s.push_back(count(f + x));
    s.push_back(count("pct" + x));
  };
  // The grid shows the first 33 fields in this order: each block with its
  // two result columns.
  block("");
  s.push_back(N("rezultath", 1));
  s.push_back(N("rezultata", 1));
  block("h");
  // In the result names the block's suffix comes last: rezultathh and rezultatah belong to the
  // home block, rezultatha and rezultataa to the away block.
  s.push_back(N("rezultathh", 1));
  s.push_back(N("rezultatah", 1));
  block("a");
  s.push_back(N("rezultatha", 1));
  s.push_back(N("rezultataa", 1));
  for (const char* sfx : {"", "h", "a"}) {
    s.push_back(C(std::string("codechipa") + sfx, 5));
    // One place wider than the counts it is the difference of: 12 scored and 15 conceded give -3,
    // and the minus sign needs room beside seven digits too.
    s.push_back(N(std::string("gol") + sfx, 8));
  }
  s.push_back(N("loc_h", 1));
  s.push_back(C("verifhome", 1));
  s.push_back(C("verifaway", 1));
  for (const char* f : {"hightotal", "highhome", "highaway", "selectata"}) s.push_back(N(f, 1));
  return s;
}

Schema meciurigridtablesSchema() {
  Schema s;
  auto same = [&](const char* f) { s.push_back(matchField(f)); };
  // Fields of the match record keep its definitions, so the copies take
  // every value over as it is; the summary rows' figures fit the prices'.
  auto price = same;
  // Both are copies of `same` that still hold s by reference, so all three append to the one
  // schema, in the order of the calls.
  auto score = same;
  same("sezonul");
  same("datameci");
  same("etapa");
  same("txtechipa1");
  same("txtechipa2");
  for (const char* f : {"scor1", "scor2", "scorp1", "scorp2"}) score(f);
  for (const char* f : {"cotaa", "cotae", "cotad", "cotao", "cotau"}) price(f);
  same("elohomeo");
  // The two rating changes get their definition here, not from the match record. Their place
  // counts: the fields from sezonul to ng are the 26 that the grid shows, so helper fields belong
  // after ng.
  s.push_back(N("elohomedif", 6));
  same("eloawayo");
  s.push_back(N("eloawaydif", 6));
  same("formah");
  same("formaa");
  for (const char* f : {"ballp", "sutt", "sut", "cor"}) s.push_back(C(f, 5));
  price("gg");
  price("ng");
  for (const char* f : {"codmeci", "codechipa1", "codechipa2", "stare", "elohomen", "eloawayn"}) same(f);
  for (const char* f : {"rezultat", "rezultatp", "elo1", "elo2"}) s.push_back(N(f, 1));
  return s;
}

void registerTablesLayouts(LayoutRegistry& registry) {
  registry.add(std::string(tbl::lmeciuri), lmeciuriSchema(), true);
  registry.add(std::string(tbl::levenimente), levenimenteSchema(), true);
  registry.add(std::string(tbl::lechipe), lechipeSchema(), true);
  registry.add(std::string(tbl::clsgridtables), clsgridtablesSchema(), true);
  registry.add(std::string(tbl::meciurigridtables), meciurigridtablesSchema(), true);
  registerSubTablesLayouts(registry);
}

void openTablesWorkTables(TableStore& store) {
  store.open(slot::lmeciuri, tbl::lmeciuri, true);
  store.open(slot::lechipe, tbl::lechipe, true);
  store.open(slot::levenimente, tbl::levenimente, true);
  store.open(slot::clsgridtables, tbl::clsgridtables, true);
  store.open(slot::meciurigridtables, tbl::meciurigridtables, true);
  openSubWorkTables(store);
}

void appendInBlocks(Table& dst, const Table& src, const std::vector<int>& rows, StopPoll* poll,
                    const std::vector<Field>& blank) {
  constexpr size_t kBlock = 16384;
  if (rows.size() <= kBlock) {
    dst.appendRecords(src, rows, blank);
    return;
  }
  for (size_t at = 0; at < rows.size(); at += kBlock) {
    // Asked between blocks only, with the answer unused here: 40,000 rows go over as 16,384,
    // 16,384 and 7,232, with two questions. Without a poll the copy just runs through.
    if (at > 0 && poll) poll->ask();
    const size_t n = std::min(kBlock, rows.size() - at);
    dst.appendRecords(src, std::vector<int>(rows.begin() + std::ptrdiff_t(at), rows.begin() + std::ptrdiff_t(at + n)),
                      blank);
  }
}

// The handles are looked up in the table passed in, so pass the one that receives the rows:
// appendInBlocks() takes `blank` as fields of its dst.
std::vector<Field> unreadMatchFields(const Table& lmeciuri) {
  std::vector<Field> out;
  for (std::string_view f : kStreakFields) out.push_back(lmeciuri.field(f));
  out.push_back(lmeciuri.field("mgolh"));
  out.push_back(lmeciuri.field("mgola"));
  return out;
}

WorkMatchFields::WorkMatchFields(const Table& t)
    : MatchFields(t), ballp(t.field("ballp")), sutt(t.field("sutt")), sut(t.field("sut")), cor(t.field("cor")),
      recmeci(t.field("recmeci")) {}

WorkTeamFields::WorkTeamFields(const Table& t) : TeamFields(t), verif(t.field("verif")) {}

StandingsFields::StandingsFields(const Table& t) {
  // The three pointer lists run parallel to names: entry 3 is mj, mjh and mja against "mj". A
  // field added or moved must take the same place in all four, since the loop takes its length
  // from names alone.
  Field* total[] = {&loc, &echipa, &codechipa, &mj, &mc, &me, &mp, &gm, &gp, &gol, &pct};
  Field* home[] = {&loch, &echipah, &codechipah, &mjh, &mch, &meh, &mph, &gmh, &gph, &golh, &pcth};
  Field* away[] = {&loca, &echipaa, &codechipaa, &mja, &mca, &mea, &mpa, &gma, &gpa, &gola, &pcta};
  const char* names[] = {"loc", "echipa", "codechipa", "mj", "mc", "me", "mp", "gm", "gp", "gol", "pct"};
  for (size_t i = 0; i < std::size(names); ++i) {
    const std::string n = names[i];
    *total[i] = t.field(n);
    *home[i] = t.field(n + "h");
    *away[i] = t.field(n + "a");
  }
  // These 13 fall outside the name-plus-suffix scheme of the loop; with its 33 they cover the 46
  // fields of clsgridtablesSchema().
  loc_h = t.field("loc_h");
  verifhome = t.field("verifhome");
  verifaway = t.field("verifaway");
  hightotal = t.field("hightotal");
  highhome = t.field("highhome");
  highaway = t.field("highaway");
  selectata = t.field("selectata");
  rezultath = t.field("rezultath");
  rezultata = t.field("rezultata");
  rezultathh = t.field("rezultathh");
  rezultatah = t.field("rezultatah");
  rezultatha = t.field("rezultatha");
  rezultataa = t.field("rezultataa");
}

GamesListFields::GamesListFields(const Table& t)
    : sezonul(t.field("sezonul")), datameci(t.field("datameci")), etapa(t.field("etapa")),
      txtechipa1(t.field("txtechipa1")), txtechipa2(t.field("txtechipa2")), scor1(t.field("scor1")),
      scor2(t.field("scor2")), scorp1(t.field("scorp1")), scorp2(t.field("scorp2")), cotaa(t.field("cotaa")),
      cotae(t.field("cotae")), cotad(t.field("cotad")), cotao(t.field("cotao")), cotau(t.field("cotau")),
      gg(t.field("gg")), ng(t.field("ng")), elohomeo(t.field("elohomeo")), elohomedif(t.field("elohomedif")),
      eloawayo(t.field("eloawayo")), eloawaydif(t.field("eloawaydif")), formah(t.field("formah")),
      formaa(t.field("formaa")), ballp(t.field("ballp")), sutt(t.field("sutt")), sut(t.field("sut")),
      cor(t.field("cor")), codmeci(t.field("codmeci")), codechipa1(t.field("codechipa1")),
      codechipa2(t.field("codechipa2")), stare(t.field("stare")), elohomen(t.field("elohomen")),
      eloawayn(t.field("eloawayn")), rezultat(t.field("rezultat")), rezultatp(t.field("rezultatp")),
      elo1(t.field("elo1")), elo2(t.field("elo2")) {}

}  // namespace zelkor::tables
