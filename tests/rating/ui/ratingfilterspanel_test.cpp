// The saved-filters panel in the program's main window over a small
// generated folder: opened twice, edited through its lists, Return with
// the rating list's marks, Delete and Activate by the clicked row only,
// the choice cleared by a sort, a load and a backtest, the backtest with
// and without a season, and the exchange file through scripted questions.
// Pictures at both screen sizes go under $ZK_GRAB_DIR.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "app/morebuttons.h"
#include "app/navigation.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "rating/ratingfilterset.h"
#include "rating/ratinglist.h"
#include "rating/ui/ratingfilterspanel.h"
#include "rating/ui/ratinggrid.h"
#include "rating/ui/ratingpage.h"
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::rating::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_rating_ui"));

// Each test gets its own program window. The helpers reach the page, the panel and the table
// afresh on every call, and drive the controls by object name as a user would. Within this
// namespace ui means the rating's own ui, so the shared widgets are spelled zelkor::ui.
class RatingFiltersPanel : public ::testing::Test {
 protected:
  explicit RatingFiltersPanel(QSize size = {1366, 768})
      : program("zk-ratingfilters", size), prompter(program.prompter), window(program.window) {}

  // The cast is unchecked: the page registered as Rating must be a ui::RatingPage.
  ui::RatingPage& page() { return *static_cast<ui::RatingPage*>(window->pgfMain()->page(app::PageFrame::Rating)); }
  ui::RatingFiltersPanel& panel() { return *page().filtersPanel(); }
  Context& ctx() { return window->context(); }
  // Looked up by slot each time, because a test may close and reopen the slot, which would leave a
  // kept reference dangling.
  Table& filters() { return ctx().tables().at(slot::filterrating); }
  // Throws on an unknown name, so a renamed control fails the test with its name and not with a
  // null pointer crash.
  template <class W> W* find(const char* name) {
    W* w = panel().findChild<W*>(name);
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return w;
  }
  // A disabled button ignores click(), so a test then sees no effect. Pending events are run so
  // that the result can be checked at once.
  void click(const char* name) {
    find<QPushButton>(name)->click();
    QApplication::processEvents();
  }
  void open() {
    window->navigation().more().cmdRating();
    QApplication::processEvents();
    page().findChild<QWidget*>("ratingview")->findChild<QPushButton*>("cmdmanagefilters")->click();
    QApplication::processEvents();
  }
  // A click on the grid's row showing record `rec`.
  void clickRecord(int rec) {
    // Goes by record number and not by row position, since a sort can make the two differ.
    zelkor::ui::GridView* g = panel().grid();
    for (int row = 0; row < g->model()->rowCount(); ++row) {
      const QModelIndex i = g->model()->index(row, 3);
      if (g->model()->data(i, zelkor::ui::TableModel::RecordRole).toInt() != rec) continue;
      // A row scrolled out of sight has its rectangle outside the viewport, and the click would
      // miss it.
      static_cast<QTableView*>(g)->scrollTo(i);
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
      QApplication::processEvents();
      return;
    }
    // FAIL leaves only this helper; the calling test runs on.
    FAIL() << "no row shows record " << rec;
  }
  int rows() { return panel().grid()->model()->rowCount(); }
  QColor background(int row) {
    return panel().grid()->model()->data(panel().grid()->model()->index(row, 4), Qt::BackgroundRole).value<QColor>();
  }
  // A complete editor: all leagues, the home win, 1 % to 100 %, 1.00 to
  // 15.00, all odds, least value 0, every game type, trust `trust`.
  FilterEditor wide(int trust = 0) {
    // List positions count from 1 with the "Select" item first, so they are one more than the
    // combo box index. A percentage p is therefore item p + 1: 2 is 1 % and 101 is 100 %.
    FilterEditor e;
    e.league = 2, e.bet = 2, e.probabilityLow = 2, e.probabilityHigh = 101, e.oddsLow = 2, e.oddsHigh = 282;
    e.value = 3, e.minValue = 2, e.gameType = 2, e.trust = trust;
    return e;
  }
  std::vector<std::string> bets() {
    std::vector<std::string> out;
    filters().forEach([&](int r) { out.push_back(filters().str(filters().field("bet"), r)); });
    return out;
  }

