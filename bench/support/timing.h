#pragma once
// The best of a few timed runs of some work, in milliseconds: what a
// benchmark prints beside its target when the work is too long, or too
// stateful, to be one of Google Benchmark's iterations.

#include <algorithm>
#include <chrono>
#include <functional>

namespace zelkor::bench {

inline double bestMs(const std::function<void()>& work, int runs) {
  double best = 1e18;
  for (int k = 0; k < runs; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

}  // namespace zelkor::bench
