#pragma once
// The controls of a page that a user sees only in part: some of a control
// lies outside a widget it stands in (the page, a box, a scroll area's
// view), or its caption is wider than it is. What lies below the
// view of a scroll area that shows its vertical scroll bar is plainly
// there and counts as seen; a view that hides a control sideways does
// not, as the user rarely looks for a scroll bar across. Header only: the
// widget tests bring Qt, the support library does not.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <string>
#include <vector>

#include "ui/elidedlabel.h"

namespace zelkor::testing {

namespace detail {

inline bool isControl(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
         qobject_cast<QLineEdit*>(w);
}

// A part of another control or of a grid (a spinner's line edit, a
// header's buttons), which its owner shows.
inline bool insideAControl(QWidget* w, QWidget* top) {
  for (QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
    if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
      return true;
  return false;
}

// Whether the caption needs more width than the control has.
inline bool captionCut(QWidget* w) {
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) return w->width() < w->sizeHint().width();
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    // The caption as drawn: "&&" is one ampersand, a lone one marks a key.
    QString shown = b->text();
    shown.replace("&&", QChar(1)).remove('&').replace(QChar(1), '&');
    return !shown.isEmpty() && b->width() < b->fontMetrics().horizontalAdvance(shown) + 6;
  }
  // A label that cuts its text with "..." on purpose shows the whole of it
  // on hover (a run's status line, which may not push the grids down).
  if (dynamic_cast<zelkor::ui::ElidedLabel*>(w)) return false;
  if (auto* l = qobject_cast<QLabel*>(w))
    return !l->wordWrap() && l->pixmap().isNull() && l->width() < l->sizeHint().width();
  return false;
}

inline std::string nameOf(QWidget* w) {
  std::string name = w->objectName().toStdString();
  if (!name.empty()) return name;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) name = b->text().toStdString();
  if (auto* l = qobject_cast<QLabel*>(w)) name = l->text().toStdString();
  return std::string(w->metaObject()->className()) + " \"" + name + "\"";
}

}  // namespace detail

// The part of `w` that the widgets it stands in, up to `top`, leave in
// sight, in `top`'s coordinates.
inline QRect seenPart(QWidget* w, QWidget* top) {
  const auto inTop = [top](QWidget* x) { return QRect(x->mapTo(top, QPoint(0, 0)), x->size()); };
  QRect seen = inTop(w);
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    seen &= inTop(p);
    if (p == top) break;
  }
  return seen;
}

// The visible controls of `top` that the user sees in part: each as its
// object name (else its class and caption) and why ("caption" or the
// widget that hides some of it). With `strict`, a scroll bar excuses
// nothing: all of the control is in view.
inline std::vector<std::string> cutControls(QWidget* top, bool strict = false) {
  std::vector<std::string> out;
  const auto inTop = [top](QWidget* w) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); };
  for (QWidget* w : top->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(top) || !detail::isControl(w) || detail::insideAControl(w, top)) continue;
    if (detail::captionCut(w)) {
      out.push_back(detail::nameOf(w) + " (caption)");
      continue;
    }
    const QRect whole = inTop(w);
    std::string by;
    for (QWidget* p = w->parentWidget(); p && by.empty(); p = p->parentWidget()) {
      const QRect seen = inTop(p);
      if (!seen.contains(whole)) {
        auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
        const bool across = whole.left() < seen.left() || whole.right() > seen.right();
        if (!strict && area && area->viewport() == p && !across && area->verticalScrollBar()->isVisible()) break;
        by = p == top ? "the page" : detail::nameOf(p);
      }
      if (p == top) break;
    }
    if (!by.empty()) out.push_back(detail::nameOf(w) + " (by " + by + ")");
  }
  return out;
}

}  // namespace zelkor::testing
