// The Tables page in the program's main window, driven as a user drives
// it: a season node of the league tree, the standings and a team's games,
// the filter buttons checked against the match table, a header sort, the
// warning before any selection; and how the page looks at the two screen
// sizes (pictures kept under $ZK_GRAB_DIR).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <set>

#include "app/ui/mainwindow.h"
#include "app/ui/pageframe.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "support/pictures.h"
#include "tables/worktables.h"
#include "tablesui.h"

namespace zelkor::tables::uitest {
namespace {

using zelkor::ui::GridView;

enum { Place = 0, Team = 1, Played = 2, Won = 3, Drawn = 4, Lost = 5, Scored = 6, Conceded = 7, Points = 8 };
enum { GSeason = 0, GHome = 3, GAway = 4, GFi = 5, GNal = 6 };

void expectStandings(InWindow& w, const char* league, const char* season, const Oracle& o) {
  const GridView* g = w.page().standingsGrid();
  std::map<std::string, Line> byName;
  for (const auto& [code, line] : oracleStandings(w.ctx(), league, season, o)) byName[line.name] = line;
  ASSERT_EQ(rows(g), teamsOf(w.ctx(), league, season));
  for (int r = 0; r < rows(g); ++r) {
    const std::string name = cell(g, r, Team).trimmed().toStdString();
    SCOPED_TRACE(name);
    ASSERT_TRUE(byName.count(name));
    const Line& l = byName[name];
    EXPECT_EQ(cell(g, r, Place).toInt(), r + 1);
    EXPECT_EQ(cell(g, r, Won).toInt(), l.won);
    EXPECT_EQ(cell(g, r, Drawn).toInt(), l.drawn);
    EXPECT_EQ(cell(g, r, Lost).toInt(), l.lost);
    EXPECT_EQ(cell(g, r, Scored).toInt(), l.scored);
    EXPECT_EQ(cell(g, r, Conceded).toInt(), l.conceded);
    EXPECT_EQ(cell(g, r, Points).toInt(), 3 * cell(g, r, Won).toInt() + cell(g, r, Drawn).toInt());
  }
}

// The time from a click to the repainted window, in milliseconds.
double clickAndRepaint(InWindow& w, const char* button) {
  auto* b = w.page().findChild<QAbstractButton*>(button);
  QApplication::processEvents();
  QElapsedTimer t;
  t.start();
  b->click();
  // What the event loop does next: paint what the click changed.
  QApplication::processEvents();
  return double(t.nsecsElapsed()) / 1e6;
}

TEST(InTheMainWindow, SeasonNodeTeamClickFiltersAndSorts) {
  InWindow w;
  // The Tables button without a selection: the page shows, its options warn.
  w.clickToolbar("cmdTables");
  EXPECT_EQ(w.window().pgfMain()->activePage(), app::PageFrame::Tables);
  w.prompter.take();
  clickButton(&w.page(), "cmdHalf2");
  EXPECT_EQ(w.prompter.take(), std::vector<std::string>{"Help: Select the league and the season first"});
  EXPECT_EQ(w.state().tables.vphalf12, 0);

  w.clickNode("01_1_25");
  EXPECT_EQ(w.window().pgfMain()->activePage(), app::PageFrame::Tables);
  EXPECT_EQ(w.state().selection.vpliga, "0101");
  expectStandings(w, "0101", "25", {});
  EXPECT_TRUE(w.caption().endsWith("all games, home & away, entire game. To reset click Table button on Menu Bar"))
      << w.caption().toStdString();

  // A team: its games, each played one in its result's colour.
  GridView* st = w.page().standingsGrid();
  const std::string team = cell(st, 4, Team).trimmed().toStdString();
  clickCell(st, 4, Team);
  const GridView* games = w.page().gamesGrid();
  int played = 0;
  for (int r = 0; r < rows(games); ++r) {
    if (cell(games, r, GSeason).trimmed().isEmpty() || cell(games, r, GFi).isEmpty()) continue;
    ++played;
    const bool home = cell(games, r, GHome).trimmed().toStdString() == team;
    ASSERT_TRUE(home || cell(games, r, GAway).trimmed().toStdString() == team);
    const int mine = cell(games, r, home ? GFi : GNal).toInt(), theirs = cell(games, r, home ? GNal : GFi).toInt();
    EXPECT_EQ(background(games, r, GHome),
              mine > theirs ? QColor(182, 250, 131) : mine == theirs ? QColor(243, 250, 131) : QColor(250, 167, 131));
  }
  EXPECT_EQ(played, cell(st, 4, Played).toInt());

  // The half, a minute window and a venue, each against the match table.
  clickButton(&w.page(), "cmdHalf1");
  expectStandings(w, "0101", "25", {0, 1, 0, 0});
  clickButton(&w.page(), "cmdmin45");
  expectStandings(w, "0101", "25", {0, 0, 41, 45});
  clickButton(&w.page(), "cmdAway");
  expectStandings(w, "0101", "25", {2, 0, 41, 45});
  EXPECT_TRUE(w.caption().contains("all games, away, between 41-45 min")) << w.caption().toStdString();

  // Goals scored, best first.
  clickHeader(st, Scored);
  for (int r = 1; r < rows(st); ++r) EXPECT_GE(cell(st, r - 1, Scored).toInt(), cell(st, r, Scored).toInt());

  // The Tables button again computes nothing; a new season node resets.
  w.clickToolbar("cmdHome");
  w.clickToolbar("cmdTables");
  EXPECT_EQ(w.state().tables.vphomeaway, 2);
  w.clickNode("01_1_24");
  EXPECT_EQ(w.state().tables.vphomeaway, 0);
  EXPECT_EQ(w.state().tables.vpintervalmin, 0);
  expectStandings(w, "0101", "24", {});

  // The time of a filter change to the repainted window.
  std::vector<double> ms;
  for (int i = 0; i < 10; ++i) {
    ms.push_back(clickAndRepaint(w, "cmdHalf2"));
    ms.push_back(clickAndRepaint(w, "cmdTotal"));
  }
  std::sort(ms.begin(), ms.end());
  std::printf("[ figure   ] filter change to the repainted window, small folder: median %.1f ms, worst %.1f ms\n",
              ms[ms.size() / 2], ms.back());
  for (const std::string& t : w.prompter.take()) EXPECT_EQ(t.rfind("Help", 0), std::string::npos) << t;
}

// No number of a grid is cut to "...": every cell's text fits its column.
void expectNoNumberCut(const GridView* g) {
  const QFontMetrics fm = g->fontMetrics();
  for (int c = 0; c < g->model()->columnCount(); ++c) {
    if (g->isColumnHidden(c) || g->tableModel().widestNumberChars(c) == 0) continue;
    for (int r = 0; r < rows(g); ++r) {
      const QString text = cell(g, r, c);
      ASSERT_LE(fm.horizontalAdvance(text) + 4, g->columnWidth(c))
          << "column " << c << " row " << r << ": " << text.toStdString();
    }
  }
}

// All leagues of the current season: every team of every real league of
// the season in the standings, its games beside them, and no message on
// the way; at both screen sizes no number of either grid is cut.
TEST(InTheMainWindow, AllLeaguesOfTheCurrentSeasonShowEveryTeam) {
  for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.width());
    InWindow w(size);
    w.prompter.take();
    const std::string season = w.state().selection.vpsezoncurent;
    w.clickNode(QString::fromStdString("99_1_" + season));
    EXPECT_EQ(w.state().selection.vptara, "99");
    EXPECT_TRUE(w.prompter.take().empty());
    int teams = 0, games = 0;
    const Table& m = w.ctx().tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    std::set<std::string> codes;
    m.forEach([&](int r) {
      const std::string code = m.str(f.codmeci, r);
      if (std::stoi(code.substr(0, 2)) >= 66 || m.str(f.sezonul, r) != season) return;
      ++games;
      codes.insert(m.str(f.codechipa1, r));
      codes.insert(m.str(f.codechipa2, r));
    });
    teams = int(codes.size());
    ASSERT_GT(teams, 60);
    const GridView* st = w.page().standingsGrid();
    EXPECT_EQ(rows(st), teams);
    std::set<std::string> shown;
    for (int r = 0; r < rows(st); ++r) shown.insert(cell(st, r, Team).trimmed().toStdString());
    EXPECT_EQ(int(shown.size()), teams);
    EXPECT_EQ(rows(w.page().gamesGrid()), games + 5);
    expectNoNumberCut(st);
    expectNoNumberCut(w.page().gamesGrid());
    const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
    zelkor::testing::keepPicture(w.window().grab(), "tables-all-leagues-" + tag + ".png");
  }
}