  // Must stay first: the two references below are initialised from its members.
  zelkor::testing::ProgramWindow program;
  zelkor::testing::ScriptedPrompter& prompter;
  std::unique_ptr<app::MainWindow>& window;
};

TEST_F(RatingFiltersPanel, ManageMyFiltersTwiceShowsThePanelOnce) {
  open();
  ASSERT_TRUE(panel().isVisible());
  EXPECT_EQ(ctx().state().rating.vpmanagefilter, 1);
  EXPECT_EQ(ctx().state().pages.vpbutonactiv, "");
  EXPECT_EQ(rows(), filters().count());
  // The tests click records up to 3 and need others left beside them.
  ASSERT_GT(rows(), 3);
  FilterEditor fresh;  // every list at "Select", the spinner at 10
  EXPECT_EQ(panel().editor(), fresh);
  EXPECT_EQ(find<QComboBox>("cmbodds")->itemText(1), " 1.00");
  EXPECT_EQ(find<QComboBox>("cmbprobabilities")->itemText(1), "  1%");

  // Choosing a row fills the editor with something other than its starting state, so a second
  // opening that reset the panel would be noticed.
  clickRecord(3);
  const FilterEditor clicked = panel().editor();
  open();  // a second click changes nothing
  EXPECT_EQ(panel().editor(), clicked);
  EXPECT_EQ(panel().chosen(), 3);
}

// Slot 47 opened anew while another page shows (a restore of the user's
// tables does so): back on the panel, the grid shows the new table, never
// the freed one; without a change it keeps its row.
TEST_F(RatingFiltersPanel, ComingBackAfterTheTableWasOpenedAnewShowsTheNewTable) {
  open();
  ASSERT_GT(rows(), 1);
  const int second = panel().grid()->model()->data(panel().grid()->model()->index(1, 0),
                                                  zelkor::ui::TableModel::RecordRole).toInt();
  panel().grid()->setCurrentRecord(second);
  // Leaves for another page and returns with the table untouched, the case in which the current
  // row has to survive.
  window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  window->navigation().more().cmdRating();
  QApplication::processEvents();
  EXPECT_EQ(panel().grid()->currentRecord(), second) << "nothing changed: the row stays";

  window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  // After this pair the slot holds a new table, and whatever the grid kept of the old one is no
  // longer valid.
  ctx().tables().close(slot::filterrating);
  ctx().tables().open(slot::filterrating, "filterrating");
  window->navigation().more().cmdRating();
  QApplication::processEvents();
  (void)window->grab();  // paints the grid
  EXPECT_EQ(rows(), int(filters().rows().size()));
  // The row chosen in the old table must not carry over to the new one.
  EXPECT_EQ(panel().chosen(), 0);
}

