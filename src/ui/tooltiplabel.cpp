/*
 * Looks the label up by object name on each call, so no pointer is kept and the window, as its
 * parent, deletes it.
 */
#include "ui/tooltiplabel.h"

#include <QLabel>
#include <QWidget>

namespace zelkor::ui {

namespace {
// The style sheet selector below spells this name again; if the two differ, the colours and border
// are lost.
constexpr const char* kName = "lblToolTipText";
}

QLabel* toolTipLabel(QWidget* window) {
  return window ? window->findChild<QLabel*>(kName, Qt::FindDirectChildrenOnly) : nullptr;
}

void showToolTipText(QWidget* window, int x, int y, const QString& text) {
  if (!window || text.isEmpty()) return;
  QLabel* label = toolTipLabel(window);
  if (!label) {
    label = new QLabel(window);
    label->setObjectName(kName);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setStyleSheet("QLabel#lblToolTipText { background: rgb(255,255,215); color: black; "
                         "border: 1px solid black; padding: 1px 3px; }");
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  label->setText(text);
  // No layout manages the label, so it must be resized after each new text.
  label->adjustSize();
  label->move(x, y + 15);
  label->raise();
  label->show();
}

void hideToolTipText(QWidget* window) {
  if (QLabel* label = toolTipLabel(window)) label->hide();
}

}  // namespace zelkor::ui
