#pragma once
// The windows the toolbar, the home page, the More popup and the pages'
// menus open by name, with the caption of their notice, and which of them
// are not part of the program at all (the separately sold Quandrel module
// and screens made for single customers that this program does not carry).
// The main window enters every name here that no subsystem registered as
// outside the program (app/ui/windows.h).

#include <span>
#include <string_view>

namespace zelkor::app {

struct WindowName {
  std::string_view name;
  std::string_view caption;  // "The Quandrel module": "... is not available ..."
  bool outside = false;      // not part of the program: "... is not available"
};

std::span<const WindowName> navigationWindows();
// The entry of a name (letter case ignored), nullptr when it is not one of
// these.
const WindowName* navigationWindow(std::string_view name);

}  // namespace zelkor::app
