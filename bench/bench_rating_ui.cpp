// The Team rating page in the main window over the full-size demo data
// folder on a mid-season day:
// - BM_RatingRefreshLeagueSeason: "Refresh table" for the biggest league's
//   current season, from the click to the repainted grid (target 40 ms);
// - BM_RatingSortSeason: a header click that sorts the list of the last
//   complete season of every league (about 26,500 rows) and repaints the
//   grid (target 50 ms), on the home-win chance and the date in turn.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <map>
#include <string>

#include "app/morebuttons.h"
#include "app/ui/application.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "platform/text.h"
#include "rating/ratinglist.h"
#include "rating/ratingload.h"
#include "rating/ui/ratingpage.h"
#include "support/benchmain.h"
#include "support/demowindow.h"
#include "support/timing.h"
#include "ui/gridview.h"

using namespace zelkor;
using namespace zelkor::rating;

namespace {

struct World : bench::DemoWindow {
  int biggestEntry = 0;  // the biggest league's entry in the league list

  // The rating benchmark's folder: the page shows no pictures.
  World() : DemoWindow("standings-demo", false, 1920, 1080) {
    enter();
    const Table& meciuri = window->context().tables().at(zelkor::slot::meciuri);
    const MatchFields f(meciuri);
    const std::string code = codes::twoDigits(window->context().state().selection.vpsezoncurentnr);
    std::map<std::string, int> games;
    meciuri.forEach([&](int r) {
      if (text::trim(meciuri.raw(f.sezonul, r)) == code) ++games[std::string(meciuri.raw(f.codmeci, r).substr(0, 4))];
    });
    std::string biggest;
    int most = 0;
    for (const auto& [l, n] : games)
      if (n > most) most = n, biggest = l;
    QComboBox* leagues = combo("cmbleague");
    for (int i = 0; i < leagues->count(); ++i)
      if (leagues->itemData(i).toString().toStdString() == biggest) biggestEntry = i;
  }

  rating::ui::RatingPage& page() {
    return *static_cast<rating::ui::RatingPage*>(window->pgfMain()->page(app::PageFrame::Rating));
  }
  QComboBox* combo(const char* name) { return page().findChild<QComboBox*>(name); }
  void enter() {
    window->navigation().more().cmdRating();
    QApplication::processEvents();
  }
  void choose(int period, int league) {
    combo("cmbseason")->setCurrentIndex(period - 1);
    combo("cmbleague")->setCurrentIndex(league);
    QApplication::processEvents();
  }
  int rows() { return page().grid()->model()->rowCount(); }
};

World& world() {
  static World w;
  return w;
}

void BM_RatingRefreshLeagueSeason(benchmark::State& state) {
  World& w = world();
  if (w.biggestEntry == 0) return state.SkipWithError("no league in the list");
  w.choose(kSeasonNow, w.biggestEntry);
  QPushButton* refresh = w.page().findChild<QPushButton*>("cmdrefres");
  refresh->click();  // the calculator's indexes, built once per session
  QApplication::processEvents();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    refresh->click();
    w.page().grid()->viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    QApplication::processEvents();
  }
  state.counters["rows"] = w.rows();
  state.counters["factory"] = w.window->context().state().rating.vpsettingsdefault ? 1 : 0;
  bench::meanAgainstTarget(state, 40);
}

void BM_RatingSortSeason(benchmark::State& state) {
  World& w = world();
  w.choose(kSeasonBack1, 0);
  w.page().findChild<QPushButton*>("cmdrefres")->click();
  QApplication::processEvents();
  int n = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    w.page().sortBy(n++ % 2 == 0 ? 6 : 2);  // "1" chance, then the date
    w.page().grid()->viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    QApplication::processEvents();
  }
  state.counters["rows"] = w.rows();
  bench::meanAgainstTarget(state, 50);
}

BENCHMARK(BM_RatingRefreshLeagueSeason)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RatingSortSeason)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::runInProgramWindow(argc, argv, world); }
