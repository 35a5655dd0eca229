// Memo files as other writers leave them: block sizes other than our own,
// a wild "next free block" in the header, blocks shared by many records,
// memos without their end mark, a file at the format's last block, and
// damaged memos opened empty where the opener asks for it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "data/table.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

void putLe32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + size_t(i)] = char(v >> (8 * i));
}
void putBe32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + size_t(i)] = char(v >> (8 * (3 - i)));
}
uint32_t be32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | uint8_t(s[at + size_t(i)]);
  return v;
}

// Where a field of a record lies in a table file.
size_t fieldAt(const std::string& dbf, int rec, size_t fieldOffset) {
  const size_t header = uint8_t(dbf[8]) | uint8_t(dbf[9]) << 8;
  const size_t record = uint8_t(dbf[10]) | uint8_t(dbf[11]) << 8;
  return header + size_t(rec - 1) * record + fieldOffset;
}

// Points records at memo blocks: 10 digits in dBASE tables, 4 bytes in
// Visual FoxPro ones. The memo field follows a C(8) name.
void pointAt(Files& files, const Path& dbf, const std::vector<uint32_t>& blocks, bool vfp) {
  std::string bytes = files.readAll(dbf);
  for (size_t r = 0; r < blocks.size(); ++r) {
    size_t at = fieldAt(bytes, int(r + 1), 9);
    if (vfp) {
      putLe32(bytes, at, blocks[r]);
    } else {
      char digits[16];
      std::snprintf(digits, sizeof digits, "%10u", blocks[r]);
      bytes.replace(at, 10, digits);
    }
  }
  files.writeAll(dbf, bytes);
}

// A table of `n` named records with empty memos, in a format.
void writeNames(Files& files, const Path& dbf, int n, const TableFormat& format) {
  Table t("t", {C("name", 8), M("notes")}, format);
  for (int i = 1; i <= n; ++i) t.setStr(t.field("name"), t.append(), "rec " + std::to_string(i));
  t.saveAs(files, dbf);
}

std::vector<std::string> memosOf(const Table& t) {
  std::vector<std::string> out;
  t.forEach([&](int r) { out.push_back(t.str(t.field("notes"), r)); });
  return out;
}

long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A memo file of 64-byte blocks whose memos at blocks 8 and 9 both run to
// the file's end: the first overlaps the second.
std::string overlappingMemos() {
  std::string fpt(512 + 64 * 20, '\0');
  putBe32(fpt, 0, 512 / 64 + 20);
  fpt[7] = 64;
  for (uint32_t block : {8u, 9u}) {
    putBe32(fpt, block * 64, 1);
    putBe32(fpt, block * 64 + 4, uint32_t(fpt.size() - block * 64 - 8));
  }
  return fpt;
}

TEST(Memos, DBaseFourBlocksOfAnySizeAreReadAndWrittenInTheirOwnSize) {
  auto files = makeRealFiles();
  for (int size : {64, 1024}) {
    SCOPED_TRACE(size);
    TempDir dir;
    const TableFormat d4{DbfKind::DBase4, 0x03, {}, 512};
    writeNames(*files, dir / "t.dbf", 2, d4);
    // A memo file of `size`-byte blocks: the header, then a memo in the
    // first whole block after it and one in the block after that memo.
    const uint32_t first = uint32_t((512 + size - 1) / size);
    auto memo = [](const std::string& text) {
      std::string m = "\xFF\xFF\x08";
      m += '\0';
      m += std::string(4, '\0');
      putLe32(m, 4, uint32_t(text.size() + 8));
      return m + text;
    };
    std::string one = memo(std::string(100, 'a')), two = memo(std::string(70, 'b'));
    const uint32_t second = first + uint32_t((one.size() + size_t(size) - 1) / size_t(size));
    std::string dbt(size_t(second) * size_t(size) + two.size(), '\0');
    dbt.replace(size_t(first) * size_t(size), one.size(), one);
    dbt.replace(size_t(second) * size_t(size), two.size(), two);
    putLe32(dbt, 0, second + 1);
    dbt[20] = char(size & 0xFF);
    dbt[21] = char(size >> 8);
    files->writeAll(dir / "t.dbt", dbt);
    pointAt(*files, dir / "t.dbf", {first, second}, false);

    {
      Table t = Table::open(*files, dir / "t.dbf");
      EXPECT_EQ(memosOf(t), (std::vector<std::string>{std::string(100, 'a'), std::string(70, 'b')}));
      t.setStr(t.field("notes"), 1, "changed");
      int r = t.append();
      t.setStr(t.field("notes"), r, std::string(300, 'c'));
    }
    Table back = Table::open(*files, dir / "t.dbf");
    EXPECT_EQ(memosOf(back), (std::vector<std::string>{"changed", std::string(70, 'b'), std::string(300, 'c')}));
    const std::string after = files->readAll(dir / "t.dbt");
    EXPECT_EQ(uint8_t(after[20]) | uint8_t(after[21]) << 8, size) << "the header keeps its block size";
    EXPECT_EQ(after.size() % size_t(size), 0u) << "new memos take whole blocks of that size";
  }
}

