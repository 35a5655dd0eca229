/*
 * Draws a label's text shortened to the present width while the stored text stays whole. Painting,
 * the tooltip and cut() all go through shownText(), so the tooltip appears exactly when the drawn
 * text is shortened.
 */
#include "ui/elidedlabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace zelkor::ui {

QSize ElidedLabel::minimumSizeHint() const {
  // Only the dots need room, so a layout may squeeze the label below its text's width.
  return {fontMetrics().horizontalAdvance(QStringLiteral("...")), QLabel::minimumSizeHint().height()};
}

QString ElidedLabel::shownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool ElidedLabel::cut() const { return shownText() != text(); }

bool ElidedLabel::event(QEvent* e) {
  // A tooltip of its own stands; otherwise the whole text, only when cut.
  if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    auto* help = static_cast<QHelpEvent*>(e);
    if (cut()) QToolTip::showText(help->globalPos(), text(), this);
    else QToolTip::hideText();
    return true;
  }
  return QLabel::event(e);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())),
                        palette(), isEnabled(), shownText(), foregroundRole());
}

}  // namespace zelkor::ui
