#pragma once
// A one-line label whose text is cut with "..." where its row is too
// narrow, the whole text on hover then: a long caption (a run's summary,
// a progress text) neither widens its window nor wraps onto a second line
// that would push what stands below it down. text() stays whole.

#include <QLabel>

namespace zelkor::ui {

class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // Whole at any width: what does not fit is cut.
  QSize minimumSizeHint() const override;
  // Whether the text is cut at the label's width now.
  bool cut() const;
  // The text as it is drawn now.
  QString shownText() const;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace zelkor::ui
