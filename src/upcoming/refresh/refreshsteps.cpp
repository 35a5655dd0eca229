/*
 * Runs the steps of the two refresh buttons in a fixed order through the callbacks it is given.
 * Both prepare the view, then make the export offer, and calculate only if the export did not take
 * over. Apart from `run`, which must be set, an empty callback is skipped.
 */
#include "upcoming/refresh/refreshsteps.h"

#include <exception>

#include "upcoming/grid/columns.h"

namespace zelkor::upcoming {

std::vector<int> columnsOfEitherSide(std::string_view columnsHome, std::string_view columnsAway) {
  std::vector<int> out;
  for (int k = 1; k <= 5; ++k)
    if (valueSlotOn(columnsHome, k) || valueSlotOn(columnsAway, k)) out.push_back(k);
  return out;
}

namespace {

bool offered(const RefreshSteps& steps) { return steps.offerPrivateExport && steps.offerPrivateExport(); }

bool runOnce(const RefreshSteps& steps, RefreshOutcome& out) {
  // Counted before the call, so a run that was stopped is included in `runs`.
  ++out.runs;
  if (steps.run()) return true;
  out.stopped = true;
  return false;
}

}  // namespace

RefreshOutcome fullRefresh(const RefreshSteps& steps, std::string_view columnsHome, std::string_view columnsAway,
                           bool allColumns) {
  RefreshOutcome out;
  // Only the reset is guarded; an exception from a later step goes on to the caller.
  try {
    if (steps.resetView) steps.resetView();
  } catch (const std::exception&) {
    out.viewResetFailed = true;
    return out;
  }
  if (steps.multiSelectionOff) steps.multiSelectionOff();
  const std::vector<int> columns = columnsOfEitherSide(columnsHome, columnsAway);
  if (columns.empty() && steps.customColumnsOff) steps.customColumnsOff();
  if (offered(steps)) {
    out.exported = true;
    return out;
  }
  if (!allColumns) {
    runOnce(steps, out);
    return out;
  }
  // With no column on, this loop makes no run and `runs` stays 0.
  for (int k : columns) {
    if (steps.showColumn) steps.showColumn(k);
    if (!runOnce(steps, out)) break;
  }
  return out;
}

RefreshOutcome shortRefresh(const RefreshSteps& steps) {
  RefreshOutcome out;
  if (steps.standardOrder) steps.standardOrder();
  if (offered(steps)) {
    out.exported = true;
    return out;
  }
  runOnce(steps, out);
  return out;
}

}  // namespace zelkor::upcoming
