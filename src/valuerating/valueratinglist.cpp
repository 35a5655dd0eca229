/*
 * Lays out the columns of the value list and gives the rest of the module fast access to them. One
 * table of names ties each market number to its five fields; the schema builder and the handle
 * constructor both read it, so the two agree on market fields by construction. The remaining names
 * are written out twice, in the schema and in the constructor, and a rename has to be made in
 * both. Column order is decided by the schema alone, since handles are found by name.
 */
#include "valuerating/valueratinglist.h"

#include <string>

#include "data/coretables.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::valuerating {

namespace {

// Probabilities are millionths in percent (four decimals); fair odds reach
// 1,000,000 for a chance of one in a million.
FieldDef probability(std::string_view name) { return N(std::string(name), 9, 4); }
// Six decimals hold the dearest fair price in 14 characters: a chance of 1 millionth gives
// 1000000.000000.
FieldDef fairPrice(std::string_view name) { return N(std::string(name), 15, 6); }
// Means and shares of earlier games, kept as computed.
FieldDef figure(const std::string& name) { return N(name, 20, 10); }

}  // namespace

// The position in this array is the market number, so rows must stay in ValueMarket order: entry 3
// is kMOver25 and must name the over 2.5 fields. A swapped pair would compile and silently price
// one market with another's odds. The array is built once, and callers may keep the reference.
const std::array<MarketFieldNames, kValueMarkets>& marketFieldNames() {
  static const std::array<MarketFieldNames, kValueMarkets> names = {{
      {"cotaa", "homeoddsc", "homeprob", "highhome", "highprobh"},
      {"cotae", "drawoddsc", "drawprob", "highdraw", "highprobd"},
      {"cotad", "awayoddsc", "awayprob", "highaway", "highproba"},
      {"cotao", "overoddsc", "overprob", "highover", "highprobo"},
      {"cotau", "underoddsc", "underprob", "highunder", "highprobu"},
      {"gg", "ggodds", "ggprob", "highgg", "highprobgg"},
      {"ng", "ngodds", "ngprob", "highng", "highprobng"},
      {"cotao0", "overodds0", "overprob0", "highover0", "highprobo0"},
      {"cotau0", "underodds0", "underprob0", "highunder0", "highprobu0"},
      {"cotao1", "overodds1", "overprob1", "highover1", "highprobo1"},
      {"cotau1", "underodds1", "underprob1", "highunder1", "highprobu1"},
      {"cotao3", "overodds3", "overprob3", "highover3", "highprobo3"},
      {"cotau3", "underodds3", "underprob3", "highunder3", "highprobu3"},
      {"cotao4", "overodds4", "overprob4", "highover4", "highprobo4"},
      {"cotau4", "underodds4", "underprob4", "highunder4", "highprobu4"},
  }};
  return names;
}

// The push order is the column order. The fields up to the last market line make up the 86 grid
// columns, so one added or removed before that point shifts the grid and must be matched in
// kValueGridFields.
Schema valueRatingSchema() {
  const auto& mk = marketFieldNames();
  Schema s;
  auto same = [&](std::string_view f) { s.push_back(matchField(f)); };
  // A market line of the grid: probability, fair odds, offered odds.
  auto line = [&](int market) {
    s.push_back(probability(mk[size_t(market)].prob));
    s.push_back(fairPrice(mk[size_t(market)].fair));
    same(mk[size_t(market)].offered);
  };
  s.push_back(C("codsteag", 2));
  s.push_back(C("alert", 24));
  s.push_back(C("verif", 12));
  s.push_back(C("league", 40));
  s.push_back(C("datamecic", 14));
  same("etapa");
  same("txtechipa1");
  same("txtechipa2");
  // Traced: kMUnder25 is 4, so this adds underprob, underoddsc and cotau.
  line(kMUnder25);
  line(kMOver25);
  same("elohomeo");
  same("eloawayo");
  s.push_back(figure("totalgh"));
  s.push_back(figure("totalga"));
  s.push_back(C("result", 12));
  for (const char* f : {"scoredh", "scoreda", "receivedh", "receiveda", "gga", "ggh", "ngh", "nga"})
    s.push_back(figure(f));
  s.push_back(N("validated", 8));
  line(kMHome);
  line(kMDraw);
  line(kMAway);
  s.push_back(N("elodiff", 8, 2));
  for (const char* f : {"scodiff", "recdiff", "totaldiff"}) s.push_back(figure(f));
  s.push_back(C("place1", 10));
  s.push_back(C("place2", 10));
  // Room for five entries of 13 characters, such as "1-0 (12.34); ", which is what priceSample
  // writes.
  s.push_back(C("score", 65));
  // Makes gh0 to gh4, then ga0 to ga4. One decimal is exact, because the shares are whole tenths
  // of a percent.
  for (const char* side : {"gh", "ga"})
    for (int k = 0; k < 5; ++k) s.push_back(N(side + std::to_string(k), 5, 1));
  same("formah");
  same("formaa");
  line(kMGG);
  line(kMNG);
  // Under stands before over here, the reverse of the market numbering, so a plain loop over the
  // numbers would misplace columns.
  for (int market : {kMUnder05, kMOver05, kMUnder15, kMOver15, kMUnder35, kMOver35, kMUnder45, kMOver45}) line(market);

  // Column 87, the first one outside the grid.
  for (const char* f : {"codmeci", "datameci", "orameci", "sezonul", "codechipa1", "codechipa2", "scor1", "scor2",
                        "scorp1", "scorp2", "stare", "place1a", "place2d", "elohomen", "eloawayn", "mgolh", "mgola",
                        "mgol"})
    same(f);
  for (const char* stat : {"suth", "sutht", "corh", "foulsh", "ballph", "suta", "sutat", "cora", "foulsa", "ballpa"}) {
    // A std::string is needed for the suffixes: suth gives suth, suth1 and suth2.
    const std::string b = stat;
    same(b);
    same(b + "1");
    same(b + "2");
  }
  for (std::string_view streak : kStreakFields) same(streak);
  // One digit is enough for 0 none, 1 back or 2 lay. All fifteen value flags come first, then the
  // fifteen probability flags.
  for (const auto& f : mk) s.push_back(N(std::string(f.value), 1));
  for (const auto& f : mk) s.push_back(N(std::string(f.probFlag), 1));
  s.push_back(D("today"));
  s.push_back(C("country", 40));
  // The red cards of the match, for the advanced goals window's in-play
  // tests over the list's games.
  same("redhm");
  same("redam");
  return s;
}

