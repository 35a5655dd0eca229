// The all-or-nothing swap of a set of files: three tables with their memo
// files replaced as one; a failure at any write, rename, remove or sync, or
// a kill at any rename or at a random moment followed by recover(), leaves
// the old set or the new one, never a mix; a planted marker that names
// anything outside is refused.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "platform/failure.h"
#include "platform/fileswap.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

namespace zelkor {
namespace {

using Content = std::map<std::string, std::string>;

// Ends the process at its nth rename, as a power cut or a kill would.
class KillingFiles : public Files {
 public:
  KillingFiles(Files& real, int nth) : real_(real), left_(nth) {}
  std::unique_ptr<File> open(const Path& p, Access a, Lock l) override { return real_.open(p, a, l); }
  bool exists(const Path& p) override { return real_.exists(p); }
  bool isDirectory(const Path& p) override { return real_.isDirectory(p); }
  void rename(const Path& from, const Path& to) override {
    if (--left_ == 0) ::_exit(9);
    real_.rename(from, to);
  }
  void remove(const Path& p) override { real_.remove(p); }
  void removeAll(const Path& p) override { real_.removeAll(p); }
  void createDirectories(const Path& p) override { real_.createDirectories(p); }
  std::vector<std::string> list(const Path& d) override { return real_.list(d); }
  void syncDirectory(const Path& d) override { real_.syncDirectory(d); }

 private:
  Files& real_;
  int left_;
};

class FileSwapTest : public ::testing::Test {
 protected:
  testing::TempDir dir{"zk-swap"};
  std::unique_ptr<Files> files = makeRealFiles();
  Path baze = dir / "baze";
  const Content oldSet = {{"alerts.dbf", "old alerts"},   {"alerts.fpt", "old alert memos"},
                          {"mybets.dbf", "old bets"},      {"mybets.fpt", "old bet memos"},
                          {"filterrating.dbf", "old filters"}, {"filterrating.fpt", "old filter memos"},
                          {"meciuri.dbf", "not in the set"}};
  Content newSet() const {
    Content c = oldSet;
    for (auto& [name, bytes] : c)
      if (name != "meciuri.dbf") bytes = "new" + bytes.substr(3);
    c["newtable.dbf"] = "a table baze did not have";
    return c;
  }

