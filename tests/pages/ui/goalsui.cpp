/*
 * Shows the real main window over a copied demo folder, so that tests can click its toolbar and
 * read its goals grid. One application object, registered as a gtest environment, serves the whole
 * run. The window reads its folder, prompter and clock from the GoalsWindow that owns it, and
 * tests reach the grid through the page by object name.
 */
#include "goalsui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include "app/layouts.h"
#include "app/ui/application.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "app/ui/toolbarbuttons.h"
#include "demodata/demodata.h"
#include "ui/gridview.h"

namespace zelkor::pages::uitest {
namespace {

class AppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // QApplication keeps referring to argc and argv for as long as it lives, so these are static
    // and not locals.
    static int argc = 1;
    static char name[] = "test_pages_ui";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) app_ = std::make_unique<app::Application>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<app::Application> app_;
};
::testing::Environment* const env = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

const Path& demo() {
  demodata::Options o;
  // The same day as the clock in the GoalsWindow constructor; the two must change together, or the
  // data and the window disagree about today.
  o.today = Date::fromYmd(2025, 3, 1);
  o.declareLayouts = [](LayoutRegistry& r) { app::registerAllLayouts(r); };
  return zelkor::testing::smallDemoTemplate(o);
}

}  // namespace

GoalsWindow::GoalsWindow(QSize size) : folder(demo(), "zk-goalsui"), clock(Date::fromYmd(2025, 3, 1)) {
  prompter.answer = true;
  clock.tick = 1;
  app::MainWindowOptions o;
  o.work = folder.work();
  o.prompter = &prompter;
  o.clock = &clock;
  o.quit = [](int) {};
  window_ = std::make_unique<app::MainWindow>(o);
  if (!window_->load()) throw std::runtime_error("the demo folder did not load");
  window_->init();
  window_->resize(size);
  window_->show();
  QApplication::processEvents();
}

GoalsWindow::~GoalsWindow() = default;

ui::GoalsPage& GoalsWindow::page() {
  return *static_cast<ui::GoalsPage*>(window_->pgfMain()->page(app::PageFrame::Goals));
}

void GoalsWindow::clickToolbar(const char* name) {
  window_->navigation().buttons()->button(name)->click();  // the toolbar button as a click runs it
  QApplication::processEvents();
}

QString GoalsWindow::cell(int row, int column) {
  auto* g = find<zelkor::ui::GridView>("grdgoals");
  return g->model()->index(row, column).data().toString();
}

int GoalsWindow::rows() { return find<zelkor::ui::GridView>("grdgoals")->model()->rowCount(); }

int GoalsWindow::rowOf(const QString& result) {
  for (int r = 0; r < rows(); ++r)
    if (cell(r, 0).trimmed() == result) return r;
  return -1;
}

bool waitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  // The condition is tested before the time, so one that already holds succeeds even with ms at 0.
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace zelkor::pages::uitest
