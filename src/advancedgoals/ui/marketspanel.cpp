/*
 * Builds the markets table with its switches, highlight ranges and goal-timing panel, and turns
 * their use into calls on the engine. A market click or a new second interval gathers the inputs,
 * takes both grids off their tables, lets the engine work on those tables, then binds the grids
 * again and shows the returned captions and minutes. afterRun() brings in the results of a whole
 * run, and gather() supplies the inputs for one. The show and period choices, the highlight style
 * and the current view are also kept in the shared AgsState.
 */
#include "advancedgoals/ui/marketspanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "advancedgoals/tables.h"
#include "advancedgoals/ui/controls.h"
#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/teamside.h"
#include "platform/text.h"
#include "ui/gridview.h"

namespace zelkor::advancedgoals::ui {

namespace {

const QColor kPale(242, 255, 242);
const QColor kHot(142, 255, 142);
const QColor kMarked(182, 250, 131);

// The advanced columns of the markets grid (0-based): "Won_1" .. "Won%".
constexpr int kFirstAdvanced = 3, kLastAdvanced = 6;

// Sets both palette roles because a plain frame is filled with Window, while an item view fills
// its background with Base.
void paint(QWidget* w, const QColor& c) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
}

}  // namespace

MarketsFrame::MarketsFrame(QWidget* parent) : QFrame(parent) {
  setObjectName("Shape1");
  setFrameShape(QFrame::Box);
  setHot(false);
}

// Reaches just the grids that are already inside the frame, so it has to be called again after one
// is added.
void MarketsFrame::setHot(bool hot) {
  hot_ = hot;
  paint(this, hot ? kHot : kPale);
  for (QWidget* w : findChildren<zelkor::ui::GridView*>()) paint(w, hot ? kHot : kPale);
}

MarketsPanel::MarketsPanel(Context& ctx, AgsState& state, AgsEngine& engine, GamesGrid& games, QWidget* parent)
    : QWidget(parent), ctx_(ctx), state_(state), engine_(engine), games_(games) {
  setObjectName("cntmarkets");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  v->addWidget(buildTop());
  v->addWidget(buildGrid(), 1);
  v->addWidget(buildThresholds());
  // The goal-timing panel is as wide as its 18 bands: the window lays it
  // out under the games.
  bands_ = buildBands();
  // Comes last because it reads the two "Show" lists from buildTop and binds the grid from
  // buildGrid.
  rebindMarkets();
}

