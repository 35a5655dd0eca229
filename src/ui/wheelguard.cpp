#include "ui/wheelguard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QScrollArea>

namespace zelkor::ui {

namespace {

bool insideScrollArea(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QScrollArea*>(p)) return true;
  return false;
}

}  // namespace

void WheelGuard::install() {
  auto* app = QCoreApplication::instance();
  if (!app || app->findChild<WheelGuard*>(QString(), Qt::FindDirectChildrenOnly)) return;
  app->installEventFilter(new WheelGuard(app));
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Wheel && type != QEvent::Polish && type != QEvent::Show) return false;
  auto* spinner = qobject_cast<QAbstractSpinBox*>(watched);
  if (!spinner || !insideScrollArea(spinner)) return false;
  if (type != QEvent::Wheel) {
    // The wheel gives no focus: focus comes by a click or the keyboard.
    // The application hands a wheel-focus spinner the focus before any
    // filter sees the wheel, so the policy is set beforehand: at polish,
    // and again at every show, since a panel polished on its own and
    // wrapped in a scroll area afterwards is inside one only from then on.
    if (spinner->focusPolicy() == Qt::WheelFocus) spinner->setFocusPolicy(Qt::StrongFocus);
    return false;
  }
  if (spinner->hasFocus()) return false;
  // Unhandled, the wheel goes on to the panel beneath.
  event->ignore();
  return true;
}

}  // namespace zelkor::ui
