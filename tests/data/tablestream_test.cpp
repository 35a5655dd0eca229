// A table file written and read a block at a time: the writer's file is
// the one saveAs makes of all the blocks as one table, the reader gives
// back what an open loads, and a write that fails or never commits leaves
// the old file whole.

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/coretables.h"
#include "data/tablestream.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::FaultyFiles;
using zelkor::testing::TempDir;

namespace {

Schema schema() {
  return {C("code", 6), N("goals", 3), N("price", 7, 2), D("day"), L("played"), I("count"), B("rate", 3), T("stamp")};
}

// Records base.. base+n-1 of a memory table: every type, a text beyond
// ASCII, blanks.
void fill(Table& t, int n, int base) {
  for (int i = 0; i < n; ++i) {
    const int r = t.append(), k = base + i;
    t.setStr(t.field("code"), r, k % 7 == 0 ? "Ärø" + std::to_string(k % 100) : std::to_string(k));
    if (k % 5 != 0) t.setNum(t.field("goals"), r, k % 13);
    t.setNum(t.field("price"), r, 1 + (k % 400) / 100.0);
    if (k % 3 != 0) t.setDate(t.field("day"), r, Date::fromYmd(2020 + k % 5, 1 + k % 12, 1 + k % 28));
    if (k % 4 != 0) t.setFlag(t.field("played"), r, k % 2 == 0);
    t.setNum(t.field("count"), r, k * 3 - 50);
    t.setNum(t.field("rate"), r, k / 7.0);
    t.setDateTime(t.field("stamp"), r, DateTime{Date::fromYmd(2024, 5, 1 + k % 28), (k * 7919) % 86400000});
  }
}

std::vector<std::string> contentOf(const Table& t) {
  std::vector<std::string> out;
  t.forEach([&](int r) {
    std::string line;
    for (int f = 0; f < t.fieldCount(); ++f) line += t.text(Field{f}, r) + "|";
    out.push_back(line);
  });
  return out;
}

class TableStream : public ::testing::Test {
 protected:
  std::unique_ptr<Files> real = makeRealFiles();
  TempDir dir{"zk-stream"};
  std::string bytes(const Path& p) { return real->readAll(p); }
};

TEST_F(TableStream, BlocksMakeTheFileSaveAsMakesOfTheWholeTable) {
  for (const TableFormat& format : {freeFormat(), TableFormat{}}) {
    SCOPED_TRACE(int(format.kind));
    // The blocks: varied sizes, an empty one, deleted records left out.
    Table whole("t", schema(), format);
    TableFileWriter w(*real, dir / "streamed.dbf", schema(), format);
    int base = 0;
    for (int n : {5, 0, 1, 300, 17}) {
      Table block("t", schema(), format);
      fill(block, n, base);
      if (n > 2) block.remove(2);
      fill(whole, n, base);
      if (n > 2) whole.remove(whole.recordCount() - n + 2);
      base += n;
      w.append(block);
    }
    EXPECT_EQ(w.count(), whole.count());
    w.commit();
    whole.saveAs(*real, dir / "whole.dbf");
    EXPECT_TRUE(bytes(dir / "streamed.dbf") == bytes(dir / "whole.dbf"));

    // Read back in blocks of 7: what an open loads, every record once.
    const Table opened = Table::open(*real, dir / "whole.dbf");
    TableFileReader r(*real, dir / "streamed.dbf");
    EXPECT_EQ(r.count(), opened.recordCount());
    std::vector<std::string> read;
    Table block("x", {});
    int blocks = 0;
    while (r.next(block, 7)) {
      EXPECT_LE(block.recordCount(), 7);
      EXPECT_EQ(block.schema().size(), opened.schema().size());
      for (const std::string& line : contentOf(block)) read.push_back(line);
      ++blocks;
    }
    EXPECT_EQ(blocks, (opened.recordCount() + 6) / 7);
    EXPECT_EQ(block.recordCount(), 0);
    EXPECT_EQ(read, contentOf(opened));
  }
}

// A reader opened while the writer is still appending reads each record
// only once it is written (here the wait itself appends the next blocks),
// gives what a reader of the finished file gives, and passes on a wait
// that fails.
TEST_F(TableStream, AReaderFollowsItsWriter) {
  std::vector<Table> blocks;
  for (int n : {40, 3, 0, 25}) {
    blocks.emplace_back("t", schema(), freeFormat());
    fill(blocks.back(), n, 100 * int(blocks.size()));
  }
  TableFileWriter w(*real, dir / "f.dbf", schema(), freeFormat());
  TableFileReader r(*real, w.temporary());
  size_t appended = 0;
  std::vector<int> asked;
  r.follow(68, [&](int end) {
    asked.push_back(end);
    while (w.count() < end) {
      if (appended == blocks.size()) throw std::runtime_error("no more records");
      w.append(blocks[appended++]);
    }
  });
  EXPECT_TRUE(r.following());
  EXPECT_EQ(r.count(), 68);
  std::vector<std::string> read;
  Table block("x", {});
  while (r.next(block, 10))
    for (const std::string& line : contentOf(block)) read.push_back(line);
  EXPECT_EQ(asked, (std::vector<int>{10, 20, 30, 40, 50, 60, 68}));
  EXPECT_EQ(appended, blocks.size());
  w.commit();
  TableFileReader finished(*real, dir / "f.dbf");
  EXPECT_FALSE(finished.following());
  std::vector<std::string> whole;
  while (finished.next(block, 100))
    for (const std::string& line : contentOf(block)) whole.push_back(line);
  EXPECT_EQ(read, whole);

  // Records that never come: the wait's failure comes out of the read.
  TableFileWriter w2(*real, dir / "g.dbf", schema(), freeFormat());
  TableFileReader r2(*real, w2.temporary());
  r2.follow(5, [](int) { throw std::runtime_error("the writer stopped"); });
  EXPECT_THROW(r2.next(block, 5), std::runtime_error);
  std::vector<char> bytes(5 * r2.recordLength());
  EXPECT_THROW(r2.readRecords(0, 5, bytes.data()), std::runtime_error);
}

TEST_F(TableStream, AnEmptyStreamIsAnEmptyTable) {
  TableFileWriter(*real, dir / "e.dbf", schema(), freeFormat()).commit();
  Table("e", schema(), freeFormat()).saveAs(*real, dir / "w.dbf");
  EXPECT_TRUE(bytes(dir / "e.dbf") == bytes(dir / "w.dbf"));
  TableFileReader r(*real, dir / "e.dbf");
  Table block("x", {});
  EXPECT_FALSE(r.next(block, 100));
}

TEST_F(TableStream, TheOldFileStaysUntilCommitAndWhenTheWriteFails) {
  Table old("t", schema(), freeFormat());
  fill(old, 20, 1000);
  old.saveAs(*real, dir / "t.dbf");
  const std::string before = bytes(dir / "t.dbf");
  Table block("t", schema(), freeFormat());
  fill(block, 400, 0);

  {  // dropped without commit
    TableFileWriter w(*real, dir / "t.dbf", schema(), freeFormat());
    w.append(block);
  }
  EXPECT_TRUE(bytes(dir / "t.dbf") == before);
  EXPECT_EQ(real->list(dir.path()).size(), 1u) << "a temporary was left";

  // A write, sync or rename failing at any step.
  for (int kind = 0; kind < 3; ++kind)
    for (int nth = 1; nth <= 6; ++nth) {
      SCOPED_TRACE(std::to_string(kind) + " at " + std::to_string(nth));
      FaultyFiles faulty(*real);
      if (kind == 0) faulty.failWrite(nth);
      if (kind == 1) faulty.failSync(nth);
      if (kind == 2) faulty.failRename(nth);
      bool failed = false;
      try {
        TableFileWriter w(faulty, dir / "t.dbf", schema(), freeFormat());
        w.append(block);
        w.append(block);
        w.commit();
      } catch (const Failure&) {
        failed = true;
      }
      EXPECT_EQ(failed, faulty.failed());
      const std::string now = bytes(dir / "t.dbf");
      if (failed) { EXPECT_TRUE(now == before) << "the old file was touched"; }
      if (!failed) { EXPECT_EQ(Table::open(*real, dir / "t.dbf").count(), 800); }
      old.saveAs(*real, dir / "t.dbf");
    }
}

// Two tables written by two writers, the second `with` the first: one
// commit renames both. A write, sync, rename or removal that fails, or the
// process killed there, leaves both old files or (once either table is
// opened, which finishes the commit) both new ones, never one of each.
TEST_F(TableStream, TwoWritersCommittedTogetherChangeBothOrNeither) {
  const Path a = dir / "a.dbf", b = dir / "b.dbf";
  Table block("t", schema(), freeFormat());
  fill(block, 300, 0);
  auto write = [&](Files& files) {
    TableFileWriter first(files, a, schema(), freeFormat());
    TableFileWriter second(files, b, schema(), freeFormat(), first);
    first.append(block);
    second.append(block);
    second.append(block);
    second.commit();  // finishes it only
    first.commit();
  };
  Table old("t", schema(), freeFormat());
  fill(old, 20, 1000);
  auto putOld = [&] {
    old.saveAs(*real, a);
    old.saveAs(*real, b);
  };
  write(*real);
  const std::string newA = bytes(a), newB = bytes(b);
  putOld();
  const std::string oldA = bytes(a), oldB = bytes(b);
  for (const char* kind : {"write", "sync", "rename", "remove", "kill write", "kill sync", "kill rename"})
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(std::string(kind) + " " + std::to_string(nth));
      putOld();
      FaultyFiles faulty(*real);
      const std::string k = kind;
      if (k == "write") faulty.failWrite(nth);
      if (k == "sync") faulty.failSync(nth);
      if (k == "rename") faulty.failRename(nth);
      if (k == "remove") faulty.failRemove(nth);
      if (k == "kill write") faulty.killWrite(nth);
      if (k == "kill sync") faulty.killSync(nth);
      if (k == "kill rename") faulty.killRename(nth);
      try {
        write(faulty);
      } catch (const Failure&) {
      }
      if (!faulty.failed()) break;
      // The next start: whichever table is opened first finishes the group.
      removeStaleTemporaries(*real, dir.path());
      (void)Table::open(*real, nth % 2 ? b : a);
      const bool isOld = bytes(a) == oldA && bytes(b) == oldB, isNew = bytes(a) == newA && bytes(b) == newB;
      EXPECT_TRUE(isOld || isNew);
      (void)Table::open(*real, nth % 2 ? a : b);
      EXPECT_EQ(real->list(dir.path()), (std::vector<std::string>{"a.dbf", "b.dbf"}));
      if (HasFailure()) return;
    }
  // A writer dropped before it finished: nothing is replaced.
  putOld();
  {
    TableFileWriter first(*real, a, schema(), freeFormat());
    {
      TableFileWriter second(*real, b, schema(), freeFormat(), first);
      second.append(block);
    }
    first.append(block);
    EXPECT_THROW(first.commit(), Failure);
  }
  EXPECT_TRUE(bytes(a) == oldA && bytes(b) == oldB);
  EXPECT_EQ(real->list(dir.path()), (std::vector<std::string>{"a.dbf", "b.dbf"}));
}

TEST_F(TableStream, RefusesAnotherLayoutAndMemoFields) {
  TableFileWriter w(*real, dir / "t.dbf", schema(), freeFormat());
  Schema wider = schema();
  wider[0].width = 7;
  for (const Schema& other : {wider, Schema{C("code", 6)}}) {
    Table block("t", other, freeFormat());
    block.append();
    EXPECT_THROW(w.append(block), Failure);
  }
  EXPECT_EQ(w.count(), 0);
  EXPECT_THROW(TableFileWriter(*real, dir / "m.dbf", {C("code", 6), M("notes")}, freeFormat()), Failure);
  Table memo("m", {C("code", 6), M("notes")}, freeFormat());
  memo.saveAs(*real, dir / "m.dbf");
  EXPECT_THROW(TableFileReader(*real, dir / "m.dbf"), Failure);
}

}  // namespace