TEST(Memos, AWildNextFreeBlockNeitherLosesMemosNorWrapsTheFile) {
  auto files = makeRealFiles();
  struct Wild {
    const char* name;
    uint32_t next;  // 0: the end of the file plus a thousand blocks
  };
  for (const Wild& w : {Wild{"past the end", 0}, Wild{"near 2^32", 0xFFFFFFF0u}, Wild{"inside the header", 1}}) {
    SCOPED_TRACE(w.name);
    TempDir dir;
    {
      Table t("t", {C("name", 8), M("notes")}, TableFormat{});
      for (const char* text : {"old one", "old two"}) t.setStr(t.field("notes"), t.append(), text);
      t.saveAs(*files, dir / "t.dbf");
    }
    std::string fpt = files->readAll(dir / "t.fpt");
    const std::string header = fpt.substr(4, 508);
    putBe32(fpt, 0, w.next ? w.next : uint32_t(fpt.size() / 64 + 1000));
    files->writeAll(dir / "t.fpt", fpt);
    const size_t sizeBefore = fpt.size();
    {
      Table t = Table::open(*files, dir / "t.dbf");
      t.setStr(t.field("notes"), 1, "new one");
      t.setStr(t.field("notes"), t.append(), "new three");
    }
    EXPECT_EQ(memosOf(Table::open(*files, dir / "t.dbf")), (std::vector<std::string>{"new one", "old two", "new three"}));
    fpt = files->readAll(dir / "t.fpt");
    EXPECT_EQ(fpt.size(), sizeBefore + 2 * 64) << "two memos of one block each, after the old ones";
    EXPECT_EQ(fpt.substr(4, 508), header) << "the header is not overwritten";
    EXPECT_EQ(be32(fpt, 0), fpt.size() / 64);
  }
}

TEST(Memos, AMemoFileAtTheFormatsLastBlockRefusesToGrow) {
  auto files = makeRealFiles();
  TempDir dir;
  {
    TableFormat bytes;  // blocks of one byte: 2^32 blocks are 4 GB
    bytes.memoBlockSize = 1;
    Table t("t", {C("name", 8), M("notes")}, bytes);
    t.setStr(t.field("notes"), t.append(), "old");
    t.saveAs(*files, dir / "t.dbf");
  }
  // A sparse file that ends just short of the last block number.
  ASSERT_EQ(::truncate((dir / "t.fpt").c_str(), off_t(0xFFFFFFF0u)), 0);
  {
    Table t = Table::open(*files, dir / "t.dbf");
    try {
      t.setStr(t.field("notes"), 1, std::string(100, 'n'));
      ADD_FAILURE() << "the memo file grew past its last block";
    } catch (const Failure& f) {
      EXPECT_NE(f.message().find("t.fpt"), std::string::npos) << f.message();
    }
  }
  EXPECT_EQ(Table::open(*files, dir / "t.dbf").str(Field{1}, 1), "old");
  EXPECT_EQ(std::filesystem::file_size(dir / "t.fpt"), 0xFFFFFFF0u);
}

