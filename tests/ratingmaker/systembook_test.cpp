// The rating-system book over a `ratingsys` file in a temporary folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>

#include "fixture.h"
#include "ratingmaker/systembook.h"
#include "ratingmaker/tables.h"
#include "support/faultyfiles.h"
#include "support/killtrials.h"
#include "support/tempdir.h"

namespace zelkor::ratingmaker {
namespace {

using Entries = std::vector<std::string>;

// A system whose rows tell it apart: home row k at value `seed` + k.
SystemRows rowsOf(int seed) {
  SystemRows s;
  for (int k = 0; k < kRowsPerSide; ++k) {
    ValueRow& h = s.home[size_t(k)];
    h.ticked = k % 2 == 0;
    h.value = 2 + (seed + k) % 5;
    h.range = 1 + (seed + k) % 8;
    h.calculation = 2;
    h.venue = 1 + k;
    h.weight = 50 * (k + 1) + 5 * seed % 100;
    h.min = 15;
    h.max = 877;
    ValueRow& a = s.away[size_t(k)];
    a.ticked = k == 4;
    a.value = 18;
    a.range = 3;
    a.calculation = 5;
    a.venue = 6;
    a.weight = 1000;
    a.min = 0;
    a.max = 250;  // above a limit of 6: kept as stored
  }
  return s;
}

class RatingSystemBookTest : public ::testing::Test {
 protected:
  RatingSystemBookTest() : dir("zk-rmsys"), files(makeRealFiles()) {
    table.emplace(Table::create(*files, dir / "ratingsys.dbf", ratingsysSchema()));
    book.emplace(*table);
  }
  void reopen() {
    book.reset();
    table.reset();
    table.emplace(Table::open(*files, dir / "ratingsys.dbf"));
    book.emplace(*table);
  }
  zelkor::testing::TempDir dir;
  std::unique_ptr<Files> files;
  std::optional<Table> table;
  std::optional<RatingSystemBook> book;
};

TEST_F(RatingSystemBookTest, RefusalsAndNames) {
  EXPECT_EQ(book->save("", rowsOf(1)), SaveRefusal::NoName);
  EXPECT_EQ(book->save(typedName("  \r\n  \n"), rowsOf(1)), SaveRefusal::NoName);
  EXPECT_EQ(table->recordCount(), 0);
  EXPECT_EQ(refusalText(SaveRefusal::NoName), "Please give it a name!");
  EXPECT_EQ(refusalText(SaveRefusal::NameExists), "The name already exists");

  EXPECT_EQ(book->save(typedName(" Alpha \n"), rowsOf(1)), SaveRefusal::None);
  EXPECT_EQ(book->save("  Alpha", rowsOf(2)), SaveRefusal::NameExists);
  // A prefix either way is another name; letter case counts.
  EXPECT_EQ(book->save("Alp", rowsOf(3)), SaveRefusal::None);
  EXPECT_EQ(book->save("Alphabet", rowsOf(4)), SaveRefusal::None);
  EXPECT_EQ(book->save("alpha", rowsOf(5)), SaveRefusal::None);
  EXPECT_EQ(book->entries(), (Entries{"Alpha", "Alp", "Alphabet", "alpha"}));
  EXPECT_EQ(table->recordCount(), 20);
  // Line breaks inside a name are blanks.
  EXPECT_EQ(typedName("Two\nlines\r\n"), "Two lines");

  // Two names alike in their first 30 characters are one stored name.
  const std::string thirty(30, 'x');
  EXPECT_EQ(book->save(thirty + "one", rowsOf(6)), SaveRefusal::None);
  EXPECT_EQ(book->save(thirty + "two", rowsOf(7)), SaveRefusal::NameExists);
  EXPECT_EQ(book->storedName(" " + thirty + "two "), thirty);
  EXPECT_EQ(book->entries().back(), thirty);
  SystemRows back;
  EXPECT_EQ(book->load(thirty, back), 5);
  EXPECT_EQ(back, rowsOf(6));
}

TEST_F(RatingSystemBookTest, SaveLoadModifyAndDeleteKeepTheFileOrder) {
  for (int i = 1; i <= 4; ++i) ASSERT_EQ(book->save("S" + std::to_string(i), rowsOf(i)), SaveRefusal::None);
  SystemRows got;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(book->load("S" + std::to_string(i), got), 5);
    EXPECT_EQ(got, rowsOf(i)) << i;
  }
  // Modify right after a save overwrites that system in place.
  ASSERT_EQ(book->save("S5", rowsOf(5)), SaveRefusal::None);
  EXPECT_EQ(book->modify("S5", rowsOf(50)), 5);
  EXPECT_EQ(table->recordCount(), 25);
  book->load("S5", got);
  EXPECT_EQ(got, rowsOf(50));
  const Field name = table->field("name");
  for (int r = 21; r <= 25; ++r) EXPECT_EQ(table->str(name, r), "S5");

