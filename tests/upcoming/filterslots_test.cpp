// The Filters tab's saved slots: the round trip, what a save leaves alone,
// the refusals, unknown rows, missing tables and a failed write.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/coretables.h"
#include "platform/text.h"
#include "support/faultyfiles.h"
#include "support/testcontext.h"
#include "upcoming/filters/filterslots.h"

namespace zelkor::upcoming::testing {
namespace {

using zelkor::testing::FaultyFiles;

// Entries are indexed by the tab's numeric value, so the tests below write c[0] for the Place tab
// and c[1] for the ELO tab.
FilterTabsControls startControls() {
  FilterTabsControls c;
  for (FilterTab t : kAllFilterTabs) c[size_t(t)] = FilterTabControls::start(t);
  return c;
}

class Slots : public ::testing::Test {
 protected:
  // The context works through faulty, which passes on to the real files until a test asks for a
  // failing rename. No tables are written here, so a test that never calls ship() runs with both
  // files missing.
  Slots() : tc("filterslots"), faulty(tc.realFiles()) {
    Services s;
    s.files = &faulty;
    tc.open(s);
    std::filesystem::create_directories(store().dataFolder());
  }
  // Closing has to happen here, while faulty still exists: members are destroyed in reverse order,
  // so faulty goes before tc, and the context was opened with a pointer to it.
  ~Slots() override { tc.close(); }
  TableStore& store() { return tc.ctx().tables(); }
  // The shipped tables, less `missing` rows of the names and with the
  // control rows `extra` added.
  void ship(int names = kFilterSlots, const std::vector<std::string>& extra = {}, bool oldRows = false) {
    Table v("filtersu", filtersuSchema()), n("filtersuname", filtersunameSchema());
    fillShippedFilterSlots(v, n);
    // An extra row gets only its name; its slot values stay as append() left them.
    for (const std::string& e : extra) v.setStr(v.field("name"), v.append(), e);
    if (oldRows)  // a table from before the table choice and the lines were kept
      for (int r : v.rows()) {
        const std::string n(text::trim(v.str(v.field("name"), r)));
        if (n == "Page1.optposition" || n == "Page3.cmbover" || n == "Page3.cmbunder") v.remove(r);
      }
    // Clearing the old files lets one test ship twice, as the last test does to swap in an older
    // table. On the first call there is nothing to remove, which std::filesystem::remove accepts.
    for (const char* name : {"filtersu", "filtersuname"}) std::filesystem::remove(store().pathFor(name).native());
    // Written through the real files and not through faulty, so that setting up never uses up a
    // rename failure meant for the save.
    Table vf = Table::create(tc.realFiles(), store().pathFor("filtersu"), filtersuSchema(), freeFormat());
    vf.appendFrom(v);
    Table nf = Table::create(tc.realFiles(), store().pathFor("filtersuname"), filtersunameSchema(), freeFormat());
    // Copies only the first `names` records. With 4, slots 5 and up have no row at all in the
    // names table, which is different from a row holding the placeholder name.
    for (int r = 1; r <= names; ++r) nf.appendRecord(n, r);
  }
  // Reads one control's value for a slot straight from the file, so a check sees what was really
  // written and not a copy held by the store. Slot 3 is column v3. The answer is -1 when no row
  // has that name.
  double value(std::string_view control, int slot) {
    Table t = Table::open(tc.realFiles(), store().pathFor("filtersu"));
    for (int r : t.rows())
      if (text::trim(t.str(t.field("name"), r)) == control) return t.num(t.field("v" + std::to_string(slot)), r);
    return -1;
  }
  // tc must stay declared before faulty, whose constructor takes the real files from it.
  zelkor::testing::TestContext tc;
  FaultyFiles faulty;
};

TEST_F(Slots, PlaceThreeToSixComesBackAlone) {
  ship();
  FilterTabsControls c = startControls();
  FilterTabControls& place = c[0];
  place.ticked[0] = true;  // chkhome
  place.values[0] = 3;
  place.values[1] = 6;
  place.values[2] = 9;  // spnaway1: its box unticked, not written
  ASSERT_TRUE(saveFilterSlot(tc.ctx(), 3, "  Top six ", c));
  EXPECT_EQ(tc.prompter.toldLines().back(), "Save filter.: The filter has been saved.");
  // A save must not leave either table open in the store.
  EXPECT_FALSE(store().isOpen(slot::filtersu));
  EXPECT_FALSE(store().isOpen(slot::filtersuname));
  EXPECT_EQ(*filterSlotName(store(), 3), "Top six");
  // Still the installed 1 and not the 9 above, because a spinner is written only when its box is
  // ticked.
  EXPECT_EQ(value("Page1.spnaway1", 3), 1);

  // The tabs as the Resets leave them: every box unticked, values kept.
  FilterTabsControls after = startControls();
  // A value unlike the installed one, so the check for 1 below passes only if the load really
  // overwrites it.
  after[0].values[2] = 17;
  after[1].ticked[0] = false;
  const auto loaded = loadFilterSlot(tc.ctx(), 3, after);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "Top six");
  EXPECT_EQ(loaded->skipped, 0);
  EXPECT_TRUE(after[0].ticked[0]);
  EXPECT_EQ(after[0].values[0], 3);
  EXPECT_EQ(after[0].values[1], 6);
  EXPECT_EQ(after[0].values[2], 1);  // the slot's installed value of the unticked spinner
  // Only the first Place box was saved as ticked, so all other boxes on the tabs must come back
  // unticked.
  for (FilterTab t : kAllFilterTabs)
    for (size_t b = 0; b < after[size_t(t)].ticked.size(); ++b) {
      if (t != FilterTab::Place || b != 0) {
        EXPECT_FALSE(after[size_t(t)].ticked[b]) << int(t) << " " << b;
      }
    }
}

// The second save writes the cleared tick but skips the spinner under it: the box goes from 1 to 0
// while the value stays 1500 and does not become 2200.
TEST_F(Slots, AnUntickedSpinnerKeepsItsEarlierSave) {
  ship();
  FilterTabsControls c = startControls();
  c[1].ticked[0] = true;  // ELO home
  c[1].values[0] = 1500;
  ASSERT_TRUE(saveFilterSlot(tc.ctx(), 5, "Elo", c));
  c[1].ticked[0] = false;
  c[1].values[0] = 2200;
  ASSERT_TRUE(saveFilterSlot(tc.ctx(), 5, "Elo off", c));
  EXPECT_EQ(value("Page2.spnhome1", 5), 1500);
  EXPECT_EQ(value("Page2.chkhome", 5), 0);
  EXPECT_EQ(value("Page2.spnhome1", 4), 1000);  // other slots untouched
}

TEST_F(Slots, ANeverSavedSlotLoadsItsInstalledValues) {
  ship();
  FilterTabsControls c = startControls();
  // Differs from the expected 25, to prove that loading a slot nobody saved still replaces what is
  // on the tab.
  c[3].values[1] = 40;
  const auto loaded = loadFilterSlot(tc.ctx(), 30, c);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "Nothing here");
  EXPECT_EQ(c[3].values[1], 25);
}

