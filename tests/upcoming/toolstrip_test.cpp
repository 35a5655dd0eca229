// The grid's tool strip: the delete of a saved configuration slot, its
// truthful message when the settings file cannot be compacted, and the
// arguments of the true-odds window.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/store.h"
#include "data/upcominglist.h"
#include "support/fakes.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"
#include "upcoming/panels/toolstrip.h"

namespace zelkor::upcoming {
namespace {

using zelkor::testing::FaultyFiles;
using zelkor::testing::ScriptedPrompter;

// Slots 7, 17 and 70 share digits, so a delete that matched part of a key would also take rows of
// a neighbour. At nine keys a slot the table starts with 27 rows, and deleting one slot must leave
// 18.
class UpcomingToolStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    real->createDirectories(dir / "baze");
    registerCoreLayouts(layouts);
    store = std::make_unique<TableStore>(files, dir.path(), dir / "baze", layouts);
    store->open(zelkor::slot::settings, "settings");
    settings = std::make_unique<SettingsStore>(*store);
    for (int slot : {7, 17, 70}) {
      for (const std::string& key : slotKeys(slot)) settings->settingswrite(key, "v" + key);
    }
  }
  // Counts the slot's keys that can still be read: 9 for a whole slot, 0 for a deleted one.
  int rowsOf(int slot) {
    int n = 0;
    for (const std::string& key : slotKeys(slot)) n += settings->settingsread(key).found;
    return n;
  }

  zelkor::testing::TempDir dir;
  std::unique_ptr<Files> real = makeRealFiles();
  // The wrapper holds a reference to real, and the store is opened on the wrapper, so the
  // declarations must keep this order.
  FaultyFiles files{*real};
  LayoutRegistry layouts;
  std::unique_ptr<TableStore> store;
  std::unique_ptr<SettingsStore> settings;
  ScriptedPrompter prompter;
};

TEST_F(UpcomingToolStrip, DeletingSlot7LeavesSlots17And70) {
  // A key ends in its position from 1 to 9 and then the slot in two digits: 107 is key 1 of slot
  // 07, 970 is key 9 of slot 70.
  EXPECT_EQ(slotKeys(7)[0], "upcomingcontrols107");
  EXPECT_EQ(slotKeys(70)[8], "upcomingcontrols970");
  prompter.answers = {true};
  EXPECT_EQ(deleteSlot(*settings, prompter, 7), SlotDeleteEnd::Deleted);
  EXPECT_EQ(rowsOf(7), 0);
  EXPECT_EQ(rowsOf(17), 9);
  EXPECT_EQ(rowsOf(70), 9);
  EXPECT_EQ(store->at(zelkor::slot::settings).recordCount(), 18);  // compacted
  // Opened afresh from the folder, so the count comes from the file and not from the table the
  // store holds open.
  Table reread = Table::open(*real, dir / "baze" / "settings.dbf");
  EXPECT_EQ(reread.recordCount(), 18);
  EXPECT_EQ(prompter.toldLines(), (std::vector<std::string>{"Deleted: Position has been deleted!"}));
}

TEST_F(UpcomingToolStrip, PartialSlotsAndNo) {
  prompter.answers = {false};
  EXPECT_EQ(deleteSlot(*settings, prompter, 17), SlotDeleteEnd::Kept);
  EXPECT_EQ(rowsOf(17), 9);
  EXPECT_TRUE(prompter.told().empty());
  // Leaves eight of the nine keys, so the delete must get past a gap.
  settings->settingsdelete(slotKeys(17)[3]);
  prompter.answers = {true, true};
  EXPECT_EQ(deleteSlot(*settings, prompter, 17), SlotDeleteEnd::Deleted);
  EXPECT_EQ(deleteSlot(*settings, prompter, 42), SlotDeleteEnd::Deleted);  // none there
  EXPECT_EQ(rowsOf(17), 0);
}

TEST_F(UpcomingToolStrip, APackThatFailsSaysTheSlotIsCleared) {
  prompter.answers = {true};
  // Armed before the delete: the rows must read as gone although the result is PackFailed.
  files.failRename(1);
  EXPECT_EQ(deleteSlot(*settings, prompter, 7), SlotDeleteEnd::PackFailed);
  EXPECT_EQ(rowsOf(7), 0);
  EXPECT_EQ(rowsOf(70), 9);
  ASSERT_EQ(prompter.told().size(), 1u);
  EXPECT_NE(prompter.toldLines()[0].find("cleared"), std::string::npos) << prompter.toldLines()[0];
  EXPECT_EQ(prompter.toldLines()[0].find("can not be deleted"), std::string::npos);
}

TEST(UpcomingTrueOdds, TwentyOneArguments) {
  Table list("meciuriupcoming", meciuriupcomingSchema());
  const int rec = list.append();
  list.setStr(list.field("codmeci"), rec, "0101250001");
  list.setStr(list.field("league"), rec, "England 1");
  list.setStr(list.field("txtechipa2"), rec, "Beta");
  list.setNum(list.field("cotaa"), rec, 1.85);
  list.setNum(list.field("cotao"), rec, 12.5);
  const auto args = trueOddsArguments(list, rec);
  EXPECT_EQ(args[0], "0101250001");
  EXPECT_EQ(args[1], "England 1");
  EXPECT_EQ(args[5], "Beta");
  // Prices are six characters wide with three decimals, so 1.85 gets a leading space and 12.5
  // fills the width. A field never set gives a zero in the same form.
  EXPECT_EQ(args[6], " 1.850");
  EXPECT_EQ(args[13], "12.500");
  EXPECT_EQ(args[20], " 0.000");
}

}  // namespace
}  // namespace zelkor::upcoming
