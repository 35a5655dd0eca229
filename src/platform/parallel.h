#pragma once
// Work split over a few threads: parallelFor(count, threads, work) runs
// work(k) for every k in [0, count), each thread (the caller's among them)
// taking the next k. The first exception thrown is rethrown once every
// thread has stopped, and no k is started after it. parallelStableSort
// sorts a vector as std::stable_sort does, on several threads.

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

// Sorts v stably by `less` on up to `threads` threads: runs of it sorted
// side by side, then merged in pairs round after round. A merge takes the
// earlier run's element first on ties, so the order is std::stable_sort's.
template <class T, class Less>
void parallelStableSort(std::vector<T>& v, unsigned threads, Less less) {
  const size_t n = v.size();
  threads = unsigned(std::min<size_t>(std::max(1u, threads), n / 4096 + 1));
  if (threads <= 1) {
    std::stable_sort(v.begin(), v.end(), less);
    return;
  }
  std::vector<size_t> bounds(threads + 1);
  for (size_t i = 0; i <= threads; ++i) bounds[i] = n * i / threads;
  parallelFor(threads, threads, [&](size_t i) {
    std::stable_sort(v.begin() + std::ptrdiff_t(bounds[i]), v.begin() + std::ptrdiff_t(bounds[i + 1]), less);
  });
  std::vector<T> spare(n);
  std::vector<T>* from = &v;
  std::vector<T>* to = &spare;
  while (bounds.size() > 2) {
    const size_t runs = bounds.size() - 1, pairs = (runs + 1) / 2;
    parallelFor(pairs, threads, [&](size_t p) {
      const auto at = [&](size_t k) { return std::ptrdiff_t(bounds[std::min(k, runs)]); };
      std::merge(from->begin() + at(2 * p), from->begin() + at(2 * p + 1), from->begin() + at(2 * p + 1),
                 from->begin() + at(2 * p + 2), to->begin() + at(2 * p), less);
    });
    std::vector<size_t> merged;
    for (size_t k = 0; k < runs; k += 2) merged.push_back(bounds[k]);
    merged.push_back(n);
    bounds = std::move(merged);
    std::swap(from, to);
  }
  if (from != &v) v.swap(*from);
}

}  // namespace zelkor
