/*
 * Keeps one chain of download attempts going without blocking the window. start() makes the first
 * attempt, attempted() judges how each ended and either sets the wait timer or stops, and finish()
 * is the single way out that hands over the result. running_ guards the steps, so a completion or
 * timer tick arriving after the end is dropped.
 */
#include "private/ui/refreshliverun.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace zelkor::privatescreens::ui {

RefreshLiveRun::RefreshLiveRun(Context& ctx, QWidget* window, QObject* parent)
    : QObject(parent), ctx_(ctx), window_(window) {
  wait_.setSingleShot(true);
  connect(&wait_, &QTimer::timeout, this, &RefreshLiveRun::attempt);
  transfer_.setEscScope(window);
}

RefreshLiveRun::~RefreshLiveRun() {
  // Ending with its window: nobody is left to tell.
  done_ = nullptr;
  stop();
}

bool RefreshLiveRun::start(const RefreshLiveOptions& options, Done done) {
  if (running_) return false;
  options_ = options;
  // Zero or a negative count still makes one attempt.
  if (options_.attempts < 1) options_.attempts = 1;
  result_ = {};
  done_ = std::move(done);
  running_ = true;
  // Esc during a wait; during a download the transfer watches it itself.
  qApp->installEventFilter(this);
  attempt();
  return true;
}

void RefreshLiveRun::attempt() {
  if (!running_) return;
  ++result_.attempts;
  LiveGoalsSource source;
  try {
    source = liveGoalsSource(ctx_);
  } catch (const std::exception&) {
    // No account: no attempt can do better.
    result_.cause = failureText(std::current_exception());
    finish();
    return;
  }
  // The worker's function holds pointers and copies and not this object, because it runs on
  // another thread.
  Transfer* transfer = &ctx_.transfer();
  Files* files = &ctx_.files();
  const uint64_t limitKb = options_.limitKb;
  const bool started = transfer_.start(
      [transfer, files, source, limitKb](const TransferOptions& o) { fetchLiveGoals(*transfer, *files, source, o, limitKb); },
      options_.bounds, [this](std::exception_ptr failure) { attempted(failure); });
  if (!started) {
    result_.cause = "Another download is running.";
    finish();
  }
}

void RefreshLiveRun::attempted(std::exception_ptr failure) {
  if (!running_) return;
  if (!failure) {
    result_.installed = true;
    result_.cause.clear();
    finish();
    return;
  }
  result_.cause = failureText(failure);
  // A cancelled download may surface as some other failure, so the request itself counts too;
  // neither is retried.
  bool cancelled = transfer_.cancelRequested();
  try {
    std::rethrow_exception(failure);
  } catch (const TransferFailure& f) {
    cancelled = cancelled || f.kind() == TransferError::Cancelled;
  } catch (...) {
  }
  if (cancelled) {
    result_.cancelled = true;
    finish();
  } else if (result_.attempts >= options_.attempts) {
    finish();
  } else {
    // With attempts = 3, failures one and two come here and the third ends the run with its text
    // as the cause.
    wait_.start(options_.waitMs);
  }
}

void RefreshLiveRun::stop() {
  if (!running_) return;
  result_.cancelled = true;
  result_.cause = "Stopped before the live file was installed.";
  transfer_.cancel();
  finish();
}

void RefreshLiveRun::finish() {
  running_ = false;
  wait_.stop();
  qApp->removeEventFilter(this);
  // The callback is moved out before it runs, so one run cannot report twice.
  Done done = std::move(done_);
  done_ = nullptr;
  if (done) done(result_);
}

bool RefreshLiveRun::eventFilter(QObject* watched, QEvent* event) {
  // The filter sits on the application and sees every window's keys, hence the test of the
  // widget's window.
  if (running_ && window_ && wait_.isActive() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == window_->window()) {
      stop();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelkor::privatescreens::ui
