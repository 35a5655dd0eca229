// The core table layouts: registered, written to files that other readers
// accept, and resolved to field handles.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/store.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

// The registry is filled once and then looked up by name, so a core table added without its layout
// fails here and not when its file is first created.
TEST(CoreTables, EveryLayoutIsRegisteredAndValid) {
  LayoutRegistry reg;
  registerCoreLayouts(reg);
  for (std::string_view name : {tbl::meciuri, tbl::meciuricrt, tbl::echipe, tbl::evenimente, tbl::campionate,
                                tbl::jucatori, tbl::odds, tbl::oddsupd, tbl::oddslast, tbl::settings, tbl::start,
                                tbl::release}) {
    SCOPED_TRACE(std::string(name));
    const Layout* l = reg.find(name);
    ASSERT_NE(l, nullptr);
    // A DBF header keeps each field name in eleven bytes with a closing zero, so ten characters is
    // the longest name other readers get back whole.
    for (const FieldDef& d : l->schema) EXPECT_LE(d.name.size(), 10u) << d.name;
  }
  for (std::string_view name : shippedTables()) EXPECT_NE(reg.find(name), nullptr) << name;
  // The backlink ties a table file to its database container; an empty one makes it a free table,
  // which opens without any container.
  EXPECT_EQ(reg.find(tbl::meciuri)->format.backlink, "zelkor.dbc");
  EXPECT_TRUE(reg.find(tbl::odds)->format.backlink.empty());
}

TEST(CoreTables, WidthsReadersRelyOn) {
  Table m("meciuri", meciuriSchema());
  // Looks the field up by name first, so a renamed field fails here as well as a resized one.
  auto width = [&](const char* f) { return m.def(m.field(f)).width; };
  EXPECT_EQ(width("codmeci"), 10);
  EXPECT_EQ(width("sezonul"), 2);
  EXPECT_EQ(width("orameci"), 4);
  EXPECT_EQ(width("mgolh"), 90);
  EXPECT_EQ(width("mgola"), 90);
  EXPECT_EQ(width("codechipa2"), 5);
  // Each streak field is 28 wide, exactly the length of the digits the round trip below puts into
  // the twelfth one.
  for (std::string_view s : kStreakFields) EXPECT_EQ(m.def(m.field(s)).width, 28);
  Table settings("settings", settingsSchema());
  EXPECT_EQ(settings.def(settings.field("nume")).width, 25);
  EXPECT_EQ(settings.def(settings.field("valoare")).width, 250);
}

TEST(CoreTables, AMatchRecordSurvivesItsFile) {
  TempDir dir;
  auto files = makeRealFiles();
  Path p = dir / "meciuri.dbf";
  {
    // The inner block ends the writing table's life before the file is opened again, so the checks
    // below read what reached the file and not the writer's memory.
    Table t = Table::create(*files, p, meciuriSchema(), containerFormat());
    MatchFields f(t);
    int r = t.append();
    t.setStr(f.codmeci, r, "0101000001");
    t.setDate(f.datameci, r, Date::fromYmd(2025, 3, 1));
    // 44 zeros, the D and 45 zeros make 90 characters, the full field width; the D is therefore
    // found at index 44, and any shift or trimming would move it.
    t.setStr(f.mgolh, r, std::string(44, '0') + "D" + std::string(45, '0'));
    t.setNum(f.cotaa, r, 1.833);
    t.setNum(f.elohomeo, r, 12345);
    t.setNum(f.formah, r, -50);
    t.setStr(f.streaks[11], r, "0102030405060701020304050607");
  }
  Table t = Table::open(*files, p);
  MatchFields f(t);
  // Record numbers start at 1, so the one appended row is record 1 in the reopened table.
  EXPECT_EQ(t.str(f.codmeci, 1), "0101000001");
  EXPECT_EQ(t.date(f.datameci, 1), Date::fromYmd(2025, 3, 1));
  EXPECT_EQ(t.str(f.mgolh, 1)[44], 'D');
  EXPECT_DOUBLE_EQ(t.num(f.cotaa, 1), 1.833);
  EXPECT_DOUBLE_EQ(t.num(f.formah, 1), -50);
  EXPECT_EQ(t.str(f.streaks[11], 1).size(), 28u);
}

TEST(CoreTables, HandlesNameTheMissingField) {
  Table t("lmeciuri", {C("codmeci", 10)});
  // The braces matter: MatchFields(t) as a statement would declare a new variable t instead of
  // building handles from the table.
  EXPECT_THROW(MatchFields{t}, Failure);
  Table teams("echipe", echipeSchema());
  EXPECT_NO_THROW(TeamFields{teams});
  Table events("evenimente", evenimenteSchema());
  EXPECT_NO_THROW(EventFields{events});
  Table players("jucatori", jucatoriSchema());
  EXPECT_NO_THROW(PlayerFields{players});
  Table log("oddsupd", oddsupdSchema());
  EXPECT_NO_THROW(OddsLogFields{log});
}

}  // namespace
