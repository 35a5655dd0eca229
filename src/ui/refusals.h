#pragma once
// Where a window's run tells a refusal.
//
// An engine refuses a damaged stored value or a typed text it cannot use
// with a Failure of the kind Refusal (platform/failure.h), before it has
// changed anything. The window that started the run is the one place
// that tells it: every run entry of a window or page (a Calculate,
// Refresh, Test, Check, Export, Backtest, Apply) calls its engine through
// runTellingRefusals, and on false puts back what it unbound before the
// run, so its grids show what they showed. A fault (any other Failure or
// exception) passes on untouched to the error handler, which logs it and
// may put the data folder back; a refusal never reaches it.
//
//   grid.unbind();
//   if (!ui::runTellingRefusals(prompter, "Alerts", [&] { result = engine.run(options); })) {
//     grid.bind(before);
//     return;
//   }
//   // or, the grid put back before the box shows:
//   if (!ui::runTellingRefusals(prompter, "Alerts", [&] { result = engine.run(options); },
//                               [&] { grid.bind(before); }))
//     return;

#include <exception>
#include <functional>
#include <string_view>

#include "platform/services.h"

namespace zelkor::ui {

// Runs `run`. A refusal it throws is told in a box under `title` (the
// error icon, the engine's words), and the answer is false; true when the
// run came to its end. Nothing else is caught.
bool runTellingRefusals(Prompter& prompter, std::string_view title, const std::function<void()>& run);
// The same, where the entry puts back what it unbound before the box
// shows: `putBack` runs on a refusal only, first, so that no grid shows
// nothing, or a table the run has dropped, under the box, and a wait
// window is gone before it.
bool runTellingRefusals(Prompter& prompter, std::string_view title, const std::function<void()>& run,
                        const std::function<void()>& putBack);
// For an entry whose catch has a message of its own for a fault (the live
// refresh's): tells `e` as above when it is a refusal, and answers true;
// false for anything else, which the caller handles.
bool tellRefusal(Prompter& prompter, std::string_view title, const std::exception& e);

}  // namespace zelkor::ui
