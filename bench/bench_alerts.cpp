// The early alerts over the full-size demo data folder (1 March 2025),
// each figure beside its target:
//
//   work                                                          target
//   BM_AlertEvaluateCall: one condition of one team before a day  10 µs
//   BM_AlertCheckTenAlerts: the check of the next three days, ten
//     alerts on "All leagues" with every condition on (a fresh
//     evaluator: the window's whole run)                          200 ms
//   BM_AlertResultFilter: the result filter over 15,000 rows      5 ms
//   BM_AlertTest90Days: the test run of "All leagues", every
//     condition on, over 90 days (the wait window's pause left out) 1 s
//   BM_AlertTestDefault: the same alert over its three days        100 ms
//   BM_AlertTestSort: the seven sorts of 15,000 test rows, each    20 ms
//
// Counters: ours_us or ours_ms beside target_ms, and
// ours_over_target below 1 meets the target. Beside the call,
// literal_us times the literal steps (tests/support/alertreference.h:
// one pass over the current-season copy a call, the selection the steps
// describe) on 1,000 of the calls, literal_over_ours the ratio, and
// reference_equal is 1 when all 1,000 results are the evaluator's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <random>

#include "alerts/check.h"
#include "alerts/earlyalerts.h"
#include "alerts/evaluation.h"
#include "alerts/resultfilter.h"
#include "alerts/testrun.h"
#include "data/context.h"
#include "data/coretables.h"
#include "demodata/demodata.h"
#include "support/alertreference.h"
#include "support/democontext.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::alerts;

namespace {

struct Call {
  int number;
  std::string code, game, team, season;
  Date day;
};

struct World {
  bench::DemoContext demo;  // the shared full-size folder, read only
  Context* ctx = demo.ctx.get();
  Release release;
  std::vector<Call> calls;

