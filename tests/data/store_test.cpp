// The table store and the shared slot map.

#include <gtest/gtest.h>

#include <set>

#include "data/slots.h"
#include "data/store.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

// Runs the table store against real files in a temporary folder, then the slot map on top of it. A
// test first lays out its world by shipping files into the data folder and declaring layouts, and
// then builds its own store over both. What a store does with a name follows from that setup: a
// shipped file is opened, a declared layout can stand in for a missing one, and with neither the
// open fails. Row counts differ where a test must tell which table a slot holds. The slot map
// tests add the core tables and fill the slots group by group.
struct StoreFixture : ::testing::Test {
  TempDir dir;
  std::unique_ptr<Files> files = makeRealFiles();
  LayoutRegistry layouts;
  // Built from dir, so it must stay declared after it: members are initialised in declaration
  // order.
  Path baze = dir / "baze";
  void SetUp() override { files->createDirectories(baze); }
  // The Table lives only inside this call, so what remains for the store to open is the file with
  // its `rows` blank records.
  void ship(const std::string& fileName, Schema schema, int rows = 0) {
    Table t = Table::create(*files, baze / fileName, std::move(schema));
    for (int i = 0; i < rows; ++i) t.append();
  }
};

TEST_F(StoreFixture, BareNamesAreFoundInTheDataFolderWhateverTheirCase) {
  // The file name is in capitals while the opens below ask in small and mixed letters, with and
  // without the extension, so a plain path lookup would miss it on a case-sensitive file system.
  ship("MECIURI.DBF", {C("codmeci", 10)}, 3);
  TableStore store(*files, dir.path(), baze, layouts);
  EXPECT_EQ(store.open(1, "meciuri").count(), 3);
  EXPECT_EQ(store.open(2, "Meciuri.dbf").count(), 3);
  EXPECT_EQ(&store.at(1), store.find(1));
  // Neither a file nor a layout goes by this name, so there is nothing to open or create.
  EXPECT_THROW(store.open(3, "nosuch"), Failure);
}

TEST_F(StoreFixture, OpeningASlotClosesWhatWasThere) {
  ship("a.dbf", {C("x", 1)}, 1);
  ship("b.dbf", {C("y", 1)}, 2);
  TableStore store(*files, dir.path(), baze, layouts);
  store.open(7, "a");
  // No close comes between the two opens: the second one replaces the table in the slot by itself.
  store.open(7, "b");
  EXPECT_EQ(store.at(7).name(), "b");
  store.close(7);
  EXPECT_FALSE(store.isOpen(7));
  try {
    // Using a closed slot must throw. Without a throw the next line records the failure, and the
    // checks in the handler would never run.
    store.at(7);
    ADD_FAILURE();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::NoTable);
    EXPECT_NE(f.message().find("7"), std::string::npos);
  }
}

TEST_F(StoreFixture, DeclaredLayoutsCreateMissingFilesAndWorkTablesStayInMemory) {
  layouts.add("mygames", {C("codmeci", 10)});
  layouts.add("clsgridtables", {C("echipa", 30), N("pct", 3)}, /*memoryOnly=*/true);
  TableStore store(*files, dir.path(), baze, layouts);
  // No file was shipped, so the declared layout supplies the fields and the store creates the file
  // in the data folder.
  Table& kept = store.open(128, "mygames");
  EXPECT_TRUE(kept.onDisk());
  EXPECT_TRUE(files->exists(baze / "mygames.dbf"));
  Table& work = store.open(31, "clsgridtables");
  EXPECT_FALSE(work.onDisk());
  EXPECT_FALSE(files->exists(baze / "clsgridtables.dbf"));
  // This one row tells keeping from emptying: after a close a plain open still counts 1, and an
  // open with the empty flag counts 0.
  work.append();
  store.close(31);
  EXPECT_EQ(store.open(31, "clsgridtables").count(), 1) << "rows kept while the slot was closed";
  EXPECT_EQ(store.open(31, "clsgridtables", /*empty=*/true).count(), 0);
}

