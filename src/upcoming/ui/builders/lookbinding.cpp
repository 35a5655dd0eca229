/*
 * Copies a ControlLook onto a widget and writes only what differs; the typed overloads leave
 * enabled and shown to the QWidget one and add their own value or caption.
 */
#include "upcoming/ui/builders/lookbinding.h"

namespace zelkor::upcoming::ui {

namespace {

QString colourSheet(const Rgb& c, bool bold) {
  return QString("color: rgb(%1,%2,%3);%4").arg(c.r).arg(c.g).arg(c.b).arg(bold ? " font-weight: bold;" : "");
}

// Style sheets are compared before they are set: a sync touches every
// control, and setting an equal sheet still re-polishes the widget.
void setSheet(QWidget* w, const QString& sheet) {
  if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
}

}  // namespace

QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }

void showLook(QWidget* w, const ControlLook& l) {
  if (w->isEnabled() != l.enabled) w->setEnabled(l.enabled);
  // isHidden tells the widget's own state. isVisible would also be false for a widget on a tab
  // that is not in front, and setVisible would be called at every sync.
  if (w->isHidden() == l.visible) w->setVisible(l.visible);
}

void showLook(QComboBox* w, const ControlLook& l) {
  QSignalBlocker b(w);
  // The cast picks the QWidget overload; without it this function would call itself without end.
  showLook(static_cast<QWidget*>(w), l);
  // Look values count from 1: value 3 selects index 2. A value of 0 or above the count leaves the
  // current entry.
  if (l.value >= 1 && l.value <= w->count() && w->currentIndex() != l.value - 1) w->setCurrentIndex(l.value - 1);
}

void showLook(QSpinBox* w, const ControlLook& l) {
  QSignalBlocker b(w);
  showLook(static_cast<QWidget*>(w), l);
  if (w->value() != l.value) w->setValue(l.value);
}

void showLook(QCheckBox* w, const ControlLook& l) {
  QSignalBlocker b(w);
  showLook(static_cast<QWidget*>(w), l);
  if (w->isChecked() != (l.value != 0)) w->setChecked(l.value != 0);
}

void showLook(QPushButton* w, const ControlLook& l) {
  showLook(static_cast<QWidget*>(w), l);
  const QString caption = qtext(l.caption);
  if (w->text() != caption) w->setText(caption);
  setSheet(w, colourSheet(l.colour, l.bold));
}

void showLook(QLabel* w, const ControlLook& l) {
  showLook(static_cast<QWidget*>(w), l);
  const QString caption = qtext(l.caption);
  if (w->text() != caption) w->setText(caption);
  setSheet(w, colourSheet(l.colour, l.bold));
}

void showEmphasis(QAbstractButton* w, bool chosen) {
  setSheet(w, chosen ? QString("color: rgb(0,0,255); font-weight: bold;") : QString("color: rgb(0,0,0);"));
}

}  // namespace zelkor::upcoming::ui
