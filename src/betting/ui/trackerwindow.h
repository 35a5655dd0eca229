#pragma once
// The bets tracker `frmportfolio`: the filtered, coloured list of bets with
// its figures, the profit table, and the commands on bets, accounts,
// export, backup and restore. Every failure of a command is shown here;
// none reaches the program's error path.

#include <QDialog>

#include <memory>

#include "betting/filters.h"
#include "betting/overview.h"
#include "betting/store.h"
#include "data/context.h"

class QCheckBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QPushButton;

namespace zelkor::ui {
class GridView;
class LongRun;
class WindowRegistry;
}  // namespace zelkor::ui

namespace zelkor::betting::ui {

class TrackerWindow : public QDialog {
  Q_OBJECT

 public:
  TrackerWindow(Context& ctx, zelkor::ui::WindowRegistry& windows, QWidget* parent = nullptr);
  ~TrackerWindow() override;

  // zz_afiseaza: the list of bets under the filters, and its figures.
  void rebuild();
  TrackerFilter filter() const;
  zelkor::ui::GridView& betsGrid() { return *grid_; }
  zelkor::ui::GridView& profitGrid() { return *profitGrid_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void setVisible(bool visible) override;

 private:
  void build();
  void openTables();  // not QDialog::open(), which shows the window
  void fillAccounts();
  void fillLeagues();
  void fillTeams();
  void fillGroups(bool selectAll);
  void fillDetails(bool selectAll);
  void showFigures();
  void updateStars();
  void toggleStar(bool group);
  void addBet();
  void editBet();
  void deleteBet();
  void deleteAll();
  void manage();
  void exportTable();
  void refreshProfits();
  void sortProfits(int column);
  // Runs a command; a failure is told, never thrown on: a bet, an account
  // or a file the user asked for that cannot be written is told with its
  // cause rather than ending the program.
  template <class F> void guarded(F&& f, const char* failure = nullptr);

  Context& ctx_;
  zelkor::ui::WindowRegistry& windows_;
  QTabWidget* pages_ = nullptr;
  QListWidget* accounts_ = nullptr;
  QLabel* description_ = nullptr;
  QRadioButton* periodRange_ = nullptr;
  QRadioButton* periodDays_ = nullptr;
  QRadioButton* periodAll_ = nullptr;
  QDateEdit* date1_ = nullptr;
  QDateEdit* date2_ = nullptr;
  QSpinBox* days_ = nullptr;
  QListWidget* leagues_ = nullptr;
  QListWidget* teams_ = nullptr;
  QListWidget* groups_ = nullptr;
  QListWidget* details_ = nullptr;
  QToolButton* groupStar0_ = nullptr;
  QToolButton* groupStar1_ = nullptr;
  QToolButton* detailStar0_ = nullptr;
  QToolButton* detailStar1_ = nullptr;
  QDoubleSpinBox* odds1_ = nullptr;
  QDoubleSpinBox* odds2_ = nullptr;
  QCheckBox* deleteAllBox_ = nullptr;
  QPushButton* deleteAllButton_ = nullptr;
  zelkor::ui::GridView* grid_ = nullptr;
  zelkor::ui::GridView* profitGrid_ = nullptr;
  QCheckBox* byAccount_ = nullptr;
  QCheckBox* byLeague_ = nullptr;
  QCheckBox* byMarket_ = nullptr;
  QLabel* labels_[12] = {};
  QLabel* status_ = nullptr;
  QProgressBar* bar_ = nullptr;
  std::unique_ptr<zelkor::ui::LongRun> progress_;
  std::vector<std::string> teamNames_;
  std::shared_ptr<BetTeamNames> shownTeams_ = std::make_shared<BetTeamNames>();  // by record of `mybets0`
  ProfitSorter sorter_;
  bool filling_ = false;
  bool opened_ = false;
  bool placed_ = false;  // given the screen's free area at its first showing
};

}  // namespace zelkor::betting::ui
