/*
 * Turns the settings of the yield page into a YieldOptions, has the yield table computed from them
 * and shows that table in a grid. The settings live in the panel itself, while the wait labels and
 * the grid sit in a separate container widget. The state they share is the yield table in the
 * context: calculating, discarding and sorting follow one order, which is to unbind the grid,
 * change the table and bind the grid again. Binding also selects the first row and refits the
 * columns. A changed setting goes through discard(), which leaves an empty table until calculate()
 * runs.
 */
#include "tables/ui/yieldpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "data/programstate.h"
#include "tables/subpagetables.h"
#include "tables/ui/tablespage.h"
#include "ui/gridview.h"
#include "ui/progressswap.h"

namespace zelkor::tables::ui {

using zelkor::ui::GridColumn;
using zelkor::ui::GridView;

namespace {

const char* kRefreshNormal = "background-color: rgb(212,208,200);";
const char* kRefreshStale = "background-color: rgb(80,143,130); color: white;";

// The calculation's status texts on the container's status label, painted
// now and then so that 1,600 teams do not spend their time painting.
class LabelProgress : public QuietProgress {
 public:
  // The timer starts with the object, so texts that come in the first 50 ms reach the base class
  // but not the label.
  explicit LabelProgress(QLabel* label) : label_(label) { shown_.start(); }
  void status(std::string_view text, bool bold) override {
    QuietProgress::status(text, bold);
    // A text that comes too soon is dropped from the label, not queued: after a paint at 100 ms,
    // one at 130 ms is skipped and one at 155 ms is shown.
    if (shown_.isValid() && shown_.elapsed() < 50) return;
    label_->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    // repaint() draws at once, whereas update() would wait until the event loop gets to it.
    label_->repaint();
    shown_.start();
  }

 private:
  QLabel* label_;
  QElapsedTimer shown_;
};

QComboBox* list(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const char* i : items) c->addItem(i);
  return c;
}

QDoubleSpinBox* oddsSpinner(QWidget* parent, const char* name, double top, double value) {
  auto* s = new QDoubleSpinBox(parent);
  s->setObjectName(name);
  s->setDecimals(2);
  // The range comes before the value, because setValue() clamps to the range in force at that
  // moment.
  s->setRange(1.00, top);
  s->setSingleStep(0.05);
  s->setValue(value);
  s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  // With keyboard tracking off, valueChanged comes when typing is finished and not at each key, so
  // typing 2.50 does not discard the table for the values on the way.
  s->setKeyboardTracking(false);
  return s;
}

QSpinBox* wholeSpinner(QWidget* parent, const char* name, int low, int high, int value) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  s->setRange(low, high);
  s->setValue(value);
  s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  s->setKeyboardTracking(false);
  return s;
}

}  // namespace

// The widgets get their start values before their signals are connected. The handlers reach
// discard(), which uses grid_, and grid_ is set only by buildContainer() at the very end.
YieldPanel::YieldPanel(TablesPage& page) : QWidget(), page_(page) {
  setObjectName("pagyield");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(4);
  auto* first = new QHBoxLayout();
  auto* second = new QHBoxLayout();
  for (QHBoxLayout* row : {first, second}) {
    row->setSpacing(6);
    v->addLayout(row);
  }
  v->addStretch(1);

  chklast_ = new QCheckBox("Only last", this);
  chklast_->setObjectName("chklast");
  spnlast_ = wholeSpinner(this, "spnlast", 3, 25, 10);
  first->addWidget(chklast_);
  first->addWidget(spnlast_);
  first->addWidget(new QLabel("games", this));
  first->addSpacing(12);
  cmbvenue_ = list(this, "cmbvenue", {"Home & Away", "Home", "Away"});
  first->addWidget(new QLabel("Venue:", this));
  first->addWidget(cmbvenue_);
  first->addSpacing(12);
  cmbperiod_ = list(this, "cmbperiod", {});
  // The order of these items matters, since options() passes on the position and not the text.
  for (std::string_view item : football::kYieldPeriodItems) cmbperiod_->addItem(QString::fromUtf8(item.data(), qsizetype(item.size())));
  cmbperiod_->setMaxVisibleItems(17);
  first->addWidget(new QLabel("Period:", this));
  first->addWidget(cmbperiod_);
  first->addSpacing(12);
  cmbmarket_ = new QComboBox(this);
  cmbmarket_->setObjectName("cmbmarket");
  // Filled in the order of kAllStandardMarkets, because options() turns the position back into a
  // market by its number.
  for (football::StandardMarket m : football::kAllStandardMarkets)
    cmbmarket_->addItem(QString::fromUtf8(football::standardMarketInfo(m).listText.data()));
  first->addWidget(new QLabel("Calculate only if on market:", this));
  first->addWidget(cmbmarket_);
  first->addStretch(1);
  for (QComboBox* c : {cmbvenue_, cmbperiod_, cmbmarket_}) c->setSizeAdjustPolicy(QComboBox::AdjustToContents);

  spnodd1_ = oddsSpinner(this, "spnodd1", 10.00, 1.00);
  spnodd2_ = oddsSpinner(this, "spnodd2", 25.00, 25.00);
  second->addWidget(new QLabel("1. Odds are between:", this));
  second->addWidget(spnodd1_);
  second->addWidget(new QLabel("--", this));
  second->addWidget(spnodd2_);
  second->addSpacing(12);
  spngames_ = wholeSpinner(this, "spngames", 0, 100, 0);
  second->addWidget(new QLabel("2 Number of games >=", this));
  second->addWidget(spngames_);
  second->addSpacing(24);
  cmdCalculate_ = new QPushButton("Refresh ", this);
  cmdCalculate_->setObjectName("cmdCalculate");
  cmdexport_ = new QPushButton("Export", this);
  cmdexport_->setObjectName("cmdexport");
  for (QPushButton* b : {cmdCalculate_, cmdexport_}) {
    b->setAutoDefault(false);
    second->addWidget(b);
  }
  second->addStretch(1);
  setStale(false);

  // activated and clicked come from the user alone, so setting these widgets from code leaves the
  // table as it is. The valueChanged of the spinners below comes for changes from code too.
  for (QComboBox* c : {cmbvenue_, cmbperiod_, cmbmarket_})
    connect(c, &QComboBox::activated, this, [this] { discard(); });
  connect(chklast_, &QCheckBox::clicked, this, [this] { discard(); });
  for (QSpinBox* s : {spnlast_, spngames_}) connect(s, &QSpinBox::valueChanged, this, [this] { discard(); });
  for (QDoubleSpinBox* s : {spnodd1_, spnodd2_})
    connect(s, &QDoubleSpinBox::valueChanged, this, [this] { discard(); });
  connect(cmdCalculate_, &QPushButton::clicked, this, [this] { calculate(); });
  connect(cmdexport_, &QPushButton::clicked, this, [this] { exportTable(); });
  cntyield_ = buildContainer();
}

