#pragma once
// What the customer screens ask of the main window, as hooks the main
// window fills (src/app/ui/windows.cpp), as the pages' hosts are filled in
// app/ui/pages.cpp: the screens include nothing of app/. A hook left empty
// does nothing; missingHooks() names them for the main window's test.
//
// ScreenServices is what registerPrivateWindows hands every screen it
// makes: the context, the window registry (the dialogs a screen opens by
// name, `frmmygames` ...), the host, and the match index the screens share
// for the session.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "football/matchindex.h"

namespace zelkor::ui {
class WindowRegistry;
}

namespace zelkor::privatescreens::ui {

// The game a head-to-head request is for.
struct HeadToHeadGame {
  std::string codmeci;
  std::string homeTeam;  // `codechipa1`
  std::string awayTeam;  // `codechipa2`
};

struct PrivateHost {
  // The head-to-head selection of a game: its country and league, the
  // current season of its country, both team codes, a complete selection
  // and the pages to compute again (app::privateScreenJump). The screen
  // then closes with "h2h" and its opener clicks Compare.
  std::function<void(const HeadToHeadGame&)> selectHeadToHead;
  // The head-to-head page for the selection, shown now (the toolbar's
  // Compare): for a screen that stays open (`frmulbrot`).
  std::function<void()> compare;
  // Later screens add their hooks here (the value-rating choices and My
  // bets of `frmulbrot`, the launcher's links) and to missingHooks().

  // The examples' launcher: the web page of an export by its number (the
  // "? Forum" topics of 7 to 11, the forum page of 12, the videos of 13 to
  // 16; app/links.h), empty when it has none, which hides its link.
  std::function<std::string(int exportNumber)> launcherLink;
  // Makes the registry know a window no subsystem registered, as not built
  // yet or outside the program (app/windownames.h), so that opening it by
  // name tells the user so.
  std::function<void(std::string_view window)> announceWindow;

  std::vector<std::string> missingHooks() const {
    std::vector<std::string> missing;
    if (!selectHeadToHead) missing.push_back("selectHeadToHead");
    if (!compare) missing.push_back("compare");
    if (!launcherLink) missing.push_back("launcherLink");
    if (!announceWindow) missing.push_back("announceWindow");
    return missing;
  }
};

struct ScreenServices {
  Context& ctx;
  zelkor::ui::WindowRegistry& windows;
  PrivateHost host;
  football::MatchIndex& index;
};

}  // namespace zelkor::privatescreens::ui
