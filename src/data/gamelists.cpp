/*
 * Builds the layouts of the two game lists and the filter catalogue, puts them in the registry and
 * resolves field handles by name. The game list layout is derived from the match schema on each
 * call, so a change there reaches both lists without an edit here.
 */
#include "data/gamelists.h"

#include <algorithm>

#include "data/coretables.h"

namespace zelkor {

Schema gameListSchema() {
  const Schema match = meciuriSchema();
  // Returns a pointer into match, which stays unchanged while the pointers are in use; the
  // definitions are copied into s.
  auto matchField = [&](std::string_view name) -> const FieldDef* {
    for (const FieldDef& d : match)
      if (sameName(d.name, name)) return &d;
    return nullptr;
  };
  Schema s;
  for (std::string_view name : kGameListShownFields) {
    if (const FieldDef* d = matchField(name)) s.push_back(*d);
    else s.push_back(N(std::string(name), 6));  // a rating change: -9999 to 99999
  }
  // Tests against s as it grows, so a field already placed among the shown ones is not added a
  // second time.
  for (const FieldDef& d : match)
    if (std::none_of(s.begin(), s.end(), [&](const FieldDef& x) { return sameName(x.name, d.name); }))
      s.push_back(d);
  s.push_back(N("flag", 1));
  s.push_back(N("rezultat", 1));
  return s;
}

Schema customfiltersSchema() { return {C("name", 60), C("user", 30), M("descriere"), L("privat")}; }

void registerGameListLayouts(LayoutRegistry& registry) {
  // The last argument is true for the two lists held in memory and false for the catalogue, which
  // is a file.
  registry.add(std::string(tbl::upsetsgrid), gameListSchema(), true);
  registry.add(std::string(tbl::filtersgrid), gameListSchema(), true);
  registry.add(Layout{std::string(tbl::customfilters), customfiltersSchema(), freeFormat(), false});
}

GameListFields::GameListFields(const Table& t)
    : codmeci(t.field("codmeci")), sezonul(t.field("sezonul")), datameci(t.field("datameci")),
      orameci(t.field("orameci")), etapa(t.field("etapa")), stare(t.field("stare")),
      codechipa1(t.field("codechipa1")), codechipa2(t.field("codechipa2")), scor1(t.field("scor1")),
      scor2(t.field("scor2")), scorp1(t.field("scorp1")), scorp2(t.field("scorp2")), cotaa(t.field("cotaa")),
      cotae(t.field("cotae")), cotad(t.field("cotad")), cotao(t.field("cotao")), cotau(t.field("cotau")),
      elohomeo(t.field("elohomeo")), eloawayo(t.field("eloawayo")), elohomen(t.field("elohomen")),
      eloawayn(t.field("eloawayn")), elohomedif(t.field("elohomedif")), eloawaydif(t.field("eloawaydif")),
      flag(t.field("flag")), rezultat(t.field("rezultat")) {}

FilterCatalogueFields::FilterCatalogueFields(const Table& t)
    : name(t.field("name")), user(t.field("user")), descriere(t.field("descriere")), privat(t.field("privat")) {}

}  // namespace zelkor
