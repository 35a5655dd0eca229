/*
 * Computes team ratings, narrows them by seven ranges and shows, sorts and exports the result. Two
 * tables carry the data: calculate() writes the full result to `ratings`, and filter() fills
 * `shown`, the grid's table, from it. Sorting and export work on `shown` alone, so the sheet
 * follows the current ranges. A change of range only filters again, while a change in the market
 * controls empties both tables until the next Calculate. Without the screen's tables these actions
 * do nothing to the data.
 */
#include "private/ui/myratingpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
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

namespace {

// The seven ranges in the order the page shows them.
struct MeasureControls {
  const char* label;
  const char* low;
  const char* high;
  int least, most, step;
  const char* box;  // the check box of its column
  // Must match the column list built in the constructor, counted from 0: "pl" is 0 and "tsr" is 4.
  // The page's order differs from the grid's, so PDO stands fourth here but is column 9.
  int column;       // its grid column
  Range RatingRanges::*range;
};
constexpr MeasureControls kMeasures[] = {
    {"TSR:", "spntsr1", "spntsr2", 0, 100, 1, "chkspr", 4, &RatingRanges::tsr},
    {"TSOTR:", "spntsotr1", "spntsotr2", 0, 100, 1, "chktsotr", 5, &RatingRanges::tsotr},
    {"TGR:", "spntgr1", "spntgr2", 0, 100, 1, "chktgr", 6, &RatingRanges::tgr},
    {"PDO:", "spnpdo1", "spnpdo2", 0, 2000, 100, "chkpdo", 9, &RatingRanges::pdo},
    {"%Poss :", "spnposs1", "spnposs2", 0, 100, 1, "chkposs", 10, &RatingRanges::possession},
    // A check box, whatever its name says.
    {"XTGR:", "spnxtgr1", "spnxtgr2", 0, 100, 1, "spnxtgr", 7, &RatingRanges::xtgr},
    {"LB:", "spnlb1", "spnlb2", -100, 100, 1, "chklb", 8, &RatingRanges::lb},
};

zelkor::ui::SpinBox* bound(QWidget* parent, const char* name, const MeasureControls& m, int start) {
  auto* s = new zelkor::ui::SpinBox(parent);
  s->setObjectName(name);
  // Set before the value, because a spin box clamps to the range in force: a start of 2000 would
  // not survive Qt's default top of 99.
  s->setRanges(m.least, m.most);
  s->setSingleStep(m.step);
  s->setValue(start);
  // As many characters as the entry masks allow.
  const QFontMetrics fm(s->font());
  s->setMinimumWidth(fm.horizontalAdvance(QString::number(m.least < 0 ? -1000 : 10000)) + 28);
  return s;
}

}  // namespace

// The season plan handed to the base keeps a reference to the screen, so the screen must outlive
// the page.
MyRatingPage::MyRatingPage(RatingYieldWindow& screen, QWidget* page)
    : RatingYieldPage(
          screen, page, [&screen](int c, int) { return ratingSeasonPlan(screen.params(), c); },
          screen.params().ratingOpening) {
  if (screen.params().ratingMarketFilter) {
    auto* own = new QHBoxLayout;
    own->setSpacing(6);
    const auto& all = football::allSideMarkets();
    market_ = addMarketThresholds(page, own, all);
    own->addStretch(1);
    layout()->addLayout(own);
  }
  auto* filters = new QHBoxLayout;
  filters->setSpacing(14);
  auto* heading = new QLabel("Filters:", page);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  filters->addWidget(heading, 0, Qt::AlignTop);
  for (size_t i = 0; i < std::size(kMeasures); ++i) {
    const MeasureControls& m = kMeasures[i];
    auto* cell = new QGridLayout;
    cell->setHorizontalSpacing(3);
    cell->setVerticalSpacing(2);
    auto* box = new QCheckBox(page);
    box->setObjectName(m.box);
    box->setChecked(true);
    columnBoxes_[i] = box;
    cell->addWidget(new QLabel(m.label, page), 0, 0, 1, 2);
    cell->addWidget(box, 0, 2, Qt::AlignRight);
    // Two slots to a measure, low then high: PDO, at i = 3, has slots 6 and 7, starting at 0 and
    // 2000. Each pair starts at its full range, and ranges() relies on the same layout.
    bounds_[2 * i] = bound(page, m.low, m, m.least);
    bounds_[2 * i + 1] = bound(page, m.high, m, m.most);
    cell->addWidget(bounds_[2 * i], 1, 0);
    cell->addWidget(new QLabel("--", page), 1, 1);
    cell->addWidget(bounds_[2 * i + 1], 1, 2);
    filters->addLayout(cell);
  }
  filters->addStretch(1);
  layout()->addLayout(filters);

  RatingYieldTables* t = screen.tables();
  std::vector<zelkor::ui::GridColumn> columns = {
      resultColumn("pl", "Pl.", 50),         resultColumn("team", "Team", 200),
      resultColumn("league", " League", 260), resultColumn("games", "Games", 60),
      resultColumn("tsr", "TSR", 80, 3),     resultColumn("tsotr", "TSOTR", 80, 3),
      resultColumn("tgr", "TGR", 80, 3),     resultColumn("xtgr", "XTGR", 80, 3),
      resultColumn("lb", "LB", 90, 3),       resultColumn("pdo", "PDO", 90, 3),
      resultColumn("bposs", "% Poss", 80, 3)};
  // The yield column exists only with the market filter, so market_ has to be set by now. It goes
  // last, as column 11, and leaves the column numbers in kMeasures valid.
  if (market_) columns.push_back(resultColumn("yield", "Yield", 80));
  finish(std::move(columns), t ? &*t->shown : nullptr);
  if (market_) market_->onUserChange(this, [this] { discard(); });

  // Connected only after the start values are set and finish() has run; earlier, each setValue()
  // could call filter() on a half-built page.
  for (zelkor::ui::SpinBox* s : bounds_) connect(s, &QSpinBox::valueChanged, this, &MyRatingPage::filter);
  const bool shown = screen.params().ratingGridShown;
  if (!shown) {
    // The grid and every column stay hidden; Calculate, the ranges and
    // Export work as ever, so the rated teams reach the user in the sheet.
    for (int c = 0; c < grid_->tableModel().columnCount(); ++c) grid_->setColumnHidden(c, true);
    grid_->hide();
  }
  // The hidden state of the whole grid is captured too, so that ticking a box cannot bring back a
  // column on a screen that hides its grid.
  for (size_t i = 0; i < columnBoxes_.size(); ++i)
    connect(columnBoxes_[i], &QCheckBox::toggled, this,
            [this, i, shown](bool on) { grid_->setColumnHidden(kMeasures[i].column, !on || !shown); });
  connect(grid_, &zelkor::ui::GridView::headerClicked, this, &MyRatingPage::sortBy);
}

