// Writing and loading a matches table of 800,000 records: load time, MB/s,
// memory, and the ratio of the load to reading the same bytes alone.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "data/coretables.h"
#include "data/table.h"
#include "support/plainwrite.h"
#include "support/timing.h"

using namespace zelkor;

namespace {

// Sizes both the table written and the file loaded. The match code gives the running number six
// digits, so up to 1,000,000 records keep codes of equal length.
constexpr int kMatches = 800000;

Path benchDir() {
  const char* d = std::getenv("ZK_BENCH_DIR");
  Path p = Path(d ? d : "/tmp") / "bench_table";
  std::filesystem::create_directories(p);
  return p;
}

long rssKb(const char* key) { return bench::statusKb(key); }
void resetPeak() { bench::resetPeakMemory(); }

Table makeMatches() {
  Table t("meciuri", meciuriSchema());
  MatchFields f(t);
  // The fixed seed gives the same records on every run, which keeps results comparable between
  // runs.
  std::mt19937 rng(1);
  std::string goals(90, '0');
  char code[16];
  for (int i = 0; i < kMatches; ++i) {
    int r = t.append();
    // Two digits from i % 45, two from i % 3 and six for i itself: record 46 becomes "0202000046".
    // That is ten characters and the terminator, within the 16 of the buffer, and the last six
    // keep each code unique.
    std::snprintf(code, sizeof code, "%02d%02d%06d", 1 + i % 45, 1 + i % 3, i);
    t.setStr(f.codmeci, r, code);
    t.setStr(f.sezonul, r, std::to_string(10 + i % 16));
    t.setStr(f.etapa, r, std::to_string(1 + i % 38));
    t.setDate(f.datameci, r, Date::fromYmd(2010, 8, 1).addDays(i % 5000));
    t.setStr(f.orameci, r, "1900");
    t.setStr(f.stare, r, "J");
    // The first five characters of the code: "35027" from "3502799999", the last record.
    t.setStr(f.codechipa1, r, std::string(code, 5));
    t.setStr(f.txtechipa1, r, "Home team " + std::to_string(i % 997));
    t.setStr(f.txtechipa2, r, "Away team " + std::to_string(i % 991));
    int s1 = int(rng() % 4), s2 = int(rng() % 3);
    t.setNum(f.scor1, r, s1);
    t.setNum(f.scor2, r, s2);
    std::string h = goals, a = goals;
    // A goal overwrites a character in place, so both strings keep their 90 characters.
    for (int g = 0; g < s1; ++g) h[rng() % 90] = '1';
    for (int g = 0; g < s2; ++g) a[rng() % 90] = '1';
    t.setStr(f.mgolh, r, h);
    t.setStr(f.mgola, r, a);
    t.setNum(f.elohomeo, r, 1400 + rng() % 600);
    t.setNum(f.eloawayo, r, 1400 + rng() % 600);
    t.setNum(f.suth, r, rng() % 20);
    t.setNum(f.ballph, r, 40 + rng() % 20);
    t.setNum(f.cotaa, r, 1.2 + (rng() % 500) / 100.0);
    t.setNum(f.cotae, r, 2.8 + (rng() % 200) / 100.0);
    for (Field s : f.streaks) t.setStr(s, r, "01020304050607010203040506  ");
  }
  return t;
}

Path matchesFile() {
  Path p = benchDir() / "meciuri.dbf";
  auto files = makeRealFiles();
  // Generated once and then reused for as long as the file exists. After a change to makeMatches
  // or kMatches, delete it, or the old records are still the ones loaded.
  if (!std::filesystem::exists(p)) makeMatches().saveAs(*files, p);
  return p;
}

void BM_WriteMatches(benchmark::State& state) {
  auto files = makeRealFiles();
  Table t = makeMatches();
  Path p = benchDir() / "written.dbf";
  // Each write beside a plain write of the file's bytes with the same
  // syncs (the disk's pace in this minute); the best of each.
  double ours = 1e18, plain = 1e18;
  std::string bytes;
  for (auto _ : state) {
    // Into a new file, as the plain write: freeing the last one's blocks
    // is not the write's.
    state.PauseTiming();
    std::filesystem::remove(p);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    t.saveAs(*files, p);
    // The two minimums are kept independently and may come from different iterations.
    ours = std::min(ours, bench::msSince(t0));
    state.PauseTiming();
    // Read after the first save, since the file does not exist before it, and kept for the later
    // iterations.
    if (bytes.empty()) bytes = files->readAll(p);
    plain = std::min(plain, bench::plainWriteMs(bytes, benchDir() / "plain.dbf"));
    std::filesystem::remove(benchDir() / "plain.dbf");
    state.ResumeTiming();
  }
  // The last iteration leaves its file in place for this size, so the removal has to wait until
  // the end.
  double mb = double(std::filesystem::file_size(p)) / 1e6;
  state.counters["MB"] = mb;
  // This rate rests on the time of all iterations, while ours_MB/s below uses the best one.
  state.counters["MB/s"] = benchmark::Counter(mb, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["ours_MB/s"] = mb / (ours / 1000);
  state.counters["disk_MB/s"] = mb / (plain / 1000);
  state.counters["ours_ms"] = ours;
  state.counters["plain_write_ms"] = plain;
  // At least 90 % of the disk's pace: our time within the plain write's / 0.9.
  state.counters["target_ms"] = plain / 0.9;
  // With a plain write of 900 ms the target is 1000 ms, so a save of 950 ms gives 0.95.
  state.counters["ours_over_target"] = ours / (plain / 0.9);
  std::filesystem::remove(p);
}

// Reading the file's bytes alone, warm: the yardstick of the load.
double rawReadSeconds(const Path& p) {
  std::vector<char> buf(1 << 24);
  // Started after the 16 MiB buffer is allocated and zeroed, so that cost is not counted as
  // reading.
  auto start = std::chrono::steady_clock::now();
  int fd = ::open(p.c_str(), O_RDONLY);
  while (::read(fd, buf.data(), buf.size()) > 0) {
  }
  ::close(fd);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RawRead(benchmark::State& state) {
  Path p = matchesFile();
  for (auto _ : state) benchmark::DoNotOptimize(rawReadSeconds(p));
  state.counters["MB/s"] = benchmark::Counter(double(std::filesystem::file_size(p)) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LoadMatches(benchmark::State& state) {
  Path p = matchesFile();
  auto files = makeRealFiles();
  const double fileMb = double(std::filesystem::file_size(p)) / 1e6;
  double raw = 1e9;
  // The best of three; the earlier passes also bring the file into the page cache, so the loads
  // below start warm.
  for (int i = 0; i < 3; ++i) raw = std::min(raw, rawReadSeconds(p));
  double best = 1e9;
  long peak = 0, kept = 0;
  for (auto _ : state) {
    // The peak is reset before each load, otherwise VmHWM would still show an earlier, higher one.
    resetPeak();
    long before = rssKb("VmRSS:");
    auto start = std::chrono::steady_clock::now();
    Table t = Table::open(*files, p, OpenOptions{true, false});
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(t.count());
    // Measured while t is alive, so the growth includes the loaded table. Memory the allocator
    // retains can raise the starting point of later iterations, hence the largest growth is kept.
    kept = std::max(kept, rssKb("VmRSS:") - before);
    peak = std::max(peak, rssKb("VmHWM:") - before);
  }
  state.counters["file_MB"] = fileMb;
  state.counters["MB/s"] = benchmark::Counter(fileMb, benchmark::Counter::kIsIterationInvariantRate);
  // Best against best, both in seconds: a load of 0.6 over a read of 0.2 gives 3.
  state.counters["load/raw"] = best / raw;
  state.counters["mem_MB"] = double(kept) / 1024;
  state.counters["peak_MB"] = double(peak) / 1024;
  state.counters["mem/file"] = double(kept) / 1024 / fileMb;
}

BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadMatches)->Unit(benchmark::kMillisecond)->Iterations(3);
// A save waits on the disk, which CPU time leaves out, so the rate is taken from wall time. The
// fixed count also avoids trial calls, each of which would build the table again.
BENCHMARK(BM_WriteMatches)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
