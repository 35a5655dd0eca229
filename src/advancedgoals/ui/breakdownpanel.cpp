/*
 * Shows the breakdown table in a grid and narrows it with the bounds held in a column of spinners.
 * The spinners feed `values_`, which applyFilters copies into the shared state and turns into
 * `shown_`, the record list that refill binds and that the tick header walks. Sorting rewrites the
 * table's physical order, so it drops that list first and has the bounds applied again afterwards.
 * The table is looked up on each use rather than kept, so the methods that touch it also cope with
 * its absence.
 */
#include "advancedgoals/ui/breakdownpanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "advancedgoals/tables.h"
#include "advancedgoals/ui/controls.h"
#include "ui/flagpictures.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::advancedgoals::ui {

namespace {

// A column's position in `kColumns` is also its grid column number: the constructor,
// setTeamCaptions and sortBy test fixed positions such as 0, 2 and 17, so moving an entry means
// changing those tests too.
struct ColumnDef {
  const char* caption;
  const char* field;
  int width;
  bool market;  // coloured by sign under "Yield"
};

// In display order.
const std::array<ColumnDef, kBreakdownColumns> kColumns = {{
    {"S", "lineselect", 24, false},     {"", "codsteag", 26, false},      {"League/Team/Season", "league", 170, false},
    {"Home", "home_ft", 52, true},      {"Draw", "draw_ft", 52, true},    {"Away", "away_ft", 52, true},
    {"Over05", "over05_ft", 52, true},  {"Under05", "under05_ft", 56, true}, {"Under45", "under45_ft", 56, true},
    {"BTTS", "btts", 52, false},        {"Over15", "over15_ft", 52, true}, {"Under15", "under15_ft", 56, true},
    {"Over25", "over25_ft", 52, true},  {"Under25", "under25_ft", 56, true}, {"Over35", "over35_ft", 52, true},
    {"Under35", "under35_ft", 56, true}, {"Over45", "over45_ft", 52, true}, {"Games", "games0", 52, false},
    {"Filtered", "games", 56, false},   {"%", "percent", 52, false},
}};

}  // namespace

// The bounds and spinner ranges start as those of Percent whatever type the state holds;
// setTableType or resetFilters brings them to another type.
BreakdownPanel::BreakdownPanel(Context& ctx, AgsState& state, QWidget* parent)
    : QWidget(parent), ctx_(ctx), state_(state), values_(openingBounds(BreakdownType::Percent)) {
  grid_ = new zelkor::ui::GridView;
  grid_->setObjectName("grdleaguespage3");
  const auto flags = zelkor::ui::FlagPictures::load(
      ctx_.files(), ctx_.folders().flags,
      zelkor::ui::FlagPictures::withPicturesIn(ctx_.files(), ctx_.folders().flags,
                                               zelkor::ui::FlagPictures::range(1, 99)));
  std::vector<zelkor::ui::GridColumn> columns;
  for (size_t i = 0; i < kColumns.size(); ++i) {
    const ColumnDef& d = kColumns[i];
    zelkor::ui::GridColumn c;
    c.field = d.field;
    c.caption = QString::fromUtf8(d.caption);
    c.width = d.width;
    c.headerToolTip = QString();
    c.resizable = false;
    c.movable = false;
    if (i == 1) c.flags = flags;
    if (i == 0) {
      c.format.checkBox = true;
      // The field is looked up once per table and remembered in the lambda, because this runs for
      // each painted cell; a different table address triggers a new lookup.
      c.background = [f = Field(), bound = (const Table*)nullptr](const Table& t, int rec) mutable {
        if (bound != &t) f = t.field("lineselect"), bound = &t;
        return t.flag(f, rec) ? QColor(255, 0, 0) : QColor(0, 170, 0);
      };
    }
    // "Games" and "Filtered" (17 and 18) are whole counts; the other columns from 3 on, "%"
    // included, show two decimals.
    if (i >= 3) c.format.decimals = (i >= 17 && i <= 18) ? 0 : 2;
    if (d.market)
      c.background = [this, field = std::string(d.field), f = Field(), bound = (const Table*)nullptr](
                         const Table& t, int rec) mutable {
        // The type is read at paint time, so a change of type needs only a repaint, not new
        // columns.
        if (state_.vpagstiplabel != 3) return QColor(255, 255, 255);
        if (bound != &t) f = t.field(field), bound = &t;
        const double v = t.num(f, rec);
        return v > 0 ? QColor(210, 255, 210) : v < 0 ? QColor(255, 210, 210) : QColor(255, 255, 255);
      };
    columns.push_back(std::move(c));
  }
  grid_->setColumns(std::move(columns));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setRowHighlight(false);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    // Under a filter or with deleted records, a grid row is not a record number, so the model
    // translates it.
    clickRecord(grid_->tableModel().recordAt(index.row()));
  });
  connect(grid_, &zelkor::ui::GridView::headerClicked, this, [this](int column) {
    if (column == 0) clickTickHeader();
    else sortBy(column);
  });

  // The filter panel: nine pairs, caption, lower, "--", upper.
  auto* box = new QGroupBox("Filters");
  box->setObjectName("cntfilters");
  filters_ = box;
  auto* g = new QGridLayout(box);
  g->setContentsMargins(4, 4, 4, 4);
  g->setVerticalSpacing(2);
  const auto& pairs = boundPairs();
  for (int p = 0; p < kBoundPairs; ++p) {
    g->addWidget(label(q(pairs[size_t(p)].caption)), p, 0);
    for (int side = 0; side < 2; ++side) {
      const SpinRange r = boundRange(p, side == 1, BreakdownType::Percent);
      const std::string name(side == 0 ? pairs[size_t(p)].lower : pairs[size_t(p)].upper);
      zelkor::ui::SpinBox* s = spinBox(name.c_str(), r.lowest, r.highest, values_[size_t(2 * p + side)]);
      s->setMinimumWidth(s->fontMetrics().horizontalAdvance("-1000000") + 20);
      spinners_[size_t(2 * p + side)] = s;
      g->addWidget(s, p, side == 0 ? 1 : 3);
      // Pair p keeps its lower bound at 2p and its upper at 2p + 1, the layout `values_` and
      // `spinners_` share: the upper spinner of pair 4 is index 9.
      const int index = 2 * p + side;
      connect(s, &QSpinBox::valueChanged, this, [this, index](int v) { changeBound(index, v); });
    }
    g->addWidget(label("--"), p, 2);
  }
  QPushButton* reset = button("Reset filters", "cntfilters.cmdfilter");
  g->addWidget(reset, kBoundPairs, 0, 1, 4);
  connect(reset, &QPushButton::clicked, this, &BreakdownPanel::resetFilters);

  // The nine pairs are taller than the room a 768-pixel screen leaves the
  // grid: they scroll inside their column rather than raise the window's
  // height past the screen.
  auto* column = new QWidget;
  auto* v = new QVBoxLayout(column);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(filters_);
  v->addStretch(1);
  auto* scroll = new QScrollArea;
  scroll->setObjectName("cntfiltersarea");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setWidget(column);
  // The page's colour shows through, as beside the grid.
  scroll->viewport()->setAutoFillBackground(false);
  column->setAutoFillBackground(false);
  // Room for the vertical bar is reserved up front, since the horizontal bar is off and a narrower
  // area would cut the spinners.
  scroll->setFixedWidth(column->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
  auto* h = new QHBoxLayout(this);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(grid_, 1);
  h->addWidget(scroll);
  refill();
}

