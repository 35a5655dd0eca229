#pragma once
// The launcher button "Suggestions for today ! " (`cntextra.cmdtoday`): its
// set-up fetches today's two suggestion tables in the background and
// empties the local copies; its click fetches all four while a small
// window with Cancel waits, then opens `frmtoday` when the copies are
// there. A click during the set-up's download stops that download, lets
// the set-up empty the copies, and follows.

#include <QObject>
#include <QPointer>

#include <functional>

#include "app/suggestions.h"
#include "ui/backgroundtransfer.h"

class QWidget;

namespace zelkor::app {

class SuggestionsDownload : public QObject {
  Q_OBJECT

 public:
  // `openToday` opens the daily suggestions window; `window` is the
  // parent of the waiting window.
  SuggestionsDownload(Context& ctx, QWidget* window, std::function<void()> openToday, QObject* parent = nullptr);

  // `cntextra.cmdtoday.Init`; returns at once.
  void setUp();
  // `cntextra.cmdtoday.Click`.
  void click();

  bool settingUp() const { return background_.running(); }
  ui::BackgroundTransfer& background() { return background_; }
  const SuggestionsFetch& lastFetch() const { return last_; }

 signals:
  void setUpDone();
  void clickDone(bool opened);

 private:
  void setUpEnded();

  Context& ctx_;
  QPointer<QWidget> window_;
  std::function<void()> openToday_;
  ui::BackgroundTransfer background_;
  bool clickPending_ = false;
  bool clicking_ = false;
  SuggestionsFetch last_;
};

}  // namespace zelkor::app
