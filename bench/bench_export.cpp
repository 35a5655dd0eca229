// The exports over the full-size demo data folder:
// - BM_ExportGoalFigures: the goal figures of every played match (Average,
//   Home/Away), target 500 ms; beside it the literal scan of one league
//   season (every earlier game of the season for each row);
// - BM_ExportDatabaseTxt: every league and season, every column with the
//   minute lists, as text (about 238 MB); target: a plain write of the
//   same bytes (the same atomic file, its sync and rename), timed beside
//   it in the same run, plus 0.5 s;
// - BM_ExportFelk: every league and season with both customer tables and
//   the text file; target 1.1 x plain_write_ms of the same run, a plain
//   write of the three files' bytes timed after it (what the disk alone
//   takes): the export is bound by the disk, whose pace swings from run
//   to run and machine to machine, while the ratio of the two measured
//   side by side holds. Its peak memory at most 300 MB above the loaded
//   program (the peak is reset before the export);
// Each prints the machine's load average beside its figures, as the
// machine is shared.
// - BM_ExportUpcomingView: the 7-day upcoming list with every column, the
//   goal minutes and the last five, target 50 ms.
// The shared folder is only read: the files and the customer tables go
// into a temporary folder of the benchmark's own context.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "data/coretables.h"
#include "data/release.h"
#include "data/upcominglist.h"
#include "export/currentview.h"
#include "export/database.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "support/democontext.h"
#include "support/timing.h"
#include "upcoming/tables/layouts.h"

using namespace zelkor;
using namespace zelkor::exporting;

