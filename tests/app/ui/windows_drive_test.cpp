// The windows of the main window's tools driven as a user drives them, on
// the screen the program is made for (1366x768): each opened from its
// button in the real main window, its main action run over the small
// folder, then every view. After each step the window lies inside the
// screen, every control it shows is whole in sight (or below, in a panel
// whose scroll bar shows that there is more), and at the end the window
// still takes a click. Nothing may reach the error handler.

#include <gtest/gtest.h>

// Clicks go through the window system, as a user's do: a window that a
// leftover modal window blocks does not get them.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/ui/errorhandler.h"
#include "app/ui/homepage.h"
#include "app/ui/navigationui.h"
#include "app/ui/picturebutton.h"
#include "app/ui/screenchooser.h"
#include "app/ui/toolbarbuttons.h"
#include "appui.h"
#include "advancedgoals/ui/agswindow.h"
#include "advancedgoals/ui/gamesmenu.h"
#include "live/ui/livewindow.h"
#include "ratingmaker/ui/ratingwindow.h"
#include "support/cutcontrols.h"
#include "support/tempdir.h"
#include "ui/windowregistry.h"

namespace zelkor::app::uitest {
namespace {

// What the window does once it stands: its main action and its views,
// each followed by look(); it leaves the window open.
using Script = std::function<void(QWidget& window)>;

class WindowsDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    handler = std::make_unique<ErrorHandler>(pw.folder.work());
    handler->install();
    handler->endLoop = [] {};
    handler->onReport = [this](ErrorReportWindow&) { ++reports; };
    w.setErrorHandler(handler.get());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(screen.size(), QSize(1366, 768)) << "the test program's screen";
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.show();
    QApplication::processEvents();
  }
  void TearDown() override {
    EXPECT_FALSE(handler->handled());
    EXPECT_EQ(reports, 0);
    w.setErrorHandler(nullptr);
  }

  // The window inside the screen, and each control it shows whole in sight.
  void look(QWidget& window, const std::string& step) {
    SCOPED_TRACE(window.objectName().toStdString() + ", " + step);
    QApplication::processEvents();
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << "the window at " << window.x() << "," << window.y() << " " << window.width() << "x" << window.height();
    for (const std::string& cut : zelkor::testing::cutControls(&window)) ADD_FAILURE() << cut;
    keepShot(window, "drive-" + window.objectName().toStdString() + "-" + step);
  }

