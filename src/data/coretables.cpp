/*
 * Declares the field layouts of the program's core tables, registers them, and looks up their
 * fields in a given table as named handles. Each schema function builds a new field list;
 * registerCoreLayouts joins it to a table name and to either the container or the free format. The
 * handle constructors ask for the same names, mostly as literals, so a field renamed in a schema
 * must be renamed in its handle constructor too. Registration has to come before the store opens
 * any table.
 */
#include "data/coretables.h"

#include "data/release.h"

namespace zelkor {

// Widths the data leave open, chosen here:
// - names (`txtechipa1`, `nume`, `denumire` ...): 30 characters, 20 for a
//   country; player names 30;
// - `etapa` 3 digits of text; the place fields 3 digits of text;
// - goals and counts N(3); form N(4) (signed); ELO N(5), so a rating that
//   the virtual league's bonus raises again and again still fits;
// - prices N(7,3): three decimals as some bookmakers quote them;
// - `sezoane` 60 characters: room for many seasons beyond the current one.

Schema meciuriSchema() {
  // The list order is the field order of the table, so a new field belongs at the end. Code widths
  // follow the code formats: ten characters for a game, five for a team, two for a season.
  Schema s = {
      C("codmeci", 10), C("sezonul", 2), C("etapa", 3), D("datameci"), C("orameci", 4),
      C("stare", 1), C("stare_e", 1),
      C("codechipa1", 5), C("codechipa2", 5), C("txtechipa1", 30), C("txtechipa2", 30),
      N("scor1", 3), N("scor2", 3), N("scorp1", 3), N("scorp2", 3),
      C("mgolh", 90), C("mgola", 90), C("mgol", 1),
      C("place1", 3), C("place1a", 3), C("place2", 3), C("place2d", 3),
      N("formah", 4), N("formaa", 4),
      N("elohomeo", 5), N("eloawayo", 5), N("elohomen", 5), N("eloawayn", 5),
  };
  // Each name yields three numeric fields, so "suth" adds suth, suth1 and suth2, and the twelve
  // names add 36 fields. MatchFields spells out all of them, so a new name here needs three
  // handles there.
  for (const char* stat : {"suth", "suta", "sutht", "sutat", "corh", "cora", "foulsh", "foulsa",
                           "yellowh", "yellowa", "ballph", "ballpa"}) {
    std::string base = stat;
    s.push_back(N(base, 3));
    s.push_back(N(base + "1", 3));
    s.push_back(N(base + "2", 3));
  }
  // Seven characters include the decimal point, which leaves 999.999 as the largest price.
  // MatchFields asks for its odds fields by literal name, so a rename in kOddsFields must be
  // repeated there.
  for (std::string_view odd : kOddsFields) s.push_back(N(std::string(odd), 7, 3));
  // MatchFields walks this same list for its streak handles, so names and handles stay paired
  // without a second list.
  for (std::string_view streak : kStreakFields) s.push_back(C(std::string(streak), 28));
  // Red-card minutes last, so that the positions of every older field stay
  // where stored files and exports have them: three cards of a side fit.
  s.push_back(C("redhm", 9));
  s.push_back(C("redam", 9));
  return s;
}

const FieldDef& matchField(std::string_view name) {
  // Built on the first call and kept until the program ends, so a reference into it stays valid
  // after the return. The answer comes from the declared layout, not from a table on disk.
  static const Schema match = meciuriSchema();
  return layoutFieldDef(match, name, tbl::meciuri);
}

Schema echipeSchema() {
  // The team code has the five characters that codes::teamNumber requires.
  return {C("codechipa", 5), C("nume", 30),   C("sezoane", 60), N("rating", 5),
          N("locul", 3),     N("locula", 3),  N("loculd", 3),   C("numebet365", 30)};
}

Schema evenimenteSchema() {
  // codmeci and sezonul have the same widths as in the match table, as do the scores and ratings.
  // If one is widened there, it should be widened here too, or values copied across may no longer
  // fit.
  return {C("codmeci", 10), C("sezonul", 2), C("codevent", 3), N("minut", 3),
          N("scor1", 3),    N("scor2", 3),   N("elohome", 5),  N("eloaway", 5)};
}

Schema campionateSchema() {
  // cod holds a four-character league code. LeagueFields gathers the seven loc fields into one
  // array, in the order given here.
  return {C("cod", 4),    C("tara", 20),   C("denumire", 30), C("loc1_1", 5),
          C("loc1_2", 5), C("loc1_3", 5),  C("loc1_4", 5),    C("loc2_1", 5),
          C("loc2_2", 5), C("loc2_3", 5),  C("den3", 1)};
}

Schema jucatoriSchema() {
  // stare is a logical field here but a one-character text field in the match table, so the two
  // can't be read alike. The team code is spelled cod_echipa in this table and codechipa in the
  // team table.
  return {C("cod_echipa", 5), N("nrjucator", 3), C("nume", 30),     C("prenume", 30),
          L("activ"),         L("stare"),        N("minute_pr", 3), N("gol_n", 3),
          N("gol_p", 3),      N("gol_n_m", 3),   N("carton_g", 3),  N("carton_r", 3),
          N("jucate_e", 3),   N("jucate_t", 3),  N("jucate_r", 3)};
}

// `bookie` holds a three-letter code, `bettype` the longest market name
// ("spreads", "totals"); a line of -2.50 fits N(7,3) as well.
Schema oddsSchema() {
  // lastchange is as wide as timeodd in the odds log. Fourteen digits overflow a 32-bit integer
  // but are exact in a 64-bit integer or a double.
  return {C("codmeci", 10), C("bookie", 3),     C("bettype", 7),      N("oddhome", 7, 3),
          N("odddraw", 7, 3), N("oddaway", 7, 3), N("lastchange", 14)};
}

// `timeodd` is the log's sort key; 14 digits hold a full time stamp.
Schema oddsupdSchema() {
  // Two tables share this layout, oddsupd and oddslast, so a change here alters both.
  return {C("codmeci", 10), C("tipodd", 6), N("odd", 7, 3), N("timeodd", 14)};
}

// Values of every kind share one text field; 250 stays just under the 254 characters a FoxPro
// character field can hold.
Schema settingsSchema() { return {C("nume", 25), C("valoare", 250)}; }

// The lock table carries no data the program reads; one field keeps it a
// valid table.
Schema startSchema() { return {C("nume", 10)}; }

TableFormat containerFormat() {
  TableFormat f;
  f.kind = DbfKind::VisualFoxPro;
  // In a Visual FoxPro table the backlink names the database container the table belongs to.
  f.backlink = std::string(tbl::container) + ".dbc";
  return f;
}

TableFormat freeFormat() {
  TableFormat f;
  // The backlink is left unset, which is what makes the table a free one that opens without a
  // container.
  f.kind = DbfKind::VisualFoxPro;
  return f;
}

void registerCoreLayouts(LayoutRegistry& registry) {
  // Tables registered through this lambda carry the container's backlink; those registered through
  // freeTable below don't. Choosing the wrong one changes the table's header, not its fields.
  auto member = [&](std::string_view name, Schema schema) {
    registry.add(Layout{std::string(name), std::move(schema), containerFormat(), false});
  };
  auto freeTable = [&](std::string_view name, Schema schema) {
    registry.add(Layout{std::string(name), std::move(schema), freeFormat(), false});
  };
  member(tbl::meciuri, meciuriSchema());
  member(tbl::echipe, echipeSchema());
  member(tbl::evenimente, evenimenteSchema());
  member(tbl::campionate, campionateSchema());
  member(tbl::jucatori, jucatoriSchema());
  member(tbl::settings, settingsSchema());
  // The same fields as meciuri but outside the container, so one set of match handles serves both
  // tables and a field added to meciuriSchema reaches both.
  freeTable(tbl::meciuricrt, meciuriSchema());
  freeTable(tbl::odds, oddsSchema());
  freeTable(tbl::oddsupd, oddsupdSchema());
  freeTable(tbl::oddslast, oddsupdSchema());
  freeTable(tbl::start, startSchema());
  freeTable(tbl::release, releaseSchema());
}

std::span<const std::string_view> shippedTables() {
  // Static because the returned span doesn't own the names and must not outlive them. Four
  // registered tables are not listed: meciuricrt, odds, oddsupd and oddslast. A new table must be
  // added here separately if it ships, since registering it doesn't put it on this list.
  static const std::string_view kShipped[] = {tbl::meciuri,    tbl::echipe,   tbl::evenimente,
                                              tbl::campionate, tbl::jucatori, tbl::settings,
                                              tbl::start,      tbl::release};
  return kShipped;
}

// ---- field handles ----

MatchFields::MatchFields(const Table& t)
    : codmeci(t.field("codmeci")), sezonul(t.field("sezonul")), etapa(t.field("etapa")),
      datameci(t.field("datameci")), orameci(t.field("orameci")), stare(t.field("stare")),
      stare_e(t.field("stare_e")), codechipa1(t.field("codechipa1")),
      codechipa2(t.field("codechipa2")), txtechipa1(t.field("txtechipa1")),
      txtechipa2(t.field("txtechipa2")), scor1(t.field("scor1")), scor2(t.field("scor2")),
      scorp1(t.field("scorp1")), scorp2(t.field("scorp2")), mgolh(t.field("mgolh")),
      mgola(t.field("mgola")), mgol(t.field("mgol")), place1(t.field("place1")),
      place1a(t.field("place1a")), place2(t.field("place2")), place2d(t.field("place2d")),
      formah(t.field("formah")), formaa(t.field("formaa")), elohomeo(t.field("elohomeo")),
      eloawayo(t.field("eloawayo")), elohomen(t.field("elohomen")), eloawayn(t.field("eloawayn")),
      suth(t.field("suth")), suth1(t.field("suth1")), suth2(t.field("suth2")),
      suta(t.field("suta")), suta1(t.field("suta1")), suta2(t.field("suta2")),
      sutht(t.field("sutht")), sutht1(t.field("sutht1")), sutht2(t.field("sutht2")),
      sutat(t.field("sutat")), sutat1(t.field("sutat1")), sutat2(t.field("sutat2")),
      corh(t.field("corh")), corh1(t.field("corh1")), corh2(t.field("corh2")),
      cora(t.field("cora")), cora1(t.field("cora1")), cora2(t.field("cora2")),
      foulsh(t.field("foulsh")), foulsh1(t.field("foulsh1")), foulsh2(t.field("foulsh2")),
      foulsa(t.field("foulsa")), foulsa1(t.field("foulsa1")), foulsa2(t.field("foulsa2")),
      yellowh(t.field("yellowh")), yellowh1(t.field("yellowh1")), yellowh2(t.field("yellowh2")),
      yellowa(t.field("yellowa")), yellowa1(t.field("yellowa1")), yellowa2(t.field("yellowa2")),
      ballph(t.field("ballph")), ballph1(t.field("ballph1")), ballph2(t.field("ballph2")),
      ballpa(t.field("ballpa")), ballpa1(t.field("ballpa1")), ballpa2(t.field("ballpa2")),
      cotaa(t.field("cotaa")), cotae(t.field("cotae")), cotad(t.field("cotad")),
      cotao0(t.field("cotao0")), cotau0(t.field("cotau0")), cotao1(t.field("cotao1")),
      cotau1(t.field("cotau1")), cotao(t.field("cotao")), cotau(t.field("cotau")),
      cotao3(t.field("cotao3")), cotau3(t.field("cotau3")), cotao4(t.field("cotao4")),
      cotau4(t.field("cotau4")), gg(t.field("gg")), ng(t.field("ng")),
      redhm(t.findField("redhm")), redam(t.findField("redam")) {
  // streaks[i] belongs to kStreakFields[i], so reordering that list also changes what each index
  // means. Of the handles above, only redhm and redam come from findField; the rest use field.
  for (size_t i = 0; i < kStreakFields.size(); ++i) streaks[i] = t.field(kStreakFields[i]);
}

TeamFields::TeamFields(const Table& t)
    : codechipa(t.field("codechipa")), nume(t.field("nume")), sezoane(t.field("sezoane")),
      rating(t.field("rating")), locul(t.field("locul")), locula(t.field("locula")),
      loculd(t.field("loculd")), numebet365(t.field("numebet365")) {}

EventFields::EventFields(const Table& t)
    : codmeci(t.field("codmeci")), sezonul(t.field("sezonul")), codevent(t.field("codevent")),
      minut(t.field("minut")), scor1(t.field("scor1")), scor2(t.field("scor2")),
      elohome(t.field("elohome")), eloaway(t.field("eloaway")) {}

// zones[0] to zones[3] are loc1_1 to loc1_4, and zones[4] to zones[6] are loc2_1 to loc2_3. Code
// that uses an index depends on this order, so a new zone in the first group would shift the
// second.
LeagueFields::LeagueFields(const Table& t)
    : cod(t.field("cod")), tara(t.field("tara")), denumire(t.field("denumire")),
      zones{t.field("loc1_1"), t.field("loc1_2"), t.field("loc1_3"), t.field("loc1_4"),
            t.field("loc2_1"), t.field("loc2_2"), t.field("loc2_3")},
      den3(t.field("den3")) {}

PlayerFields::PlayerFields(const Table& t)
    : cod_echipa(t.field("cod_echipa")), nrjucator(t.field("nrjucator")), nume(t.field("nume")),
      prenume(t.field("prenume")), activ(t.field("activ")), stare(t.field("stare")),
      minute_pr(t.field("minute_pr")), gol_n(t.field("gol_n")), gol_p(t.field("gol_p")),
      gol_n_m(t.field("gol_n_m")), carton_g(t.field("carton_g")), carton_r(t.field("carton_r")),
      jucate_e(t.field("jucate_e")), jucate_t(t.field("jucate_t")), jucate_r(t.field("jucate_r")) {}

OddsFields::OddsFields(const Table& t)
    : codmeci(t.field("codmeci")), bookie(t.field("bookie")), bettype(t.field("bettype")),
      oddhome(t.field("oddhome")), odddraw(t.field("odddraw")), oddaway(t.field("oddaway")),
      lastchange(t.field("lastchange")) {}

// Works on oddsupd and oddslast alike, since both are registered with oddsupdSchema.
OddsLogFields::OddsLogFields(const Table& t)
    : codmeci(t.field("codmeci")), tipodd(t.field("tipodd")), odd(t.field("odd")),
      timeodd(t.field("timeodd")) {}

}  // namespace zelkor
