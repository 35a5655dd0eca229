#pragma once
// The percentages filter's two windows on the filter frame
// (filterscreen.h): `frmkemro`, one customer's screen, and
// `frmexample06`, its copy for every user (zzfrmkemro, zzfrmexample06).
//
//   Label1
//   League: cmbtara   Period: cmbperiod   Filters: cmbfilter
//   grdmeciurikemro: the flag and 54 columns, 5 frozen, 2-line headers
//   lblwait lblwaitechipa
//   Calculate  Export  Return
//
// Both: caption "Hi, this is your private filter!  ", tabs "My filter 1"
// to "My filter 3", `kemro` opened and emptied with the window, seven
// periods ("All current season" the scope's games of the history season),
// Esc asks before each game, no colours and no row actions; the twenty
// captions of figures never computed stand over empty columns; Export
// writes every field of `kemro`. Apart: `frmkemro` measures season "23"
// ("22" for the CalendarYearLeagues), the example the program's current
// seasons, and its league list drops 25 lines.

#include "private/percentages.h"
#include "private/ui/filterscreen.h"

namespace zelkor::privatescreens::ui {

enum class PercentagesVariant { Screen, Example };

// The grid's columns after the flag, in display order.
std::vector<zelkor::ui::GridColumn> kemroColumns();

class PercentagesWindow : public FilterScreen {
  Q_OBJECT

 public:
  PercentagesWindow(ScreenServices& services, PercentagesVariant variant, QWidget* parent);

  PercentagesVariant variant() const { return variant_; }
  QComboBox* filterBox() const { return cmbfilter_; }
  const PercentagesRun& lastRun() const { return last_; }

 protected:
  void compute(CustomerRows& rows) override;

 private:
  PercentagesVariant variant_;
  QComboBox* cmbfilter_ = nullptr;
  PercentagesRun last_;
};

}  // namespace zelkor::privatescreens::ui
