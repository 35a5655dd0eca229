/*
 * Lets the user choose a market, an odds range and two thresholds beside the shared choices, and
 * lists the yields in a grid. calculate() takes a snapshot of the controls through options() and
 * writes the rows to the yield table held by the screen. A user change in the market row empties
 * that table, so old rows do not stand beside new settings.
 */
#include "private/ui/myyieldpage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "private/progresscaptions.h"
#include "private/ratingyieldtables.h"
#include "private/ui/pageparts.h"
#include "private/ui/privateexport.h"
#include "private/ui/ratingyieldchoices.h"
#include "private/ui/ratingyieldwindow.h"
#include "private/ui/waitlabels.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

MyYieldPage::MyYieldPage(RatingYieldWindow& screen, QWidget* page)
    : RatingYieldPage(
          screen, page, [&screen](int c, int) { return yieldSeasonPlan(screen.params(), c); },
          screen.params().yieldOpening) {
  auto* own = new QHBoxLayout;
  own->setSpacing(6);
  market_ = addMarketThresholds(page, own, screen.params().yieldMarkets);
  own->addStretch(1);
  layout()->addLayout(own);

  // May be null; calculate() and discard() then return without touching the grid.
  RatingYieldTables* t = screen.tables();
  finish({resultColumn("pl", "Pl.", 50), resultColumn("team", "Team", 220), resultColumn("league", " League", 300),
          resultColumn("games", "Games", 60), resultColumn("yield", "Yield (%)", 90)},
         t ? &*t->yield : nullptr);
  grid_->horizontalHeader()->setSectionsClickable(false);

  market_.onUserChange(this, [this] { discard(); });
}

MyYieldOptions MyYieldPage::options() const {
  MyYieldOptions o;
  o.selection = choices_->choice();
  const std::vector<football::SideMarket>& markets = screen_.params().yieldMarkets;
  // With nothing selected the box gives -1, which becomes 0, the first market; fifteen markets
  // allow 0 to 14. The list must hold at least one market, as the upper bound is its size less 1.
  o.market = markets.at(size_t(std::clamp(market_.odds.market->currentIndex(), 0, int(markets.size()) - 1)));
  o.oddsLow = market_.odds.low->value();
  o.oddsHigh = market_.odds.high->value();
  o.yieldAtLeast = market_.yield->value();
  o.gamesAbove = market_.games->value();
  return o;
}

void MyYieldPage::calculate() {
  RatingYieldTables* t = screen_.tables();
  if (!t) return;
  const MyYieldOptions o = options();
  // Declared before the wait labels, so it is destroyed after them: the labels go first, then the
  // grid is bound again, also when the computation throws.
  const GridRefill refill(*grid_, *t->yield);
  const WaitLabels::Shown shown = wait_->show(screen_.context());
  writeYieldTable(*t->yield, computeMyYield(screen_.context(), o, screen_.index()));
}

void MyYieldPage::exportTable() {
  // The progress line takes the export's text, hidden as it is.
  wait_->progressLabel()->setText(qs(caption::kExportExcel));
  if (RatingYieldTables* t = screen_.tables()) exportPrivateTable(screen_.context(), *t->yield);
}

void MyYieldPage::discard() {
  RatingYieldTables* t = screen_.tables();
  if (!t) return;
  const GridRefill refill(*grid_, *t->yield);
  if (t->yield->recordCount() > 0) t->yield->zap();
}

}  // namespace zelkor::privatescreens::ui