namespace {

using bench::msSince;

long statusKb(const char* key) {
  std::ifstream f("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(key);
  while (std::getline(f, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(n));
  return 0;
}
long peakKb() { return statusKb("VmHWM:"); }
long residentKb() { return statusKb("VmRSS:"); }
// The peak so far forgotten: the next VmHWM counts from the resident set.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double loadAverage() {
  std::ifstream f("/proc/loadavg");
  double one = 0;
  f >> one;
  return one;
}

// The same bytes written as the exports write their files: an atomic file
// beside the target, in 1 MB writes, synced and renamed into place. Only
// the writes and the commit are timed; the bytes are read from the page
// cache in between.
double plainWriteMs(Files& files, const Path& like, const Path& target) {
  const std::unique_ptr<File> in = files.open(like, Access::Read);
  const uint64_t size = in->size();
  std::string chunk(1u << 20, '\0');
  double ms = 0;
  {
    AtomicFile out(files, target);
    for (uint64_t at = 0; at < size; at += chunk.size()) {
      const size_t n = size_t(std::min<uint64_t>(chunk.size(), size - at));
      in->read(at, chunk.data(), n);
      const auto t0 = std::chrono::steady_clock::now();
      out.write(std::string_view(chunk.data(), n));
      ms += msSince(t0);
    }
    const auto t0 = std::chrono::steady_clock::now();
    out.commit();
    ms += msSince(t0);
  }
  files.remove(target);
  return ms;
}

// Answers every save dialog with a file of its scratch folder.
class SavingPrompter : public bench::SilentPrompter {
 public:
  explicit SavingPrompter(Path dir) : SilentPrompter(true), dir_(std::move(dir)) {}
  std::optional<std::string> saveFile(std::string_view, std::string_view name, std::string_view) override {
    return (dir_ / std::string(name)).string();
  }

 private:
  Path dir_;
};

struct World {
  Path scratch = std::filesystem::temp_directory_path() / ("zk-bench-export-" + std::to_string(::getpid()));
  bench::BenchServices services{DateTime{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  SavingPrompter prompter{scratch};
  std::unique_ptr<Context> ctx;
  std::unique_ptr<DatabaseExporter> exporter;
  DataSelection everything;

  World() {
    std::filesystem::create_directories(scratch / "baze");
    demodata::Options d;
    d.today = services.clock.today();
    d.pictures = false;
    const Path folder = bench::fullDemoFolder("standings-demo", d);
    Services s = services.services();
    s.prompter = &prompter;
    ctx = std::make_unique<Context>(Folders::under(scratch), s);
    registerCoreLayouts(ctx->layouts());
    upcoming::registerUpcomingLayouts(ctx->layouts());
    registerExportLayouts(ctx->layouts());
    OpenOptions readOnly;
    readOnly.readOnly = true;
    Files& files = *services.files;
    for (const auto& [slot, name] : {std::pair{zelkor::slot::meciuri, "meciuri"}, std::pair{zelkor::slot::echipe, "echipe"},
                                     std::pair{zelkor::slot::campionate, "campionate"}})
      ctx->tables().put(slot, Table::open(files, Folders::under(folder).baze / (std::string(name) + ".dbf"), readOnly));
    ctx->state().begin(services.clock.today(), Release::of(25, 25, 1));
    exporter = std::make_unique<DatabaseExporter>(*ctx);
    everything = DataSelection::initial(25, services.clock.today());
    everything.leagues.assign(everything.leagues.size(), true);
    everything.seasons.assign(everything.seasons.size(), true);
    everything.columns.fill(true);
    everything.text = true;
    const auto t0 = std::chrono::steady_clock::now();
    exporter->index().update(ctx->tables().at(zelkor::slot::meciuri));
    exporter->index().teams().sync(ctx->tables().at(zelkor::slot::meciuri));
    std::printf("index build: %.1f ms\n", msSince(t0));
  }
  ~World() { std::filesystem::remove_all(scratch); }
};

World& world() {
  static World w;
  return w;
}

void BM_ExportGoalFigures(benchmark::State& state) {
  World& w = world();
  DataSelection s = w.everything;
  s.playedOnly = true;
  s.average = true;
  s.homeAwaySplit = true;
  const DatabaseRows set = w.exporter->databaseRows(s);
  for (auto _ : state) benchmark::DoNotOptimize(w.exporter->goalFigures(set.rows, set.history, s, nullptr));
  state.counters["rows"] = double(set.rows.size());

  // The literal scan over the largest league season.
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  std::map<std::string, std::vector<int>> groups;
  for (int r : set.rows)
    groups[std::string(m.raw(f.codmeci, r).substr(0, 4)) + std::string(m.raw(f.sezonul, r))].push_back(r);
  const std::vector<int>* largest = &groups.begin()->second;
  for (const auto& [k, v] : groups)
    if (v.size() > largest->size()) largest = &v;
  const auto t0 = std::chrono::steady_clock::now();
  double sum = 0;
  for (int r : *largest) {
    const std::string_view h = text::trim(m.raw(f.codechipa1, r));
    const int32_t day = m.date(f.datameci, r).julian();
    for (int e : *largest)
      if (m.date(f.datameci, e).julian() < day && text::trim(m.raw(f.codechipa1, e)) == h) sum += m.num(f.scor1, e);
  }
  benchmark::DoNotOptimize(sum);
  state.counters["literalScanOneLeagueSeasonMs"] = msSince(t0);
  state.counters["literalScanRows"] = double(largest->size());
  bench::meanAgainstTarget(state, 500);
}
BENCHMARK(BM_ExportGoalFigures)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ExportDatabaseTxt(benchmark::State& state) {
  World& w = world();
  ExportResult r;
  double oursMs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    r = w.exporter->exportDatabase(w.everything);
    oursMs = msSince(t0);
  }
  const double plainMs = plainWriteMs(*w.services.files, r.file, w.scratch / "plain.txt");
  state.counters["written"] = r.outcome == Outcome::Written ? 1 : 0;
  state.counters["rows"] = double(w.exporter->databaseRows(w.everything).rows.size());
  state.counters["fileMB"] = double(std::filesystem::file_size(r.file)) / 1e6;
  state.counters["ours_ms"] = oursMs;
  state.counters["plain_write_ms"] = plainMs;
  state.counters["target_ms"] = plainMs + 500;
  state.counters["ours_over_target"] = oursMs / (plainMs + 500);
  state.counters["load1"] = loadAverage();
}
BENCHMARK(BM_ExportDatabaseTxt)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportFelk(benchmark::State& state) {
  World& w = world();
  ExportResult r;
  double oursMs = 0;
  long loadedKb = 0;
  for (auto _ : state) {
    resetPeak();
    loadedKb = residentKb();
    const auto t0 = std::chrono::steady_clock::now();
    r = w.exporter->exportFelk(w.everything);
    oursMs = msSince(t0);
  }
  const double aboveMb = double(peakKb() - loadedKb) / 1024;
  // What the disk alone takes for the three files the export writes.
  const Path felkDbf = w.ctx->tables().pathFor(zelkor::exporting::tbl::felk);
  const Path historyDbf = w.ctx->tables().pathFor(zelkor::exporting::tbl::meciuriFelk);
  double plainMs = 0, plainMb = 0;
  for (const Path& p : {felkDbf, historyDbf, r.file}) {
    plainMs += plainWriteMs(*w.services.files, p, w.scratch / "plain.out");
    plainMb += double(std::filesystem::file_size(p)) / 1e6;
  }
  state.counters["plain_write_ms"] = plainMs;
  state.counters["written_mb"] = plainMb;
  state.counters["written"] = r.outcome == Outcome::Written ? 1 : 0;
  state.counters["ours_ms"] = oursMs;
  state.counters["target_ms"] = 1.1 * plainMs;
  state.counters["ours_over_target"] = oursMs / (1.1 * plainMs);
  state.counters["loadedMB"] = double(loadedKb) / 1024;
  state.counters["peak_above_loaded_mb"] = aboveMb;
  state.counters["target_MB"] = 300;
  state.counters["mem_over_target"] = aboveMb / 300;
  state.counters["load1"] = loadAverage();
}
BENCHMARK(BM_ExportFelk)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportUpcomingView(benchmark::State& state) {
  World& w = world();
  TableStore& store = w.ctx->tables();
  // The coming week's games as the upcoming list holds them.
  const Table& m = store.at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const int32_t today = w.services.clock.today().julian();
  std::vector<int> week = m.select([&](int r) {
    const int32_t d = m.date(f.datameci, r).julian();
    return d >= today && d < today + 7;
  });
  Table& list = store.put(upcoming::slot::meciuriupcoming,
                          Table("meciuriupcoming", w.ctx->layouts().find("meciuriupcoming")->schema));
  list.appendRecords(m, week);
  const Field flag = list.field("codsteag"), code = list.field("codmeci");
  list.forEach([&](int r) { list.setStr(flag, r, list.raw(code, r).substr(0, 2)); });
  w.ctx->state().pages.vpbutonactiv = "Upcoming";
  std::string all;
  for (int i = 1; i <= kUpcomingEntries; ++i) all += (i < 10 ? "0" : "") + std::to_string(i);
  const UpcomingChoice choice = *parseExportFieldString(all + "211");
  ViewHost host;
  host.chooseUpcoming = [&] { return std::optional(choice); };
  ViewExporter x(*w.ctx);
  x.run(host);  // the teams' games indexed once, as the session keeps them
  for (auto _ : state) x.run(host);
  state.counters["rows"] = double(list.count());
  bench::meanAgainstTarget(state, 50);
}
BENCHMARK(BM_ExportUpcomingView)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
