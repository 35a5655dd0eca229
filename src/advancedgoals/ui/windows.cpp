#include "advancedgoals/ui/windows.h"

#include "advancedgoals/ui/agswindow.h"

namespace zelkor::advancedgoals::ui {

void registerAdvancedGoalsWindows(zelkor::ui::WindowRegistry& registry, Context& ctx, AgsHost host) {
  const zelkor::ui::WindowOptions modal{true, true, false, true};
  registry.add(
      "frmgoalsadv",
      [&ctx, host](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        AgsWindowArgs a;
        if (args.size() > 0 && !args[0].toString().isEmpty()) a.code = args[0].toString().toStdString();
        if (args.size() > 1) a.homeTeam = args[1].toString().toStdString();
        if (args.size() > 2) a.awayTeam = args[2].toString().toStdString();
        return new AgsWindow(ctx, host, a, parent);
      },
      modal);
}

}  // namespace zelkor::advancedgoals::ui
