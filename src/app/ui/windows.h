#pragma once
// The windows other code opens by name through the main window's registry
// (`w.windows().open("frmsplash")`). Each subsystem registers its windows
// here, one line each; windows outside the program are registered with
// addOutside(), those of a subsystem not built yet with addNotBuilt().

namespace zelkor::app {

class MainWindow;

void registerWindows(MainWindow& window);

}  // namespace zelkor::app
