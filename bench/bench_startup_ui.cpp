// From process start to a responsive main window, on the full-size demo
// folder: the program is started as a child with --quit-when-ready, which
// quits once its window answers events and prints its figures. The time
// counts the start program's one-second wait. Memory is the child's
// resident size at that moment beside the size of its data folder. The
// exit's copy of the data folder into baze_bak is timed as well.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/backup.h"
#include "app/layouts.h"
#include "support/demofolder.h"

namespace {

using namespace zelkor;

Path demoFolder() {
  static const Path folder = [] {
    demodata::Options o;
    o.today = Date::fromYmd(2025, 2, 19);
    o.declareLayouts = [](LayoutRegistry& r) { app::registerAllLayouts(r); };
    return bench::fullDemoFolder("startup-demo", o);
  }();
  return folder;
}

Path programPath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "zelkor";
  buf[n] = 0;
  return Path(buf).parent_path() / "zelkor";
}

long figure(const std::string& line, const char* name) {
  size_t at = line.find(std::string(name) + "=");
  return at == std::string::npos ? -1 : std::atol(line.c_str() + at + std::strlen(name) + 1);
}

void StartToResponsiveWindow(benchmark::State& state) {
  const Path folder = demoFolder();
  const std::string cmd = "cd '" + folder.string() + "' && QT_QPA_PLATFORM=offscreen '" + programPath().string() +
                          "' --quit-when-ready 2>/dev/null";
  double sinceStart = 0, rss = 0, baze = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
      state.SkipWithError("the program could not be started");
      return;
    }
    std::string ready;
    char line[1024];
    auto tReady = t0;
    while (std::fgets(line, sizeof line, p)) {
      if (std::strncmp(line, "ready ", 6) == 0) {
        tReady = std::chrono::steady_clock::now();
        ready = line;
      }
    }
    const int status = pclose(p);
    if (ready.empty() || status != 0) {
      state.SkipWithError("the program did not come up (is it built beside the benchmark?)");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(tReady - t0).count());
    sinceStart += double(figure(ready, "ms_since_start"));
    rss += double(figure(ready, "rss_kb")) / 1024.0;
    baze += double(figure(ready, "baze_kb")) / 1024.0;
  }
  const double n = double(state.iterations());
  state.counters["ms_since_start"] = sinceStart / n;
  state.counters["rss_MB"] = rss / n;
  state.counters["baze_MB"] = baze / n;
  state.counters["rss_per_baze"] = baze > 0 ? rss / baze : 0;
}
BENCHMARK(StartToResponsiveWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The exit's backup: every file of baze into a fresh baze_bak, through the
// temporary folder and the swap.
void BackupAtExit(benchmark::State& state) {
  const Path folder = demoFolder();
  auto files = makeRealFiles();
  const Folders f = Folders::under(folder);
  for (auto _ : state) {
    app::BackupResult r = app::backupData(*files, f);
    if (!r.ok) {
      state.SkipWithError(r.message.c_str());
      return;
    }
  }
  double mb = 0;
  for (const std::string& n : files->list(f.baze)) mb += double(files->open(f.baze / n, Access::Read)->size());
  state.counters["baze_MB"] = mb / (1024.0 * 1024.0);
  state.SetBytesProcessed(int64_t(mb) * int64_t(state.iterations()));
}
BENCHMARK(BackupAtExit)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
