// The value rating page in the program's main window over the small
// generated folder: the silent first visit, Refresh, the grid's columns,
// colours and sorts, and the action menu through recording windows.
// Pictures at both screen sizes go under $ZK_GRAB_DIR.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/ui/mainwindow.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "platform/text.h"
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"
#include "valuerating/ui/valueratingpage.h"
#include "valuerating/valueratinglist.h"

namespace zelkor::valuerating::uitest {
namespace {

// Drives the value rating page inside the real main window and checks what reaches the list table,
// the grid and the windows the page opens. The fixture builds the program first; a test then calls
// enter() to press the page's button, and all but the first-visit test call refreshWeek() to fill
// the list. Grid rows count from 0 and list records from 1, so checks go from row to record
// through the grid's table model. Sorts reorder the records themselves, while view filters only
// change which of them are rows.
class ValueRatingPage : public ::testing::Test {
 protected:
  explicit ValueRatingPage(QSize size = {1366, 768})
      : program("zk-vratui", size), prompter(program.prompter), window(program.window) {}

  // The cast is unchecked: it relies on the RatingV place of the frame holding a
  // ui::ValueRatingPage.
  ui::ValueRatingPage& page() {
    return *static_cast<ui::ValueRatingPage*>(window->pgfMain()->page(app::PageFrame::RatingV));
  }
  // Matches both the object name and the type W, so a base class such as QAbstractButton finds
  // push buttons and check boxes alike. A miss throws with the control's name, which fails the
  // test there instead of crashing on a null pointer.
  template <class W> W* find(const char* name) {
    W* w = page().findChild<W*>(name);
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return w;
  }
  void click(const char* name) {
    find<QAbstractButton>(name)->click();
    QApplication::processEvents();
  }
  void enter() {
    auto* b = window->findChild<app::PictureButton*>("cmdRatingV");
    // A failed ASSERT leaves only enter(); the calling test still runs on.
    ASSERT_TRUE(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }
  // Next 7 days with today's games, then Refresh.
  void refreshWeek() {
    find<QCheckBox>("chktoday")->setChecked(true);
    // The radio button is taken by its place among the page's children, so one added before it
    // would shift this 0 and the 3 used in the first-visit test.
    page().findChildren<QRadioButton*>()[0]->setChecked(true);
    click("cmdrefresh");
  }
  Table& list() { return window->context().tables().at(slot::ratingv); }
  zelkor::ui::GridView& grid() { return *page().grid(); }
  int rows() { return grid().model()->rowCount(); }
  // Takes a grid row, not a record number, so the value follows the current sort and filter.
  double cell(int row, const char* field) { return list().num(list().field(field), grid().tableModel().recordAt(row)); }

  // A modal window that keeps what it was given and closes with `value`.
  void recording(const std::string& name, int value) {
    // The factory runs when the window is opened, so `opened` lists the windows in opening order
    // with their arguments.
    window->windows().add(
        name,
        [this, name, value](QWidget* parent, const zelkor::ui::WindowArgs& args) {
          opened.push_back({name, args});
          auto* d = new QDialog(parent);
          // The zero timer delays done() until the dialog's event loop is running; closing it
          // before that would leave a modal run waiting. With `d` as context the timer is dropped
          // if the dialog goes first.
          QTimer::singleShot(0, d, [d, value] { d->done(value); });
          return d;
        },
        {true});
  }

  // Must stay above the two references: members are initialised in declaration order, and both
  // bind to parts of this object.
  zelkor::testing::ProgramWindow program;
  zelkor::testing::ScriptedPrompter& prompter;
  std::unique_ptr<app::MainWindow>& window;
  std::vector<std::pair<std::string, zelkor::ui::WindowArgs>> opened;
};

TEST_F(ValueRatingPage, FirstVisitLoadsSilentlyAndComputesNothing) {
  prompter.clear();
  enter();
  EXPECT_EQ(prompter.questions(), 0);
  EXPECT_EQ(list().count(), 0);
  // The built-in defaults: a period, the ELO window of 75, the alerts combo on 3.
  EXPECT_TRUE(page().findChildren<QRadioButton*>()[3]->isChecked());
  EXPECT_EQ(find<QSpinBox>("spndifferenceelo")->value(), 75);
  // currentIndex counts from 0, so item 3 reads as 2.
  EXPECT_EQ(find<QComboBox>("cmbmyalerts")->currentIndex(), 2);
  click("cmdloaddefault");
  // Pressed by the user, the load asks once, whereas the visit above loaded without a question.
  EXPECT_EQ(prompter.questions(), 1);
}

TEST_F(ValueRatingPage, RefreshFillsTheGridWithItsGroupsAndColours) {
  enter();
  refreshWeek();
  ASSERT_GT(list().count(), 0);
  EXPECT_EQ(rows(), list().count());
  // Lives to the end of the test, so the model's behaviour during the market and highlight changes
  // below is checked too.
  QAbstractItemModelTester tester(grid().model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  EXPECT_EQ(grid().model()->columnCount(), 86);
  // 1X2 shown, O/U and GG hidden, the correct score hidden.
  EXPECT_FALSE(grid().isColumnHidden(30));
  // Column 8 belongs to O/U, 57 to GG and 43 to the correct score; 30 above belongs to 1X2.
  EXPECT_TRUE(grid().isColumnHidden(8));
  EXPECT_TRUE(grid().isColumnHidden(57));
  EXPECT_TRUE(grid().isColumnHidden(43));
  EXPECT_EQ(grid().displayOrder()[7], 41);  // position 8 shows column 42
  find<QComboBox>("cmbmarket")->setCurrentIndex(0);
  page().applyMarket();
  EXPECT_FALSE(grid().isColumnHidden(8));
  EXPECT_TRUE(grid().isColumnHidden(30));
  // Colours follow the flags of each row.
  int checked = 0;
  for (int r = 0; r < rows(); ++r) {
    const QVariant offer = grid().model()->data(grid().model()->index(r, 10), Qt::BackgroundRole);
    const int flag = int(cell(r, "highunder"));
    const QColor expected = flag == 1 ? QColor(210, 210, 255) : flag == 2 ? QColor(255, 210, 210) : QColor(255, 255, 255);
    EXPECT_EQ(offer.value<QColor>(), expected) << r;
    const QVariant prob = grid().model()->data(grid().model()->index(r, 8), Qt::BackgroundRole);
    EXPECT_EQ(prob.value<QColor>(), cell(r, "highprobu") == 1 ? QColor(243, 250, 131) : QColor(255, 255, 255));
    // Counts the rows with a coloured offer, because a list with no flags at all would pass the
    // loop on white cells alone.
    checked += flag != 0;
  }
  EXPECT_GT(checked, 0);
  // A highlight change flags the list again: no band, no probability colour.
  find<QCheckBox>("chkprobabilities")->setChecked(false);
  for (int r = 0; r < rows(); ++r) EXPECT_EQ(cell(r, "highprobu"), 0);
}

TEST_F(ValueRatingPage, HeaderSortsKeepTheirOwnDirections) {
  enter();
  refreshWeek();
  ASSERT_GT(rows(), 3);
  auto sorted = [&](const char* field, bool descending) {
    for (int r = 1; r < rows(); ++r) {
      const double a = cell(r - 1, field), b = cell(r, field);
      // Equal neighbours pass in both directions, so 1500, 1500, 1520 counts as ascending.
      if (descending ? a < b : a > b) return false;
    }
    return true;
  };
  page().sortByColumn(16);  // ELO Away, ascending
  EXPECT_TRUE(sorted("eloawayo", false));
  page().sortByColumn(15);
  EXPECT_TRUE(sorted("elohomeo", false));
  page().sortByColumn(15);
  EXPECT_TRUE(sorted("elohomeo", true));
  // Two sorts on column 15 lie between, yet this one flips column 16's own earlier ascending
  // order. A direction shared by all columns would not be told apart without this interleaving.
  page().sortByColumn(16);
  EXPECT_TRUE(sorted("eloawayo", true));
  page().sortByColumn(5);  // Date ascending first
  page().sortByColumn(5);
  const Field d = list().field("datameci"), t = list().field("orameci");
  for (int r = 1; r < rows(); ++r) {
    const int a = grid().tableModel().recordAt(r - 1), b = grid().tableModel().recordAt(r);
    // The second date sort is descending by day, but kick-off times within a day still ascend: 8
    // March 15:00, 8 March 18:00, then 7 March 13:00.
    ASSERT_FALSE(list().date(d, a) < list().date(d, b));
    if (list().date(d, a) == list().date(d, b)) {
      ASSERT_LE(list().raw(t, a), list().raw(t, b));
    }
  }
  EXPECT_EQ(grid().currentRecord(), grid().tableModel().recordAt(0));
}

TEST_F(ValueRatingPage, TheActionMenuOpensTheGamesWindows) {
  enter();
  refreshWeek();
  ASSERT_GT(rows(), 0);
  // The menu window closes with 2, and on that result the page goes on to open frmmygames.
  recording("frmratingvrightclick", 2);
  recording("frmmygames", 0);
  page().actionMenu();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].second.size(), 10);
  EXPECT_EQ(opened[1].first, "frmmygames");
  ASSERT_EQ(opened[1].second.size(), 11);
  EXPECT_EQ(opened[1].second[6].toString().size(), 6);  // a price as " 1.950"
  // The game code handed to the menu window must also be the one kept in the program state.
  EXPECT_EQ(window->context().state().valueRating.vpcodmeciratingvrc, opened[0].second[0].toString().toStdString());

