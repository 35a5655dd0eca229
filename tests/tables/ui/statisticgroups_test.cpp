// The Statistic tables and Group vs group sub-pages in the program's main
// window, driven as a user drives them: a season node, the sub-page's tab,
// the statistic and mode buttons with their lists, a team click and its
// colours, the header sorts; the groups built with the move buttons, the
// three modes, a team click, Reset; the warning before any selection; and
// how both look at the two screen sizes (pictures kept under
// $ZK_GRAB_DIR).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <set>

#include "app/ui/mainwindow.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "support/pictures.h"
#include "tables/subtables.h"
#include "tables/ui/groupspanel.h"
#include "tables/ui/marks.h"
#include "tables/ui/statisticpanel.h"
#include "tablesui.h"

namespace zelkor::tables::uitest {
namespace {

using zelkor::ui::GridView;
using ui::isMarked;

enum { Place = 0, Team = 1, Games = 2, Column4 = 3, Column5 = 4, Column6 = 5 };
enum { GHome = 3, GAway = 4, GFi = 5, GNal = 6, GHa = 7, GLf = 8 };
enum { GPlayed = 2, GWon = 3, GLost = 5, GH = 9, GA = 10 };

const QColor kWon(182, 250, 131), kDraw(243, 250, 131), kLost(250, 167, 131);

// A click on the sub-page's tab, as the user makes it; the milliseconds
// from the click to the repainted window.
double chooseTab(InWindow& w, int position) {
  auto* tabs = w.page().findChild<QTabWidget*>("pgfView");
  QTabBar* bar = tabs->tabBar();
  QApplication::processEvents();
  QElapsedTimer t;
  t.start();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(position - 1).center());
  QApplication::processEvents();
  return double(t.nsecsElapsed()) / 1e6;
}

QWidget* subPage(InWindow& w, const char* name) { return w.page().findChild<QWidget*>(name); }

uint64_t tableVersion(InWindow& w, int slotNumber) { return w.ctx().tables().at(slotNumber).version(); }

// A played game's colour from the team's side on the full-time score.
void expectResultColours(const GridView* games, const std::string& team) {
  ASSERT_GT(rows(games), 0);
  for (int r = 0; r < rows(games); ++r) {
    const bool home = cell(games, r, GHome).trimmed().toStdString() == team;
    ASSERT_TRUE(home || cell(games, r, GAway).trimmed().toStdString() == team) << r;
    const int mine = cell(games, r, home ? GFi : GNal).toInt(), theirs = cell(games, r, home ? GNal : GFi).toInt();
    EXPECT_EQ(background(games, r, GHome), mine > theirs ? kWon : mine == theirs ? kDraw : kLost) << r;
  }
}

int averageRow(const GridView* table) {
  for (int r = 0; r < rows(table); ++r)
    if (cell(table, r, Team).trimmed() == "Average team") return r;
  return -1;
}

TEST(StatisticGroupPages, StatisticTablesInTheMainWindow) {
  InWindow w;
  // Without a selection the options warn and change nothing.
  w.clickToolbar("cmdTables");
  chooseTab(w, 2);
  QWidget* sub = subPage(w, "pagStatistic");
  w.prompter.take();
  clickButton(sub, "cmdover");
  clickButton(sub, "optfilter_corners");
  EXPECT_EQ(w.prompter.take(), (std::vector<std::string>{"Help: Select the league and the season first",
                                                         "Help: Select the league and the season first"}));
  EXPECT_EQ(w.state().tables.vp2cmdover, 0);
  EXPECT_EQ(w.state().tables.vp2filtru2, 3);

  w.clickNode("01_1_25");
  const double ms = chooseTab(w, 2);
  std::printf("[ figure   ] tab switch to the repainted statistic grids, small folder: %.1f ms\n", ms);
  GridView* table = w.page().statisticPanel()->tableGrid();
  GridView* games = w.page().statisticPanel()->gamesGrid();
  // Goals per game; every team of the season and the grey average row at place 0.
  EXPECT_EQ(rows(table), teamsOf(w.ctx(), "0101", "25") + 1);
  const int average = averageRow(table);
  ASSERT_GE(average, 0);
  EXPECT_EQ(cell(table, average, Place), "0");
  EXPECT_EQ(background(table, average, Team), QColor(230, 230, 230));
  EXPECT_EQ(background(table, 0, Team), QColor(255, 255, 255));
  EXPECT_EQ(header(table, Column4), "Scored");
  EXPECT_GT(rows(games), 50);
  EXPECT_TRUE(w.caption().contains("home & away, entire game, goals/game")) << w.caption().toStdString();

  clickButton(sub, "optfilter_corners");
  EXPECT_EQ(w.state().tables.vp2filtru2, 7);
  EXPECT_TRUE(isMarked(sub->findChild<QAbstractButton*>("optfilter_corners")));
  EXPECT_EQ(header(table, Column4), "For");

  // Over twice computes once; a new line disarms it and keeps the table.
  clickButton(sub, "cmdover");
  EXPECT_EQ(header(table, Column4), "Over 2.5");
  EXPECT_TRUE(isMarked(sub->findChild<QAbstractButton*>("cmdover")));
  EXPECT_FALSE(isMarked(sub->findChild<QAbstractButton*>("optfilter_corners")));
  const uint64_t computed = tableVersion(w, slot::clsgridtables2);
  clickButton(sub, "cmdover");
  EXPECT_EQ(tableVersion(w, slot::clsgridtables2), computed);
  chooseInList(sub, "cmbOver", 3);
  EXPECT_EQ(w.state().tables.vp2cmdover, 0);
  EXPECT_FALSE(isMarked(sub->findChild<QAbstractButton*>("cmdover")));
  EXPECT_EQ(tableVersion(w, slot::clsgridtables2), computed);
  EXPECT_EQ(header(table, Column4), "Over 2.5");
  clickButton(sub, "cmdover");
  EXPECT_EQ(header(table, Column4), "Over 3.5");
  EXPECT_TRUE(w.caption().contains("over 3.5")) << w.caption().toStdString();

  // A team: its games over 3.5, each in its result's colour.
  const int row = average == 0 ? 1 : 0;
  const std::string team = cell(table, row, Team).trimmed().toStdString();
  clickCell(table, row, Team);
  EXPECT_EQ(rows(games), cell(table, row, Column4).toDouble());
  for (int r = 0; r < rows(games); ++r)
    EXPECT_GT(cell(games, r, GFi).toInt() + cell(games, r, GNal).toInt(), 3) << r;
  expectResultColours(games, team);

  // Column 4 ascending first, then descending; the average row keeps 0.
  clickHeader(table, Column4);
  for (int r = 1; r < rows(table); ++r)
    EXPECT_LE(cell(table, r - 1, Column4).toDouble(), cell(table, r, Column4).toDouble());
  EXPECT_EQ(cell(table, averageRow(table), Place), "0");
  clickHeader(table, Column4);
  for (int r = 1; r < rows(table); ++r)
    EXPECT_GE(cell(table, r - 1, Column4).toDouble(), cell(table, r, Column4).toDouble());
  clickHeader(table, Column6);
  clickHeader(table, Column6);
  for (int r = 1; r < rows(table); ++r)
    EXPECT_GE(cell(table, r - 1, Column6).toDouble(), cell(table, r, Column6).toDouble());
  int place = 0;
  for (int r = 0; r < rows(table); ++r)
    EXPECT_EQ(cell(table, r, Place).toInt(), r == averageRow(table) ? 0 : ++place);

  // "The last " with its count; "Custom:" enables its two metrics.
  EXPECT_FALSE(sub->findChild<QComboBox*>("cmblastgames")->isEnabled());
  clickButton(sub, "chklastgames");
  EXPECT_TRUE(sub->findChild<QComboBox*>("cmblastgames")->isEnabled());
  EXPECT_EQ(w.state().tables.vplastgameschk, 1);
  EXPECT_EQ(tableVersion(w, slot::clsgridtables2) == computed, false);
  for (int r = 0; r < rows(table); ++r) EXPECT_LE(cell(table, r, Games).toDouble(), 5) << r;
  clickButton(sub, "optfilter_custom");
  EXPECT_TRUE(sub->findChild<QComboBox*>("cmbcustom1")->isEnabled());
  clickButton(sub, "optfilter_Goals");
  EXPECT_FALSE(sub->findChild<QComboBox*>("cmbcustom1")->isEnabled());

  // A colour changed in the settings shows at once.
  clickCell(table, row, Team);
  w.state().colours.vpcolourhomewin = "RGB(10,20,30)";
  w.page().resetColours();
  bool won = false;
  for (int r = 0; r < rows(games); ++r) won |= background(games, r, GHome) == QColor(10, 20, 30);
  EXPECT_TRUE(won);
  for (const std::string& t : w.prompter.take()) EXPECT_EQ(t.rfind("Help", 0), std::string::npos) << t;
}

// Selects the named entries of a team list (none when empty).
void select(QListWidget* list, int count) {
  list->clearSelection();
  for (int i = 0; i < count && i < list->count(); ++i) list->item(i)->setSelected(true);
}

TEST(StatisticGroupPages, GroupsInTheMainWindow) {
  InWindow w;
  // A season that is over: the clicked club's results against the others.
  w.clickNode("01_1_24");
  const double ms = chooseTab(w, 4);
  std::printf("[ figure   ] tab switch to the repainted group grids, small folder: %.1f ms\n", ms);
  QWidget* sub = subPage(w, "PagGroups");
  auto* free = sub->findChild<QListWidget*>("lst0");
  auto* one = sub->findChild<QListWidget*>("lstgroup1");
  auto* two = sub->findChild<QListWidget*>("lstgroup2");
  GridView* table = w.page().groupsPanel()->tableGrid();
  GridView* games = w.page().groupsPanel()->gamesGrid();
  const int teams = teamsOf(w.ctx(), "0101", "24");
  ASSERT_EQ(free->count(), teams);
  EXPECT_EQ(rows(table), 0);
  EXPECT_EQ(rows(games), 0);
  EXPECT_TRUE(isMarked(sub->findChild<QAbstractButton*>("cmdgroup1")));

  // Four teams to group 1: a table of four over the games among them.
  select(free, 4);
  clickButton(sub, "cmdselgroup1");
  EXPECT_EQ(one->count(), 4);
  EXPECT_EQ(free->count(), teams - 4);
  EXPECT_EQ(rows(table), 4);
  int played = 0;
  for (int r = 0; r < rows(table); ++r) played += cell(table, r, GPlayed).toInt();
  EXPECT_EQ(played, 2 * rows(games));
  std::set<QString> inOne;
  for (int i = 0; i < one->count(); ++i) inOne.insert(one->item(i)->text());
  for (int r = 0; r < rows(games); ++r)
    EXPECT_TRUE(inOne.count(cell(games, r, GHome).trimmed()) && inOne.count(cell(games, r, GAway).trimmed())) << r;

  // Three to group 2, one back; then group 1 against group 2.
  select(free, 3);
  clickButton(sub, "cmdselgroup2");
  select(two, 1);
  clickButton(sub, "cmdunselgroup2");
  EXPECT_EQ(two->count(), 2);
  EXPECT_EQ(free->count(), teams - 6);
  std::vector<QString> names;
  for (int i = 0; i < free->count(); ++i) names.push_back(free->item(i)->text());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  clickButton(sub, "cmdgroup12");
  EXPECT_TRUE(isMarked(sub->findChild<QAbstractButton*>("cmdgroup12")));
  ASSERT_EQ(rows(table), 2);
  const int g1 = cell(table, 0, Team).trimmed() == "Group1" ? 0 : 1;
  EXPECT_EQ(cell(table, g1, GWon), cell(table, 1 - g1, GLost));
  EXPECT_EQ(cell(table, g1, GPlayed).toInt(), rows(games));
  // A group's row lists nothing.
  const uint64_t listed = tableVersion(w, slot::meciurigridtables3);
  clickCell(table, 0, Team);
  EXPECT_EQ(tableVersion(w, slot::meciurigridtables3), listed);

  // Every free team to group 1, its table, a club's click.
  clickButton(sub, "cmdselall");
  EXPECT_EQ(free->count(), 0);
  EXPECT_EQ(one->count(), teams - 2);
  clickButton(sub, "cmdgroup1");
  ASSERT_EQ(rows(table), teams - 2);
  const std::string team = cell(table, 2, Team).trimmed().toStdString();
  clickCell(table, 2, Team);
  EXPECT_FALSE(w.state().tables.vpechipacrttable.empty());
  expectResultColours(games, team);
  EXPECT_EQ(background(table, 2, Team), QColor(165, 165, 210));
  EXPECT_EQ(foreground(table, 2, Team), QColor(255, 255, 255));
  int coded = 0;
  for (int r = 0; r < rows(table); ++r) {
    const QColor h = background(table, r, GH);
    if (r != 2) coded += h == kWon || h == kDraw || h == kLost;
  }
  EXPECT_GT(coded, teams / 2);

  // Reset: every team free again, the tables empty.
  clickButton(sub, "cmdunsellall");
  EXPECT_EQ(free->count(), teams);
  EXPECT_EQ(one->count() + two->count(), 0);
  EXPECT_EQ(rows(table), 0);
  EXPECT_EQ(rows(games), 0);
  EXPECT_TRUE(w.caption().contains("home & away, entire game")) << w.caption().toStdString();
  for (const std::string& t : w.prompter.take()) EXPECT_EQ(t.rfind("Help", 0), std::string::npos) << t;
}

// The marks move from button to button as the user picks modes, venues
// and halves; a bold caption is wider, yet no button changes its width and
// the team lists stay where they are.
TEST(StatisticGroupPages, MarksThatMoveMoveNothingElse) {
  InWindow w;
  w.clickNode("01_1_24");
  chooseTab(w, 4);
  QWidget* sub = subPage(w, "PagGroups");
  select(sub->findChild<QListWidget*>("lst0"), 4);
  clickButton(sub, "cmdselgroup1");
  select(sub->findChild<QListWidget*>("lst0"), 3);
  clickButton(sub, "cmdselgroup2");
  const char* watched[] = {"cmdgroup1", "cmdgroup2", "cmdgroup12", "opthomeaway_home", "opthomeaway_allgames",
                           "opthalf12_half1", "opthalf12_Total", "lst0", "lstgroup1", "lstgroup2"};
  auto places = [&] {
    std::vector<QRect> out;
    for (const char* name : watched) {
      QWidget* c = sub->findChild<QWidget*>(name);
      EXPECT_TRUE(c) << name;
      out.push_back(c ? QRect(c->mapTo(sub, QPoint(0, 0)), c->size()) : QRect());
    }
    return out;
  };
  QApplication::processEvents();
  const std::vector<QRect> start = places();
  for (const char* click : {"cmdgroup12", "cmdgroup2", "opthomeaway_home", "cmdgroup1", "opthalf12_half1",
                            "opthomeaway_allgames", "cmdgroup12", "opthalf12_Total"}) {
    SCOPED_TRACE(click);
    clickButton(sub, click);
    QApplication::processEvents();
    EXPECT_TRUE(isMarked(sub->findChild<QAbstractButton*>(click)));
    const std::vector<QRect> now = places();
    for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], start[i]) << watched[i];
  }
}