// A holder closes only the table it opened, even when its successor in the
// slot stands at the same address: a kept work table opened again, or a put
// that reuses the freed table's memory.
TEST_F(StoreFixture, AHolderClosesOnlyTheGenerationItOpened) {
  ship("filters.dbf", {C("x", 1)}, 1);
  layouts.add("work", {C("x", 1)}, /*memoryOnly=*/true);
  TableStore store(*files, dir.path(), baze, layouts);
  // A slot that has held nothing yet is at generation 0.
  EXPECT_EQ(store.generation(9), 0u);

  const Table& first = store.open(9, "work");
  const std::uint64_t opened = store.generation(9);
  // The address is the same for both openers, so comparing pointers could not tell them apart;
  // only the generation moves on.
  EXPECT_EQ(&store.open(9, "work"), &first) << "the same kept table, a new opener";
  EXPECT_NE(store.generation(9), opened);
  // A stale generation closes nothing and returns false, so the later opener keeps its table. The
  // current generation, two lines down, does close it.
  EXPECT_FALSE(store.closeIfStill(9, opened));
  EXPECT_TRUE(store.isOpen(9));
  EXPECT_TRUE(store.closeIfStill(9, store.generation(9)));
  EXPECT_FALSE(store.isOpen(9));

  {
    OpenFor guard(store, 9, "filters");
    ASSERT_TRUE(guard);
    // Each put drops the table before it, which gives the allocator repeated chances to hand out
    // the address the guard's table had. The guard must still see that the slot has changed hands.
    for (int i = 0; i < 8; ++i) store.put(9, Table("other", {C("y", 1)}));
  }
  ASSERT_TRUE(store.isOpen(9)) << "the guard closed a table another holder put there";
  EXPECT_EQ(store.at(9).name(), "other");
  {
    // The counterpart: nothing replaces the table here, so the guard's end closes the slot.
    OpenFor guard(store, 9, "filters");
  }
  EXPECT_FALSE(store.isOpen(9));
}

TEST_F(StoreFixture, AReservedSlotNamesItsTableWhenUsed) {
  TableStore store(*files, dir.path(), baze, layouts);
  // Reserving opens nothing; it only leaves a name for the failure to report when the slot is
  // used.
  store.reserve(37, "meciuriupcoming");
  try {
    store.at(37);
    ADD_FAILURE();
  } catch (const Failure& f) {
    EXPECT_NE(f.message().find("meciuriupcoming"), std::string::npos) << f.message();
  }
}

TEST_F(StoreFixture, PathsAreUnderTheWorkingFolderAndScratchTablesInMemory) {
  ship("odds.dbf", {C("codmeci", 10)}, 2);
  TableStore store(*files, dir.path(), baze, layouts);
  // A name with a folder in it is resolved from the working folder, dir, and not from baze as bare
  // names are. Backslashes and other case lead to the same file.
  EXPECT_EQ(store.open(130, "baze/odds").count(), 2);
  EXPECT_EQ(store.open(131, "baze\\ODDS.dbf").count(), 2);
  store.makeScratch("temp", {C("a", 1)}).append();
  // An ASSERT, because the next line dereferences the result.
  ASSERT_NE(store.findScratch("TEMP"), nullptr);
  EXPECT_EQ(store.findScratch("temp")->count(), 1);
  EXPECT_FALSE(files->exists(dir / "temp.dbf"));
  store.dropScratch("temp");
  EXPECT_EQ(store.findScratch("temp"), nullptr);
}

TEST_F(StoreFixture, TheContainerIsHeldExclusivelyAndNamesItsMembers) {
  Table dbc = Table::create(*files, baze / "zelkor.dbc", {I("objectid"), I("parentid"), C("objecttype", 10), C("objectname", 128), M("property")});
  // The container is itself a table: one record per member, with its kind and its name. This
  // single record makes meciuri a member and leaves odds out.
  int r = dbc.append();
  dbc.setStr(dbc.field("objecttype"), r, "Table");
  dbc.setStr(dbc.field("objectname"), r, "meciuri");
  TableStore store(*files, dir.path(), baze, layouts);
  store.openContainer();
  EXPECT_TRUE(store.isMember("MECIURI"));
  EXPECT_FALSE(store.isMember("odds"));
  // A second store over the same folders stands in for another user of the data. It is refused
  // while the first holds the container and gets it once the first lets go.
  TableStore second(*files, dir.path(), baze, layouts);
  EXPECT_THROW(second.openContainer(), Failure);
  store.closeContainer();
  EXPECT_NO_THROW(second.openContainer());
}

// ---- the slot map ----