  World() {
    registerEarlyAlertLayouts(ctx->layouts());
    release = demodata::releaseFor(demo.clock.today());
    ctx->state().begin(demo.clock.today(), release);
    OpenOptions readOnly;
    readOnly.readOnly = true;
    TableStore& store = ctx->tables();
    store.open(zelkor::slot::meciuricrt, "meciuricrt", false, readOnly);
    // The alert tables in memory: the shared folder is never written.
    store.put(alerts::slot::earlyalerts, Table("earlyalerts", earlyAlertsSchema()));
    store.put(alerts::slot::earlyalertsgrdcheck, Table("earlyalertsgrdcheck", alertCheckSchema()));

    // Calls as the check and the test run make them: the games of the
    // current season's last 30 days and the next three, either side, every
    // condition, codes as the pages write them.
    const Table& crt = store.at(zelkor::slot::meciuricrt);
    const MatchFields f(crt);
    std::mt19937 rng(7);
    const Date today = demo.clock.today();
    crt.forEach([&](int r) {
      const Date d = crt.date(f.datameci, r);
      if (d < today.addDays(-30) || d > today.addDays(3)) return;
      const int k = int(rng() % kAlertCodes);
      AlertCondition c;
      c.enabled = true;
      c.variant = 1 + int(rng() % 3);
      c.venue = 1 + int(rng() % 3);
      if (rng() % 3 == 0) c.minuteFrom = 46;
      c.valueFrom = int(rng() % 60);
      c.countMode = 1 + int(rng() % 2);
      c.lastGames = rng() % 4 == 0 ? 50 : 1 + int(rng() % 12);
      calls.push_back({conditionOfCode(k), *c.code(), crt.str(f.codmeci, r),
                       crt.str(awayCode(k) ? f.codechipa2 : f.codechipa1, r), crt.str(f.sezonul, r), d});
    });
    std::shuffle(calls.begin(), calls.end(), rng);
  }
};

World& world() {
  static World w;
  return w;
}

void BM_AlertEvaluateCall(benchmark::State& state) {
  World& w = world();
  TableStore& store = w.ctx->tables();
  AlertEvaluator evaluator(store, w.release, SourceRule::CurrentSeasonCopy);
  evaluator.evaluate(1, w.calls[0].code, w.calls[0].game, w.calls[0].team, w.calls[0].season, w.calls[0].day);
  size_t i = 0;
  for (auto _ : state) {
    const Call& c = w.calls[i++ % w.calls.size()];
    benchmark::DoNotOptimize(evaluator.evaluate(c.number, c.code, c.game, c.team, c.season, c.day));
  }
  // Ours and the literal steps on the same 1,000 calls.
  const Table& crt = store.at(zelkor::slot::meciuricrt);
  const std::vector<int> every = crt.rows();
  const zelkor::testing::AlertTables tables{&crt, &crt, every, every};
  const size_t n = std::min<size_t>(1000, w.calls.size());
  std::vector<int> ours(n), literal(n);
  const double oursMs = bench::bestMs(
      [&] {
        for (size_t k = 0; k < n; ++k) {
          const Call& c = w.calls[k];
          ours[k] = stored(evaluator.evaluate(c.number, c.code, c.game, c.team, c.season, c.day));
        }
      },
      3);
  const double literalMs = bench::bestMs(
      [&] {
        for (size_t k = 0; k < n; ++k) {
          const Call& c = w.calls[k];
          literal[k] = zelkor::testing::literalAlertCondition(tables, w.release, true, c.number, c.code, c.game, c.team,
                                                              c.season, c.day);
        }
      },
      1);
  const double oursUs = 1000 * oursMs / double(n);
  state.counters["ours_us"] = oursUs;
  state.counters["target_ms"] = 0.01;
  state.counters["ours_over_target"] = oursUs / 10;
  state.counters["literal_us"] = 1000 * literalMs / double(n);
  state.counters["literal_over_ours"] = literalMs / oursMs;
  state.counters["reference_equal"] = ours == literal ? 1 : 0;
  state.counters["calls"] = double(w.calls.size());
}
BENCHMARK(BM_AlertEvaluateCall)->Unit(benchmark::kMicrosecond);

void BM_AlertCheckTenAlerts(benchmark::State& state) {
  World& w = world();
  Table& table = w.ctx->tables().at(alerts::slot::earlyalerts);
  table.zap();
  AlertRecord first;
  appendAlert(table, first);
  std::mt19937 rng(11);
  for (int a = 0; a < 10; ++a) {
    AlertRecord r;
    r.name = "Alert " + std::to_string(a + 1);
    // Every condition on, each met by most teams with games enough, so
    // that most rows are judged on all eighteen.
    for (int k = 0; k < kAlertCodes; ++k) {
      AlertCondition c;
      c.enabled = true;
      c.variant = 1 + int(rng() % 2);
      c.venue = 1 + a % 3;
      c.valueFrom = 0;
      c.valueTo = 100;
      c.lastGames = 3 + a;
      r.codes[size_t(k)] = *c.code();
    }
    appendAlert(table, r);
  }
  CheckResult result;
  QuietProgress progress;
  CheckOptions o;
  o.source = CheckSource::ComingDays;
  for (auto _ : state) result = checkAlerts(*w.ctx, o, progress);
  const double ms = bench::bestMs([&] { result = checkAlerts(*w.ctx, o, progress); }, 3);
  state.counters["ours_ms"] = ms;
  state.counters["target_ms"] = 200;
  state.counters["ours_over_target"] = ms / 200;
  state.counters["candidates"] = result.candidates;
  state.counters["found"] = result.found;
}
BENCHMARK(BM_AlertCheckTenAlerts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AlertResultFilter(benchmark::State& state) {
  Table t("earlyalertsgrd", alertTestSchema());
  std::mt19937 rng(5);
  const Field stare = t.field("stare"), scor1 = t.field("scor1"), scor2 = t.field("scor2"), cotaa = t.field("cotaa");
  std::array<Field, kAlertCodes> results;
  for (int k = 0; k < kAlertCodes; ++k) results[size_t(k)] = t.field(resultField(k));
  for (int i = 0; i < 15000; ++i) {
    const int r = t.append();
    t.setStr(stare, r, rng() % 5 ? "J" : "S");
    t.setNum(scor1, r, rng() % 4);
    t.setNum(scor2, r, rng() % 3);
    t.setNum(cotaa, r, rng() % 6 ? 1.2 + (rng() % 300) / 100.0 : 0);
    for (Field f : results) t.setNum(f, r, 1 + rng() % 8 / 7);
  }
  SelectionFlags flags{};
  for (int k : {0, 3, 9, 14}) flags[size_t(k)] = true;
  ResultFigures figures;
  for (auto _ : state) figures = applyResultFilter(t, flags, BetSide::Home, 1, 1);
  const double ms = bench::bestMs([&] { figures = applyResultFilter(t, flags, BetSide::Home, 1, 1); }, 5);
  state.counters["ours_ms"] = ms;
  state.counters["target_ms"] = 5;
  state.counters["ours_over_target"] = ms / 5;
  state.counters["games"] = figures.games;
}
BENCHMARK(BM_AlertResultFilter)->Unit(benchmark::kMillisecond);

// An alert with every condition on, as BM_AlertCheckTenAlerts makes them.
AlertRecord everyConditionAlert() {
  AlertRecord r;
  r.name = "Every condition";
  for (int k = 0; k < kAlertCodes; ++k) {
    AlertCondition c;
    c.enabled = true;
    c.variant = 1 + k % 2;
    c.venue = 1 + k % 3;
    c.lastGames = 6;
    r.codes[size_t(k)] = *c.code();
  }
  return r;
}

// The test table and the match table of every season, for the test runs.
AlertTester& tester() {
  World& w = world();
  TableStore& store = w.ctx->tables();
  if (!store.isOpen(zelkor::slot::meciuri)) {
    OpenOptions readOnly;
    readOnly.readOnly = true;
    store.open(zelkor::slot::meciuri, "meciuri", false, readOnly);
  }
  store.put(alerts::slot::earlyalertsgrd, Table("earlyalertsgrd", alertTestSchema()));
  static AlertTester t(store, w.release);
  return t;
}

void testRun(benchmark::State& state, int days, double targetMs) {
  World& w = world();
  AlertTester& t = tester();
  const AlertRecord alert = everyConditionAlert();
  TestRunOptions o;
  const Date today = w.demo.clock.today();
  o.period = {today.addDays(-days), today};
  if (days <= 3) o.period = defaultPeriod(today, days);
  QuietProgress progress;
  TestRunResult r;
  for (auto _ : state) r = t.run(alert, o, progress);
  // A fresh tester: its index, goal summary and date lists built too.
  const double fresh = bench::bestMs(
      [&] {
        AlertTester once(w.ctx->tables(), w.release);
        r = once.run(alert, o, progress);
      },
      1);
  const double ms = bench::bestMs([&] { r = t.run(alert, o, progress); }, 3);
  state.counters["ours_ms"] = ms;
  state.counters["fresh_ms"] = fresh;
  state.counters["target_ms"] = targetMs;
  state.counters["ours_over_target"] = ms / targetMs;
  state.counters["rows"] = r.rows;
}

void BM_AlertTest90Days(benchmark::State& state) { testRun(state, kMaxTestDays, 1000); }
BENCHMARK(BM_AlertTest90Days)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AlertTestDefault(benchmark::State& state) { testRun(state, 3, 100); }
BENCHMARK(BM_AlertTestDefault)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AlertTestSort(benchmark::State& state) {
  Table t("earlyalertsgrd", alertTestSchema());
  std::mt19937 rng(9);
  const Field codmeci = t.field("codmeci"), datameci = t.field("datameci"), orameci = t.field("orameci");
  const Field h = t.field("notruehome"), a = t.field("notrueaway"), n = t.field("notrue");
  const Field t1 = t.field("txtechipa1"), t2 = t.field("txtechipa2");
  const Date today = Date::fromYmd(2025, 3, 1);
  for (int i = 0; i < 15000; ++i) {
    const int r = t.append();
    t.setStr(codmeci, r, std::to_string(1010000000 + rng() % 90000000));
    t.setDate(datameci, r, today.addDays(int(rng() % 90)));
    t.setStr(orameci, r, std::to_string(1000 + rng() % 1200));
    const int home = int(rng() % 10), away = int(rng() % 10);
    t.setNum(h, r, home);
    t.setNum(a, r, away);
    t.setNum(n, r, home + away);
    t.setStr(t1, r, "Team " + std::to_string(rng() % 2000));
    t.setStr(t2, r, "Team " + std::to_string(rng() % 2000));
  }
  int order = 0;
  for (auto _ : state) sortAlertTest(t, TestSort(1 + order++ % 7));
  double worst = 0;
  for (int k = 1; k <= 7; ++k) worst = std::max(worst, bench::bestMs([&] { sortAlertTest(t, TestSort(k)); }, 3));
  state.counters["ours_ms"] = worst;
  state.counters["target_ms"] = 20;
  state.counters["ours_over_target"] = worst / 20;
}
BENCHMARK(BM_AlertTestSort)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
