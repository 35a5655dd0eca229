#pragma once
// The bottom of the main window: the status line (`cntStatusBar` with its
// label `Label1`) and beside it the progress bar (`cntprogressbar` with
// `Oleprogressbar`). The window's LongRun drives both during long runs;
// hints and other texts are written with setText().

#include <QFrame>

class QLabel;
class QProgressBar;

namespace zelkor::app {

class StatusArea : public QWidget {
  Q_OBJECT

 public:
  explicit StatusArea(QWidget* parent = nullptr);

  QLabel* label() const { return label_; }
  QProgressBar* bar() const { return bar_; }
  void setText(const QString& text);
  QString text() const;

 private:
  QLabel* label_;
  QProgressBar* bar_;
};

}  // namespace zelkor::app