// The reset of a new selection, the marks that follow the variables, the
// caption that names the lists' texts, and lists that take nothing typed.
TEST(StatisticGroupPages, ResetMarksAndCaption) {
  StandalonePage p;
  p.selectSeason("0101", "25");
  auto* tabs = p.page().findChild<QTabWidget*>("pgfView");
  tabs->setCurrentIndex(1);
  QWidget* sub = p.page().findChild<QWidget*>("pagStatistic");
  auto* cmbscore = sub->findChild<QComboBox*>("cmbscore");
  EXPECT_FALSE(cmbscore->isEditable());
  // Separators take a position and cannot be chosen.
  EXPECT_EQ(cmbscore->count(), 28);
  EXPECT_FALSE(cmbscore->model()->flags(cmbscore->model()->index(4, 0)) & Qt::ItemIsEnabled);

  clickButton(sub, "cmdscore");
  EXPECT_TRUE(isMarked(sub->findChild<QAbstractButton*>("cmdscore")));
  chooseInList(sub, "cmbscore", 1);
  EXPECT_EQ(p.state().tables.vp2cmdscore, 0);
  EXPECT_FALSE(isMarked(sub->findChild<QAbstractButton*>("cmdscore")));
  clickButton(sub, "cmdscore");
  EXPECT_TRUE(p.caption().contains("correct score: 1 - 0")) << p.caption().toStdString();
  chooseInList(sub, "cmbOver", 4);
  clickButton(sub, "cmdunder");
  EXPECT_TRUE(p.caption().contains("under 4.5")) << p.caption().toStdString();
  EXPECT_EQ(header(p.page().statisticPanel()->tableGrid(), Column4), "Under 4.5");
  clickButton(sub, "opthomeaway_away");
  clickButton(sub, "opthalf12_half1");
  EXPECT_TRUE(p.caption().contains("away, 1st half, under 4.5")) << p.caption().toStdString();

  // Groups made, then a new selection: everything back, the groups gone.
  tabs->setCurrentIndex(3);
  QWidget* groups = p.page().findChild<QWidget*>("PagGroups");
  select(groups->findChild<QListWidget*>("lst0"), 2);
  clickButton(groups, "cmdselgroup1");
  ASSERT_EQ(groups->findChild<QListWidget*>("lstgroup1")->count(), 2);
  clickButton(groups, "cmdgroup12");
  p.selectSeason("0101", "24");
  EXPECT_EQ(sub->findChild<QComboBox*>("cmbOver")->currentText(), "2.5");
  EXPECT_EQ(cmbscore->currentText(), "0 - 0");
  for (const char* b : {"cmdover", "cmdunder", "cmdscore"})
    EXPECT_FALSE(isMarked(sub->findChild<QAbstractButton*>(b))) << b;
  EXPECT_TRUE(isMarked(sub->findChild<QAbstractButton*>("optfilter_Goals")));
  EXPECT_TRUE(sub->findChild<QAbstractButton*>("opthomeaway_allgames")->isChecked());
  EXPECT_TRUE(isMarked(groups->findChild<QAbstractButton*>("cmdgroup1")));
  EXPECT_FALSE(isMarked(groups->findChild<QAbstractButton*>("cmdgroup12")));
  for (const char* l : {"lst0", "lstgroup1", "lstgroup2"}) EXPECT_EQ(groups->findChild<QListWidget*>(l)->count(), 0) << l;
  tabs->setCurrentIndex(3);
  EXPECT_EQ(groups->findChild<QListWidget*>("lst0")->count(), teamsOf(p.ctx(), "0101", "24"));
  EXPECT_EQ(groups->findChild<QListWidget*>("lstgroup1")->count(), 0);
  EXPECT_TRUE(p.prompter.take().empty());
}

