// From process start to a responsive main window, on the full-size demo
// folder: the program is started as a child with --quit-when-ready, which
// prints "ready" once its window answers events and then quits. The time
// runs from the spawn to that line and counts the start program's
// one-second wait. Memory is the child's peak resident size, as the system
// counts it when the child has ended, beside the size of its data folder.
// The exit's copy of the data folder into baze_bak is timed as well, as
// the usual exit (a backup replacing the last one, baze unchanged since,
// so its files are shared with the old backup) and as the worst case
// (every file changed, read against its old copy and then copied), each
// beside a plain copy of the same files with the same syncs.
//
// AfterEveryPage: the same figure once every page has been shown in turn
// after the start (Tables, Head to head, Upcoming with a seven-day run,
// Statistics, Rating, Value rating, Goals). The tour runs in a child, this
// program started again with ZK_PAGE_TOUR set, so that nothing of the
// benchmark's own counts; the child prints its resident size after each
// page, and the figure is its peak.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

#include <QApplication>

#include "app/backup.h"
#include "app/morebuttons.h"
#include "app/navigation.h"
#include "app/ui/application.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "support/demofolder.h"
#include "support/services.h"
#include "support/plainwrite.h"
#include "support/timing.h"
#include "upcoming/controls.h"
#include "upcoming/settings.h"
#include "upcoming/ui/upcomingpage.h"

