/*
 * Drives the Settings page for its tests with real mouse clicks on widgets found by name, and
 * registers during static initialisation the application environment that gtest sets up before the
 * first test. Each click is followed by processEvents, so what it queued has run before the
 * caller's next check. A name that finds no button throws with that name instead of clicking on
 * null.
 */
#include "settingsui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "app/ui/mainwindow.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "settings/ui/settingspage.h"
#include "support/programapplication.h"

namespace zelkor::settings::uitest {

namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_settings_ui"));

}  // namespace

settings::ui::SettingsPage& InWindow::page() {
  return *static_cast<settings::ui::SettingsPage*>(window().pgfMain()->page(app::PageFrame::Settings));
}

void InWindow::clickToolbar(const char* name) {
  auto* b = window().findChild<app::PictureButton*>(name);
  if (!b) throw std::runtime_error(std::string("no toolbar button ") + name);
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
}

void InWindow::openTab(int position) {
  clickToolbar("cmdSettings");
  // Positions count from 1, as tab() does, not from 0 like the QTabWidget's index.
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
