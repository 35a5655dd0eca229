#pragma once
// The rows a page shows of its list, for the engines that take a list as
// the page shows it: the toolbar's Export of the current view and the
// advanced goals window's "Upcoming" and "Ratingv" sources.

#include <optional>
#include <vector>

#include "advancedgoals/host.h"

namespace zelkor::app {

class MainWindow;

// The records of the upcoming list (slot 37) or the value-rating list
// (slot 302) that its page's grid shows, in its order; nullopt for any
// other slot, and for the upcoming list while its grid is bound to no
// table (every visible row counts then).
std::optional<std::vector<int>> shownRows(MainWindow& window, int slot);

// The advanced goals engine's host over the main window. Its status
// caption (`waitCaption`) is the advanced goals window's own label, which
// that window fills when it runs a calculation.
advancedgoals::AgsHost agsHost(MainWindow& window);

}  // namespace zelkor::app
