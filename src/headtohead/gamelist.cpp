/*
 * Defines the row layout shared by the two head-to-head game lists, declares and opens the lists
 * as work tables, and resolves their fields to handles. Layout and handles meet by field name, so
 * a field renamed in gameListSchema must be renamed in GameListFields as well.
 */
#include "headtohead/gamelist.h"

#include <cstdio>

#include "data/coretables.h"
#include "headtohead/scenarioslots.h"
#include "platform/failure.h"

namespace zelkor::headtohead {

namespace {

// Fields copied from the match record keep its definitions, so a copy
// takes every value over as it is.
}  // namespace

// Pads to two digits, so 5 gives "g05"; the layout and the handles both take their marker names
// from here.
std::string minuteFieldName(int minute) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "g%02d", minute);
  return buf;
}

Schema gameListSchema() {
  Schema s;
  auto same = [&](const char* f) { s.push_back(matchField(f)); };
  same("sezonul");
  same("datameci");
  same("etapa");
  s.push_back(C("txtechipa1", kNameWidth));
  s.push_back(C("txtechipa2", kNameWidth));
  for (const char* f : {"scor1", "scor2", "scorp1", "scorp2"}) same(f);
  for (std::string_view odd : kOddsFields) s.push_back(matchField(odd));
  // Before this loop stand 3 + 2 + 4 + 15 fields; the 90 markers bring them to 114, the
  // kGridFields shown by position. A new field therefore belongs after the loop.
  for (int minute = 1; minute <= kMinuteFields; ++minute) s.push_back(N(minuteFieldName(minute), 1));
  for (const char* f : {"codmeci", "codechipa1", "codechipa2", "stare", "mgolh", "mgola", "elohomeo", "eloawayo"})
    same(f);
  s.push_back(N("rezultat", 1));
  // Full-time goals beside the window's, for the profit.
  s.push_back(matchField("scor1"));
  // The copied definition still bears the name scor1, which the list already has. back() is the
  // entry just pushed, so the renaming must directly follow the push.
  s.back().name = "scorft1";
  s.push_back(matchField("scor2"));
  s.back().name = "scorft2";
  return s;
}

void registerHeadToHeadLayouts(LayoutRegistry& registry) {
  registry.add(std::string(tbl::meciurigridh2hhome), gameListSchema(), true);
  registry.add(std::string(tbl::meciurigridh2haway), gameListSchema(), true);
  registerScenarioSlotLayouts(registry);
}

void openHeadToHeadWorkTables(TableStore& store) {
  store.open(slot::meciurigridh2hhome, tbl::meciurigridh2hhome, true);
  store.open(slot::meciurigridh2haway, tbl::meciurigridh2haway, true);
}

GameListFields::GameListFields(const Table& t)
    : sezonul(t.field("sezonul")),
      datameci(t.field("datameci")),
      etapa(t.field("etapa")),
      txtechipa1(t.field("txtechipa1")),
      txtechipa2(t.field("txtechipa2")),
      scor1(t.field("scor1")),
      scor2(t.field("scor2")),
      scorp1(t.field("scorp1")),
      scorp2(t.field("scorp2")),
      cotaa(t.field("cotaa")),
      cotae(t.field("cotae")),
      cotad(t.field("cotad")),
      cotao0(t.field("cotao0")),
      cotau0(t.field("cotau0")),
      cotao1(t.field("cotao1")),
      cotau1(t.field("cotau1")),
      cotao(t.field("cotao")),
      cotau(t.field("cotau")),
      cotao3(t.field("cotao3")),
      cotau3(t.field("cotau3")),
      cotao4(t.field("cotao4")),
      cotau4(t.field("cotau4")),
      gg(t.field("gg")),
      ng(t.field("ng")),
      codmeci(t.field("codmeci")),
      codechipa1(t.field("codechipa1")),
      codechipa2(t.field("codechipa2")),
      stare(t.field("stare")),
      mgolh(t.field("mgolh")),
      mgola(t.field("mgola")),
      elohomeo(t.field("elohomeo")),
      eloawayo(t.field("eloawayo")),
      rezultat(t.field("rezultat")),
      scorft1(t.field("scorft1")),
      scorft2(t.field("scorft2")) {
  // Minute m lies at index m - 1, so minutes[0] is g01 and minutes[89] is g90.
  for (int m = 1; m <= kMinuteFields; ++m) minutes[size_t(m - 1)] = t.field(minuteFieldName(m));
}

}  // namespace zelkor::headtohead
