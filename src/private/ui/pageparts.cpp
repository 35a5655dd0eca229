/*
 * Builds the widgets that the pages of the customer screens share: buttons, hint, result grid,
 * spinners, market row and league list. Each builder makes its widgets children of the given
 * parent, so Qt deletes them with it, and the structs handed back hold plain pointers that own
 * nothing. Larger parts are made of smaller ones: the thresholds row calls the market row, which
 * calls the price spinner. GridRefill is different, a scope guard that keeps a grid off its table
 * during a refill.
 */
#include "private/ui/pageparts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

PageButtons makePageButtons(QWidget* parent) {
  auto button = [parent](const char* text, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // In a dialog Qt makes push buttons auto-default, so Enter pressed in a spinner could click
    // one of them. This turns that off.
    b->setAutoDefault(false);
    b->setMinimumWidth(90);
    return b;
  };
  PageButtons b;
  b.calculate = button("Calculate", "cmdCalculate");
  b.cancel = button("Return ", "cmdcancel");
  b.exportButton = button("Export", "cmdexport");
  return b;
}

SaveCancel addSaveCancelRow(QWidget* parent, QBoxLayout* layout, const QString& saveCaption,
                            const QString& cancelCaption) {
  SaveCancel b;
  b.save = new QPushButton(saveCaption, parent);
  b.save->setObjectName("cmdsave");
  b.cancel = new QPushButton(cancelCaption, parent);
  b.cancel->setObjectName("cmdcancel");
  auto* row = new QHBoxLayout;
  row->addWidget(b.save);
  row->addWidget(b.cancel);
  row->addStretch(1);
  layout->addLayout(row);
  return b;
}

QLabel* makeHint(QWidget* parent) {
  auto* l = new QLabel("Set the parameters then click the CALCULATE button!", parent);
  l->setObjectName("lblhint");
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

zelkor::ui::GridView* makeResultGrid(QWidget* parent) {
  auto* g = new zelkor::ui::GridView(parent);
  g->setObjectName("grdTableStatistic");
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Fixed keeps the user from dragging the rows to other heights.
  g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  return g;
}

zelkor::ui::GridColumn resultColumn(const char* field, const char* caption, int width, int decimals) {
  zelkor::ui::GridColumn c;
  c.field = field;
  c.caption = caption;
  c.width = width;
  c.format.decimals = decimals;
  return c;
}

std::vector<zelkor::ui::GridColumn> resultColumns(std::span<const ResultColumnSpec> specs) {
  std::vector<zelkor::ui::GridColumn> out;
  for (const ResultColumnSpec& c : specs) out.push_back(resultColumn(c.field, c.caption, c.width));
  return out;
}

zelkor::ui::DoubleSpinBox* makeOddsSpinner(QWidget* parent, const char* name, double top, double start) {
  auto* s = new zelkor::ui::DoubleSpinBox(parent);
  s->setObjectName(name);
  s->setDecimals(2);
  s->setSingleStep(0.05);
  s->setArrowRange(1.00, top);
  s->setTypedRange(1.00, top);
  s->setValue(start);
  // With tracking on, typing 2.75 would report 2.00, 2.70 and 2.75 as three changes. Off, the
  // value is reported once, on Enter or when the focus leaves.
  s->setKeyboardTracking(false);
  return s;
}

MarketOdds addMarketOdds(QWidget* parent, QHBoxLayout* row, std::span<const football::SideMarket> markets) {
  MarketOdds m;
  m.market = new QComboBox(parent);
  m.market->setObjectName("cmbmarket");
  m.market->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The open list shows every market.
  m.market->setMaxVisibleItems(std::max(10, int(markets.size())));
  // The items carry no data, so a page finds its market by the current index. They must stay in
  // the order of `markets`; sorting the box or adding a heading would shift that lookup.
  for (football::SideMarket market : markets) m.market->addItem(qs(football::sideMarketInfo(market).listText));
  m.low = makeOddsSpinner(parent, "spnodd1", 10.00, 1.00);
  m.high = makeOddsSpinner(parent, "spnodd2", 25.00, 25.00);
  row->addWidget(new QLabel("Market:", parent));
  row->addWidget(m.market);
  row->addSpacing(10);
  row->addWidget(new QLabel("Odds:", parent));
  row->addWidget(m.low);
  row->addWidget(new QLabel("--", parent));
  row->addWidget(m.high);
  return m;
}

// Adds to the end of `row` and leaves the stretch to the caller, who can still put more widgets
// after the games spinner.
MarketThresholds addMarketThresholds(QWidget* parent, QHBoxLayout* row,
                                     std::span<const football::SideMarket> markets) {
  MarketThresholds m;
  m.odds = addMarketOdds(parent, row, markets);
  m.yield = makeWholeSpinner(parent, "spnyield", -100, 500, 5, -100);
  m.games = makeWholeSpinner(parent, "spngames", 1, 100, 1, 1);
  row->addSpacing(10);
  row->addWidget(new QLabel("Yields >", parent));
  row->addWidget(m.yield);
  row->addSpacing(10);
  row->addWidget(new QLabel("Games >", parent));
  row->addWidget(m.games);
  return m;
}

// The list's activated signal comes from a user's choice, also when the same entry is picked
// again, and not from setCurrentIndex(). The two whole-number spinners use valueChanged, which
// setValue() in code raises too, so starting values belong before this call. The connections end
// when `context` is destroyed, and each holds its own copy of `changed`.
void MarketThresholds::onUserChange(QObject* context, const std::function<void()>& changed) const {
  QObject::connect(odds.market, &QComboBox::activated, context, changed);
  for (zelkor::ui::DoubleSpinBox* s : {odds.low, odds.high})
    QObject::connect(s, &zelkor::ui::DoubleSpinBox::userChanged, context, changed);
  for (zelkor::ui::SpinBox* s : {yield, games}) QObject::connect(s, &QSpinBox::valueChanged, context, changed);
}

zelkor::ui::SpinBox* makeWholeSpinner(QWidget* parent, const char* name, int low, int high, int step, int start) {
  return zelkor::ui::namedSpinBox(parent, name, low, high, step, start);
}

QComboBox* makeLeagueBox(QWidget* parent, const std::vector<LeagueChoice>& rows, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setMaxVisibleItems(25);
  for (const LeagueChoice& c : rows) box->addItem(qs(c.text), qs(c.code));
  // With no rows the index is -1; currentCode() then reads an invalid variant, which turns into an
  // empty string.
  box->setCurrentIndex(rows.empty() ? -1 : 0);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

// Keeps references, so the grid and the table must both outlive the guard. Declare it before the
// table is changed and let its scope end once the rows are in.
GridRefill::GridRefill(zelkor::ui::GridView& grid, Table& table, bool firstRowCurrent)
    : grid_(grid), table_(table), firstRowCurrent_(firstRowCurrent) {
  grid_.unbind();
}

// Runs on a normal exit and while an exception unwinds alike. The row count and the first record
// are asked for after bind(), so they describe the refilled table; an empty one gets no current
// row.
GridRefill::~GridRefill() {
  grid_.bind(table_);
  if (firstRowCurrent_ && grid_.tableModel().rowCount() > 0) grid_.setCurrentRecord(grid_.tableModel().recordAt(0));
}

std::string currentCode(const QComboBox* box) { return box->currentData().toString().toStdString(); }

}  // namespace zelkor::privatescreens::ui