// The placeholder is refused as a name, and so is "Nothing here 2", which only begins with it;
// comparing whole names would let that one through.
TEST_F(Slots, NamesAreTrimmedAndRefused) {
  ship();
  const FilterTabsControls c = startControls();
  for (const char* refused : {"", "   ", "Nothing here", "Nothing here 2"}) {
    SCOPED_TRACE(refused);
    // Cleared on each pass so that the comparison below sees only the message of this refusal.
    tc.prompter.prompts.clear();
    EXPECT_FALSE(saveFilterSlot(tc.ctx(), 2, refused, c));
    EXPECT_EQ(tc.prompter.toldLines(), std::vector<std::string>{"Saving: Please give a name to this filter."});
  }
  EXPECT_EQ(*filterSlotName(store(), 2), "Nothing here");
}

TEST_F(Slots, UnknownRowsAreSkippedWithOneNotice) {
  // The three added rows are a Page1 control that no slot keeps, a page that does not exist and a
  // blank name. Each counts as skipped, yet they share a single notice giving the total.
  ship(kFilterSlots, {"Page1.cmdapply", "Page9.chkhome", ""});
  FilterTabsControls c = startControls();
  const auto loaded = loadFilterSlot(tc.ctx(), 1, c);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->skipped, 3);
  ASSERT_EQ(tc.prompter.toldLines().size(), 1u);
  EXPECT_NE(tc.prompter.toldLines()[0].find("3 rows"), std::string::npos);
}

TEST_F(Slots, ValuesAreClampedToTheirControls) {
  ship();
  {
    // The values go directly into column v1, past any limits a save might apply. The enclosing
    // block ends the table's life before the load opens the same file.
    Table t = Table::open(tc.realFiles(), store().pathFor("filtersu"));
    for (int r : t.rows()) {
      const std::string n(text::trim(t.str(t.field("name"), r)));
      if (n == "Page2.spnhome1") t.setNum(t.field("v1"), r, 99);    // below 500
      if (n == "Page4.spnhome2") t.setNum(t.field("v1"), r, 3000);  // above 50
      if (n == "Page3.cmbover") t.setNum(t.field("v1"), r, 7);
    }
  }
  FilterTabsControls c = startControls();
  ASSERT_TRUE(loadFilterSlot(tc.ctx(), 1, c));
  EXPECT_EQ(c[1].values[0], 500);
  EXPECT_EQ(c[3].values[1], 50);
  // The stored 7 is pulled back to 5, the highest line.
  EXPECT_EQ(c[2].overLine, 5);
}

