#pragma once
// Work split over a few threads: parallelFor(count, threads, work) runs
// work(k) for every k in [0, count), each thread (the caller's among them)
// taking the next k. The first exception thrown is rethrown once every
// thread has stopped, and no k is started after it.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zelkor {

// At most `limit` threads, and no more than the machine has.
inline unsigned threadsUpTo(unsigned limit) {
  return std::max(1u, std::min(limit, std::thread::hardware_concurrency()));
}

template <class F>
void parallelFor(size_t count, unsigned threads, F&& work) {
  threads = unsigned(std::min<size_t>(std::max(1u, threads), count));
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto run = [&] {
    try {
      for (size_t k; (k = next.fetch_add(1)) < count;) work(k);
    } catch (...) {
      std::lock_guard<std::mutex> g(failureLock);
      if (!failure) failure = std::current_exception();
      next = count;
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(run);
  run();
  for (auto& th : pool) th.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace zelkor
