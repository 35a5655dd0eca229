// Conditions of the expression language over a season-sized list: 26,000
// rows of the match layout with the upcoming list's highlight flags, in
// memory. A highlight condition (flags joined by AND) is the target case:
// within 2 ms for the list. Beside it a typed filter of numbers, a longer
// one with texts, a custom column's number, the compile check of a
// 150-character text, the same flags tested by plain code, and SQLite (in
// memory, no index) running the typed filter's WHERE on the same rows.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <string>

#include "data/coretables.h"
#include "football/expression.h"
#include "support/timing.h"

using namespace zelkor;

namespace {

constexpr int kRows = 26000;

// Holds the same rows twice: in the Table that the expression language reads, and in a SQLite
// table that serves as a yardstick. The benchmarks share the one instance from list() and only
// read it, so their order does not change what they measure.
struct List {
  Table t{"meciuriupcoming", layout()};
  sqlite3* db = nullptr;

  static zelkor::Schema layout() {
    zelkor::Schema s = meciuriSchema();
    for (const char* flag : {"selectat1", "selectat2", "selectat3", "selectat4", "selectat5", "selectatc1",
                             "selectatc2", "selectatc3", "selectatc4"})
      s.push_back(L(flag));
    s.push_back(N("home_val", 8, 2));
    s.push_back(N("away_val", 8, 2));
    return s;
  }

  List() {
    // Fields are looked up by name once here, so the loop works with ready Field values.
    const MatchFields f(t);
    const Field s1 = t.field("selectat1"), s3 = t.field("selectat3"), c2 = t.field("selectatc2");
    const Field hv = t.field("home_val"), av = t.field("away_val");
    // The fixed seed gives the same rows on every run. Columns draw from one sequence in turn, so
    // adding, removing or moving a draw changes the values after it and the passed counts with
    // them.
    std::mt19937 rng(5);
    for (int i = 0; i < kRows; ++i) {
      const int r = t.append();
      // Each name falls on 26000 / 400 = 65 rows. "Home team 1" comes at i = 1, 401, 801 and so
      // on, where the place is always 1 + 1 = 2, so these rows meet the first branch of
      // kLongFilter.
      t.setStr(f.txtechipa1, r, "Home team " + std::to_string(i % 400));
      t.setStr(f.place1, r, std::to_string(1 + i % 20));
      t.setNum(f.scor1, r, double(rng() % 5));
      t.setNum(f.scor2, r, double(rng() % 4));
      t.setNum(f.elohomeo, r, 1300 + double(rng() % 600));
      t.setNum(f.eloawayo, r, 1300 + double(rng() % 600));
      // Runs from 1.2 to 6.19, so the divisor cotaa - 1 in BM_CustomColumnNumber is never below
      // about 0.2. About 84 % of the rows exceed 2.
      t.setNum(f.cotaa, r, 1.2 + double(rng() % 500) / 100);
      t.setNum(f.cotao, r, 1.4 + double(rng() % 150) / 100);
      // The three flags are set on about 2/3, 1/2 and 2/3 of the rows, so together they pass about
      // 2/9 of them, some 5,800.
      t.setFlag(s1, r, rng() % 3 != 0);
      t.setFlag(s3, r, rng() % 2 != 0);
      t.setFlag(c2, r, rng() % 3 != 0);
      t.setNum(hv, r, double(rng() % 10000) / 100);
      t.setNum(av, r, double(rng() % 10000) / 100);
    }
    // Must follow the filling loop, since it copies the rows present at this moment.
    sqliteCopy(f);
  }

