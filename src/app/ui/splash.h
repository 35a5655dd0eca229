#pragma once
// The start-up splash `zelkors`: the logo and one progress label, without
// title bar, centred, on top of every window and not in the task bar. It
// closes itself 8000 ms after it opened, whatever the start is doing; the
// load step's texts are then simply no longer shown.

#include <QTimer>
#include <QWidget>

#include "platform/files.h"

class QLabel;

namespace zelkor::app {

class Splash : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLifetimeMs = 8000;

  explicit Splash(const Path& logo, int lifetimeMs = kLifetimeMs, QWidget* parent = nullptr);

  // Shows it centred on the screen, paints it and starts the timer.
  void open();
  // A progress text; the label becomes visible. Ignored once closed.
  void setProgress(const QString& text);
  void hideProgress();

  QLabel* progressLabel() const { return label_; }
  bool closedByTimer() const { return timedOut_; }

 private:
  QLabel* label_;
  QTimer timer_;
  bool timedOut_ = false;
};

}  // namespace zelkor::app
