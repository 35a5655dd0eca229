/*
 * Lets the user pick teams by button and draws a line for each one's form over a chosen period,
 * measure and venue. The panel holds the lists; a second widget, cntELO_, holds the buttons and
 * the chart and is placed by the page. Data goes one way: initButtons names the buttons,
 * computeSeries turns the lists' choices into series stored in the program state, and drawChart
 * makes a plan from those series and the selection flags. A click on a team flips its flag and
 * draws again without computing anew. Positions run from 1, the arrays behind them from 0.
 */
#include "tables/ui/formchartpanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "data/programstate.h"
#include "data/settings.h"
#include "tables/subpagetables.h"
#include "tables/ui/chartdrawing.h"
#include "tables/ui/tablespage.h"
#include "ui/tablechart.h"

namespace zelkor::tables::ui {

namespace {

const char* kTrendTip =
    "The best and the worst  form are calculated based on the results of the last 5 games, considering also force "
    "opponents.";

// Positions whose selected button takes white text on its colour.
bool whiteText(int n) {
  // The list goes by position, not by the colour itself: giving a position another colour in
  // vpcolorelo leaves its text colour as it is here.
  static constexpr int kWhite[] = {1,  3,  9,  10, 11, 13, 16, 19, 20, 21, 23, 26, 28, 29, 30, 31, 33,
                                   38, 39, 40, 41, 43, 46, 48, 49, 50, 51, 52, 53, 56, 58, 59, 60, 61,
                                   63, 66, 68, 69, 70, 71, 73, 76, 78, 79, 80, 81, 83, 86, 88, 89, 90,
                                   91, 93, 96, 99};
  return std::find(std::begin(kWhite), std::end(kWhite), n) != std::end(kWhite);
}

QString buttonStyle(const QColor& back, const QColor& text) {
  return QString("QPushButton { background-color: %1; color: %2; text-align: left; padding: 2px 6px; "
                 "border: 1px solid rgb(128,128,128); }")
      .arg(back.name(), text.name());
}

const QColor kUnselected(212, 208, 200);
constexpr int kButtonWidth = 150;  // at the least
constexpr int kMostButtonWidth = 260;

}  // namespace

// The period list and the season limits stay empty here, because they depend on the release;
// initButtons fills them, so it has to run before the first computeSeries.
FormChartPanel::FormChartPanel(TablesPage& page) : QWidget(), page_(page) {
  setObjectName("PagELO");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  auto* row = new QHBoxLayout();
  row->setSpacing(6);
  v->addLayout(row);
  v->addStretch(1);

  row->addWidget(new QLabel("Select period ", this));
  cmbrange_ = new QComboBox(this);
  cmbrange_->setObjectName("cmbrange");
  cmbrange_->setMaxVisibleItems(25);
  row->addWidget(cmbrange_);
  row->addWidget(new QLabel("Select data ", this));
  cmbdata_ = new QComboBox(this);
  cmbdata_->setObjectName("cmbdata");
  cmbdata_->addItems({"ELO coefficient", "Shots", "Shots on target", "Corners", "Ball possesion"});
  row->addWidget(cmbdata_);
  cmbvenue_ = new QComboBox(this);
  cmbvenue_->setObjectName("cmbvenue");
  cmbvenue_->addItems({"All games", "Home games", "Away games"});
  row->addWidget(cmbvenue_);

  spnseason1_ = new QSpinBox(this);
  spnseason1_->setObjectName("spnseason1");
  spnseason2_ = new QSpinBox(this);
  spnseason2_->setObjectName("spnseason2");
  for (QSpinBox* s : {spnseason1_, spnseason2_}) {
    // A typed year outside the range becomes the nearest limit instead of going back to the
    // previous value.
    s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    s->setKeyboardTracking(false);
  }
  dash_ = new QLabel("--", this);
  cmdrefresh_ = new QPushButton("Refresh ", this);
  cmdrefresh_->setObjectName("cmdrefresh");
  cmdrefresh_->setAutoDefault(false);
  row->addWidget(spnseason1_);
  row->addWidget(dash_);
  row->addWidget(spnseason2_);
  row->addWidget(cmdrefresh_);
  for (QWidget* w : {static_cast<QWidget*>(spnseason1_), static_cast<QWidget*>(spnseason2_),
                     static_cast<QWidget*>(dash_), static_cast<QWidget*>(cmdrefresh_)})
    w->hide();
  row->addWidget(new QLabel("Click on the team button to see the team's graph.", this));
  row->addStretch(1);

  for (QComboBox* c : {cmbrange_, cmbdata_, cmbvenue_}) c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The activated signal comes from a user's choice and not from setCurrentIndex, so initButtons
  // can put the list back on its first entry without starting periodChanged.
  connect(cmbrange_, &QComboBox::activated, this, [this] { periodChanged(); });
  connect(cmdrefresh_, &QPushButton::clicked, this, [this] { periodChanged(); });
  connect(cmbdata_, &QComboBox::activated, this, [this] { rebuild(); });
  connect(cmbvenue_, &QComboBox::activated, this, [this] { rebuild(); });
  cntELO_ = buildContainer();
}

// Returns the container without a parent, so it belongs to nobody until the page places it in its
// own layout. The clicks are still handled by this panel, which must therefore live as long as the
// buttons can be pressed.
QWidget* FormChartPanel::buildContainer() {
  auto* c = new QWidget();
  c->setObjectName("cntELO");
  auto* h = new QHBoxLayout(c);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(6);

  auto* side = new QWidget(c);
  auto* sv = new QVBoxLayout(side);
  sv->setContentsMargins(0, 0, 0, 0);
  sv->setSpacing(3);
  auto* cmddeselect = new QPushButton("Clear chart", side);
  cmddeselect->setObjectName("cmddeselect");
  auto* cmdbestform = new QPushButton("The best trends", side);
  cmdbestform->setObjectName("cmdbestform");
  auto* cmdworstform = new QPushButton("The worst trends", side);
  cmdworstform->setObjectName("cmdworstform");
  cmdbestform->setToolTip(kTrendTip);
  cmdworstform->setToolTip(kTrendTip);
  auto* actions = new QHBoxLayout();
  for (QPushButton* b : {cmddeselect, cmdbestform, cmdworstform}) {
    b->setAutoDefault(false);
    actions->addWidget(b);
  }
  sv->addLayout(actions);
  connect(cmddeselect, &QPushButton::clicked, this, [this] { clearChart(); });
  connect(cmdbestform, &QPushButton::clicked, this, [this] { bestTrends(); });
  connect(cmdworstform, &QPushButton::clicked, this, [this] { worstTrends(); });

  // The team buttons in two columns, scrolled when the standings are long.
  auto* area = new QScrollArea(side);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* inner = new QWidget(area);
  auto* grid = new QGridLayout(inner);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);
  for (int n = 1; n <= kTeamButtons; ++n) {
    auto* b = new QPushButton(inner);
    // The number is padded to two digits: position 1 gives cmdelo101, position 99 gives cmdelo199.
    b->setObjectName(QString("cmdelo1%1").arg(n, 2, 10, QChar('0')));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(buttonStyle(kUnselected, Qt::black));
    // Hidden until initButtons has a name for it.
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, n] { teamClicked(n); });
    // Filled row by row: position 1 goes to row 0, column 0, position 2 to row 0, column 1,
    // position 3 to row 1, column 0, and position 99 to row 49, column 0.
    grid->addWidget(b, (n - 1) / 2, (n - 1) % 2);
    buttons_[size_t(n - 1)] = b;
  }
  // With 99 buttons this is row 50, just below the last used one. It takes the spare height, so a
  // short list of teams stays together at the top.
  grid->setRowStretch(kTeamButtons / 2 + 1, 1);
  area->setWidget(inner);
  sv->addWidget(area, 1);
  // Both side_ and scrollBarWidth_ must be set before fitSide, which reads them.
  side_ = side;
  scrollBarWidth_ = area->verticalScrollBar()->sizeHint().width();
  fitSide(kButtonWidth);
  h->addWidget(side);

  grfELO_ = new zelkor::ui::TableChart(c);
  grfELO_->setObjectName("grfELO");
  grfELO_->setZerosDrawn(false);
  grfELO_->setSymbols(false);
  h->addWidget(grfELO_, 1);
  return c;
}

