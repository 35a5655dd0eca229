/*
 * Serves a fixed table of window names with the captions of their notices, and looks entries up in
 * it. Callers either walk the whole table through a span or ask for one name, which is lowercased
 * and compared row by row. Both ways hand out references into the same constant array, so nothing
 * is copied and the results stay usable for as long as the program runs.
 */
#include "app/windownames.h"

#include <array>

#include "app/text.h"

namespace zelkor::app {

namespace {

// Names must be written in lower case here, because the lookup lowercases only the name it is
// asked for; a row spelled "frmGoals" could not be found. The array's size is deduced from the
// rows, so one can be added without changing a count. A row without a third value keeps `outside`
// false.
constexpr std::array kWindows = {
    // Toolbar and More popup.
    WindowName{"frmgoals", "The goal-timing screen"},
    // The Goals page's "View the games ".
    WindowName{"frmgoalsmeciuri", "The games window", true},
    WindowName{"frmquandrel", "The Quandrel module", true},
    WindowName{"frmcustomstats", "The custom columns window", true},
    WindowName{"frmportfolio", "The bets tracker"},
    // The Upcoming page's tools.
    WindowName{"frmtrueodds", "The true odds calculator"},
    WindowName{"frmoddsexport", "The odds export", true},
    // Home-page launcher.
    WindowName{"frmrating", "The rating maker"},
    WindowName{"frmpoisson", "The Poisson calculator"},
    WindowName{"frmtoday", "The daily suggestions"},
    WindowName{"frmearlyalert", "The early alerts window"},
    WindowName{"frmearlyalertcheck", "The alert check"},
    // Example screens.
    WindowName{"frmexample04", "Example screen 4"},
    WindowName{"frmexample05", "Example screen 5"},
    WindowName{"frmexample07", "Example screen 7", true},
    WindowName{"frmexample08", "Example screen 8", true},
    WindowName{"frmexample09", "Example screen 9", true},
    WindowName{"frmexample10", "Example screen 10", true},
    WindowName{"frmexample13", "Example screen 13", true},
    WindowName{"frmexample14", "Example screen 14", true},
    WindowName{"frmexample15", "Example screen 15", true},
    WindowName{"frmexample16", "Example screen 16", true},
    // The upcoming grid's windows.
    WindowName{"frmmygames", "The My games dialog"},
    WindowName{"frmmybets", "The My bets dialog"},
    WindowName{"frmtrueodds", "The true-odds calculator"},
    WindowName{"frmmynotes", "The notes window", true},
    // Private screens.
    WindowName{"frmbrask", "This private screen"},
    WindowName{"frmpirol", "This private screen"},
    WindowName{"frmfarnel", "This private screen"},
    WindowName{"frmdwint", "This private screen"},
    WindowName{"frmhadrix", "This private screen"},
    WindowName{"frmgossup", "This private screen"},
    WindowName{"frmdrevan2", "This private screen"},
    WindowName{"frmmarvok", "This private screen"},
    WindowName{"frmfalzo", "This private screen"},
    WindowName{"frmkuvret", "This private screen"},
    WindowName{"frmquilp", "This private screen"},
    WindowName{"frmjuvet", "This private screen"},
    WindowName{"frmpelmar", "This private screen"},
    WindowName{"frmostrug", "This private screen"},
    WindowName{"frmtessin", "This private screen"},
    WindowName{"frmulbrot", "This private screen"},
    WindowName{"frmsappol", "This private screen"},
    WindowName{"frmstravik", "This private screen", true},
    WindowName{"frmcodrel", "This private screen", true},
    WindowName{"frmbrunsel", "This private screen", true},
    WindowName{"frmmorquel", "This private screen", true},
    WindowName{"frmlisvet", "This private screen", true},
    WindowName{"frmnappel", "This private screen", true},
};

}  // namespace

// The span covers the rows in the order written above, duplicates included.
std::span<const WindowName> navigationWindows() { return kWindows; }

const WindowName* navigationWindow(std::string_view name) {
  const std::string wanted = lowered(name);
  // The first matching row wins: "FrmTrueOdds" becomes "frmtrueodds", which is listed twice, and
  // the entry returned is the earlier one, captioned "The true odds calculator".
  for (const WindowName& w : kWindows)
    if (w.name == wanted) return &w;
  return nullptr;
}

}  // namespace zelkor::app
