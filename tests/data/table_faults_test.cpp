// Faults at the file seam: a write, sync or rename that fails at any step
// of a whole-table change leaves the old table or the new one, never a mix;
// a crash during an append leaves a partial record that the next open drops.

#include <gtest/gtest.h>

#include "data/table.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::FaultyFiles;
using zelkor::testing::TempDir;

namespace {

Schema schema() { return {C("code", 6), N("goals", 3), M("notes")}; }

void fillTable(Table& t, int n, int base) {
  for (int i = 0; i < n; ++i) {
    int r = t.append();
    t.setStr(t.field("code"), r, std::to_string(base + i));
    t.setNum(t.field("goals"), r, (base + i) % 10);
    t.setStr(t.field("notes"), r, "note of " + std::to_string(base + i) + std::string(i % 3 * 100, '.'));
  }
}

// The visible records as text, to compare whole tables.
std::vector<std::string> contentOf(const Table& t) {
  std::vector<std::string> out;
  t.forEach([&](int r) {
    out.push_back(t.str(t.field("code"), r) + "|" + t.text(t.field("goals"), r) + "|" + t.str(t.field("notes"), r));
  });
  return out;
}

struct Change {
  const char* name;
  void (*prepare)(Table&);  // before the faults are armed
  void (*apply)(Table&);
};

void nothing(Table&) {}

const Change kChanges[] = {
    {"pack", [](Table& t) { t.remove(2); t.remove(5); }, [](Table& t) { t.pack(); }},
    {"sort", nothing, [](Table& t) { t.sort({{t.field("goals"), true}}); }},
    {"zap", nothing, [](Table& t) { t.zap(); }},
    {"replace content", nothing,
     [](Table& t) {
       Table other = t.emptyCopy("other");
       fillTable(other, 7, 500);
       t.replaceContent(other);
     }},
};

TEST(Faults, EveryFailedStepOfAWholeTableChangeLeavesOldOrNew) {
  auto real = makeRealFiles();
  for (const Change& change : kChanges) {
    // The expected new content, from a run without faults.
    std::vector<std::string> before, after;
    {
      TempDir dir;
      Table t = Table::create(*real, dir / "t.dbf", schema());
      fillTable(t, 12, 100);
      change.prepare(t);
      before = contentOf(t);
      change.apply(t);
      after = contentOf(Table::open(*real, dir / "t.dbf"));
    }
    for (int kind = 0; kind < 3; ++kind) {
      for (int nth = 1; nth <= 40; ++nth) {
        SCOPED_TRACE(std::string(change.name) + " failing " + (kind == 0 ? "write " : kind == 1 ? "rename " : "sync ") +
                     std::to_string(nth));
        TempDir dir;
        FaultyFiles faulty(*real);
        {
          Table t = Table::create(faulty, dir / "t.dbf", schema());
          fillTable(t, 12, 100);
          change.prepare(t);
          if (kind == 0) faulty.failWrite(nth);
          if (kind == 1) faulty.failRename(nth);
          if (kind == 2) faulty.failSync(nth);
          try {
            change.apply(t);
          } catch (const Failure&) {
          }
        }
        bool failed = faulty.failed();
        std::vector<std::string> now = contentOf(Table::open(*real, dir / "t.dbf"));
        EXPECT_TRUE(now == before || now == after) << "neither the old content nor the new";
        if (!failed) break;  // no step left to fail
      }
    }
  }
}

TEST(Faults, ATornAppendIsDroppedAndTheCountRepaired) {
  auto real = makeRealFiles();
  TempDir dir;
  FaultyFiles faulty(*real);
  {
    Table t = Table::create(faulty, dir / "t.dbf", {C("code", 6), N("goals", 3)});
    fillTable(t, 0, 0);
    for (int i = 0; i < 5; ++i) {
      int r = t.append();
      t.setStr(t.field("code"), r, std::to_string(i));
    }
    // The count is written, then the record write tears half-way.
    faulty.failWrite(2);
    EXPECT_THROW(t.append(), Failure);
    EXPECT_EQ(t.recordCount(), 5) << "memory follows the file";
  }
  Table back = Table::open(*real, dir / "t.dbf");
  EXPECT_EQ(back.recordCount(), 5);
  EXPECT_EQ(back.str(back.field("code"), 5), "4");
  // The repair is on disk: the file ends after record 5.
  Table again = Table::open(*real, dir / "t.dbf");
  int r = again.append();
  again.setStr(again.field("code"), r, "new");
  EXPECT_EQ(Table::open(*real, dir / "t.dbf").str(again.field("code"), 6), "new");
}

TEST(Faults, AnInterruptedRenameOfTableAndMemoIsFinishedByTheNextOpen) {
  auto real = makeRealFiles();
  TempDir dir;
  FaultyFiles faulty(*real);
  std::vector<std::string> after;
  {
    Table t = Table::create(faulty, dir / "t.dbf", schema());
    fillTable(t, 6, 1);
    // The marker is renamed first, then the table, then the memo: fail the
    // memo's rename, after the table already took its new name.
    faulty.failRename(3);
    EXPECT_THROW(t.sort({{t.field("code"), true}}), Failure);
  }
  ASSERT_TRUE(real->exists(dir / "t.dbf.swap"));
  Table back = Table::open(*real, dir / "t.dbf");
  EXPECT_FALSE(real->exists(dir / "t.dbf.swap"));
  std::vector<std::string> got = contentOf(back);
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got.front().substr(0, 1), "6") << "the sorted table, memos matching";
  EXPECT_NE(got.front().find("note of 6"), std::string::npos);
}

}  // namespace