QWidget* MarketsPanel::buildTop() {
  auto* w = new QWidget;
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(1);

  cmbcalculate_ = listBox("cmbcalculate", {"Calculate between", "Calculate next X minutes after the last event"});
  spnmin1_ = spinBox("spnmin1", 1, 90, 1);
  spnmin2_ = spinBox("spnmin2", 1, 90, 90);
  command7_ = button("?", "Command7");
  command7_->setFixedWidth(24);
  QLabel* news = label("New!");
  news->setStyleSheet("color: rgb(200,0,0); font-weight: bold;");
  auto* r0 = new QHBoxLayout;
  r0->addWidget(cmbcalculate_, 1);
  r0->addWidget(news);
  r0->addWidget(spnmin1_);
  r0->addWidget(spnmin2_);
  r0->addWidget(command7_);
  g->addLayout(r0, 0, 0);

  cmbhighlight_ = listBox("cmbhighlight", {"Filter", "Highlight"});
  chkadvancedinfo_ = new QCheckBox("Show advanced info if click on market. ");
  chkadvancedinfo_->setObjectName("chkadvancedinfo");
  auto* r1 = new QHBoxLayout;
  r1->addWidget(label("When pick a market: "));
  r1->addWidget(cmbhighlight_);
  r1->addStretch(1);
  g->addLayout(r1, 1, 0);

  cmbshow_ = listBox("cmbshow", {"All markets", "Moneyline", "Total Goals", "GG/NG", "Scored first", "Correct score",
                                 "Team level", "Total Goals Home", "Total Goals Away", "Goals scored Home",
                                 "Goals scored Away", "Goals sequence"},
                     {7});
  cmbshowhtft_ = listBox("cmbshowhtft", {"All", "FT", "HT", "2ND"});
  // Indexes count from 0, so this starts on "FT", which positionOf reports as 2.
  cmbshowhtft_->setCurrentIndex(1);
  cmdtable_ = button("Games", "cmdtable");
  cmdmarkets_ = button("Markets", "cmdmarkets");
  cmdfilter_ = button("Reset filters", "cmdfilter");
  auto* r2 = new QHBoxLayout;
  r2->addWidget(label("Show:"));
  r2->addWidget(cmbshow_);
  r2->addWidget(cmbshowhtft_);
  r2->addWidget(cmdtable_);
  r2->addWidget(cmdmarkets_);
  r2->addStretch(1);
  g->addLayout(r2, 2, 0);
  // "Reset filters" beside the switch of the advanced columns it hides,
  // so the market kinds read whole on a 1366 screen.
  auto* r3 = new QHBoxLayout;
  r3->addWidget(chkadvancedinfo_);
  r3->addStretch(1);
  r3->addWidget(cmdfilter_);
  g->addLayout(r3, 3, 0);

  // activated fires for a user's choice, not for a change made by code. Code that sets one of
  // these lists has to call the matching handler itself.
  connect(cmbcalculate_, &QComboBox::activated, this, &MarketsPanel::calculationChosen);
  connect(cmbshow_, &QComboBox::activated, this, [this] { rebindMarkets(); });
  connect(cmbshowhtft_, &QComboBox::activated, this, [this] { rebindMarkets(); });
  connect(cmdtable_, &QPushButton::clicked, this, &MarketsPanel::showGamesView);
  connect(cmdmarkets_, &QPushButton::clicked, this, &MarketsPanel::showMarketsView);
  connect(cmdfilter_, &QPushButton::clicked, this, &MarketsPanel::resetFilters);
  // Ticking shows nothing by itself; the columns appear with the next market click that asks for
  // them. Unticking hides them and the second interval at once.
  connect(chkadvancedinfo_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) return;
    showAdvancedColumns(false);
    cntfilter_->hide();
  });
  connect(command7_, &QPushButton::clicked, this, [this] {
    showHelp(ctx_.prompter(), {"Please note!", "", "The right hand market-s table is calculated based on the goals scored between the minute interval set here"});
  });
  // Pointing at one of these three controls lights up the markets frame, which shows what they
  // affect; eventFilter does the work.
  for (QWidget* hot : {static_cast<QWidget*>(spnmin1_), static_cast<QWidget*>(spnmin2_), static_cast<QWidget*>(command7_)})
    hot->installEventFilter(this);
  return w;
}

