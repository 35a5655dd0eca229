// What every calculating customer screen shares, over the full-size demo
// folder (about 800,000 games) opened read-only as "private-demo", the
// folder of every customer screen's benchmark:
// - BM_PrivatePeriodLoad: "Last 90 days" of all leagues under a My
//   leagues list with every second league unticked, cups out, in record
//   order, from the match index's dated lists; target 20 ms. Beside it
//   BM_PrivatePeriodLoadLiteral, the literal pass over `meciuri` (date
//   window, country, the list's entries), and the counter `same` = 1 when
//   both give the same records in the same order;
// - BM_PrivateTableRefill: 10,000 rows of a 120-field layout (60 match
//   fields filled by name in one append, 60 computed), put into a file-backed screen
//   table by one rewrite; target 150 ms;
// - BM_PrivateExport: 16,383 rows (a sheet's 16,384 with the header) of
//   51 listed fields written to Excel 5 by the screens' export step;
//   target 400 ms.
// The match index is built once, as the screens keep it for the session;
// its build is printed apart. `--benchmark_list_tests` reads no data.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "data/coretables.h"
#include "platform/text.h"
#include "private/customertable.h"
#include "private/periods.h"
#include "private/screentables.h"
#include "private/ui/privateexport.h"
#include "support/privatedemo.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::privatescreens;

namespace {

using bench::msSince;

struct World {
  bench::BenchServices services{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;

  World() {
    ctx = bench::openPrivateDemo(services);
    const auto t0 = std::chrono::steady_clock::now();
    index.updateDated(m());
    std::printf("match index (dated lists): %.1f ms over %d games\n", msSince(t0), m().count());
    // My leagues 1: every second league of the league table unticked.
    const Table& l = ctx->tables().at(zelkor::slot::campionate);
    const LeagueFields lf(l);
    std::string list;
    int k = 0;
    l.forEach([&](int r) {
      const std::string cod = l.str(lf.cod, r);
      list += cod.substr(0, 2) + (k++ % 2 == 0 ? "T" : "0") + cod.substr(3, 1);
    });
    ctx->state().lists.vpmyleagues[0] = list;
  }
  const Table& m() { return ctx->tables().at(zelkor::slot::meciuri); }
};

World& world() {
  static World w;
  return w;
}

PeriodWindow lastNinety(World& w) { return PeriodWindow::of(Period::Last90Days, w.ctx->clock().today()); }

std::vector<int> engineLoad(World& w) {
  return periodGames(w.index, w.m(), lastNinety(w), LeagueScope::of("1111", w.ctx->state()), {.recordOrder = true});
}

// The literal steps: every record of the match table, its date in the
// window, its country not a cup's, its league's entry of the list read.
std::vector<int> literalLoad(World& w) {
  const Table& m = w.m();
  const PeriodWindow win = lastNinety(w);
  const Field datameci = m.field("datameci"), codmeci = m.field("codmeci");
  const std::string& list = w.ctx->state().lists.vpmyleagues[0];
  std::vector<int> rows;
  m.forEach([&](int r) {
    const Date d = m.date(datameci, r);
    if (d < win.first || win.last < d) return;
    const std::string_view code = m.raw(codmeci, r);
    if (code.substr(0, 2) == "90" || code.substr(0, 2) == "95") return;
    for (size_t k = 0; k + 4 <= list.size(); k += 4)
      if (list[k + 2] != 'T' && code.substr(0, 2) == list.substr(k, 2) && code[2] == '0' && code[3] == list[k + 3])
        return;
    rows.push_back(r);
  });
  return rows;
}

void BM_PrivatePeriodLoad(benchmark::State& state) {
  World& w = world();
  std::vector<int> rows;
  bench::timeIterationsAgainstTarget(state, 20, [&] { rows = engineLoad(w); });
  state.counters["games"] = double(rows.size());
  state.counters["same"] = rows == literalLoad(w) ? 1 : 0;
}
BENCHMARK(BM_PrivatePeriodLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_PrivatePeriodLoadLiteral(benchmark::State& state) {
  World& w = world();
  std::vector<int> rows;
  bench::timeIterationsAgainstTarget(state, 20, [&] { rows = literalLoad(w); });
  state.counters["games"] = double(rows.size());
}
BENCHMARK(BM_PrivatePeriodLoadLiteral)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// 60 fields of the match layout, then 60 computed numbers.
Schema wideSchema(const Table& m) {
  Schema s(m.schema().begin(), m.schema().begin() + 60);
  for (int i = 0; i < 60; ++i) s.push_back(FieldDef{"calc" + std::to_string(i), FieldType::Numeric, 10, 4});
  return s;
}

void BM_PrivateTableRefill(benchmark::State& state) {
  World& w = world();
  const Table& m = w.m();
  const Path dir = std::filesystem::temp_directory_path() / "zk-bench-private-frame";
  std::filesystem::create_directories(dir);
  Table screen = Table::create(*w.services.files, dir / "screen.dbf", wideSchema(m));
  std::vector<int> games;
  m.forEach([&](int r) {
    if (games.size() < 10000) games.push_back(r);
  });
  double buildMs = 0, putMs = 0;
  bench::timeIterationsAgainstTarget(state, 150, [&] {
    const auto t0 = std::chrono::steady_clock::now();
    CustomerRows rows(screen);
    std::vector<Field> calc;
    for (int i = 0; i < 60; ++i) calc.push_back(rows.field("calc" + std::to_string(i)));
    int r = rows.addMatches(m, games);
    for (int g : games) {
      for (int i = 0; i < 60; ++i) rows.setNum(calc[size_t(i)], r, (g % 997) / 7.0 + i);
      ++r;
    }
    const auto t1 = std::chrono::steady_clock::now();
    rows.putInto(screen);
    buildMs += msSince(t0) - msSince(t1);
    putMs += msSince(t1);
  });
  const double n = double(std::max<int64_t>(state.iterations(), 1));
  state.counters["build_ms"] = buildMs / n;
  state.counters["rewrite_ms"] = putMs / n;
  state.counters["file_mb"] = double(std::filesystem::file_size(dir / "screen.dbf")) / 1e6;
  state.counters["rows"] = screen.count();
  state.counters["fields"] = double(screen.schema().size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrivateTableRefill)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PrivateExport(benchmark::State& state) {
  World& w = world();
  const Table& m = w.m();
  Table rows("vinsal", wideSchema(m));
  int n = 0;
  m.forEach([&](int r) {
    if (n++ < 16383) rows.appendRecord(m, r);
  });
  // Every second field of the layout, as a screen lists its own.
  std::vector<std::string> fields;
  for (size_t i = 0; i < 51; ++i) fields.push_back(rows.schema()[i * 2].name);
  const Path file = std::filesystem::temp_directory_path() / "zk-bench-private-export.xls";
  w.services.prompter.saveTo = file.string();
  exporting::Outcome outcome{};
  bench::timeIterationsAgainstTarget(state, 400, [&] { outcome = ui::exportPrivateTable(*w.ctx, rows, fields); });
  w.services.prompter.saveTo.clear();
  state.counters["rows"] = rows.count();
  state.counters["columns"] = double(fields.size());
  state.counters["written"] = outcome == exporting::Outcome::Written ? 1 : 0;
  std::filesystem::remove(file);
}
BENCHMARK(BM_PrivateExport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
