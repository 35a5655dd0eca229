#pragma once
// The customer screens' windows, registered by name, one line per screen:
// `frmmarvok`, `frmtessin` and `frmsappol`, the rating-and-yield screens
// (modal, one copy, no arguments); `frmdrevan` and `frmdrevan2`, the
// one-game screens (modal, one copy, the game's five values); `frmbrask`,
// the four-page export screen (modal, one copy, no arguments); `frmbretim`, the table and match export (the same); `frmsorb`,
// `frmexample02`, `frmrelvat` and `frmexample03`, the round-by-round and
// streak exports (the same). The screens share one match index for the session, so a
// screen opened again groups no match record anew while the match table
// stands.
//
// `host` holds what the screens ask of the main window (privatehost.h);
// the screens built on CalculateScreen and FilterScreen get it with the
// context, the registry and the shared match index as one ScreenServices,
// made here once for the session.

#include "data/context.h"
#include "private/ui/privatehost.h"
#include "ui/windowregistry.h"

namespace zelkor::privatescreens::ui {

void registerPrivateWindows(zelkor::ui::WindowRegistry& registry, Context& ctx, PrivateHost host = {});

}  // namespace zelkor::privatescreens::ui