// Fixes the column's width for two buttons, the gap of 3 between them and the scroll bar, whose
// room is kept even when it is not shown. With a bar of 17, a button width of 150 gives 300 + 3 +
// 17 + 6 = 326; a width of 300 is first cut to 260 and gives 546.
void FormChartPanel::fitSide(int buttonWidth) {
  side_->setFixedWidth(2 * std::min(buttonWidth, kMostButtonWidth) + 3 + scrollBarWidth_ + 6);
}

// Reads the controls afresh at each call, so nothing has to be kept in step when a list changes.
FormChartOptions FormChartPanel::options() const {
  const ProgramState& s = page_.context().state();
  FormChartOptions o;
  // A separator takes up an index in the combo box, so period numbers count the separators too.
  // Adding or moving one in formChartPeriods shifts the numbers after it, including the one
  // compared with kBetweenTwoSeasons.
  o.period = cmbrange_->currentIndex() + 1;
  o.periodText = cmbrange_->currentText().toStdString();
  o.venue = football::venueFromCode(cmbvenue_->currentIndex());
  o.measure = FormMeasure(cmbdata_->currentIndex() + 1);
  o.season1 = spnseason1_->value();
  o.season2 = spnseason2_->value();
  o.vptara = s.selection.vptara;
  o.release = TablesOptions::fromState(s).release;
  return o;
}

