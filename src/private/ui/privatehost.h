#pragma once
// What the customer screens ask of the main window, as hooks the main
// window fills (src/app/ui/windows.cpp), as the pages' hosts are filled in
// app/ui/pages.cpp: the screens include nothing of app/. A hook left empty
// does nothing; hookStates() lists them for the main window's test.
//
// ScreenServices is what registerPrivateWindows hands every screen it
// makes: the context, the window registry (the dialogs a screen opens by
// name, `frmmygames` ...), the host, and the match index the screens share
// for the session.

#include <QVariant>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "football/matchindex.h"
#include "platform/hookstates.h"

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

// The value-rating page's current sample choices, which `frmulbrot` hands
// the rating maker: `spnLast`, the position of `cmbseason`, the two ELO
// boxes (0 or 1), `spndifferenceelo`, `optftht` (1 HT, 2 FT).
struct ValueRatingChoices {
  int spnLast = 5, cmbseason = 1, opthomeelo = 1, optawayelo = 1, spndifferenceelo = 50, optftht = 2;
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
  // The value-rating page's controls as they stand (`frmulbrot`).
  std::function<ValueRatingChoices()> valueRatingChoices;
  // `frmmybets` with these arguments, the bets tables open around it
  // (`frmulbrot`'s right click).
  std::function<void(const QVariantList&)> myBets;
  // The upcoming list's away-filter marks cleared (`jucatori2` 0 in every
  // row) and its grid bound again (`frmulbrot`'s away filter).
  std::function<void()> clearAwayResults;
  // Later screens add their hooks here and to hookStates() below.

  // The examples' launcher: the web page of an export by its number (the
  // "? Forum" topics of 7 to 11, the forum page of 12, the videos of 13 to
  // 16; app/links.h), empty when it has none, which hides its link.
  std::function<std::string(int exportNumber)> launcherLink;
  // Makes the registry know a window no subsystem registered, as not built
  // yet or outside the program (app/windownames.h), so that opening it by
  // name tells the user so.
  std::function<void(std::string_view window)> announceWindow;
};

// Every hook, which the main window fills (platform/hookstates.h).
inline HookStates hookStates(const PrivateHost& h) {
  const auto& [selectHeadToHead, compare, valueRatingChoices, myBets, clearAwayResults, launcherLink,
               announceWindow] = h;
  return {ZK_HOOK(selectHeadToHead), ZK_HOOK(compare),      ZK_HOOK(valueRatingChoices), ZK_HOOK(myBets),
          ZK_HOOK(clearAwayResults), ZK_HOOK(launcherLink), ZK_HOOK(announceWindow)};
}

struct ScreenServices {
  Context& ctx;
  zelkor::ui::WindowRegistry& windows;
  PrivateHost host;
  football::MatchIndex& index;
};

}  // namespace zelkor::privatescreens::ui
