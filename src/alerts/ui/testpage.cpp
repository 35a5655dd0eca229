/*
 * Builds the test page and runs a stored alert over a period into a table that the page shares
 * through the context. refresh() fetches the alert, lets the tester fill the table, sorts it and
 * passes it to applyFilter(), which marks the rows and writes the games, won and yield figures.
 * Two arrays tie the parts together: stored_ holds the saved condition codes and flags_ the
 * columns selected for the bet, and the header colours come from both. The grid is unbound while
 * rows are emptied, filled or sorted, and bound again afterwards.
 */
#include "alerts/ui/testpage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "alerts/resultfilter.h"
#include "alerts/ui/columns.h"
#include "data/coretables.h"
#include "export/service.h"
#include "platform/failure.h"
#include "ui/flagpictures.h"
#include "ui/gridview.h"
#include "ui/longrun.h"
#include "ui/refusals.h"
#include "ui/tooltiplabel.h"
#include "ui/waitwindow.h"

namespace zelkor::alerts::ui {

namespace {

using zelkor::ui::GridColumn;

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QColor qc(Rgb c) { return QColor(c.r, c.g, c.b); }

// Finds a field's handle by name in a schema that is built once, on the first call. An unknown
// name throws, so a misspelt field fails while the grid is being built and not later as a wrong
// cell.
Field testField(std::string_view name) {
  static const Schema schema = alertTestSchema();
  for (size_t i = 0; i < schema.size(); ++i)
    if (schema[i].name == name) return Field{int(i)};
  throw Failure(err::NotFound, "The test table has no field " + std::string(name), {}, "TestPage");
}

// Columns of fixed width and place.
GridColumn textColumn(const char* field, const char* caption, int width) {
  GridColumn c = alertTextColumn(field, caption, width);
  c.resizable = false;
  c.movable = false;
  return c;
}

GridColumn priceColumn(const char* field, const char* caption) {
  GridColumn c = alertPriceColumn(field, caption, 42);
  c.resizable = false;
  c.movable = false;
  return c;
}

GridColumn conditionGridColumn(int k) {
  GridColumn c = alertConditionColumn(k, testField(resultField(k)), 22);
  c.resizable = false;
  c.movable = false;
  return c;
}

// An empty string means the column has no tip; showColumnTip() then hides the one on show. Column
// -1, used for "no column", takes this path through the default.
QString columnTip(int column) {
  switch (column) {
    case TestPage::kRound: return "Round number.";
    case TestPage::kFirstPrice: return "The current odds for Home Team Win.";
    case TestPage::kFirstPrice + 1: return "The current odds for Draw.";
    case TestPage::kFirstPrice + 2: return "The current odds for Away team win.";
    case TestPage::kFirstPrice + 8: return "The current odds for Over 2.5 goals.";
    case TestPage::kFirstPrice + 9: return "The current odds for Under 2.5 goals.";
    default: return {};
  }
}

QDate toQDate(Date d) {
  int y = 0, m = 0, day = 0;
  d.ymd(y, m, day);
  return QDate(y, m, day);
}
Date fromQDate(QDate d) { return Date::fromYmd(d.year(), d.month(), d.day()); }

// The condition (column) of a grid column, -1 for the others.
int codeOfColumn(int column) {
  // The inverse of TestPage::conditionColumn(). Columns 5 to 13 are codes 0 to 8 and 15 to 23 are
  // codes 9 to 17, with the away team's name between them in 14. Column 17, for example, gives 17
  // - 15 + 9 = 11, and conditionColumn(11) leads back to 17.
  if (column >= 5 && column < 5 + kSideConditions) return column - 5;
  if (column >= 15 && column < 15 + kSideConditions) return column - 15 + kSideConditions;
  return -1;
}

}  // namespace

TestPage::TestPage(Context& ctx, TestHost host, TestPageOptions options, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      host_(std::move(host)),
      options_(options),
      tester_(ctx.tables(), ctx.state().release()) {
  setObjectName("Page4");
  // Must come before build(): painting the headers there already reads stored_.
  stored_ = defaultCodes();
  build();
}

// The table belongs to the context and outlives the page, so the grid lets go of it first. The tip
// is shown on the window, not on the page, and would otherwise stay behind.
TestPage::~TestPage() {
  grid_->unbind();
  zelkor::ui::hideToolTipText(window());
}

// The one table behind the filter, the sorts and the export, held in the context's slot. The
// handlers that can run before a test first check that the slot is open.
Table& TestPage::table() { return ctx_.tables().at(slot::earlyalertsgrd); }

// Lays out the page from top to bottom. The order matters at the end: marketChanged() may run the
// filter, which uses the grid and the figure labels, so those are made before it is called.
void TestPage::build() {
  auto* v = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  cmdrefresh_ = new QPushButton("Refresh", this);
  cmdrefresh_->setObjectName("cmdrefresh");
  cmdrefresh_->setAutoDefault(false);
  connect(cmdrefresh_, &QPushButton::clicked, this, [this] { refresh(); });
  top->addWidget(cmdrefresh_);
  lblrefresh_ = new QLabel("Save the changes before REFRESH!", this);
  lblrefresh_->setObjectName("lblrefresh");
  lblrefresh_->setWordWrap(true);
  top->addWidget(lblrefresh_);
  bar_ = new QProgressBar(this);
  bar_->setObjectName("Oleprogressbar");
  bar_->setTextVisible(false);
  bar_->hide();
  top->addWidget(bar_, 1);

  chkperiod_ = new QCheckBox("Change the default period:", this);
  chkperiod_->setObjectName("chkperiod");
  top->addWidget(chkperiod_);
  const QDate today = toQDate(ctx_.clock().today());
  // Walks over the addresses of the two members so that the loop can store each new editor in its
  // place. Both start at today, hidden and disabled until the box is ticked.
  for (QDateEdit** d : {&date1_, &date2_}) {
    *d = new QDateEdit(today, this);
    (*d)->setObjectName(d == &date1_ ? "date1" : "date2");
    (*d)->setCalendarPopup(true);
    (*d)->setDisplayFormat("dd/MM/yyyy");
    (*d)->hide();
    (*d)->setEnabled(false);
    top->addWidget(*d);
  }
  connect(chkperiod_, &QCheckBox::toggled, this, [this](bool on) {
    for (QDateEdit* d : {date1_, date2_}) {
      d->setVisible(on);
      d->setEnabled(on);
    }
  });
  top->addStretch(1);
  // Whether the button shows is decided once, here, so a later change of the option does not reach
  // a page already built. The text is copied for the click handler, which outlives this function.
  auto help = [&](QBoxLayout* l, const char* name, const char* text) {
    auto* b = new QPushButton("?", this);
    b->setObjectName(name);
    b->setFixedWidth(24);
    b->setAutoDefault(false);
    b->setVisible(ctx_.state().options.vphelpbutton == 1);
    const std::string t = text;
    connect(b, &QPushButton::clicked, this, [this, t] { ctx_.prompter().tell(Icon::Information, "Info.", t); });
    l->addWidget(b);
  };
  help(top, "Command1",
       "Please note!\n\nLegend:\n\n\nW,D,L,O,U,S,C,G,N stands for Won, Draw, Lost, Over, Under, Scored, Conceded, GG, "
       "NG\nColour means as follows:\nWhite : the market has not been evaluated (the market has not been checked on "
       "the home/away section)\nGreen : the market has been evaluated and respect the condition\nRed   : the market "
       "has been evaluated and doesn-t respect the condition\nYellow: the market couldn-t be evaluated. (number of "
       "games, errors related to goals minutes)");
  v->addLayout(top);

  buildGrid();
  v->addWidget(grid_, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Sort the table:", this));
  cmbsort_ = new QComboBox(this);
  cmbsort_->setObjectName("cmbsort");
  for (std::string_view s : kTestSortCaptions) cmbsort_->addItem(q(s));
  // TestSort counts from 1 in the order of the captions, so index + 1 is the sort; sortChosen()
  // and refresh() rely on the same match.
  cmbsort_->setCurrentIndex(int(TestSort::AllConditions) - 1);
  // activated comes from a choice by the user and not from setCurrentIndex(), so setting the first
  // entry above sorts nothing.
  connect(cmbsort_, &QComboBox::activated, this, [this] { sortChosen(); });
  bottom->addWidget(cmbsort_);
  chkhide_ = new QCheckBox("Hide the empty columns", this);
  chkhide_->setObjectName("chkhide");
  connect(chkhide_, &QCheckBox::clicked, this, [this] { hideClicked(); });
  bottom->addWidget(chkhide_);
  auto* exportBox = new QWidget(this);
  exportBox->setObjectName("optexport");
  auto* eb = new QHBoxLayout(exportBox);
  eb->setContentsMargins(0, 0, 0, 0);
  xls_ = new QRadioButton("Export to XLS", exportBox);
  csv_ = new QRadioButton("Export to CSV", exportBox);
  xls_->setChecked(true);
  auto* group = new QButtonGroup(exportBox);
  group->addButton(xls_, 1);
  group->addButton(csv_, 2);
  eb->addWidget(xls_);
  eb->addWidget(csv_);
  bottom->addWidget(exportBox);
  cmdexport_ = new QPushButton("Export", this);
  cmdexport_->setObjectName("cmdexport");
  cmdexport_->setAutoDefault(false);
  connect(cmdexport_, &QPushButton::clicked, this, [this] { exportTable(); });
  bottom->addWidget(cmdexport_);
  bottom->addStretch(1);

  auto* bet = new QGridLayout;
  cmbhomeaway_ = new QComboBox(this);
  cmbhomeaway_->setObjectName("cmbhomeaway");
  cmbhomeaway_->addItems({"Home", "Away"});
  cmbmarket_ = new QComboBox(this);
  cmbmarket_->setObjectName("cmbmarket");
  // Each market goes by the first variant of its condition, in condition order, so index + 1 is
  // the condition number that marketChanged() and applyFilter() pass on.
  for (int m = 1; m <= kSideConditions; ++m) cmbmarket_->addItem(q(alertCondition(m).variants[0]));
  cmbdetailedmarket_ = new QComboBox(this);
  cmbdetailedmarket_->setObjectName("cmbdetailedmarket");
  cmbdetailedmarket_->setMinimumContentsLength(16);
  bet->addWidget(cmbhomeaway_, 0, 0);
  bet->addWidget(cmbmarket_, 0, 1);
  bet->addWidget(cmbdetailedmarket_, 0, 2);
  help(bottom, "Command2", "Please note!\n\n\nClick on the column's header to consider or not the column in the yield calculation");
  // Each turn adds a caption and its value label, taking grid columns 3 to 8, and stores the label
  // in the member whose address the tuple carries.
  int col = 3;
  for (auto [caption, label, name] : {std::tuple{"Games", &lblgamesval_, "lblgamesval"},
                                      std::tuple{"Won", &lblwonval_, "lblwonval"},
                                      std::tuple{"Yield", &lblyieldval_, "lblyieldval"}}) {
    bet->addWidget(new QLabel(caption, this), 0, col++);
    *label = new QLabel(this);
    (*label)->setObjectName(name);
    (*label)->setMinimumWidth(110);
    bet->addWidget(*label, 0, col++);
  }
  v->addLayout(bottom);
  auto* betRow = new QHBoxLayout;
  betRow->addLayout(bet);
  betRow->addStretch(1);
  auto* helps = new QHBoxLayout;
  help(helps, "Command3",
       "Please note!\n\n\nThe result background is grey coloured for games where all the conditions are true\nThe "
       "result background is green coloured for games where all the conditions are true and the bet is won for the "
       "selected market\n\n\nPlease be aware that are not considered the games without odds for the selected market");
  help(helps, "Command4", "Please note!\n\n\nClick on the column's header to consider or not the column in the yield calculation");
  betRow->addLayout(helps);
  v->addLayout(betRow);
  {
    // Fills the variant list for the first market. Should the test table already be open, this
    // also runs the filter.
    const QSignalBlocker b(cmbmarket_);
    marketChanged();
  }
  // The starting figures, until the first filter writes them.
  lblgamesval_->setText("0");
  lblwonval_->setText("0");
  lblyieldval_->setText("0 %");
  // Connected last, so that filling the lists above sets nothing off. The variant list uses
  // activated, so its refill in marketChanged() does not call the filter a second time.
  connect(cmbhomeaway_, &QComboBox::currentIndexChanged, this, [this] { sideChanged(); });
  connect(cmbmarket_, &QComboBox::currentIndexChanged, this, [this] { marketChanged(); });
  connect(cmbdetailedmarket_, &QComboBox::activated, this, [this] { applyFilter(); });
}

// Adds the columns in the order that the constants in the header and conditionColumn() count on.
// Five columns come first, then nine conditions (5 to 13), the away team (14), nine more (15 to
// 23), the result (24) and fifteen prices from 25. A column put in or moved here means changing
// those constants, codeOfColumn() and columnTip() as well.
void TestPage::buildGrid() {
  grid_ = new zelkor::ui::GridView(this);
  grid_->setObjectName("grdearlyalerts");
  std::vector<GridColumn> columns;
  GridColumn flag = textColumn("codsteag", "", 24);
  flag.flags =
      zelkor::ui::FlagPictures::load(ctx_.files(), ctx_.folders().flags, zelkor::ui::FlagPictures::range(1, 99));
  columns.push_back(flag);
  columns.push_back(textColumn("league", "League", 100));
  // The kick-off "dd/mm/yy hh:mm" whole, whatever the font.
  columns.push_back(
      textColumn("datamecic", "Date", std::max(92, grid_->fontMetrics().horizontalAdvance("28/12/24 23:59") + 12)));
  columns.push_back(textColumn("etapa", "R", 26));
  columns.push_back(textColumn("txtechipa1", "Home team", 150));
  for (int k = 0; k < kSideConditions; ++k) columns.push_back(conditionGridColumn(k));
  columns.push_back(textColumn("txtechipa2", "Away team ", 150));
  for (int k = kSideConditions; k < kAlertCodes; ++k) columns.push_back(conditionGridColumn(k));
  GridColumn result = textColumn("result", "Result", 62);
  // Looked up once and captured by value: the background function runs for cells long after this
  // method has returned.
  const Field lineselect = testField("lineselect"), selectat1 = testField("selectat1");
  result.background = [lineselect, selectat1](const Table& t, int rec) {
    const bool passes = t.flag(lineselect, rec);
    // The stricter case comes first, since a row with both flags set would also match the grey
    // test below.
    if (passes && t.flag(selectat1, rec)) return QColor(182, 250, 131);
    if (passes) return QColor(212, 208, 200);
    return QColor(255, 255, 255);
  };
  columns.push_back(result);
  for (auto [f, c] : {std::pair{"cotaa", "1"}, {"cotae", "X"}, {"cotad", "2"}, {"cotao0", "O0.5"}, {"cotau0", "U0.5"},
                      {"cotao1", "O1.5"}, {"cotau1", "U1.5"}, {"cotao", "O2.5"}, {"cotau", "U2.5"}, {"cotao3", "O3.5"},
                      {"cotau3", "U3.5"}, {"cotao4", "O4.5"}, {"cotau4", "U4.5"}, {"gg", "GG"}, {"ng", "NG"}})
    columns.push_back(priceColumn(f, c));
  grid_->setColumns(std::move(columns));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionsMovable(false);
  grid_->verticalHeader()->hide();
  // Without tracking, Qt sends mouse moves only while a button is held, and the tips would not
  // follow the pointer. The filter sits on the viewport because that is the widget that receives
  // the mouse over the cells.
  grid_->setMouseTracking(true);
  grid_->viewport()->setMouseTracking(true);
  grid_->viewport()->installEventFilter(this);
  connect(grid_, &zelkor::ui::GridView::headerClicked, this, &TestPage::headerClicked);
  connect(grid_, &zelkor::ui::GridView::headerEntered, this,
          [this](int column, QPoint pos) { showColumnTip(column, pos); });
  connect(grid_, &zelkor::ui::GridView::headerLeft, this, [this](int) { showColumnTip(-1, {}); });
  // Needs the columns in place, as it changes their header backgrounds.
  paintHeaders();
}

void TestPage::unbind() { grid_->unbind(); }

// The rows of the previous alert are dropped while the grid is unbound, so it does not read them
// as they go. The figures under the grid and the hidden columns are left as they are until the
// next filter run or click.
void TestPage::alertChosen(const AlertRecord& alert) {
  grid_->unbind();
  table().zap();
  grid_->bind(table());
  stored_ = alert.codes;
  flags_ = selectionFlags(alert);
  paintHeaders();
}

// flags_ is left alone, so the columns the user has selected by clicking stay selected after a
// save.
void TestPage::setStoredCodes(const std::array<std::string, kAlertCodes>& codes) {
  stored_ = codes;
  paintHeaders();
}

void TestPage::paintHeaders() {
  zelkor::ui::TableModel& model = grid_->tableModel();
  for (int k = 0; k < kAlertCodes; ++k) {
    const QColor c = qc(headerColour(stored_[size_t(k)], flags_[size_t(k)]));
    model.changeColumn(conditionColumn(k), [&](GridColumn& g) { g.headerBackground = c; });
  }
}

// Clicks on columns that hold no condition are ignored. Column 6, for example, is code 1: its flag
// turns over, the header takes its new colour and the figures are worked out again. The change
// lives in flags_ only, and the next refresh() or alertChosen() replaces it with the alert's own
// selection.
void TestPage::headerClicked(int column) {
  const int k = codeOfColumn(column);
  if (k < 0) return;
  flip(flags_, k);
  paintHeaders();
  applyFilter();
}

// setCurrentIndex() signals nothing when the index stays the same, so with the first market
// already chosen the refill has to be called directly.
void TestPage::sideChanged() {
  // Back to "Won": its refill runs the filter, and the side's change once more.
  if (cmbmarket_->currentIndex() != 0)
    cmbmarket_->setCurrentIndex(0);
  else
    marketChanged();
  applyFilter();
}

// Replaces the variant list with that of the chosen market and selects its default, which counts
// from 1: a defaultVariant of 2 selects index 1. Ends in applyFilter(), as the bet has changed
// with it.
void TestPage::marketChanged() {
  const int market = cmbmarket_->currentIndex() + 1;
  const ConditionInfo& info = alertCondition(market);
  const QSignalBlocker b(cmbdetailedmarket_);
  cmbdetailedmarket_->clear();
  for (std::string_view item : info.variants) cmbdetailedmarket_->addItem(q(item));
  cmbdetailedmarket_->setCurrentIndex(info.defaultVariant - 1);
  applyFilter();
}

void TestPage::applyFilter() {
  // Nothing to filter before the table is open, which can be the case while the page is being
  // built.
  if (!ctx_.tables().isOpen(slot::earlyalertsgrd)) return;
  const BetSide side = cmbhomeaway_->currentIndex() == 1 ? BetSide::Away : BetSide::Home;
  const ResultFigures r = applyResultFilter(table(), flags_, side, cmbmarket_->currentIndex() + 1,
                                            cmbdetailedmarket_->currentIndex() + 1);
  lblgamesval_->setText(q(r.gamesText));
  lblwonval_->setText(q(r.wonText));
  lblyieldval_->setText(q(r.yieldText));
  // Colour and weight are set on every run, so the look of an earlier yield does not linger on a
  // new figure.
  QPalette p = lblyieldval_->palette();
  p.setColor(QPalette::WindowText, qc(r.yieldColour));
  lblyieldval_->setPalette(p);
  QFont f = lblyieldval_->font();
  f.setBold(r.yieldBold);
  lblyieldval_->setFont(f);
  // The filter's outcome shows in the backgrounds of the result column, so that column is reported
  // as changed.
  grid_->valuesChanged({kResult});
}

// Runs the stored alert and returns true only after a completed run. The early refusals, for no
// alert or a bad period, come before the wait window opens and before the table or the grid's
// binding is touched. From there on the order is unbind, run, sort, bind, filter.
bool TestPage::refresh() {
  // The alert as saved, back into the pages and the flags.
  const std::optional<AlertRecord> alert = host_.storedAlert ? host_.storedAlert() : std::nullopt;
  // Selections made by clicking headers end here: the flags start again from the saved alert.
  if (alert) {
    stored_ = alert->codes;
    flags_ = selectionFlags(*alert);
    paintHeaders();
  }
  // Also reached when the window gave no storedAlert callback, which counts as no alert chosen.
  if (!alert) {
    ctx_.prompter().tell(Icon::Error, "Select an early alert!", "Please select an early alert!");
    return false;
  }
  const Date first = fromQDate(date1_->date()), last = fromQDate(date2_->date());
  switch (checkPeriod(first, last)) {
    case PeriodCheck::Reversed:
      ctx_.prompter().tell(Icon::Error, "Period is not good", "Please select again  the period.");
      return false;
    case PeriodCheck::TooLong:
      ctx_.prompter().tell(Icon::Error, "Period too long", "The maximum period allowed is 90 days");
      return false;
    case PeriodCheck::Fine: break;
  }
  // Opened after the checks above, so their messages do not compete with it.
  zelkor::ui::WaitWindow wait(window());
  wait.open(options_.waitPauseMs);
  TestRunOptions o;
  // The two dates set the period only while the box is ticked; otherwise it is worked out from
  // today and the alert's own number of days.
  o.period = chkperiod_->isChecked() ? TestPeriod{first, last} : defaultPeriod(ctx_.clock().today(), alert->days);
  o.display.vptimezone = ctx_.state().display.vptimezone;
  o.display.vpleaguestype = ctx_.state().options.vpleaguestype;
  // Gives the run a way to bind the grid itself, so the grid may be bound again by the time the
  // run returns.
  o.show = [this](const Table& t) { grid_->bind(t); };
  // What the grid shows, for a refused run to put back.
  const int current = grid_->currentRecord();
  // Read, like the record above, while the grid is still bound.
  const int scroll = grid_->verticalScrollBar()->value();
  grid_->unbind();
  lblrefresh_->hide();
  bar_->show();
  // Shared by both endings, the refused run and the completed one, so the bar and the hint beside
  // the button always change places the same way.
  const auto runEnded = [this] {
    bar_->setValue(bar_->minimum());
    bar_->hide();
    lblrefresh_->show();
  };
  // A refused alert (a damaged leagues text) is refused before the test
  // table changes: the grid shows its rows again, as they stood, and the
  // engine's words are told once the wait window is gone.
  const bool ran = zelkor::ui::runTellingRefusals(
      ctx_.prompter(), "Test the alert",
      [&] {
        // Lives only inside this lambda, so it is gone before runEnded() resets and hides the bar
        // it was given. The option is read when the callback is called, not when the run starts.
        zelkor::ui::LongRun run(nullptr, bar_, ctx_.prompter(),
                                [this] { return ctx_.state().options.vphelpconfirm == 0; });
        last_ = tester_.run(*alert, o, run);
      },
      [&] {
        runEnded();
        grid_->bind(table());
        // Record numbers start at 1. With 12 rows, record 12 is selected again, while 0 (none) or
        // 13 is passed over.
        if (current > 0 && current <= table().recordCount()) grid_->setCurrentRecord(current);
        // Comes after the record is selected, so that any scrolling this causes does not replace
        // the old position.
        grid_->verticalScrollBar()->setValue(scroll);
        wait.release();
      });
  if (!ran) return false;
  runEnded();
  // The show callback may have bound the grid during the run, and the sort must not move rows
  // under it.
  grid_->unbind();
  sortAlertTest(table(), TestSort(cmbsort_->currentIndex() + 1));
  grid_->bind(table());
  paintHeaders();
  // Follows the sort and the binding: it marks the new rows for the chosen bet, writes the figures
  // and refreshes the result cells on show.
  applyFilter();
  wait.release();
  // Told after the wait window is released, so the message does not share the screen with it. The
  // run still counts as done.
  if (last_.badVenue) ctx_.prompter().tell(Icon::Warning, "Info", "Something went wrong here.");
  return true;
}

// The filter is not run again, as its marks are fields of the rows.
void TestPage::sortChosen() {
  if (!ctx_.tables().isOpen(slot::earlyalertsgrd)) return;
  grid_->unbind();
  sortAlertTest(table(), TestSort(cmbsort_->currentIndex() + 1));
  grid_->bind(table());
}

void TestPage::hideClicked() {
  // The open test comes first, so a closed slot is not asked for its rows.
  const bool empty = !ctx_.tables().isOpen(slot::earlyalertsgrd) || table().count() == 0;
  // Goes through every condition each time, so clearing the box brings back all the columns. With
  // the box ticked, rows present and only code 0 enabled, column 5 stays and the other seventeen
  // condition columns are hidden.
  for (int k = 0; k < kAlertCodes; ++k) {
    const bool hide = chkhide_->isChecked() && (empty || !codeEnabled(stored_[size_t(k)]));
    grid_->setColumnHidden(conditionColumn(k), hide);
  }
}

void TestPage::exportTable() {
  if (!ctx_.tables().isOpen(slot::earlyalertsgrd)) return;
  // A reference to the context's table, not a copy, so the callbacks below prepare and write the
  // same rows the grid shows.
  Table& t = table();
  exporting::ExportJob job;
  job.format = xls_->isChecked() ? exporting::Format::Xls : exporting::Format::Csv;
  job.proposedName = job.format == exporting::Format::Xls ? "ZelkorEarlyAlert.xls" : "ZelkorEarlyAlert.csv";
  job.noticeTitle = "Export";
  job.noticeText = "Export done!";
  // Over Excel's rows the table is offered as CSV: nothing is cut.
  job.textFormAllowed = true;
  job.textForm = exporting::Format::Csv;
  job.rows = t.count();
  // Taken from the same field list that writeFields() gets below, so the size announced matches
  // what is written.
  job.columns = int(alertExportFields().size());
  job.beforeWrite = [this, &t] { prepareAlertExport(t, ctx_.tables().at(zelkor::slot::campionate)); };
  job.write = [&t](exporting::Sheet& sheet) { exporting::writeFields(sheet, t, alertExportFields(), t.rows()); };
  exporting::guarded(ctx_.prompter(), [&] { exporting::runExport(ctx_.prompter(), ctx_.files(), std::move(job)); });
  // The preparation works on the table the grid is showing, so the grid is told that its values
  // may have changed.
  grid_->valuesChanged({});
}

// Watches without consuming: each event still goes on to the base class.
bool TestPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // Below the last row rowAt() gives -1, and the tip is hidden even though the pointer is
      // still within a column. The position is mapped to the window because the tip is placed on
      // it.
      showColumnTip(grid_->rowAt(at.y()) >= 0 ? grid_->columnAt(at.x()) : -1, grid_->viewport()->mapTo(window(), at));
    } else if (event->type() == QEvent::Leave) {
      showColumnTip(-1, {});
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Called for header and cell moves alike, with tipColumn_ as their shared memory of the tip on
// show. Setting it back to -1 when a tip is hidden lets the same column show its tip again when
// the pointer returns.
void TestPage::showColumnTip(int column, QPoint windowPos) {
  const QString tip = columnTip(column);
  if (tip.isEmpty()) {
    tipColumn_ = -1;
    zelkor::ui::hideToolTipText(window());
    return;
  }
  // Moving within one column leaves its tip where it first appeared, instead of showing it anew at
  // every mouse move.
  if (column == tipColumn_) return;
  tipColumn_ = column;
  zelkor::ui::showToolTipText(window(), windowPos.x(), windowPos.y(), tip);
}

}  // namespace zelkor::alerts::ui