// Each named control of a sub-page lies inside the window and is at least
// as wide as its text needs, and both grids show rows.
void expectNothingCutOff(InWindow& w, const char* name, GridView* table, GridView* games) {
  const QRect window = w.window().rect();
  for (QWidget* c : subPage(w, name)->findChildren<QWidget*>()) {
    if (c->objectName().isEmpty() || !c->isVisibleTo(&w.window())) continue;
    if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QComboBox*>(c) && !qobject_cast<QGroupBox*>(c) &&
        !qobject_cast<QListWidget*>(c))
      continue;
    SCOPED_TRACE(c->objectName().toStdString());
    const QRect r(c->mapTo(&w.window(), QPoint(0, 0)), c->size());
    EXPECT_TRUE(window.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    auto* push = qobject_cast<QPushButton*>(c);
    const int needed = push ? push->fontMetrics().horizontalAdvance(push->text()) + 8 : c->minimumSizeHint().width();
    EXPECT_GE(c->width(), needed);
  }
  for (GridView* g : {table, games}) {
    const QRect r(g->mapTo(&w.window(), QPoint(0, 0)), g->size());
    EXPECT_TRUE(window.contains(r)) << g->objectName().toStdString();
    EXPECT_GE(g->viewport()->height(), 10 * g->rowHeight(0)) << g->objectName().toStdString();
  }
  // The table's captions in full.
  for (int c = 0; c < table->model()->columnCount(); ++c)
    EXPECT_GE(table->columnWidth(c), table->horizontalHeader()->fontMetrics().horizontalAdvance(header(table, c)) + 4)
        << c;
}

