/*
 * Gives a horizontal scroll area the height of its content, plus the bar's while one is needed.
 * Two events make the parent layout measure again: a layout request from the content, seen by the
 * event filter, and a resize that changes whether the bar is needed.
 */
#include "ui/sidewaysscroll.h"

#include <QEvent>
#include <QScrollBar>

namespace zelkor::ui {

SidewaysScroll::SidewaysScroll(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setWidget(content);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  content->installEventFilter(this);
}

// Without a frame, content that needs 600 pixels gets a bar at width 599 but none at 600.
bool SidewaysScroll::needsBar() const {
  const QWidget* content = widget();
  return content && content->minimumSizeHint().width() > QScrollArea::width() - 2 * frameWidth();
}

int SidewaysScroll::stripHeight() const {
  const QWidget* content = widget();
  const int bar = needsBar() ? horizontalScrollBar()->sizeHint().height() : 0;
  return (content ? content->sizeHint().height() : 0) + bar + 2 * frameWidth();
}

QSize SidewaysScroll::sizeHint() const { return {QScrollArea::sizeHint().width(), stripHeight()}; }

QSize SidewaysScroll::minimumSizeHint() const { return {QScrollArea::minimumSizeHint().width(), stripHeight()}; }

bool SidewaysScroll::eventFilter(QObject* watched, QEvent* event) {
  // The panels asked for another size: so does the strip.
  if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

void SidewaysScroll::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // Asking only when the answer flips spares a new layout pass at every other resize.
  if (needsBar() != barShown_) {
    barShown_ = needsBar();
    updateGeometry();
  }
}

}  // namespace zelkor::ui
