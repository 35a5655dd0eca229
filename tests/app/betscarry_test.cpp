// The bets tables carried over to a newer structure: the rows and memos
// arrive, and a crash at any write or rename of the carry-over loses no bet
// once the next start has run.

#include <gtest/gtest.h>

#include "app/betscarry.h"
#include "data/table.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

namespace zelkor::app {
namespace {

class BetsCarryOver : public ::testing::Test {
 protected:
  void SetUp() override {
    Table old = Table::create(*files, baze / "mybets.dbf", {C("codmeci", 10), N("suma", 8, 2), M("nota"), C("vechi", 5)});
    for (int i = 1; i <= 3; ++i) {
      int r = old.append();
      old.setStr(old.field("codmeci"), r, "010100000" + std::to_string(i));
      old.setNum(old.field("suma"), r, 10.5 * i);
      old.setStr(old.field("nota"), r, "note of bet " + std::to_string(i) + std::string(100, '.'));
      old.setStr(old.field("vechi"), r, "x");
    }
    // The new structure arrives with a row of its own, which must not stay.
    Table fresh = Table::create(*files, baze / "mybetsnew.dbf",
                                {C("codmeci", 10), N("suma", 10, 2), M("nota"), C("cont", 10)});
    fresh.setStr(fresh.field("codmeci"), fresh.append(), "9999999999");

    Table acc = Table::create(*files, baze / "accounts.dbf", {C("cont", 10), N("sold", 10, 2)});
    for (const char* name : {"main", "spare"}) {
      int r = acc.append();
      acc.setStr(acc.field("cont"), r, name);
      acc.setNum(acc.field("sold"), r, 100);
    }
    Table::create(*files, baze / "myaccountsnew.dbf", {C("cont", 10), N("sold", 12, 2), C("moneda", 3)});
  }

  void expectCarriedOver() {
    Table bets = Table::open(*files, baze / "mybets.dbf", OpenOptions{true, false});
    ASSERT_TRUE(bets.findField("cont"));
    EXPECT_FALSE(bets.findField("vechi"));
    ASSERT_EQ(bets.count(), 3);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(bets.str(bets.field("codmeci"), r), "010100000" + std::to_string(r));
      EXPECT_EQ(bets.num(bets.field("suma"), r), 10.5 * r);
      EXPECT_EQ(bets.str(bets.field("nota"), r), "note of bet " + std::to_string(r) + std::string(100, '.'));
    }
    Table acc = Table::open(*files, baze / "accounts.dbf", OpenOptions{true, false});
    EXPECT_TRUE(acc.findField("moneda"));
    EXPECT_EQ(acc.count(), 2);
    for (const char* gone : {"mybetsnew.dbf", "mybetsnew.fpt", "mybetsold.dbf", "mybetsold.fpt",
                             "myaccountsnew.dbf", "accountsold.dbf"})
      EXPECT_FALSE(files->exists(baze / gone)) << gone;
  }

  zelkor::testing::TempDir dir{"zk-bets"};
  Path baze = dir.path();
  std::unique_ptr<Files> files = makeRealFiles();
};

TEST_F(BetsCarryOver, MovesEveryBetIntoTheNewStructure) {
  carryOverBets(*files, baze);
  expectCarriedOver();
  // Without new files a start changes nothing.
  const std::string before = files->readAll(baze / "mybets.dbf");
  carryOverBets(*files, baze);
  EXPECT_EQ(files->readAll(baze / "mybets.dbf"), before);
}

TEST_F(BetsCarryOver, WithoutOldTablesTheNewOnesStartEmpty) {
  files->remove(baze / "mybets.dbf");
  files->remove(baze / "mybets.fpt");
  carryOverBets(*files, baze);
  Table bets = Table::open(*files, baze / "mybets.dbf", OpenOptions{true, false});
  EXPECT_EQ(bets.count(), 0);
  EXPECT_TRUE(bets.findField("cont"));
}

// A crash at the n-th write or rename of a start, then a start that runs
// to its end: every bet is there, in the new structure.
TEST_F(BetsCarryOver, ACrashAtAnyStepLosesNothing) {
  const std::map<std::string, std::string> original = [&] {
    std::map<std::string, std::string> m;
    for (const auto& n : files->list(baze)) m[n] = files->readAll(baze / n);
    return m;
  }();
  for (const char* kind : {"write", "rename"}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::string(kind) + " " + std::to_string(n));
      for (const auto& name : files->list(baze)) files->remove(baze / name);
      for (const auto& [name, bytes] : original) files->writeAll(baze / name, bytes);
      zelkor::testing::FaultyFiles faulty(*files);
      if (std::string(kind) == "write") faulty.failWrite(n);
      else faulty.failRename(n);
      try {
        carryOverBets(faulty, baze);
      } catch (const Failure&) {
      }
      if (!faulty.failed()) break;
      carryOverBets(*files, baze);
      expectCarriedOver();
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace zelkor::app
