#pragma once
// The bets tracker's windows, registered by name: `frmportfolio`,
// `frmmybets` (eight positional arguments, a ninth the tracker's selected
// bet id for type 2), `frmaccounts`, `frmtrueodds` (21 texts: the coming
// match's codes, names and fifteen prices), `frmmygames` (eleven texts:
// the game code first), the daily suggestions `frmtoday`, and the Poisson
// calculator `frmpoisson` with its pair chooser `frmpoissonratingv`.

#include "data/context.h"
#include "ui/windowregistry.h"

namespace zelkor::betting::ui {

void registerBetsWindows(zelkor::ui::WindowRegistry& registry, Context& ctx);

}  // namespace zelkor::betting::ui
