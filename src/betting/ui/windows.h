#pragma once
// The bets tracker's windows, registered by name: `frmportfolio`,
// `frmmybets` (eight positional arguments, a ninth the tracker's selected
// bet id for type 2), `frmaccounts` and `frmtrueodds` (21 texts: the
// coming match's codes, names and fifteen prices).

#include "data/context.h"
#include "ui/windowregistry.h"

namespace zelkor::betting::ui {

void registerBetsWindows(zelkor::ui::WindowRegistry& registry, Context& ctx);

}  // namespace zelkor::betting::ui
