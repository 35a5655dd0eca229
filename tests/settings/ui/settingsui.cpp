#include "settingsui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "app/layouts.h"
#include "app/ui/mainwindow.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "demodata/demodata.h"
#include "settings/ui/settingspage.h"
#include "support/programapplication.h"

namespace zelkor::settings::uitest {

namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_settings_ui"));

const Date kDay = Date::fromYmd(2025, 3, 1);

const Path& demoFolder() {
  demodata::Options o;
  o.today = kDay;
  o.declareLayouts = [](LayoutRegistry& r) { app::registerAllLayouts(r); };
  return zelkor::testing::smallDemoTemplate(o);
}

}  // namespace

InWindow::InWindow(QSize size) : folder(demoFolder(), "zk-settingsui"), clock(kDay), size_(size) {
  prompter.answer = true;
  clock.tick = 1;
  start();
}

InWindow::~InWindow() = default;

void InWindow::start() {
  app::MainWindowOptions o;
  o.work = folder.work();
  o.prompter = &prompter;
  o.clock = &clock;
  o.quit = [](int) {};
  window_ = std::make_unique<app::MainWindow>(o);
  if (!window_->load()) throw std::runtime_error("the demo folder did not load");
  window_->init();
  window_->resize(size_);
  window_->show();
  QApplication::processEvents();
}

void InWindow::restart() {
  window_->unload();
  window_.reset();
  start();
}

Context& InWindow::ctx() { return window_->context(); }

settings::ui::SettingsPage& InWindow::page() {
  return *static_cast<settings::ui::SettingsPage*>(window_->pgfMain()->page(app::PageFrame::Settings));
}

void InWindow::clickToolbar(const char* name) {
  auto* b = window_->findChild<app::PictureButton*>(name);
  if (!b) throw std::runtime_error(std::string("no toolbar button ") + name);
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
}

void InWindow::openTab(int position) {
  clickToolbar("cmdSettings");
  page().setTab(position);
  QApplication::processEvents();
}

void clickButton(QWidget* root, const char* name) {
  auto* b = root->findChild<QAbstractButton*>(name);
  if (!b) throw std::runtime_error(std::string("no button ") + name);
  if (!b->isVisible()) throw std::runtime_error(std::string("button not shown: ") + name);
  // A radio or check button takes clicks on its mark and its caption, not
  // on the room its layout gives it beyond them.
  const bool marked = b->inherits("QRadioButton") || b->inherits("QCheckBox");
  QTest::mouseClick(b, Qt::LeftButton, {}, marked ? QPoint(8, b->height() / 2) : b->rect().center());
  QApplication::processEvents();
}

}  // namespace zelkor::settings::uitest