struct SlotMapFixture : StoreFixture {
  // Every core table gets two rows, the count the tests look for in the core slots.
  void shipCore() {
    for (const char* t : {"meciuri", "echipe", "evenimente", "campionate", "jucatori", "settings"})
      ship(std::string(t) + ".dbf", {C("x", 4)}, 2);
  }
};

TEST_F(SlotMapFixture, StartGroupsFillTheSlotsTheirOwnersDeclared) {
  shipCore();
  ship("oddsupd.dbf", {C("codmeci", 10)}, 3);
  layouts.add("clsgridtables", {C("a", 1)}, true);
  layouts.add("meciuricrt", {C("codmeci", 10)});
  layouts.add("alerts", {N("h_yesnot", 2)});
  TableStore store(*files, dir.path(), baze, layouts);
  // No layout is declared for slot 37's table, and no odds file is shipped, yet both groups must
  // open without a failure.
  openSlotGroup(store, firstSlotGroup());
  openSlotGroup(store, secondSlotGroup());
  for (int s : {1, 2, 3, 4, 5, 43}) EXPECT_EQ(store.at(s).count(), 2) << s;
  EXPECT_TRUE(store.isOpen(31));
  EXPECT_TRUE(store.isOpen(1001));
  EXPECT_EQ(store.at(125).count(), 3);
  EXPECT_FALSE(store.isOpen(130)) << "the odds history opens on demand";
  EXPECT_FALSE(store.isOpen(37)) << "no layout declared: reserved";
  EXPECT_EQ(store.slotName(37), "meciuriupcoming");
}

TEST_F(SlotMapFixture, AMissingShippedTableStopsTheStart) {
  shipCore();
  // No layout is declared for echipe either, so the store cannot create it and the start must
  // fail, naming the table.
  files->remove(baze / "echipe.dbf");
  TableStore store(*files, dir.path(), baze, layouts);
  try {
    openSlotGroup(store, firstSlotGroup());
    ADD_FAILURE();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::FileMissing);
    EXPECT_NE(f.message().find("echipe"), std::string::npos);
  }
}

TEST_F(SlotMapFixture, CloseAndReopenAroundAnUpdate) {
  shipCore();
  // The counts 3, 5 and 7 identify the files: slot 125 shows 3 rows after the start in the test
  // above, and 5 once zzopentables has put oddslast there.
  ship("oddsupd.dbf", {C("codmeci", 10)}, 3);
  ship("oddslast.dbf", {C("codmeci", 10)}, 5);
  ship("odds.dbf", {C("codmeci", 10)}, 7);
  for (const char* w : {"clsgridtables", "meciurigridh2hhome", "lmeciuri", "clsgridtablesa", "clsgridtablesb"})
    layouts.add(w, {C("a", 1)}, true);
  TableStore store(*files, dir.path(), baze, layouts);
  openSlotGroup(store, firstSlotGroup());
  openSlotGroup(store, secondSlotGroup());
  // One row in each work table, so that after reopening a count of 1 means kept and 0 means
  // emptied.
  for (int s : {31, 41, 51, 101, 102}) store.at(s).append();

  zzclosetables(store);
  for (int s : {1, 2, 31, 41, 101, 125}) EXPECT_FALSE(store.isOpen(s)) << s;
  EXPECT_TRUE(store.isOpen(51)) << "the filtered matches stay open";

  zzopentables(store);
  EXPECT_EQ(store.at(125).count(), 5) << "slot 125 takes the last odds changes";
  EXPECT_EQ(store.at(130).count(), 7);
  EXPECT_EQ(store.at(31).count(), 1) << "kept rows";
  EXPECT_EQ(store.at(102).count(), 1);
  EXPECT_EQ(store.at(41).count(), 0) << "emptied";
  EXPECT_EQ(store.at(101).count(), 0) << "emptied";
  EXPECT_EQ(store.at(1).count(), 2);
}

TEST(SlotMap, GroupsCoverEverySlotOpenedAtStart) {
  std::set<int> grouped(firstSlotGroup().begin(), firstSlotGroup().end());
  grouped.insert(secondSlotGroup().begin(), secondSlotGroup().end());
  for (const SlotEntry& s : slotMap()) {
    // Entries marked Lock or None must be in neither group, and all others in at least one. The
    // set holds a slot once at most, so its count is 0 or 1.
    bool opensAtStart = s.start != StartAction::Lock && s.start != StartAction::None;
    EXPECT_EQ(grouped.count(s.slot) == 1, opensAtStart) << s.slot;
  }
}

}  // namespace
