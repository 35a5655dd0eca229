#include "ui/longrun.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zelkor::ui {

namespace {

bool isUserInput(const QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
      return true;
    case QEvent::Close:
      return e->spontaneous();  // the window's close button, not the program's close()
    default:
      return false;
  }
}

}  // namespace

LongRun::LongRun(QLabel* status, QProgressBar* bar, Prompter& prompter,
                 std::function<bool()> confirmationsOn, QObject* parent)
    : QObject(parent),
      label_(status),
      bar_(bar),
      prompter_(prompter),
      confirmationsOn_(std::move(confirmationsOn)) {
  if (bar_) {
    bar_->setRange(0, 1);
    bar_->setValue(0);
  }
}

LongRun::LongRun(QLabel* status, QProgressBar* bar, Prompter& prompter, bool confirmationsOn,
                 QObject* parent)
    : LongRun(status, bar, prompter, [confirmationsOn] { return confirmationsOn; }, parent) {}

LongRun::~LongRun() {
  if (depth_ > 0 && qApp) qApp->removeEventFilter(this);
}

void LongRun::begin(int maximum) {
  if (depth_++ == 0) {
    stopRequested_ = false;
    stopped_ = false;
    modalAtBegin_ = QApplication::activeModalWidget();
    text_ = label_ ? label_->text() : QString();
    bold_ = label_ && label_->font().bold();
    if (qApp) qApp->installEventFilter(this);
    sincePoll_.invalidate();  // the first check looks at once
  }
  maximum_ = std::max(1, maximum);
  value_ = 0;
  if (bar_) bar_->setRange(0, maximum_);
  show(true);
}

void LongRun::step(int value) {
  value_ = std::clamp(value, 0, maximum_);
  dirty_ = true;
  if (!running() || !sinceShow_.isValid() || sinceShow_.elapsed() >= interval_) show(running());
}

void LongRun::pulse() { step(value_ >= maximum_ ? 0 : value_ + 1); }

void LongRun::status(std::string_view text, bool bold) {
  text_ = QString::fromUtf8(text.data(), qsizetype(text.size()));
  bold_ = bold;
  dirty_ = true;
  if (!running() || !sinceShow_.isValid() || sinceShow_.elapsed() >= interval_) show(running());
}

std::string LongRun::statusText() const {
  if (!running() && label_) return label_->text().toStdString();
  return text_.toStdString();
}

// Puts the latest text and value on the controls; `paintNow` paints them
// before returning (a loop that is not polling still shows its progress).
// A control that shows the same as at its last paint here is not painted
// again: a paint now paints whatever else the window has waiting too.
void LongRun::show(bool paintNow) {
  sinceShow_.start();
  dirty_ = false;
  if (label_) {
    bool changed = false;
    if (label_->text() != text_) {
      label_->setText(text_);
      changed = true;
    }
    if (label_->font().bold() != bold_) {
      QFont f = label_->font();
      f.setBold(bold_);
      label_->setFont(f);
      changed = true;
    }
    if (changed) labelPainted_ = false;
  }
  if (bar_) {
    // A new value that shows QProgressBar paints at once itself; a new
    // range under the same value needs a paint only when the bar's share
    // changed (an empty bar of 15 steps looks like one of 1,000).
    const bool moved = bar_->value() != value_;
    const bool sameShare = bar_->minimum() == 0 && qint64(bar_->value()) * maximum_ == qint64(value_) * bar_->maximum();
    if (bar_->maximum() != maximum_) bar_->setRange(0, maximum_);
    bar_->setValue(value_);
    if (moved) barPainted_ = true;
    else if (!sameShare) barPainted_ = false;
  }
  if (!paintNow) return;
  const bool paintLabel = label_ && !labelPainted_ && label_->isVisible();
  const bool paintBar = bar_ && !barPainted_ && bar_->isVisible();
  if (paintLabel && paintBar && label_->window() == bar_->window()) {
    // One paint of the window for both.
    bar_->update();
    label_->repaint();
  } else {
    if (paintLabel) label_->repaint();
    if (paintBar) bar_->repaint();
  }
  if (paintLabel) labelPainted_ = true;
  if (paintBar) barPainted_ = true;
}

bool LongRun::keepGoing() {
  if (!running()) return true;
  if (stopped_) return false;
  if (!sincePoll_.isValid() || sincePoll_.elapsed() >= interval_) {
    if (dirty_) show(false);
    // Paints and Esc; timers wait, and the filter drops other input.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    sincePoll_.start();
  }
  if (!stopRequested_) return true;
  stopRequested_ = false;
  bool stop = true;
  if (!confirmationsOn_ || confirmationsOn_()) {
    if (dirty_) show(true);
    asking_ = true;
    stop = prompter_.ask("Are you sure?", "Are you sure you want to stop the process?",
                         Icon::Question);
    asking_ = false;
    stopRequested_ = false;  // presses while the question stood were its own
  }
  stopped_ = stop;
  return !stop;
}

void LongRun::end() {
  if (depth_ == 0) return;
  if (--depth_ > 0) {
    value_ = 0;
    show(true);
    return;
  }
  if (qApp) qApp->removeEventFilter(this);
  stopRequested_ = false;
  stopped_ = false;
  value_ = 0;
  show(true);
}

// Input that goes to a question or message opened during the run (the
// stop question, a computation's own message box) must reach it.
bool LongRun::belongsToNewModal(QObject* watched) const {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == modalAtBegin_) return false;
  if (auto* w = qobject_cast<QWidget*>(watched)) return w == modal || modal->isAncestorOf(w);
  if (auto* win = qobject_cast<QWindow*>(watched)) {
    for (QWindow* p = win; p; p = p->transientParent())
      if (p == modal->windowHandle()) return true;
  }
  return false;
}

bool LongRun::eventFilter(QObject* watched, QEvent* event) {
  if (!running() || !isUserInput(event)) return false;
  if (belongsToNewModal(watched)) return false;
  if (asking_) return true;  // nothing else while the question stands
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    stopRequested_ = true;
    return true;
  }
  // Accepting the override keeps shortcuts from firing; the key itself is
  // then dropped above or here.
  if (event->type() == QEvent::ShortcutOverride) event->accept();
  return true;
}

}  // namespace zelkor::ui
