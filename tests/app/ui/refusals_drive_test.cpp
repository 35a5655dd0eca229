// A refused input never reaches the error handler:
// for each window whose run reads a stored value that an engine refuses,
// the damaged value is planted in a copy of the small generated folder,
// the window's main action is driven through its real button, as the user
// drives it, and the window tells the refusal in a box of its own (the
// error icon, the engine's words), the error handler never runs (no report,
// no row in `erori`), and every file of `baze` has the bytes it had before
// the action: the data folder is not put back from `baze_bak`, and the
// refused run wrote nothing.

#include <gtest/gtest.h>

#define QTEST_QPA_MOUSE_HANDLING
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "advancedgoals/ui/agswindow.h"
#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/marketspanel.h"
#include "alerts/earlyalerts.h"
#include "alerts/scope.h"
#include "alerts/ui/checkwindow.h"
#include "app/navigation.h"
#include "app/ui/errorhandler.h"
#include "app/ui/errorreport.h"
#include "app/ui/homepage.h"
#include "app/ui/navigationui.h"
#include "app/ui/picturebutton.h"
#include "app/ui/toolbarbuttons.h"
#include "appui.h"
#include "data/settings.h"
#include "live/forms.h"
#include "live/ui/livewindow.h"
#include "support/programwindow.h"
#include "ratingmaker/tables.h"
#include "ui/gridview.h"
#include "ui/windowregistry.h"
#include "upcoming/ui/filters/filterstab.h"

namespace zelkor::app::uitest {
namespace {

using Files = std::map<std::string, std::string>;  // a file's path under its folder -> its bytes

// Every file under `folder` (its sub-folders too), with its bytes.
Files filesOf(const Path& folder) {
  Files out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out[std::filesystem::relative(e.path(), folder).string()] = bytes.str();
  }
  return out;
}

class RefusalsDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    handler = std::make_unique<ErrorHandler>(pw.folder.work());
    handler->install();
    handler->endLoop = [] {};
    // A report (a refusal that reached the handler) is counted and closed,
    // as the user closes it, so that a failing test ends.
    handler->onReport = [this](ErrorReportWindow& report) {
      ++reports;
      report.reject();
    };
    w.setErrorHandler(handler.get());
    eroriBefore = eroriRows();
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.show();
    QApplication::processEvents();
  }
  void TearDown() override {
    EXPECT_FALSE(handler->handled()) << "a refusal reached the error handler";
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(eroriRows(), eroriBefore) << "erori got a row";
    w.setErrorHandler(nullptr);
  }

  Context& ctx() { return w.context(); }
  Folders folders() const { return Folders::under(pw.folder.work()); }

  int eroriRows() {
    const Path log = folders().erori / "erori.dbf";
    if (!std::filesystem::exists(log)) return 0;
    return Table::open(ctx().files(), log, OpenOptions{true, false}).recordCount();
  }

  Files bazeFiles() { return filesOf(folders().baze); }
  // The files of baze as they were, but for those `except` names: each
  // file that changed, came or went is a failure of its own.
  void expectSameFiles(const Files& before, const std::vector<std::string>& except = {}) {
    const Files after = bazeFiles();
    const auto kept = [&](const std::string& name) {
      for (const std::string& e : except)
        if (name == e) return false;
      return true;
    };
    for (const auto& [name, bytes] : before)
      if (kept(name)) {
        const auto it = after.find(name);
        if (it == after.end()) ADD_FAILURE() << "baze/" << name << " is gone";
        else if (it->second != bytes) ADD_FAILURE() << "baze/" << name << " changed";
      }
    for (const auto& [name, bytes] : after)
      if (kept(name) && !before.count(name)) ADD_FAILURE() << "baze/" << name << " is new";
  }

  // The boxes since the last clear, and the one refusal among them.
  void expectOneRefusal(const std::string& title, const std::vector<std::string>& words) {
    const std::vector<zelkor::testing::Prompt> told = pw.prompter.told();
    ASSERT_EQ(told.size(), 1u) << "boxes: " << ::testing::PrintToString(pw.prompter.toldLines());
    EXPECT_EQ(told[0].icon, Icon::Error);
    EXPECT_EQ(told[0].title, title);
    for (const std::string& word : words) EXPECT_NE(told[0].text.find(word), std::string::npos) << told[0].text;
  }

  void press(QWidget& window, const char* name) {
    QAbstractButton* b = shownButton(window, name);
    ASSERT_TRUE(b) << name;
    b->click();
    QApplication::processEvents();
  }
  void drive(const char* name, const std::function<void()>& opener, const std::function<void(QWidget&)>& script) {
    driveWindow(w, name, opener, script);
  }
  std::function<void()> home(const char* control) { return fromHome(w, control); }
  std::function<void()> toolbar(const char* control) { return fromToolbar(w, control); }

  // ---- the damaged values ----
  // An alert whose stored leagues text is longer than any the program
  // writes (a damaged or planted memo), and beside it one that is sound.
  void plantBigScope() {
    TableStore& store = ctx().tables();
    const bool wasOpen = store.isOpen(alerts::slot::earlyalerts);
    Table& t = alerts::openEarlyAlerts(store);
    alerts::AlertRecord sound;
    sound.name = "Everything";
    alerts::appendAlert(t, sound);
    alerts::AlertRecord big;
    big.name = "Big scope";
    big.leagues = "L1L" + std::string(200000, '1');
    alerts::appendAlert(t, big);
    if (!wasOpen) store.close(alerts::slot::earlyalerts);
  }

  zelkor::testing::ProgramWindow pw{"zk-refusalsdrive", QSize(1366, 768)};
  MainWindow& w = *pw.window;
  std::unique_ptr<ErrorHandler> handler;
  int reports = 0;
  int eroriBefore = 0;
};