namespace {

using namespace zelkor;

// The folder is generated, when it must be, in a child of its own: a child
// started later inherits this process's peak resident size into its own
// count (the system keeps it across the exec), and the generator's would
// then stand for the program's.
Path demoFolder() {
  static const Path folder = [] {
    demodata::Options o;
    o.today = Date::fromYmd(2025, 2, 19);
    const pid_t pid = ::fork();
    if (pid == 0) {
      bench::fullDemoFolder("startup-demo", o);
      std::_Exit(0);
    }
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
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
bool startOnce(const Path& folder, double& seconds, double& peakMb, bool tour = false,
               std::vector<std::string>* lines = nullptr) {
  char self[4096];
  const ssize_t selfLength = readlink("/proc/self/exe", self, sizeof self - 1);
  self[selfLength > 0 ? selfLength : 0] = 0;
  const std::string program = tour ? std::string(self) : programPath().string();
  std::vector<std::string> args = {program};
  if (!tour) args.push_back("--quit-when-ready");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
  if (tour) env.push_back("ZK_PAGE_TOUR=" + folder.string());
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
    if (lines) lines->emplace_back(line);
  }
  if (in) std::fclose(in);
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return false;
  peakMb = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return ready && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The most resident memory over the size of baze that a run may take.
constexpr double kRssPerBazeTarget = 1.3;

// The runs' peaks (their sum and the largest) against baze's size: the
// target holds for every run, so the figure is the worst run's.
void printMemory(benchmark::State& state, const Path& folder, double peakSum, double worstMb) {
  const double baze = folderMb(Folders::under(folder).baze);
  const double perBaze = baze > 0 ? worstMb / baze : 0;
  state.counters["peak_rss_MB"] = peakSum / double(state.iterations());
  state.counters["worst_rss_MB"] = worstMb;
  state.counters["baze_MB"] = baze;
  state.counters["rss_per_baze"] = perBaze;
  state.counters["target_ratio"] = kRssPerBazeTarget;
  state.counters["ours_over_target"] = perBaze / kRssPerBazeTarget;
}

void StartToResponsiveWindow(benchmark::State& state) {
  const Path folder = demoFolder();
  double peak = 0, worst = 0;
  for (auto _ : state) {
    double seconds = 0, peakMb = 0;
    if (!startOnce(folder, seconds, peakMb)) {
      state.SkipWithError("the program did not come up (is it built beside the benchmark?)");
      return;
    }
    state.SetIterationTime(seconds);
    peak += peakMb;
    worst = std::max(worst, peakMb);
  }
  printMemory(state, folder, peak, worst);
}
BENCHMARK(StartToResponsiveWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The child's side of AfterEveryPage: the program's main window over the
// folder, each page shown in turn, the resident size printed after each.
int pageTour(const char* folder, int argc, char** argv) {
  app::Application application(argc, argv);
  bench::StillClock clock{{Date::fromYmd(2025, 2, 19), 12 * 3600000}};
  bench::SilentPrompter prompter{true};
  app::MainWindowOptions o;
  o.work = folder;
  o.clock = &clock;
  o.prompter = &prompter;
  o.quit = [](int) {};
  auto window = std::make_unique<app::MainWindow>(o);
  if (!window->load()) return 2;
  window->init();
  window->resize(1366, 768);
  window->show();
  QApplication::processEvents();
  auto report = [](const char* page) {
    std::printf("page %s %.0f\n", page, double(bench::statusKb("VmRSS:")) / 1024.0);
    std::fflush(stdout);
  };
  report("start");
  app::Navigation& nav = window->navigation().navigation();
  nav.cmdTables();
  QApplication::processEvents();
  report("Tables");
  nav.cmdCompare();
  QApplication::processEvents();
  report("Head-to-head");
  {
    ProgramState& state = window->context().state();
    state.upcoming.vpfiltruupcoming[0] = int(upcoming::Range::SevenDays);
    state.upcoming.vpupcomingstart = 1;
    auto& page = *static_cast<upcoming::ui::UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming));
    const int runs = page.startRuns();
    nav.cmdPreview();
    QApplication::processEvents();
    if (page.startRuns() == runs) page.run(0);
    QApplication::processEvents();
  }
  report("Upcoming");
  nav.cmdStatistics();
  QApplication::processEvents();
  report("Statistics");
  window->navigation().more().cmdRating();
  QApplication::processEvents();
  report("Rating");
  nav.cmdRatingV();
  QApplication::processEvents();
  report("Value-rating");
  nav.cmdgoals();
  QApplication::processEvents();
  report("Goals");
  std::printf("peak %ld\n", bench::statusKb("VmHWM:"));
  std::printf("ready\n");
  std::fflush(stdout);
  window->unload();
  window.reset();
  return 0;
}

void AfterEveryPage(benchmark::State& state) {
  const Path folder = demoFolder();
  double peak = 0, worst = 0;
  std::vector<std::string> lines;
  for (auto _ : state) {
    double seconds = 0, peakMb = 0;
    lines.clear();
    if (!startOnce(folder, seconds, peakMb, true, &lines)) {
      state.SkipWithError("the page tour did not finish");
      return;
    }
    // The child's own peak, where it told it.
    for (const std::string& l : lines)
      if (l.rfind("peak ", 0) == 0) peakMb = double(std::atol(l.c_str() + 5)) / 1024.0;
    state.SetIterationTime(seconds);
    peak += peakMb;
    worst = std::max(worst, peakMb);
  }
  for (const std::string& l : lines)
    if (l.rfind("page ", 0) == 0) std::printf("  resident after %s MB\n", l.substr(5, l.size() - 6).c_str());
  printMemory(state, folder, peak, worst);
}
BENCHMARK(AfterEveryPage)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The best of the exit's backups and, beside each, of a plain copy of the
// same files with the same syncs (the disk's pace in this minute). Every
// exit but the first finds a backup to replace: one is made first, untimed,
// so that each timed run is that case; `before` runs untimed before each.
struct BackupFigures {
  double ours = 1e18, plain = 1e18, removal = 0;
};
bool timeBackups(benchmark::State& state, const Folders& f, Files& files, const std::function<void()>& before,
                 BackupFigures& out) {
  if (!app::hasBackup(files, f) && !app::backupData(files, f).ok) {
    state.SkipWithError("the first backup failed");
    return false;
  }
  for (auto _ : state) {
    state.PauseTiming();
    before();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    app::BackupResult r = app::backupData(files, f);
    if (!r.ok) {
      state.SkipWithError(r.message.c_str());
      return false;
    }
    const double ms = bench::msSince(t0);
    out.ours = std::min(out.ours, ms);
    state.PauseTiming();
    const double copyMs = bench::plainCopyMs(f.baze, f.work / "plaincopy", &out.removal);
    out.plain = std::min(out.plain, copyMs);
    std::printf("  backup %.0f ms, plain copy %.0f ms, its removal %.0f ms\n", ms, copyMs, out.removal);
    state.ResumeTiming();
  }
  return true;
}

// The exit's backup: every file of baze into a fresh baze_bak, through the
// temporary folder and the swap; baze unchanged since the last backup.
void BackupAtExit(benchmark::State& state) {
  const Path folder = demoFolder();
  auto files = makeRealFiles();
  const Folders f = Folders::under(folder);
  BackupFigures b;
  if (!timeBackups(state, f, *files, [] {}, b)) return;
  const double ours = b.ours, plain = b.plain, removal = b.removal;
  double mb = 0;
  for (const std::string& n : files->list(f.baze)) mb += double(files->open(f.baze / n, Access::Read)->size());
  state.counters["baze_MB"] = mb / (1024.0 * 1024.0);
  state.counters["ours_MB/s"] = mb / 1e6 / (ours / 1000);
  state.counters["disk_MB/s"] = mb / 1e6 / (plain / 1000);
  state.counters["ours_ms"] = ours;
  state.counters["plain_copy_ms"] = plain;
  // The backup also removes the one before it, which the plain copy does
  // not: the time a removal of the same files takes, for comparison.
  state.counters["plain_remove_ms"] = removal;
  // The same work at the disk's pace, the old backup's removal included.
  state.counters["ours_over_copy_and_removal"] = ours / ((plain + removal) / 0.9);
  // At least 90 % of the disk's pace: our time within the plain copy's / 0.9.
  state.counters["target_ms"] = plain / 0.9;
  state.counters["ours_over_target"] = ours / (plain / 0.9);
}
BENCHMARK(BackupAtExit)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// The worst case of the same backup: every file of the old backup differs
// from baze in its last byte (changed before each run, untimed), so each is
// read whole against its old copy and then copied.
void BackupAtExitAllChanged(benchmark::State& state) {
  const Path folder = demoFolder();
  auto files = makeRealFiles();
  const Folders f = Folders::under(folder);
  auto changeOldBackup = [&] {
    for (const auto& e : std::filesystem::recursive_directory_iterator(f.bazeBak)) {
      if (!e.is_regular_file() || e.file_size() == 0) continue;
      auto file = files->open(e.path(), Access::ReadWrite);
      char last = 0;
      file->read(file->size() - 1, &last, 1);
      last = char(last ^ 0x5a);
      file->write(file->size() - 1, &last, 1);
    }
  };
  BackupFigures b;
  if (!timeBackups(state, f, *files, changeOldBackup, b)) return;
  state.counters["ours_ms"] = b.ours;
  state.counters["plain_copy_ms"] = b.plain;
  state.counters["plain_remove_ms"] = b.removal;
  state.counters["ours_over_copy_and_removal"] = b.ours / ((b.plain + b.removal) / 0.9);
  state.counters["target_ms"] = b.plain / 0.9;
  state.counters["ours_over_target"] = b.ours / (b.plain / 0.9);
}
BENCHMARK(BackupAtExitAllChanged)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (const char* folder = std::getenv("ZK_PAGE_TOUR")) return pageTour(folder, argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