TEST(Memos, RecordsThatShareABlockShareItsText) {
  // 2,000 records pointing at one memo of 256 KB: half a gigabyte if each
  // took its own copy.
  auto files = makeRealFiles();
  TempDir dir;
  const std::string big(256 * 1024, 'm');
  {
    Table t("t", {C("name", 8), M("notes")}, TableFormat{});
    t.setStr(t.field("notes"), t.append(), big);
    for (int i = 2; i <= 2000; ++i) t.append();
    t.saveAs(*files, dir / "t.dbf");
  }
  const uint32_t block = 512 / 64;
  pointAt(*files, dir / "t.dbf", std::vector<uint32_t>(2000, block), true);
  const long before = residentKb();
  Table t = Table::open(*files, dir / "t.dbf", OpenOptions{true, false});
  EXPECT_LT(residentKb() - before, 64 * 1024);
  EXPECT_EQ(t.str(t.field("notes"), 1), big);
  EXPECT_EQ(t.str(t.field("notes"), 2000), big);
}

TEST(Memos, MemosAreBoundedByTheirFile) {
  auto files = makeRealFiles();
  {
    SCOPED_TRACE("dBASE III memos without their end mark stop where the next memo starts");
    TempDir dir;
    writeNames(*files, dir / "t.dbf", 3, TableFormat{DbfKind::DBase3, 0x03, {}, 512});
    std::string dbt(512, '\0');
    putLe32(dbt, 0, 4);
    dbt += std::string(512, 'a') + std::string(512, 'b') + std::string(100, 'c');
    files->writeAll(dir / "t.dbt", dbt);
    pointAt(*files, dir / "t.dbf", {1, 2, 3}, false);
    EXPECT_EQ(memosOf(Table::open(*files, dir / "t.dbf")),
              (std::vector<std::string>{std::string(512, 'a'), std::string(512, 'b'), std::string(100, 'c')}));
  }
  {
    SCOPED_TRACE("memos whose lengths overlap are damage");
    TempDir dir;
    writeNames(*files, dir / "t.dbf", 2, TableFormat{});
    const std::string fpt = overlappingMemos();
    files->writeAll(dir / "t.fpt", fpt);
    pointAt(*files, dir / "t.dbf", {8, 9}, true);
    try {
      Table::open(*files, dir / "t.dbf");
      ADD_FAILURE() << "opened";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), err::TableCorrupted);
      EXPECT_NE(f.message().find("t.fpt"), std::string::npos) << f.message();
    }
  }
}

