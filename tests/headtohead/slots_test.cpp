// The saved scenario slots and the panels' saved defaults.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/coretables.h"
#include "fixture.h"
#include "headtohead/panel.h"
#include "headtohead/scenarioslots.h"
#include "platform/text.h"
#include "support/tempdir.h"

namespace zelkor::headtohead::testing {
namespace {

using football::Side;
using O = ScenarioOptions;

// Each test ships the two tables into the fixture's data folder, saves or loads through the
// production functions, and then opens the files again with read(), so the assertions see what
// reached the disk. Both sides share the names table: home slot n is row n and away slot n is row
// 15 + n, which makes away slot 3 row 18. In the values table a row is a control and a column such
// as h3 or a3 is a side's slot.
class Slots : public ::testing::Test {
 protected:
  Slots() { std::filesystem::create_directories(f.ctx().tables().dataFolder()); }
  // The shipped tables: `rows` controls (plus the names given), `names`
  // slot names.
  void ship(int names = 30, std::vector<std::string> extra = {}) {
    TableStore& store = f.ctx().tables();
    {
      Table v = Table::create(f.realFiles(), store.pathFor("filtersh2h"), scenarioValuesSchema(), freeFormat());
      // The extra names come first, so with extras the control rows shift down and a loader that
      // relied on row positions would read the wrong ones.
      for (const auto& c : football::scenarioControls()) extra.push_back(std::string(c.name));
      for (const std::string& n : extra) {
        const int r = v.append();
        v.setStr(v.field("name"), r, "  " + n);
        // Field 0 is left out, and every slot column starts at 1. A cell that still reads 1 later
        // was not written, provided the test saves some other value.
        for (int i = 1; i < v.fieldCount(); ++i) v.setNum(Field{i}, r, 1);
      }
    }
    Table t = Table::create(f.realFiles(), store.pathFor("filtersh2hname"), scenarioNamesSchema(), freeFormat());
    for (int r = 1; r <= names; ++r) t.setStr(t.field("name"), t.append(), "Nothing here");
  }
  Table read(std::string_view name) { return Table::open(f.realFiles(), f.ctx().tables().pathFor(name)); }
  // Names are trimmed before comparing because ship() indents them by two blanks. A control
  // without a row gives -1, which no test here expects.
  double value(std::string_view control, std::string_view column) {
    Table t = read("filtersh2h");
    for (int r : t.rows())
      if (text::trim(t.str(t.field("name"), r)) == control) return t.num(t.field(column), r);
    return -1;
  }
  Fixture f;
};

TEST_F(Slots, SavingWritesOnlyTheSidesRowAndColumn) {
  ship();
  O o;
  o[O::Venue] = 2;
  o[O::ScoreMinute1] = 33;
  EXPECT_TRUE(saveScenarioSlot(f.ctx(), Side::Away, 3, "  Late goals ", o));
  EXPECT_EQ(f.prompter.toldLines(), std::vector<std::string>{"Save filter.: The filter has been saved."});
  Table names = read("filtersh2hname");
  // Away slot 3 lands in row 15 + 3 = 18; row 3, which belongs to home slot 3, must keep its
  // placeholder.
  EXPECT_EQ(text::trim(names.str(names.field("name"), 18)), "Late goals");
  EXPECT_EQ(text::trim(names.str(names.field("name"), 3)), "Nothing here");
  EXPECT_EQ(value("spnscormin", "a3"), 33);
  EXPECT_EQ(value("cmbvenue", "a3"), 2);
  EXPECT_EQ(value("spnscormin", "h3"), 1);
  EXPECT_FALSE(f.ctx().tables().isOpen(slot::filtersh2h));  // open only while the handler runs
  EXPECT_FALSE(f.ctx().tables().isOpen(slot::filtersh2hname));

  // Slot 15 is the last home slot. The first save stores 33 in spnscormin, so the 1 read back
  // after the second proves that the defaults replaced it. Row 16, directly below, belongs to away
  // slot 1 and must stay as shipped.
  EXPECT_TRUE(saveScenarioSlot(f.ctx(), Side::Home, 15, "Last", o));  // and overwrites without asking
  EXPECT_TRUE(saveScenarioSlot(f.ctx(), Side::Home, 15, "Last again", O()));
  EXPECT_EQ(value("spnscormin", "h15"), 1);
  EXPECT_EQ(*scenarioSlotName(f.ctx().tables(), Side::Home, 15), "Last again");
  EXPECT_EQ(*scenarioSlotName(f.ctx().tables(), Side::Away, 1), "Nothing here");  // row 16
}

TEST_F(Slots, ABlankNameIsRefusedAndNothingWritten) {
  ship();
  // The placeholder counts as no name at all, even with blanks around it, since a slot saved under
  // it would look unused.
  for (const char* name : {"", "   ", " Nothing here "}) {
    SCOPED_TRACE(name);
    f.prompter.prompts.clear();
    EXPECT_FALSE(saveScenarioSlot(f.ctx(), Side::Home, 2, name, O()));
    EXPECT_EQ(f.prompter.toldLines(), std::vector<std::string>{"Saving: Please give a name to this filter."});
  }
  // The second score minute defaults to 90, so a stray write of the default options would have
  // changed the shipped 1.
  EXPECT_EQ(value("spnscormin2", "h2"), 1);
}

TEST_F(Slots, LoadingSetsTheControlsThroughTheTable) {
  // Two rows that match no savable control; loading has to pass over them without failing or
  // disturbing the others.
  ship(30, {"cmbunknown", "lblteam"});
  O o;
  o[O::Score1] = 7;
  o[O::ScoredTo] = 80;
  ASSERT_TRUE(saveScenarioSlot(f.ctx(), Side::Home, 4, "Seven", o));
  // A value outside its control's range is clamped.
  {
    // Changes the file behind the production code's back: 9 goals is above the control's maximum,
    // and the load below must return 5.
    Table t = read("filtersh2h");
    for (int r : t.rows())
      if (text::trim(t.str(t.field("name"), r)) == "spngoalsscored") t.setNum(t.field("h4"), r, 9);
  }
  O loaded;
  EXPECT_EQ(*loadScenarioSlot(f.ctx(), Side::Home, 4, loaded), "Seven");
  EXPECT_EQ(loaded[O::Score1], 7);
  EXPECT_EQ(loaded[O::ScoredTo], 80);
  EXPECT_EQ(loaded[O::ScoredHigh], 5);
  // Only column h4 was saved, so the away load reads column a4, where everything is still 1.
  O away;
  ASSERT_TRUE(loadScenarioSlot(f.ctx(), Side::Away, 4, away));
  EXPECT_EQ(away[O::Score1], 1);
}

TEST_F(Slots, MissingTablesAndShortNames) {
  O o;
  // Nothing has been shipped yet. Load and save each report their own message, while asking for a
  // slot name fails silently, which is why just two lines are expected.
  EXPECT_FALSE(loadScenarioSlot(f.ctx(), Side::Home, 1, o));
  EXPECT_FALSE(saveScenarioSlot(f.ctx(), Side::Home, 1, "x", o));
  EXPECT_FALSE(scenarioSlotName(f.ctx().tables(), Side::Home, 1));
  EXPECT_EQ(f.prompter.toldLines(),
            (std::vector<std::string>{
                "Saving: Something is wrong. The operation is not possible. Please update your copy.",
                "Saving: Something is wrong. Saving is not possible. Please update your copy."}));
  // With two name rows, away slot 2 points at row 17, which doesn't exist. Reading it yields the
  // placeholder, and saving extends the table to exactly 15 + 2 = 17 records.
  ship(2);
  EXPECT_EQ(*scenarioSlotName(f.ctx().tables(), Side::Away, 2), "Nothing here");
  ASSERT_TRUE(saveScenarioSlot(f.ctx(), Side::Away, 2, "Grown", o));
  EXPECT_EQ(read("filtersh2hname").recordCount(), 17);
  EXPECT_EQ(*scenarioSlotName(f.ctx().tables(), Side::Away, 2), "Grown");
}

TEST_F(Slots, AnotherReaderReadsTheWrittenTables) {
  ship();
  O o;
  o[O::ResultMinute2] = 77;
  ASSERT_TRUE(saveScenarioSlot(f.ctx(), Side::Away, 3, "Peer", o));
  // Python indexes from zero, so n[17] is row 18, away slot 3. The script uses only single quotes
  // because the shell command wraps it in double quotes.
  const std::string script =
      "import dbfread,sys\n"
      "n=[r['NAME'].strip() for r in dbfread.DBF(sys.argv[1]+'/filtersh2hname.dbf')]\n"
      "v={r['NAME'].strip():r['A3'] for r in dbfread.DBF(sys.argv[1]+'/filtersh2h.dbf')}\n"
      "print(len(n),n[17],v['spnresultmin2'])\n";
  // Error output is merged in, so a missing interpreter or dbfread module shows up in the failed
  // comparison.
  const std::string out = zelkor::testing::runOutput("/usr/bin/python3 -c \"" + script + "\" " +
                                                     f.ctx().tables().dataFolder().string() + " 2>&1");
  EXPECT_EQ(out, "30 Peer 77\n");
}

// ---- the panels' saved defaults ----

TEST(HeadToHeadPanels, SavedDefaultsRoundTripOneRowPerKey) {
  Fixture f;
  f.ctx().tables().put(43, Table("settings", settingsSchema()));
  SettingsStore& s = f.ctx().settings();
  PanelDefaults d{1.5, 3.25, 15, 7, 8, 16, 2, 5};
  // Saving twice checks that existing keys are overwritten: the table must hold 8 rows afterwards,
  // not 16.
  saveDefaults(s, Side::Home, PanelDefaults{});
  saveDefaults(s, Side::Home, d);
  EXPECT_EQ(s.settingsread("h2hhspnodd1").value, "1.500");  // trimmed by the reader
  // The raw cell keeps the padding blank in front of the number; settingsread strips it.
  EXPECT_EQ(s.table().str(s.table().field("valoare"), 1).substr(0, 6), " 1.500");
  EXPECT_EQ(s.settingsread("h2hhcmbfor").value, "15");
  EXPECT_EQ(s.settingsread("h2hhcmbscored").value, "16");
  EXPECT_EQ(s.table().count(), 8);
  EXPECT_EQ(loadDefaults(s, Side::Home), d);
  EXPECT_FALSE(loadDefaults(s, Side::Away));  // the away panel's keys are its own

  // Window creation takes the six saved controls, never the analyses.
  const PanelDefaults start = startDefaults(s, Side::Home);
  // The stored analysis choice is 16, yet the start value is 1, so a new window opens without
  // running an analysis.
  EXPECT_EQ(start.market, 15);
  EXPECT_EQ(start.marks, 5);
  EXPECT_EQ(start.scored, 1);

  // One bad or missing key and nothing loads.
  for (const char* bad : {"", "x", "17", "2.5", "-1"}) {
    SCOPED_TRACE(bad);
    s.settingswrite("h2hhcmbreceived", bad);
    EXPECT_FALSE(loadDefaults(s, Side::Home));
    EXPECT_EQ(startDefaults(s, Side::Home).marks, 5);
  }
  s.settingswrite("h2hhspnodd2", "0.50");  // below the upper bound's range
  // The unusable 0.50 is replaced by 50.0, not by the 3.25 saved earlier.
  EXPECT_EQ(startDefaults(s, Side::Home).oddsTo, 50.0);
}

TEST(HeadToHeadPanels, MinuteWindowKeptInOrder) {
  // The flag says which end was just moved, and the other end follows it. With {60, 45}, moving
  // the first minute lifts the last to 60, and moving the last pulls the first down to 45. The
  // moved end is first held within 1 to 90, so 95 becomes 90 and 0 becomes 1.
  EXPECT_EQ(orderMinutes({60, 45}, true), (MinuteWindow{60, 60}));
  EXPECT_EQ(orderMinutes({60, 45}, false), (MinuteWindow{45, 45}));
  EXPECT_EQ(orderMinutes({95, 90}, true), (MinuteWindow{90, 90}));
  EXPECT_EQ(orderMinutes({10, 0}, false), (MinuteWindow{1, 1}));
  EXPECT_EQ(orderMinutes({10, 20}, true), (MinuteWindow{10, 20}));
}

}  // namespace
}  // namespace zelkor::headtohead::testing
