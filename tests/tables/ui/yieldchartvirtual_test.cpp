// The yield, form chart and virtual league sub-pages in the program's main
// window, driven as a user drives them, and the goal-minute chart drawn
// from its table; pictures of the three sub-pages at both screen sizes are
// kept under $ZK_GRAB_DIR.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <filesystem>
#include <fstream>

#include "app/navigation.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "football/matchstate.h"
#include "support/pictures.h"
#include "tables/formchart.h"
#include "tables/subpagetables.h"
#include "tables/ui/chartdrawing.h"
#include "tables/ui/formchartpanel.h"
#include "tables/ui/virtualleaguepanel.h"
#include "tables/ui/yieldpanel.h"
#include "tables/worktables.h"
#include "tablesui.h"
#include "ui/tablechart.h"

namespace zelkor::tables::uitest {
namespace {

using zelkor::ui::GridView;
using ui::FormChartPanel;
using ui::VirtualLeaguePanel;
using ui::YieldPanel;
using ui::drawGoalMinuteChart;
using zelkor::testing::Prompt;

enum { Team = 1 };

QTabWidget* tabs(InWindow& w) { return w.page().findChild<QTabWidget*>("pgfView"); }
void chooseTab(InWindow& w, int position) {
  tabs(w)->setCurrentIndex(position - 1);
  QApplication::processEvents();
}
template <class W>
W* in(QWidget* root, const char* name) {
  auto* c = root->findChild<W*>(name);
  if (!c) throw std::runtime_error(std::string("no control ") + name);
  return c;
}

// ---- yield ----

TEST(YieldChartVirtualPages, YieldSettingRefreshSortAndExport) {
  InWindow w;
  w.clickNode("01_1_25");
  chooseTab(w, subpage::pagyield);
  YieldPanel* y = w.page().yieldPanel();
  GridView* grid = y->grid();
  ASSERT_TRUE(y->container()->isVisible());
  const int teams = teamsOf(w.ctx(), "0101", "25");
  ASSERT_EQ(rows(grid), teams);
  // The yield table is a file of the data folder, made from its layout.
  EXPECT_TRUE(std::filesystem::exists(w.folder.work() / "baze" / "yield.dbf"));
  EXPECT_EQ(header(grid, 4), "Yield (%) team");
  // Ordered by the team-win yield.
  for (int r = 1; r < rows(grid); ++r) EXPECT_GE(cell(grid, r - 1, 4).toDouble(), cell(grid, r, 4).toDouble());

  // A setting empties the table and marks Refresh; Refresh calculates.
  auto* refresh = in<QPushButton>(y, "cmdCalculate");
  chooseInList(y, "cmbvenue", 1);  // Home
  EXPECT_EQ(rows(grid), 0);
  EXPECT_TRUE(refresh->styleSheet().contains("rgb(80,143,130)"));
  in<QDoubleSpinBox>(y, "spnodd1")->setValue(40);  // a typed value above the top comes back to it
  EXPECT_DOUBLE_EQ(in<QDoubleSpinBox>(y, "spnodd1")->value(), 10.00);
  in<QDoubleSpinBox>(y, "spnodd1")->setValue(1.00);
  clickButton(y, "cmdCalculate");
  EXPECT_FALSE(refresh->styleSheet().contains("rgb(80,143,130)"));
  ASSERT_EQ(rows(grid), teams);
  // Home games only: no team counts more than its half of the season.
  for (int r = 0; r < rows(grid); ++r) EXPECT_LE(cell(grid, r, 3).toInt(), teams);

  // "Team" sorts by name and numbers the places again; "Pl." does nothing.
  clickHeader(grid, 1);
  for (int r = 1; r < rows(grid); ++r) {
    EXPECT_LE(cell(grid, r - 1, 1), cell(grid, r, 1));
    EXPECT_EQ(cell(grid, r, 0).toInt(), r + 1);
  }
  const QString first = cell(grid, 0, 1);
  clickHeader(grid, 0);
  EXPECT_EQ(cell(grid, 0, 1), first);

  // The export: the save question, then "Seems to be OK!".
  w.prompter.take();
  const Path file = w.folder.work() / "yield.xls";
  w.prompter.saves.push_back(file.string());
  clickButton(y, "cmdexport");
  EXPECT_EQ(w.prompter.prompts.back().kind, "tell");
  EXPECT_EQ(w.prompter.take(), std::vector<std::string>{"Export.: Seems to be OK!"});
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  // A file that cannot be written: the message alone, the table unchanged.
  w.prompter.saves.push_back((w.folder.work() / "no-such-folder" / "yield.xls").string());
  clickButton(y, "cmdexport");
  EXPECT_EQ(w.prompter.take(),
            std::vector<std::string>{"Export: Please be sure the file where you want to export is not opened!"});
  EXPECT_EQ(rows(grid), teams);
  // Cancelled: nothing.
  clickButton(y, "cmdexport");
  EXPECT_TRUE(w.prompter.take().empty());
  const Prompt& asked = w.prompter.prompts.back();
  EXPECT_EQ(asked.kind, "save");
  EXPECT_EQ(asked.title, "Excel file:");
  EXPECT_EQ(asked.text, "ZelkorExport.xls");
}

// The longest league name of the catalogue beside the league tree at 1366
// pixels: the league and team columns show their texts whole.
TEST(YieldChartVirtualPages, YieldNamesAreNeverCut) {
  InWindow w;
  w.clickNode("01_1_25");
  chooseTab(w, subpage::pagyield);
  GridView* grid = w.page().yieldPanel()->grid();
  ASSERT_GT(rows(grid), 0);
  Table& yield = w.ctx().tables().at(slot::yield);
  yield.forEach([&](int r) { yield.setStr(yield.field("league"), r, "Saudi Arabia-Saudi Professional League"); });
  clickHeader(grid, 1);  // the sort fills the grid again
  const QFontMetrics fm(grid->font());
  EXPECT_EQ(cell(grid, 0, 2).trimmed(), "Saudi Arabia-Saudi Professional League");
  for (int r = 0; r < rows(grid); ++r) {
    EXPECT_GE(grid->columnWidth(1), fm.horizontalAdvance(cell(grid, r, 1)) + 4) << r;
    EXPECT_GE(grid->columnWidth(2), fm.horizontalAdvance(cell(grid, r, 2)) + 4) << r;
  }
}

// ---- form chart ----

TEST(YieldChartVirtualPages, FormChartButtonsTrendsAndClear) {
  InWindow w;
  w.clickNode("01_1_25");
  chooseTab(w, subpage::PagELO);
  FormChartPanel* f = w.page().formChartPanel();
  ASSERT_TRUE(f->container()->isVisible());
  const auto& t = w.state().tables;
  // Opening it built the chart and clicked team button 1.
  EXPECT_FALSE(t.vpresetchart);
  EXPECT_TRUE(t.graficelo[0]);
  ASSERT_EQ(f->chart()->lines().size(), 1u);
  EXPECT_EQ(f->chart()->lines()[0].colour, QColor(255, 0, 0));
  auto* b1 = in<QPushButton>(f->container(), "cmdelo101");
  EXPECT_TRUE(b1->text().startsWith("01. "));
  EXPECT_TRUE(b1->styleSheet().contains(QColor(255, 0, 0).name()));
  EXPECT_TRUE(b1->styleSheet().contains(QColor(Qt::white).name()));  // position 1 writes white

  // The best trends: the five highest forms, in their colours.
  clickButton(f->container(), "cmdbestform");
  EXPECT_TRUE(w.prompter.take().empty());
  EXPECT_EQ(std::count(t.graficelo.begin(), t.graficelo.end(), true), 5);
  ASSERT_EQ(f->chart()->lines().size(), 5u);
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(t.graficelo[size_t(t.vpformaelo[size_t(k)].position - 1)]);
  // "Clear chart": no line, every button grey.
  clickButton(f->container(), "cmddeselect");
  EXPECT_TRUE(f->chart()->lines().empty());
  EXPECT_EQ(std::count(t.graficelo.begin(), t.graficelo.end(), true), 0);
  EXPECT_TRUE(b1->styleSheet().contains(QColor(212, 208, 200).name()));

  // A period change keeps the selection; a measure change clears it and
  // puts the period back on "Current season".
  clickButton(f->container(), "cmdelo103");
  chooseInList(f, "cmbrange", 9);  // "All seasons"
  EXPECT_TRUE(t.graficelo[2]);
  EXPECT_GT(w.ctx().tables().at(slot::graficelo).count(), 38);
  chooseInList(f, "cmbrange", 24);  // "Between 2 seasons"
  EXPECT_TRUE(in<QSpinBox>(f, "spnseason1")->isVisible());
  chooseInList(f, "cmbdata", 3);  // corners
  EXPECT_EQ(std::count(t.graficelo.begin(), t.graficelo.end(), true), 0);
  EXPECT_EQ(in<QComboBox>(f, "cmbrange")->currentIndex(), 0);
  EXPECT_TRUE(in<QSpinBox>(f, "spnseason1")->isVisible());

  // A reversed season range keeps no game: nothing to draw.
  w.prompter.take();
  chooseInList(f, "cmbrange", 24);
  in<QSpinBox>(f, "spnseason1")->setValue(2020);
  in<QSpinBox>(f, "spnseason2")->setValue(2018);
  EXPECT_TRUE(w.prompter.take().empty());  // the spinners wait for Refresh
  clickButton(f, "cmdrefresh");
  EXPECT_EQ(w.prompter.take(), std::vector<std::string>{"Info.: Not enough data!"});
  EXPECT_EQ(w.ctx().tables().at(slot::graficelo).count(), 0);
  // The best trends over it say so once, not at each of their drawings.
  clickButton(f->container(), "cmdbestform");
  EXPECT_EQ(w.prompter.take(), std::vector<std::string>{"Info.: Not enough data!"});
  chooseInList(f, "cmbrange", 9);  // "All seasons" again

  // Four teams only: the fifth is missing, the message follows.
  auto& state = w.state().tables;
  state.vpformaelo.resize(4);
  state.vpnumarechipeelo = 4;
  clickButton(f->container(), "cmdbestform");
  EXPECT_EQ(std::count(t.graficelo.begin(), t.graficelo.end(), true), 4);
  EXPECT_EQ(w.prompter.take(),
            std::vector<std::string>{"Info: The number of selected teams is too big and this feature is not available"});
}

// ---- virtual league ----

struct Virtual {
  InWindow w;
  VirtualLeaguePanel* v;
  Virtual() : v(nullptr) {
    w.window().navigation().navigation().nodeClick("66_1_25");
    QApplication::processEvents();
    v = w.page().virtualLeaguePanel();
    v->setShowPause(0);
    v->setPlaySeed(2025);
  }
  // Virtual games of the match table by state.
  int games(char state) {
    const Table& m = w.ctx().tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    return m.countIf([&](int r) {
      return m.raw(f.codmeci, r).substr(0, 4) == codes::kVirtualLeagueCode && m.raw(f.stare, r)[0] == state;
    });
  }
};

TEST(YieldChartVirtualPages, VirtualLeagueShowPlayAndTheStandings) {
  Virtual s;
  InWindow& w = s.w;
  EXPECT_EQ(w.page().subPage(), subpage::Page1);
  EXPECT_FALSE(s.v->playEnabled());
  const int scheduled = s.games('S');
  ASSERT_GT(scheduled, 10);
  EXPECT_EQ(in<QComboBox>(s.v, "cmbmyteamv")->count(), codes::kVirtualTeams);
  EXPECT_EQ(w.state().tables.vpmyteamv, "66001");

  // The next round only, minute by minute.
  in<QCheckBox>(s.v, "chkgames")->setChecked(false);
  clickButton(s.v, "cmdshownextround");
  EXPECT_TRUE(s.v->playEnabled());
  const int round = rows(w.page().gamesGrid());
  EXPECT_EQ(round, 10);
  clickButton(s.v, "optplay_2");
  clickButton(s.v, "cmdplay");
  EXPECT_FALSE(s.v->playEnabled());
  EXPECT_FALSE(in<QLabel>(s.v, "lblmin")->isVisible());
  EXPECT_EQ(s.games('S'), scheduled - 10);
  EXPECT_EQ(w.state().tables.vpplaynow, 0);

  // Every remaining game with final results: the standings of 6601 then
  // hold every game.
  in<QCheckBox>(s.v, "chkgames")->setChecked(true);
  clickButton(s.v, "cmdshownextround");
  EXPECT_EQ(rows(w.page().gamesGrid()), scheduled - 10);
  clickButton(s.v, "optplay_1");
  clickButton(s.v, "cmdplay");
  EXPECT_EQ(s.games('S'), 0);
  EXPECT_FALSE(s.v->playEnabled());
  const GridView* st = w.page().standingsGrid();
  ASSERT_EQ(rows(st), codes::kVirtualTeams);
  int played = 0;
  for (int r = 0; r < rows(st); ++r) played += cell(st, r, 2).toInt();
  EXPECT_EQ(played, 2 * s.games('J'));
  // The own team's row is bold.
  bool own = false;
  const std::string ownName = in<QComboBox>(s.v, "cmbmyteamv")->itemText(0).toStdString();
  for (int r = 0; r < rows(st); ++r)
    if (cell(st, r, Team).trimmed().toStdString() == ownName) own = bold(st, r, Team);
  EXPECT_TRUE(own);
}

TEST(YieldChartVirtualPages, VirtualLeagueOwnTeamHelpAndWhatDisablesPlay) {
  Virtual s;
  InWindow& w = s.w;
  clickButton(s.v, "cmdshownextround");
  ASSERT_TRUE(s.v->playEnabled());
  // A team click in the standings replaces the games list.
  clickCell(w.page().standingsGrid(), 0, Team);
  EXPECT_FALSE(s.v->playEnabled());
  clickButton(s.v, "cmdshownextround");
  clickButton(s.v, "cmdrefresh");
  EXPECT_FALSE(s.v->playEnabled());
  // The Tables button for the virtual league shows this sub-page, Play off.
  clickButton(s.v, "cmdshownextround");
  w.clickToolbar("cmdTables");
  EXPECT_EQ(w.page().subPage(), subpage::Page1);
  EXPECT_FALSE(s.v->playEnabled());

  // Another own team: the standings refreshed with it in bold.
  chooseInList(s.v, "cmbmyteamv", 2);
  EXPECT_EQ(w.state().tables.vpmyteamv, "66003");
  // Help: the own team's coming games gain the points, again at each choice.
  const Table& m = w.ctx().tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  auto sumOwn = [&] {
    double sum = 0;
    m.forEach([&](int r) {
      if (football::isPlayed(m.raw(f.stare, r))) return;
      if (m.str(f.codechipa1, r) == "66003") sum += m.num(f.elohomeo, r);
      if (m.str(f.codechipa2, r) == "66003") sum += m.num(f.eloawayo, r);
    });
    return sum;
  };
  const int coming = m.countIf([&](int r) {
    return !football::isPlayed(m.raw(f.stare, r)) && (m.str(f.codechipa1, r) == "66003" || m.str(f.codechipa2, r) == "66003");
  });
  const double before = sumOwn();
  chooseInList(s.v, "cmbmyteamhelp", 2);  // 100
  chooseInList(s.v, "cmbmyteamhelp", 4);  // 200
  EXPECT_EQ(sumOwn(), before + 300 * coming);

  // Manage/Reset: the settings page, then the own-team list anew.
  clickButton(s.v, "cmdVirtual");
  EXPECT_EQ(w.state().pages.vpbutonactiv, "Settings");
  EXPECT_EQ(w.state().tables.vpmyteamv, "66001");
}

// ---- the goal-minute chart ----

TEST(YieldChartVirtualPages, GoalMinuteChartDrawsItsLines) {
  Table t("graficgoals", {N("minut", 3), N("league", 5), N("home", 5), N("away", 5)});
  for (int minute = 1; minute <= 90; ++minute) {
    const int r = t.append();
    t.setNum(t.field("minut"), r, minute);
    t.setNum(t.field("home"), r, minute % 4);
    t.setNum(t.field("away"), r, minute % 3);
    t.setNum(t.field("league"), r, minute == 60 ? 37 : minute % 4 + minute % 3);
  }
  zelkor::ui::TableChart chart;
  drawGoalMinuteChart(chart, t, 2, false);
  ASSERT_EQ(chart.lines().size(), 2u);
  EXPECT_EQ(chart.lines()[0].colour, QColor(255, 0, 0));
  EXPECT_EQ(chart.lines()[1].colour, QColor(0, 0, 255));
  EXPECT_EQ(chart.lines()[0].points.size(), 90 - 22);  // zeros left out
  EXPECT_EQ(chart.axisMinimum(), 0);
  EXPECT_EQ(chart.axisMaximum(), 42);
  EXPECT_TRUE(chart.rowLabels().contains("45"));
  drawGoalMinuteChart(chart, t, 1, true);
  ASSERT_EQ(chart.lines().size(), 1u);
  EXPECT_EQ(chart.lines()[0].colour, QColor(0, 128, 0));
}

// ---- how they look ----

TEST(YieldChartVirtualPages, FitBothScreenSizes) {
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    SCOPED_TRACE(size.width());
    const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
    {
      InWindow w(size);
      w.clickNode("01_1_25");
      chooseTab(w, subpage::pagyield);
      expectControlsFit(&w.window(), w.page().yieldPanel());
      // The grid shows every column without sideways scrolling.
      GridView* g = w.page().yieldPanel()->grid();
      int width = 0;
      for (int c = 0; c < g->model()->columnCount(); ++c) width += g->columnWidth(c);
      EXPECT_LE(width, g->viewport()->width());
      zelkor::testing::keepPicture(w.window().grab(), "yield-" + tag + ".png");
      chooseTab(w, subpage::PagELO);
      clickButton(w.page().formChartPanel()->container(), "cmdbestform");
      expectControlsFit(&w.window(), w.page().formChartPanel());
      expectControlsFit(&w.window(), w.page().formChartPanel()->container());
      zelkor::testing::keepPicture(w.window().grab(), "formchart-" + tag + ".png");
    }
    Virtual s;
    s.w.window().resize(size);
    QApplication::processEvents();
    clickButton(s.v, "cmdshownextround");
    expectControlsFit(&s.w.window(), s.v);
    zelkor::testing::keepPicture(s.w.window().grab(), "virtual-" + tag + ".png");
  }
}

}  // namespace
}  // namespace zelkor::tables::uitest
