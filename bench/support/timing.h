#pragma once
// The best of a few timed runs of some work, in milliseconds: what a
// benchmark prints beside its target when the work is too long, or too
// stateful, to be one of Google Benchmark's iterations.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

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

// A line of this process's /proc/self/status in kB ("VmRSS:" resident,
// "VmHWM:" the peak since the last reset); 0 where there is none (Linux).
inline long statusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
  return 0;
}
// Lets VmHWM start again from the resident size.
inline void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace zelkor::bench
