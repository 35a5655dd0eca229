#pragma once
// The bets tracker's windows, registered by name: `frmportfolio`,
// `frmmybets` (eight positional arguments, a ninth the tracker's selected
// bet id for type 2) and `frmaccounts`.

#include "data/context.h"
#include "ui/windowregistry.h"

namespace zelkor::betting::ui {

void registerBetsWindows(zelkor::ui::WindowRegistry& registry, Context& ctx);

}  // namespace zelkor::betting::ui