// "Test the alert", Refresh, over the damaged alert: the box names it, the
// grid shows what it showed, and nothing of baze changes.
TEST_F(RefusalsDrive, TheAlertTestTellsARefusedScope) {
  plantBigScope();
  drive("frmearlyalert", home("Command2"), [&](QWidget& window) {
    auto* list = window.findChild<QComboBox*>("cmbalert");
    ASSERT_TRUE(list);
    const int at = list->findText("Big scope");
    ASSERT_GT(at, 0);
    list->setCurrentIndex(at);
    emit list->activated(at);
    auto* tabs = window.findChild<QTabWidget*>("pgfhomeaway");
    ASSERT_TRUE(tabs);
    tabs->setCurrentIndex(tabs->count() - 1);
    QApplication::processEvents();
    auto* grid = window.findChild<zelkor::ui::GridView*>("grdearlyalerts");
    ASSERT_TRUE(grid);
    const bool bound = grid->tableModel().isBound();
    const int rows = grid->tableModel().rowCount();
    const Files before = bazeFiles();
    pw.prompter.clear();
    press(window, "cmdrefresh");
    expectOneRefusal("Test the alert", {"\"Big scope\"", "200003 characters long", "454"});
    EXPECT_EQ(grid->tableModel().isBound(), bound);
    EXPECT_EQ(grid->tableModel().rowCount(), rows);
    expectSameFiles(before);
    EXPECT_TRUE(window.isVisible());
  });
}

// The check (the home page's "Check the next 3 days"): the other alerts are
// checked, the damaged one is named in one box at the end. The check table
// is the check's own to rewrite; every other file stays as it was.
TEST_F(RefusalsDrive, TheAlertCheckLeavesARefusedAlertOut) {
  plantBigScope();
  const Files before = bazeFiles();
  pw.prompter.clear();
  drive("frmearlyalertcheck", home("cmdcheckalerts"), [&](QWidget& window) {
    auto* check = qobject_cast<alerts::ui::AlertCheckWindow*>(&window);
    ASSERT_TRUE(check);
    ASSERT_TRUE(waitFor([&] { return check->checked(); }, 60000));
    expectOneRefusal("Early alerts!", {"left out of the check", "\"Big scope\"", "characters long"});
    // "Everything" (every league) was checked: its rows are the found ones.
    const Table& found = ctx().tables().at(alerts::slot::earlyalertsgrdcheck);
    ASSERT_GT(found.count(), 0) << "the small folder's coming games";
    const Field alert = found.field("result");
    found.forEach([&](int r) { EXPECT_EQ(found.str(alert, r), "Everything"); });
    EXPECT_EQ(check->grid()->tableModel().rowCount(), found.count());
  });
  expectSameFiles(before, {"earlyalertsgrdcheck.dbf"});
}