// The container is created without a parent, so it is no child of this panel; the page gets it
// through container().
QWidget* YieldPanel::buildContainer() {
  auto* c = new QWidget();
  c->setObjectName("cntyield");
  auto* v = new QVBoxLayout(c);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  auto* labels = new QHBoxLayout();
  lblwait_ = new QLabel("Please wait....this may take a while", c);
  lblwait_->setObjectName("lblwait");
  lblwaitechipa_ = new QLabel("Processing...", c);
  lblwaitechipa_->setObjectName("lblwaitechipa");
  labels->addWidget(lblwait_);
  labels->addWidget(lblwaitechipa_, 1);
  lblwait_->hide();
  lblwaitechipa_->hide();
  v->addLayout(labels);

  grid_ = new GridView(c);
  grid_->setObjectName("grdTableStatistic");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Fixed sections cannot be dragged by the user, which leaves the widths to fitColumns().
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto column = [](std::string_view field, std::string_view caption) {
    GridColumn c;
    c.field = std::string(field);
    c.caption = QString::fromUtf8(caption.data(), qsizetype(caption.size()));
    return c;
  };
  // fitColumns() goes by position: column 0 is the place, 1 and 2 are the names and the rest are
  // figures. A column put in among the first three would make it size the wrong ones.
  std::vector<GridColumn> columns = {column("pl", "Pl."), column("team", "Team"), column("league", " League"),
                                     column("games", "Games")};
  for (football::StandardMarket m : football::kAllStandardMarkets) {
    const auto& i = football::standardMarketInfo(m);
    columns.push_back(column(i.yieldField, i.header));
  }
  grid_->setColumns(std::move(columns));
  // Lets eventFilter() see the grid's resizes, at which the width is shared out anew.
  grid_->installEventFilter(this);
  connect(grid_, &GridView::headerClicked, this, [this](int c) { headerClicked(c); });
  v->addWidget(grid_, 1);
  return c;
}

// Reads the widgets at the moment of the call. The league and the release come from the program
// state instead, so they follow the selection made elsewhere.
YieldOptions YieldPanel::options() const {
  YieldOptions o;
  o.lastOnly = chklast_->isChecked();
  o.lastN = spnlast_->value();
  o.venue = football::venueFromCode(cmbvenue_->currentIndex());
  // The list counts from 0 and the period from 1, so the first item gives period 1.
  o.period = cmbperiod_->currentIndex() + 1;
  // The same shift by one; a position without a market falls back to Won.
  o.market = football::standardMarketAt(cmbmarket_->currentIndex() + 1).value_or(football::StandardMarket::Won);
  o.oddsLow = spnodd1_->value();
  o.oddsHigh = spnodd2_->value();
  o.minGames = spngames_->value();
  const ProgramState& state = page_.context().state();
  o.league = state.selection.vpliga;
  o.release = TablesOptions::fromState(state).release;
  return o;
}

