/*
 * Colours a button through its style sheet and lets a single-shot child timer turn it grey again.
 * The "flash" property changes together with the sheet, which is what flashFace() reads.
 */
#include "ui/flashbutton.h"

#include <QAbstractButton>
#include <QTimer>

namespace zelkor::ui {

namespace {

constexpr const char* kTimerName = "zk_flash_timer";

QString backgroundSheet(const QColor& c) {
  return QStringLiteral("background-color: rgb(%1,%2,%3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace

void flashButton(QAbstractButton* button, const QColor& colour, int ms) {
  if (!button) return;
  // One timer per button, kept as its child: a new flash restarts it.
  auto* timer = button->findChild<QTimer*>(kTimerName, Qt::FindDirectChildrenOnly);
  if (!timer) {
    timer = new QTimer(button);
    timer->setObjectName(kTimerName);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, button, [button] {
      button->setStyleSheet(backgroundSheet(QColor(212, 208, 200)));
      button->setProperty("flash", QString());
    });
  }
  // This replaces whatever style sheet the button had, and the timeout sets the grey one rather
  // than restoring it.
  button->setStyleSheet(backgroundSheet(colour));
  button->setProperty("flash", colour.name());
  // Starting a running timer restarts it with the new duration.
  timer->start(ms);
}

QString flashFace(const QAbstractButton* button) { return button ? button->property("flash").toString() : QString(); }

}  // namespace zelkor::ui