// The lists that follow from the release, once it is known.
void FormChartPanel::initButtons() {
  // Done once: later calls find the list filled and leave the seasons the user has set alone.
  if (cmbrange_->count() == 0) {
    const Release r = TablesOptions::fromState(page_.context().state()).release;
    for (const PeriodItem& item : formChartPeriods(r)) {
      if (item.separator) cmbrange_->insertSeparator(cmbrange_->count());
      else cmbrange_->addItem(QString::fromStdString(item.text));
    }
    const YearRange years = formChartYears(r);
    for (QSpinBox* s : {spnseason1_, spnseason2_}) s->setRange(years.first, years.last);
    spnseason1_->setValue(years.first);
    spnseason2_->setValue(years.last);
  }
  // The loops below read one name for each button, so the result must hold at least kTeamButtons
  // entries, with an empty string where a position has no team.
  const std::vector<std::string> names = initFormChart(page_.context());
  for (int n = 1; n <= kTeamButtons; ++n) {
    QPushButton* b = buttons_[size_t(n - 1)];
    const std::string& name = names[size_t(n - 1)];
    b->setText(QString("%1. %2").arg(n, 2, 10, QChar('0')).arg(QString::fromStdString(name)));
    b->setVisible(!name.empty());
    paintButton(n);
  }
  // Two columns of buttons as wide as their longest caption needs.
  int widest = kButtonWidth;
  // Hidden buttons are left out, and the width never falls below kButtonWidth.
  for (int n = 1; n <= kTeamButtons; ++n)
    if (!names[size_t(n - 1)].empty()) widest = std::max(widest, buttons_[size_t(n - 1)]->sizeHint().width());
  fitSide(widest);
  // Back on "Current season", its handler not run: the season range keeps
  // its visibility.
  cmbrange_->setCurrentIndex(0);
}

void FormChartPanel::computeSeries() {
  Context& ctx = page_.context();
  // The team loop reports through the context's Progress: the window's
  // status line and bar.
  computeFormSeries(ctx, options(), page_.index_.teams()).applyTo(ctx.state());
}

// Draws from the stored series and the current flags without computing anything, so after a change
// of period, measure or venue computeSeries must come first. Without data the widget is not
// touched and keeps its last drawing.
bool FormChartPanel::drawChart(bool tell) {
  Context& ctx = page_.context();
  auto& t = ctx.state().tables;
  const ChartPlan plan = formChartPlan(ctx.tables().at(slot::graficelo), t.graficelo,
                                       FormMeasure(cmbdata_->currentIndex() + 1), t.vpcolorelo);
  if (plan.noData) {
    if (tell) ctx.prompter().info("Not enough data!");
    return false;
  }
  // Bound at each drawing: the slot's table is opened after the page is made.
  drawPlan(*grfELO_, ctx.tables().at(slot::graficelo), plan);
  // Cleared after a real drawing: when there was no data the flag stays set, and the next open()
  // builds everything again.
  t.vpresetchart = false;
  return true;
}

