// The exit without its window: scratch tables, the copy into baze_bak
// before NormalSD is written, and the lock held until both are done.

#include <gtest/gtest.h>

#include <mutex>

#include "app/exit.h"
#include "app/loadstep.h"
#include "app/version.h"
#include "data/coretables.h"
#include "minifolder.h"

namespace zelkor::app {
namespace {

using testing::MiniFolder;

std::string normalSD(Files& files, const Path& settings) {
  Table t = Table::open(files, settings, OpenOptions{true, false});
  std::string v = "(none)";
  t.forEach([&](int r) {
    if (t.str(t.field("nume"), r) == "NormalSD") v = t.str(t.field("valoare"), r);
  });
  return v;
}

bool lockFreeForAnotherProcess(const Path& work) {
  return testing::inChildProcess([&] {
           auto files = makeRealFiles();
           zelkor::testing::FixedClock clock;
           Services s{files.get(), &clock};
           Context ctx(Folders::under(work), s);
           return takeInstanceLock(ctx) ? 0 : 1;
         }) == 0;
}

TEST(Exit, CopiesBazeThenWritesNormalShutdownAndFreesTheLock) {
  MiniFolder mf;
  ASSERT_TRUE(loadStep(mf.ctx(), {}, kMainWindowTitle));
  Files& files = mf.files();
  for (const char* n : {"TEMP.DBF", "temp.fpt", "tempsort.dbf", "temp2.dbf"}) files.writeAll(mf.work() / n, "x");
  files.writeAll(mf.baze() / "tempsort.dbf", "kept");

  ExitReport r = finishExit(mf.ctx());
  EXPECT_TRUE(r.backup.ok) << r.backup.message;
  EXPECT_TRUE(r.settingsWritten);
  EXPECT_TRUE(r.problems.empty());

  for (const char* n : {"TEMP.DBF", "temp.fpt", "tempsort.dbf"}) EXPECT_FALSE(files.exists(mf.work() / n)) << n;
  EXPECT_TRUE(files.exists(mf.work() / "temp2.dbf"));
  EXPECT_EQ(files.readAll(mf.folders().bazeBak / "tempsort.dbf"), "kept");
  // The copy came first: the backup holds the key as it was before.
  EXPECT_EQ(normalSD(files, mf.baze() / "settings.dbf"), "1");
  EXPECT_EQ(normalSD(files, mf.folders().bazeBak / "settings.dbf"), "0");
  EXPECT_EQ(files.readAll(mf.folders().bazeBak / "meciuri.dbf"), files.readAll(mf.baze() / "meciuri.dbf"));
  EXPECT_TRUE(mf.ctx().tables().openSlots().empty());
  EXPECT_TRUE(lockFreeForAnotherProcess(mf.work()));
}

// A table that the start does not open and that a full disk cut short
// keeps its good copy in baze_bak, and the exit says which and why.
TEST(Exit, ADamagedTableKeepsItsOldCopyAndTheExitSaysSo) {
  MiniFolder mf;
  Files& files = mf.files();
  {
    Table t = Table::create(files, mf.baze() / "myfilters.dbf", {C("nume", 20)});
    t.setStr(t.field("nume"), t.append(), "my own filter");
  }
  ASSERT_TRUE(loadStep(mf.ctx(), {}, kMainWindowTitle));
  ASSERT_TRUE(finishExit(mf.ctx()).problems.empty());
  const std::string good = files.readAll(mf.folders().bazeBak / "myfilters.dbf");

  const std::string bytes = files.readAll(mf.baze() / "myfilters.dbf");
  files.writeAll(mf.baze() / "myfilters.dbf", bytes.substr(0, 40));
  ASSERT_TRUE(loadStep(mf.ctx(), {}, kMainWindowTitle));
  ExitReport r = finishExit(mf.ctx());
  EXPECT_TRUE(r.backup.ok) << r.backup.message;
  EXPECT_EQ(files.readAll(mf.folders().bazeBak / "myfilters.dbf"), good);
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_NE(r.problems[0].find("kept its older copy"), std::string::npos) << r.problems[0];
  EXPECT_NE(r.problems[0].find("myfilters.dbf: "), std::string::npos) << r.problems[0];
  // The other tables are copied as always.
  EXPECT_EQ(files.readAll(mf.folders().bazeBak / "settings.dbf"), files.readAll(mf.baze() / "settings.dbf"));
}

TEST(Exit, ASettingsTableWithoutTheKeyGainsIt) {
  MiniFolder mf;
  {
    Table s = Table::open(mf.files(), mf.baze() / "settings.dbf");
    s.forEach([&](int r) {
      if (s.str(s.field("nume"), r) == "NormalSD") s.remove(r);
    });
    s.pack();
  }
  ASSERT_TRUE(loadStep(mf.ctx(), {}, kMainWindowTitle));
  finishExit(mf.ctx());
  EXPECT_EQ(normalSD(mf.files(), mf.baze() / "settings.dbf"), "1");
  EXPECT_EQ(normalSD(mf.files(), mf.folders().bazeBak / "settings.dbf"), "(none)");
}

// Whether the lock could be taken now, asked in this process: an flock
// lock is refused to every other open of the file, this process's own
// included, so the answer is the one another process would get; and it
// may be asked while the backup's threads run, where a fork is not safe.
bool lockFreeNow(const Path& work) {
  auto files = makeRealFiles();
  const std::optional<Path> lock = files->find(Folders::under(work).baze, std::string(kLockFile));
  if (!lock) return true;
  try {
    files->open(*lock, Access::ReadWrite, Lock::Exclusive);
    return true;
  } catch (const Failure& f) {
    if (f.number() == err::FileInUse) return false;
    throw;
  }
}

// A file system that, at chosen moments of the exit, asks whether another
// process could take the lock.
class ProbingFiles : public Files {
 public:
  explicit ProbingFiles(Files& real, Path work) : real_(real), work_(std::move(work)) {}
  std::unique_ptr<File> open(const Path& p, Access a, Lock l) override {
    const std::string s = p.string();
    if (a != Access::Read && (s.find("baze_bak.new") != std::string::npos || s.find("settings.dbf") != std::string::npos)) {
      const bool free = lockFreeNow(work_);
      std::lock_guard<std::mutex> g(probesLock_);
      probes.push_back(free);
    }
    return real_.open(p, a, l);
  }
  bool exists(const Path& p) override { return real_.exists(p); }
  bool isDirectory(const Path& p) override { return real_.isDirectory(p); }
  void rename(const Path& a, const Path& b) override { real_.rename(a, b); }
  void remove(const Path& p) override { real_.remove(p); }
  void removeAll(const Path& p) override { real_.removeAll(p); }
  void createDirectories(const Path& p) override { real_.createDirectories(p); }
  std::vector<std::string> list(const Path& d) override { return real_.list(d); }
  void syncDirectory(const Path& d) override { real_.syncDirectory(d); }
  std::vector<bool> probes;

 private:
  std::mutex probesLock_;
  Files& real_;
  Path work_;
};

TEST(Exit, TheLockIsHeldWhileTheDataAreCopiedAndTheSettingsWritten) {
  MiniFolder mf;
  ProbingFiles probing(mf.files(), mf.work());
  Services s{&probing, &mf.clock, &mf.prompter, &mf.progress};
  Context ctx(Folders::under(mf.work()), s);
  ASSERT_TRUE(loadStep(ctx, {}, kMainWindowTitle));
  probing.probes.clear();
  finishExit(ctx);
  ASSERT_GE(probing.probes.size(), 2u);
  for (bool free : probing.probes) EXPECT_FALSE(free);
  EXPECT_TRUE(lockFreeForAnotherProcess(mf.work()));
  EXPECT_TRUE(lockFreeNow(mf.work()));  // the probe tells a free lock too
}

}  // namespace
}  // namespace zelkor::app
