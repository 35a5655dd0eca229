#pragma once
// The wait window `frmsplash`: a small "please wait" window that a long
// computation puts on the screen while it runs. It has no controls and no
// behaviour of its own; Esc is the LongRun's business.

#include <QFrame>

namespace zelkor::ui {

class WindowRegistry;

class WaitWindow : public QFrame {
  Q_OBJECT

 public:
  explicit WaitWindow(QWidget* parent = nullptr);

  // Shows the window centred on the screen and paints it before returning;
  // `pauseMs` then keeps it standing (painting only) for that long, as some
  // computations do before they start.
  void open(int pauseMs = 0);
  // Removes it (also before a message box of an early way out).
  void release();
  void centreOnScreen();

  // Paints pending changes of visible windows without running timers or
  // taking input.
  static void paintNow();
  // Keeps painting, and nothing else, for `ms` milliseconds.
  static void pause(int ms);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool painted_ = false;  // since the last open()
  bool sized_ = false;    // its size, which its fixed texts decide
};

// Registers "frmsplash": a single copy, painted before open() returns;
// `registry.close("frmsplash")` releases it.
void addWaitWindow(WindowRegistry& registry);

}  // namespace zelkor::ui
