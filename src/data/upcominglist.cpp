/*
 * Lays out the list of coming matches and resolves its field names into handles. build fixes the
 * order of the fields, meciuriupcomingSchema keeps the finished schema, and the layout registry
 * receives it from there. UpcomingFields then asks an open table for the same names. The two
 * halves are tied by spelling alone, so a field renamed in build has to be renamed in the
 * constructor or in the name helpers too.
 */
#include "data/upcominglist.h"

#include <algorithm>
#include <string>

namespace zelkor::upcoming {

namespace {

// Widths the Parts leave open, chosen here:
// - `league` 30 like the other names; `datamecic` 21, the text before the
//   time-zone shift ("24/25  23/12/25 23:30") being the longer one;
// - `place1`, `place2` 10: "12 (5)" and wider places of the match table
//   fit; `result` 10: "2-1 (1-0)";
// - `verif` 40: a my-games label of 12 characters with " N!", or the
//   markets of the user's bets;
// - flags and run counts one or two characters; form and ELO 6 digits and
//   their difference 7 (signed).
Schema build() {
  const Schema match = meciuriSchema();
  // One definition for the value, average and custom columns, so a change of type here reaches
  // them all. The two sort keys near the end spell out the same type themselves.
  auto value = [](std::string name) { return B(std::move(name), 4); };

  Schema s;
  s.push_back(C("codsteag", 2));
  // The grid's columns 2 to 83.
  s.push_back(C("league", 30));
  s.push_back(C("datamecic", 21));
  s.push_back(matchField("etapa"));
  s.push_back(matchField("txtechipa1"));
  s.push_back(matchField("txtechipa2"));
  s.push_back(value("home_val"));
  s.push_back(value("away_val"));
  for (const char* odd : {"cotaa", "cotae", "cotad", "cotao", "cotau"}) s.push_back(matchField(odd));
  s.push_back(C("result", 10));
  s.push_back(N("formaeloh", 6));
  s.push_back(N("formaeloa", 6));
  s.push_back(N("formadif", 7));
  s.push_back(C("h2h", kHeadToHeadWidth));
  s.push_back(C("place1", 10));
  s.push_back(C("place2", 10));
  s.push_back(C("alert", kAlertWidth));
  // The added 0 keeps these names apart from the stems: suth0 does not stop the loop over the
  // match fields below from adding a field named suth.
  for (std::string_view stem : {"suth", "suta", "sutht", "sutat", "corh", "cora", "foulsh", "foulsa", "yellowh",
                                "yellowa", "ballph", "ballpa"})
    s.push_back(N(std::string(stem) + "0", 3));
  for (const char* run : {"swinh", "sdrawh", "slosth", "sscoreh", "sreceiveh", "soverh", "sunderh", "swina",
                          "sdrawa", "slosta", "sscorea", "sreceivea", "sovera", "sundera"})
    s.push_back(C(run, 2));
  s.push_back(C("verif", 40));
  s.push_back(value("avghome"));
  s.push_back(value("avgaway"));
  s.push_back(L("lineselect"));
  for (const char* odd : {"cotao0", "cotau0", "cotao1", "cotau1", "cotao3", "cotau3", "cotao4", "cotau4", "gg", "ng"})
    s.push_back(matchField(odd));
  // Column 1 went in above as plain home_val, so the numbers start at 2. The constructor loops up
  // to kValueColumns, so a sixth value column would need this loop, the away one and both sample
  // size loops to go further as well.
  for (int k = 2; k <= 5; ++k) s.push_back(value("home_val_" + std::to_string(k)));
  for (int k = 2; k <= 5; ++k) s.push_back(value("away_val_" + std::to_string(k)));
  s.push_back(value("customh"));
  s.push_back(value("customa"));
  for (int k = 1; k <= 5; ++k) s.push_back(N("wdlh" + std::to_string(k), 1));
  for (int k = 1; k <= 5; ++k) s.push_back(N("wdla" + std::to_string(k), 1));
  // These two end the first kGridColumns fields: 21 up to alert, 12 statistics make 33, 14 runs
  // 47, verif to lineselect 51, ten odds 61, eight value columns 69, customh and customa 71, ten
  // wdl fields 81, and these 83. A column added or removed above moves that border.
  s.push_back(value("custom3"));
  s.push_back(value("custom4"));

  // Every other field of the match record, as the match table has it.
  for (const FieldDef& d : match) {
    // Only the name decides: a field already listed keeps the type, width and place given above,
    // and the match table's own definition of it is passed over. Fields pushed after this loop are
    // not compared, so their names must be new.
    auto same = [&](const FieldDef& e) { return e.name == d.name; };
    if (std::none_of(s.begin(), s.end(), same)) s.push_back(d);
  }

  // Computed fields that are no grid column.
  s.push_back(C("place1t", 3));
  s.push_back(C("place2t", 3));
  s.push_back(N("kickoff", 1));
  s.push_back(N("home_val3", 6));
  for (int k = 2; k <= 5; ++k) s.push_back(N("home_val3" + std::to_string(k), 6));
  s.push_back(N("away_val3", 6));
  for (int k = 2; k <= 5; ++k) s.push_back(N("away_val3" + std::to_string(k), 6));
  s.push_back(N("lavghome", 1));
  s.push_back(N("lavgaway", 1));
  s.push_back(N("h2hflag", 1));
  s.push_back(N("jucatori1", 1));
  s.push_back(N("jucatori2", 1));
  s.push_back(N("myteams1", 1));
  s.push_back(N("myteams2", 1));
  for (const char* m : {"cotaam", "cotaem", "cotadm", "cotaom", "cotaum"}) s.push_back(N(m, 1));
  // selectat10 and selectatc4 fill all ten characters of a field name, so these stems cannot grow.
  for (int k = 1; k <= 10; ++k) s.push_back(L("selectat" + std::to_string(k)));
  for (int k = 1; k <= 4; ++k) s.push_back(L("selectatc" + std::to_string(k)));
  // The result sort key of the header sorts: `rezultatsort` cut to the
  // ten characters a field name has.
  s.push_back(B("rezultatso", 4));
  s.push_back(B("h2hsort", 4));
  s.push_back(C("country", 20));
  return s;
}

// Name of value column k of a side: k = 1 gives home_val, k = 3 gives home_val_3. The second
// underscore matters, since home_val3 without it is the sample size of column 1.
std::string valueName(const char* side, int k) {
  return std::string(side) + (k == 1 ? "_val" : "_val_" + std::to_string(k));
}
// Name of the sample size that belongs to value column k: k = 1 gives home_val3, k = 3 gives
// home_val33. The first 3 is part of the stem and not the column's number.
std::string gamesName(const char* side, int k) {
  return std::string(side) + "_val3" + (k == 1 ? "" : std::to_string(k));
}

}  // namespace

Schema meciuriupcomingSchema() {
  // Built on the first call and kept; callers get a copy, so changing theirs leaves the kept one
  // as it was.
  static const Schema schema = build();
  return schema;
}

void registerUpcomingListLayout(LayoutRegistry& registry) {
  registry.add(std::string(tbl::meciuriupcoming), meciuriupcomingSchema(), true);
}

Table& openUpcomingList(TableStore& store) { return store.open(slot::meciuriupcoming, tbl::meciuriupcoming, true); }

// The MatchFields base can be resolved on this table because build takes over every field name of
// the match record.
UpcomingFields::UpcomingFields(const Table& t)
    : MatchFields(t),
      codsteag(t.field("codsteag")), league(t.field("league")), datamecic(t.field("datamecic")),
      result(t.field("result")), h2h(t.field("h2h")), h2hflag(t.field("h2hflag")), alert(t.field("alert")),
      verif(t.field("verif")), country(t.field("country")), formaeloh(t.field("formaeloh")),
      formaeloa(t.field("formaeloa")), formadif(t.field("formadif")), place1t(t.field("place1t")),
      place2t(t.field("place2t")), kickoff(t.field("kickoff")), lineselect(t.field("lineselect")),
      avghome(t.field("avghome")), avgaway(t.field("avgaway")), lavghome(t.field("lavghome")),
      lavgaway(t.field("lavgaway")), jucatori1(t.field("jucatori1")), jucatori2(t.field("jucatori2")),
      myteams1(t.field("myteams1")), myteams2(t.field("myteams2")), customh(t.field("customh")),
      customa(t.field("customa")), custom3(t.field("custom3")), custom4(t.field("custom4")),
      rezultatsort(t.field("rezultatso")), h2hsort(t.field("h2hsort")) {
  for (int k = 1; k <= kValueColumns; ++k) {
    homeValue[size_t(k - 1)] = t.field(valueName("home", k));
    awayValue[size_t(k - 1)] = t.field(valueName("away", k));
    homeGames[size_t(k - 1)] = t.field(gamesName("home", k));
    awayGames[size_t(k - 1)] = t.field(gamesName("away", k));
  }
  for (size_t i = 0; i < kPeriodStatStems.size(); ++i) periodStat[i] = t.field(std::string(kPeriodStatStems[i]) + "0");
  size_t i = 0;
  // The position in this list is the index in runs, so the order has to stay that of the header.
  // The array holds exactly these 14 and the index is not checked: a further name needs a larger
  // array first.
  for (const char* run : {"swinh", "sdrawh", "slosth", "sscoreh", "sreceiveh", "soverh", "sunderh", "swina",
                          "sdrawa", "slosta", "sscorea", "sreceivea", "sovera", "sundera"})
    runs[i++] = t.field(run);
  for (int k = 1; k <= 5; ++k) {
    wdlh[size_t(k - 1)] = t.field("wdlh" + std::to_string(k));
    wdla[size_t(k - 1)] = t.field("wdla" + std::to_string(k));
  }
  i = 0;
  for (const char* m : {"cotaam", "cotaem", "cotadm", "cotaom", "cotaum"}) movement[i++] = t.field(m);
  for (int k = 1; k <= 10; ++k) selectat[size_t(k - 1)] = t.field("selectat" + std::to_string(k));
  for (int k = 1; k <= 4; ++k) selectatc[size_t(k - 1)] = t.field("selectatc" + std::to_string(k));
}

}  // namespace zelkor::upcoming
