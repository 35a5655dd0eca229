/*
 * Registers a factory that builds a new window at each opening around one shared cache; `ctx` and
 * `registry` are captured by reference, so both must outlive the registered factory.
 */
#include "ratingmaker/ui/windows.h"

#include <memory>

#include "ratingmaker/ui/ratingwindow.h"

namespace zelkor::ratingmaker::ui {

void registerRatingMakerWindows(zelkor::ui::WindowRegistry& registry, Context& ctx) {
  const zelkor::ui::WindowOptions modal{true, true, false, true};
  auto cache = std::make_shared<RatingMakerCache>();
  registry.add(
      "frmrating",
      [&ctx, &registry, cache](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        auto* w = new RatingMakerWindow(ctx, *cache, openingArgs(args), parent);
        if (w->opened()) w->setRegistry(&registry);
        return w;
      },
      modal);
}

}  // namespace zelkor::ratingmaker::ui