// A season node of many teams after another: the place lists go from the
// one window of places to the other in one change each, never through the
// 40 places of the reset window (which the refresh widens again at once),
// and come back to 40 for one league.
TEST(InTheMainWindow, PlaceListsGoStraightToTheWindowOfTheNewSelection) {
  InWindow w;
  const QString previous = QString("%1").arg(std::stoi(w.state().selection.vpsezoncurent) - 1, 2, 10, QChar('0'));
  w.clickNode(QString::fromStdString("99_1_" + w.state().selection.vpsezoncurent));
  auto* second = w.page().findChild<QComboBox*>("cmbloc2");
  ASSERT_TRUE(second);
  const int before = second->count();
  ASSERT_GT(before, 40);
  int fewest = before;
  QObject::connect(second->model(), &QAbstractItemModel::rowsRemoved, second,
                   [&] { fewest = std::min(fewest, second->count()); });
  w.clickNode("99_1_" + previous);
  const int teams = w.ctx().tables().at(tables::slot::lechipe).count();
  ASSERT_GT(teams, 40);
  EXPECT_EQ(second->count(), teams);
  EXPECT_EQ(second->currentIndex(), teams - 1);
  EXPECT_GE(fewest, std::min(before, teams));
  w.clickNode("01_1_" + QString::fromStdString(w.state().selection.vpsezoncurent));
  EXPECT_EQ(second->count(), 40);
}

