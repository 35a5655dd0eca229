// The goal-minute readers over 800,000 matches held in memory: the
// goal-string check of every match and a goals-in-a-minute-window count of
// both sides. Each should stay within 50 ms.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "data/table.h"
#include "football/goalminutes.h"
#include "support/timing.h"

using namespace zelkor;

namespace {

constexpr int kMatches = 800000;

// Only the fields the readers touch; the storage is columnar, so the other
// fields of the match table would not change what a scan reads.
const Table& matches() {
  static const Table t = [] {
    Table m("meciuri", {C("codmeci", 10), N("scor1", 3), N("scor2", 3), C("mgolh", 90), C("mgola", 90)});
    Field codmeci = m.field("codmeci"), scor1 = m.field("scor1"), scor2 = m.field("scor2");
    Field mgolh = m.field("mgolh"), mgola = m.field("mgola");
    std::mt19937 rng(7);
    char code[16];
    for (int i = 0; i < kMatches; ++i) {
      int r = m.append();
      std::snprintf(code, sizeof code, "%02d01%06d", 1 + i % 45, i);
      m.setStr(codmeci, r, code);
      std::string goals[2] = {std::string(90, '0'), std::string(90, '0')};
      int score[2] = {0, 0};
      for (int side = 0; side < 2; ++side) {
        int n = int(rng() % 4);
        for (int g = 0; g < n; ++g) {
          char& c = goals[side][rng() % 90];
          c = c == '0' ? '1' : 'D';
          ++score[side];
        }
      }
      // One match in fifty has strings that do not add up.
      if (i % 50 == 0) ++score[0];
      m.setStr(mgolh, r, goals[0]);
      m.setStr(mgola, r, goals[1]);
      m.setNum(scor1, r, score[0]);
      m.setNum(scor2, r, score[1]);
    }
    return m;
  }();
  return t;
}

void BM_GoalStringCheck(benchmark::State& state) {
  const Table& m = matches();
  for (auto _ : state) {
    std::vector<uint8_t> ok = football::goalCheckColumn(m);
    benchmark::DoNotOptimize(ok.data());
  }
  state.counters["matches"] = kMatches;
  bench::meanAgainstTarget(state, 50);
}
BENCHMARK(BM_GoalStringCheck)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_GoalsInMinuteWindow(benchmark::State& state) {
  const Table& m = matches();
  Field mgolh = m.field("mgolh"), mgola = m.field("mgola");
  for (auto _ : state) {
    std::vector<uint8_t> home = football::goalsInWindowColumn(m, mgolh, 76, 90);
    std::vector<uint8_t> away = football::goalsInWindowColumn(m, mgola, 76, 90);
    long total = 0;
    for (size_t i = 0; i < home.size(); ++i) total += home[i] + away[i];
    benchmark::DoNotOptimize(total);
  }
  state.counters["matches"] = kMatches;
  bench::meanAgainstTarget(state, 50);
}
BENCHMARK(BM_GoalsInMinuteWindow)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same window counted row by row through the table's readers, the way
// a computation that filters as it goes reads it.
void BM_GoalsInMinuteWindowPerRow(benchmark::State& state) {
  const Table& m = matches();
  Field mgolh = m.field("mgolh"), mgola = m.field("mgola");
  for (auto _ : state) {
    long total = 0;
    m.forEach([&](int r) {
      total += football::goalsInWindow(m.raw(mgolh, r), 76, 90) + football::goalsInWindow(m.raw(mgola, r), 76, 90);
    });
    benchmark::DoNotOptimize(total);
  }
  state.counters["matches"] = kMatches;
  bench::meanAgainstTarget(state, 50);
}
BENCHMARK(BM_GoalsInMinuteWindowPerRow)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
