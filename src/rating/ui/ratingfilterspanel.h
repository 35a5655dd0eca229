#pragma once
// The saved-filters panel `cntfilters` of the Team rating page: the
// editor `cntmanage` with its nine lists and the trust spinner, the grid
// `grdfilters` over `filterrating` (slot 47) coloured by each filter's
// backtest profit, Delete, Activate and Return; the season backtest
// `cntperformance`; the exchange file `cntsave`.
//
// A filter is chosen by a click on its row and held by its record: Delete,
// Activate and Modify act only on the row clicked, and a sort, a load or a
// backtest clears the choice (a rewrite moves the records under it). A
// rewrite that cannot be written leaves the table as it was and says so.

#include <QWidget>

#include <functional>
#include <vector>

#include "data/context.h"
#include "platform/hookstates.h"
#include "rating/ratingfilterset.h"

class QComboBox;
class QPushButton;

namespace zelkor::ui {
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::rating::ui {

struct RatingFiltersHost {
  std::function<void()> hidePanel;     // "Return to normal view": the page shown again
  std::function<void()> applyMyFilters;  // the page's `chkfiltru.InteractiveChange`
  std::function<void()> highlight;     // the page's highlight (`spntrust.InteractiveChange`)
  std::function<void(const QString&)> status;
};

// Every callback, which the rating page fills (platform/hookstates.h).
inline HookStates hookStates(const RatingFiltersHost& h) {
  const auto& [hidePanel, applyMyFilters, highlight, status] = h;
  return {ZK_HOOK(hidePanel), ZK_HOOK(applyMyFilters), ZK_HOOK(highlight), ZK_HOOK(status)};
}

class RatingFiltersPanel : public QWidget {
  Q_OBJECT

 public:
  RatingFiltersPanel(Context& ctx, RatingFiltersHost host, QWidget* parent = nullptr);
  // What the page gave, for the main window's test.
  const RatingFiltersHost& host() const { return host_; }
  ~RatingFiltersPanel() override;

  // "Manage my filters": the lists filled once the tables are open, the
  // grid bound, the season list read from the archive.
  void opened();
  // A visit of the page with the panel shown: a table opened again since
  // (a restore of the user's tables) is bound afresh and the choice
  // dropped.
  void visited();

  void add();             // `cmdadd.Click`
  void modify();          // `cmdmodify.Click`
  void choose(int rec);   // `grdfilters.Click` on record `rec`
  void deleteChosen();    // `cmddelete.Click`
  void activateChosen();  // `cmdactivate.Click`
  void returnToNormal();  // `cmdreturn.Click`
  void sortByLeague();    // the "League" header
  void backtest();        // `cmdcalculate.Click`
  void save();            // `cmdsave.Click`
  void load();            // `cmdload.Click`

  FilterEditor editor() const;
  void setEditor(const FilterEditor& editor);
  int chosen() const { return chosen_; }
  zelkor::ui::GridView* grid() const { return grid_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Hidden, the grid lets go of the table: a restore of the user's tables
  // may open slot 47 anew meanwhile, and a grid still bound would paint the
  // freed one on the way back. Shown, it binds again, keeping its row when
  // the table is the one it showed.
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildEditor();
  QWidget* buildPerformance();
  QWidget* buildSave();
  void fillLists();
  Table& filters();
  // The grid bound again; the first row current, or none.
  void rebind(bool firstCurrent);
  void resetEditor();  // lists to "Select", the spinner to 100, no choice
  void clearChoice();
  // Runs a change of the table; a failure to write it is told, the table
  // opened again as its file holds it. False on a failure.
  bool change(const std::function<void(Table&)>& work);

  Context& ctx_;
  RatingFiltersHost host_;
  std::vector<LeagueItem> leagues_;
  bool filled_ = false;
  int chosen_ = 0;  // the record clicked; 0 none
  const Table* bound_ = nullptr;  // the table the grid shows, as it was bound
  uint64_t boundVersion_ = 0;
  int heldRecord_ = 0;  // the grid's current record when it was hidden

  std::vector<QComboBox*> lists_;  // the nine lists in the editor's order
  QComboBox *cmbleague_, *cmbbet_, *cmbprobabilities_, *cmbprobabilities2_, *cmbodds_, *cmbodds2_, *cmbvalue_,
      *cmbminvalue_, *cmbgametype_, *cmbseason_;
  zelkor::ui::SpinBox* spntrust_;
  QPushButton *cmdadd_, *cmdmodify_, *cmddelete_, *cmdactivate_, *cmdreturn_, *cmdcalculate_, *cmdsave_, *cmdload_;
  zelkor::ui::GridView* grid_;
};

}  // namespace zelkor::rating::ui