  // A delete flags five records and keeps the count.
  EXPECT_EQ(book->remove("S2"), 5);
  EXPECT_EQ(table->recordCount(), 25);
  EXPECT_EQ(table->count(), 20);
  for (int r = 6; r <= 10; ++r) EXPECT_TRUE(table->isDeleted(r));
  EXPECT_EQ(book->entries(), (Entries{"S1", "S3", "S4", "S5"}));
  EXPECT_EQ(book->load("S2", got), 0);
  EXPECT_EQ(got, SystemRows{});
  // The deleted name is free again and comes last.
  ASSERT_EQ(book->save("S2", rowsOf(22)), SaveRefusal::None);
  EXPECT_EQ(book->entries(), (Entries{"S1", "S3", "S4", "S5", "S2"}));
  book->load("S2", got);
  EXPECT_EQ(got, rowsOf(22));
  EXPECT_EQ(book->modify("S3", rowsOf(33)), 5);
  book->load("S3", got);
  EXPECT_EQ(got, rowsOf(33));
  for (int r = 11; r <= 15; ++r) EXPECT_EQ(table->str(name, r), "S3");

  // What was written is on disk, and another reader sees it so.
  reopen();
  EXPECT_EQ(book->entries(), (Entries{"S1", "S3", "S4", "S5", "S2"}));
  book->load("S3", got);
  EXPECT_EQ(got, rowsOf(33));
  const std::string command =
      "/usr/bin/python3 " ZK_TEST_SOURCE_DIR "/tests/ratingmaker/ratingsys_oracle.py " + (dir / "ratingsys.dbf").string();
  const testing::OracleRun run = testing::runOracle(command);
  ASSERT_TRUE(run.ok) << run.output;
  std::istringstream lines(run.output);
  std::vector<std::string> kinds, names;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string kind, n, vh, valueh, maxa;
    std::getline(in, kind, '\t');
    std::getline(in, n, '\t');
    std::getline(in, vh, '\t');
    std::getline(in, valueh, '\t');
    std::getline(in, maxa, '\t');
    kinds.push_back(kind);
    names.push_back(n);
    EXPECT_EQ(std::stod(maxa), 25.0) << line;
  }
  const char* const order[] = {"S1", "S2", "S3", "S4", "S5", "S2"};
  ASSERT_EQ(names.size(), 30u);
  for (size_t i = 0; i < 30; ++i) {
    EXPECT_EQ(names[i], order[i / 5]) << i;
    EXPECT_EQ(kinds[i], i / 5 == 1 ? "D" : "V") << i;
  }
}

