/*
 * Past a threshold, hand() widens one pending range under mutex_. run() takes it and works
 * unlocked. settle() joins that thread and collects the first sync error.
 */
#include "platform/writeback.h"

#include <algorithm>
#include <utility>

namespace zelkor {

Writeback::Writeback(std::function<void(uint64_t, uint64_t)> begin, std::function<int()> sync, Steps steps)
    : begin_(std::move(begin)), sync_(std::move(sync)), steps_(steps) {}

void Writeback::hand(uint64_t off, uint64_t n) {
  std::unique_lock<std::mutex> lock(mutex_);
  handed_ += n;
  if (!thread_.joinable() && handed_ < steps_.threadFrom) {
    lock.unlock();
    begin_(off, n);
    return;
  }
  // Ranges handed while the thread works go together: a gap left between
  // them is only passed over by the writeback.
  from_ = to_ > from_ ? std::min(from_, off) : off;
  // With [0, 8) pending, handing [16, 24) leaves [0, 24).
  to_ = std::max(to_, off + n);
  if (!thread_.joinable()) {
    // settle() leaves this true, which would make run() return at once.
    stop_ = false;
    thread_ = std::thread([this] { run(); });
  }
  lock.unlock();
  wake_.notify_one();
}

int Writeback::settle() {
  std::unique_lock<std::mutex> lock(mutex_);
  // thread_ is no longer joinable after this, so a later hand() can start a new thread.
  std::thread running = std::move(thread_);
  stop_ = true;
  from_ = to_ = 0;
  lock.unlock();
  wake_.notify_one();
  // Joined unlocked, since run() needs mutex_ to see stop_ and return.
  if (running.joinable()) running.join();
  lock.lock();
  return std::exchange(error_, 0);
}

void Writeback::run() {
  uint64_t unsynced = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || to_ > from_; });
    if (stop_) return;
    const uint64_t off = from_, n = to_ - from_;
    from_ = to_ = 0;
    lock.unlock();
    begin_(off, n);
    unsynced += n;
    int failed = 0;
    if (unsynced >= steps_.syncEvery) {
      unsynced = 0;
      failed = sync_();
    }
    lock.lock();
    // A later sync's result must not replace the first error.
    if (error_ == 0) error_ = failed;
  }
}

}  // namespace zelkor
