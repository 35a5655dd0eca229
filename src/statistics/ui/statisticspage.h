#pragma once
// The Statistics page (`pagStat`): the range, minute window, odds and
// rating filters, the level and team-level options, the league, team and
// column lists, and the grid over `tablestatistics`. It computes only on
// its Refresh button; its set-up (`zzstatistics`) runs once per program
// run, on the first visit, through the navigation's hook.

#include <QString>

#include <functional>
#include <string>

#include "data/context.h"
#include "platform/hookstates.h"
#include "statistics/statistics.h"
#include "ui/page.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zelkor::ui {
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::statistics::ui {

// What the page needs of the main window, without including it.
struct StatisticsPageHost {
  std::function<void(const QString&)> status;  // the status line's text
  // The head-to-head jump for a team's next game: the game's code, the
  // home and the away team's codes.
  std::function<void(const std::string& game, const std::string& home, const std::string& away)> headToHead;
  // "Define custom columns": opens `frmcustomstats`.
  std::function<void()> customColumns;
  // "? Forum" (`_hlinktutorials`): the forum's page in the browser.
  std::function<void()> openForum;
};

// Every callback the main window fills (platform/hookstates.h).
inline HookStates hookStates(const StatisticsPageHost& h) {
  const auto& [status, headToHead, customColumns, openForum] = h;
  return {ZK_HOOK(status), ZK_HOOK(headToHead), ZK_HOOK(customColumns), ZK_HOOK(openForum)};
}

class StatisticsPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  StatisticsPage(Context& ctx, StatisticsPageHost host, QWidget* parent = nullptr);
  ~StatisticsPage() override;
  // What the main window gave the page, for its test.
  const StatisticsPageHost& host() const { return host_; }

  // `zzstatistics`: the level of element 1 applied, then the level change.
  void setUp();
  // The Refresh button's work (`cmdrefresh`).
  void refresh();
  // The controls' values as the computation reads them.
  StatisticsControls controls() const;

  zelkor::ui::GridView* grid() const { return grid_; }
  // A header click on column number `column` (1..36) and the double-click
  // on record `rec`, as the grid hands them over.
  void headerClicked(int column);
  void rowActivated(int rec);

 protected:
  // A visit computes nothing: it only fills the league list once the
  // tables are open.
  void compute() override { fillLeagues(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildRange();
  QWidget* buildMinutes();
  QWidget* buildOdds();
  QWidget* buildElo();
  QWidget* buildLevel();
  QWidget* buildTeamLevel();
  QWidget* buildNextGame();
  QWidget* buildLists();
  QToolButton* helpButton(const QString& text);

  int& element(int k);  // `vpfiltrustatistica` element k (1-based)
  void fillLeagues();
  void levelChanged();
  void applyLevel();
  void leaguesChanged();
  void columnsChanged();
  void firstMinuteChanged();
  void lastMinuteChanged();
  void fillOutcomes();
  void rangeChosen(int option);
  void styleChosen(int option);
  void linesChanged();
  void customToggled();
  void setLevelHighlight();
  void bindResult();

  Context& ctx_;
  StatisticsPageHost host_;
  StatisticsIndexes ix_;
  StatisticsSorts sorts_;
  std::vector<ListItem> leagues_, teams_;

  QButtonGroup* optzile_ = nullptr;
  QDateEdit *date1_ = nullptr, *date2_ = nullptr;
  zelkor::ui::SpinBox* spnlastseasons_ = nullptr;
  zelkor::ui::SpinBox *spnmin1_ = nullptr, *spnmin2_ = nullptr;
  QLabel* lblstate_ = nullptr;
  QComboBox *cmbstate_ = nullptr, *cmboutcome_ = nullptr, *cmbline_ = nullptr;
  QComboBox *cmbodds_ = nullptr, *cmbodds1_ = nullptr, *cmbsco_ = nullptr, *cmbcon_ = nullptr;
  QDoubleSpinBox *spnodds1_ = nullptr, *spnodds2_ = nullptr, *spnodds11_ = nullptr, *spnodds21_ = nullptr;
  QCheckBox *chkhome_ = nullptr, *chkaway_ = nullptr, *chkdifferencehome_ = nullptr;
  zelkor::ui::SpinBox *spnhome1_ = nullptr, *spnhome2_ = nullptr, *spnaway1_ = nullptr, *spnaway2_ = nullptr;
  zelkor::ui::SpinBox *spnelodifference1_ = nullptr, *spnelodifference2_ = nullptr;
  QButtonGroup *optlevel_ = nullptr, *optlocation_ = nullptr, *optstyle_ = nullptr;
  QRadioButton *levelLeagues_ = nullptr, *levelTeams_ = nullptr;
  QLabel *lblteamlevel_ = nullptr, *lbllocation_ = nullptr, *lblstyle_ = nullptr;
  QWidget *cntlocation_ = nullptr, *cntstyle_ = nullptr;
  QCheckBox* chkmaxstreaks_ = nullptr;
  QListWidget *lstleagues_ = nullptr, *lstteams_ = nullptr, *lstcolumns_ = nullptr;
  QPushButton *cmdselteams_ = nullptr, *cmddesteams_ = nullptr, *cmdmyteams_ = nullptr;
  QCheckBox *chknextgame_ = nullptr, *chkgames_ = nullptr, *chknogames_ = nullptr;
  zelkor::ui::SpinBox* spnnogames_ = nullptr;
  QPushButton* cmdrefresh_ = nullptr;
  QCheckBox* chkcustom_ = nullptr;
  QPushButton* cmdcustom_ = nullptr;
  zelkor::ui::GridView* grid_ = nullptr;
  std::vector<QToolButton*> helpButtons_;
};

}  // namespace zelkor::statistics::ui