QWidget* MarketsPanel::buildGrid() {
  shape1_ = new MarketsFrame;
  auto* v = new QVBoxLayout(shape1_);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(2);
  grdmarkets_ = new zelkor::ui::GridView;
  grdmarkets_->setObjectName("grdmarkets");
  struct Def {
    const char* field;
    const char* caption;
    const char* mark;
    int width;
  };
  // Each entry gives the table field, the header, an optional field holding the highlight flag,
  // and the width. The order matters: a header click casts the column's index to MarketColumn, and
  // kFirstAdvanced to kLastAdvanced point at won_p1 to wonpr_p2.
  const Def defs[] = {{"market", "Market", "highmarket", 130}, {"won", "Won", nullptr, 50},
                      {"wonpr", "Won%", "wonpr_h", 50},       {"won_p1", " 1- 1", nullptr, 50},
                      {"wonpr_p1", "Won%", nullptr, 50},      {"won_p2", " 1-90", nullptr, 50},
                      {"wonpr_p2", "Won%", nullptr, 50},      {"odds", "Odds", "odds_h", 50},
                      {"yield", "Yield %", "yield_h", 56}};
  std::vector<zelkor::ui::GridColumn> columns;
  for (const Def& d : defs) {
    zelkor::ui::GridColumn c;
    c.field = d.field;
    c.caption = d.caption;
    c.width = d.width;
    c.headerToolTip = QString();
    // The name and the three counts keep the default format; percentages, odds and yield get two
    // decimals. Going through string_view compares the text and not the pointers.
    if (std::string_view(d.field) != "market" && std::string_view(d.field) != "won" &&
        std::string_view(d.field) != "won_p1" && std::string_view(d.field) != "won_p2")
      c.format.decimals = 2;
    if (d.mark) {
      const std::string mark = d.mark;
      // The flag field is looked up on each call, so a table without it is drawn as unmarked
      // instead of failing. The name is captured as a string of its own.
      c.background = [mark](const Table& t, int rec) {
        const auto f = t.findField(mark);
        return f && t.num(*f, rec) == 1 ? kMarked : kPale;
      };
    }
    columns.push_back(std::move(c));
  }
  grdmarkets_->setColumns(std::move(columns));
  // Market, "Won" and its "Won%" stay in place, so the advanced columns, 3 to 6, begin right after
  // the frozen part.
  grdmarkets_->setFrozenColumns(3);
  grdmarkets_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdmarkets_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The current market is drawn like any other row.
  grdmarkets_->setSelectionMode(QAbstractItemView::NoSelection);
  grdmarkets_->setRowHighlight(false);
  grdmarkets_->verticalHeader()->hide();
  grdmarkets_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grdmarkets_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  showAdvancedColumns(false);
  v->addWidget(grdmarkets_, 1);
  // Takes the grid's room while the Markets view hides it, so the rows
  // below stay at the frame's foot.
  v->addStretch(0);
  // The constructor's call came before the grid existed; this one colours the grid as well.
  shape1_->setHot(false);
  shape1_->installEventFilter(this);

  cntfilter_ = new QWidget;
  cntfilter_->setObjectName("cntfilter");
  auto* h = new QHBoxLayout(cntfilter_);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(label("For the filtered games, calculate between min:"));
  spnmin1f_ = spinBox("spnmin1f", 1, 90, 1);
  spnmin2f_ = spinBox("spnmin2f", 1, 90, 90);
  h->addWidget(spnmin1f_);
  h->addWidget(spnmin2f_);
  h->addStretch(1);
  cntfilter_->hide();
  v->addWidget(cntfilter_);

  // The per-minute markets, shown by the Markets view in place of the games.
  grdinterval_ = new zelkor::ui::GridView;
  grdinterval_->setObjectName("grdgoalspageinterval3");
  const std::pair<const char*, const char*> minuteColumns[] = {
      {"minute0", "Minute 1"},  {"minute", "Minute 2"},   {"home_ft", "Home"},      {"draw_ft", "Draw"},
      {"away_ft", "Away"},      {"over05_ft", "Over05"},  {"under05_ft", "Under05"}, {"under45_ft", "Under45"},
      {"btts", "BTTS"},         {"over15_ft", "Over15"},  {"under15_ft", "Under15"}, {"over25_ft", "Over25"},
      {"under25_ft", "Under25"}, {"over35_ft", "Over35"}, {"under35_ft", "Under35"}, {"over45_ft", "Over45"},
      {"sample", "Sample"}};
  std::vector<zelkor::ui::GridColumn> mc;
  for (const auto& [field, caption] : minuteColumns) {
    zelkor::ui::GridColumn c;
    c.field = field;
    c.caption = caption;
    c.width = 62;
    c.headerToolTip = QString();
    // An underscore in the field name marks a price column here, so "home_ft" gets two decimals
    // while "minute0" and "sample" do not. "btts" has no underscore and is named on its own.
    if (std::string_view(field).find('_') != std::string_view::npos || std::string_view(field) == "btts") c.format.decimals = 2;
    mc.push_back(std::move(c));
  }
  grdinterval_->setColumns(std::move(mc));
  grdinterval_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdinterval_->verticalHeader()->hide();
  grdinterval_->hide();

  auto* more = new QHBoxLayout;
  cmdmorecolumns_ = button("More markets", "cmdmorecolumns");
  cmdshowha_ = button("Show H+A goals", "cmdshowha");
  chkonlyminutes_ = new QCheckBox("Show the min only");
  chkonlyminutes_->setObjectName("chkonlyminutes");
  edtname_ = new QLineEdit("Goal's statistic game 1");
  edtname_->setObjectName("edtname");
  edtname_->hide();
  QLabel* tabName = label("Tab's name:", "lbltabname");
  tabName->hide();
  more->addWidget(cmdmorecolumns_);
  more->addWidget(cmdshowha_);
  more->addWidget(chkonlyminutes_);
  more->addWidget(tabName);
  more->addWidget(edtname_);
  more->addStretch(1);
  v->addLayout(more);

  connect(grdmarkets_, &zelkor::ui::GridView::cellPressed, this, [this](int rec, int) {
    // The grid reports a record number, but clickRow takes a position in the filtered view, hence
    // the conversion.
    clickRow(grdmarkets_->tableModel().rowOf(rec));
  });
  // The table is sorted while no grid is bound to it. rebindMarkets then makes the first row
  // current, so the record returned by sort is set afterwards; a result of 0 or less keeps the
  // first row.
  connect(grdmarkets_, &zelkor::ui::GridView::headerClicked, this, [this](int column) {
    Table* market = marketTable();
    if (!market) return;
    grdmarkets_->unbind();
    const int current = engine_.markets().sort(*market, MarketColumn(column));
    rebindMarkets();
    if (current > 0) grdmarkets_->setCurrentRecord(current);
    if (column >= kFirstAdvanced && column <= kLastAdvanced) grdmarkets_->setFocus();
  });
  // Connected after the boxes have their starting values, so building the panel does not start a
  // recount.
  connect(spnmin1f_, &QSpinBox::valueChanged, this, &MarketsPanel::secondIntervalChanged);
  connect(spnmin2f_, &QSpinBox::valueChanged, this, &MarketsPanel::secondIntervalChanged);
  connect(cmdmorecolumns_, &QPushButton::clicked, this, [this] {
    // The button's caption is the state: it names what the next click will do. showGamesView
    // compares the same words to restore the columns, so a caption must be changed in all these
    // places together.
    const bool more = cmdmorecolumns_->text() == "More markets";
    cmdmorecolumns_->setText(more ? "Less markets" : "More markets");
    games_.showMoreMarkets(more);
  });
  connect(cmdshowha_, &QPushButton::clicked, this, [this] {
    // Works like the button above: "Show H+A goals" means they are hidden now.
    const bool show = cmdshowha_->text() == "Show H+A goals";
    cmdshowha_->setText(show ? "Hide H+A goals" : "Show H+A goals");
    games_.showHomeAwayGoals(show);
  });
  connect(edtname_, &QLineEdit::textChanged, this,
          [this](const QString& t) { emit tabCaptionChanged(t.trimmed()); });
  return shape1_;
}

