// The goal-sequence and breakdown views of the advanced goals window over
// the small generated folder: a refused run keeping the results shown,
// the views' visibility after each button, the goal-sequence grid's look
// and Date sort, the breakdown grid's sorts, ticks, filter and colours,
// the actions' spinners, and the export of every view read back by xlrd.

#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "advancedgoals/goalsequence.h"
#include "advancedgoals/ui/breakdownpanel.h"
#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/goalsgrid.h"
#include "advancedgoals/ui/viewspanel.h"
#include "support/faultyfiles.h"
#include "support/matchrecord.h"
#include "support/tempdir.h"
#include "windowfixture.h"

namespace zelkor::advancedgoals::uitest {
namespace {

// Drives the window through its own buttons and compares what its grids show with the tables
// behind them. Tests start from open(), where no run has been made, or calculated(), where one
// has, and then press controls by name. Grid rows count from 0 and table records from 1, so
// recordAt() links the two wherever a cell is compared with a field. Exports go to one fixed path,
// handed over as a queued prompter answer. Each export replaces the last, so sheet() must be read
// straight after exportTo().
class AgsViews : public WindowFixture {
 protected:
  // isVisibleTo(w) answers whether the child would show if w did, so a hidden top window does not
  // matter. A name that finds nothing also answers false, hence the recorded failure: without it a
  // misspelt name would pass as hidden.
  static bool shown(QWidget* w, const char* name) {
    QWidget* c = w->findChild<QWidget*>(name);
    EXPECT_TRUE(c) << name;
    return c && c->isVisibleTo(w);
  }
  Table& breakdown() { return ctx().tables().at(slot::goalsleaguepage3); }
  Table& nappel() { return ctx().tables().at(slot::nappel); }
  Path file() const { return pw.folder.work() / "out" / "ZelkorExport.xls"; }
  // Reads the exported file with a small Python script that prints one line per row, cells joined
  // by '|'. Error output is merged in, so a traceback turns up as rows and fails the size checks.
  // The split drops an empty last cell ("a|b|" gives two cells), which is why the tests count
  // columns on the row of field names. The script lands in the folder that exportTo() creates.
  std::vector<std::vector<std::string>> sheet() {
    const Path script = pw.folder.work() / "out" / "read.py";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // Python opens the script.
    std::ofstream(script) << "import sys, xlrd\n"
                             "sh = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                             "for r in range(sh.nrows):\n"
                             "    print('|'.join(str(sh.cell_value(r, c)) for c in range(sh.ncols)))\n";
    std::istringstream out(
        zelkor::testing::runOutput("/usr/bin/python3 " + script.string() + " " + file().string() + " 2>&1"));
    std::vector<std::vector<std::string>> rows;
    for (std::string l; std::getline(out, l);) {
      std::vector<std::string> cells;
      std::istringstream in(l);
      for (std::string c; std::getline(in, c, '|');) cells.push_back(c);
      rows.push_back(cells);
    }
    return rows;
  }
  void exportTo(ui::AgsWindow& w) {
    std::filesystem::create_directories(file().parent_path());
    // Queued before the click, because the export asks for its path while the click is being
    // handled.
    pw.prompter.saves.push_back(file().string());
    click(&w, "cmdexport");
  }
};

TEST_F(AgsViews, ARefusedRunKeepsTheResultsShown) {
  auto w = calculated();
  const int kept = games().count();
  // With no games to begin with, the equal counts below would prove nothing.
  ASSERT_GT(kept, 0);
  option(w.get(), "Optandor", 3);
  child<QLineEdit>(w.get(), "txtandor")->setText("C1");
  // The refusal has to come before anything is cleared: the games table, its grid and the interval
  // table are all looked at afterwards.
  EXPECT_FALSE(w->calculate());
  EXPECT_EQ(games().count(), kept);
  EXPECT_EQ(w->gamesGrid().model()->rowCount(), kept);
  EXPECT_GT(ctx().tables().at(slot::goalsintervalpage3).count(), 0);
}

TEST_F(AgsViews, EachButtonShowsItsViewAndItsControls) {
  auto w = open();
  EXPECT_FALSE(child<QPushButton>(w.get(), "cmdleagues")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(w.get(), "cmdgoalsags")->isEnabled());
  EXPECT_FALSE(child<QComboBox>(w.get(), "cmbteams")->isEnabled());
  ASSERT_TRUE(w->calculate());
  struct Step {
    const char* button;
    std::vector<const char*> shownNames, hiddenNames;
    int tableType;
    const char* kind;
  };
  // The steps run in this order on one window, so each also tests what the view before it left
  // behind. Teams comes after leagues and again after seasons, and leagues again after the games
  // table. A control listed as hidden was often shown by an earlier step.
  const std::vector<Step> steps = {
      {"cmdleagues", {"grdleaguespage3", "cntfilters", "cmdremove", "cmdkeep", "cmdmyleagues", "spnmyleagues"},
       {"grdgoalspage3", "grdgoals", "cmdmyteams", "optgoalsdiff", "cmdmorecolumns"}, 3, "leagues"},
      {"cmdteams", {"grdleaguespage3", "cmdremove", "cmdmyteams", "spnmyteams"}, {"cmdmyleagues", "spnmyleagues"}, 3,
       "teams"},
      {"cmdseasons", {"grdleaguespage3", "cmdmyleagues"}, {"grdgoals", "cmdmyteams", "spnmyteams"}, 3, "leagues"},
      {"cmdteams", {"cmdmyteams"}, {}, 3, "teams"},
      {"cmdgoalsags", {"grdgoals", "optgoalsdiff", "cmdmyteams"},
       {"grdleaguespage3", "cntfilters", "cmdremove", "cmdkeep", "cmdmyleagues", "grdgoalspage3"}, 4, "teams"},
      {"cmdtable", {"grdgoalspage3", "optgoalsdiff"}, {"grdgoals", "grdleaguespage3", "cmdremove", "cmdmyteams"}, 1,
       "x"},
      {"cmdleagues", {"grdleaguespage3"}, {"optgoalsdiff"}, 3, "leagues"},
      {"cmdmarkets", {"grdgoalspageinterval3"}, {"grdleaguespage3", "cntfilters", "cmdkeep"}, 2, "x"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    click(w.get(), s.button);
    for (const char* n : s.shownNames) EXPECT_TRUE(shown(w.get(), n)) << n;
    for (const char* n : s.hiddenNames) EXPECT_FALSE(shown(w.get(), n)) << n;
    EXPECT_EQ(w->state().vptabletype, s.tableType);
    EXPECT_EQ(w->state().vpleaguesteams, s.kind);
    // Leagues and teams share this one grid: column 3 reads "Home" for leagues and "Won" for
    // teams, so the headers must change with the button.
    zelkor::ui::GridView* g = w->views().breakdownPanel()->grid();
    if (std::string(s.button) == "cmdteams") {
      EXPECT_EQ(g->model()->headerData(3, Qt::Horizontal).toString(), "Won");
      EXPECT_EQ(g->model()->headerData(5, Qt::Horizontal).toString(), "Lost");
    }
    if (std::string(s.button) == "cmdleagues") {
      EXPECT_EQ(g->model()->headerData(3, Qt::Horizontal).toString(), "Home");
    }
    // Season rows name no league: the buttons that need one are off.
    const bool seasons = std::string(s.button) == "cmdseasons";
    if (s.tableType == 3) {
      EXPECT_EQ(child<QPushButton>(w.get(), "cmdremove")->isEnabled(), !seasons);
    }
  }
  // A new run returns to the games and hides the goal count.
  ASSERT_TRUE(w->calculate());
  EXPECT_FALSE(shown(w.get(), "optgoalsdiff"));
  EXPECT_FALSE(shown(w.get(), "grdleaguespage3"));
}

TEST_F(AgsViews, TheGoalSequenceGridShowsItsCountsAndSortsByDate) {
  auto w = calculated();
  ui::GoalsGrid* g = w->views().goalsGrid();
  // Stays attached to the model for the whole test and checks its consistency at every change. In
  // Warning mode it logs a broken rule and does not fail the test by itself.
  QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  EXPECT_EQ(g->model()->rowCount(), 0);  // before the first build
  click(w.get(), "cmdgoalsags");
  EXPECT_EQ(g->model()->columnCount(), ui::kGoalsColumns);
  EXPECT_EQ(g->frozenColumns(), ui::kGoalsFrozen);
  // The summary rows come first and belong to the same table, so the game rows start at index
  // kSummaryRows.
  ASSERT_EQ(g->model()->rowCount(), games().count() + kSummaryRows);
  for (int row = 0; row < kSummaryRows; ++row)
    for (int c : {1, 2, 10, 30, 48}) {
      EXPECT_EQ(cell(g, row, c, Qt::BackgroundRole).value<QColor>(), QColor(230, 230, 230)) << row << " " << c;
      EXPECT_EQ(cell(g, row, 2, Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 255));
    }
  // A game whose goals fell home, home, away (a 2-1 in that order).
  Table& t = nappel();
  int found = -1;
  for (int row = kSummaryRows; row < g->model()->rowCount() && found < 0; ++row) {
    const int r = g->tableModel().recordAt(row);
    // Each field holds the side that scored that goal: 1 home, 2 away, 0 no such goal. A 2-1 with
    // the away goal last therefore reads 1, 1, 2, 0.
    if (t.num(t.field("tg1h"), r) == 1 && t.num(t.field("tg2h"), r) == 1 && t.num(t.field("tg3h"), r) == 2 &&
        t.num(t.field("tg4h"), r) == 0)
      found = row;
  }
  ASSERT_GE(found, 0);
  const QColor home(255, 240, 230), away(230, 240, 255), white(255, 255, 255);
  // Reads the cell anew at each call, so the same row can be checked again after the option below
  // changes the colours.
  auto bg = [&](int c) { return cell(g, found, c, Qt::BackgroundRole).value<QColor>(); };
  // Goal k stands in column 6 + k of the first block, 20 + k of the home block and 34 + k of the
  // away block. For this 2-1, columns 7 to 9 are coloured by scorer, 21 and 22 are filled for the
  // home side, and only 35 for the away side.
  EXPECT_EQ(bg(7), home);
  EXPECT_EQ(bg(8), home);
  EXPECT_EQ(bg(9), away);
  EXPECT_EQ(bg(10), white);
  EXPECT_EQ(bg(21), home);   // the home block, 1st and 2nd
  EXPECT_EQ(bg(22), home);
  EXPECT_EQ(bg(23), white);
  EXPECT_EQ(bg(35), away);   // the away block, 1st
  EXPECT_EQ(bg(36), white);
  option(w.get(), "optgoalsdiff", 2);  // "H": the first block repeats the home block
  EXPECT_EQ(bg(7), home);
  EXPECT_EQ(bg(8), home);
  // Column 9 held the away goal. With only the two home goals repeated in this block, it has to go
  // back to white.
  EXPECT_EQ(bg(9), white);
  EXPECT_EQ(cell(g, found, 7).toString(), cell(g, found, 21).toString());

  // The Date sort: N -> ascending (D) -> descending (A) -> ascending.
  auto days = [&] {
    std::vector<int32_t> v;
    const int32_t* d = t.days(t.field("datameci"));
    // The array of days counts from 0 and records from 1, hence the - 1.
    for (int row = 0; row < g->model()->rowCount(); ++row) v.push_back(d[g->tableModel().recordAt(row) - 1]);
    return v;
  };
  EXPECT_EQ(g->dateState(), 'N');
  for (int click = 0; click < 3; ++click) {
    SCOPED_TRACE(click);
    g->sortByDate();
    const auto v = days();
    // Whatever the direction, the summary rows keep their places on top; a sort over the whole
    // table would mix them with the games.
    for (int row = 0; row < kSummaryRows; ++row)
      EXPECT_EQ(t.str(t.field("league"), g->tableModel().recordAt(row)),
                (std::vector<std::string>{"Minimum", "Maximum", "Average", "Standard Dev."}[size_t(row)]));
    const bool ascending = click != 1;
    // The comparison is strict, so games on the same day pass in either direction. The summary
    // rows are left out, as they do not take part in the order.
    EXPECT_TRUE(std::is_sorted(v.begin() + kSummaryRows, v.end(),
                               [&](int32_t a, int32_t b) { return ascending ? a < b : a > b; }));
    // Once a sort has run, the letter names the direction of the next click: 'D' stands after an
    // ascending sort and 'A' after a descending one.
    EXPECT_EQ(g->dateState(), ascending ? 'D' : 'A');
  }
}

TEST_F(AgsViews, TheBreakdownGridSortsTicksFiltersAndColours) {
  auto w = calculated();
  click(w.get(), "cmdteams");
  ui::BreakdownPanel* p = w->views().breakdownPanel();
  zelkor::ui::GridView* g = p->grid();
  QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  Table& t = breakdown();
  ASSERT_GT(t.count(), 2);
  const Field home = t.field("home_ft"), name = t.field("league"), tick = t.field("lineselect");
  // Collects the field in the grid's order and only for the rows the grid shows, so it follows
  // both the sort and the filter.
  auto column = [&](Field f) {
    std::vector<double> v;
    for (int row = 0; row < g->model()->rowCount(); ++row) v.push_back(t.num(f, g->tableModel().recordAt(row)));
    return v;
  };
  // Three clicks on "Home": descending, ascending, descending.
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(p->sortBy(3));
    const auto v = column(home);
    if (k == 1) { EXPECT_TRUE(std::is_sorted(v.begin(), v.end())); }
    else { EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend())); }
  }
  // "Draw" starts on its own state; the name sorts ascending first.
  ASSERT_TRUE(p->sortBy(4));
  // After three clicks on "Home" its next turn would be ascending. "Draw" still comes out
  // descending, which a state shared between the columns would not give.
  const auto draw = column(t.field("draw_ft"));
  EXPECT_TRUE(std::is_sorted(draw.rbegin(), draw.rend()));
  ASSERT_TRUE(p->sortBy(2));
  std::vector<std::string> names;
  for (int row = 0; row < g->model()->rowCount(); ++row) names.push_back(t.str(name, g->tableModel().recordAt(row)));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