  // Every tab of every page frame the window shows, in turn, with a look
  // at each; the tabs are left as they were found.
  void everyTab(QWidget& window) {
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
      if (!tabs->isVisibleTo(&window)) continue;
      const int was = tabs->currentIndex();
      for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
        tabs->setCurrentIndex(i);
        look(window, tabs->objectName().toStdString() + "-" + std::to_string(i + 1));
      }
      tabs->setCurrentIndex(was);
    }
  }

  // A press on a spot of the window where no control stands reaches it: no
  // window left over blocks it and the window is not left disabled.
  void expectTakesAClick(QWidget& window) {
    SCOPED_TRACE(window.objectName().toStdString());
    QApplication::processEvents();
    // A control, a label (some take clicks) or a grid's cell would act.
    const auto free = [](QWidget* at) {
      return !at || (!qobject_cast<QAbstractButton*>(at) && !qobject_cast<QComboBox*>(at) &&
                     !qobject_cast<QAbstractSpinBox*>(at) && !qobject_cast<QTabBar*>(at) &&
                     !qobject_cast<QLineEdit*>(at) && !qobject_cast<QLabel*>(at) &&
                     !qobject_cast<QAbstractItemView*>(at) && !at->parentWidget()->inherits("QAbstractItemView"));
    };
    QPoint spot(-1, -1);
    for (int y = 1; y < window.height() && spot.x() < 0; y += 7)
      for (int x = 1; x < window.width() && spot.x() < 0; x += 7)
        if (free(window.childAt(x, y))) spot = QPoint(x, y);
    ASSERT_GE(spot.x(), 0) << "no free spot";
    QWidget* target = window.childAt(spot) ? window.childAt(spot) : &window;
    struct Presses : QObject {
      QWidget* window = nullptr;
      QWidget* reached = nullptr;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window)
          reached = static_cast<QWidget*>(o);
        return false;
      }
    } presses;
    presses.window = &window;
    qApp->installEventFilter(&presses);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, spot));
    qApp->removeEventFilter(&presses);
    ASSERT_TRUE(presses.reached) << "the click did not reach the window";
    EXPECT_TRUE(presses.reached->isEnabled()) << "the window is left disabled";
  }

  // The first button of that name that `window` shows, or null.
  QAbstractButton* button(QWidget& window, const char* name) { return shownButton(window, name); }
  // Clicks it (a file asked for is one of the test's), the window's events
  // handled after.
  void press(QWidget& window, const char* name) {
    QAbstractButton* b = button(window, name);
    ASSERT_TRUE(b) << name;
    pw.prompter.saves.push_back((out.path() / (window.objectName().toStdString() + "-" + name + ".xls")).string());
    b->click();
    QApplication::processEvents();
  }

  // Opens `name` through `opener`, runs `script` on it, looks at it
  // after, checks that it takes a click, and closes it.
  void drive(const char* name, const std::function<void()>& opener, const Script& script) {
    driveWindow(w, name, opener, [&](QWidget& window) {
      look(window, "opened");
      script(window);
      look(window, "after");
      expectTakesAClick(window);
    });
  }

  // The openers (appui.h).
  std::function<void()> home(const char* control) { return fromHome(w, control); }
  std::function<void()> toolbar(const char* control) { return fromToolbar(w, control); }
  std::function<void()> chooser(const char* name) { return fromScreenChooser(w, name); }

  // The customer screens' scripts: on each page, its calculation or its
  // export where it has one, then a look at each page.
  Script runEachPage(std::vector<const char*> actions = {"cmdCalculate", "cmdsave"}) {
    return [this, actions](QWidget& window) {
      auto* tabs = window.findChild<QTabWidget*>("pgf");
      if (tabs && !tabs->isVisibleTo(&window)) tabs = nullptr;  // a one-page screen on the window itself
      const int pages = tabs ? tabs->count() : 1;
      for (int i = 0; i < pages; ++i) {
        if (tabs) {
          if (!tabs->isTabEnabled(i)) continue;
          tabs->setCurrentIndex(i);
        }
        QWidget* page = tabs ? tabs->widget(i) : &window;
        for (const char* action : actions)
          if (button(*page, action)) {
            press(*page, action);
            look(window, std::string("page") + std::to_string(i + 1) + "-" + action);
            break;
          }
      }
      everyTab(window);
    };
  }

  // The folder's day (1 March 2025), so that the coming games of the
  // small folder are the coming days' games.
  zelkor::testing::ProgramWindow pw{"zk-windowsdrive", QSize(1366, 768)};
  MainWindow& w = *pw.window;
  std::unique_ptr<ErrorHandler> handler;
  int reports = 0;
  zelkor::testing::TempDir out{"zk-windowsdrive"};
};

TEST_F(WindowsDrive, TheRatingMaker) {
  drive("frmrating", home("cmdratingmaker"), [&](QWidget& window) {
    press(window, "Command2");
    look(window, "refreshed");
    everyTab(window);
    // A game of the chooser, and the two dialogs of the adjustments.
    auto* rm = qobject_cast<ratingmaker::ui::RatingMakerWindow*>(&window);
    ASSERT_TRUE(rm);
    ASSERT_GT(rm->weekList().size(), 1u);
    rm->chooseGame(2);
    look(window, "second-game");
    drive("frmsetrating1", [&] { press(window, "cmdManage1"); }, [&](QWidget& dialog) { everyTab(dialog); });
    drive("frmsetrating2", [&] { press(window, "cmdManage"); }, [&](QWidget& dialog) { everyTab(dialog); });
  });
}

TEST_F(WindowsDrive, TheGoalTimingScreen) {
  drive("frmgoals", toolbar("cmdagoals"), [&](QWidget& window) {
    press(window, "cmdrefresh");
    look(window, "refreshed");
    everyTab(window);
  });
}