void YieldPanel::calculate() {
  Context& ctx = page_.context();
  lblwaitechipa_->setText("Processing...");
  lblwait_->show();
  lblwaitechipa_->show();
  // Painted by hand, since the calculation starts before control returns to the event loop and the
  // labels would otherwise show up late.
  lblwait_->repaint();
  lblwaitechipa_->repaint();
  // The grid lets go of the table first, so that it does not read rows while they are being
  // rewritten.
  grid_->unbind();
  {
    // Locals end in reverse order, so swap, which holds a pointer to labels, goes before the
    // object it points to.
    LabelProgress labels(lblwaitechipa_);
    zelkor::ui::ProgressSwap swap(ctx, &labels);
    computeYields(ctx, options(), page_.index_);
  }
  bindGrid();
  lblwait_->hide();
  lblwaitechipa_->hide();
  setStale(false);
}

void YieldPanel::bindGrid() {
  grid_->bind(page_.context().tables().at(slot::yield));
  // An empty table has no first row to select, but its columns are still fitted below.
  if (grid_->tableModel().rowCount() > 0) {
    grid_->selectRow(0);
    grid_->scrollToTop();
  }
  fitColumns();
}

// A change of a setting: the figures are gone until the next calculation.
void YieldPanel::discard() {
  // The old rows are removed rather than left standing, so no figures appear beside settings they
  // were not calculated with.
  grid_->unbind();
  clearYields(page_.context());
  bindGrid();
  setStale(true);
}

void YieldPanel::setStale(bool stale) { cmdCalculate_->setStyleSheet(stale ? kRefreshStale : kRefreshNormal); }

void YieldPanel::headerClicked(int column) {
  // Grid columns count from 0 and yieldSortOf() from 1: a click on Team, column 1, asks for 2. A
  // column without a sort order leaves the grid and its selection untouched.
  const auto sort = yieldSortOf(column + 1);
  if (!sort) return;
  grid_->unbind();
  sortYields(page_.context(), *sort);
  bindGrid();
}

void YieldPanel::exportTable() {
  Context& ctx = page_.context();
  const auto file = ctx.prompter().saveFile("Excel file:", "ZelkorExport.xls", "XLS");
  // Without a chosen file the export ends quietly, with no message.
  if (!file) return;
  try {
    exportYields(ctx, Path(*file));
  } catch (const Failure&) {
    // Only a Failure is turned into this message; other exceptions go on to the caller.
    ctx.prompter().tell(Icon::Error, "Export", "Please be sure the file where you want to export is not opened!");
    return;
  }
  ctx.prompter().tell(Icon::Information, "Export.", "Seems to be OK!");
}

// The team and league columns as wide as their longest texts, the league
// taking what the figures leave beyond; a grid too narrow for both names
// whole (a long league name beside the league tree) scrolls sideways
// rather than cutting either.
void YieldPanel::fitColumns() {
  QHeaderView* h = grid_->horizontalHeader();
  const QFontMetrics fm(h->font());
  const int pad = 12;
  int fixed = 0;
  for (int c = 0; c < h->count(); ++c) {
    if (c == 1 || c == 2) continue;
    const QString caption = grid_->model()->headerData(c, Qt::Horizontal).toString();
    // Figures are measured by a sample and not by their contents: room for 9999 in the first
    // column and -100.00 in the others, or for the caption where that is wider.
    const int w = std::max(fm.horizontalAdvance(caption), fm.horizontalAdvance(c == 0 ? "9999" : "-100.00")) + pad;
    grid_->setColumnWidth(c, w);
    fixed += w;
  }
  const QFontMetrics cells(grid_->font());
  // The captions set the least width, which is also what remains when no table is bound or it has
  // no rows. They are measured in the header's font and the names in the grid's.
  int team = fm.horizontalAdvance("Team"), league = fm.horizontalAdvance(" League");
  const Table* t = grid_->tableModel().table();
  if (t) {
    const YieldFields f(*t);
    t->forEach([&](int r) {
      team = std::max(team, cells.horizontalAdvance(QString::fromStdString(t->str(f.team, r))));
      league = std::max(league, cells.horizontalAdvance(QString::fromStdString(t->str(f.league, r))));
    });
  }
  team += pad;
  // With a viewport of 900, figures taking 600 and a team column of 120, the league gets at least
  // 180. If its longest name needs 210 it gets 210, and the columns total 930.
  league = std::max(league + pad, grid_->viewport()->width() - fixed - team);
  grid_->setColumnWidth(1, team);
  grid_->setColumnWidth(2, league);
}

bool YieldPanel::eventFilter(QObject* watched, QEvent* event) {
  // The resize is only observed; the base class's answer is returned so that the grid still
  // handles the event itself.
  if (watched == grid_ && event->type() == QEvent::Resize) fitColumns();
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelkor::tables::ui