Table* BreakdownPanel::table() const { return ctx_.tables().find(slot::goalsleaguepage3); }

// Clamped before the cast, so a state value of 0 counts as 1 and one of 5 as 3.
BreakdownType BreakdownPanel::type() const { return BreakdownType(std::clamp(state_.vpagstiplabel, 1, 3)); }

// Binds `shown_` as it stands without evaluating the bounds again; with no table the grid is left
// unbound.
void BreakdownPanel::refill() {
  grid_->unbind();
  Table* t = table();
  if (!t) return;
  if (shown_) grid_->bind(TableView{t, *shown_});
  else grid_->bind(*t);
}

// The cheap append works only when the grid is already bound to this table unfiltered. Under a
// filter the new row stays out of `shown_` until the bounds are next applied.
void BreakdownPanel::rowAppended(int rec) {
  if (grid_->tableModel().table() == table() && !shown_) grid_->tableModel().recordAppended(rec);
  else refill();
}

void BreakdownPanel::setTeamCaptions(bool teams) {
  grid_->tableModel().setCaption(3, teams ? "Won" : "Home");
  grid_->tableModel().setCaption(5, teams ? "Lost" : "Away");
}

void BreakdownPanel::applyFilters() {
  for (size_t i = 0; i < spinners_.size(); ++i) values_[i] = spinners_[i]->value();
  AgsState::BreakdownBounds& b = state_.bounds;
  // The order must match the index layout of `values_`, lower then upper for each pair: index 3,
  // the upper bound of pair 1, goes to `d2`.
  double* out[] = {&b.h1, &b.h2, &b.d1, &b.d2, &b.a1, &b.a2, &b.o1, &b.o2, &b.u1,
                   &b.u2, &b.gg1, &b.gg2, &b.g1, &b.g2, &b.f1, &b.f2, &b.p1, &b.p2};
  for (size_t i = 0; i < values_.size(); ++i) *out[i] = values_[i];
  if (Table* t = table()) shown_ = shownBreakdownRows(*t, values_, type());
  else shown_.reset();
  refill();
  if (grid_->tableModel().rowCount() > 0) grid_->setCurrentRecord(grid_->tableModel().recordAt(0));
}

