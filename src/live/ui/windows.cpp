#include "live/ui/windows.h"

#include <QGuiApplication>
#include <QScreen>

namespace zelkor::live::ui {

void registerLiveWindows(zelkor::ui::WindowRegistry& registry, Context& ctx, LiveWindowHost host) {
  const zelkor::ui::WindowOptions modeless{false, true, false, true};
  registry.add(
      "frmlivestats",
      [&ctx, host](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        auto* w = new LiveWindow(ctx, host, parent);
        // The screen's room first, for a desktop that does not maximise.
        if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
          w->setGeometry(screen->availableGeometry());
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
        return w;
      },
      modeless);
}

}  // namespace zelkor::live::ui
