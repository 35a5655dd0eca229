#pragma once
// The value rating page `PagRatingV` (page 15 of the main window): the
// range, data-source, show and highlight panels, the value list
// `lstleagues`, "Refresh", "Save" and "Load", and the value grid with its
// header sorts and its action menu on one game.
//
// Nothing computes on a visit: the first visit loads the saved defaults
// silently (the navigation's `ratingvLoadDefault`), "Refresh" runs the
// computation. A highlight control sets the flags again and rebuilds the
// view; a show control rebuilds the view only; the market combo and the
// correct-score box show and hide column groups. Values set from code run
// no handler.

#include <QListWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/context.h"
#include "platform/hookstates.h"
#include "ui/page.h"
#include "ui/windowregistry.h"
#include "valuerating/valuerating.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;

namespace zelkor::ui {
class GridView;
class SpinBox;
class DoubleSpinBox;
}  // namespace zelkor::ui

namespace zelkor::valuerating::ui {

// What the page reaches of the main window.
struct ValueRatingPageHost {
  // The head-to-head jump's last step: the toolbar's `cmdCompare`.
  std::function<void()> compare;
  // Opens a window by name; without one every window is "not built".
  std::function<zelkor::ui::OpenResult(const std::string&, const zelkor::ui::WindowArgs&)> openWindow;
  std::function<bool(const std::string&)> isOpen;
  std::function<void(const QString&)> status;
  std::function<void()> openSettings;  // "Manage alerts"
};

// Every callback the main window fills (platform/hookstates.h).
inline HookStates hookStates(const ValueRatingPageHost& h) {
  const auto& [compare, openWindow, isOpen, status, openSettings] = h;
  return {ZK_HOOK(compare), ZK_HOOK(openWindow), ZK_HOOK(isOpen), ZK_HOOK(status), ZK_HOOK(openSettings)};
}

class ValueRatingPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  ValueRatingPage(Context& ctx, ValueRatingPageHost host, QWidget* parent = nullptr);
  ~ValueRatingPage() override;
  // What the main window gave the page, for its test.
  const ValueRatingPageHost& host() const { return host_; }

  // The panels as they stand, and set from a struct (no handler runs).
  RatingvOptions options() const;
  void setOptions(const RatingvOptions& o);

  // "Refresh" (cmdrefresh): zz_ratingv under the long run; a refusal of
  // the user's tables is told, naming the table, and the grid shows the
  // list as it was; a fault goes on to the error handler.
  void refresh();
  // "Save" (cmdsavedefault) and "Load" (cmdloaddefault); the first visit
  // loads without a question.
  void saveDefault();
  void loadDefault();
  // zz_ratingv_high, zz_ratingv_filter and the market and CS views.
  void highlight();
  void rebuildView();
  void applyMarket();
  void applyCorrectScore();
  // A header click: the list sorted on the column's key, each header with
  // its own direction.
  void sortByColumn(int column);
  // The grid's right click and double click on the current game.
  void actionMenu();
  void ratingMaker();
  // The action of the menu's result on the current game.
  void runAction(int option);

  zelkor::ui::GridView* grid() const { return grid_; }
  QComboBox* leagues() const { return cmbleagues_; }
  QListWidget* valueList() const { return lstleagues_; }
  const std::vector<int>& shownRows() const { return view_.rows; }
  // The league combo's items again, keeping the chosen one.
  void buildLeagueCombo();

 protected:
  void compute() override { refresh(); }
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* rangePanel();
  QWidget* sourcePanel();
  QWidget* showPanel();
  QWidget* highlightPanel();
  void connectHandlers();
  void bindView();
  std::string chosenLeague() const;
  // The current row of the list, 0 for none; found again by game code.
  int currentRecord() const;
  void makeCurrent(const std::string& code);
  void headToHead(int rec);
  void poisson(int rec);
  // What the page shows of the settings and the release, which the load
  // step reads after the page is built: the "?" button and the seasons'
  // range (the first time, their start values too). Each show runs it.
  void followProgramState();

  Context& ctx_;
  ValueRatingPageHost host_;
  ValueRatingEngine engine_;
  bool computed_ = true;  // never stale: the page computes on Refresh only
  TableView view_;
  std::map<int, bool> descending_;  // per sortable column, its next direction

  zelkor::ui::GridView* grid_ = nullptr;
  QButtonGroup* optzile_ = nullptr;
  QDateEdit *date0_ = nullptr, *date1_ = nullptr, *date2_ = nullptr;
  QCheckBox* chktoday_ = nullptr;
  zelkor::ui::SpinBox *spnseason1_ = nullptr, *spnseason2_ = nullptr;
  bool seasonsShown_ = false;  // the release's start values are set
  QPushButton* help_ = nullptr;
  QCheckBox *opthomeelo_ = nullptr, *optawayelo_ = nullptr;
  zelkor::ui::SpinBox* spndifferenceelo_ = nullptr;
  QComboBox* cmbseason_ = nullptr;
  zelkor::ui::SpinBox* spnLast_ = nullptr;
  QButtonGroup* optftht_ = nullptr;
  QCheckBox *chkshowonlyvalue_ = nullptr, *chkelodiff_ = nullptr, *chkcorrectscore_ = nullptr;
  QCheckBox *chkoddsoffered_ = nullptr, *chkoddscalculated_ = nullptr, *chkvalidated_ = nullptr;
  QComboBox *cmbmarket_ = nullptr, *cmboddsoffered_ = nullptr, *cmbmyalerts_ = nullptr, *cmbleagues_ = nullptr;
  zelkor::ui::SpinBox *spnelodiff0_ = nullptr, *spnelodiff_ = nullptr, *spnvalidated_ = nullptr;
  zelkor::ui::DoubleSpinBox *spn1oddsoffered_ = nullptr, *spn2oddsoffered_ = nullptr;
  struct GroupRow {
    QCheckBox* box = nullptr;
    zelkor::ui::SpinBox *low = nullptr, *high = nullptr;
    QLabel* dash = nullptr;
  };
  std::array<GroupRow, 7> groups_{};  // by ValueGroup
  GroupRow probability_;
  QListWidget* lstleagues_ = nullptr;
};

}  // namespace zelkor::valuerating::ui