void BreakdownPanel::resetFilters() {
  values_ = openingBounds(type());
  for (size_t i = 0; i < spinners_.size(); ++i) {
    const SpinRange r = boundRange(int(i / 2), i % 2 == 1, type());
    quietly(spinners_[i], [&] {
      // The range goes first: a value set under the old range could be clamped, and applyFilters
      // would read that clamped value back as the bound.
      spinners_[i]->setRanges(r.lowest, r.highest);
      spinners_[i]->setValue(values_[i]);
    });
  }
  // The opening values let every row through (each lower bound at its
  // range's foot, each upper at its top): applying them lifts the filter.
  applyFilters();
  // Dropping the list, even one that holds every row, lets rowAppended take its direct path again
  // and keeps later rows visible.
  shown_.reset();
  refill();
}

// Until the next applyFilters, `values_` and the spinners hold the new type's bounds while
// `shown_` and the state's bounds keep the old ones. Pairs after the market ones are untouched.
void BreakdownPanel::setTableType(BreakdownType t) {
  setMarketBounds(values_, t);
  for (int i = 0; i < 2 * kMarketPairs; ++i) {
    const SpinRange r = boundRange(i / 2, i % 2 == 1, t);
    quietly(spinners_[size_t(i)], [&] {
      spinners_[size_t(i)]->setRanges(r.lowest, r.highest);
      spinners_[size_t(i)]->setValue(values_[size_t(i)]);
    });
  }
  grid_->viewport()->update();
}

void BreakdownPanel::changeBound(int index, int value) {
  if (index < 0 || index >= int(spinners_.size())) return;
  zelkor::ui::SpinBox* s = spinners_[size_t(index)];
  const int held = std::clamp(value, s->minimum(), s->maximum());
  // Set quietly so the correction does not come back through valueChanged and apply the filter
  // twice.
  if (held != s->value()) quietly(s, [&] { s->setValue(held); });
  applyFilters();
}

std::vector<int> BreakdownPanel::shownRows() const {
  if (shown_) return *shown_;
  const Table* t = table();
  return t ? t->rows() : std::vector<int>{};
}

void BreakdownPanel::clickRecord(int rec) {
  Table* t = table();
  // Records are numbered from 1 to recordCount, deleted ones included, so both the range and the
  // deletion mark are checked before writing.
  if (!t || rec < 1 || rec > t->recordCount() || t->isDeleted(rec)) return;
  const Field f = t->field("lineselect");
  t->setFlag(f, rec, !t->flag(f, rec));
  grid_->setCurrentRecord(rec);
  grid_->tableModel().recordChanged(rec);
}

void BreakdownPanel::clickTickHeader() {
  Table* t = table();
  const bool tick = tickNext_;
  // The direction flips even when there is no table or no row to tick.
  tickNext_ = !tickNext_;
  if (!t) return;
  const Field f = t->field("lineselect");
  // Rows hidden by the filter keep their ticks.
  for (int r : shownRows()) t->setFlag(f, r, tick);
  grid_->viewport()->update();
  refill();
}

bool BreakdownPanel::sortBy(int column) {
  if (column < 2 || column >= kBreakdownColumns) return false;
  Table* t = table();
  if (!t) return false;
  // The grid lets go of the table before its records move; applyFilters binds it again at the end.
  grid_->unbind();
  // The list holds record numbers, which point at other rows once the table is reordered.
  shown_.reset();
  const bool ascendingFirst = column == 2;
  // An even click count gives the column's first direction. For "Home" the first click (count 0)
  // sorts descending and the second (count 1) ascending; for the name it is the reverse.
  const bool ascending = ascendingFirst == (sorts_[size_t(column)] % 2 == 0);
  ++sorts_[size_t(column)];
  std::vector<int> order = t->rows();
  const Field f = t->field(kColumns[size_t(column)].field);
  if (column == 2) {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      // Descending swaps the operands instead of reversing the result, so equal rows keep their
      // previous order in both directions and an earlier sort survives as the tie-break.
      return ascending ? t->raw(f, a) < t->raw(f, b) : t->raw(f, b) < t->raw(f, a);
    });
  } else {
    const NumberColumn c = t->numberColumn(f);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      // The number column is indexed from 0 while records start at 1.
      return ascending ? c[size_t(a - 1)] < c[size_t(b - 1)] : c[size_t(b - 1)] < c[size_t(a - 1)];
    });
  }
  // Deleted records go to the end so that the order names each record once: with record 2 of 4
  // deleted, a sorted 3, 1, 4 becomes 3, 1, 4, 2.
  for (int r = 1; r <= t->recordCount(); ++r)
    if (t->isDeleted(r)) order.push_back(r);
  t->reorder(order);
  applyFilters();
  return true;
}

}  // namespace zelkor::advancedgoals::ui