QWidget* MarketsPanel::buildThresholds() {
  auto* w = new QWidget;
  auto* h = new QGridLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  struct Def {
    const char* box;
    const char* caption;
    const char* low;
    const char* high;
    double min, max, from, to;
  };
  // The row number k is at once the index into marks_, the MarkKind given to applyMarks and the
  // order used by gather(). The last four numbers are the limits of both boxes and then their
  // starting values, so Won% accepts 0 to 100 and starts at 75 to 100.
  const Def defs[] = {{"chkwonpr", "Won%", "spnwonprh1", "spnwonprh2", 0, 100, 75, 100},
                      {"chkodds", "Odds", "spnoddsh1", "spnoddsh2", 0, 99, 1, 30},
                      {"chkyield", "Yield%", "spnyieldh1", "spnyieldh2", -100, 999, 1, 500}};
  for (int k = 0; k < 3; ++k) {
    const Def& d = defs[k];
    Mark& m = marks_[size_t(k)];
    m.box = new QCheckBox(d.caption);
    m.box->setObjectName(d.box);
    m.low = priceBox(d.low, d.min, d.max, d.from);
    m.high = priceBox(d.high, d.min, d.max, d.to);
    if (k == 1) m.low->setArrowRange(1.00, d.max);  // the arrows stop at 1.00 below
    m.low->setEnabled(false);
    m.high->setEnabled(false);
    h->addWidget(m.box, k, 0);
    h->addWidget(m.low, k, 1);
    h->addWidget(m.high, k, 2);
    // A change of the tick or of either bound marks the whole table again.
    connect(m.box, &QCheckBox::toggled, this, [this, k] { applyMark(k); });
    connect(m.low, &QDoubleSpinBox::valueChanged, this, [this, k] { applyMark(k); });
    connect(m.high, &QDoubleSpinBox::valueChanged, this, [this, k] { applyMark(k); });
  }
  h->setColumnStretch(3, 1);
  return w;
}

