/*
 * Shows a logo window that a one-shot timer closes, with a progress label that stays hidden until
 * the first text. Since the start-up code may keep the event loop from running, opening and
 * progress updates paint at once instead of waiting for a paint event. Progress calls after
 * closing do nothing, so the caller needn't track the window's life.
 */
#include "app/ui/splash.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace zelkor::app {

Splash::Splash(const Path& logo, int lifetimeMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("zelkors");
  // Keeps the splash from taking the keyboard focus when it appears.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  auto* picture = new QLabel(this);
  picture->setObjectName("imglogo");
  picture->setAlignment(Qt::AlignCenter);
  QPixmap p(QString::fromStdString(logo.string()));
  if (p.isNull()) {
    picture->setText("ZELKOR");
    QFont f = picture->font();
    f.setPointSizeF(f.pointSizeF() * 3);
    f.setBold(true);
    picture->setFont(f);
    picture->setMinimumSize(420, 160);
  } else {
    picture->setPixmap(p);
  }
  column->addWidget(picture);
  label_ = new QLabel(this);
  label_->setObjectName("lblprogress");
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignCenter);
  label_->setMinimumHeight(label_->fontMetrics().height() + 4);
  label_->setVisible(false);
  column->addWidget(label_);
  setStyleSheet("#zelkors { background: white; border: 1px solid #888; }");
  // A QWidget subclass needs this attribute to draw the background and border of its style sheet.
  setAttribute(Qt::WA_StyledBackground);

  timer_.setSingleShot(true);
  timer_.setInterval(lifetimeMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Set only here, so closedByTimer() stays false when something else closes the window.
    timedOut_ = true;
    close();
  });
}

void Splash::open() {
  // Sized before the move, since centring uses the final size: a 420 x 200 splash on an area
  // centred at (960, 520) goes to (751, 421).
  adjustSize();
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  show();
  raise();
  timer_.start();
  // Painted now: the start program then waits without handling events.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  repaint();
}

void Splash::setProgress(const QString& text) {
  if (!isVisible()) return;
  label_->setText(text);
  label_->setVisible(true);
  // repaint() draws immediately; update() would wait for an event loop that may be blocked by the
  // load.
  label_->repaint();
}

void Splash::hideProgress() {
  if (!isVisible()) return;
  label_->clear();
  label_->setVisible(false);
}

}  // namespace zelkor::app