  // Copies just the three columns that the query in BM_TypedFilterSqlite names; a wider query
  // needs its columns added here.
  void sqliteCopy(const MatchFields& f) {
    sqlite3_open(":memory:", &db);
    // One transaction spans all the inserts, which would otherwise each commit on their own.
    sqlite3_exec(db, "CREATE TABLE list(cotaa REAL, elohomeo REAL, eloawayo REAL); BEGIN", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO list VALUES(?,?,?)", -1, &ins, nullptr);
    t.forEach([&](int r) {
      sqlite3_bind_double(ins, 1, t.num(f.cotaa, r));
      sqlite3_bind_double(ins, 2, t.num(f.elohomeo, r));
      sqlite3_bind_double(ins, 3, t.num(f.eloawayo, r));
      sqlite3_step(ins);
      // A stepped statement must be reset before it accepts new bindings for the next row.
      sqlite3_reset(ins);
    });
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }

  // A text that does not compile ends the whole run with its error, so no benchmark reports a time
  // for a condition that never ran.
  expr::Program compile(const char* text, expr::Type type) const {
    expr::Compiled c = expr::compile(text, expr::TableNames(t), type);
    if (!c) {
      std::fprintf(stderr, "%s: %s\n", text, c.error.text().c_str());
      std::abort();
    }
    return *c.program;
  }
};

List& list() {
  static List l;
  return l;
}

// Compiles once before the timed loop, so an iteration is one pass over the whole list and the
// item rate reads as rows per second.
void scanCondition(benchmark::State& state, const char* text) {
  const List& l = list();
  const expr::Program p = l.compile(text, expr::Type::Logical);
  int passed = 0;
  for (auto _ : state) {
    passed = l.t.countIf([&](int r) { return p.passes(l.t, r); });
    benchmark::DoNotOptimize(passed);
  }
  state.counters["passed"] = passed;
  state.SetItemsProcessed(int64_t(state.iterations()) * kRows);
}

void BM_HighlightExpression(benchmark::State& state) {
  scanCondition(state, "selectat1 AND selectat3 AND selectatc2");
  bench::meanAgainstTarget(state, 2);
}
BENCHMARK(BM_HighlightExpression)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same condition as the WHERE in BM_TypedFilterSqlite; the two compare only while they stay
// alike.
void BM_TypedFilterNumbers(benchmark::State& state) { scanCondition(state, "cotaa>2 and elohomeo>eloawayo"); }
BENCHMARK(BM_TypedFilterNumbers)->Unit(benchmark::kMillisecond);

constexpr const char* kLongFilter =
    "(val(place1) <= 5 .AND. upper(txtechipa1) = 'HOME TEAM 1') .OR. (cotao >= 1.8 AND "
    "between(scor1 + scor2, 2, 4) AND NOT selectat3 AND home_val - away_val > 12.5)";

void BM_TypedFilterWithTexts(benchmark::State& state) { scanCondition(state, kLongFilter); }
BENCHMARK(BM_TypedFilterWithTexts)->Unit(benchmark::kMillisecond);

void BM_CustomColumnNumber(benchmark::State& state) {
  const List& l = list();
  const expr::Program p = l.compile("round((home_val - away_val) / (cotaa - 1), 2)", expr::Type::Number);
  for (auto _ : state) {
    double sum = 0;
    l.t.forEach([&](int r) { sum += p.evalNumber(l.t, r).value_or(0); });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_CustomColumnNumber)->Unit(benchmark::kMillisecond);

void BM_FilterCheck(benchmark::State& state) {
  const List& l = list();
  // Built outside the loop, so the time is that of the check alone.
  const expr::TableNames names(l.t);
  for (auto _ : state) benchmark::DoNotOptimize(expr::check(kLongFilter, names, expr::Type::Logical));
  state.SetLabel(std::to_string(std::string_view(kLongFilter).size()) + " characters");
}
BENCHMARK(BM_FilterCheck)->Unit(benchmark::kMicrosecond);

// The yardsticks: the highlight flags read by plain code, and SQLite.
void BM_HighlightPlainCode(benchmark::State& state) {
  const List& l = list();
  const Field s1 = l.t.field("selectat1"), s3 = l.t.field("selectat3"), c2 = l.t.field("selectatc2");
  for (auto _ : state) {
    // Stops at the first flag that is off.
    int passed = l.t.countIf([&](int r) { return l.t.flag(s1, r) && l.t.flag(s3, r) && l.t.flag(c2, r); });
    benchmark::DoNotOptimize(passed);
  }
}
BENCHMARK(BM_HighlightPlainCode)->Unit(benchmark::kMillisecond);

void BM_TypedFilterSqlite(benchmark::State& state) {
  List& l = list();
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(l.db, "SELECT count(*) FROM list WHERE cotaa>2 AND elohomeo>eloawayo", -1, &q, nullptr);
  for (auto _ : state) {
    // count(*) gives a single row, so this one step does the full scan. The result is read before
    // the reset, which lets the next iteration scan again.
    sqlite3_step(q);
    benchmark::DoNotOptimize(sqlite3_column_int(q, 0));
    sqlite3_reset(q);
  }
  sqlite3_finalize(q);
}
BENCHMARK(BM_TypedFilterSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
