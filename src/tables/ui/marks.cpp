/*
 * Draws and remembers the marks of buttons and lists. The state of each mark is kept in a dynamic
 * property on the widget itself, which the query functions read back, so no separate record is
 * needed.
 */
#include "tables/ui/marks.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

#include <algorithm>

namespace zelkor::tables::ui {

namespace {
const QColor kChosen(0, 0, 160);
const QColor kPlain(0, 0, 0);
}  // namespace

void setMarked(QAbstractButton* button, bool marked) {
  if (!button) return;
  // A new font re-lays the controls out: only when the mark changes.
  const QVariant was = button->property("marked");
  // A button never marked before has no property yet, so even a first call with false goes on and
  // sets the plain look.
  if (was.isValid() && was.toBool() == marked) return;
  QPalette p = button->palette();
  const QColor c = marked ? kChosen : kPlain;
  p.setColor(QPalette::ButtonText, c);
  p.setColor(QPalette::WindowText, c);  // radio buttons and check boxes
  button->setPalette(p);
  QFont f = button->font();
  f.setBold(marked);
  button->setFont(f);
  button->setProperty("marked", marked);
}

void keepMarkedWidth(QAbstractButton* button) {
  QFont bold = button->font();
  bold.setBold(true);
  const QFont plain = button->font();
  // The size hint follows the current font, so the bold one is set just for the measuring. The
  // minimum only grows: 60 with a bold width of 72 becomes 72.
  button->setFont(bold);
  const int wide = button->sizeHint().width();
  button->setFont(plain);
  button->setMinimumWidth(std::max(button->minimumWidth(), wide));
}

bool isMarked(const QAbstractButton* button) { return button && button->property("marked").toBool(); }

void markOptionGroup(QButtonGroup* group, int value) {
  const QSignalBlocker block(group);
  // An exclusive group cannot have none checked; it is one again after.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) {
    const bool chosen = group->id(b) == value;
    b->setChecked(chosen);
    setMarked(b, chosen);
  }
  group->setExclusive(true);
}

void setListHighlighted(QComboBox* list, bool highlighted) {
  if (!list) return;
  // An empty style sheet gives the list its normal look back.
  list->setStyleSheet(highlighted ? "QComboBox { background-color: rgb(255,255,128); color: rgb(0,0,255); }"
                                  : QString());
  list->setProperty("highlighted", highlighted);
}

bool isListHighlighted(const QComboBox* list) { return list && list->property("highlighted").toBool(); }

}  // namespace zelkor::tables::ui
