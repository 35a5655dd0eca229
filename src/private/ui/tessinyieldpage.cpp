/*
 * Turns the page's controls into a set of options, computes yields from them into a table and
 * shows that table in a grid. Changing a control empties the table, so the grid doesn't keep
 * figures that belong to older choices, and most changes also colour the Calculate button until
 * the next calculation. The table belongs to the window and may be absent, so the code checks for
 * it before each use. Work on the table's rows is wrapped in a GridRefill, since the grid is
 * attached to the same table.
 */
#include "private/ui/tessinyieldpage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "private/ratingyieldtables.h"
#include "private/ui/pageparts.h"
#include "private/ui/privateexport.h"
#include "private/ui/ratingyieldchoices.h"
#include "private/ui/ratingyieldwindow.h"
#include "private/ui/waitlabels.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

QComboBox* periodBox(QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName("cmbperiod");
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Item order matters: options() sends the row index plus one as the period, so the third item,
  // index 2, becomes period 3.
  for (std::string_view item : football::kYieldPeriodItems) c->addItem(qs(item));
  c->setMaxVisibleItems(17);
  return c;
}

}  // namespace

TessinYieldPage::TessinYieldPage(RatingYieldWindow& screen, QWidget* page)
    : RatingYieldPage(screen, page, &sevenYieldPlan, screen.params().yieldOpening) {
  choices_->cmbtara->setMaxVisibleItems(20);
  auto* own = new QHBoxLayout;
  own->setSpacing(6);
  const MarketOdds odds = addMarketOdds(page, own, football::kSevenSideMarkets);
  cmbmarket_ = odds.market;
  spnodd1_ = odds.low;
  spnodd2_ = odds.high;
  spnyield_ = makeWholeSpinner(page, "spnyield", -100, 500, 5, -100);
  spngames_ = makeWholeSpinner(page, "spngames", 0, 100, 1, 0);
  spngames1_ = makeWholeSpinner(page, "spngames1", 0, 100, 1, 100);
  cmbperiod_ = periodBox(page);
  auto* showOnly = new QLabel("Show only if:", page);
  QFont bold = showOnly->font();
  bold.setBold(true);
  showOnly->setFont(bold);
  own->addSpacing(16);
  own->addWidget(showOnly);
  own->addWidget(new QLabel("Yields >", page));
  own->addWidget(spnyield_);
  own->addSpacing(10);
  own->addWidget(new QLabel("Games:", page));
  own->addWidget(spngames_);
  own->addWidget(new QLabel("--", page));
  own->addWidget(spngames1_);
  own->addSpacing(10);
  own->addWidget(new QLabel("Period:", page));
  own->addWidget(cmbperiod_);
  own->addStretch(1);
  layout()->addLayout(own);

  std::vector<zelkor::ui::GridColumn> columns = {resultColumn("pl", "Pl.", 50), resultColumn("team", "Team", 200),
                                                 resultColumn("league", " League", 280),
                                                 resultColumn("games", "Games", 60)};
  // The market columns follow the four fixed ones in this array's order. sortBy() hands on the
  // bare column number, so a column added or moved here must be matched in tessinSortOfColumn.
  for (football::StandardMarket m : football::kAllStandardMarkets) {
    const football::StandardMarketInfo& i = football::standardMarketInfo(m);
    columns.push_back(resultColumn(std::string(i.yieldField).c_str(), std::string(i.header).c_str(), 84));
  }
  RatingYieldTables* t = screen.tables();
  // Without tables the page is still built, on a null table.
  finish(std::move(columns), t ? &*t->yield : nullptr);
  grid_->setHeaderLines(2);

  // The market and the venue empty the list without asking for a Calculate.
  connect(cmbmarket_, &QComboBox::activated, this, [this] { changed(false); });
  connect(cmbperiod_, &QComboBox::activated, this, [this] { changed(true); });
  for (zelkor::ui::DoubleSpinBox* s : {spnodd1_, spnodd2_})
    connect(s, &zelkor::ui::DoubleSpinBox::userChanged, this, [this] { changed(true); });
  // valueChanged also fires when code sets a new value, so setting these three from code empties
  // the list too; the combo boxes' activated fires only on a user's pick.
  for (zelkor::ui::SpinBox* s : {spnyield_, spngames_, spngames1_})
    connect(s, &QSpinBox::valueChanged, this, [this] { changed(true); });
  connect(grid_, &zelkor::ui::GridView::headerClicked, this, &TessinYieldPage::sortBy);
  // The controls' start values ask for a Calculate.
  highlight(true);
}

TessinYieldOptions TessinYieldPage::options() const {
  TessinYieldOptions o;
  o.selection = choices_->choice();
  // Country "66" counts on no page 1 of this screen.
  o.selection.excludedCountries.push_back("66");
  o.selection.period = cmbperiod_->currentIndex() + 1;
  // A combo box with nothing selected gives -1, which the clamp turns into the first market.
  const int i = std::clamp(cmbmarket_->currentIndex(), 0, int(football::kSevenSideMarkets.size()) - 1);
  // A side market without a standard counterpart falls back to Won.
  o.market = football::standardMarketOf(football::kSevenSideMarkets[size_t(i)]).value_or(football::StandardMarket::Won);
  o.oddsLow = spnodd1_->value();
  o.oddsHigh = spnodd2_->value();
  o.yieldAtLeast = spnyield_->value();
  o.gamesFrom = spngames_->value();
  o.gamesTo = spngames1_->value();
  return o;
}

void TessinYieldPage::calculate() {
  RatingYieldTables* t = screen_.tables();
  if (!t) return;
  // Read before the inner block, whose end removes the wait labels and then finishes the refill,
  // so the button returns to normal only after both.
  const TessinYieldOptions o = options();
  {
    const GridRefill refill(*grid_, *t->yield, true);
    const WaitLabels::Shown shown = wait_->show(screen_.context());
    calculateTessinYields(screen_.context(), o, screen_.index(), *t->yield);
  }
  highlight(false);
}

void TessinYieldPage::exportTable() {
  if (RatingYieldTables* t = screen_.tables()) exportPrivateTable(screen_.context(), *t->yield);
}

void TessinYieldPage::discard() {
  RatingYieldTables* t = screen_.tables();
  if (!t) return;
  const GridRefill refill(*grid_, *t->yield);
  // Runs on every change, such as each step of a spinner, so an already empty table is left alone.
  if (t->yield->recordCount() > 0) t->yield->zap();
}

void TessinYieldPage::choiceChanged(QWidget* control) { changed(control != choices_->cmbvenue); }

// Passing false leaves the button as it is: a highlight set by an earlier change stays until
// calculate() clears it.
void TessinYieldPage::changed(bool highlights) {
  discard();
  if (highlights) highlight(true);
}

void TessinYieldPage::sortBy(int column) {
  RatingYieldTables* t = screen_.tables();
  const std::optional<TessinSort> sort = tessinSortOfColumn(column);
  // A click on a column that has no sort is ignored.
  if (!t || !sort) return;
  const GridRefill refill(*grid_, *t->yield, true);
  sortTessinYields(*t->yield, *sort);
}

void TessinYieldPage::highlight(bool on) {
  highlighted_ = on;
  QPushButton* b = calculateButton();
  QPalette p = b->palette();
  p.setColor(QPalette::Button, QColor(on ? kHighlighted : kNormal));
  p.setColor(QPalette::ButtonText, on ? QColor(Qt::white) : QColor(Qt::black));
  b->setPalette(p);
}

}  // namespace zelkor::privatescreens::ui