TEST_F(Slots, MissingTablesWriteNothing) {
  FilterTabsControls c = startControls();
  EXPECT_FALSE(loadFilterSlot(tc.ctx(), 1, c));
  EXPECT_FALSE(saveFilterSlot(tc.ctx(), 1, "x", c));
  // Asking for a name gives an empty result without a message; only the load and the save speak,
  // each with its own text.
  EXPECT_FALSE(filterSlotName(store(), 1));
  EXPECT_EQ(tc.prompter.toldLines(),
            (std::vector<std::string>{
                "Saving: Something is wrong. The operation is not possible. Please update your copy.",
                "Saving: Something is wrong. Saving is not possible. Please update your copy."}));
  ship();
  // One table alone is not enough: with only the names file gone, the save must still refuse.
  std::filesystem::remove(store().pathFor("filtersuname").native());
  EXPECT_FALSE(saveFilterSlot(tc.ctx(), 1, "x", c));
  EXPECT_EQ(value("Page1.chkhome", 1), 0);
}

// Saving to slot 9 with four name rows appends rows 5 to 9. The rows in between get the
// placeholder, as row 8 shows, so that the record number keeps matching the slot number.
TEST_F(Slots, AShortNamesTableReadsNothingHereAndGrowsOnSave) {
  ship(4);
  EXPECT_EQ(*filterSlotName(store(), 9), "Nothing here");
  ASSERT_TRUE(saveFilterSlot(tc.ctx(), 9, "Nine", startControls()));
  Table names = Table::open(tc.realFiles(), store().pathFor("filtersuname"));
  EXPECT_EQ(names.count(), 9);
  EXPECT_EQ(text::trim(names.str(names.field("name"), 8)), "Nothing here");
  EXPECT_EQ(*filterSlotName(store(), 9), "Nine");
}

// A write that fails at any rename leaves the slot as it was: both
// tables old, or both new.
TEST_F(Slots, AFailedWriteLeavesTheSlotUnchanged) {
  ship();
  FilterTabsControls c = startControls();
  c[0].ticked[4] = true;  // round
  c[0].values[6] = 12;
  // The first pass fails the first rename and the second pass the second one. In both cases the
  // two tables must read back old, even though in the second pass one rename had already gone
  // through.
  for (int nth = 1; nth <= 2; ++nth) {
    SCOPED_TRACE(nth);
    faulty.failRename(nth);
    tc.prompter.prompts.clear();
    EXPECT_FALSE(saveFilterSlot(tc.ctx(), 7, "Rounds", c));
    // Zero turns the failure off again, so the final save after the loop can succeed.
    faulty.failRename(0);
    EXPECT_EQ(tc.prompter.toldLines().size(), 1u);
    EXPECT_NE(tc.prompter.toldLines()[0].find("could not be saved"), std::string::npos) << tc.prompter.toldLines()[0];
    EXPECT_EQ(value("Page1.chkround", 7), 0);
    EXPECT_EQ(value("Page1.spnround1", 7), 1);
    EXPECT_EQ(*filterSlotName(store(), 7), "Nothing here");
  }
  // The same save now works, so the failed attempts left nothing behind that blocks a later one.
  ASSERT_TRUE(saveFilterSlot(tc.ctx(), 7, "Rounds", c));
  EXPECT_EQ(value("Page1.spnround1", 7), 12);
}

TEST_F(Slots, TheLinesAndTheTableChoiceComeBack) {
  ship();
  FilterTabsControls c = startControls();
  c[2].ticked[3] = true;  // O
  c[2].overLine = 4;      // 3.5
  c[0].placeTable = 2;
  ASSERT_TRUE(saveFilterSlot(tc.ctx(), 11, "O 3.5", c));
  FilterTabsControls back = startControls();
  ASSERT_TRUE(loadFilterSlot(tc.ctx(), 11, back));
  EXPECT_EQ(back[2].overLine, 4);
  EXPECT_EQ(back[0].placeTable, 2);
  EXPECT_TRUE(back[2].ticked[3]);

  // An older table without those rows loads what the Resets left.
  ship(kFilterSlots, {}, true);
  FilterTabsControls old = startControls();
  // Set by hand before the load, so that finding 2 afterwards shows the missing row left the
  // choice alone and did not reset it.
  old[0].placeTable = 2;
  ASSERT_TRUE(loadFilterSlot(tc.ctx(), 11, old));
  EXPECT_EQ(old[2].overLine, kStartLine);
  EXPECT_EQ(old[0].placeTable, 2);
}

}  // namespace
}  // namespace zelkor::upcoming::testing
