// The alert check window in the real main window over the small generated
// folder: opened by the home page's "Check the next 3 days", its rows, the
// team sorts played one after another, the column tooltips, "W" and "D",
// Return; and Esc during a check, with confirmations off and on.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "alerts/earlyalerts.h"
#include "alerts/ui/windows.h"
#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "betting/ui/whenopen.h"
#include "data/coretables.h"
#include "data/upcominglist.h"
#include "support/programwindow.h"
#include "ui/gridview.h"
#include "ui/tooltiplabel.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::alerts::ui {
namespace {

using zelkor::testing::ProgramWindow;
using zelkor::testing::waitFor;

// The model tester reports through qWarning; its reports begin "FAIL!".
QStringList* failures = nullptr;
QtMessageHandler previousHandler = nullptr;
void collect(QtMsgType type, const QMessageLogContext& c, const QString& msg) {
  if (failures && msg.contains("FAIL!")) failures->append(msg);
  else if (previousHandler) previousHandler(type, c, msg);
}

class AlertCheckWindowTest : public ::testing::Test {
 protected:
  AlertCheckWindowTest() : pw("zk-alerts-ui", QSize(1366, 768)) {
    failures = &seen;
    previousHandler = qInstallMessageHandler(collect);
    registerAlertWindows(pw.window->windows(), ctx(), CheckWindowOptions{0});
    // One alert takes every coming game; the other those whose home team
    // won its last game of the season.
    Table& t = openEarlyAlerts(ctx().tables());
    AlertRecord every;
    every.name = "Every game";
    appendAlert(t, every);
    AlertRecord won;
    won.name = "Home won";
    won.codes[0] = "1110190001001201";
    appendAlert(t, won);
    ctx().tables().close(slot::earlyalerts);
  }
  ~AlertCheckWindowTest() override {
    qInstallMessageHandler(previousHandler);
    failures = nullptr;
    EXPECT_TRUE(seen.isEmpty()) << seen.join("\n").toStdString();
  }
  Context& ctx() { return pw.window->context(); }

  // The coming games source 1 takes: state "S", today to today + 3.
  int comingGames() {
    const Table& crt = ctx().tables().at(zelkor::slot::meciuricrt);
    const Date today = ctx().clock().today();
    return crt.countIf([&](int r) {
      const Date d = crt.date(crt.field("datameci"), r);
      return crt.str(crt.field("stare"), r) == "S" && d >= today && d <= today.addDays(3);
    });
  }

  QStringList seen;
  ProgramWindow pw;
};

std::vector<std::string> column(const zelkor::ui::GridView* g, int c) {
  std::vector<std::string> out;
  for (int r = 0; r < g->model()->rowCount(); ++r) out.push_back(g->model()->index(r, c).data().toString().toStdString());
  return out;
}

void clickHeader(zelkor::ui::GridView* g, int c) {
  QHeaderView* h = g->horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 4, h->height() / 2));
}

void moveOver(zelkor::ui::GridView* g, int row, int c) {
  const QRect cell = g->visualRect(g->model()->index(row, c));
  QMouseEvent move(QEvent::MouseMove, cell.center(), g->viewport()->mapToGlobal(cell.center()), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &move);
}

TEST_F(AlertCheckWindowTest, FromTheHomePage) {
  const int coming = comingGames();
  ASSERT_GT(coming, 2);
  int found = -1;
  zelkor::testing::whenOpen(pw.window->windows(), "frmearlyalertcheck", [&](QWidget* w) {
    auto* window = qobject_cast<AlertCheckWindow*>(w);
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return window->checked(); }));
    EXPECT_EQ(window->windowTitle(), "Early alerts!");
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    zelkor::ui::GridView* g = window->grid();
    QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    const Table& check = ctx().tables().at(slot::earlyalertsgrdcheck);
    found = g->model()->rowCount();
    EXPECT_EQ(found, check.count());
    EXPECT_GE(found, coming);  // every game for the first alert, some for the second
    EXPECT_LT(found, 2 * coming);
    EXPECT_EQ(g->model()->headerData(AlertCheckWindow::Away, Qt::Horizontal).toString(), "Away team ");
    EXPECT_TRUE(g->isColumnHidden(AlertCheckWindow::Over + 2));  // "Alert's name"

    // The team sorts, each with its own direction.
    auto sorted = [&](int c, bool ascending) {
      std::vector<std::string> v = column(g, c), s = v;
      std::stable_sort(s.begin(), s.end());
      if (!ascending) std::reverse(s.begin(), s.end());
      return v == s;
    };
    clickHeader(g, AlertCheckWindow::Home);
    EXPECT_TRUE(sorted(AlertCheckWindow::Home, true));
    clickHeader(g, AlertCheckWindow::Home);
    EXPECT_TRUE(sorted(AlertCheckWindow::Home, false));
    clickHeader(g, AlertCheckWindow::Away);
    EXPECT_TRUE(sorted(AlertCheckWindow::Away, true));
    clickHeader(g, AlertCheckWindow::Home);
    EXPECT_TRUE(sorted(AlertCheckWindow::Home, true));
    EXPECT_EQ(g->model()->rowCount(), found);

    // "W" and "D" keep a flag: off at the first click.
    clickHeader(g, AlertCheckWindow::Won);
    EXPECT_FALSE(window->conditionFlag(0));
    clickHeader(g, AlertCheckWindow::Won);
    EXPECT_TRUE(window->conditionFlag(0));
    EXPECT_TRUE(window->conditionFlag(1));

    // The tooltip label while the pointer is over "R" or "1".
    moveOver(g, 0, AlertCheckWindow::Round);
    QLabel* tip = zelkor::ui::toolTipLabel(window);
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), "Round number.");
    moveOver(g, 0, AlertCheckWindow::HomeWin);
    EXPECT_EQ(tip->text(), "The current odds for Home Team Win.");
    moveOver(g, 0, AlertCheckWindow::Home);
    EXPECT_FALSE(tip->isVisible());
    moveOver(g, 0, AlertCheckWindow::Over);
    EXPECT_TRUE(tip->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(g->viewport(), &leave);
    EXPECT_FALSE(tip->isVisible());

    window->findChild<QPushButton*>("cmdcancel")->click();
  });
  pw.prompter.clear();
  pw.window->findChild<QPushButton*>("cmdcheckalerts")->click();
  EXPECT_GT(found, 0);
  EXPECT_EQ(ctx().state().windows.vpsourcecheck, 1);
  EXPECT_FALSE(pw.window->windows().isOpen("frmearlyalertcheck"));
  EXPECT_FALSE(ctx().tables().isOpen(slot::earlyalerts));
  // The found rows stay in the file.
  OpenOptions readOnly;
  readOnly.readOnly = true;
  const Table file =
      Table::open(ctx().files(), *ctx().tables().locate(tbl::earlyalertsgrdcheck), readOnly);
  EXPECT_EQ(file.count(), found);
  for (const auto& p : pw.prompter.prompts) ADD_FAILURE() << p.line();
}

