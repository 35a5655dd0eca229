// From process start to a responsive main window, on the full-size demo
// folder: the program is started as a child with --quit-when-ready, which
// prints "ready" once its window answers events and then quits. The time
// runs from the spawn to that line and counts the start program's
// one-second wait. Memory is the child's peak resident size, as the system
// counts it when the child has ended, beside the size of its data folder.
// The exit's copy of the data folder into baze_bak is timed as well.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

#include "app/backup.h"
#include "support/demofolder.h"

namespace {

using namespace zelkor;

Path demoFolder() {
  static const Path folder = [] {
    demodata::Options o;
    o.today = Date::fromYmd(2025, 2, 19);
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

double folderMb(const Path& dir) {
  std::error_code ec;
  uintmax_t total = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file(ec)) total += e.file_size(ec);
  return double(total) / (1024.0 * 1024.0);
}

// One start of the program in `folder`: seconds from the spawn to its
// "ready" line, and its peak resident size in MB; false when it did not
// come up.
bool startOnce(const Path& folder, double& seconds, double& peakMb) {
  const std::string program = programPath().string();
  std::vector<std::string> args = {program, "--quit-when-ready"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = -1;
  const auto t0 = std::chrono::steady_clock::now();
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    return false;
  }
  FILE* in = ::fdopen(out[0], "r");
  bool ready = false;
  char line[1024];
  while (in && std::fgets(line, sizeof line, in)) {
    if (!ready && std::strcmp(line, "ready\n") == 0) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      ready = true;
    }
  }
  if (in) std::fclose(in);
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return false;
  peakMb = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return ready && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartToResponsiveWindow(benchmark::State& state) {
  const Path folder = demoFolder();
  double peak = 0;
  for (auto _ : state) {
    double seconds = 0, peakMb = 0;
    if (!startOnce(folder, seconds, peakMb)) {
      state.SkipWithError("the program did not come up (is it built beside the benchmark?)");
      return;
    }
    state.SetIterationTime(seconds);
    peak += peakMb;
  }
  const double baze = folderMb(Folders::under(folder).baze);
  state.counters["peak_rss_MB"] = peak / double(state.iterations());
  state.counters["baze_MB"] = baze;
  state.counters["rss_per_baze"] = baze > 0 ? peak / double(state.iterations()) / baze : 0;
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
