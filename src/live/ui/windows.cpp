/*
 * Registers one factory per window name; the live window's factory also gives it a callback that
 * opens the dialog by name through the same registry, owned by the widget it is passed.
 */
#include "live/ui/windows.h"

#include <QGuiApplication>
#include <QScreen>

#include "live/ui/formdialog.h"

namespace zelkor::live::ui {

void registerLiveWindows(zelkor::ui::WindowRegistry& registry, Context& ctx, LiveWindowHost host) {
  const zelkor::ui::WindowOptions modeless{false, true, false, true};
  // The context and the registry are captured by reference, so both must outlive the factory and
  // the callback it installs; host is copied into the factory.
  registry.add(
      "frmlivestats",
      [&ctx, &registry, host](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        auto* w = new LiveWindow(ctx, host, parent);
        w->formDialog = [&registry](QWidget* owner) { registry.open("frmlivestatsform", {}, owner); };
        // The screen's room first, for a desktop that does not maximise.
        if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
          w->setGeometry(screen->availableGeometry());
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
        return w;
      },
      modeless);
  const zelkor::ui::WindowOptions modal{true, true, false, true};
  registry.add(
      "frmlivestatsform",
      [&ctx](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* { return new LiveFormDialog(ctx, parent); },
      modal);
}

}  // namespace zelkor::live::ui
