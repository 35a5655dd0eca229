#pragma once
// The two update checks of the main window, with their downloads on a
// worker thread: `zzupdates` (the Update button's check, reported on the
// update panel) and the first-activation check (the home page's notice).
// The start never waits on the network; Esc in the panel's window or the
// panel's Cancel stops the manual check's download. One download runs at
// a time: a manual check asked for while the first-activation check
// downloads stops that one and follows it.

#include <QObject>
#include <QPointer>

#include <functional>

#include "ui/backgroundtransfer.h"
#include "app/ui/updatepanel.h"
#include "app/updatecheck.h"

class QLabel;

namespace zelkor::app {

// The home page's update notice as the first-activation check leaves it.
void showUpdateNotice(QLabel* lblupdating, QLabel* lblsettings, UpdateNotice notice);

class UpdateChecker : public QObject {
  Q_OBJECT

 public:
  UpdateChecker(Context& ctx, UpdatePanel* panel, QObject* parent = nullptr);

  // The manual check; returns at once, the panel tells the outcome. Asked
  // again while it runs, it does nothing.
  void zzupdates();
  // The first-activation check; runs once per run of the program and
  // hands its outcome to `notice` on the window's thread.
  void firstActivation(std::function<void(UpdateNotice)> notice);

  // The click handler of `cmdApply`, also run by a check when
  // confirmations are off (the window's UpdateApplier).
  void setApply(std::function<void()> apply) { apply_ = std::move(apply); }
  void cmdApplyClick();

  bool running() const { return transfer_.running(); }
  // An Apply asked while a check runs (the first-activation check may
  // start after the manual one enabled the button): it runs when that
  // check ends instead of being dropped.
  void applyAfterCheck() { applyPending_ = true; }
  ui::BackgroundTransfer& transfer() { return transfer_; }
  UpdatePanel* panel() const { return panel_; }
  const ManualCheckResult& lastResult() const { return last_; }

 signals:
  // A manual check ended (the panel shows it).
  void manualCheckDone();
  void firstCheckDone(zelkor::app::UpdateNotice notice);

 private:
  void startManual();
  void manualDone(std::exception_ptr failure);

  Context& ctx_;
  QPointer<UpdatePanel> panel_;
  ui::BackgroundTransfer transfer_;
  std::function<void()> apply_;
  bool manualRunning_ = false;
  bool manualPending_ = false;
  bool manualStarted_ = false;
  bool applyPending_ = false;
  ManualCheckResult last_;
};

}  // namespace zelkor::app
