/*
 * Ties each window name to a factory that builds the window when the registry asks for it.
 * Registration creates no window; a factory turns the positional arguments into the window's own
 * argument type, where it takes any, and returns a new widget under the given parent.
 */
#include "betting/ui/windows.h"

#include <optional>

#include "betting/store.h"
#include "betting/ui/accountsdialog.h"
#include "betting/ui/mybetsdialog.h"
#include "betting/ui/mygamesdialog.h"
#include "betting/ui/pairchooser.h"
#include "betting/ui/poissonwindow.h"
#include "betting/ui/suggestionswindow.h"
#include "betting/ui/trackerwindow.h"
#include "betting/ui/trueoddswindow.h"

namespace zelkor::betting::ui {

// The factories keep references to ctx and a pointer to the registry, so both must outlive every
// later opening of a window.
void registerBetsWindows(zelkor::ui::WindowRegistry& registry, Context& ctx) {
  const zelkor::ui::WindowOptions modal{true, true, false, true};
  zelkor::ui::WindowRegistry* reg = &registry;
  registry.add(
      "frmportfolio",
      [&ctx, reg](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        // The tracker is handed the registry as well as ctx; the arguments are ignored.
        return new TrackerWindow(ctx, *reg, parent);
      },
      modal);
  registry.add(
      "frmmybets",
      [&ctx](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        return new MyBetsDialog(ctx, MyBetsArgs::from(args), parent);
      },
      modal);
  registry.add(
      "frmaccounts",
      [&ctx](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* { return new AccountsDialog(ctx, parent); },
      modal);
  registry.add(
      "frmmygames",
      [&ctx](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        return new MyGamesDialog(ctx, MyGamesArgs::from(args), parent);
      },
      modal);
  registry.add(
      "frmtoday",
      [&ctx](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* { return new SuggestionsWindow(ctx, parent); },
      modal);
  registry.add(
      "frmpoissonratingv",
      [](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        return new PairChooser(PairChooserArgs::from(args), parent);
      },
      modal);
  // Modeless, any number side by side.
  registry.add("frmpoisson", [&ctx](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
    // The path is put together at each opening, from the folder ctx holds at that moment.
    const QString logo = QString::fromStdString((ctx.folders().imagini / "logozelkor.png").string());
    return new PoissonWindow(PoissonArgs::from(args), logo, parent);
  });
  registry.add(
      "frmtrueodds",
      [](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        std::vector<std::string> texts;
        // Order and count are kept, as the texts are read by position: an invalid variant becomes
        // an empty text instead of shifting those after it, and a number becomes its decimal text.
        for (const QVariant& a : args) texts.push_back(a.toString().toStdString());
        return new TrueOddsWindow(texts, parent);
      },
      modal);
}

}  // namespace zelkor::betting::ui
