#pragma once
// The expected-total screen's windows on the filter frame
// (filterscreen.h): `frmostrug`, one customer's screen with its streak
// page, and `frmexample05`, its first page for every user (zzfrmostrug,
// zzfrmexample05).
//
//   "My export":
//   Label1
//   League: cmbtara   Period: date1 date2
//   Conditions:  1. Total > spntotal   2. SPPH + SPPA > spnspp
//   How to calculate scored/received columns: opthomeaway
//   grdmeciuri: the flag and 20 columns
//   lblwait lblwaitechipa
//   Calculate  Export  Return
//   "My export 2" (`frmostrug` only): the streak page (myfilterspage.h),
//   its Return closing the whole window.
//
// Both: caption "Hi, this is your private filter!  ", `ostrug` opened and
// emptied with the window, `vpreturn` empty; Calculate (Esc asks before
// each game) fills `ostrug` (private/expectedtotal.h) and binds the grid
// on row 1; rows with `c` green RGB(182,250,131), white otherwise, the
// "Total" column by `c1` and "SPPH+ SPPA" by `c2`. A click on "Date"
// sorts by date and kick-off, ascending first, then alternating, kept
// across a Calculate. Export writes the rows with `c` = 1 in the present
// order: 18 columns, the example 23 (`datetimec` third, the goals and
// `result` after the home odds).

#include <QButtonGroup>

#include "football/leaguegoals.h"
#include "private/expectedtotal.h"
#include "private/ui/filterscreen.h"

namespace zelkor::ui {
class DoubleSpinBox;
}

namespace zelkor::privatescreens::ui {

class MyFiltersPage;

enum class ExpectedTotalVariant { Screen, Example };

class ExpectedTotalWindow : public FilterScreen {
  Q_OBJECT

 public:
  ExpectedTotalWindow(ScreenServices& services, ExpectedTotalVariant variant, QWidget* parent);

  ExpectedTotalVariant variant() const { return variant_; }
  zelkor::ui::DoubleSpinBox* totalSpinner() const { return spntotal_; }
  zelkor::ui::DoubleSpinBox* powerSpinner() const { return spnspp_; }
  QButtonGroup* homeAwayOption() const { return opthomeaway_; }
  QDateEdit* firstDay() const { return day1_; }
  QDateEdit* lastDay() const { return day2_; }
  // The streak page of `frmostrug`; null on the example.
  MyFiltersPage* streakPage() const { return streaks_; }
  const ExpectedTotalRun& lastRun() const { return last_; }
  // The direction of the next date sort.
  bool nextSortAscending() const { return ascending_; }

  ExpectedTotalOptions options() const;
  // The "Date" header's sort.
  void sortByDate();
  // `cmdexport`: the flagged rows in the present order.
  void exportFlagged();
  // `vpreturn` stays empty however the window closes: it never asks its
  // opener for anything.
  void done(int result) override;

 protected:
  void compute(CustomerRows& rows) override;

 private:
  void paintRules();

  ExpectedTotalVariant variant_;
  QDateEdit *day1_ = nullptr, *day2_ = nullptr;
  zelkor::ui::DoubleSpinBox *spntotal_ = nullptr, *spnspp_ = nullptr;
  QButtonGroup* opthomeaway_ = nullptr;
  MyFiltersPage* streaks_ = nullptr;
  football::LeagueGoals leagueGoals_;
  ExpectedTotalRun last_;
  bool ascending_ = true;
};

}  // namespace zelkor::privatescreens::ui
