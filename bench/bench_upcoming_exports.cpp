// The Upcoming page's exports of every listed game in the main window over
// the full-size demo data folder, the indexes kept as the page keeps them:
// - BM_PoissonExport: the Poisson table of the season list (about 26,000
//   games) computed into `poisson` without a file (Arg 0, target 100 ms),
//   and 16,000 games with the spreadsheet written (Arg 1, 500 ms); Arg 2
//   is Arg 0 into a memory table, without the table's rewrite;
// - BM_SimilarGamesExport: `kuvret` over the seven-day list with the
//   default windows from the game's league (Arg 0, 50 ms) or from every
//   league (Arg 1, 500 ms), and over the season list (Arg 2, 1.5 s);
//   beside the seven-day figure, literal_ms is the plain way (a pass over
//   the whole match table for every game, measured over a few games and
//   counted for all) and ratio the plain way over ours;
// - BM_GoalTimingExport: `imbrekexport` with the Range tab's start values
//   over the seven-day list (Arg 0, 30 ms) and the season list (Arg 1, 1 s).
// rows is the list's size, build_ms the first run's making of the indexes,
// similar the similar games behind a row on average.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cmath>
#include <random>

#include "data/coretables.h"
#include "data/upcominglist.h"
#include "export/service.h"
#include "support/benchmain.h"
#include "support/timing.h"
#include "support/upcomingwindow.h"
#include "upcoming/exports/exporttables.h"
#include "upcoming/exports/goaltimingexport.h"
#include "upcoming/exports/poissonexport.h"
#include "upcoming/exports/similargamesexport.h"

using namespace zelkor;

