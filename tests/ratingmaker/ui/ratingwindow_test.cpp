// The rating maker window offscreen in the real main window over the small
// generated folder, opened from the home page's button as the user opens
// it. Pictures at both screen sizes go under $ZK_GRAB_DIR.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <stdexcept>

#include "app/ui/homepage.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "betting/ui/whenopen.h"
#include "data/coretables.h"
#include "platform/text.h"
#include "ratingmaker/eventsbook.h"
#include "ratingmaker/ratingmaker.h"
#include "ratingmaker/ui/distributionpanel.h"
#include "ratingmaker/ui/marketgrid.h"
#include "ratingmaker/ui/ratingwindow.h"
#include "support/memodamage.h"
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"
#include "ui/windowregistry.h"
#include "windowtest.h"

namespace zelkor::ratingmaker::uitest {
namespace {

using zelkor::testing::ProgramWindow;
using zelkor::testing::whenOpen;

class RatingMakerWindowTest : public ::testing::Test {
 protected:
  RatingMakerWindowTest() : program("zk-rmwin", {1366, 768}) {}
  app::MainWindow& window() { return *program.window; }
  zelkor::ui::WindowRegistry& windows() { return window().windows(); }
  Context& ctx() { return window().context(); }
  QAbstractButton* homeButton() {
    auto* b = qobject_cast<QAbstractButton*>(window().navigation().home()->control("cmdratingmaker"));
    if (!b) throw std::runtime_error("no home button");
    return b;
  }
  // Opens the window from the home page and runs `act` in it; `act`
  // closes it.
  void openFromHome(std::function<void(ui::RatingMakerWindow&)> act) {
    bool ran = false;
    whenOpen(windows(), "frmrating", [&](QWidget* w) {
      auto* rm = qobject_cast<ui::RatingMakerWindow*>(w);
      ASSERT_TRUE(rm);
      ran = true;
      act(*rm);
    });
    homeButton()->click();
    EXPECT_TRUE(ran);
  }
  ProgramWindow program;
};

QString cell(zelkor::ui::GridView* g, int row, int column, int role = Qt::DisplayRole) {
  return g->model()->data(g->model()->index(row, column), role).toString();
}

TEST_F(RatingMakerWindowTest, TheHomeButtonOpensItAndEscRunsReturn) {
  const Table& m = ctx().tables().at(zelkor::slot::meciuri);
  openFromHome([&](ui::RatingMakerWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Zelkor Rating Maker  0.0.140");
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.isModal() || w.windowModality() != Qt::NonModal);
    EXPECT_EQ(ctx().state().windows.vpRatingFormIsOpen, 1);
    const RatingMakerState& s = w.state();
    EXPECT_EQ(s.vpform, 1);
    EXPECT_EQ(s.vpstare, "S");
    EXPECT_EQ(child<QLabel>(&w, "lblGame")->text().toStdString(), s.home + " - " + s.away);
    EXPECT_EQ(child<QLabel>(&w, "lblelo")->text().toStdString(), s.eloLabel);
    // The home page's width is 75 whatever the last choice.
    EXPECT_EQ(child<QSpinBox>(&w, "spndifferenceelo")->value(), 75);

    // Page 2 stands disabled; the toolbar's Export is hidden.
    auto* pages = child<QTabWidget>(&w, "pagrating");
    EXPECT_EQ(pages->tabText(0), "Rating based on goals scored");
    EXPECT_EQ(pages->tabText(1), "-");
    EXPECT_FALSE(pages->isTabEnabled(1));
    EXPECT_FALSE(child<QWidget>(&w, "cnttoolbar")->findChild<QPushButton*>("cmdExport")->isVisible());
    EXPECT_EQ(child<QComboBox>(&w, "cmbgames")->itemText(0), "Select a game");
    EXPECT_EQ(child<QComboBox>(&w, "cmbgames")->count(), 1 + int(w.weekList().size()));
    EXPECT_GT(w.weekList().size(), 0u);
    EXPECT_EQ(child<QProgressBar>(&w, "cntprogressbar")->value(), 0);

    // The sample priced the match: both rows total 100 on green.
    EXPECT_GT(s.vpgamesbune, 0);
    auto* homeTotal = child<QLabel>(&w, "lblHomeTotal");
    EXPECT_EQ(homeTotal->text(), "100.00");
    EXPECT_EQ(homeTotal->palette().color(QPalette::Window), QColor(0, 255, 0));

    // The grid: captions, header rows bold with white numbers, the
    // offered column tinted by its rule.
    zelkor::ui::GridView* g = w.marketGrid();
    QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    const char* const captions[] = {"Market", "Probability (%)", " Calculated Odds", "Offered Odds"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
    EXPECT_EQ(g->model()->rowCount(), 48);
    EXPECT_EQ(cell(g, 0, 0).toStdString(), " - Match result");
    EXPECT_TRUE(g->model()->data(g->model()->index(0, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(g->model()->data(g->model()->index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(cell(g, 1, 0), "Home team to win");
    // A header row's numbers have no text, whatever colour a selection
    // gives them; the columns still fit their numbers.
    for (int c = 1; c < 4; ++c) {
      EXPECT_EQ(cell(g, 0, c).toStdString(), "") << c;
      EXPECT_GT(g->tableModel().numberCharsBound(c), 0) << c;
    }
    {
      const Table& rows = ctx().tables().at(slot::rating0);
      const double prob = rows.num(rows.field("prob"), g->tableModel().recordAt(1));
      EXPECT_EQ(cell(g, 1, 1).toStdString(), QString::number(prob, 'f', 2).toStdString());
    }
    EXPECT_EQ(g->model()->data(g->model()->index(1, 1), Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    const Table& shown = ctx().tables().at(slot::rating0);
    const Field odds = shown.field("odds"), fair = shown.field("oddscalc");
    int tinted = 0;
    for (int row = 0; row < g->model()->rowCount(); ++row) {
      const int rec = g->tableModel().recordAt(row);
      const QColor want = ui::offeredColour(shown.num(odds, rec), shown.num(fair, rec));
      EXPECT_EQ(g->model()->data(g->model()->index(row, 3), Qt::BackgroundRole).value<QColor>(), want) << row;
      tinted += want != QColor(255, 255, 255);
    }
    EXPECT_GT(tinted, 0);  // the coming match has its prices in the history

    // A second copy is refused, and the home button says why.
    EXPECT_EQ(windows().open("frmrating").status, zelkor::ui::OpenResult::Status::Refused);
    program.prompter.clear();
    homeButton()->click();
    EXPECT_EQ(program.prompter.toldLines(), std::vector<std::string>{"Info.: The rating form is already opened!"});

    grab(&w, "frmrating");
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  EXPECT_FALSE(windows().isOpen("frmrating"));
  EXPECT_EQ(ctx().state().windows.vpRatingFormIsOpen, 0);
  for (int s : {slot::rating, slot::rating0, slot::ratingev, slot::meciurigridrs21, slot::meciurigridrs22,
                slot::ratingsys})
    EXPECT_FALSE(ctx().tables().isOpen(s)) << s;
  EXPECT_TRUE(m.count() > 0);
}

// The open chooser shows both names of its longest game whole, however
// narrow the box, within the screen: one of the week's games renamed to
// names of the field's whole width.
TEST_F(RatingMakerWindowTest, TheChooserShowsEveryGameWhole) {
  Table& m = ctx().tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const Date today = ctx().clock().today();
  const int rec = m.locate([&](int r) {
    const Date d = m.date(f.datameci, r);
    return d >= today && d <= today.addDays(7) && text::trim(m.raw(f.stare, r)) == "S";
  });
  ASSERT_GT(rec, 0);
  m.setStr(f.txtechipa1, rec, "Fernbury Wanderers Athletic FC");
  m.setStr(f.txtechipa2, rec, "Thornermouth United Reserves X");
  openFromHome([&](ui::RatingMakerWindow& w) {
    auto* games = child<QComboBox>(&w, "cmbgames");
    int widest = 0;
    for (int i = 0; i < games->count(); ++i)
      widest = std::max(widest, games->view()->fontMetrics().horizontalAdvance(games->itemText(i)));
    ASSERT_GT(widest, games->width()) << "the longest game fits the box anyway";
    games->showPopup();
    QApplication::processEvents();
    EXPECT_GE(games->view()->viewport()->width(), widest);
    EXPECT_LE(games->view()->window()->width(), games->screen()->availableGeometry().width());
    zelkor::testing::keepPicture(games->view()->window()->grab(), "cmbgames_open.png");
    games->hidePopup();
    QTest::keyClick(&w, Qt::Key_Escape);
  });
}

// An event whose description the memo file lost, then the memo file
// itself gone: the window opens all the same, with every event in its
// list, and says once which descriptions were lost and why; the next
// opening finds the table mended and says nothing.
TEST_F(RatingMakerWindowTest, ALostDescriptionIsToldOnceAndTheWindowOpens) {
  const Path file = ctx().folders().baze / "ratingev.dbf";
  {
    Table events = Table::open(ctx().files(), file);
    EventsBook book(events);
    for (const char* name : {"Rain", "Red card", "Derby"})
      ASSERT_GT(book.add(program.prompter, {name, std::string("about ") + name, {10, 0, 0, 0}}), 0);
  }
  struct Damage {
    const char* name;
    std::function<void()> apply;
    std::vector<std::string> lost;
    bool missing;
  };
  const Damage damages[] = {
      {"a memo pointed past its file",
       [&] { zelkor::testing::pointMemoPastItsFile(ctx().files(), file, "descriptio", 2, 80); }, {"Red card"}, false},
      {"the memo file gone", [&] {
         const std::optional<Path> memo = ctx().files().find(ctx().folders().baze, "ratingev.fpt");
         ASSERT_TRUE(memo);
         ctx().files().remove(*memo);
       }, {"Rain", "Derby"},
       true},
  };
  for (const Damage& d : damages) {
    d.apply();
    for (const bool first : {true, false}) {
      SCOPED_TRACE(std::string(d.name) + (first ? ": the opening that finds the damage" : ": the next opening"));
      program.prompter.clear();
      openFromHome([&](ui::RatingMakerWindow& w) {
        EXPECT_EQ(program.prompter.toldLines(),
                  first ? std::vector<std::string>{"Info: " + lostDescriptionsText(d.lost, d.missing)}
                        : std::vector<std::string>{});
        auto* presets = child<QListWidget>(&w, "lstPreset");
        ASSERT_EQ(presets->count(), 3);
        EXPECT_EQ(presets->item(1)->text(), "Red card");
        EXPECT_EQ(EventsBook(ctx().tables().at(slot::ratingev)).event(3).description,
                  d.missing ? "" : "about Derby");
        QTest::keyClick(&w, Qt::Key_Escape);
      });
    }
  }
}

// The user's steps in one window: an edit that breaks the total and the
// one that mends it, a fold and an unfold, a refresh under other settings,
// a match of the chooser, and Return.
TEST_F(RatingMakerWindowTest, EditsFoldsRefreshesAndTheChooserInOneSitting) {
  openFromHome([&](ui::RatingMakerWindow& w) {
    zelkor::ui::GridView* g = w.marketGrid();
    auto* spn = child<zelkor::ui::DoubleSpinBox>(&w, "spnHome0");
    const int before = w.state().vpgoals[0][0];
    ASSERT_LT(before, 1000);
    spn->stepBy(1);
    EXPECT_EQ(w.state().vpgoals[0][0], before + 1);
    EXPECT_EQ(child<QLabel>(&w, "lblHomeTotal")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(cell(g, 1, 1), "0.00");
    spn->stepBy(-1);
    EXPECT_EQ(child<QLabel>(&w, "lblHomeTotal")->text(), "100.00");
    EXPECT_NE(cell(g, 1, 1), "0.00");

    // The header of the handicap unfolds its group, and folds it again.
    const int rows = g->model()->rowCount();
    int handicap = -1;
    for (int row = 0; row < rows; ++row)
      if (cell(g, row, 0) == " + Asian handicap") handicap = row;
    ASSERT_GE(handicap, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(handicap, 0)).center());
    EXPECT_EQ(g->model()->rowCount(), rows + 34);
    EXPECT_EQ(cell(g, g->tableModel().rowOf(g->currentRecord()), 0), " - Asian handicap");
    // A click on a market row changes nothing.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 0)).center());
    EXPECT_EQ(g->model()->rowCount(), rows + 34);
    int unfolded = -1;
    for (int row = 0; row < g->model()->rowCount(); ++row)
      if (cell(g, row, 0) == " - Asian handicap") unfolded = row;
    static_cast<QTableView*>(g)->scrollTo(g->model()->index(unfolded, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(unfolded, 0)).center());
    EXPECT_EQ(g->model()->rowCount(), rows);

    // "Refresh " under half-time goals: no offered prices beside them,
    // even after an edit with full time ticked again.
    child<QAbstractButton>(&w, "Option1")->click();
    child<QPushButton>(&w, "Command2")->click();
    EXPECT_EQ(w.state().goalsType, GoalsType::HalfTime);
    const Table& shown = ctx().tables().at(slot::rating0);
    const Field odds = shown.field("odds");
    for (int r : shown.rows()) EXPECT_EQ(shown.num(odds, r), 0) << r;
    child<QAbstractButton>(&w, "Option2")->click();
    spn->stepBy(1);
    spn->stepBy(-1);
    for (int r : shown.rows()) EXPECT_EQ(shown.num(odds, r), 0) << r;

    // "Min:" enables the minute window, which keeps a <= b.
    child<QAbstractButton>(&w, "Option3")->click();
    auto* first = child<QSpinBox>(&w, "spnmin");
    auto* last = child<QSpinBox>(&w, "spnmin1");
    EXPECT_TRUE(first->isEnabled());
    last->setValue(30);
    first->setValue(45);
    EXPECT_EQ(last->value(), 45);

    // A match of the chooser: its caption without score, the chooser back
    // on its first item, a sample of its own.
    auto* games = child<QComboBox>(&w, "cmbgames");
    ASSERT_GT(games->count(), 2);
    const WeekGame chosen = w.weekList()[1];
    w.chooseGame(2);
    EXPECT_EQ(games->currentIndex(), 0);
    EXPECT_EQ(w.state().vpcodmeci, chosen.codmeci);
    EXPECT_EQ(child<QLabel>(&w, "lblGame")->text().toStdString(), w.state().home + " - " + w.state().away);
    EXPECT_EQ(w.state().vpform, 1);

    child<QPushButton>(child<QWidget>(&w, "cnttoolbar"), "cmdReturn")->click();
  });
  EXPECT_FALSE(windows().isOpen("frmrating"));
  EXPECT_EQ(ctx().state().windows.vpRatingFormIsOpen, 0);
}

TEST(RatingMakerWindowArgs, TheCallersArgumentsAndTheUpcomingFlag) {
  QVariantList args = {QString(" 0101000001 "), QString("25"), QString("Alder "), QString(" Birch"), QString("01001"),
                       QString("01002"), 1712.0, 1650.0, 3.0, -2.0, QDate(2025, 3, 4), 2.0, 1.0, 1.0, 0.0,
                       QString("J"), 3.0, 2.0, 1.0, 0.0, 40.0, 3.0};
  // No flag: the width taken as given.
  OpeningArgs a = ui::openingArgs(args);
  EXPECT_EQ(a.vlcodmeci, "0101000001");
  EXPECT_EQ(a.vltxtechipa1, "Alder");
  EXPECT_EQ(a.vltxtechipa2, "Birch");
  EXPECT_EQ(a.vldatameci, Date::fromYmd(2025, 3, 4));
  EXPECT_EQ(a.vlelohomeo, 1712);
  EXPECT_EQ(a.vlratingvlastelodiff, 40);
  EXPECT_EQ(a.vlupcoming, 0);
  args << QString("no number");
  EXPECT_EQ(ui::openingArgs(args).vlupcoming, 0);
  args.back() = 1.0;
  EXPECT_EQ(ui::openingArgs(args).vlupcoming, 1);
}

}  // namespace
}  // namespace zelkor::ratingmaker::uitest
