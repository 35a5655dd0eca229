/*
 * Registers a factory for the `frmgoals` window; it holds the context by reference, so the context
 * must outlive the registry's use of it.
 */
#include "goaltiming/ui/windows.h"

#include "goaltiming/ui/goaltimingwindow.h"

namespace zelkor::goaltiming::ui {

void registerGoalTimingWindows(zelkor::ui::WindowRegistry& registry, Context& ctx) {
  const zelkor::ui::WindowOptions modal{true, true, false, true};
  registry.add(
      "frmgoals",
      [&ctx](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* { return new GoalTimingWindow(ctx, parent); },
      modal);
}

}  // namespace zelkor::goaltiming::ui