QWidget* MarketsPanel::buildBands() {
  auto* w = new QWidget;
  w->setObjectName("cntgoaltiming");
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(2);
  g->setVerticalSpacing(0);
  for (int b = 1; b <= 18; ++b) {
    // Each band is headed by its last minute: band 1 by 5, band 18 by 90. Grid column 0 holds the
    // row letters and column 19 the totals.
    QLabel* head = label(QString::number(5 * b));
    head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(head, 0, b);
  }
  QLabel* tot = label("Tot");
  tot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  g->addWidget(tot, 0, 19);
  const char* rows[] = {"H", "A", "T"};
  const char* letters[] = {"h", "a", "t"};
  for (int r = 0; r < 3; ++r) {
    g->addWidget(label(rows[r]), r + 1, 0);
    for (int b = 1; b <= 18; ++b) {
      // The band is padded to two digits, giving names such as "lblgh01" and "lblga12"; the totals
      // end in "t", as in "lblght". The temporary byte array lives until the end of the statement,
      // so the pointer is valid during the call.
      QLabel* cell = label("", QString("lblg%1%2").arg(letters[r]).arg(b, 2, 10, QChar('0')).toLatin1().constData());
      cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Reserves room for the widest percentage, so the columns do not shift when the texts
      // change.
      cell->setMinimumWidth(cell->fontMetrics().horizontalAdvance("100.0"));
      bandCells_[size_t(r)][size_t(b - 1)] = cell;
      g->addWidget(cell, r + 1, b);
    }
    QLabel* total = label("", QString("lblg%1t").arg(letters[r]).toLatin1().constData());
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bandTotals_[size_t(r)] = total;
    g->addWidget(total, r + 1, 19);
  }
  auto* settings = new QHBoxLayout;
  QWidget* box = nullptr;
  opttimeband_ = optionGroup(box, "opttimeband", {"%", "No."}, 1);
  settings->addWidget(box);
  const char* kinds[] = {"cmbgoalsh", "cmbgoalsa", "cmbgoalst"};
  for (int k = 0; k < 3; ++k) {
    goalKinds_[size_t(k)] =
        listBox(kinds[k], {"All goals", "1st goal", "2nd goal", "3rd goal", "4th goal", "5th goal", "Next goal"});
    settings->addWidget(label(rows[k]));
    settings->addWidget(goalKinds_[size_t(k)]);
    connect(goalKinds_[size_t(k)], &QComboBox::activated, this, &MarketsPanel::recountBands);
  }
  settings->addWidget(label("Between minutes"));
  spnlimitmin1_ = spinBox("spnlimitmin1", 1, 90, 1);
  spnlimitmin2_ = spinBox("spnlimitmin2", 1, 90, 90);
  settings->addWidget(spnlimitmin1_);
  settings->addWidget(spnlimitmin2_);
  chkonlyfirst_ = new QCheckBox("The first goal min only");
  chkonlyfirst_->setObjectName("chkonlyfirst");
  settings->addWidget(chkonlyfirst_);
  settings->addStretch(1);
  g->addLayout(settings, 4, 0, 1, 20);
  connect(opttimeband_, &QButtonGroup::idClicked, this, &MarketsPanel::recountBands);
  // The pair stays in order; the panel is recounted once per change.
  connect(spnlimitmin1_, &QSpinBox::valueChanged, this, [this](int v) {
    // With 10 to 30 set, raising the first box to 50 moves the second to 50 too. The second box is
    // set quietly, as its own handler would count the bands again.
    if (v > spnlimitmin2_->value()) quietly(spnlimitmin2_, [&] { spnlimitmin2_->setValue(v); });
    recountBands();
  });
  connect(spnlimitmin2_, &QSpinBox::valueChanged, this, [this](int v) {
    if (v < spnlimitmin1_->value()) quietly(spnlimitmin1_, [&] { spnlimitmin1_->setValue(v); });
    recountBands();
  });
  return w;
}

