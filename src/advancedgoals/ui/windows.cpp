#include "advancedgoals/ui/windows.h"

#include "advancedgoals/ui/agswindow.h"
#include "advancedgoals/ui/gamesmenu.h"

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
  // The games grid's menu: the advanced goals window opens it itself over
  // its own state; opened by name it keeps the outcome inputs to itself.
  registry.add(
      "frmagsrightclick",
      [&ctx](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        std::vector<std::string> a;
        for (const QVariant& v : args) a.push_back(v.toString().toStdString());
        auto* ags = qobject_cast<AgsWindow*>(parent);
        return new GameMenuDialog(ctx, ags ? &ags->state() : nullptr, a, parent);
      },
      {true, false, false, true});
}

}  // namespace zelkor::advancedgoals::ui