SelectionChoice MyRatingPage::choice() const { return choices_->choice(); }

// Empty when the screen has no market controls, which tells the computation to apply no market.
std::optional<RatingMarketFilter> MyRatingPage::marketFilter() const {
  if (!market_) return std::nullopt;
  RatingMarketFilter f;
  // Market positions count from 1 and the box from 0. A position that has no market falls back to
  // Won.
  f.market = football::sideMarketAt(market_->odds.market->currentIndex() + 1).value_or(football::SideMarket::Won);
  f.oddsLow = market_->odds.low->value();
  f.oddsHigh = market_->odds.high->value();
  f.yieldAtLeast = market_->yield->value();
  f.gamesAbove = market_->games->value();
  return f;
}

RatingRanges MyRatingPage::ranges() const {
  RatingRanges r;
  for (size_t i = 0; i < std::size(kMeasures); ++i)
    r.*kMeasures[i].range = Range{double(bounds_[2 * i]->value()), double(bounds_[2 * i + 1]->value())};
  return r;
}

void MyRatingPage::calculate() {
  RatingYieldTables* t = screen_.tables();
  if (!t) return;
  const SelectionChoice c = choice();
  // Choices are read before the work starts, so the run uses one fixed set of them.
  const std::optional<RatingMarketFilter> market = marketFilter();
  {
    // The block ends before filter() is called, because filter() takes its own GridRefill on the
    // same grid and table.
    const GridRefill refill(*grid_, *t->shown);
    const WaitLabels::Shown shown = wait_->show(screen_.context());
    // The ratings are fully computed before writing begins, so an exception in the computation
    // leaves `ratings` with its earlier rows.
    writeRatingTable(*t->ratings, computeMyRatings(screen_.context(), c, screen_.index(), market));
  }
  filter();
}

void MyRatingPage::filter() {
  RatingYieldTables* t = screen_.tables();
  if (!t) return;
  const GridRefill refill(*grid_, *t->shown);
  // Starts from `ratings` and not from the rows on show, so widening a range can bring teams back
  // without a new Calculate.
  filterRatings(*t->ratings, *t->shown, ranges());
}

// A header with no sort of its own is ignored. The chosen order is not kept here: it is applied to
// `shown`, which the next filter() fills again.
void MyRatingPage::sortBy(int column) {
  RatingYieldTables* t = screen_.tables();
  const std::optional<RatingSort> sort = ratingSortOfColumn(column);
  if (!t || !sort) return;
  const GridRefill refill(*grid_, *t->shown);
  sortShownRatings(*t->shown, *sort);
}

void MyRatingPage::exportTable() {
  // The progress line takes the export's text, hidden as it is.
  wait_->progressLabel()->setText(qs(caption::kExportExcel));
  if (RatingYieldTables* t = screen_.tables()) exportPrivateTable(screen_.context(), *t->shown);
}

// Results made under the old market settings must not stay on view or be exported. Both tables are
// emptied, since a range change would otherwise refill `shown` from the old `ratings`.
void MyRatingPage::discard() {
  RatingYieldTables* t = screen_.tables();
  if (!t) return;
  const GridRefill refill(*grid_, *t->shown);
  for (Table* table : {&*t->ratings, &*t->shown})
    if (table->recordCount() > 0) table->zap();
}

}  // namespace zelkor::privatescreens::ui