TEST_F(RatingFiltersPanel, EditingAddingAndReturnMarkTheRatingList) {
  window->navigation().more().cmdRating();
  QApplication::processEvents();
  QWidget* view = page().findChild<QWidget*>("ratingview");
  // The periods count from 1 and the combo box from 0. The list is filled before the panel opens,
  // so that Return has played games to mark.
  view->findChild<QComboBox*>("cmbseason")->setCurrentIndex(kPlayedLast30Days - 1);
  view->findChild<QPushButton*>("cmdrefres")->click();
  view->findChild<QCheckBox*>("chkfiltru")->setChecked(true);
  QApplication::processEvents();
  // Only this test's filter applies.
  filters().forEach([&](int r) {
    // flipActive toggles, so only active filters are flipped; without the test the inactive ones
    // would be switched on.
    if (filters().flag(filters().field("activ"), r)) flipActive(filters(), r);
  });
  open();
  const int before = filters().count();

  FilterEditor e = wide(0);
  // One list is left at "Select", and that alone must make Add refuse the filter.
  e.gameType = kSelectItem;
  panel().setEditor(e);
  prompter.clear();
  click("cmdadd");
  EXPECT_EQ(prompter.take(), std::vector<std::string>{"Info: Please select all the options!"});
  find<QComboBox>("cmbgametype")->setCurrentIndex(1);  // "All games"
  click("cmdadd");
  EXPECT_EQ(filters().count(), before + 1);
  EXPECT_EQ(rows(), before + 1);
  FilterEditor reset;
  // After an Add the lists go back to "Select" but the trust goes to 100, unlike the 10 of a panel
  // just opened.
  reset.trust = 100;
  EXPECT_EQ(panel().editor(), reset);

  // The same values as the filter just added, trust included, so this is a duplicate.
  panel().setEditor(wide(0));
  click("cmdadd");
  EXPECT_EQ(prompter.take(),
            std::vector<std::string>{"Info: You already have a filter for this league and type of bet!"});
  panel().setEditor(wide(10));  // the trust alone differs
  click("cmdadd");
  EXPECT_EQ(filters().count(), before + 2);
  EXPECT_TRUE(prompter.take().empty());

  // Return clears the lists but not the trust; 40 is neither the opening value nor the one set
  // after an Add, so the check below can tell.
  panel().setEditor(wide(40));
  click("cmdreturn");
  EXPECT_FALSE(panel().isVisible());
  EXPECT_EQ(ctx().state().rating.vpmanagefilter, 0);
  EXPECT_EQ(ctx().state().pages.vpbutonactiv, "Rating");
  EXPECT_EQ(panel().editor().league, kSelectItem);
  EXPECT_EQ(panel().editor().trust, 40);  // the spinner keeps its value

  // Every priced home win of the list is marked and coloured.
  const Table& list = ctx().tables().at(slot::meciurirating);
  const RatingListFields lf(list);
  QAbstractItemModel& m = *page().grid()->model();
  int marked = 0;
  for (int row = 0; row < m.rowCount(); ++row) {
    // Grid rows are translated to records before the list is read, as the page may show them
    // filtered or in another order.
    const int rec = m.data(m.index(row, 1), zelkor::ui::TableModel::RecordRole).toInt();
    if (list.num(lf.filtru[kHome], rec) != 1) continue;
    ++marked;
    EXPECT_EQ(m.data(m.index(row, 1), Qt::BackgroundRole).value<QColor>(), ui::ratingcolour::lightGreen);
  }
  // Keeps the loop from passing when no row was marked at all.
  EXPECT_GT(marked, 0);
}

TEST_F(RatingFiltersPanel, DeleteAndActivateActOnlyOnTheClickedRow) {
  // With 0 Delete asks before it acts; with 1, set further down, it deletes without a question.
  ctx().state().options.vphelpconfirm = 0;
  open();
  const int n = filters().count();
  prompter.clear();
  click("cmddelete");
  click("cmdactivate");
  EXPECT_EQ(prompter.take(), (std::vector<std::string>{"Info: Please select one filter first!",
                                                       "Info: Please select one filter first!"}));

  const std::vector<std::string> before = bets();
  clickRecord(2);
  prompter.answers = {false};
  click("cmddelete");
  EXPECT_EQ(prompter.askedLines(), std::vector<std::string>{"Info: Are you sure?"});
  EXPECT_EQ(bets(), before);

  prompter.answers = {true};
  click("cmddelete");
  std::vector<std::string> less = before;
  // Records count from 1 and the vector from 0, so record 2 is element 1.
  less.erase(less.begin() + 1);
  EXPECT_EQ(bets(), less);
  EXPECT_EQ(panel().chosen(), 0);

  prompter.clear();
  ctx().state().options.vphelpconfirm = 1;
  clickRecord(1);
  click("cmddelete");
  EXPECT_EQ(prompter.questions(), 0);
  // One delete was confirmed and one went through unasked, hence two fewer.
  EXPECT_EQ(filters().count(), n - 2);

  // Record 1 was deleted just above, yet there is a record 1 again: the numbers close up after a
  // delete.
  const bool active = filters().flag(filters().field("activ"), 1);
  clickRecord(1);
  click("cmdactivate");
  EXPECT_NE(filters().flag(filters().field("activ"), 1), active);
  EXPECT_EQ(panel().chosen(), 0);

  // Down to the only row, then none.
  while (filters().count() > 1) {
    // The loop ends only because each click removes a row. The last one is deleted separately
    // below to check the step to an empty table.
    clickRecord(filters().rows().back());
    click("cmddelete");
  }
  clickRecord(filters().rows().front());
  click("cmddelete");
  EXPECT_EQ(filters().count(), 0);
  EXPECT_EQ(rows(), 0);
  prompter.clear();
  click("cmddelete");
  // The editor is complete, so Modify can only be refusing because no row is chosen.
  panel().setEditor(wide());
  click("cmdmodify");
  EXPECT_EQ(prompter.take(), (std::vector<std::string>{"Info: Please select one filter first!",
                                                       "Info.: The operation can not be completed! Please try again!"}));
}