// The three minute controls switch the highlight on, but just leaving the frame switches it off.
// So it stays lit while the pointer travels from a control to the table. The events are passed on,
// not consumed.
bool MarketsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && watched != shape1_) shape1_->setHot(true);
  if (event->type() == QEvent::Leave && watched == shape1_) shape1_->setHot(false);
  return QWidget::eventFilter(watched, event);
}

Table* MarketsPanel::marketTable() const { return ctx_.tables().find(slot::goalspage7); }

void MarketsPanel::showHelpButtons(bool on) { command7_->setVisible(on); }

// The choices go into the state before the table is looked for, so they are kept even when there
// is nothing to show. After binding, the first visible row becomes current; callers that want
// another record set it after this call.
void MarketsPanel::rebindMarkets() {
  state_.vpshow = positionOf(cmbshow_);
  state_.vpshowhtft = positionOf(cmbshowhtft_);
  Table* market = marketTable();
  grdmarkets_->unbind();
  if (!market) return;
  grdmarkets_->bind(marketView(*market, state_.vpshow, state_.vpshowhtft));
  if (grdmarkets_->tableModel().rowCount() > 0) grdmarkets_->setCurrentRecord(grdmarkets_->tableModel().recordAt(0));
}

void MarketsPanel::showAdvancedColumns(bool on) {
  for (int c = kFirstAdvanced; c <= kLastAdvanced; ++c) grdmarkets_->setColumnHidden(c, !on);
}

GoalBandSettings MarketsPanel::bandSettings() const {
  GoalBandSettings s;
  // A list with no choice counts as its first entry, "All goals".
  for (size_t k = 0; k < 3; ++k) s.kinds[k] = GoalKind(std::max(1, positionOf(goalKinds_[k])));
  s.from = spnlimitmin1_->value();
  s.to = spnlimitmin2_->value();
  // Button 2 is "No."; any other id means percentages.
  s.percent = opttimeband_->checkedId() != 2;
  return s;
}

void MarketsPanel::showBands(const GoalBandTexts& t) {
  for (size_t r = 0; r < 3; ++r) {
    for (size_t b = 0; b < 18; ++b) bandCells_[r][b]->setText(q(t.cells[r][b]));
    bandTotals_[r]->setText(q(t.totals[r]));
  }
}

void MarketsPanel::recountBands() {
  const Table* games = ctx_.tables().find(slot::goalspage3);
  // Without a games table the texts already shown stay as they are.
  if (!games) return;
  showBands(engine_.markets().bands(*games, bandSettings()));
}

void MarketsPanel::applyMark(int k) {
  Mark& m = marks_[size_t(k)];
  const bool on = m.box->isChecked();
  m.low->setEnabled(on);
  m.high->setEnabled(on);
  Table* market = marketTable();
  if (!market) return;
  // Called for an unticked box too, with on false, so that its marks can be taken off.
  applyMarks(*market, MarkKind(k), on, m.low->value(), m.high->value());
  // The flags change inside the table without a new binding, so the repaint is asked for here. The
  // frozen columns are drawn by a view of their own, and the marked "Won%" is among them, so that
  // view needs its own update.
  grdmarkets_->viewport()->update();
  if (grdmarkets_->frozenView()) grdmarkets_->frozenView()->viewport()->update();
}

// For the next X minutes a single number is needed: the second box serves as X, starting at 10,
// and the first is hidden with its value kept. Going back to "between" restores the full 1 to 90.
void MarketsPanel::calculationChosen() {
  if (positionOf(cmbcalculate_) == 1) {
    spnmin1_->show();
    spnmin1_->setValue(1);
    spnmin2_->setValue(90);
  } else {
    spnmin1_->hide();
    spnmin2_->setValue(10);
  }
}

// Copies the controls into the options of a run and changes nothing here. Any calculation position
// other than 2 counts as "between". The first minute is copied even while its box is hidden.
void MarketsPanel::gather(AgsOptions& o) const {
  o.calculation = CalculationType(positionOf(cmbcalculate_) == 2 ? 2 : 1);
  o.windowFrom = spnmin1_->value();
  o.windowTo = spnmin2_->value();
  o.show = positionOf(cmbshow_);
  o.showHtft = positionOf(cmbshowhtft_);
  o.onlyMinutes = chkonlyminutes_->isChecked();
  o.onlyFirst = chkonlyfirst_->isChecked();
  HighlightOptions* h[] = {&o.wonprMark, &o.oddsMark, &o.yieldMark};
  for (size_t k = 0; k < 3; ++k) *h[k] = {marks_[k].box->isChecked(), marks_[k].low->value(), marks_[k].high->value()};
  o.bands = bandSettings();
}

