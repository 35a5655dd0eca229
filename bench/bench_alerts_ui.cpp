// The early alert window in the main window over the full-size demo data
// folder (1 March 2025), each figure beside its target:
//
//   work                                                          target
//   BM_AlertWindowOpen: the home page's button to the painted window,
//     its tables opened and its list filled                       300 ms
//   BM_AlertTestPageRefresh: "Refresh" on the test page for an alert
//     of every condition on "All leagues" over 90 days, to the
//     painted grid (the wait window's pause left out)             1.5 s
//
// Counters: ours_ms beside target_ms, and ours_over_target below 1 meets
// the target; `rows` the test table's rows. The engine's own figures are
// in bench_alerts.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "alerts/ui/alertwindow.h"
#include "alerts/ui/conditionpage.h"
#include "support/benchmain.h"
#include "support/demowindow.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

using namespace zelkor;

namespace {

constexpr const char* kAlertName = "Every condition";

struct World : bench::DemoWindow {
  World() : DemoWindow("alerts-ui-demo") {}

  // A window beside the main one (shown, not run modally, so the loop can
  // drive it) with the alert of every condition saved and chosen, its test
  // page on a 90-day period ending today.
  alerts::ui::AlertWindow& tested() {
    if (!alert) {
      alert = new alerts::ui::AlertWindow(window->context(), alerts::ui::AlertWindowOptions{0}, window.get());
      alert->show();
      QApplication::processEvents();
      auto* list = alert->findChild<QComboBox*>("cmbalert");
      // The folder is the benchmark's own: the alert saved by an earlier
      // run is chosen again rather than added once more.
      const int kept = list->findText(kAlertName);
      if (kept > 0) {
        alert->choose(kept);
      } else {
        alert->choose(0);
        alert->findChild<QLineEdit*>("edtname")->setText(kAlertName);
        for (alerts::ui::ConditionPage* page : {alert->homePage(), alert->awayPage()})
          for (const char* stem : {"won", "draw", "lost", "over", "under", "scored", "conceded", "gg", "ng"}) {
            page->findChild<QCheckBox*>((std::string("chk") + stem).c_str())->setChecked(true);
            page->findChild<ui::SpinBox*>((std::string("spn") + stem + "lastgames").c_str())->setValue(6);
          }
        if (!alert->save()) {  // the prompter answers OK
          std::fprintf(stderr, "the alert was not saved\n");
          std::exit(1);
        }
      }
      alert->pages()->setCurrentIndex(3);
      auto* page = alert->testPage();
      page->findChild<QCheckBox*>("chkperiod")->setChecked(true);
      const QDate today(2025, 3, 1);
      page->findChild<QDateEdit*>("date1")->setDate(today.addDays(-90));
      page->findChild<QDateEdit*>("date2")->setDate(today);
      QApplication::processEvents();
    }
    return *alert;
  }

  // Let go before the main window: its destructor closes slots of the
  // main window's tables.
  void release() {
    delete alert;
    alert = nullptr;
  }

  alerts::ui::AlertWindow* alert = nullptr;  // the main window's child
};

World& world() {
  static World w;
  return w;
}

void BM_AlertWindowOpen(benchmark::State& state) {
  World& w = world();
  // The home page's picture button (other pages have help buttons of the
  // same name).
  QWidget* home = w.window->findChild<QWidget*>("pagHome");
  auto* button = home ? home->findChild<QAbstractButton*>("Command2") : nullptr;
  if (!button) {
    state.SkipWithError("no Command2 on the home page");
    return;
  }
  std::vector<double> times;
  int listed = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    double seconds = 0;
    // Runs in the dialog's own loop, once it stands: painted, timed, closed.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* d = w.window->windows().find("frmearlyalert");
      if (!d || !d->isVisible()) return;
      poll.stop();
      d->repaint();
      seconds = double(t.nsecsElapsed()) / 1e9;
      listed = d->findChild<QComboBox*>("cmbalert")->count();
      d->close();
    });
    poll.start(0);
    t.start();
    button->click();
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1000);
  }
  const double ms = *std::min_element(times.begin(), times.end());
  state.counters["ours_ms"] = ms;
  state.counters["target_ms"] = 300;
  state.counters["ours_over_target"] = ms / 300;
  state.counters["listed"] = listed;
}

void BM_AlertTestPageRefresh(benchmark::State& state) {
  World& w = world();
  alerts::ui::AlertWindow& win = w.tested();
  alerts::ui::TestPage* page = win.testPage();
  std::vector<double> times;
  bool ran = true;
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    ran = page->refresh() && ran;
    page->grid()->viewport()->repaint();
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1000);
  }
  if (!ran) state.SkipWithError("the test run was refused");
  const double ms = *std::min_element(times.begin(), times.end());
  state.counters["ours_ms"] = ms;
  state.counters["target_ms"] = 1500;
  state.counters["ours_over_target"] = ms / 1500;
  state.counters["rows"] = page->lastRun().rows;
}

BENCHMARK(BM_AlertWindowOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AlertTestPageRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return zelkor::bench::runInProgramWindow(argc, argv, world);
}