void registerValueRatingLayouts(LayoutRegistry& registry) {
  registry.add(std::string(tbl::ratingv), valueRatingSchema(), true);
  registry.add(std::string(tbl::ratingv1), valueRatingSchema(), true);
}

// Resolves each name once, so passes such as highlightList and viewRows can build this at their
// start and then reach columns without further name lookups.
ValueRatingFields::ValueRatingFields(const Table& t)
    : codsteag(t.field("codsteag")),
      alert(t.field("alert")),
      verif(t.field("verif")),
      league(t.field("league")),
      datamecic(t.field("datamecic")),
      etapa(t.field("etapa")),
      txtechipa1(t.field("txtechipa1")),
      txtechipa2(t.field("txtechipa2")),
      elohomeo(t.field("elohomeo")),
      eloawayo(t.field("eloawayo")),
      totalgh(t.field("totalgh")),
      totalga(t.field("totalga")),
      result(t.field("result")),
      scoredh(t.field("scoredh")),
      scoreda(t.field("scoreda")),
      receivedh(t.field("receivedh")),
      receiveda(t.field("receiveda")),
      gga(t.field("gga")),
      ggh(t.field("ggh")),
      ngh(t.field("ngh")),
      nga(t.field("nga")),
      validated(t.field("validated")),
      elodiff(t.field("elodiff")),
      scodiff(t.field("scodiff")),
      recdiff(t.field("recdiff")),
      totaldiff(t.field("totaldiff")),
      place1(t.field("place1")),
      place2(t.field("place2")),
      score(t.field("score")),
      formah(t.field("formah")),
      formaa(t.field("formaa")),
      codmeci(t.field("codmeci")),
      datameci(t.field("datameci")),
      orameci(t.field("orameci")),
      sezonul(t.field("sezonul")),
      codechipa1(t.field("codechipa1")),
      codechipa2(t.field("codechipa2")),
      scor1(t.field("scor1")),
      scor2(t.field("scor2")),
      scorp1(t.field("scorp1")),
      scorp2(t.field("scorp2")),
      stare(t.field("stare")),
      place1a(t.field("place1a")),
      place2d(t.field("place2d")),
      today(t.field("today")),
      country(t.field("country")) {
  for (int k = 0; k < 5; ++k) {
    gh[size_t(k)] = t.field("gh" + std::to_string(k));
    ga[size_t(k)] = t.field("ga" + std::to_string(k));
  }
  // The array's size sets the bound, so kStreakFields must have at least twelve names.
  for (size_t i = 0; i < streaks.size(); ++i) streaks[i] = t.field(kStreakFields[i]);
  const auto& mk = marketFieldNames();
  // Index k stays the market number in all five arrays, which lets viewRows turn list item 3 into
  // value[0], the home flag.
  for (size_t k = 0; k < mk.size(); ++k) {
    offered[k] = t.field(mk[k].offered);
    fair[k] = t.field(mk[k].fair);
    prob[k] = t.field(mk[k].prob);
    value[k] = t.field(mk[k].value);
    probFlag[k] = t.field(mk[k].probFlag);
  }
}

}  // namespace zelkor::valuerating