  opened.clear();
  recording("frmpoissonratingv", 1);
  recording("frmpoisson", 0);
  page().runAction(6);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].second[3].toDouble(), cell(0, "totalgh"));

  opened.clear();
  recording("frmrating", 0);
  page().ratingMaker();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].second.size(), 23);
  // While one is open a second is refused.
  auto* open = new QWidget(window.get());
  // Unlike the recording dialogs, this widget does not close itself, so frmrating counts as open
  // until the close() at the end.
  window->windows().add("frmrating", [open](QWidget*, const zelkor::ui::WindowArgs&) { return open; });
  window->windows().open("frmrating");
  prompter.clear();
  page().ratingMaker();
  EXPECT_EQ(prompter.toldLines(), (std::vector<std::string>{"Error: The RatingM window is already open!"}));
  window->windows().close("frmrating");
}

TEST_F(ValueRatingPage, AViewFilterNarrowsTheGridOnly) {
  enter();
  refreshWeek();
  const int all = rows();
  ASSERT_GT(all, 0);
  find<QCheckBox>("chkvalidated")->setChecked(true);
  auto* sample = find<zelkor::ui::SpinBox>("spnvalidated");
  // No game in this small folder reaches 1000, so the view empties while the list keeps its count.
  sample->setValue(1000);
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(list().count(), all);
  find<QCheckBox>("chkvalidated")->setChecked(false);
  EXPECT_EQ(rows(), all);
}

