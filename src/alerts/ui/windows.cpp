/*
 * Puts two window factories into the registry under fixed names; ctx is held by reference and must
 * outlive them, while the options are copied.
 */
#include "alerts/ui/windows.h"

namespace zelkor::alerts::ui {

void registerAlertWindows(zelkor::ui::WindowRegistry& registry, Context& ctx, CheckWindowOptions check,
                          AlertWindowOptions alert) {
  const zelkor::ui::WindowOptions modal{true, true, false, true};
  registry.add(
      "frmearlyalert",
      [&ctx, alert](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        return new AlertWindow(ctx, alert, parent);
      },
      modal);
  registry.add(
      "frmearlyalertcheck",
      [&ctx, check](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        // An empty list means source 1; otherwise the first argument is used without a range
        // check.
        const int source = args.isEmpty() ? 1 : args.front().toInt();
        return new AlertCheckWindow(ctx, source, check, parent);
      },
      modal);
}

}  // namespace zelkor::alerts::ui
