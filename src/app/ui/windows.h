#pragma once
// The windows other code opens by name through the main window's registry
// (`w.windows().open("frmsplash")`). Each subsystem registers its windows
// here, one line each. Every name of app/windownames.h that no subsystem
// registered is then entered as outside the program, so that each opener,
// whoever calls it and whenever, gets a real window or the "not available"
// notice, never an unknown window (which would reach the error handler).

namespace zelkor::privatescreens::ui {
struct PrivateHost;
}
namespace zelkor::live::ui {
struct LiveWindowHost;
}

namespace zelkor::app {

class MainWindow;

void registerWindows(MainWindow& window);

// The customer screens' hooks, filled from the main window: the
// head-to-head selection of a game and the Compare button.
privatescreens::ui::PrivateHost privateHostOf(MainWindow& window);
// The live statistics window's: its "My leagues" shows the Settings page.
live::ui::LiveWindowHost liveWindowHostOf(MainWindow& window);

}  // namespace zelkor::app
