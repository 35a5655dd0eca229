#pragma once
// The minute-window share filter's two windows on the filter frame
// (filterscreen.h): `frmjuvet`, one customer's screen, and `frmexample04`,
// its copy for every user (zzfrmjuvet, zzfrmexample04).
//
//   Label1
//   League: cmbtara   Period: cmbperiod [date1 date2]
//   Venue: cmbvenue  [cmbodds spnodds1 -- spnodds2]
//   [x] Home teams  cmblessh cmblineh goals ... spnminuteh [spnminuteh2] ... at least spnpercenth %
//   [x] Away teams  cmblessa cmblinea goals ... spnminutea [spnminutea2] ... at least spnpercenta %
//   [ ] Keep only records that meet the conditions.
//   grdmeciurijuvet: 23 columns (the example 25), 11 frozen, 1-line headers
//   lblwait lblwaitechipa
//   Calculate  Export  Return
//
// `frmjuvet`: caption "Hi, this is your private filter!  ", tabs "My filter
// 1" to "My filter 3", six periods, minutes 1 to M (80), season "23" ("22"
// for the CalendarYearLeagues), "Keep only" clear, export of 23 fields.
// `frmexample04`: caption "Hi, this is your private export no.4", one
// page, "Today" to "Next 7 days" and "Select" (the pickers only then),
// minutes A to B (1 and 90), the current-season copy before the game's
// day, the odds filter (its spinners enabled only under a market),
// "Keep only" ticked, the goal lists, the date sort on the "Date" header
// (newest first, then oldest first, and so on; a day's games by kick-off;
// the state outlives Calculate), export of 25 fields. Both stop on Esc;
// neither has colours or row actions. `juvet` is emptied when either opens.

#include "private/minuteshare.h"
#include "private/ui/filterscreen.h"

class QCheckBox;

namespace zelkor::ui {
class DoubleSpinBox;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::privatescreens::ui {

enum class MinuteShareVariant { Screen, Example };

// The grid's columns after the flag, in display order.
std::vector<zelkor::ui::GridColumn> juvetColumns(MinuteShareVariant variant);

class MinuteShareWindow : public FilterScreen {
  Q_OBJECT

 public:
  MinuteShareWindow(ScreenServices& services, MinuteShareVariant variant, QWidget* parent);

  MinuteShareVariant variant() const { return variant_; }
  const MinuteShareRun& lastRun() const { return last_; }
  // The options the controls hold.
  MinuteShareOptions options() const;
  // A click on the header "Date" (the example): the rows in their new order.
  void sortByDate();

 protected:
  void compute(CustomerRows& rows) override;

 private:
  struct SideControls {
    QCheckBox* on = nullptr;
    QComboBox *less = nullptr, *line = nullptr;
    zelkor::ui::SpinBox *first = nullptr, *last = nullptr, *share = nullptr;
  };
  SideControls addSide(const char* caption, char side, bool home);
  SideRule ruleOf(const SideControls& c) const;
  void oddsChanged();

  MinuteShareVariant variant_;
  QComboBox* cmbvenue_ = nullptr;
  QComboBox* cmbodds_ = nullptr;
  zelkor::ui::DoubleSpinBox *spnodds1_ = nullptr, *spnodds2_ = nullptr;
  SideControls home_, away_;
  QCheckBox* chkkeep_ = nullptr;
  bool newestNext_ = true;  // the date sort's next order (unsorted or ascending: newest first)
  MinuteShareRun last_;
};

}  // namespace zelkor::privatescreens::ui
