#pragma once
// The goal-timing screen's window, registered by name: `frmgoals`, modal
// and single-copy, opened by the toolbar's `cmdagoals` without arguments.

#include "data/context.h"
#include "ui/windowregistry.h"

namespace zelkor::goaltiming::ui {

void registerGoalTimingWindows(zelkor::ui::WindowRegistry& registry, Context& ctx);

}  // namespace zelkor::goaltiming::ui
