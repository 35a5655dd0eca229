#pragma once
// The advanced goals window, registered by name: `frmgoalsadv`, modal and
// single-copy, opened with the opening code (and, for a game code, the
// game's home and away team names). It closes with `vprestart`.

#include "advancedgoals/host.h"
#include "data/context.h"
#include "ui/windowregistry.h"

namespace zelkor::advancedgoals::ui {

void registerAdvancedGoalsWindows(zelkor::ui::WindowRegistry& registry, Context& ctx, AgsHost host);

}  // namespace zelkor::advancedgoals::ui
