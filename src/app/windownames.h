#pragma once
// The windows the toolbar, the home page and the More popup open by name:
// what the user is told while a window's subsystem is not built yet, and
// which windows are not part of the program at all (the separately sold
// Quandrel module and screens made for single customers that this program
// does not carry).

#include <span>
#include <string_view>

namespace zelkor::app {

struct WindowName {
  std::string_view name;
  std::string_view caption;  // "The rating maker": "... is not built yet."
  bool outside = false;      // not part of the program: "... is not available"
};

std::span<const WindowName> navigationWindows();
// The entry of a name (letter case ignored), nullptr when it is not one of
// these.
const WindowName* navigationWindow(std::string_view name);

}  // namespace zelkor::app
