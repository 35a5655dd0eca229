#pragma once
// The odds-average filter's two windows on the filter frame
// (filterscreen.h): `frmvinsal`, one customer's screen, and
// `frmexample01`, its copy for every user (zzfrmvinsal, zzfrmexample01).
//
//   Label1
//   League: cmbtara   Period: cmbperiod
//   "Calculate for the last " spnlastgames " games."   chklast2seasons   chkatleast
//   grdmeciurivinsal: the flag and 99 columns, 8 frozen, 2-line headers
//   lblwait lblwaitechipa
//   Calculate  Export  Head to head  Return
//
// Both: caption "Hi, this is your private filter!  ", tabs "My filter 1"
// to "My filter 3", `vinsal` opened and emptied with the window, Esc asks
// before each game, the right-click opens My games, "Head to head" hands
// "h2h" back, Export writes the 51 fields of kVinsalExportFields.
// Apart: the example rates each game on the games before its day, lists
// eight periods (no "Last 60 days"), drops its league list 25 lines, and
// paints nothing; `frmvinsal` paints its nine true prices against the
// offered price of their own market (trueOddsMark, oddsaverage.h).

#include "private/oddsaverage.h"
#include "private/ui/filterscreen.h"

class QCheckBox;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::privatescreens::ui {

enum class OddsAverageVariant { Screen, Example };

// The grid's columns after the flag, in display order; the true prices
// coloured where `coloured`.
std::vector<zelkor::ui::GridColumn> vinsalColumns(bool coloured);

class OddsAverageWindow : public FilterScreen {
  Q_OBJECT

 public:
  OddsAverageWindow(ScreenServices& services, OddsAverageVariant variant, QWidget* parent);

  OddsAverageVariant variant() const { return variant_; }
  zelkor::ui::SpinBox* lastGamesBox() const { return spnlastgames_; }
  QCheckBox* lastTwoSeasonsBox() const { return chklast2seasons_; }
  QCheckBox* atLeastBox() const { return chkatleast_; }
  const OddsAverageRun& lastRun() const { return last_; }

 protected:
  void compute(CustomerRows& rows) override;

 private:
  OddsAverageVariant variant_;
  zelkor::ui::SpinBox* spnlastgames_ = nullptr;
  QCheckBox *chklast2seasons_ = nullptr, *chkatleast_ = nullptr;
  OddsAverageRun last_;
};

}  // namespace zelkor::privatescreens::ui