  void SetUp() override { resetBaze(); }
  void resetBaze() {
    files->removeAll(baze);
    files->createDirectories(baze);
    for (const auto& [name, bytes] : oldSet) files->writeAll(baze / name, bytes);
  }
  Content content(const Path& d) {
    Content c;
    for (const std::string& n : files->list(d)) c[n] = files->readAll(d / n);
    return c;
  }
  // Stages every member of the new set but the untouched table.
  void stageAll(FileSwap& swap) {
    for (const auto& [name, bytes] : newSet())
      if (name != "meciuri.dbf") files->writeAll(swap.stage(name), bytes);
  }
  // Beside baze only baze itself (and what a test keeps there).
  void expectNothingBeside(std::vector<std::string> also = {}) {
    also.push_back("baze");
    std::sort(also.begin(), also.end());
    EXPECT_EQ(files->list(dir.path()), also);
  }
};

TEST_F(FileSwapTest, ReplacesTheSetAndKeepsTheOldOnesAsideWhenAsked) {
  {
    FileSwap swap(*files, baze);
    stageAll(swap);
    swap.commit();
  }
  EXPECT_EQ(content(baze), newSet());
  expectNothingBeside();

  // Kept aside: the set as it was.
  const Content before = content(baze);
  FileSwap swap(*files, baze, {.aside = dir / "baze_aside_1", .keepAside = true});
  files->writeAll(swap.stage("alerts.dbf"), "third alerts");
  swap.commit();
  EXPECT_EQ(files->readAll(baze / "alerts.dbf"), "third alerts");
  EXPECT_EQ(content(dir / "baze_aside_1"), (Content{{"alerts.dbf", before.at("alerts.dbf")}}));
  expectNothingBeside({"baze_aside_1"});

  // Not committed: the staged files go, baze stays.
  {
    FileSwap dropped(*files, baze);
    files->writeAll(dropped.stage("mybets.dbf"), "never");
  }
  EXPECT_EQ(files->readAll(baze / "mybets.dbf"), "new bets");
  expectNothingBeside({"baze_aside_1"});
}

TEST_F(FileSwapTest, AFailedWriteRenameRemoveOrSyncAnywhereLeavesTheOldSetOrTheNew) {
  struct Kind {
    const char* name;
    void (testing::FaultyFiles::*fail)(int);
  };
  const Kind kinds[] = {{"write", &testing::FaultyFiles::failWrite},
                        {"rename", &testing::FaultyFiles::failRename},
                        {"remove", &testing::FaultyFiles::failRemove},
                        {"sync", &testing::FaultyFiles::failSync}};
  for (const Kind& kind : kinds) {
    bool committed = false;
    for (int nth = 1; !committed && nth <= 40; ++nth) {
      SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(nth));
      resetBaze();
      testing::FaultyFiles faulty(*files);
      FileSwap swap(faulty, baze);
      stageAll(swap);
      (faulty.*kind.fail)(nth);
      try {
        swap.commit();
        committed = true;
      } catch (const Failure& f) {
        EXPECT_NE(f.message().find("could not be replaced"), std::string::npos) << f.message();
        EXPECT_TRUE(f.message().find("Every file was put back") != std::string::npos ||
                    f.message().find("Nothing was changed") != std::string::npos)
            << f.message();
      }
      // A step after the marker is gone (tidying) may fail without harm:
      // the swap is done then.
      EXPECT_EQ(content(baze), committed ? newSet() : oldSet);
      EXPECT_FALSE(files->exists(FileSwap::markerOf(baze)));
      if (!committed) expectNothingBeside();
    }
    EXPECT_TRUE(committed) << kind.name;
  }
}

// A kill by SIGKILL at a random moment of a commit (seeded, so a failure
// repeats), then the next start's recover(): the old set or the new one.
TEST_F(FileSwapTest, AKillAtARandomMomentIsRolledBackOrFinished) {
  // The child stages the new set and commits it.
  auto startChild = [&] {
    const pid_t pid = ::fork();
    if (pid == 0) {
      auto real = makeRealFiles();
      FileSwap swap(*real, baze);
      for (const auto& [name, bytes] : newSet())
        if (name != "meciuri.dbf") real->writeAll(swap.stage(name), bytes);
      swap.commit();
      ::_exit(0);
    }
    return pid;
  };
  // How long a whole run takes here, so that the moments of the kills
  // spread over all of it.
  const auto begin = std::chrono::steady_clock::now();
  int status = 0;
  ::waitpid(startChild(), &status, 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
  ASSERT_EQ(content(baze), newSet());

  std::mt19937 random(31);
  int finished = 0, rolledBack = 0;
  for (int trial = 0; trial < 24; ++trial) {
    SCOPED_TRACE(trial);
    resetBaze();
    const pid_t pid = startChild();
    ::usleep(useconds_t(std::uniform_int_distribution<long>(0, long(whole.count()))(random)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    FileSwap::recover(*files, baze);
    const Content now = content(baze);
    EXPECT_TRUE(now == oldSet || now == newSet());
    (now == oldSet ? rolledBack : finished)++;
    expectNothingBeside();
  }
  if (std::getenv("ZK_SHOW_KILLS"))
    std::fprintf(stderr, "kills: %d finished, %d rolled back\n", finished, rolledBack);
}

TEST_F(FileSwapTest, AKillAtAnyRenameIsRolledBackByRecover) {
  for (int nth = 1; nth <= 15; ++nth) {
    SCOPED_TRACE(nth);
    const pid_t pid = ::fork();
    if (pid == 0) {
      auto real = makeRealFiles();
      KillingFiles dying(*real, nth);
      FileSwap swap(dying, baze);
      for (const auto& [name, bytes] : newSet())
        if (name != "meciuri.dbf") real->writeAll(swap.stage(name), bytes);
      swap.commit();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const bool finished = WEXITSTATUS(status) == 0;
    // The next start: whatever the kill left is rolled back.
    FileSwap::recover(*files, baze);
    EXPECT_EQ(content(baze), finished ? newSet() : oldSet);
    expectNothingBeside();
    if (finished) return;
  }
  ADD_FAILURE() << "the swap never finished";
}

TEST_F(FileSwapTest, APlantedMarkerNamingAnythingOutsideIsRefused) {
  files->writeAll(dir / "outside.txt", "keep me");
  const char* markers[] = {
      "zelkor file swap 1\nstaging s\naside ..\nkeep 0\nR outside.txt\n",
      "zelkor file swap 1\nstaging s\naside a\nkeep 0\nR ../outside.txt\n",
      "zelkor file swap 1\nstaging ../../etc\naside a\nkeep 0\nN passwd\n",
      "something else\n",
  };
  for (const char* text : markers) {
    SCOPED_TRACE(text);
    files->writeAll(FileSwap::markerOf(baze), text);
    try {
      FileSwap::recover(*files, baze);
      ADD_FAILURE() << "replayed";
    } catch (const Failure& f) {
      EXPECT_NE(f.message().find(FileSwap::markerOf(baze).string()), std::string::npos) << f.message();
    }
    EXPECT_EQ(content(baze), oldSet);
    EXPECT_EQ(files->readAll(dir / "outside.txt"), "keep me");
  }
}

}  // namespace
}  // namespace zelkor
