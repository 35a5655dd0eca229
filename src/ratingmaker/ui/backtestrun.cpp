// The back-test's command of the rating-systems page (`cmdcalculatepast`):
// the range check, the run over the picked game's league season, the
// list bound again at its first passing game and the seven results.
#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include <cmath>

#include "ratingmaker/backtest.h"
#include "ratingmaker/ui/backtestpanel.h"
#include "ratingmaker/ui/systemspage.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::ratingmaker::ui {

void SystemsPage::runBackTest() {
  if (!cache_ || !state_) return;
  if (backTest_->range()->currentIndex() <= 0) {
    ctx_.prompter().tell(Icon::Error, "Info", "Please select the range.");
    return;
  }
  ctx_.prompter().tell(Icon::Information, "Info", "Please be patient. This operation may take few minutes.");
  progress_->status("Please wait.....processing....");
  BackTestOptions o;
  o.picked = state_->vlcodmeciselected;
  o.home = state_->vphome;
  o.away = state_->vpaway;
  o.homeMargin = int(std::lround(backTest_->homeMargin()->value() * 10));
  o.awayMargin = int(std::lround(backTest_->awayMargin()->value() * 10));
  o.rows = rows();
  Table& list = ctx_.tables().at(slot::meciurigridrs22);
  backTest_->unbind();
  BackTestRun run;
  // A refusal is told with the list shown again; a fault (a failed write
  // of the list) is the error handler's.
  const bool ran = zelkor::ui::runTellingRefusals(
      ctx_.prompter(), "Error",
      [&] { runShielded([&] { run = ratingmaker::runBackTest(ctx_, *cache_, *state_, o, *progress_); }); },
      [&] {
        progress_->status("");
        backTest_->bind(list);
      });
  progress_->status("");
  if (!ran) return;
  if (run.readFailed) ctx_.prompter().tell(Icon::Stop, "Info.", kReadFailure);
  backTest_->bind(list);
  const BackTestFigures figures = backTestFigures(list);
  static constexpr const char* kLabels[kOutcomes] = {"lblhome", "lbldraw", "lblaway", "lblover",
                                                     "lblunder", "lblgg", "lblng"};
  for (QLabel* l : backTest_->results()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (l->objectName() == "Label1") l->setText(QString::fromStdString(totalGamesText(figures.games)));
    for (int k = 0; k < kOutcomes; ++k)
      if (l->objectName() == kLabels[k])
        l->setText(QString::fromStdString(outcomeText(Outcome(k), figures.outcomes[size_t(k)])));
  }
}

}  // namespace zelkor::ratingmaker::ui