  // A tick by a click; "S" under a filter ticks only the rows shown.
  p->clickRecord(g->tableModel().recordAt(0));
  const int first = g->tableModel().recordAt(0);
  EXPECT_TRUE(t.flag(tick, first));
  // Column 0 shows the tick as a colour: red for the ticked row, green for its unticked neighbour.
  EXPECT_EQ(cell(g, 0, 0, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
  EXPECT_EQ(cell(g, 1, 0, Qt::BackgroundRole).value<QColor>(), QColor(0, 170, 0));
  p->clickRecord(first);
  EXPECT_FALSE(t.flag(tick, first));
  // "Filtered:" at most the median hides the larger rows.
  std::vector<double> kept = column(t.field("games"));
  std::sort(kept.begin(), kept.end());
  // Takes the element at half the size: counts 2, 3, 5, 9 give index 2, so the bound is 5 and the
  // row with 9 is hidden. The data needs at least one row above the bound, or the ASSERT_LT below
  // stops the test.
  const int bound = int(kept[kept.size() / 2]);
  p->changeBound(15, bound);
  const std::vector<int> visible = p->shownRows();
  ASSERT_LT(int(visible.size()), t.count());
  EXPECT_EQ(g->model()->rowCount(), int(visible.size()));
  p->clickTickHeader();
  // Walks the whole table and not the grid, so a tick set on a hidden row is caught. The single
  // tick from before was taken off again, so every tick found comes from the header.
  t.forEach([&](int r) {
    const bool inView = std::find(visible.begin(), visible.end(), r) != visible.end();
    EXPECT_EQ(t.flag(tick, r), inView) << r;
  });
  // A sort keeps the filter and the ticks with their rows.
  const int tickedBefore = t.countIf([&](int r) { return t.flag(tick, r); });
  ASSERT_TRUE(p->sortBy(19));
  EXPECT_EQ(int(p->shownRows().size()), int(visible.size()));
  EXPECT_EQ(t.countIf([&](int r) { return t.flag(tick, r); }), tickedBefore);
  // A new breakdown clears the ticks, not the state of "S": it unticks next.
  click(w.get(), "cmdteams");
  EXPECT_EQ(t.countIf([&](int r) { return t.flag(tick, r); }), 0);
  EXPECT_FALSE(p->nextTickHeaderTicks());
  EXPECT_EQ(g->model()->rowCount(), t.count());  // every breakdown starts unfiltered

  // Yield colours after a switch of the type, without a new breakdown.
  const int row = [&] {
    for (int r = 0; r < g->model()->rowCount(); ++r)
      if (t.num(home, g->tableModel().recordAt(r)) > 0) return r;
    return -1;
  }();
  ASSERT_GE(row, 0);
  EXPECT_EQ(cell(g, row, 3, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
  choose(w.get(), "cmbtiptabel", 3);
  EXPECT_EQ(w->state().vpagstiplabel, 3);
  EXPECT_EQ(cell(g, row, 3, Qt::BackgroundRole).value<QColor>(), QColor(210, 255, 210));
  // A cell that gives no background yields an invalid QColor, which is not the same as white.
  EXPECT_FALSE(cell(g, row, 9, Qt::BackgroundRole).value<QColor>().isValid());  // BTTS: the grid's own
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnhome1")->value(), -100);
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnhome2")->value(), 500);
  EXPECT_EQ(g->model()->rowCount(), t.count());  // the type applies nothing
  click(w.get(), "cntfilters.cmdfilter");
  EXPECT_EQ(child<QSpinBox>(w.get(), "spngames2")->value(), 10000);
}

TEST_F(AgsViews, TheListSpinnersShowWhetherTheirListIsFree) {
  // Both settings are written before open(), because the spinner already has its value and colour
  // when the window stands. Changing the value afterwards must recolour it at once.
  ctx().settings().settingswrite("MyTeams", "01001");
  ctx().settings().settingswrite("MyTeams1", "");
  auto w = open();
  auto* teams = child<QSpinBox>(w.get(), "spnmyteams");
  EXPECT_EQ(teams->value(), 2);
  EXPECT_TRUE(teams->styleSheet().contains("rgb(0,170,0)"));
  teams->setValue(1);
  EXPECT_TRUE(teams->styleSheet().contains("rgb(255,0,0)"));
}

TEST_F(AgsViews, EveryViewExportsItsRowsAndFields) {
  auto w = open();
  // Before any run: the field names only.
  exportTo(*w);
  auto rows = sheet();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].size(), 36u);
  EXPECT_EQ(rows[0][0], "league");
  EXPECT_EQ(pw.prompter.prompts.back().text, "Export done!");
  ASSERT_TRUE(w->calculate());

  // The games in the grid's order.
  w->gamesGrid().sortBy(5);
  exportTo(*w);
  rows = sheet();
  // One row more than the games, for the field names in row 0; the first game is therefore
  // rows[1].
  ASSERT_EQ(int(rows.size()), games().count() + 1);
  const int firstShown = w->gamesGrid().tableModel().recordAt(0);
  EXPECT_EQ(rows[1][4], games().str(games().field("txtechipa1"), firstShown));

  click(w.get(), "cmdmarkets");
  exportTo(*w);
  rows = sheet();
  EXPECT_EQ(rows[0].size(), size_t(ctx().tables().at(slot::goalsintervalpage3).fieldCount()));

  click(w.get(), "cmdleagues");
  ui::BreakdownPanel* p = w->views().breakdownPanel();
  p->changeBound(15, 1);  // "Filtered:" at most 1
  exportTo(*w);
  rows = sheet();
  // The table still holds every breakdown row, but the export carries only those that pass the
  // filter, plus the field names.
  EXPECT_EQ(int(rows.size()), int(p->shownRows().size()) + 1);
  EXPECT_EQ(rows[0].size(), size_t(breakdown().fieldCount()));

  click(w.get(), "cmdgoalsags");
  exportTo(*w);
  rows = sheet();
  EXPECT_EQ(rows[0].size(), 53u);
  // The table's count already includes the summary rows, so only the row of field names is added.
  EXPECT_EQ(int(rows.size()), nappel().count() + 1);
  EXPECT_EQ(rows[1][0], "Minimum");
  EXPECT_EQ(rows[0][11], "tg1");
}

// A game of 31 goals, 20 of them the home side's: its home and merged
// lists are cut in the games table, and the grid's hover text and the
// export give them whole; the away list fits and has no hover text.
TEST_F(AgsViews, ALongGamesListsShowAndExportWhole) {
  Table& m = ctx().tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  // Picks a game of league 0101 and season 24 that has a score and a goal list, so the edits below
  // change a record the run will use.
  const int rec = m.locate([&](int r) {
    return m.str(f.codmeci, r).substr(0, 4) == "0101" && m.str(f.sezonul, r) == "24" && m.num(f.scor1, r) >= 0 &&
           !m.str(f.mgolh, r).empty();
  });
  ASSERT_GT(rec, 0);
  const std::string code = m.str(f.codmeci, rec);
  std::string home, away, merged;  // the lists whole
  std::string h = zelkor::testing::goalString("-"), a = h;
  for (int k = 1; k <= 20; ++k) {
    // Minute m is character m - 1. Home goals fall at 3, 6, ... 60, written with two digits
    // ("03"), so the list is 20 * 2 + 19 = 59 characters long.
    h[size_t(3 * k - 1)] = '1';
    home += (home.empty() ? "" : ",") + QString("%1").arg(3 * k, 2, 10, QChar('0')).toStdString();
    merged += (merged.empty() ? "H" : ",H") + home.substr(home.size() - 2);
  }
  for (int k = 0; k < 11; ++k) {
    // Away goals fall at 62, 64, ... 82, all after the last home goal, so appending them keeps the
    // merged list in order of time. The away list is 11 * 2 + 10 = 32 characters, the merged one
    // 79 + 44 = 123.
    a[size_t(62 + 2 * k - 1)] = '1';
    away += (away.empty() ? "" : ",") + std::to_string(62 + 2 * k);
    merged += ",A" + std::to_string(62 + 2 * k);
  }
  // The scores must agree with the lists: 20 and 11 goals in all, and 15-0 at half-time, since the
  // home goals up to minute 45 are 45 / 3 = 15 and no away goal falls before 62. This has to be
  // stored before calculated() builds the games from it.
  m.updateRecord(rec, [&](Table& t, int r) {
    t.setStr(f.mgolh, r, h);
    t.setStr(f.mgola, r, a);
    t.setNum(f.scor1, r, 20);
    t.setNum(f.scor2, r, 11);
    t.setNum(f.scorp1, r, 15);
    t.setNum(f.scorp2, r, 0);
  });

  auto w = calculated();
  const Table& g = games();
  const int row = g.locate([&](int r) { return g.str(g.field("codmeci"), r) == code; });
  ASSERT_GT(row, 0);
  // 45 characters hold 15 minutes with their commas, so this cut ends on a comma. The merged list
  // loses just its last 3 of 123 characters.
  EXPECT_EQ(g.str(g.field("goalsh"), row), home.substr(0, 45));
  EXPECT_EQ(g.str(g.field("goalsha"), row), merged.substr(0, 120));
  // The grid: logical columns 22, 23 and 34 hold the lists.
  ui::GamesGrid& grid = w->gamesGrid();
  int shown = -1;
  for (int i = 0; i < grid.model()->rowCount(); ++i)
    if (grid.tableModel().recordAt(i) == row) shown = i;
  ASSERT_GE(shown, 0);
  // cell() counts columns from 0, so logical columns 22, 23 and 34 are 21, 22 and 33 here.
  EXPECT_EQ(cell(&grid, shown, 21, Qt::ToolTipRole).toString().toStdString(), home);
  EXPECT_EQ(cell(&grid, shown, 22, Qt::ToolTipRole).toString().toStdString(), away);  // whole in its field, cut by its column
  EXPECT_EQ(cell(&grid, shown, 33, Qt::ToolTipRole).toString().toStdString(), merged);
  EXPECT_EQ(cell(&grid, shown, 22).toString().toStdString(), away);

  exportTo(*w);
  const auto rows = sheet();
  ASSERT_EQ(int(rows.size()), g.count() + 1);
  ASSERT_EQ(rows[0][24], "goalsh");
  // The grid has not been sorted, so the export is in record order. Records count from 1 and the
  // field names take row 0, which makes the record number the sheet row as well.
  const auto& out = rows[size_t(row)];
  EXPECT_EQ(out[24], home);
  EXPECT_EQ(out[25], away);
  EXPECT_EQ(out[26], merged);
}

TEST_F(AgsViews, MoreRowsThanASheetHoldsAreRefusedBeforeTheDialog) {
  auto w = calculated();
  click(w.get(), "cmdgoalsags");
  // Fills the table up to 16385 rows whatever it held: with 200 rows, 16185 are added. It comes
  // after the click that builds the table, and no click that would rebuild it follows.
  nappel().appendBlank(16385 - nappel().count());
  const size_t before = pw.prompter.prompts.size();
  pw.prompter.answers.push_back(false);  // the text form is declined
  // Clicks directly and not through exportTo(), which would queue a path for a dialog that must
  // not open.
  click(w.get(), "cmdexport");
  ASSERT_EQ(pw.prompter.prompts.size(), before + 1);
  EXPECT_EQ(pw.prompter.prompts.back().kind, "ask");  // no dialog: the text form offered
  EXPECT_NE(pw.prompter.prompts.back().text.find("text file"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(AgsViews, KeepAndRemoveRecalculateWithTheirLists) {
  auto w = calculated();
  const int all = games().count();
  // A market filter on the games does not narrow a breakdown.
  w->markets().clickRow(std::max(0, rowOf(*w, "FT Draw")));
  click(w.get(), "cmdteams");
  Table& t = breakdown();
  int total = 0;
  t.forEach([&](int r) { total += int(t.num(t.field("games"), r)); });
  // With 100 games the teams' counts add up to 200. A breakdown narrowed by the market filter
  // would fall short.
  EXPECT_EQ(total, 2 * all);  // every game counts for both its teams
  // Keep the first team: the run keeps only its games.
  ui::BreakdownPanel* p = w->views().breakdownPanel();
  const int first = p->grid()->tableModel().recordAt(0);
  // The team is remembered by its code, as the runs below rebuild the breakdown and its record
  // numbers may change.
  const std::string team = t.str(t.field("codechipa"), first);
  p->clickRecord(first);
  click(w.get(), "cmdkeep");
  EXPECT_EQ(w->state().vpkeepteamsnew, team + ":");
  EXPECT_EQ(w->state().vpcalculatetype, mode::kNone);
  EXPECT_TRUE(shown(w.get(), "grdgoalspage3"));
  ASSERT_GT(games().count(), 0);
  games().forEach([&](int r) {
    EXPECT_TRUE(games().str(games().field("codechipa1"), r) == team || games().str(games().field("codechipa2"), r) == team);
  });
  // Remove clears the keep list: every team's games but that one's.
  click(w.get(), "cmdteams");
  // The breakdown now covers the kept games, which bring in the team's opponents too, so its row
  // is searched for again.
  const int again = t.locate([&](int r) { return t.str(t.field("codechipa"), r) == team; });
  ASSERT_GT(again, 0);
  p->clickRecord(again);
  click(w.get(), "cmdremove");
  // If the keep list stayed, the run would keep only this team's games and then exclude them all,
  // leaving none for the check below.
  EXPECT_EQ(w->state().vpkeepteamsnew, "");
  EXPECT_EQ(w->state().vpexcludedteamsnew, team + ":");
  EXPECT_GT(games().count(), 0);
  games().forEach([&](int r) {
    EXPECT_NE(games().str(games().field("codechipa1"), r), team);
    EXPECT_NE(games().str(games().field("codechipa2"), r), team);
  });
}

TEST_F(AgsViews, QuandrelWantsAPlayedGame) {
  auto w = open();
  // The window was only opened and no run made, so there is nothing to send.
  click(w.get(), "cmdsendtoquandrel");
  EXPECT_EQ(pw.prompter.prompts.back().text, "IMPORTANT!\nThere are no played games to be sent to Quandrel");
  EXPECT_EQ(pw.prompter.prompts.back().title, "Info");
}

TEST_F(AgsViews, AFailedWriteKeepsTheOlderFileWithTheMessage) {
  auto w = calculated();
  std::filesystem::create_directories(file().parent_path());
  ctx().files().writeAll(file(), "an older export");
  zelkor::testing::FaultyFiles faulty(ctx().files());
  Files* real = ctx().services().files;
  // The context holds a plain pointer to a local object. It has to be set back before the test
  // ends, because faulty is destroyed before the window is.
  ctx().services().files = &faulty;
  faulty.failWrite(1);
  exportTo(*w);
  ctx().services().files = real;
  // Proves the planned failure was really reached; the checks that follow depend on it.
  EXPECT_TRUE(faulty.failed());
  EXPECT_EQ(pw.prompter.prompts.back().icon, Icon::Error);
  EXPECT_EQ(pw.prompter.prompts.back().title, "Export");
  // rfind with position 0 can match only at the start, so this checks how the message begins and
  // leaves the rest open.
  EXPECT_EQ(pw.prompter.prompts.back().text.rfind("Please be sure the file where you want to export is not opened!", 0), 0u);
  EXPECT_EQ(ctx().files().readAll(file()), "an older export");
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest
