#pragma once
// The upsets page `pagUpsets` (page 13 of the main window): the definition
// of an upset (`cntdefine`: league, seasons, kind, the odds, rounds and
// rating windows, the show options), the list of the league's matches
// coloured by their flag with its legend, the general and market
// statistics (`pagstat`), the regrouping of the list and one saved default
// (`upsetsdefault`).
//
// The page computes only when asked: its "Refresh filter" button, "Load
// default", and the More popup's Upsets button (through recompute()).
// Changing a control does nothing until then, except the kind, which sets
// the odds window and its caption.

#include <array>

#include "data/context.h"
#include "football/matchindex.h"
#include "ui/page.h"
#include "upsets/upsets.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace zelkor::ui {
class GridView;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::upsets::ui {

class UpsetsPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  explicit UpsetsPage(Context& ctx, QWidget* parent = nullptr);

  // The controls as they stand, and set from a struct (signals blocked).
  UpsetsOptions options() const;
  void setOptions(const UpsetsOptions& o);

  // `cmbupset.InteractiveChange`: the window and caption of the kind.
  void kindChosen(int position);
  // "Sort the table", "Save as default", "Load default".
  void sortTable();
  void saveDefault();
  void loadDefault();

  zelkor::ui::GridView* grid() const { return grid_; }
  const UpsetsResult& lastRun() const { return last_; }

 protected:
  // `zzupsets` with the controls as they stand.
  void compute() override;
  void showEvent(QShowEvent* event) override;

 private:
  // The league and season lists, once the tables are open.
  void fillLists();
  void showCaptions(const UpsetsCaptions& c);

  Context& ctx_;
  football::MatchIndex index_;
  UpsetsResult last_;
  bool listsFilled_ = false;

  QComboBox *cmbleague_, *cmbupset_, *cmbseason1_, *cmbseason2_;
  QCheckBox *chkodds_, *chkoddsover_, *chkoddsunder_, *chkrounds_, *chkelohome_, *chkeloaway_;
  QCheckBox *chkshow_, *chkshow1_;
  QDoubleSpinBox *spnodds_, *spnodds2_, *spnoddso_, *spnoddso2_, *spnoddsu_, *spnoddsu2_;
  zelkor::ui::SpinBox *spnrounds1_, *spnrounds2_, *spnhomeelo1_, *spnhomeelo2_, *spnawayelo1_, *spnawayelo2_;
  QTabWidget* pagstat_;
  QLabel *lbltotal_, *lblvalidodds_, *lblupsets_, *lblpossible_, *lblupsetspr_, *lblproffit_, *lblpercent_;
  std::array<std::array<QLabel*, 4>, 5> markets_{};
  zelkor::ui::GridView* grid_;
};

}  // namespace zelkor::upsets::ui
