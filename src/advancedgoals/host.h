#pragma once
// What the advanced goals engine asks of the rest of the program, as plain
// functions the main window fills (app/ui/shownrows.h): the engine
// includes no page, and a test fills them with its own. A function left
// empty answers as the program would without that page.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hookstates.h"

namespace zelkor::advancedgoals {

struct AgsHost {
  // The records a page shows of its table in `slot` (37 the upcoming list,
  // 302 the value-rating list), in its order; nullopt when the page has no
  // view over it (every visible row counts then), and for any other slot.
  std::function<std::optional<std::vector<int>>(int slot)> shownRows;
  // The window's status label `lblwaitechipa` during a run ("Processing...",
  // "Processing.... game no. ..."), painted at once. The window fills it
  // when it registers its run; empty: the captions are not shown.
  std::function<void(std::string_view caption)> waitCaption;

  // ---- the window's own hooks (app/ui fills them when it registers it) ----
  // Opens another window by name with its arguments; the close value it
  // answered (nullopt: it did not run as a modal window).
  std::function<std::optional<double>(std::string_view name, const std::vector<std::string>& args)> openWindow;
  // Whether a window of that name stands open (the Quandrel module's
  // `frmquandrel` refuses "Reset AGM").
  std::function<bool(std::string_view name)> windowOpen;
  // The address "? Forum" opens; empty: the button has none.
  std::function<std::string()> forumAddress;
  // The head-to-head jump for a game (its code and team codes): the main
  // window's selection for it, then its head-to-head button.
  std::function<void(const std::string& code, const std::string& home, const std::string& away)> headToHead;
};

// The hooks the main window fills; `waitCaption` is the window's own,
// filled for the length of a run, and left out.
inline HookStates hookStates(const AgsHost& h) {
  const auto& [shownRows, waitCaption, openWindow, windowOpen, forumAddress, headToHead] = h;
  (void)waitCaption;
  return {ZK_HOOK(shownRows), ZK_HOOK(openWindow), ZK_HOOK(windowOpen), ZK_HOOK(forumAddress), ZK_HOOK(headToHead)};
}

}  // namespace zelkor::advancedgoals
