#pragma once
// Counts the paint events a widget receives, for the tests that hold what
// a long run paints.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zelkor::testing {

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) : widget_(w) { w->installEventFilter(this); }
  ~PaintCounter() override { widget_->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == widget_ && e->type() == QEvent::Paint) ++count;
    return false;
  }

 private:
  QWidget* widget_;
};

}  // namespace zelkor::testing
