#pragma once
// `refreshlive` run from a window: at most `attempts` downloads of the
// live-goals file (private/refreshlive.h), each on a worker thread through
// ui::BackgroundTransfer, the wait between two of them on a timer, so the
// window keeps painting and answering all along. Esc in the window (during
// a download or a wait) or stop() ends the run; so does the end of the
// object, which the window's close brings. The result goes to the
// completion callback once, on the window's thread; no table stays open.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "data/context.h"
#include "private/refreshlive.h"
#include "ui/backgroundtransfer.h"

class QWidget;

namespace zelkor::privatescreens::ui {

struct RefreshLiveOptions {
  int attempts = 3;
  int waitMs = 5000;          // between two attempts
  TransferOptions bounds;     // time-outs and limits of each attempt
  uint64_t limitKb = kLiveGoalsLimitKb;
};

class RefreshLiveRun : public QObject {
  Q_OBJECT

 public:
  using Done = std::function<void(const RefreshLiveResult&)>;

  // Esc in `window` ends a run.
  RefreshLiveRun(Context& ctx, QWidget* window, QObject* parent = nullptr);
  ~RefreshLiveRun() override;

  // False (nothing started) while a run goes on.
  bool start(const RefreshLiveOptions& options, Done done);
  // Ends a run now, reported as cancelled; nothing when none runs.
  void stop();
  bool running() const { return running_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void attempt();
  void attempted(std::exception_ptr failure);
  void finish();

  Context& ctx_;
  QPointer<QWidget> window_;
  zelkor::ui::BackgroundTransfer transfer_;
  QTimer wait_;
  RefreshLiveOptions options_;
  RefreshLiveResult result_;
  Done done_;
  bool running_ = false;
};

}  // namespace zelkor::privatescreens::ui