// The upcoming page's "Highlight My Early Alerts": the check over every
// row of the list, then each found name in its game's row.
TEST_F(AlertCheckWindowTest, FromTheUpcomingPage) {
  pw.window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  auto* page = static_cast<upcoming::ui::UpcomingPage*>(pw.window->pgfMain()->page(app::PageFrame::Upcoming));
  const Table& list = ctx().tables().at(upcoming::slot::meciuriupcoming);
  ASSERT_GT(list.count(), 0);
  int homeWon = -1;
  zelkor::testing::whenOpen(pw.window->windows(), "frmearlyalertcheck", [&](QWidget* w) {
    auto* window = qobject_cast<AlertCheckWindow*>(w);
    ASSERT_TRUE(waitFor([&] { return window->checked(); }));
    const Table& check = ctx().tables().at(slot::earlyalertsgrdcheck);
    homeWon = check.countIf([&](int r) { return check.str(check.field("result"), r) == "Home won"; });
    EXPECT_EQ(check.count() - homeWon, list.count());  // the alert without conditions keeps every row
    window->findChild<QPushButton*>("cmdcancel")->click();
  });
  page->findChild<QPushButton*>("cmdearlyalerts")->click();
  EXPECT_EQ(ctx().state().windows.vpsourcecheck, 2);
  ASSERT_GT(homeWon, 0);
  const Field alert = list.field("alert");
  EXPECT_EQ(list.countIf([&](int r) { return list.str(alert, r) == "Home won"; }), homeWon);
  EXPECT_EQ(list.countIf([&](int r) { return list.str(alert, r) == "Every game"; }), list.count() - homeWon);
}

// Esc during the check: pressed once the candidates are shown.
TEST_F(AlertCheckWindowTest, EscWithConfirmationsOffAndOn) {
  const int coming = comingGames();
  auto run = [&](bool pressEsc) {
    AlertCheckWindow window(ctx(), 1, CheckWindowOptions{0}, pw.window.get());
    bool pressed = false;
    QObject::connect(&window.grid()->tableModel(), &QAbstractItemModel::modelReset, [&] {
      if (!pressEsc || pressed) return;
      pressed = true;
      QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
      QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    });
    window.show();
    EXPECT_TRUE(waitFor([&] { return window.checked(); }));
    EXPECT_TRUE(window.isVisible());
    return window.grid()->model()->rowCount();
  };
  const int full = run(false);
  ASSERT_LT(full, 2 * coming);

  // Confirmations off: the check ends at once, every row stays.
  ctx().state().options.vphelpconfirm = 1;
  pw.prompter.clear();
  EXPECT_EQ(run(true), 2 * coming);
  EXPECT_EQ(pw.prompter.questions(), 0);

  // On, answered No: the check goes on with the same row.
  ctx().state().options.vphelpconfirm = 0;
  pw.prompter.answers = {false};
  EXPECT_EQ(run(true), full);
  EXPECT_EQ(pw.prompter.askedLines(),
            (std::vector<std::string>{"Are you sure?: Are you sure you want to stop the process?"}));

  // On, answered Yes: it ends there.
  pw.prompter.clear();
  pw.prompter.answers = {true};
  EXPECT_EQ(run(true), 2 * coming);
}

}  // namespace
}  // namespace zelkor::alerts::ui
