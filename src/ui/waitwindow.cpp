/*
 * Shows a framed window of two fixed texts while the calling thread stays busy, painting by
 * processing events by hand. open() centres, shows and paints it, then may wait; paintEvent()
 * reports through painted_ whether the event pass drew it. The registry's factory only builds and
 * centres it.
 */
#include "ui/waitwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include "ui/windowregistry.h"

namespace zelkor::ui {

WaitWindow::WaitWindow(QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("frmsplash");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 18, 28, 18);
  layout->setSpacing(8);
  auto* wait = new QLabel("Please wait.... ", this);
  QFont big = wait->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  wait->setFont(big);
  wait->setAlignment(Qt::AlignCenter);
  auto* cancel = new QLabel("Press ESC key to CANCEL", this);
  cancel->setAlignment(Qt::AlignCenter);
  layout->addWidget(wait);
  layout->addWidget(cancel);
  // Without a title bar the window needs an edge of its own.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  adjustSize();
}

void WaitWindow::paintNow() {
  // Input left out here stays queued, so a key press waits for a later pass that admits input.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

void WaitWindow::centreOnScreen() {
  // The move below needs the final size: a 200 by 100 window goes 100 left and 50 up from the
  // centre.
  if (!sized_) adjustSize();
  sized_ = true;
  if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void WaitWindow::open(int pauseMs) {
  centreOnScreen();
  show();
  raise();
  // Cleared after show(), so only a paint made during paintNow() spares the repaint().
  painted_ = false;
  paintNow();
  // Where showing it painted it already, a second paint shows nothing new.
  if (!painted_) repaint();
  pause(pauseMs);
}

void WaitWindow::paintEvent(QPaintEvent* event) {
  painted_ = true;
  QFrame::paintEvent(event);
}

void WaitWindow::pause(int ms) {
  if (ms <= 0) return;
  QElapsedTimer t;
  t.start();
  // Time is checked before each round, so the wait can overrun: pause(25) sleeps three times and
  // ends after about 30 ms.
  while (t.elapsed() < ms) {
    paintNow();
    QThread::msleep(10);
  }
}

// Hidden, not deleted: a later open() reuses the window and its size.
void WaitWindow::release() { hide(); }

void addWaitWindow(WindowRegistry& registry) {
  WindowOptions options;
  options.singleCopy = true;
  options.paintAtOnce = true;
  options.activate = false;
  registry.add("frmsplash", [](QWidget* parent, const WindowArgs&) {
    auto* w = new WaitWindow(parent);
    w->centreOnScreen();
    return w;
  }, options);
}

}  // namespace zelkor::ui
