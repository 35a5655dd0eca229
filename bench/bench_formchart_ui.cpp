// The form chart sub-page over the full-size demo data folder: from a click
// on a team button to the repainted chart (target 30 ms), with the twenty
// teams of a league over all seasons (some 1,100 games a series) and five
// lines already drawn. The page stands alone over the folder's tables,
// opened read-only.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

#include "data/context.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "support/democontext.h"
#include "support/timing.h"
#include "tables/formchart.h"
#include "football/matchindex.h"
#include "tables/standings.h"
#include "tables/subpagetables.h"
#include "tables/ui/formchartpanel.h"
#include "tables/ui/tablespage.h"
#include "tables/worktables.h"
#include "ui/tablechart.h"

using namespace zelkor;
using namespace zelkor::tables;

namespace {

struct World {
  bench::DemoContext demo;
  Context* ctx = demo.ctx.get();
  football::MatchIndex index;
  std::unique_ptr<QWidget> window;
  tables::ui::TablesPage* page = nullptr;

  World() {
    ProgramState& st = ctx->state();
    st.begin(demo.clock.today(), Release::of(25, 25, 1));
    st.selection.vptara = "01";
    st.selection.vpcampionat = "01";
    st.selection.vpliga = "0101";
    st.selection.vpsezon = "25";
    st.selection.vpalegerecorecta = true;
    TablesOptions o = TablesOptions::fromState(st);
    refreshStandings(*ctx, o, &index);

    window = std::make_unique<QWidget>();
    page = new tables::ui::TablesPage(*ctx, {}, window.get());
    window->resize(1366, 768);
    page->resize(1366, 768);
    window->show();
    QApplication::processEvents();
    // The user's way to the sub-page: its tab, which opens the chart.
    page->findChild<QTabWidget*>("pgfView")->setCurrentIndex(subpage::PagELO - 1);
    auto* panel = page->formChartPanel();
    // Over all seasons, with the five best trends drawn.
    auto* range = panel->findChild<QComboBox*>("cmbrange");
    range->setCurrentIndex(9);
    emit range->activated(9);
    panel->container()->findChild<QPushButton*>("cmdbestform")->click();
    QApplication::processEvents();
  }
};

World& world() {
  static World w;
  return w;
}

void BM_FormChartTeamButton(benchmark::State& state) {
  World& w = world();
  auto* panel = w.page->formChartPanel();
  int n = 0;
  for (auto _ : state) {
    // Positions 6 to 20 by turns: a line added or taken away.
    auto* b = panel->container()->findChild<QPushButton*>(QString("cmdelo1%1").arg(6 + n++ % 15, 2, 10, QChar('0')));
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    b->click();
    // What the event loop does next: paint what the click changed.
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["lines"] = double(panel->chart()->lines().size());
  state.counters["rows"] = w.ctx->tables().at(tables::slot::graficelo).count();
  bench::meanAgainstTarget(state, 30);
}
BENCHMARK(BM_FormChartTeamButton)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The two halves of it: the chart drawn again from its table (the plan
// and the series), and one paint of the chart.
void BM_FormChartDrawing(benchmark::State& state) {
  auto* panel = world().page->formChartPanel();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    panel->drawChart();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
}
BENCHMARK(BM_FormChartDrawing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_FormChartPaint(benchmark::State& state) {
  auto* panel = world().page->formChartPanel();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(panel->chart()->grab());
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["chart_width"] = panel->chart()->width();
}
BENCHMARK(BM_FormChartPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  world();
  benchmark::RunSpecifiedBenchmarks();
  world().window.reset();
  benchmark::Shutdown();
  return 0;
}