// Each named control of the sub-page lies inside the window and is at
// least as wide as its text needs: nothing cut off.
void expectNothingCutOff(InWindow& w) {
  QWidget* normal = w.page().findChild<QWidget*>("pagNormal");
  ASSERT_TRUE(normal);
  expectControlsFit(&w.window(), normal);
  // The games grid keeps room beside the standings, and both show rows.
  EXPECT_GE(w.page().gamesGrid()->width(), 300);
  EXPECT_GE(w.page().standingsGrid()->viewport()->height(), 10 * w.page().standingsGrid()->rowHeight(0));
}

TEST(InTheMainWindow, FitsBothScreenSizes) {
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    SCOPED_TRACE(size.width());
    InWindow w(size);
    w.clickNode("01_1_25");
    clickCell(w.page().standingsGrid(), 2, Team);
    QApplication::processEvents();
    expectNothingCutOff(w);
    const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
    zelkor::testing::keepPicture(w.window().grab(), "tables-" + tag + ".png");
    clickButton(&w.page(), "cmdextend");
    zelkor::testing::keepPicture(w.window().grab(), "tables-expanded-" + tag + ".png");
    w.page().findChild<QTabWidget*>("pgfView")->setCurrentIndex(2);
    QApplication::processEvents();
    zelkor::testing::keepPicture(w.window().grab(), "tables-morestatistics-" + tag + ".png");
  }
}

}  // namespace
}  // namespace zelkor::tables::uitest