void MarketsPanel::afterRun(const AgsRunResult& r) {
  // A run that was not closed out leaves the panel as it was.
  if (!r.closedOut) return;
  rebindMarkets();
  showBands(r.closeOut.bands);
  // The label is not created by this panel and may not be set, so each use checks it first.
  if (lblwait_) lblwait_->setText(q(r.lblwait));
  // The per-minute grid is bound here although showGamesView hides it below; the Markets view can
  // then show it without binding anything.
  grdinterval_->unbind();
  if (const Table* minutes = ctx_.tables().find(slot::goalsintervalpage3)) grdinterval_->bind(*minutes);
  // The marks of the yields follow them as the run left them.
  marks_[2].low->setEnabled(marks_[2].box->isChecked());
  marks_[2].high->setEnabled(marks_[2].box->isChecked());
  showGamesView();
}

// Remembers what each grid had bound, its current record and its scroll position, for putBack to
// restore.
MarketsPanel::Shown MarketsPanel::shown() const {
  Shown s;
  s.markets = grdmarkets_->tableModel().isBound();
  s.interval = grdinterval_->tableModel().isBound();
  s.marketsRecord = grdmarkets_->currentRecord();
  s.intervalRecord = grdinterval_->currentRecord();
  s.marketsScroll = grdmarkets_->verticalScrollBar()->value();
  s.intervalScroll = grdinterval_->verticalScrollBar()->value();
  return s;
}

// The order matters: rebinding makes the first row current, and choosing a record can scroll the
// view, so the record comes second and the scroll position last. A grid that was not bound before
// is left alone.
void MarketsPanel::putBack(const Shown& before) {
  if (before.markets) {
    rebindMarkets();
    if (before.marketsRecord > 0) grdmarkets_->setCurrentRecord(before.marketsRecord);
    grdmarkets_->verticalScrollBar()->setValue(before.marketsScroll);
  }
  if (before.interval) {
    grdinterval_->unbind();
    if (const Table* minutes = ctx_.tables().find(slot::goalsintervalpage3)) {
      grdinterval_->bind(*minutes);
      if (before.intervalRecord > 0) grdinterval_->setCurrentRecord(before.intervalRecord);
      grdinterval_->verticalScrollBar()->setValue(before.intervalScroll);
    }
  }
}

void MarketsPanel::clickRow(int row) {
  Table* market = marketTable();
  Table* games = ctx_.tables().find(slot::goalspage3);
  if (!market || !games || row < 0 || row >= grdmarkets_->tableModel().rowCount()) return;
  // Read before the grid is unbound, because the position means something just within the bound
  // view. The record number stays usable after rebinding.
  const int record = grdmarkets_->tableModel().recordAt(row);
  MarketClickOptions o;
  o.style = positionOf(cmbhighlight_) == 2 ? 2 : 1;
  state_.vphighlightstyle = o.style;
  o.advanced = chkadvancedinfo_->isChecked();
  o.mode = CalculationType(positionOf(cmbcalculate_) == 2 ? 2 : 1);
  o.vpchkresultmax = state_.vpchkresultmax;
  o.spnmin1 = spnmin1_->value();
  o.spnmin2 = spnmin2_->value();
  o.vpshow = state_.vpshow;
  o.vpshowhtft = state_.vpshowhtft;
  o.bands = bandSettings();
  // The engine gets both tables for writing, so neither grid may be reading them during the click.
  games_.unbind();
  grdmarkets_->unbind();
  // The lambda limits the life of the side view to the click itself; it is gone before the games
  // grid is bound again. Without a oneTeam callback an empty name is passed.
  const MarketClickResult r = [&] {
    const TeamSideView side(*games, oneTeam ? oneTeam() : std::string());
    return engine_.markets().click(*market, *games, record, o);
  }();
  // Both grids are bound again before the result is checked, so a click that was not done still
  // leaves them filled.
  games_.refill();
  rebindMarkets();
  if (!r.done) return;
  // These are columns 3 and 5, the counts for the two intervals; the percentage after each keeps
  // its caption.
  grdmarkets_->tableModel().setCaption(kFirstAdvanced, q(r.headerBefore));
  grdmarkets_->tableModel().setCaption(kFirstAdvanced + 2, q(r.headerWindow));
  // Set quietly, as these boxes would otherwise call secondIntervalChanged and recount what the
  // click has just worked out.
  quietly(spnmin1f_, [&] { spnmin1f_->setValue(r.spnmin1f); });
  quietly(spnmin2f_, [&] { spnmin2f_->setValue(r.spnmin2f); });
  cntfilter_->show();
  // Shows the columns when asked but does not hide them otherwise; that is left to the tick box,
  // "Reset filters" and the games view.
  if (r.showAdvanced) showAdvancedColumns(true);
  if (!r.lblwait.empty() && lblwait_) lblwait_->setText(q(r.lblwait));
  if (r.bands) showBands(*r.bands);
  // rebindMarkets moved the current row to the top, so the clicked market is made current again.
  grdmarkets_->setCurrentRecord(record);
}

