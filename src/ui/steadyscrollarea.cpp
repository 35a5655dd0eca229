/*
 * Keeps in laidOut_ a snapshot of what the last layout was made from and swallows a LayoutRequest
 * whose fresh snapshot equals it. Real layouts run in the base class first, and the snapshot is
 * taken afterwards. While laidOut_ is empty, a request goes through.
 */
#include "ui/steadyscrollarea.h"

#include <QEvent>
#include <QLayout>

namespace zelkor::ui {

SteadyScrollArea::SteadyScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setWidget(content);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
}

SteadyScrollArea::Constraints SteadyScrollArea::constraints() const {
  const QWidget* w = widget();
  Constraints c{w->sizeHint(),       w->minimumSizeHint(), w->minimumSize(),        w->maximumSize(), w->size(),
                viewport()->size(), maximumViewportSize(), w->sizePolicy(), -1};
  const bool hfw = w->layout() ? w->layout()->hasHeightForWidth() : w->sizePolicy().hasHeightForWidth();
  if (hfw) c.heightForWidth = w->heightForWidth(viewport()->width());
  return c;
}

bool SteadyScrollArea::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::LayoutRequest || !widget()) return QScrollArea::viewportEvent(event);
  const Constraints now = constraints();
  if (laidOut_ && *laidOut_ == now) return true;
  const bool handled = QScrollArea::viewportEvent(event);
  // Measured again instead of storing now, because the base class may have resized the widget or
  // shown a bar, which changes the viewport's size.
  laidOut_ = constraints();
  return handled;
}

void SteadyScrollArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (widget()) laidOut_ = constraints();
}

bool SteadyScrollArea::eventFilter(QObject* watched, QEvent* event) {
  const bool handled = QScrollArea::eventFilter(watched, event);
  if (watched == widget() && event->type() == QEvent::Resize) laidOut_ = constraints();
  return handled;
}

}  // namespace zelkor::ui
