// Appends under real kills and on a really full disk: processes killed at
// random moments of bulk appends, and a small file system that runs out of
// room, leave tables that open with their count and records agreeing.

#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "data/table.h"
#include "support/killtrials.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::killAfter;
using zelkor::testing::TempDir;

namespace {

const Schema kSchema = {N("seq", 8), C("code", 10), M("notes")};
constexpr int kBatch = 100;

std::string codeOf(int seq) { return "c" + std::to_string(seq); }
std::string memoOf(int seq) { return seq % 3 ? "" : "memo " + std::to_string(seq) + std::string(size_t(seq % 200), '.'); }

// Records numbered from `from` on, each telling its number three ways.
Table batchFrom(int from, int n = kBatch) {
  Table b("batch", kSchema);
  for (int seq = from; seq < from + n; ++seq) {
    int r = b.append();
    b.setNum(b.field("seq"), r, seq);
    b.setStr(b.field("code"), r, codeOf(seq));
    b.setStr(b.field("notes"), r, memoOf(seq));
  }
  return b;
}

// Every record whole, in order; the first fault found, or "".
std::string faultIn(const Table& t, int step) {
  if (t.recordCount() % step != 0) return "the table holds " + std::to_string(t.recordCount()) + " records";
  for (int r = 1; r <= t.recordCount(); ++r)
    if (t.num(t.field("seq"), r) != r || t.str(t.field("code"), r) != codeOf(r) ||
        t.str(t.field("notes"), r) != memoOf(r))
      return "record " + std::to_string(r) + " is not whole";
  return "";
}

TEST(Kills, BulkAppendsKilledAtRandomMomentsLeaveWholeRecords) {
  auto files = makeRealFiles();
  TempDir dir;
  const Path path = dir / "t.dbf";
  Table::create(*files, path, kSchema);
  auto appendForEver = [&] {
    auto own = makeRealFiles();
    Table t = Table::open(*own, path);
    for (int k = 0; k < 100000; ++k) t.appendFrom(batchFrom(t.recordCount() + 1));
  };
  // How long a start and a few batches take here, on a scratch table.
  auto t0 = std::chrono::steady_clock::now();
  {
    Table scratch = Table::create(*files, dir / "scratch.dbf", kSchema);
    for (int k = 0; k < 5; ++k) scratch.appendFrom(batchFrom(scratch.recordCount() + 1));
  }
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);

  std::mt19937 rng(20250219);
  for (int trial = 0; trial < 24; ++trial) {
    SCOPED_TRACE(trial);
    killAfter(span * int(rng() % 1000) / 500, appendForEver);
    Table back = Table::open(*files, path);
    EXPECT_EQ(faultIn(back, kBatch), "");
    if (HasFailure()) return;
  }
}

// Runs `check` in a child process with a file system of its own of
// `kilobytes` mounted at `at`; the child's first fault, "" when there was
// none, or nothing when no file system could be mounted.
std::optional<std::string> onSmallDisk(const Path& at, int kilobytes, const std::function<std::string()>& check) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    std::string result;
    // A mount namespace of its own: the mount goes with the child.
    const std::string size = "size=" + std::to_string(kilobytes) + "k";
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("zk", at.c_str(), "tmpfs", 0, size.c_str()) != 0) {
      _exit(77);
    }
    try {
      result = check();
    } catch (const std::exception& e) {
      result = std::string("unexpected failure: ") + e.what();
    }
    ssize_t written = write(pipeFds[1], result.data(), result.size());
    (void)written;
    _exit(0);
  }
  close(pipeFds[1]);
  std::string result;
  char buf[512];
  for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) result.append(buf, size_t(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) return std::nullopt;
  return result;
}

TEST(DiskFull, AFullDiskLeavesEveryTableAsItWas) {
  TempDir dir;
  const Path small = dir / "small";
  std::filesystem::create_directories(small);
  auto result = onSmallDisk(small, 512, [&]() -> std::string {
    auto files = makeRealFiles();
    const Path path = small / "t.dbf";
    {
      Table t = Table::create(*files, path, kSchema);
      t.appendFrom(batchFrom(1, 20));
    }
    // Fill the disk, then give back a few pages.
    {
      auto filler = files->open(small / "filler", Access::Create);
      const std::string block(4096, 'f');
      uint64_t at = 0;
      try {
        for (;; at += block.size()) filler->write(at, block.data(), block.size());
      } catch (const Failure&) {
      }
      filler->truncate(at >= 8192 ? at - 8192 : 0);
    }
    auto full = [&](const char* what, const std::function<void(Table&)>& change) -> std::string {
      Table t = Table::open(*files, path);
      try {
        change(t);
        return std::string(what) + " was taken on a full disk";
      } catch (const Failure&) {
      }
      std::string fault = faultIn(Table::open(*files, path), 20);
      return fault.empty() ? "" : std::string(what) + ": " + fault;
    };
    for (auto [what, change] : std::initializer_list<std::pair<const char*, std::function<void(Table&)>>>{
             {"a bulk append", [](Table& t) { t.appendFrom(batchFrom(21, 400)); }},
             {"a long memo", [](Table& t) { t.setStr(t.field("notes"), 3, std::string(64 * 1024, 'x')); }},
             {"a sort", [](Table& t) { t.sort({{t.field("seq"), true}}); }},
         }) {
      if (std::string fault = full(what, change); !fault.empty()) return fault;
    }
    // With room again the same append goes through.
    files->remove(small / "filler");
    Table::open(*files, path).appendFrom(batchFrom(21, 400));
    return faultIn(Table::open(*files, path), 420);
  });
  if (!result) GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(*result, "");
}

}  // namespace