TEST_F(ValueRatingPage, LoadSetsTheControlsWithoutTheirHandlersButTheMarketAndCsOnes) {
  enter();
  refreshWeek();
  ASSERT_GT(rows(), 0);
  std::vector<double> before;
  for (int r = 0; r < rows(); ++r) before.push_back(cell(r, "highprobu"));
  // Some flags have to start at 1; otherwise the zeros checked at the end would not show that the
  // probability handler stayed silent during the load.
  ASSERT_NE(std::count(before.begin(), before.end(), 1.0), 0);
  // Handlers of the user's changes: no probability band, O/U shown, a narrower view.
  find<QCheckBox>("chkprobabilities")->setChecked(false);
  find<QComboBox>("cmbmarket")->setCurrentIndex(0);
  page().applyMarket();
  find<QCheckBox>("chkvalidated")->setChecked(true);
  find<zelkor::ui::SpinBox>("spnvalidated")->setValue(1000);
  ASSERT_EQ(rows(), 0);
  // Answers yes to the load's question, so that the defaults are really applied.
  prompter.answers = {true};
  click("cmdloaddefault");
  // The built-in defaults are back on the controls...
  EXPECT_TRUE(find<QCheckBox>("chkprobabilities")->isChecked());
  EXPECT_FALSE(find<QCheckBox>("chkvalidated")->isChecked());
  // ...the market's and CS column's handlers ran: 1X2 shown again...
  EXPECT_FALSE(grid().isColumnHidden(30));
  EXPECT_TRUE(grid().isColumnHidden(8));
  EXPECT_TRUE(grid().isColumnHidden(43));
  // (the market's rebuilds the view from the loaded panel)...
  EXPECT_EQ(rows(), list().count());
  // ...and no other: the flags lag behind the loaded probability band.
  for (int r = 1; r <= list().recordCount(); ++r) EXPECT_EQ(list().num(list().field("highprobu"), r), 0);
}

TEST_F(ValueRatingPage, AlertAndMarkerColumnsColourTheirRows) {
  enter();
  refreshWeek();
  ASSERT_GT(rows(), 1);
  const int first = grid().tableModel().recordAt(0);
  // Written straight into the table with no refresh: the model has to derive the colours from the
  // current field values when asked.
  list().setStr(list().field("alert"), first, "1;3");
  list().setStr(list().field("verif"), first, "*");
  auto background = [&](int row, int column) {
    return grid().model()->data(grid().model()->index(row, column), Qt::BackgroundRole).value<QColor>();
  };
  EXPECT_EQ(background(0, 1), QColor(128, 255, 128));
  EXPECT_EQ(background(0, 2), QColor(80, 143, 130));
  const int second = grid().tableModel().recordAt(1);
  // Cleared explicitly, so the white cells do not depend on what the refresh stored in this row.
  list().setStr(list().field("alert"), second, "");
  list().setStr(list().field("verif"), second, "");
  EXPECT_EQ(background(1, 1), QColor(255, 255, 255));
  EXPECT_EQ(background(1, 2), QColor(255, 255, 255));
}

