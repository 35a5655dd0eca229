#pragma once
// The best of a few timed runs of some work, in milliseconds: what a
// benchmark prints beside its target when the work is too long, or too
// stateful, to be one of Google Benchmark's iterations; and the counters
// that set such a figure beside its target.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace zelkor::bench {

// Milliseconds from t0 to now.
inline double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline double bestMs(const std::function<void()>& work, int runs) {
  double best = 1e18;
  for (int k = 0; k < runs; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    work();
    best = std::min(best, msSince(t0));
  }
  return best;
}

// Times `work` apart (the best of three runs) and sets the counters
// ours_ms, target_ms and ours_over_target; the time.
inline double timeAgainstTarget(benchmark::State& state, double targetMs, const std::function<void()>& work) {
  const double ms = bestMs(work, 3);
  state.counters["ours_ms"] = ms;
  state.counters["target_ms"] = targetMs;
  state.counters["ours_over_target"] = ms / targetMs;
  return ms;
}

// Times every iteration of the benchmark's loop and sets the same counters
// from their mean.
template <class F> void timeIterationsAgainstTarget(benchmark::State& state, double targetMs, F pass) {
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    pass();
    total += msSince(t0);
  }
  const double ours = total / double(std::max<int64_t>(state.iterations(), 1));
  state.counters["ours_ms"] = ours;
  state.counters["target_ms"] = targetMs;
  state.counters["ours_over_target"] = ours / targetMs;
}

// The target of a benchmark timed by Google Benchmark's own loop: sets
// target_ms, and ours_ms and ours_over_target from the mean of its
// iterations, the time it reports. Google Benchmark divides these counters
// by the time its registration measures: it must time real time
// (UseRealTime) or its own (UseManualTime), not the processor's.
inline void meanAgainstTarget(benchmark::State& state, double targetMs) {
  using C = benchmark::Counter;
  state.counters["target_ms"] = targetMs;
  // The counter's value over the seconds timed, times the iterations,
  // inverted: the seconds of one iteration over the value.
  state.counters["ours_ms"] = C(1e-3, C::kIsIterationInvariantRate | C::kInvert);
  state.counters["ours_over_target"] = C(targetMs * 1e-3, C::kIsIterationInvariantRate | C::kInvert);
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

// The processor time of every thread of this process so far (user and
// system), in milliseconds.
inline double processCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

// The machine's load average over the last minute (0 where unknown): the
// figures of a shared machine are read beside it.
inline double loadAverage() {
  std::ifstream in("/proc/loadavg");
  double load = 0;
  in >> load;
  return load;
}

// Lets VmHWM start again from the resident size.
inline void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace zelkor::bench
