// The value rating page in the main window over the full-size demo data
// folder on a mid-season day, as the user meets it: the page's button,
// then Refresh up to the painted grid,
// - BM_RatingvPageRefresh7d: the next seven days with today's games;
// - BM_RatingvPageRefreshSeason: "Seasons:" over the last complete season
//   (about 26,000 rows);
// - BM_RatingvPageValueGames: "Value games" ticked and cleared over the
//   season list, to the repainted grid;
// - BM_RatingvPageSort: a header sort of the season list, to the repainted
//   grid.
// Pictures of the page at 1920x1080 and 1366x768 go under $ZK_GRAB_DIR.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <string>

#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "support/benchmain.h"
#include "support/demowindow.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"
#include "valuerating/ui/valueratingpage.h"
#include "valuerating/valueratinglist.h"

using namespace zelkor;

namespace {

struct World : bench::DemoWindow {
  World() : bench::DemoWindow("valueratingui-demo", true, 1920, 1080) {
    QApplication::processEvents();
    auto* b = window->findChild<app::PictureButton*>("cmdRatingV");
    if (!b) std::abort();
    b->click();
    QApplication::processEvents();
  }
  valuerating::ui::ValueRatingPage& page() {
    return *static_cast<valuerating::ui::ValueRatingPage*>(window->pgfMain()->page(app::PageFrame::RatingV));
  }
  template <class W> W* find(const char* name) {
    W* w = page().findChild<W*>(name);
    if (!w) std::abort();
    return w;
  }
  ui::GridView& grid() { return *page().grid(); }
  int rows() { return grid().model()->rowCount(); }
  void paint() {
    QApplication::processEvents();
    grid().viewport()->repaint();
  }
  void week() {
    find<QCheckBox>("chktoday")->setChecked(true);
    page().findChildren<QRadioButton*>()[0]->setChecked(true);
  }
  void lastSeason() {
    page().findChildren<QRadioButton*>()[4]->setChecked(true);
    auto* first = find<ui::SpinBox>("spnseason1");
    auto* last = find<ui::SpinBox>("spnseason2");
    first->setValue(last->maximum() - 1);
    last->setValue(last->maximum() - 1);
  }
  double refresh() {
    QElapsedTimer t;
    t.start();
    find<QPushButton>("cmdrefresh")->click();
    paint();
    return double(t.nsecsElapsed()) / 1e9;
  }
  void grab(const std::string& name) {
    const char* dir = std::getenv("ZK_GRAB_DIR");
    if (!dir) return;
    for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
      window->resize(size);
      QApplication::processEvents();
      window->grab().save(QString::fromStdString(std::string(dir) + "/" + name + "-" + std::to_string(size.width()) + ".png"));
    }
    window->resize(1920, 1080);
    QApplication::processEvents();
  }
};

World& world() {
  static World w;
  return w;
}

void BM_RatingvPageRefresh7d(benchmark::State& state) {
  World& w = world();
  w.week();
  for (auto _ : state) state.SetIterationTime(w.refresh());
  state.counters["rows"] = w.rows();
  w.grab("valuerating-week");
}

void BM_RatingvPageRefreshSeason(benchmark::State& state) {
  World& w = world();
  w.lastSeason();
  for (auto _ : state) state.SetIterationTime(w.refresh());
  state.counters["rows"] = w.rows();
  w.grab("valuerating-season");
}

void BM_RatingvPageValueGames(benchmark::State& state) {
  World& w = world();
  auto* box = w.find<QCheckBox>("chkshowonlyvalue");
  int shown = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    box->click();
    w.paint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (box->isChecked()) shown = w.rows();
  }
  if (!box->isChecked()) box->click();
  QApplication::processEvents();
  w.grab("valuerating-value-games");
  box->click();
  QApplication::processEvents();
  state.counters["shown"] = shown;
}

void BM_RatingvPageSort(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    w.page().sortByColumn(15);  // ELO Home, each way in turn
    w.paint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  w.grab("valuerating-sorted");
}

BENCHMARK(BM_RatingvPageRefresh7d)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RatingvPageRefreshSeason)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RatingvPageValueGames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RatingvPageSort)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::runInProgramWindow(argc, argv, world); }