TEST_F(ValueRatingPage, ASortUnderAFilterKeepsTheViewAndOrdersEveryRow) {
  enter();
  refreshWeek();
  const int all = rows();
  ASSERT_GT(all, 3);
  find<QCheckBox>("chkelodiff")->setChecked(true);
  find<zelkor::ui::SpinBox>("spnelodiff")->setValue(60);
  const int shown = rows();
  ASSERT_GT(shown, 1);
  // The filter must hide some rows and keep some, or the sort would not be tried on a narrowed
  // view.
  ASSERT_LT(shown, all);
  std::vector<std::string> codes;
  // The codes are copied into strings before the sort, since it moves the records they are read
  // from.
  for (int r = 0; r < shown; ++r) codes.push_back(std::string(list().raw(list().field("codmeci"), grid().tableModel().recordAt(r))));
  page().sortByColumn(15);  // ELO Home ascending
  ASSERT_EQ(rows(), shown);
  std::vector<std::string> after;
  for (int r = 0; r < shown; ++r) {
    after.push_back(std::string(list().raw(list().field("codmeci"), grid().tableModel().recordAt(r))));
    if (r > 0) {
      EXPECT_LE(cell(r - 1, "elohomeo"), cell(r, "elohomeo"));
    }
  }
  // Sorting both lists makes the comparison one of which games are shown, whatever their order.
  std::sort(codes.begin(), codes.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, codes);
  // The hidden rows are in that order too.
  const Field elo = list().field("elohomeo");
  for (int r = 2; r <= list().recordCount(); ++r) EXPECT_LE(list().num(elo, r - 1), list().num(elo, r));
  EXPECT_EQ(grid().currentRecord(), grid().tableModel().recordAt(0));
}

TEST_F(ValueRatingPage, TheJumpTakesTheCalendarYearSeasonForSuchLeagues) {
  enter();
  refreshWeek();
  ASSERT_GT(rows(), 0);
  ProgramState& s = window->context().state();
  s.selection.vpsezoncurent = "24";
  s.selection.vpsezoncurentv = "25";
  const int rec = grid().tableModel().recordAt(0);
  const Field code = list().field("codmeci");
  const std::string own(text::trim(list().raw(code, rec)));
  struct Case {
    const char* country;
    const char* season;
  };
  for (Case c : {Case{"14", "25"}, Case{"01", "24"}}) {
    // Swaps the first two characters of the code and keeps the rest: a code starting 0101 becomes
    // 1401 for country 14. Both cases start from `own`, so the second does not build on the first.
    list().setStr(code, rec, c.country + own.substr(2));
    // The action works on the current record, so the changed game is made current first.
    grid().setCurrentRecord(rec);
    page().runAction(1);
    EXPECT_EQ(s.selection.vptara, c.country);
    EXPECT_EQ(s.selection.vpsezon, c.season) << c.country;
  }
}

// The name also ends the test's name, where GoogleTest allows only letters, digits and
// underscores.
struct ScreenSize {
  const char* name;
  QSize size;
};
// GoogleTest finds this overload by its argument's namespace and prints the name instead of the
// raw bytes.
void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.name; }

class ValueRatingPageLook : public ValueRatingPage, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  // GetParam() is static and set before the fixture is built, so it can already be used for the
  // base class here.
  ValueRatingPageLook() : ValueRatingPage(GetParam().size) {}
};

TEST_P(ValueRatingPageLook, Pictures) {
  enter();
  refreshWeek();
  find<QCheckBox>("chkcorrectscore")->setChecked(true);
  QApplication::processEvents();
  EXPECT_GT(rows(), 0);
  const QSize s = GetParam().size;
  // Only the width goes into the file name, giving valuerating-1920.png and valuerating-1366.png;
  // two sizes of equal width would share one name.
  zelkor::testing::keepPicture(window->grab(), "valuerating-" + std::to_string(s.width()) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ValueRatingPageLook,
                         ::testing::Values(ScreenSize{"1920x1080", QSize(1920, 1080)},
                                           ScreenSize{"1366x768", QSize(1366, 768)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelkor::valuerating::uitest