TEST(StatisticGroupPages, FitBothScreenSizes) {
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    SCOPED_TRACE(size.width());
    const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
    InWindow w(size);
    w.clickNode("01_1_24");
    chooseTab(w, 2);
    QWidget* sub = subPage(w, "pagStatistic");
    clickButton(sub, "cmddifference");
    ui::StatisticTablesPanel* statistic = w.page().statisticPanel();
    clickCell(statistic->tableGrid(), 1, Team);
    expectNothingCutOff(w, "pagStatistic", statistic->tableGrid(), statistic->gamesGrid());
    zelkor::testing::keepPicture(w.window().grab(), "tables-statistic-" + tag + ".png");

    chooseTab(w, 4);
    QWidget* groups = subPage(w, "PagGroups");
    select(groups->findChild<QListWidget*>("lst0"), 6);
    clickButton(groups, "cmdselgroup1");
    ui::GroupsPanel* panel = w.page().groupsPanel();
    clickCell(panel->tableGrid(), 1, Team);
    expectNothingCutOff(w, "PagGroups", panel->tableGrid(), panel->gamesGrid());
    zelkor::testing::keepPicture(w.window().grab(), "tables-groups-" + tag + ".png");
  }
}

}  // namespace
}  // namespace zelkor::tables::uitest
