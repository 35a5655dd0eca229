#pragma once
// The Apply of the update panel and the manual update of the Update page,
// on the window's thread with the downloads on a worker
// (ui::BackgroundTransfer): the page paints, Esc in its window and the
// panel's Cancel stop the downloads, and the shared tables stay open until
// the install (settings/updateapply.h). A successful update shows the
// restart notice, which closes on OK or after its 10 seconds, and ends
// the program through the window's exit path, without the quit question.

#include <QObject>
#include <QPointer>

#include <functional>

#include "data/context.h"
#include "settings/updateapply.h"
#include "ui/backgroundtransfer.h"

namespace zelkor::app {

class UpdatePanel;

// What the Apply reaches of the main window.
struct ApplyHost {
  std::function<void()> home;              // `cnttoolbar.cmdHome.Click`
  std::function<void()> hideHomeNotice;    // `lblupdating` and `lblsettings` hidden
  std::function<void()> endProgram;        // the exit path without its question
  std::function<bool()> ending;            // the window is going: a late end does nothing
};

class UpdateApplier : public QObject {
  Q_OBJECT

 public:
  UpdateApplier(Context& ctx, UpdatePanel* panel, ApplyHost host, QObject* parent = nullptr);

  // `cmdApply.Click`: returns once the downloads run; applyDone() tells the end.
  void cmdApplyClick();
  // The manual update's button: the question, the download page, the end.
  void manualUpdateClick();

  bool running() const { return transfer_.running(); }
  // Time-outs, limits and the notice's seconds (tests make them short).
  void setOptions(const settings::ApplyOptions& options) { options_ = options; }
  const settings::ApplyResult& lastResult() const { return last_; }
  ui::BackgroundTransfer& transfer() { return transfer_; }

 signals:
  void applyDone();

 private:
  void finish(std::exception_ptr failure);
  void show(const settings::ApplyResult& result);

  Context& ctx_;
  QPointer<UpdatePanel> panel_;
  ApplyHost host_;
  settings::ApplyOptions options_;
  settings::ApplyJob job_;
  settings::ApplyResult last_;
  ui::BackgroundTransfer transfer_;  // last: it stops and waits for its worker first
};

}  // namespace zelkor::app