// A file of many records pointing at one memo (another writer's, or a
// planted one): each whole-table rewrite keeps the memo shared, so the
// memo file does not grow by a copy per record, and a later change of one
// record's memo leaves the others their text.
TEST(Memos, ARewriteKeepsSharedMemosShared) {
  auto files = makeRealFiles();
  const std::string big(64 * 1024, 'm');
  const int n = 500;  // 32 MB of memo file if each record took its copy
  struct Change {
    const char* name;
    void (*apply)(Table&);
  };
  const Change changes[] = {
      {"sort", [](Table& t) { t.sort({{t.field("name"), true}}); }},
      {"pack", [](Table& t) { t.remove(7); t.pack(); }},
      {"replace content", [](Table& t) { t.replaceContent(t.clone("copy")); }},
      {"reorder", [](Table& t) {
         std::vector<int> order;
         for (int r = t.recordCount(); r >= 1; --r) order.push_back(r);
         t.reorder(order);
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    {
      Table t("t", {C("name", 8), M("notes")}, TableFormat{});
      t.setStr(t.field("notes"), t.append(), big);
      for (int i = 2; i <= n; ++i) t.setStr(t.field("name"), t.append(), std::to_string(i));
      t.saveAs(*files, dir / "t.dbf");
    }
    pointAt(*files, dir / "t.dbf", std::vector<uint32_t>(size_t(n), 512 / 64), true);
    {
      Table t = Table::open(*files, dir / "t.dbf");
      c.apply(t);
      EXPECT_LT(files->open(dir / "t.fpt", Access::Read)->size(), 4 * big.size());
      t.setStr(t.field("notes"), 3, "changed");
    }
    Table back = Table::open(*files, dir / "t.dbf");
    int changed = 0, kept = 0;
    back.forEach([&](int r) {
      const std::string m = back.str(back.field("notes"), r);
      changed += m == "changed";
      kept += m == big;
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(kept, back.recordCount() - 1);
  }
}

// A rewrite that the disk has no room for is refused before anything is
// written: memory and file keep the old table, and the table goes on
// taking changes. The room asked for counts a shared memo once.
TEST(Memos, ARewriteWithoutRoomOnTheDiskLeavesTheTable) {
  auto real = makeRealFiles();
  TempDir dir;
  const std::string big(64 * 1024, 'm');
  {
    Table t("t", {C("name", 8), M("notes")}, TableFormat{});
    t.setStr(t.field("notes"), t.append(), big);
    for (int i = 2; i <= 200; ++i) t.setStr(t.field("name"), t.append(), std::to_string(1000 - i));
    t.saveAs(*real, dir / "t.dbf");
  }
  pointAt(*real, dir / "t.dbf", std::vector<uint32_t>(200, 512 / 64), true);
  const std::string dbf = real->readAll(dir / "t.dbf"), fpt = real->readAll(dir / "t.fpt");
  zelkor::testing::FaultyFiles faulty(*real);
  Table t = Table::open(faulty, dir / "t.dbf");
  faulty.setFreeSpace(32 * 1024);
  try {
    t.sort({{t.field("name"), false}});
    ADD_FAILURE() << "sorted";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::DiskFull);
    EXPECT_NE(f.message().find("not enough free space"), std::string::npos) << f.message();
    EXPECT_NE(f.message().find("t.dbf"), std::string::npos) << f.message();
  }
  EXPECT_EQ(t.str(t.field("name"), 2), "998");
  EXPECT_EQ(real->readAll(dir / "t.dbf"), dbf);
  EXPECT_EQ(real->readAll(dir / "t.fpt"), fpt);
  EXPECT_EQ(real->list(dir.path()).size(), 2u) << "no temporary left";
  t.setStr(t.field("name"), t.append(), "taken");
  // Two hundred copies of the memo would need 13 MB; shared it fits.
  faulty.setFreeSpace(1 << 20);
  t.sort({{t.field("name"), false}});
  Table back = Table::open(*real, dir / "t.dbf");
  EXPECT_EQ(back.str(back.field("name"), 2), "800");
  EXPECT_EQ(back.str(back.field("name"), 201), "taken");
  EXPECT_TRUE(back.str(back.field("notes"), 200) == big);
}

// Copies of records that share one memo block share one new block in the
// table they are appended to, and an append the disk has no room for is
// refused before anything is written.
TEST(Memos, AnAppendOfRecordsSharingAMemoWritesItOnceAndChecksTheRoom) {
  auto real = makeRealFiles();
  TempDir dir;
  const std::string big(64 * 1024, 'm');
  const int n = 200;  // 13 MB of memo file if each copy took its own block
  {
    Table t("t", {C("name", 8), M("notes")}, TableFormat{});
    t.setStr(t.field("notes"), t.append(), big);
    for (int i = 2; i <= n; ++i) t.setStr(t.field("name"), t.append(), std::to_string(i));
    t.saveAs(*real, dir / "t.dbf");
  }
  pointAt(*real, dir / "t.dbf", std::vector<uint32_t>(size_t(n), 512 / 64), true);
  const Table source = Table::open(*real, dir / "t.dbf", OpenOptions{true, false});
  {
    Table u = Table::create(*real, dir / "u.dbf", {C("name", 8), M("notes")});
    u.setStr(u.field("name"), u.append(), "first");
  }
  const std::string dbf = real->readAll(dir / "u.dbf"), fpt = real->readAll(dir / "u.fpt");
  zelkor::testing::FaultyFiles faulty(*real);
  Table u = Table::open(faulty, dir / "u.dbf");
  faulty.setFreeSpace(32 * 1024);
  try {
    u.appendRecords(source, source.rows());
    ADD_FAILURE() << "appended";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::DiskFull);
    EXPECT_NE(f.message().find("u.dbf"), std::string::npos) << f.message();
  }
  EXPECT_EQ(u.recordCount(), 1);
  EXPECT_TRUE(real->readAll(dir / "u.dbf") == dbf);
  EXPECT_TRUE(real->readAll(dir / "u.fpt") == fpt);

  faulty.setFreeSpace(1 << 20);
  u.appendRecords(source, source.rows());
  EXPECT_LT(real->open(dir / "u.fpt", Access::Read)->size(), 2 * big.size());
  u.setStr(u.field("notes"), 2, "changed");
  Table back = Table::open(*real, dir / "u.dbf");
  ASSERT_EQ(back.recordCount(), n + 1);
  EXPECT_EQ(back.str(back.field("notes"), 2), "changed");
  EXPECT_TRUE(back.str(back.field("notes"), 3) == big);
  EXPECT_TRUE(back.str(back.field("notes"), n + 1) == big);
}

// Damage to one memo: refused as ever by a plain open; an open that asks
// for it gets that memo empty, the record named, and, when it may write,
// the pointer cleared in the file, so that memos appended later (which go
// where the file ends) are never read as that record's.
TEST(Memos, AnUnreadableMemoOpensEmptyWhenTheOpenerAsks) {
  auto files = makeRealFiles();
  struct Damage {
    const char* name;
    int record;  // the record whose memo is damaged
    std::function<void(std::string& dbf, std::string& fpt)> apply;
  };
  // Three records of one 64-byte block each (blocks 8, 9 and 10), the file
  // ending at block 11.
  auto pointerOf = [](const std::string& dbf, int rec) {
    const size_t at = fieldAt(dbf, rec, 9);
    return uint32_t(uint8_t(dbf[at])) | uint32_t(uint8_t(dbf[at + 1])) << 8;
  };
  const Damage damages[] = {
      {"a pointer past the memo file", 2,
       [](std::string& dbf, std::string&) { putLe32(dbf, fieldAt(dbf, 2, 9), 12); }},
      {"a length past the memo file", 2,
       [&](std::string& dbf, std::string& fpt) { putBe32(fpt, size_t(pointerOf(dbf, 2)) * 64 + 4, 1000000); }},
      {"the last memo cut short", 3,
       [&](std::string& dbf, std::string& fpt) { fpt.resize(size_t(pointerOf(dbf, 3)) * 64 + 4); }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    TempDir dir;
    std::vector<std::string> memos = {"first", "second", "third"};
    {
      Table t("t", {C("name", 8), M("notes")}, TableFormat{});
      for (const std::string& m : memos) t.setStr(t.field("notes"), t.append(), m);
      t.saveAs(*files, dir / "t.dbf");
    }
    std::string dbf = files->readAll(dir / "t.dbf"), fpt = files->readAll(dir / "t.fpt");
    d.apply(dbf, fpt);
    files->writeAll(dir / "t.dbf", dbf);
    files->writeAll(dir / "t.fpt", fpt);
    memos[size_t(d.record - 1)].clear();

    try {
      Table::open(*files, dir / "t.dbf");
      ADD_FAILURE() << "opened";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), err::TableCorrupted);
    }
    // Reading only: named, and the file left as it is.
    std::vector<int> unreadable = {99};
    EXPECT_EQ(memosOf(Table::open(*files, dir / "t.dbf", OpenOptions{.readOnly = true, .unreadableMemos = &unreadable})),
              memos);
    EXPECT_EQ(unreadable, std::vector<int>{d.record});
    EXPECT_EQ(files->readAll(dir / "t.dbf"), dbf);

    {
      Table t = Table::open(*files, dir / "t.dbf", OpenOptions{.unreadableMemos = &unreadable});
      EXPECT_EQ(unreadable, std::vector<int>{d.record});
      EXPECT_EQ(memosOf(t), memos);
      // Two more memos: blocks 11 and 12.
      for (const char* m : {"fourth", "fifth"}) {
        t.setStr(t.field("notes"), t.append(), m);
        memos.push_back(m);
      }
    }
    Table back = Table::open(*files, dir / "t.dbf");
    EXPECT_EQ(memosOf(back), memos);
    // A write of the record keeps its memo empty.
    back.setStr(back.field("name"), d.record, "kept");
    EXPECT_EQ(memosOf(Table::open(*files, dir / "t.dbf", OpenOptions{.unreadableMemos = &unreadable})), memos);
    EXPECT_TRUE(unreadable.empty());
  }

  SCOPED_TRACE("memos that overlap: the one that would overlap opens empty");
  TempDir dir;
  writeNames(*files, dir / "t.dbf", 3, TableFormat{});
  std::string fpt = overlappingMemos();
  putBe32(fpt, 10 * 64, 1);
  files->writeAll(dir / "t.fpt", fpt);
  pointAt(*files, dir / "t.dbf", {8, 9, 8}, true);
  std::vector<int> unreadable;
  const Table t = Table::open(*files, dir / "t.dbf", OpenOptions{.unreadableMemos = &unreadable});
  EXPECT_EQ(unreadable, std::vector<int>{2});
  EXPECT_NE(t.str(t.field("notes"), 1), "");
  EXPECT_EQ(t.str(t.field("notes"), 2), "");
  EXPECT_EQ(t.str(t.field("notes"), 3), t.str(t.field("notes"), 1));
}

// A memo file that is gone: refused by every open that does not take
// damaged memos; one that does gets every memo the records pointed at
// empty, those records named, and, when it may write, a new empty memo
// file at once with the pointers cleared, so that the memos written later
// are the table's own. An open that may not write changes nothing.
TEST(Memos, AMissingMemoFileOpensEmptyWhenTheOpenerAsks) {
  auto files = makeRealFiles();
  struct Kind {
    const char* name;
    TableFormat format;
    const char* memo;
  };
  const Kind kinds[] = {{"Visual FoxPro", TableFormat{}, "t.fpt"},
                        {"dBASE III", TableFormat{DbfKind::DBase3, 0x03, {}, 512}, "t.dbt"}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    TempDir dir;
    {
      Table t("t", {C("name", 8), M("notes")}, k.format);
      for (const char* m : {"first", "", "third"}) t.setStr(t.field("notes"), t.append(), m);
      t.saveAs(*files, dir / "t.dbf");
    }
    files->remove(dir / k.memo);
    const std::string dbf = files->readAll(dir / "t.dbf");
    for (const bool readOnly : {true, false}) {
      try {
        Table::open(*files, dir / "t.dbf", OpenOptions{.readOnly = readOnly});
        ADD_FAILURE() << "opened";
      } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::FileMissing) << f.message();
      }
    }
    std::vector<int> lost = {99};
    EXPECT_EQ(memosOf(Table::open(*files, dir / "t.dbf", OpenOptions{.readOnly = true, .unreadableMemos = &lost})),
              (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(lost, (std::vector<int>{1, 3}));
    EXPECT_EQ(files->readAll(dir / "t.dbf"), dbf);
    EXPECT_FALSE(files->exists(dir / k.memo));

    {
      Table t = Table::open(*files, dir / "t.dbf", OpenOptions{.unreadableMemos = &lost});
      EXPECT_EQ(lost, (std::vector<int>{1, 3}));
      EXPECT_TRUE(files->exists(dir / k.memo));
      t.setStr(t.field("notes"), 2, "second");
      t.setStr(t.field("notes"), t.append(), "fourth");
    }
    // A plain open takes the table again, with only the new memos.
    EXPECT_EQ(memosOf(Table::open(*files, dir / "t.dbf")), (std::vector<std::string>{"", "second", "", "fourth"}));
  }
}

}  // namespace