TEST_F(RatingSystemBookTest, ADamagedTableIsReadByTheRule) {
  ASSERT_EQ(book->save("A", rowsOf(1)), SaveRefusal::None);
  ASSERT_EQ(book->save("B", rowsOf(2)), SaveRefusal::None);
  // Positions outside their lists and a separator read as "Select".
  const Field valueh = table->field("valueh"), calculatea = table->field("calculatea"), rangeh = table->field("rangeh");
  table->setNum(valueh, 1, 25);
  table->setNum(calculatea, 1, 4);
  table->setNum(rangeh, 1, 0);
  SystemRows got;
  book->load("A", got);
  EXPECT_EQ(got.home[0].value, 1);
  EXPECT_EQ(got.away[0].calculation, 1);
  EXPECT_EQ(got.home[0].range, 1);
  // B loses two records: three rows load, the others are at their opening
  // values; a modify writes B's three records only, never A's or C's.
  table->remove(9);
  table->remove(10);
  EXPECT_EQ(book->load("B", got), 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(got.home[size_t(k)], rowsOf(2).home[size_t(k)]);
  EXPECT_EQ(got.home[3], ValueRow{});
  EXPECT_EQ(got.away[4], ValueRow{});
  // A stray record: the count is no multiple of five, the rule holds.
  const int stray = table->append();
  table->setStr(table->field("name"), stray, "Stray");
  ASSERT_EQ(book->save("C", rowsOf(3)), SaveRefusal::None);
  // The stray record is number 11 and C's first 12: the list names the
  // records 1, 6, 11 and 16.
  EXPECT_EQ(book->entries(), (Entries{"A", "B", "Stray", "C"}));
  EXPECT_EQ(book->modify("B", rowsOf(9)), 3);
  EXPECT_EQ(table->str(table->field("name"), 11), "Stray");
  book->load("C", got);
  EXPECT_EQ(got, rowsOf(3));
}

TEST(RatingSystemBookFaults, AFailedWriteLeavesTheTableAsItWas) {
  zelkor::testing::TempDir dir("zk-rmsysf");
  auto real = makeRealFiles();
  { Table::create(*real, dir / "ratingsys.dbf", ratingsysSchema()); }
  zelkor::testing::FaultyFiles faulty(*real);
  Table t = Table::open(faulty, dir / "ratingsys.dbf");
  RatingSystemBook book(t);
  ASSERT_EQ(book.save("Kept", rowsOf(1)), SaveRefusal::None);

  // An append that tears: no record of it, in memory or on disk.
  faulty.failWrite(1);
  EXPECT_THROW(book.save("Lost", rowsOf(2)), Failure);
  EXPECT_EQ(t.recordCount(), 5);
  {
    Table again = Table::open(*real, dir / "ratingsys.dbf");
    EXPECT_EQ(again.recordCount(), 5);
  }
  // A modify whose write tears puts every record back.
  faulty.failWrite(1);
  EXPECT_THROW(book.modify("Kept", rowsOf(7)), Failure);
  SystemRows got;
  book.load("Kept", got);
  EXPECT_EQ(got, rowsOf(1));
  // A delete whose write tears flags nothing.
  faulty.failWrite(1);
  EXPECT_THROW(book.remove("Kept"), Failure);
  EXPECT_EQ(t.count(), 5);
  EXPECT_EQ(book.entries(), Entries{"Kept"});
  {
    Table again = Table::open(*real, dir / "ratingsys.dbf");
    EXPECT_EQ(again.count(), 5);
    RatingSystemBook onDisk(again);
    onDisk.load("Kept", got);
    EXPECT_EQ(got, rowsOf(1));
  }
  // Once the seam works again, the book does too.
  ASSERT_EQ(book.save("Next", rowsOf(2)), SaveRefusal::None);
  EXPECT_EQ(book.entries(), (Entries{"Kept", "Next"}));
}

// Two systems, X then Y; `apart` swaps the names of records 5 and 6, so
// that X's records are 1 to 4 and 6, as in a damaged table.
void twoSystems(Files& files, const Path& dbf, bool apart) {
  Table t = Table::create(files, dbf, ratingsysSchema());
  RatingSystemBook book(t);
  book.save("X", rowsOf(1));
  book.save("Y", rowsOf(2));
  if (!apart) return;
  t.setStr(t.field("name"), 5, "Y");
  t.setStr(t.field("name"), 6, "X");
}

TEST(RatingSystemBookKills, AChangeOrADeletionStoppedAtAnyWriteLeavesTheOldSystemOrTheNew) {
  struct Case {
    const char* name;
    bool apart, remove;
  };
  const Case cases[] = {{"a change", false, false},
                        {"a deletion", false, true},
                        {"a change of records apart", true, false},
                        {"a deletion of records apart", true, true}};
  auto real = makeRealFiles();
  for (const Case& c : cases) {
    for (bool kill : {false, true}) {
      for (int nth = 1;; ++nth) {
        SCOPED_TRACE(std::string(c.name) + (kill ? ", killed at write " : ", failing write ") + std::to_string(nth));
        zelkor::testing::TempDir dir("zk-rmsysk");
        const Path dbf = dir / "ratingsys.dbf";
        twoSystems(*real, dbf, c.apart);
        SystemRows oldX, oldY, got;
        {
          Table t = Table::open(*real, dbf);
          RatingSystemBook(t).load("X", oldX);
          RatingSystemBook(t).load("Y", oldY);
        }
        zelkor::testing::FaultyFiles faulty(*real);
        {
          Table t = Table::open(faulty, dbf);
          RatingSystemBook book(t);
          if (kill) faulty.killWrite(nth);
          else faulty.failWrite(nth);
          try {
            if (c.remove) book.remove("X");
            else book.modify("X", rowsOf(9));
          } catch (const Failure&) {
          }
        }
        Table back = Table::open(*real, dbf);
        RatingSystemBook book(back);
        const int n = book.load("X", got);
        if (c.remove) { EXPECT_TRUE(n == 0 || (n == 5 && got == oldX)) << n << " records of X"; }
        else { EXPECT_TRUE(n == 5 && (got == oldX || got == rowsOf(9))) << n << " records of X"; }
        EXPECT_EQ(book.load("Y", got), 5);
        EXPECT_EQ(got, oldY);
        EXPECT_EQ(back.recordCount(), 10);
        if (HasFailure() || !faulty.failed()) break;
      }
    }
  }
}

TEST(RatingSystemBookKills, ProcessesKilledWhileChangingAndDeletingLeaveEverySystemWhole) {
  auto files = makeRealFiles();
  zelkor::testing::TempDir dir("zk-rmsysr");
  const Path dbf = dir / "ratingsys.dbf";
  {
    Table t = Table::create(*files, dbf, ratingsysSchema());
    RatingSystemBook book(t);
    book.save("A", rowsOf(1));
    book.save("B", rowsOf(3));
  }
  // A changes between two systems; B goes and comes back.
  auto cycle = [](RatingSystemBook& book, int i) {
    book.modify("A", rowsOf(1 + i % 2));
    book.remove("B");
    book.save("B", rowsOf(3));
  };
  // How long an opening and a few cycles take here, on a scratch copy.
  auto t0 = std::chrono::steady_clock::now();
  {
    Table scratch = Table::create(*files, dir / "scratch.dbf", ratingsysSchema());
    RatingSystemBook book(scratch);
    book.save("A", rowsOf(1));
    for (int i = 0; i < 5; ++i) cycle(book, i);
  }
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);

  std::mt19937 rng(20250311);
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE(trial);
    zelkor::testing::killAfter(span * int(rng() % 1000) / 500, [&] {
      auto own = makeRealFiles();
      Table t = Table::open(*own, dbf);
      RatingSystemBook book(t);
      for (int i = 0; i < 100000; ++i) cycle(book, i);
    });
    Table back = Table::open(*files, dbf);
    RatingSystemBook book(back);
    SystemRows got;
    EXPECT_EQ(book.load("A", got), 5);
    EXPECT_TRUE(got == rowsOf(1) || got == rowsOf(2));
    const int b = book.load("B", got);
    EXPECT_TRUE(b == 0 || (b == 5 && got == rowsOf(3))) << b << " records of B";
    EXPECT_EQ(book.incomplete(), Entries{});
    if (HasFailure()) return;
  }
}

TEST_F(RatingSystemBookTest, TheSystemsOfFewerThanFiveVisibleRecordsAreTheIncompleteOnes) {
  for (const char* name : {"A", "B", "C", "D"}) ASSERT_EQ(book->save(name, rowsOf(1)), SaveRefusal::None);
  EXPECT_EQ(book->incomplete(), Entries{});
  table->remove(6);   // B's first record: the chooser no longer shows it
  table->remove(20);  // D's last
  EXPECT_EQ(book->entries(), (Entries{"A", "C", "D"}));
  EXPECT_EQ(book->incomplete(), (Entries{"B", "D"}));
  // Dropped whole, the name is free again.
  EXPECT_EQ(book->remove("B"), 4);
  EXPECT_EQ(book->incomplete(), Entries{"D"});
  EXPECT_EQ(book->save("B", rowsOf(2)), SaveRefusal::None);
  EXPECT_EQ(book->entries(), (Entries{"A", "C", "D", "B"}));
  EXPECT_EQ(incompleteText("D"), "The rating system D was incomplete and has been removed.");
}

}  // namespace
}  // namespace zelkor::ratingmaker