TEST_F(RatingFiltersPanel, ModifyOverwritesTheClickedRowAndASortLoadOrBacktestClearsTheChoice) {
  open();
  // The editor has no profit entry, so this value shows whether Modify leaves the other columns of
  // the row alone.
  filters().setNum(filters().field("profit"), 2, 7.5);
  clickRecord(2);
  FilterEditor e = panel().editor();
  e.bet = 6;  // "Under 2.5"
  panel().setEditor(e);
  click("cmdmodify");
  EXPECT_EQ(filters().str(filters().field("bet"), 2), "Under 2.5");
  EXPECT_EQ(filters().num(filters().field("profit"), 2), 7.5);
  // A complete editor again, so that the refusal below comes from the missing choice and not from
  // an unset list.
  panel().setEditor(wide());
  prompter.clear();
  click("cmdmodify");  // the choice went with the change
  EXPECT_EQ(prompter.take(),
            std::vector<std::string>{"Info.: The operation can not be completed! Please try again!"});

  struct Case {
    const char* name;
    std::function<void()> clear;
  } cases[] = {
      {"sort", [&] { panel().sortByLeague(); }},
      {"backtest",
       [&] {
         // Without a season the backtest would stop at its question and not run.
         find<QComboBox>("cmbseason")->setCurrentIndex(1);
         click("cmdcalculate");
       }},
      {"load",
       [&] {
         // The load needs a real exchange file, so one is saved first.
         const Path file = program.folder.work() / "f.xls";
         prompter.saves = {file.string()};
         click("cmdsave");
         prompter.opens = {file.string()};
         click("cmdload");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clickRecord(filters().rows().back());
    ASSERT_NE(panel().chosen(), 0);
    c.clear();
    // Drops whatever the clearing step asked or told, so that only Delete's message is compared.
    prompter.clear();
    // Counted after the clearing step, since a load replaces the table.
    const int n = filters().count();
    click("cmddelete");
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"Info: Please select one filter first!"});
    EXPECT_EQ(filters().count(), n);
  }
  // The sort stored "All leagues" last.
  panel().sortByLeague();
  EXPECT_EQ(filters().str(filters().field("codleague"), filters().rows().back()), "9999");
}

TEST_F(RatingFiltersPanel, TheBacktestNeedsASeasonThenWritesEveryRowAndLeavesNoneCurrent) {
  open();
  auto* season = find<QComboBox>("cmbseason");
  // Item 0 is only the prompt, so at least one real season is needed behind it.
  ASSERT_GT(season->count(), 1);
  EXPECT_EQ(season->itemText(0), "Please select");
  prompter.clear();
  click("cmdcalculate");
  EXPECT_EQ(prompter.take(), std::vector<std::string>{"Select season: Please select a season first!"});

  season->setCurrentIndex(1);
  click("cmdcalculate");
  EXPECT_TRUE(prompter.take().empty());
  EXPECT_EQ(panel().grid()->currentRecord(), 0);
  int tested = 0;
  for (int row = 0; row < rows(); ++row) {
    const int rec = panel().grid()->model()->data(panel().grid()->model()->index(row, 3),
                                                  zelkor::ui::TableModel::RecordRole).toInt();
    const double profit = filters().num(filters().field("profit"), rec);
    // The comparison adds 1 for a filter that had games and 0 otherwise.
    tested += filters().num(filters().field("games"), rec) > 0;
    // The expected colour comes from the shared rule itself, so this checks that the grid applies
    // the rule to the right record, not the rule's own limits.
    const Rgb c = filterRowColour(profit);
    EXPECT_EQ(background(row), QColor(c.r, c.g, c.b)) << rec;
  }
  EXPECT_GT(tested, 0);
  EXPECT_EQ(season->currentIndex(), 1);  // the season stays chosen
}