namespace {

bench::UpcomingWindow& world() {
  static bench::UpcomingWindow w;
  return w;
}

Context& ctx() { return world().window->context(); }
Table& list() { return ctx().tables().at(upcoming::slot::meciuriupcoming); }
const Table& matches() { return ctx().tables().at(slot::meciuri); }

// The list of the seven days or of the last season, computed once each.
int listOf(bool season) {
  static int shown = -1;
  static bool haveSeason = false;
  if (shown < 0 || haveSeason != season) {
    world().visit();
    shown = world().runList(season);
    haveSeason = season;
  }
  return shown;
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

void BM_PoissonExport(benchmark::State& state) {
  listOf(true);
  std::vector<int> rows = world().page().filter().view().rows;
  std::mt19937 rng(140);
  std::uniform_real_distribution<double> lambda(0.2, 3.5);
  const Field customh = list().field("customh"), customa = list().field("customa");
  for (int r : rows) list().setNum(customh, r, lambda(rng)), list().setNum(customa, r, lambda(rng));
  const bool file = state.range(0) == 1;
  if (file) rows.resize(std::min<size_t>(rows.size(), 16000));
  TableStore& store = ctx().tables();
  Table& shipped = store.isOpen(upcoming::slot::poisson) ? store.at(upcoming::slot::poisson)
                                                          : store.open(upcoming::slot::poisson, "poisson");
  // Arg 2: the same computation into a memory table, to tell the table's
  // rewrite apart.
  Table memory = shipped.emptyCopy("poisson");
  Table& poisson = state.range(0) == 2 ? memory : shipped;
  const Path target = ctx().folders().work / "poisson-bench.xls";
  world().demo.prompter.saveTo = target.string();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    upcoming::fillPoisson(list(), rows, poisson, &ctx().progress());
    if (file) exporting::runExport(ctx().prompter(), ctx().files(), exporting::tableJob(poisson, "ZelkorPoisson.xls"));
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  world().demo.prompter.saveTo.clear();
  state.counters["rows"] = double(rows.size());
  if (state.range(0) < 2) bench::meanAgainstTarget(state, state.range(0) == 0 ? 100 : 500);
}
BENCHMARK(BM_PoissonExport)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The plain way for one game: every played game of the table read in turn.
upcoming::SimilarMarketCounts literalPass(const Table& m, const upcoming::ChosenMatch& g,
                                          const upcoming::SimilarWindows& w) {
  const MatchFields f(m);
  const Field prices[15] = {f.cotaa, f.cotae, f.cotad, f.cotao,  f.cotau,  f.cotao0, f.cotau0, f.cotao1,
                            f.cotau1, f.cotao3, f.cotau3, f.cotao4, f.cotau4, f.gg,     f.ng};
  const int groups[7][2] = {{0, 3}, {3, 2}, {5, 2}, {7, 2}, {9, 2}, {11, 2}, {13, 2}};
  const int lines[7] = {-1, 2, 0, 1, 3, 4, -2};
  upcoming::SimilarMarketCounts c;
  const std::string league = g.codmeci.substr(0, 4);
  m.forEach([&](int r) {
    if (m.raw(f.stare, r)[0] != 'J' || !(m.date(f.datameci, r) < g.date)) return;
    if (w.onlyLeague && m.raw(f.codmeci, r).substr(0, 4) != league) return;
    if (std::abs(m.num(f.elohomeo, r) - g.eloHome) > w.eloBand || std::abs(m.num(f.eloawayo, r) - g.eloAway) > w.eloBand)
      return;
    if (std::abs(m.num(f.formah, r) - g.formHome) > w.formBand || std::abs(m.num(f.formaa, r) - g.formAway) > w.formBand)
      return;
    const double h = m.num(f.scor1, r), a = m.num(f.scor2, r);
    for (int k = 0; k < 7; ++k) {
      bool priced = true;
      for (int b = groups[k][0]; b < groups[k][0] + groups[k][1]; ++b) priced = priced && m.num(prices[b], r) > 1;
      if (!priced) continue;
      const int won = lines[k] == -1 ? (h > a ? 0 : h == a ? 1 : 2)
                      : lines[k] == -2 ? (h > 0 && a > 0 ? 0 : 1)
                                       : (h + a > lines[k] ? 0 : 1);
      ++c.games[size_t(k)];
      ++c.wins[size_t(groups[k][0] + won)];
      c.returns[size_t(groups[k][0] + won)] += int64_t(std::llround(m.num(prices[groups[k][0] + won], r) * 1000));
    }
  });
  return c;
}

void BM_SimilarGamesExport(benchmark::State& state) {
  const int kind = int(state.range(0));
  const int rows = listOf(kind == 2);
  upcoming::SimilarWindows w;
  w.onlyLeague = kind != 1;
  static upcoming::SimilarMarkets markets;
  upcoming::SimilarSample& sample = world().page().similarSample();
  Table kuvret = upcoming::openExportTable(ctx().tables(), "kuvret");
  QElapsedTimer build;
  build.start();
  upcoming::fillKuvret(list(), matches(), sample, markets, w, kuvret);
  const double buildMs = msSince(build);
  double ours = 0;
  int runs = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    upcoming::fillKuvret(list(), matches(), sample, markets, w, kuvret, &ctx().progress());
    const double ms = msSince(t);
    ours += ms, ++runs;
    state.SetIterationTime(ms / 1e3);
  }
  state.counters["rows"] = rows;
  state.counters["build_ms"] = buildMs;
  // The similar games behind a row, on average (the most any group counted).
  double similar = 0;
  kuvret.forEach([&](int r) {
    double most = 0;
    for (std::string_view g : kKuvretGamesFields) most = std::max(most, kuvret.num(kuvret.field(g), r));
    similar += most;
  });
  state.counters["similar"] = kuvret.count() ? similar / kuvret.count() : 0;
  if (kind == 0) {
    // The plain way over a few games, counted for the whole list.
    const upcoming::UpcomingFields f(list());
    const std::vector<int> all = list().rows();
    const int sampled = std::min<int>(8, int(all.size()));
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < sampled; ++k) {
      const int r = all[size_t(k)];
      const upcoming::ChosenMatch g{std::string(list().str(f.codmeci, r)), list().date(f.datameci, r),
                                    list().num(f.elohomeo, r), list().num(f.eloawayo, r), list().num(f.formah, r),
                                    list().num(f.formaa, r)};
      benchmark::DoNotOptimize(literalPass(matches(), g, w));
    }
    const double literal = sampled ? msSince(t) / sampled * double(all.size()) : 0;
    state.counters["literal_ms"] = literal;
    state.counters["ratio"] = ours > 0 ? literal / (ours / runs) : 0;
  }
  bench::meanAgainstTarget(state, state.range(0) == 0 ? 50 : state.range(0) == 1 ? 500 : 1500);
}
BENCHMARK(BM_SimilarGamesExport)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GoalTimingExport(benchmark::State& state) {
  const int rows = listOf(state.range(0) == 1);
  static upcoming::GoalTimingIndex index;
  Table out = upcoming::openExportTable(ctx().tables(), "imbrekexport");
  const upcoming::GoalTimingOptions o;
  QElapsedTimer build;
  build.start();
  upcoming::fillImbrekexport(list(), matches(), ctx().tables().at(slot::campionate), index, o, out);
  state.counters["build_ms"] = msSince(build);
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    upcoming::fillImbrekexport(list(), matches(), ctx().tables().at(slot::campionate), index, o, out,
                               &ctx().progress());
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["rows"] = rows;
  bench::meanAgainstTarget(state, state.range(0) == 0 ? 30 : 1000);
}
BENCHMARK(BM_GoalTimingExport)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::runInProgramWindow(argc, argv, world); }
