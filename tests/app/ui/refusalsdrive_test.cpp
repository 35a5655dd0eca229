// A damaged stored table that a window's action reads, planted in a copy
// of the small generated folder: the action, clicked as a user clicks it,
// tells the refusal in a box in the engine's words, and nothing reaches
// the error handler: no report, no row in `erori`, and every file of
// `baze` holds the same bytes after the click as before it.

#include <gtest/gtest.h>

#define QTEST_QPA_MOUSE_HANDLING
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/ui/errorhandler.h"
#include "app/ui/errorreport.h"
#include "app/ui/homepage.h"
#include "app/ui/navigationui.h"
#include "app/ui/picturebutton.h"
#include "app/ui/screenchooser.h"
#include "app/ui/toolbarbuttons.h"
#include "support/programwindow.h"
#include "ui/windowregistry.h"
#include "upcoming/ui/filters/filterstab.h"

namespace zelkor::app::uitest {
namespace {

using Bytes = std::map<std::string, std::string>;

// Every file under `folder`, by its path, with its bytes.
Bytes filesOf(Files& files, const Path& folder) {
  Bytes out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (e.is_regular_file()) out[e.path().string()] = files.readAll(e.path());
  return out;
}

struct Case {
  const char* name;
  const char* table;  // planted in baze, with `fields`: a layout that lacks one the window needs
  Schema fields;
  // Opens the place of the action in the main window; the window (or
  // page) that holds the action's button.
  std::function<QWidget*(MainWindow&)> open;
  const char* button;
  const char* told;  // the box's title and the start of its text
};

// The customer screen `name` from the home page's custom-export button
// and the chooser's row; a modeless screen stands when the click returns.
QWidget* customerScreen(MainWindow& w, const char* name) {
  QTimer pick;
  pick.setInterval(10);
  QObject::connect(&pick, &QTimer::timeout, [&] {
    auto* c = qobject_cast<ScreenChooser*>(w.windows().find("frmscreenchooser"));
    if (!c || !c->isVisible()) return;
    pick.stop();
    for (int i = 0; i < c->list()->count(); ++i)
      if (c->list()->item(i)->text() == name) return c->choose(i + 1);
    ADD_FAILURE() << name << " is not in the chooser";
    c->choose(0);
  });
  pick.start();
  w.navigation().navigation().cmdHome();
  auto* b = qobject_cast<QAbstractButton*>(w.navigation().home()->control("cmdexport"));
  if (!b) return nullptr;
  b->click();
  QWidget* screen = nullptr;
  zelkor::testing::waitFor([&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == name && top->isVisible()) screen = top;
    return screen != nullptr;
  });
  return screen;
}

// The Upcoming page from the toolbar, its Filters tab in front.
QWidget* upcomingFilters(MainWindow& w) {
  QAbstractButton* b = w.navigation().buttons()->button("cmdPreview");
  if (!b) return nullptr;
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
  auto* filters = w.findChild<upcoming::ui::FiltersTab*>();
  if (!filters) return nullptr;
  for (QWidget* p = filters; p; p = p->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(p))
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(filters)) tabs->setCurrentIndex(i);
  QApplication::processEvents();
  return filters;
}

TEST(RefusalsDrive, ADamagedStoredTableIsToldAndChangesNothing) {
  const std::vector<Case> cases = {
      {"the shots-on-target screen's Load of a slot table without its values", "ulbrots",
       {N("free", 1), C("name", 30)}, [](MainWindow& w) { return customerScreen(w, "frmulbrot"); }, "cmdload",
       "Default values: The saved values of this screen (ulbrots) cannot be used: the table has no field value."},
      {"the Upcoming filters' Load of a slot table without the controls' names", "filtersu",
       {N("v1", 10, 3), N("v2", 10, 3)}, upcomingFilters, "cmdload",
       "Saving: The saved filters (filtersu) cannot be used: the table has no field name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zelkor::testing::ProgramWindow pw{"zk-refusalsdrive", QSize(1366, 768)};
    std::unique_ptr<Files> files = makeRealFiles();
    const Folders folders = pw.window->context().folders();
    {
      Table planted(c.table, c.fields);
      for (int i = 0; i < 10; ++i) planted.append();
      planted.saveAs(*files, folders.baze / (std::string(c.table) + ".dbf"));
    }
    pw.restart();
    ErrorHandler handler(pw.folder.work());
    handler.install();
    handler.endLoop = [] {};
    int reports = 0;
    handler.onReport = [&](ErrorReportWindow& report) {
      ++reports;
      report.reject();
    };
    pw.window->setErrorHandler(&handler);
    auto errors = [&] { return Table::open(*files, folders.erori / "erori.dbf", OpenOptions{true, false}).count(); };

    QWidget* place = c.open(*pw.window);
    ASSERT_TRUE(place);
    QAbstractButton* action = nullptr;
    for (QAbstractButton* b : place->findChildren<QAbstractButton*>(c.button))
      if (b->isVisibleTo(place)) action = b;
    ASSERT_TRUE(action) << c.button;
    pw.prompter.prompts.clear();
    const int errorsBefore = errors();
    const Bytes before = filesOf(*files, folders.baze);
    QTest::mouseClick(action, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_FALSE(handler.handled());
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(errors(), errorsBefore);
    if (handler.handled()) continue;  // the program is ending: nothing more to look at
    ASSERT_EQ(pw.prompter.told().size(), 1u) << ::testing::PrintToString(pw.prompter.toldLines());
    EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Error);
    EXPECT_EQ(pw.prompter.told()[0].line(), c.told);
    EXPECT_TRUE(filesOf(*files, folders.baze) == before) << "a file of baze changed";
    // The window still works: it takes the action again, and tells again.
    QTest::mouseClick(action, Qt::LeftButton);
    EXPECT_EQ(pw.prompter.told().size(), 2u);

    if (place->isWindow()) place->close();
    QApplication::processEvents();
    pw.window->setErrorHandler(nullptr);
    handler.disarm();
  }
}

}  // namespace
}  // namespace zelkor::app::uitest
