#pragma once
// The order of the two recalculating buttons of the coming-matches page:
// "REFRESH!" (`cmdrefresh`) and "Refresh" (`cmdrefresh1`, shown while the
// grid is enlarged). The steps themselves are the page's, handed in as
// callbacks, so the order is tested without widgets.
//
// "REFRESH!": the view reset as one protected block, multi-selection off,
// the custom columns off when no value column exists, the private-export
// offer, then one run, or with "Calculate all columns" one run for every
// column k (1-5) that either side has, both slot spinners on k. A run
// stopped with Esc ends the loop: the user asked to stop.
// "Refresh": the odds panel closed and the standard order, the offer, one run.

#include <functional>
#include <string_view>
#include <vector>

namespace zelkor::upcoming {

inline constexpr std::string_view kViewResetFailed = "Something happened, please try again after a few seconds!";
inline constexpr std::string_view kViewResetFailedTitle = "Info!";

struct RefreshSteps {
  std::function<void()> resetView;           // may throw: the reset failed, nothing is computed
  std::function<void()> standardOrder;       // the short form's odds panel and column order
  std::function<void()> multiSelectionOff;
  std::function<void()> customColumnsOff;    // `chkcustom` unticked, its change run
  std::function<bool()> offerPrivateExport;  // true: the export took over (empty: not offered)
  std::function<void(int column)> showColumn;  // both slot spinners on the column, their changes run
  std::function<bool()> run;                 // run(0); false when Esc stopped it
};

struct RefreshOutcome {
  bool viewResetFailed = false;
  bool exported = false;
  int runs = 0;
  bool stopped = false;
};

// The columns 1-5 that either flag text ("10100", "01000") switches on.
std::vector<int> columnsOfEitherSide(std::string_view columnsHome, std::string_view columnsAway);

// The click of "REFRESH!" (`cmdrefresh`).
RefreshOutcome fullRefresh(const RefreshSteps& steps, std::string_view columnsHome, std::string_view columnsAway,
                           bool allColumns);
// The click of "Refresh" (`cmdrefresh1`).
RefreshOutcome shortRefresh(const RefreshSteps& steps);

}  // namespace zelkor::upcoming
