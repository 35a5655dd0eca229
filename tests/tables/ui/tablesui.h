#pragma once
// What the Tables page's widget tests share: the program's Application, a
// small generated program folder copied fresh for each test, a prompter
// that records and answers Yes, the noon of a fixed day, and two ways to hold the page: the real main
// window (the league tree, the toolbar and the page in its frame), or the
// page alone in a plain window over a context loaded as the program loads
// it. Helpers read the grids as the user sees them and compute the
// standings of a league season straight from the match table.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/context.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/programwindow.h"
#include "tables/ui/tablespage.h"
#include "ui/gridview.h"
#include "ui/longrun.h"

namespace zelkor::tables::uitest {

// The release day of the generated folder and the day the tests run on.
Date testDay();

// A copy of the small generated folder (generated once per test program).
class DemoFolder : public zelkor::testing::FolderCopy {
 public:
  DemoFolder();
};

// The page alone in a QMainWindow: the caption label over the page, the
// status label and bar under it, the context loaded by the load step.
class StandalonePage {
 public:
  StandalonePage();
  ~StandalonePage();
  Context& ctx() { return *ctx_; }
  ProgramState& state() { return ctx_->state(); }
  ui::TablesPage& page() { return *page_; }
  QMainWindow& window() { return window_; }
  QString caption() const { return caption_->text(); }
  QString status() const { return status_->text(); }

  // What the league tree's click on a season node and the Tables button
  // do, in their order (the navigation is not part of this window).
  void selectSeason(const std::string& league, const std::string& season);

  DemoFolder folder;
  zelkor::testing::ScriptedPrompter prompter;  // answers Yes
  zelkor::testing::FixedClock clock{testDay()};  // noon, ticking

 private:
  std::unique_ptr<Files> files_;
  std::unique_ptr<Context> ctx_;
  QMainWindow window_;
  QLabel* caption_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* bar_ = nullptr;
  std::unique_ptr<zelkor::ui::LongRun> longRun_;
  ui::TablesPage* page_ = nullptr;
};

}  // namespace zelkor::tables::uitest

namespace zelkor::tables::uitest {

// The program's main window over a fresh copy of the folder, loaded,
// initialised and shown; the Tables page is the one in its frame.
class InWindow : public zelkor::testing::ProgramWindow {
 public:
  explicit InWindow(QSize size = {1366, 768}) : ProgramWindow("zk-tablesui", size) {}
  app::MainWindow& window() { return *ProgramWindow::window; }
  Context& ctx();
  ProgramState& state() { return ctx().state(); }
  ui::TablesPage& page();
  QString caption() const;
  // A click on a league-tree node, its parents opened first.
  void clickNode(const QString& key);
  void clickToolbar(const char* name);
};

// ---- reading the grids ----
QString cell(const zelkor::ui::GridView* grid, int row, int column);  // 0-based
QColor background(const zelkor::ui::GridView* grid, int row, int column);
QColor foreground(const zelkor::ui::GridView* grid, int row, int column);
bool bold(const zelkor::ui::GridView* grid, int row, int column);
int rows(const zelkor::ui::GridView* grid);
QString header(const zelkor::ui::GridView* grid, int column);
// A click as the user makes it: on the cell's centre, or on the header.
void clickCell(zelkor::ui::GridView* grid, int row, int column);
void clickHeader(zelkor::ui::GridView* grid, int column);
void clickButton(QWidget* root, const char* name);
void chooseInList(QWidget* root, const char* name, int index);

// Each named button, list, spinner, date picker or group box under `root`
// that the user can see lies inside `window` and is at least as large as
// its text needs: nothing cut off.
void expectControlsFit(QWidget* window, QWidget* root);

// One line of the total block: "name played won drawn lost scored conceded points".
std::vector<std::string> totalBlock(const zelkor::ui::GridView* standings);

// ---- the standings straight from the match table ----
// The played games of a league season, counted for each team by venue
// (0 all, 1 home, 2 away) and by what counts as a goal: the whole game,
// a half (1, 2), or the goal events between two minutes.
struct Oracle {
  int venue = 0;
  int half = 0;
  int firstMinute = 0, lastMinute = 0;  // both 0: no minute window
};
struct Line {
  std::string name;
  int played = 0, won = 0, drawn = 0, lost = 0, scored = 0, conceded = 0;
  int points() const { return 3 * won + drawn; }
};
std::map<std::string, Line> oracleStandings(Context& ctx, const std::string& league, const std::string& season,
                                            const Oracle& o);
// The teams that played in the league season.
int teamsOf(Context& ctx, const std::string& league, const std::string& season);

}  // namespace zelkor::tables::uitest