TEST_F(RatingFiltersPanel, SaveAndLoadThroughTheirQuestions) {
  open();
  const Path file = program.folder.work() / "mine.xls";
  const int n = filters().count();
  prompter.clear();
  // The notice comes before the question for a file name, so cancelling here needs no scripted
  // name.
  prompter.answers = {false};  // Cancel at the notice
  click("cmdsave");
  EXPECT_FALSE(std::filesystem::exists(file));
  prompter.saves = {file.string()};
  click("cmdsave");
  ASSERT_TRUE(std::filesystem::exists(file));
  // The notice appears twice: once for the cancelled save and once for the one carried out.
  EXPECT_EQ(prompter.okCancelLines(),
            (std::vector<std::string>{"Export: This option will export current games filters table to an Excel file!",
                                      "Export: This option will export current games filters table to an Excel file!"}));
  EXPECT_TRUE(prompter.told().empty());  // no message after a save

  clickRecord(1);
  click("cmddelete");
  ASSERT_EQ(filters().count(), n - 1);
  prompter.clear();
  prompter.opens = {file.string()};
  click("cmdload");
  EXPECT_EQ(prompter.okCancelLines(),
            std::vector<std::string>{"Import: This option will load a filters table from an Excel file!"});
  // The load replaces the rows and does not add to them: appending n rows to the n - 1 left would
  // give 2n - 1.
  EXPECT_EQ(filters().count(), n);
  EXPECT_EQ(rows(), n);

  // A save that cannot be written, and a file that is no workbook.
  prompter.clear();
  // The parent folder does not exist, so the write has to fail.
  prompter.saves = {(program.folder.work() / "no such folder" / "f.xls").string()};
  click("cmdsave");
  ASSERT_EQ(prompter.told().size(), 1u);
  // rfind from position 0 tests the beginning only and leaves the rest of the message open.
  EXPECT_EQ(prompter.told()[0].text.rfind("Please be sure the file where you want to export is not opened!", 0), 0u);
  const Path text = program.folder.work() / "notes.xls";
  ctx().files().writeAll(text, "not a workbook");
  prompter.clear();
  prompter.opens = {text.string()};
  click("cmdload");
  EXPECT_EQ(prompter.toldLines(), std::vector<std::string>{"Import: Something is wrong with this file!"});
  // A file that cannot be read must leave the present filters as they were.
  EXPECT_EQ(filters().count(), n);
}

class RatingFiltersPanelLarge : public RatingFiltersPanel {
 protected:
  // TEST_F creates its fixture without arguments, so another window size needs a class of its own.
  RatingFiltersPanelLarge() : RatingFiltersPanel({1920, 1080}) {}
};

// Keeps a picture and checks that the named controls lie wholly inside the panel. Their corners
// are mapped to the panel's coordinates first, because they may sit in nested containers.
void lookAt(app::MainWindow& w, ui::RatingFiltersPanel& p, const std::string& name) {
  QApplication::processEvents();
  zelkor::testing::keepPicture(w.grab(), name);
  for (const char* c : {"cntmanage", "grdfilters", "cntperformance", "cntsave", "cmdreturn", "cmdcalculate"}) {
    auto* widget = p.findChild<QWidget*>(c);
    ASSERT_TRUE(widget) << c;
    const QRect r(widget->mapTo(&p, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(p.rect().contains(r)) << c;
  }
}

TEST_F(RatingFiltersPanel, PictureAt1366) {
  open();
  find<QComboBox>("cmbseason")->setCurrentIndex(1);
  click("cmdcalculate");
  // The click follows the calculation because a backtest clears the choice; this way the picture
  // shows both the results and a chosen row.
  clickRecord(2);
  lookAt(*window, panel(), "ratingfilters-1366.png");
}

TEST_F(RatingFiltersPanelLarge, PictureAt1920) {
  open();
  lookAt(*window, panel(), "ratingfilters-1920.png");
}

}  // namespace
}  // namespace zelkor::rating::uitest
