#include "app/ui/updatechecker.h"

#include <QLabel>

#include <utility>

namespace zelkor::app {

namespace {
// The failure of a download as the check reads it: a transfer failure as
// it stands, anything else as a failure of its own kind.
void finishWith(std::exception_ptr failure, const std::function<void(const TransferFailure*)>& finish) {
  if (!failure) return finish(nullptr);
  try {
    std::rethrow_exception(failure);
  } catch (const TransferFailure& f) {
    finish(&f);
  } catch (const std::exception& e) {
    const TransferFailure f(TransferError::Other, e.what());
    finish(&f);
  }
}
}  // namespace

void showUpdateNotice(QLabel* lblupdating, QLabel* lblsettings, UpdateNotice notice) {
  if (notice == UpdateNotice::Unchanged) return;
  const bool show = notice == UpdateNotice::Show;
  if (show && lblupdating) lblupdating->setText(QString::fromUtf8(updatetext::available.data(), int(updatetext::available.size())));
  for (QLabel* l : {lblupdating, lblsettings})
    if (l) l->setVisible(show);
}

UpdateChecker::UpdateChecker(Context& ctx, UpdatePanel* panel, QObject* parent)
    : QObject(parent), ctx_(ctx), panel_(panel), transfer_(this) {
  if (panel_) {
    connect(panel_, &UpdatePanel::applyClicked, this, &UpdateChecker::cmdApplyClick);
    connect(panel_, &UpdatePanel::cancelClicked, &transfer_, &ui::BackgroundTransfer::cancel);
    connect(&transfer_, &ui::BackgroundTransfer::progress, panel_, &UpdatePanel::showProgress);
  }
}

void UpdateChecker::cmdApplyClick() {
  if (apply_) apply_();
}

void UpdateChecker::zzupdates() {
  if (manualRunning_ || manualPending_) return;
  if (transfer_.running()) {
    // The first-activation check gives way; its end starts this one.
    manualPending_ = true;
    transfer_.cancel();
    return;
  }
  startManual();
}

void UpdateChecker::startManual() {
  manualRunning_ = true;
  manualStarted_ = true;
  transfer_.setEscScope(panel_);
  ManualCheckJob job = beginManualCheck(ctx_);
  if (panel_) panel_->showState(job.panel);
  Transfer& transfer = ctx_.transfer();
  Files& files = ctx_.files();
  transfer_.start(
      [&transfer, &files, server = job.server, target = job.target](const TransferOptions& options) {
        fetchManifest(transfer, files, server, target, options);
      },
      job.options, [this](std::exception_ptr failure) { manualDone(failure); });
}

void UpdateChecker::manualDone(std::exception_ptr failure) {
  manualRunning_ = false;
  finishWith(failure, [this](const TransferFailure* f) { last_ = finishManualCheck(ctx_, f); });
  if (panel_) panel_->showState(last_.panel);
  const bool asked = std::exchange(applyPending_, false);
  if (last_.runApply || asked) cmdApplyClick();
  emit manualCheckDone();
}

void UpdateChecker::firstActivation(std::function<void(UpdateNotice)> notice) {
  FirstCheckJob job = beginFirstCheck(ctx_);
  if (!job.run) return;
  auto finish = [this, notice = std::move(notice)](std::exception_ptr) {
    const UpdateNotice n = finishFirstCheck(ctx_);
    if (notice) notice(n);
    emit firstCheckDone(n);
    if (manualPending_) {
      manualPending_ = false;
      startManual();  // an Apply asked meanwhile waits for this one's end
    } else if (std::exchange(applyPending_, false)) {
      cmdApplyClick();
    }
  };
  // A manual check under way or done owns the downloaded manifest: its
  // Apply reads it, and this check's end removes the file it fetched into
  // the same place. The window's first activation can come after the
  // user's first click (a window shown while another has the focus).
  if (transfer_.running() || manualStarted_) return;
  if (!job.download) {
    finish(nullptr);
    return;
  }
  transfer_.setEscScope(nullptr);  // the user does not wait for this one
  Transfer& transfer = ctx_.transfer();
  Files& files = ctx_.files();
  transfer_.start(
      [&transfer, &files, server = job.server, target = job.target](const TransferOptions& options) {
        fetchManifest(transfer, files, server, target, options);
      },
      job.options, finish);
}

}  // namespace zelkor::app
