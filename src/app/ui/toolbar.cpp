/*
 * Keeps a row of buttons with the exit button pinned to the right by a stretch, and passes picture
 * buttons' hints on as its own signal.
 */
#include "app/ui/toolbar.h"

#include <QHBoxLayout>

namespace zelkor::app {

Toolbar::Toolbar(const Path& imagini, QWidget* parent) : QFrame(parent) {
  setObjectName("cnttoolbar");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(4, 2, 4, 2);
  row_->setSpacing(2);
  row_->addStretch(1);
  exit_ = new PictureButton("cmdExit", imagini, "exit", " Exit to Windows.", this);
  row_->addWidget(exit_);
  connect(exit_, &PictureButton::hinted, this, &Toolbar::hinted);
}

void Toolbar::addButton(QWidget* button) {
  // The row ends in stretch and exit, so count - 2 is the stretch's index: the first button goes
  // to 0, the second to 1.
  button->setParent(this);
  // Before the stretch that keeps the exit at the right end.
  row_->insertWidget(row_->count() - 2, button);
  if (auto* p = qobject_cast<PictureButton*>(button)) {
    // A button added late takes the style already in force.
    p->setMenuStyle(style_);
    connect(p, &PictureButton::hinted, this, &Toolbar::hinted);
  }
}

void Toolbar::setMenuStyle(int style) {
  style_ = style;
  for (PictureButton* b : findChildren<PictureButton*>()) b->setMenuStyle(style);
}

}  // namespace zelkor::app
