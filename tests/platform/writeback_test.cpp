// The writeback of a large file: a small file's ranges are begun at once on
// the writer's thread; past the threshold every byte handed, by one writer
// or several at once, is begun on the file's own thread, with a sync every
// so many bytes; a failure of that sync is given once by the next settle(),
// so the file's own sync can tell it; and a settled writeback starts again.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/writeback.h"

namespace zelkor {
namespace {

constexpr uint64_t kMb = uint64_t(1) << 20;

// Records what the writeback begins and syncs; a sync gives `syncResult`.
struct FakeDisk {
  std::mutex mutex;
  std::vector<std::pair<uint64_t, uint64_t>> begun;  // [from, to)
  std::vector<std::thread::id> beginners;
  std::atomic<uint64_t> bytesBegun{0};
  std::atomic<int> syncs{0};
  std::atomic<int> syncResult{0};

  Writeback writeback(Writeback::Steps steps) {
    return Writeback(
        [this](uint64_t off, uint64_t n) {
          std::lock_guard<std::mutex> lock(mutex);
          begun.emplace_back(off, off + n);
          beginners.push_back(std::this_thread::get_id());
          bytesBegun += n;
        },
        [this] {
          ++syncs;
          return syncResult.load();
        },
        steps);
  }

  // Waits until `pred` holds, for a few seconds at most.
  template <class Pred>
  static bool waitFor(Pred pred) {
    for (int i = 0; i < 5000 && !pred(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pred();
  }

  // Whether the ranges begun cover [0, end).
  bool covers(uint64_t end) {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::pair<uint64_t, uint64_t>> r = begun;
    std::sort(r.begin(), r.end());
    uint64_t reached = 0;
    for (const auto& [from, to] : r) {
      if (from > reached) return false;
      reached = std::max(reached, to);
    }
    return reached >= end;
  }
};

TEST(Writeback, ASmallFilesRangesAreBegunAtOnceOnTheWritersThread) {
  FakeDisk disk;
  Writeback w = disk.writeback({.threadFrom = 8 * kMb, .syncEvery = 2 * kMb});
  for (uint64_t k = 0; k < 7; ++k) w.hand(k * kMb, kMb);
  EXPECT_EQ(disk.begun.size(), 7u);  // begun before hand() returned
  for (size_t k = 0; k < disk.begun.size(); ++k) {
    EXPECT_EQ(disk.begun[k], std::make_pair(k * kMb, (k + 1) * kMb));
    EXPECT_EQ(disk.beginners[k], std::this_thread::get_id());
  }
  EXPECT_EQ(w.settle(), 0);
  EXPECT_EQ(disk.syncs, 0);  // the file's own sync is the caller's
}

TEST(Writeback, PastTheThresholdEveryByteIsBegunOffTheWritersThreadWithSyncsBetween) {
  for (const int writers : {1, 4}) {
    SCOPED_TRACE(writers);
    FakeDisk disk;
    Writeback w = disk.writeback({.threadFrom = 4 * kMb, .syncEvery = 8 * kMb});
    const uint64_t pieces = 64;  // 64 MB in pieces of a megabyte, spread over the writers
    std::vector<std::thread> pool;
    for (int t = 0; t < writers; ++t)
      pool.emplace_back([&, t] {
        for (uint64_t k = uint64_t(t); k < pieces; k += uint64_t(writers)) w.hand(k * kMb, kMb);
      });
    for (std::thread& t : pool) t.join();
    ASSERT_TRUE(FakeDisk::waitFor([&] { return disk.covers(pieces * kMb) && disk.syncs >= 1; }));
    EXPECT_EQ(w.settle(), 0);
    const std::lock_guard<std::mutex> lock(disk.mutex);
    const auto writersThread = std::this_thread::get_id();
    EXPECT_TRUE(std::any_of(disk.beginners.begin(), disk.beginners.end(),
                            [&](std::thread::id id) { return id != writersThread; }));
  }
}

TEST(Writeback, AFailedSyncOfItsThreadIsGivenOnceByTheNextSettle) {
  FakeDisk disk;
  disk.syncResult = EIO;
  Writeback w = disk.writeback({.threadFrom = 0, .syncEvery = 4 * kMb});
  for (uint64_t k = 0; k < 8; ++k) w.hand(k * kMb, kMb);
  ASSERT_TRUE(FakeDisk::waitFor([&] { return disk.syncs >= 1; }));
  EXPECT_EQ(w.settle(), EIO);
  EXPECT_EQ(w.settle(), 0);

  // Written on after a settle: the thread starts again, and a sync that
  // works leaves nothing to tell.
  disk.syncResult = 0;
  const int before = disk.syncs;
  for (uint64_t k = 8; k < 16; ++k) w.hand(k * kMb, kMb);
  ASSERT_TRUE(FakeDisk::waitFor([&] { return disk.covers(16 * kMb) && disk.syncs > before; }));
  EXPECT_EQ(w.settle(), 0);
}

TEST(Writeback, ASettleStopsTheThreadWhateverItWasGiven) {
  FakeDisk disk;
  {
    Writeback w = disk.writeback({.threadFrom = 0, .syncEvery = kMb});
    for (uint64_t k = 0; k < 256; ++k) w.hand(k * kMb, kMb);
  }  // destroyed with ranges maybe not begun: it must not hang nor begin any later
  const uint64_t begun = disk.bytesBegun;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(disk.bytesBegun, begun);
}

}  // namespace
}  // namespace zelkor
