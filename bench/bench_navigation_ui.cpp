// A click on a season of the league tree until the main window has
// repainted, in the real main window over the full-size demo folder: with
// the Tables page's computation left out (what the navigation itself
// costs: the selection, the caption and flag, the page switch, the paint)
// and, for comparison, with it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>
#include <memory>

#include "app/ui/leaguetreeview.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "support/demofolder.h"
#include "support/services.h"

namespace {

using namespace zelkor;

Path demoFolder() {
  demodata::Options o;
  o.today = Date::fromYmd(2025, 2, 19);
  return bench::fullDemoFolder("navigation-demo", o);
}

struct Window {
  bench::SilentPrompter prompter{false};
  std::unique_ptr<app::MainWindow> w;
  Window() {
    app::MainWindowOptions o;
    o.work = demoFolder();
    o.prompter = &prompter;
    o.quit = [](int) {};
    w = std::make_unique<app::MainWindow>(o);
    if (!w->load()) throw std::runtime_error("the demo folder did not load");
    w->init();
    w->resize(1366, 698);
    w->show();
    QApplication::processEvents();
  }
  ~Window() { w->unload(); }
};

// Made at the first benchmark and closed before the application ends.
std::unique_ptr<Window> theWindow;

Window& window() {
  if (!theWindow) theWindow = std::make_unique<Window>();
  return *theWindow;
}

void clickNode(app::LeagueTreeView* tree, QTreeWidgetItem* item) {
  const QPointF at = tree->visualItemRect(item).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(tree->viewport(), &press);
  QCoreApplication::sendEvent(tree->viewport(), &release);
}

void TreeClickToRepaint(benchmark::State& state) {
  Window& win = window();
  app::NavigationUi& nav = win.w->navigation();
  app::PageHooks kept = nav.hooks();
  if (state.range(0) == 0) {
    // The Tables page's steps left out.
    nav.hooks().zzresetcontroale = {};
    nav.hooks().zzrefreshbutoane = {};
    nav.hooks().zzafiseazatables = {};
    nav.hooks().tablesStandardLayout = {};
  }
  app::LeagueTreeView* tree = nav.tree();
  QTreeWidgetItem* a = tree->itemOf("01_1_25");
  QTreeWidgetItem* b = tree->itemOf("01_1_24");
  a->parent()->setExpanded(true);
  a->parent()->parent()->setExpanded(true);
  tree->scrollToItem(a);
  QApplication::processEvents();
  bool flip = false;
  for (auto _ : state) {
    // Another season each time: a new selection, the Tables page due again.
    clickNode(tree, flip ? a : b);
    win.w->repaint();
    flip = !flip;
  }
  nav.hooks() = kept;
}
BENCHMARK(TreeClickToRepaint)->Arg(0)->Arg(1)->ArgNames({"with_tables"})->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  theWindow.reset();
  benchmark::Shutdown();
  return 0;
}