// The advanced goals window, Calculate in "Custom" over a stored custom
// text that does not compile (`customqueryavg`): the box in the compiler's
// words, and the games grid, the markets grid and the per-minute grid
// show the last run as they did.
TEST_F(RefusalsDrive, TheAdvancedGoalsRunTellsAFaultyCustomText) {
  ctx().settings().settingswrite("customqueryavg", "(c1 AND c2");
  drive("frmgoalsadv", toolbar("cmdags"), [&](QWidget& window) {
    auto* ags = qobject_cast<advancedgoals::ui::AgsWindow*>(&window);
    ASSERT_TRUE(ags);
    press(window, "cmdCalculate");  // a good run first, in "AND"
    zelkor::ui::GridView* games = &ags->gamesGrid();
    zelkor::ui::GridView* markets = ags->markets().marketsGrid();
    zelkor::ui::GridView* minutes = ags->markets().intervalGrid();
    struct Seen {
      bool bound;
      int rows, current;
    };
    const auto seen = [](zelkor::ui::GridView* g) {
      return Seen{g->tableModel().isBound(), g->tableModel().rowCount(), g->currentRecord()};
    };
    ASSERT_TRUE(markets->tableModel().isBound());
    ASSERT_GT(markets->tableModel().rowCount(), 0);
    ASSERT_TRUE(minutes->tableModel().isBound());
    if (markets->tableModel().rowCount() > 3) markets->setCurrentRecord(markets->tableModel().recordAt(3));
    const Seen g0 = seen(games), m0 = seen(markets), i0 = seen(minutes);

    QWidget* modes = window.findChild<QWidget*>("Optandor");
    ASSERT_TRUE(modes);
    QRadioButton* custom = nullptr;
    for (QRadioButton* b : modes->findChildren<QRadioButton*>())
      if (b->text() == "Custom") custom = b;
    ASSERT_TRUE(custom);
    custom->click();
    QApplication::processEvents();
    const Files before = bazeFiles();
    pw.prompter.clear();
    press(window, "cmdCalculate");
    expectOneRefusal("Info.", {"')'"});
    for (const auto& [grid, was] : {std::pair{games, g0}, std::pair{markets, m0}, std::pair{minutes, i0}}) {
      SCOPED_TRACE(grid->objectName().toStdString());
      const Seen now = seen(grid);
      EXPECT_EQ(now.bound, was.bound);
      EXPECT_EQ(now.rows, was.rows);
      EXPECT_EQ(now.current, was.current);
    }
    expectSameFiles(before);
  });
}

// The rating maker, the sample panel's Export, over a market table whose
// row 4 is not the shipped "Draw": refused before anything is appended.
TEST_F(RefusalsDrive, TheRatingMakerExportTellsADamagedMarketTable) {
  {
    TableStore& store = ctx().tables();
    Table& rating = store.open(ratingmaker::slot::rating, ratingmaker::tbl::rating);
    ASSERT_GE(rating.recordCount(), 4);
    rating.setStr(rating.field("market"), 4, "Draw no bet");
    store.close(ratingmaker::slot::rating);
  }
  drive("frmrating", home("cmdratingmaker"), [&](QWidget& window) {
    const Files before = bazeFiles();
    pw.prompter.clear();
    press(window, "cmdExport");
    expectOneRefusal("Export", {"The market table's row 4 is not \"Draw\""});
    expectSameFiles(before);
    EXPECT_TRUE(window.isVisible());
  });
}

// The live refresh reads stored values that no engine refuses: a team's
// form rules of another length (`liveform`, read as none), a live odds
// file of odd lines (each left out) and the last live-score file. The
// refresh goes on over them: no box of an error, no report, and every file
// of baze but the live list's own as it was.
TEST_F(RefusalsDrive, TheLiveRefreshGoesOnOverDamagedStoredValues) {
  ctx().settings().settingswrite(live::kLiveFormKey, "1201");
  {
    std::ofstream odds(folders().baze / "oddslive.csv", std::ios::binary);
    odds << "codmeci,oddhome,odddraw,oddaway,redhome,redaway\n0101250001,1e999,x,2.0,3,4\n,,,\n";
  }
  drive("frmlivestats", home("cmdlivestats"), [&](QWidget& window) {
    auto* live = qobject_cast<live::ui::LiveWindow*>(&window);
    ASSERT_TRUE(live);
    ASSERT_TRUE(waitFor([&] { return live->activations() > 0 && !live->busy(); }, 60000));
    const Files before = bazeFiles();
    pw.prompter.clear();
    press(window, "cmdrefresh");
    ASSERT_TRUE(waitFor([&] { return !live->busy(); }, 60000));
    for (const zelkor::testing::Prompt& p : pw.prompter.told()) EXPECT_NE(p.icon, Icon::Error) << p.line();
    expectSameFiles(before);
  });
}

// A damaged stored table that a window's action reads (a layout that
// lacks a field the window needs), planted in a copy of the small
// generated folder: the action, clicked as a user clicks it, tells the
// refusal in a box in the engine's words, and nothing reaches the error
// handler: no report, no row in `erori`, and every file of `baze` holds
// the same bytes after the click as before it.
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
  fromScreenChooser(w, name)();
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

TEST(RefusedStoredTables, AWindowsActionTellsADamagedStoredTableAndChangesNothing) {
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
    zelkor::testing::ProgramWindow pw{"zk-refusedtables", QSize(1366, 768)};
    std::unique_ptr<zelkor::Files> files = makeRealFiles();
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
    const Files before = filesOf(folders.baze);
    QTest::mouseClick(action, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_FALSE(handler.handled());
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(errors(), errorsBefore);
    if (handler.handled()) continue;  // the program is ending: nothing more to look at
    ASSERT_EQ(pw.prompter.told().size(), 1u) << ::testing::PrintToString(pw.prompter.toldLines());
    EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Error);
    EXPECT_EQ(pw.prompter.told()[0].line(), c.told);
    EXPECT_TRUE(filesOf(folders.baze) == before) << "a file of baze changed";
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
