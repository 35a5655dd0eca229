#include "app/ui/updateapplier.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/links.h"
#include "app/ui/updatepanel.h"

namespace zelkor::app {


UpdateApplier::UpdateApplier(Context& ctx, UpdatePanel* panel, ApplyHost host, QObject* parent)
    : QObject(parent), ctx_(ctx), panel_(panel), host_(std::move(host)), transfer_(this) {
  if (panel_) {
    connect(panel_, &UpdatePanel::cancelClicked, &transfer_, &ui::BackgroundTransfer::cancel);
    connect(&transfer_, &ui::BackgroundTransfer::progress, panel_, &UpdatePanel::showProgress);
  }
}

void UpdateApplier::cmdApplyClick() {
  if (transfer_.running()) return;
  if (panel_) {
    panel_->lblprogress()->hide();
    panel_->oleprogressbar()->hide();
  }
  if (ctx_.state().options.vphelpconfirm == 0)
    ctx_.prompter().tell(Icon::Warning, settings::applytext::warningTitle, settings::applytext::warning);

  settings::ApplyStart start;
  try {
    start = settings::beginApply(ctx_, options_);
  } catch (const std::exception& e) {
    start.outcome = settings::ApplyStart::Outcome::Refused;
    start.problem = e.what();
  }
  if (start.outcome == settings::ApplyStart::Outcome::ManifestMissing) return;
  job_ = start.job;
  if (start.outcome == settings::ApplyStart::Outcome::Refused) {
    show(settings::refuseApply(ctx_, start));
    return;
  }

  if (panel_) {
    UpdatePanelState state;
    state.visible = true;
    state.lblchecking = settings::applytext::downloading;
    state.checking = true;  // Cancel shows, the bar starts at 0
    panel_->showState(state);
    panel_->oleprogressbar()->show();
    panel_->lblprogress()->show();
  }
  transfer_.setEscScope(panel_);
  Transfer& transfer = ctx_.transfer();
  Files& files = ctx_.files();
  Archiver& archiver = ctx_.archiver();
  QPointer<UpdateApplier> self(this);
  auto status = [self](const std::string& text) {
    QMetaObject::invokeMethod(
        self.data(),
        [self, text] {
          if (self && self->panel_) self->panel_->lblchecking()->setText(QString::fromStdString(text));
        },
        Qt::QueuedConnection);
  };
  TransferOptions bounds;
  bounds.timeouts = options_.timeouts;
  bounds.limits = options_.limits;
  transfer_.start(
      [job = job_, &transfer, &files, &archiver, status](const TransferOptions& options) {
        settings::fetchUpdates(job, transfer, files, archiver, options, status);
      },
      bounds, [this](std::exception_ptr failure) { finish(failure); });
}

void UpdateApplier::finish(std::exception_ptr failure) {
  if (host_.ending && host_.ending()) return;
  last_ = settings::finishApply(ctx_, job_, failure);
  show(last_);
}

void UpdateApplier::show(const settings::ApplyResult& result) {
  last_ = result;
  if (panel_) {
    UpdatePanelState state;
    state.visible = true;
    state.lblchecking = result.status;
    state.lblerror = result.error;
    state.errorShown = !result.error.empty();
    panel_->showState(state);
    panel_->oleprogressbar()->hide();
    panel_->lblprogress()->hide();
  }
  emit applyDone();
  if (result.outcome != settings::ApplyResult::Outcome::Installed) {
    if (result.home && host_.home) host_.home();
    return;
  }
  if (host_.hideHomeNotice) host_.hideHomeNotice();
  ctx_.prompter().tellFor(Icon::Warning, settings::applytext::restartTitle, result.notice, options_.noticeSeconds);
  if (host_.endProgram) host_.endProgram();
}

void UpdateApplier::manualUpdateClick() {
  if (!ctx_.prompter().okCancel(settings::applytext::restartTitle, settings::applytext::manualQuestion, Icon::Warning))
    return;
  ctx_.urls().open(linkAddress(Link::DownloadPage));
  if (host_.endProgram) host_.endProgram();
}

}  // namespace zelkor::app