void FormChartPanel::open() {
  if (page_.context().state().tables.vpresetchart) {
    initButtons();
    computeSeries();
    if (!drawChart()) {
      // The first button's click would tell "Not enough data!" a second
      // time: its flag turns, the empty chart stays.
      toggle(1);
      return;
    }
  }
  teamClicked(1);
}

void FormChartPanel::rebuild() {
  // This comes first because it also puts the period list back on its first entry, which
  // computeSeries then reads. A new measure or venue therefore returns the chart to the first
  // period as well.
  initButtons();
  computeSeries();
  drawChart();
}

void FormChartPanel::periodChanged() {
  const bool between = cmbrange_->currentIndex() + 1 == kBetweenTwoSeasons;
  for (QWidget* w : {static_cast<QWidget*>(spnseason1_), static_cast<QWidget*>(spnseason2_),
                     static_cast<QWidget*>(dash_), static_cast<QWidget*>(cmdrefresh_)})
    w->setVisible(between);
  // No initButtons here: it would put the period list back on its first entry and undo the choice
  // just made.
  computeSeries();
  drawChart();
}

void FormChartPanel::paintButton(int n) {
  const auto& t = page_.context().state().tables;
  QPushButton* b = buttons_[size_t(n - 1)];
  if (!t.graficelo[size_t(n - 1)]) {
    b->setStyleSheet(buttonStyle(kUnselected, Qt::black));
    return;
  }
  // A colour text that cannot be parsed falls back to the grey of an unselected button.
  const Rgb c = parseColour(t.vpcolorelo[size_t(n - 1)].rgb).value_or(Rgb{212, 208, 200});
  b->setStyleSheet(buttonStyle(QColor(c.r, c.g, c.b), whiteText(n) ? Qt::white : Qt::black));
}

// Does not check the position, which must be from 1 to kTeamButtons; teamClicked checks it for its
// callers.
void FormChartPanel::toggle(int n) {
  bool& flag = page_.context().state().tables.graficelo[size_t(n - 1)];
  flag = !flag;
  paintButton(n);
}

void FormChartPanel::teamClicked(int n, bool tell) {
  if (n < 1 || n > kTeamButtons) return;
  toggle(n);
  drawChart(tell);
}

void FormChartPanel::clearChart() { clear(true); }

bool FormChartPanel::clear(bool tell) {
  // The flags go first, since paintButton reads them to choose each button's colours.
  page_.context().state().tables.graficelo.fill(false);
  for (int n = 1; n <= kTeamButtons; ++n) paintButton(n);
  return drawChart(tell);
}

// The five highest (or lowest) form values, best (or worst) first. Each
// selection redraws; without data "Not enough data!" is told once, not at
// every one of the six drawings.
void FormChartPanel::selectFromForms(bool best) {
  Context& ctx = page_.context();
  // Clearing first matters because a click flips a flag: from an empty selection each click below
  // switches its team on. The reference taken next sees the same state that the clicks change.
  const bool drawn = clear(true);
  const auto& t = ctx.state().tables;
  for (int k = 1; k <= 5; ++k) {
    // With 20 teams the best are rows 1 to 5 and the worst rows 20, 19, 18, 17 and 16. With 3
    // teams the worst run gives rows 3, 2, 1 and then 0, which ends it with the message below
    // while the three already chosen stay selected.
    const int row = best ? k : t.vpnumarechipeelo - k + 1;
    // The row is tested before it is used as an index, so the order of the conditions matters. A
    // position above kTeamButtons has no button to click.
    if (row < 1 || row > int(t.vpformaelo.size()) || t.vpformaelo[size_t(row - 1)].position > kTeamButtons) {
      ctx.prompter().tell(Icon::Information, "Info",
                          "The number of selected teams is too big and this feature is not available");
      return;
    }
    teamClicked(t.vpformaelo[size_t(row - 1)].position, drawn);
  }
}

void FormChartPanel::bestTrends() { selectFromForms(true); }
void FormChartPanel::worstTrends() { selectFromForms(false); }

}  // namespace zelkor::tables::ui