// Follows the same order as clickRow: unbind both grids, recount, bind both again, then check the
// result. The engine returns the interval it used, which is written back quietly so that this
// handler is not entered again.
void MarketsPanel::secondIntervalChanged() {
  Table* market = marketTable();
  Table* games = ctx_.tables().find(slot::goalspage3);
  if (!market || !games) return;
  games_.unbind();
  grdmarkets_->unbind();
  const SecondIntervalResult r = engine_.markets().recountSecondInterval(*market, *games, spnmin1f_->value(), spnmin2f_->value());
  games_.refill();
  rebindMarkets();
  if (!r.done) return;
  quietly(spnmin1f_, [&] { spnmin1f_->setValue(r.first); });
  quietly(spnmin2f_, [&] { spnmin2f_->setValue(r.last); });
  grdmarkets_->tableModel().setCaption(kFirstAdvanced, q(r.header));
  if (r.current > 0) grdmarkets_->setCurrentRecord(r.current);
}

// The markets table keeps its binding and its current row; the games grid is refilled, and the
// parts opened by a market click are hidden.
void MarketsPanel::resetFilters() {
  const std::string caption = engine_.markets().resetFilters();
  games_.refill();
  if (lblwait_) lblwait_->setText(q(caption));
  showAdvancedColumns(false);
  cntfilter_->hide();
}

void MarketsPanel::showGamesView() {
  // The per-minute grid goes first: the two grids shown at once for a
  // moment would ask the window for the height of both.
  grdinterval_->hide();
  games_.show();
  shape1_->show();
  grdmarkets_->show();
  showAdvancedColumns(false);
  cntfilter_->hide();
  // The button reads "Less markets" while the extra columns are shown, so a caption other than
  // "More markets" means show them. The next line reads the other button in the same way.
  games_.showMoreMarkets(cmdmorecolumns_->text() != "More markets");
  games_.showHomeAwayGoals(cmdshowha_->text() != "Show H+A goals");
  // The callback is optional. For each of the three statistics, position 1 hides its columns and a
  // higher one shows them.
  if (statisticPositions) {
    const auto p = statisticPositions();
    for (int k = 0; k < 3; ++k) games_.showStatistic(k + 1, p[size_t(k)] > 1);
  }
  // Placed after the calls that show groups of columns, so this one ends up hidden whatever they
  // did.
  games_.setColumnHidden(37, true);
  state_.vptabletype = 1;
  state_.vpleaguesteams = "x";
  cmdmorecolumns_->show();
}

// The games grid is hidden before the per-minute one is shown, so the two never ask for height
// together. The frame itself stays, with the buttons at its foot, and vptabletype is 2 here
// against 1 in the games view.
void MarketsPanel::showMarketsView() {
  games_.hide();
  grdmarkets_->hide();
  grdinterval_->show();
  state_.vptabletype = 2;
  state_.vpleaguesteams = "x";
  cmdmorecolumns_->show();
}

}  // namespace zelkor::advancedgoals::ui