TEST_F(WindowsDrive, TheLiveWindow) {
  drive("frmlivestats", home("cmdlivestats"), [&](QWidget& window) {
    auto* live = qobject_cast<live::ui::LiveWindow*>(&window);
    ASSERT_TRUE(live);
    ASSERT_TRUE(waitFor([&] { return live->activations() > 0 && !live->busy(); }, 60000));
    look(window, "first-refresh");
    press(window, "cmdrefresh");
    ASSERT_TRUE(waitFor([&] { return !live->busy(); }, 60000));
    look(window, "refreshed");
    everyTab(window);
    drive("frmlivestatsform", [&] { press(window, "cmdform"); }, [&](QWidget& dialog) { everyTab(dialog); });
  });
}

TEST_F(WindowsDrive, TheEarlyAlerts) {
  drive("frmearlyalert", home("Command2"), [&](QWidget& window) {
    everyTab(window);
    auto* tabs = window.findChild<QTabWidget*>("pgfhomeaway");
    ASSERT_TRUE(tabs);
    tabs->setCurrentIndex(tabs->count() - 1);
    press(window, "cmdrefresh");
    look(window, "tested");
  });
  drive("frmearlyalertcheck", home("cmdcheckalerts"), [&](QWidget& window) { everyTab(window); });
}

// The bets tracker that the pieces above open for a bet.
TEST_F(WindowsDrive, TheBetsTracker) {
  drive("frmportfolio", home("cmdPortfolio"), [&](QWidget& window) { everyTab(window); });
}

TEST_F(WindowsDrive, TheAdvancedGoals) {
  drive("frmgoalsadv", toolbar("cmdags"), [&](QWidget& window) {
    press(window, "cmdCalculate");
    look(window, "calculated");
    for (const char* view : {"cmdmarkets", "cmdgoalsags", "cmdleagues", "cmdteams", "cmdseasons", "cmdtable"}) {
      QAbstractButton* b = button(window, view);
      ASSERT_TRUE(b) << view;
      b->click();
      look(window, view);
    }
    everyTab(window);
    // The games grid's right-click menu, on the first game.
    auto* ags = qobject_cast<advancedgoals::ui::AgsWindow*>(&window);
    ASSERT_TRUE(ags);
    drive("frmagsrightclick", [&] { ags->gamesMenu().rightClick(); }, [&](QWidget&) {});
  });
}

// Subsystems 26 and 27: the rating-and-yield screens.
TEST_F(WindowsDrive, TheRatingAndYieldScreens) {
  for (const char* name : {"frmmarvok", "frmtessin", "frmsappol", "frmdrevan2"})
    drive(name, chooser(name), runEachPage({"cmdCalculate"}));
}

// Subsystem 28: the export screens.
TEST_F(WindowsDrive, TheExportScreens) {
  for (const char* name : {"frmbrask", "frmpirol", "frmfarnel", "frmdwint", "frmhadrix", "frmgossup", "frmbretim",
                           "frmfalzo", "frmkuvret", "frmrelvat", "frmsorb"})
    drive(name, chooser(name), runEachPage());
}

// Subsystem 29: the match-filter screens.
TEST_F(WindowsDrive, TheMatchFilterScreens) {
  for (const char* name : {"frmquilp", "frmjuvet", "frmkemro", "frmvinsal", "frmpelmar", "frmostrug", "frmulbrot"})
    drive(name, chooser(name), runEachPage());
}

// Subsystem 30: the examples from their home-page buttons, and their
// launcher.
TEST_F(WindowsDrive, TheExamplesAndTheirLauncher) {
  const std::pair<const char*, const char*> examples[] = {{"cmdpe01", "frmexample01"}, {"cmdpe02", "frmexample02"},
                                                          {"cmdpe03", "frmexample03"}, {"cmdpe04", "frmexample04"},
                                                          {"cmdpe05", "frmexample05"}, {"cmdpe06", "frmexample06"}};
  for (const auto& [button, name] : examples) drive(name, home(button), runEachPage());
  drive("frmsoftondemand", home("cmdpeall"), [&](QWidget&) {});
}

}  // namespace
}  // namespace zelkor::app::uitest
