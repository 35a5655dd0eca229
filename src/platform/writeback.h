#pragma once
// The writeback of a large file, kept off its writer's way.
//
// Starting the system's writeback of a range waits while the disk's queue
// is full, which stalls the writer whenever the disk flushes its cache; and
// a file whose data goes down only at its commit makes that one sync write
// it all while nothing else goes on. So once a file has handed on more than
// a few megabytes, a thread of its own starts the writeback of each range
// handed to it and, every so many bytes, syncs the data so far, while the
// writer goes on filling the page cache: the commit's sync finds little
// left. A small file's ranges are handed on at once, with no thread.
//
// A failed sync of the thread is kept and given by the next settle(): the
// system tells a write's failure to one sync only, so the file's own sync
// would not see it.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace zelkor {

class Writeback {
 public:
  // `begin(off, n)` starts the writeback of a range (a hint, which cannot
  // fail); `sync()` syncs the file's data, giving 0 or an errno.
  struct Steps {
    uint64_t threadFrom = uint64_t(16) << 20;  // bytes handed before the thread starts
    uint64_t syncEvery = uint64_t(128) << 20;  // bytes begun between the thread's syncs
  };
  Writeback(std::function<void(uint64_t, uint64_t)> begin, std::function<int()> sync, Steps steps);
  Writeback(std::function<void(uint64_t, uint64_t)> begin, std::function<int()> sync)
      : Writeback(std::move(begin), std::move(sync), Steps{}) {}
  ~Writeback() { (void)settle(); }
  Writeback(const Writeback&) = delete;
  Writeback& operator=(const Writeback&) = delete;

  // Bytes [off, off + n) are written. Several writers of one file may hand
  // their ranges at once.
  void hand(uint64_t off, uint64_t n);

  // Stops the thread, leaving what it was not given yet to the caller's own
  // sync (the next hand() starts it again); the errno of its first failed
  // sync since the last settle(), or 0. Not while a range is being handed.
  int settle();

 private:
  void run();

  std::function<void(uint64_t, uint64_t)> begin_;
  std::function<int()> sync_;
  const Steps steps_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  uint64_t handed_ = 0;
  uint64_t from_ = 0, to_ = 0;  // the range waiting for the thread
  bool stop_ = false;
  int error_ = 0;
};

}  // namespace zelkor
