#pragma once
// The customer screens' windows, registered by name, one line per screen:
// `frmmarvok`, `frmtessin` and `frmsappol`, the rating-and-yield screens
// (modal, one copy, no arguments); `frmdrevan` and `frmdrevan2`, the
// one-game screens (modal, one copy, the game's five values); `frmbrask`,
// the four-page export screen (modal, one copy, no arguments); `frmbretim`, the table and match export (the same). The screens share one match index for the session, so a
// screen opened again groups no match record anew while the match table
// stands.

#include "data/context.h"
#include "ui/windowregistry.h"

namespace zelkor::privatescreens::ui {

void registerPrivateWindows(zelkor::ui::WindowRegistry& registry, Context& ctx);

}  // namespace zelkor::privatescreens::ui
