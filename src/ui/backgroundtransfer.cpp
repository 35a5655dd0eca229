/*
 * Runs one piece of work on its own thread and brings progress and the end back as queued calls to
 * this object's thread. start() launches the worker, which queues finish(), which calls Done. Only
 * the cancel token is shared between the threads; the other state belongs to the object's thread.
 */
#include "ui/backgroundtransfer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zelkor::ui {

BackgroundTransfer::BackgroundTransfer(QObject* parent) : QObject(parent) {}

BackgroundTransfer::~BackgroundTransfer() {
  // Cancelling first keeps the wait short; the join is needed because the worker still uses this
  // object.
  cancel_.cancel();
  if (worker_.joinable()) worker_.join();
  // The queued end, if any, dies with this object: no Done runs.
}

bool BackgroundTransfer::start(Work work, const TransferOptions& bounds, Done done) {
  if (running_) return false;
  if (worker_.joinable()) worker_.join();
  running_ = true;
  cancel_.reset();
  done_ = std::move(done);
  qApp->installEventFilter(this);

  TransferOptions options;
  options.timeouts = bounds.timeouts;
  options.limits = bounds.limits;
  options.cancel = &cancel_;
  options.progress = [this](uint64_t soFar, uint64_t total) {
    QMetaObject::invokeMethod(
        this, [this, soFar, total] { emit progress(quint64(soFar), quint64(total)); }, Qt::QueuedConnection);
  };
  worker_ = std::thread([this, work = std::move(work), options] {
    std::exception_ptr failure;
    try {
      work(options);
    } catch (...) {
      // An exception leaving a thread function would end the program, so it travels to finish() as
      // a pointer.
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(this, [this, failure] { finish(failure); }, Qt::QueuedConnection);
  });
  return true;
}

void BackgroundTransfer::cancel() {
  if (running_) cancel_.cancel();
}

void BackgroundTransfer::finish(std::exception_ptr failure) {
  // Joined before running_ falls, so Done can start another transfer at once.
  if (worker_.joinable()) worker_.join();
  qApp->removeEventFilter(this);
  running_ = false;
  // The end may start the next transfer, or delete this object.
  Done done = std::move(done_);
  done_ = nullptr;
  if (done) done(failure);
}

bool BackgroundTransfer::eventFilter(QObject* watched, QEvent* event) {
  if (running_ && escScope_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == escScope_->window()) {
      cancel_.cancel();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelkor::ui
