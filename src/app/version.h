#pragma once
// The program's caption and version text: the main window's title, which
// the error report quotes as the software's version.

#include <string_view>

namespace zelkor::app {

inline constexpr std::string_view kMainWindowTitle = "ZKR 25.02.19.05 _ Setup";

}  // namespace zelkor::app
