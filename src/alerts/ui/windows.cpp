#include "alerts/ui/windows.h"

namespace zelkor::alerts::ui {

void registerAlertWindows(zelkor::ui::WindowRegistry& registry, Context& ctx, CheckWindowOptions check) {
  const zelkor::ui::WindowOptions modal{true, true, false, true};
  registry.add(
      "frmearlyalertcheck",
      [&ctx, check](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        const int source = args.isEmpty() ? 1 : args.front().toInt();
        return new AlertCheckWindow(ctx, source, check, parent);
      },
      modal);
}

}  // namespace zelkor::alerts::ui
