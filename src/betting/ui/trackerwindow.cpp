/*
 * Lets the user filter the stored bets, edit them and read their totals, with a second page of
 * profit sums by account, league and market. The widgets hold the filter: a change in one ends in
 * `rebuild`, which reads them through `filter`, refills the table `mybets0` from `mybets`, binds
 * the grid to it and repaints the figures. Leagues decide which teams are listed and market groups
 * which detailed markets, so the lists are filled in that order. The flag `filling_` marks changes
 * made by code, and the signal handlers of the lists do nothing while it is set. A grid is unbound
 * before its table is rewritten or sorted and bound again afterwards.
 */
#include "betting/ui/trackerwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "betting/accounts.h"
#include "betting/backup.h"
#include "betting/mybets.h"
#include "betting/ui/sheetrows.h"
#include "data/coretables.h"
#include "data/storednumber.h"
#include "export/service.h"
#include "platform/text.h"
#include "ui/gridview.h"
#include "ui/longrun.h"
#include "ui/refusals.h"
#include "ui/windowregistry.h"

namespace zelkor::betting::ui {

using text::trim;
using zelkor::ui::GridColumn;

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }
std::string s(const QString& v) { return v.toStdString(); }
QColor colourOf(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// An empty Date and an invalid QDate stand for each other, so "no date" survives the trip in both
// directions.
QDate qdate(Date d) { return d.empty() ? QDate() : QDate(d.year(), d.month(), d.day()); }
Date date(const QDate& d) { return d.isValid() ? Date::fromYmd(d.year(), d.month(), d.day()) : Date(); }

// The parent owns the returned button, so callers keep a plain pointer and never delete it. The
// object name is what lookups such as findChild go by.
QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

// Extended selection lets several rows be chosen. The selection handlers therefore have to cope
// with none, one or many selected rows.
QListWidget* list(const char* name, QWidget* parent) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  l->setToolTip("CTRL+CLICK for multiselection");
  return l;
}

// An empty list counts as not fully selected, so `filter` never reports "all leagues" or "all
// teams" for a list without rows.
bool allSelected(const QListWidget* l) { return l->count() > 0 && int(l->selectedItems().size()) == l->count(); }

// Qt emits itemSelectionChanged for each row whose state really changes, not once for the whole
// loop. Callers raise `filling_` first, or a long list would start one rebuild per row.
void selectAll(QListWidget* l, bool on) {
  for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(on);
}

// Each row is flipped from its own state, so one pass is enough: with rows 1 and 3 of 4 selected,
// rows 2 and 4 are selected afterwards. The signals come row by row here too.
void invert(QListWidget* l) {
  for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(!l->item(i)->isSelected());
}

// Outcome colours of the bets grid, by `highlight`.
QColor outcomeColour(int code) {
  // Codes outside the five named outcomes fall to white, the plain background.
  switch (code) {
    case Won: return {70, 255, 70};
    case HalfWon: return {180, 255, 180};
    case HalfLost: return {255, 160, 160};
    case Lost: return {255, 0, 0};
    case Void: return {255, 255, 128};
    default: return {255, 255, 255};
  }
}

}  // namespace

// Runs a command of the window so that its errors end in a message and do not escape into Qt's
// event loop, which does not support exceptions passing through it. `runTellingRefusals` gets the
// first chance; a std::exception that leaves it is told here. When `failure` is given it forms the
// first line and the exception's own text the second.
template <class F> void TrackerWindow::guarded(F&& f, const char* failure) {
  try {
    zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] { f(); });
  } catch (const std::exception& e) {
    const std::string text = failure ? std::string(failure) + "\n" + e.what() : std::string(e.what());
    ctx_.prompter().tell(Icon::Error, "Info.", text);
  }
}

// The widgets must exist before the tables are opened, because `openTables` fills the lists and
// binds the grids at once. It runs under `guarded`, so a std::exception thrown while opening is
// told to the user and the window is still constructed.
TrackerWindow::TrackerWindow(Context& ctx, zelkor::ui::WindowRegistry& windows, QWidget* parent)
    : QDialog(parent), ctx_(ctx), windows_(windows) {
  setObjectName("frmportfolio");
  setWindowTitle("ZelKor Bets Tracker  0.1.0");
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  build();
  setWindowState(Qt::WindowMaximized);
  guarded([&] { openTables(); });
}

TrackerWindow::~TrackerWindow() {
  // Tables are closed only if `openTables` was entered. It sets the flag before its first call
  // that can fail, so a half-finished opening is closed here as well.
  if (opened_) closeBetsTables(ctx_.tables());
}

// Only the first showing places the window. Later hide and show calls go straight to QDialog and
// keep whatever size and position the user has given it.
void TrackerWindow::setVisible(bool visible) {
  if (visible && !placed_) {
    // A window manager maximises it; without one (a bare X server) it takes
    // the screen's free area itself, as the main window does, so that its
    // bottom is never below the screen. Placed here, as the dialog's own
    // showing would centre it over the main window again.
    placed_ = true;
    QScreen* s = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (s) setGeometry(s->availableGeometry());
    // The flag is added to the present state, so other state bits are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  QDialog::setVisible(visible);
}

void TrackerWindow::closeEvent(QCloseEvent* event) {
  // The window system's close button is "Return".
  event->accept();
  QDialog::closeEvent(event);
}

// Creates the widgets page by page and connects the signals last. That order matters: the starting
// values set on the way (dates, days, odds, the "All" period) emit signals too, and with the
// handlers already connected they would call `rebuild` before the tables are open.
void TrackerWindow::build() {
  auto* root = new QVBoxLayout(this);
  // Toolbar.
  auto* bar = new QHBoxLayout;
  auto* title = new QLabel("Bets Tracker", this);
  QFont big = title->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  title->setFont(big);
  bar->addWidget(title);
  bar->addStretch();
  auto* import = button("cmdimport", "Import", this);
  auto* exportButton = button("cmdExport", "Export", this);
  auto* backup = button("cmdbackup", "Backup", this);
  auto* restore = button("cmdrestore", "Restore", this);
  auto* ret = button("cmdReturn", "Return", this);
  for (QPushButton* b : {import, exportButton, backup, restore, ret}) bar->addWidget(b);
  root->addLayout(bar);

  pages_ = new QTabWidget(this);
  pages_->setObjectName("pgfportfolio");
  root->addWidget(pages_, 1);

  // ---- Overview ----
  auto* overview = new QWidget(pages_);
  auto* ov = new QHBoxLayout(overview);
  auto* filters = new QWidget(overview);
  filters->setObjectName("cntfilters");
  auto* fl = new QGridLayout(filters);
  fl->setContentsMargins(0, 0, 0, 0);
  // Running row of the filter grid. Each block advances it past the rows it used, so blocks can be
  // moved without renumbering, and `row - 1` is the row added last.
  int row = 0;
  fl->addWidget(new QLabel("Select account(s) :", filters), row++, 0, 1, 3);
  accounts_ = list("lstaccounts", filters);
  fl->addWidget(accounts_, row++, 0, 1, 3);
  description_ = new QLabel(filters);
  description_->setObjectName("lbldescriptio");
  description_->setWordWrap(true);
  fl->addWidget(description_, row, 0, 1, 2);
  auto* manageButton = button("cmdmanageaccounts", "Manage", filters);
  fl->addWidget(manageButton, row++, 2);

  // The three period buttons share one parent, so Qt makes them exclusive: checking one clears the
  // other two. `filter` relies on this when it tests only two of them.
  periodRange_ = new QRadioButton(filters);
  periodDays_ = new QRadioButton(filters);
  periodAll_ = new QRadioButton("All", filters);
  periodAll_->setChecked(true);
  date1_ = new QDateEdit(filters);
  date2_ = new QDateEdit(filters);
  date1_->setObjectName("date1");
  date2_->setObjectName("date2");
  for (QDateEdit* d : {date1_, date2_}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat("dd/MM/yy");
    // Both ends start at today, so choosing the date range without touching the dates covers a
    // single day.
    d->setDate(qdate(ctx_.clock().today()));
  }
  auto* range = new QHBoxLayout;
  range->addWidget(periodRange_);
  range->addWidget(date1_);
  range->addWidget(date2_);
  fl->addLayout(range, row++, 0, 1, 3);
  days_ = new QSpinBox(filters);
  days_->setObjectName("spndays");
  days_->setRange(0, 365);
  days_->setValue(7);
  auto* last = new QHBoxLayout;
  last->addWidget(periodDays_);
  last->addWidget(new QLabel("Last ", filters));
  last->addWidget(days_);
  last->addWidget(new QLabel("days", filters));
  last->addWidget(periodAll_);
  last->addStretch();
  fl->addLayout(last, row++, 0, 1, 3);

  // Adds three grid rows: the caption, the list and a row of buttons ending in a stretch. The list
  // pointer comes in by reference because the member itself is set here. The caller may go on
  // adding to the button row, which is then found at `row - 1`.
  auto addList = [&](const char* caption, QListWidget*& l, const char* name, std::vector<QPushButton*> buttons) {
    fl->addWidget(new QLabel(caption, filters), row++, 0, 1, 3);
    l = list(name, filters);
    fl->addWidget(l, row++, 0, 1, 3);
    auto* bl = new QHBoxLayout;
    for (QPushButton* b : buttons) bl->addWidget(b);
    bl->addStretch();
    fl->addLayout(bl, row++, 0, 1, 3);
  };
  auto* allLeagues = button("cmdallleagues", "All", filters);
  auto* noneLeagues = button("cmdnoneleagues", "None", filters);
  auto* invertLeagues = button("cmdinvertleagues", "Invert", filters);
  addList("League(s) :", leagues_, "lstleagues", {allLeagues, noneLeagues, invertLeagues});
  auto* allTeams = button("cmdallteams", "All", filters);
  auto* noneTeams = button("cmdnoneteams", "None", filters);
  auto* invertTeams = button("cmdinvertteams", "Invert", filters);
  addList("Team(s) :", teams_, "lstteams", {allTeams, noneTeams, invertTeams});
  auto star = [&](const char* name, const QString& glyph) {
    auto* b = new QToolButton(filters);
    b->setObjectName(name);
    b->setText(glyph);
    b->setToolTip("Favourite");
    // Stars start hidden; `updateStars` shows one of a pair once a single market is selected.
    b->hide();
    return b;
  };
  groupStar0_ = star("imgmarket0", QString::fromUtf8("\u2606"));
  groupStar1_ = star("imgmarket1", QString::fromUtf8("\u2605"));
  detailStar0_ = star("imgdetailedmarket0", QString::fromUtf8("\u2606"));
  detailStar1_ = star("imgdetailedmarket1", QString::fromUtf8("\u2605"));
  auto* allGroups = button("cmdallmarkets", "All", filters);
  auto* noneGroups = button("cmdnonemarkets", "None", filters);
  addList("Market(s) :", groups_, "lstmarkets", {allGroups, noneGroups});
  // `addList` has just placed its button layout in the previous row, so this fetches it back. The
  // stars go in after its stretch and therefore sit at the right edge. A block added between
  // `addList` and this line would make the lookup find the wrong row.
  if (auto* l = qobject_cast<QHBoxLayout*>(fl->itemAtPosition(row - 1, 0)->layout())) {
    l->addWidget(groupStar0_);
    l->addWidget(groupStar1_);
  }
  auto* allDetails = button("cmdalldetailedmarkets", "All", filters);
  auto* noneDetails = button("cmdnonedetailedmarkets", "None", filters);
  addList("Detailed market(s) :", details_, "lstdetailedmarkets", {allDetails, noneDetails});
  // Same lookup for the detailed markets, again straight after their `addList`.
  if (auto* l = qobject_cast<QHBoxLayout*>(fl->itemAtPosition(row - 1, 0)->layout())) {
    l->addWidget(detailStar0_);
    l->addWidget(detailStar1_);
  }
  auto* oddsRow = new QHBoxLayout;
  oddsRow->addWidget(new QLabel("Odds between :", filters));
  odds1_ = new QDoubleSpinBox(filters);
  odds2_ = new QDoubleSpinBox(filters);
  odds1_->setObjectName("spnodd1");
  odds2_->setObjectName("spnodd2");
  for (QDoubleSpinBox* o : {odds1_, odds2_}) {
    // The dialog takes odds up to 99: the filter reaches them all.
    o->setRange(1.0, 99.0);
    o->setDecimals(2);
    o->setSingleStep(0.1);
    oddsRow->addWidget(o);
  }
  odds1_->setValue(1.0);
  odds2_->setValue(99.0);
  fl->addLayout(oddsRow, row++, 0, 1, 3);
  filters->setMaximumWidth(330);
  // The filters' lists stand taller than a 768-pixel screen: they scroll,
  // so the window fits the screen and its bottom row stays in reach.
  auto* filterScroll = new QScrollArea(overview);
  filterScroll->setObjectName("cntfiltersscroll");
  filterScroll->setFrameShape(QFrame::NoFrame);
  filterScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  filterScroll->setWidgetResizable(true);
  filterScroll->setWidget(filters);
  // Room for the scroll bar is added to the 330 pixels of the filters, so the bar does not cover
  // them when it appears. The horizontal bar is switched off, which is why the minimum width below
  // also has to hold the filters in full.
  filterScroll->setMaximumWidth(330 + filterScroll->verticalScrollBar()->sizeHint().width());
  filterScroll->setMinimumWidth(filters->minimumSizeHint().width() + filterScroll->verticalScrollBar()->sizeHint().width());
  ov->addWidget(filterScroll);

  auto* centre = new QVBoxLayout;
  auto* cmds = new QHBoxLayout;
  auto* refresh = button("cmdrefresh", "Refresh table", overview);
  auto* add = button("cmdaddbet", "Add new bet", overview);
  auto* edit = button("cmdeditbet", "Edit selected", overview);
  auto* del = button("cmddeletebet", "Delete selected", overview);
  deleteAllBox_ = new QCheckBox(overview);
  deleteAllBox_->setObjectName("chkdeleteall");
  deleteAllButton_ = button("cmddeleteall", "Delete all ", overview);
  // Disabled until the box beside it is ticked, which makes deleting everything a two-step action
  // before the question is even asked.
  deleteAllButton_->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{refresh, add, edit, del}) cmds->addWidget(w);
  cmds->addStretch();
  cmds->addWidget(deleteAllBox_);
  cmds->addWidget(deleteAllButton_);
  centre->addLayout(cmds);
  grid_ = new zelkor::ui::GridView(overview);
  grid_->setObjectName("grdbets");
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The cells are read-only; a bet is changed through "Edit selected".
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  {
    // The order of these fields fixes the column positions: the home and away names are attached
    // below to columns 2 and 3 by index.
    const char* fields[9] = {"datameci", "league", "hometeam", "awayteam", "marketd", "odds", "stake", "result", "profit"};
    const char* heads[9] = {"Date", "League", "Home", "Away", "Market", "Odd", "Stake", "Result", "Profit"};
    const int widths[9] = {80, 190, 130, 130, 130, 60, 70, 80, 80};
    std::vector<GridColumn> cols;
    for (int k = 0; k < 9; ++k) {
      GridColumn c;
      c.field = fields[k];
      c.caption = heads[k];
      c.width = widths[k];
      cols.push_back(c);
    }
    // The teams by their names in `echipe` (a bet keeps 15 characters of
    // them), read by record from the names of the last rebuild, and the
    // whole name on hover for a column too narrow for it.
    for (const bool home : {true, false}) {
      // The lambda keeps its own copy of the pointer, not of the names. `rebuild` assigns new
      // names through that same pointer, so the columns show them without being set up again.
      // Records count from 1 and the vectors from 0: record 1 reads element 0, and a record beyond
      // the end gives an empty text.
      const auto name = [names = shownTeams_, home](const Table&, int rec) {
        const std::vector<std::string>& v = home ? names->home : names->away;
        return rec >= 1 && size_t(rec) <= v.size() ? q(v[size_t(rec - 1)]) : QString();
      };
      GridColumn& c = cols[home ? 2 : 3];
      c.text = name;
      c.toolTip = name;
    }
    grid_->setColumns(std::move(cols));
  }
  centre->addWidget(grid_, 1);

  auto* results = new QGroupBox(overview);
  results->setObjectName("cntresults");
  auto* rl = new QGridLayout(results);
  // The captions, the object names and the texts in `showFigures` are matched by index. A figure
  // added or moved in one has to be added or moved in all three, and entries 10 and 11 must stay
  // profit and ROI, as those two are coloured by index.
  const char* captions[12] = {"Total bets:", "Won:",        "1/2 Won:",       "Void:",        "1/2 Lost:", "Lost:",
                              "Pending:",    "Total stake:", "Average stake:", "Average odd:", "Profit:",   "ROI:"};
  const char* names[12] = {"lbltotalbets", "lblwon",   "lblhalfwon",      "lblvoid",       "lblhalflost", "lbllost",
                           "lblpending",   "lblstake", "lblaveragestake", "lblaverageodd", "lblprofit",   "lblroi"};
  QFont mono("Monospace");
  mono.setStyleHint(QFont::TypeWriter);
  for (int k = 0; k < 12; ++k) {
    labels_[k] = new QLabel(results);
    labels_[k]->setObjectName(names[k]);
    labels_[k]->setFont(mono);
    // Without this a label does not paint its own background, and the colours that `showFigures`
    // sets for profit and ROI would not show.
    labels_[k]->setAutoFillBackground(true);
    labels_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The first seven figures fill the left pair of columns, the other five the right pair. Figure
    // 6 lands in row 6 on the left, figure 7 in row 0 on the right and figure 11 in row 4.
    const int col = k < 7 ? 0 : 2;
    const int r = k < 7 ? k : k - 7;
    rl->addWidget(new QLabel(captions[k], results), r, col);
    rl->addWidget(labels_[k], r, col + 1);
  }
  auto* calc = new QVBoxLayout;
  calc->addWidget(new QLabel("Calculate for:", results));
  // These buttons have `results` as parent, so they form a group of their own and do not interfere
  // with the period buttons.
  auto* placed = new QRadioButton("Placed odds", results);
  placed->setChecked(true);
  auto* closing = new QRadioButton("Closing odds", results);
  auto* best = new QRadioButton("Best odds", results);
  closing->setEnabled(false);
  best->setEnabled(false);
  calc->addWidget(placed);
  calc->addWidget(closing);
  calc->addWidget(best);
  rl->addLayout(calc, 0, 4, 5, 1);
  centre->addWidget(results);
  ov->addLayout(centre, 1);
  pages_->addTab(overview, "Overview");

  // ---- Profit tables ----
  auto* profits = new QWidget(pages_);
  auto* pl = new QVBoxLayout(profits);
  auto* details = new QHBoxLayout;
  details->addWidget(new QLabel("Show details by:", profits));
  byAccount_ = new QCheckBox("Account", profits);
  byLeague_ = new QCheckBox("League", profits);
  byMarket_ = new QCheckBox("Market", profits);
  byAccount_->setObjectName("chkaccount");
  byLeague_->setObjectName("chkleague");
  byMarket_->setObjectName("chkmarket");
  for (QCheckBox* c : {byAccount_, byLeague_, byMarket_}) {
    // The boxes are not connected to anything: ticking one takes effect at the next "Refresh
    // table", when `refreshProfits` reads them.
    c->setChecked(true);
    details->addWidget(c);
  }
  auto* refreshProfitsButton = button("cmdrefreshprofits", "Refresh table", profits);
  details->addWidget(refreshProfitsButton);
  details->addStretch();
  pl->addLayout(details);
  profitGrid_ = new zelkor::ui::GridView(profits);
  profitGrid_->setObjectName("grdresults");
  profitGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  profitGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  profitGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  {
    // `sortProfits` tests column numbers from this order: 0 to 2 are the names, 13 is the profit
    // and 14 the ROI. Moving a field here means changing the numbers there.
    const char* fields[15] = {"account_n", "league_n", "market_n", "total", "pending", "won", "halfwon", "void",
                              "halflost", "lost", "stake", "avgstake", "avgodd", "profit", "roi"};
    const char* heads[15] = {"Account", "League", "Market", "Total", "Pending", "Won", "1/2 Won", "Void",
                             "1/2 Lost", "Lost", "Stake", "avg Stake", "avg Odd", "Profit", "ROI"};
    std::vector<GridColumn> cols;
    for (int k = 0; k < 15; ++k) {
      GridColumn c;
      c.field = fields[k];
      c.caption = heads[k];
      c.width = k < 3 ? 170 : 70;
      cols.push_back(c);
    }
    profitGrid_->setColumns(std::move(cols));
    // The colour is worked out from the record's profit whenever a row is styled, so it follows
    // the table after a refresh or a sort with nothing else to update.
    profitGrid_->tableModel().setRowStyle([](const Table& t, int rec) {
      return colourOf(profitRowColour(t.num(t.field("profit"), rec)));
    });
  }
  pl->addWidget(profitGrid_, 1);
  pages_->addTab(profits, "Profit tables");

  auto* charts = new QLabel("Under development", pages_);
  charts->setAlignment(Qt::AlignCenter);
  pages_->addTab(charts, "Charts");

  auto* statusRow = new QHBoxLayout;
  status_ = new QLabel(" ", this);
  status_->setObjectName("cntStatusBar");
  bar_ = new QProgressBar(this);
  bar_->setObjectName("cntprogressbar");
  bar_->setMaximumWidth(300);
  bar_->setValue(0);
  statusRow->addWidget(status_, 1);
  statusRow->addWidget(bar_);
  root->addLayout(statusRow);
  // Takes the status label and the bar, so it is made after both. `refreshProfits` passes it to
  // the profit calculation to report progress.
  progress_ = std::make_unique<zelkor::ui::LongRun>(status_, bar_, ctx_.prompter(), false);

  // ---- wiring ----
  connect(ret, &QPushButton::clicked, this, &QDialog::accept);
  connect(import, &QPushButton::clicked, this,
          [this] { ctx_.prompter().tell(Icon::Information, "Info.", "This option will be available soon"); });
  connect(exportButton, &QPushButton::clicked, this, [this] { guarded([&] { exportTable(); }); });
  connect(backup, &QPushButton::clicked, this, [this] { guarded([&] { backupBets(ctx_); }); });
  connect(restore, &QPushButton::clicked, this, [this] {
    guarded([&] {
      // Only a restore that really took place refreshes the window. The accounts come first,
      // because the selected account is part of the filter that `rebuild` reads.
      if (restoreBets(ctx_).restored) {
        fillAccounts();
        rebuild();
      }
    });
  });
  // Common handler for the filter widgets. It does nothing while code is filling a list; whoever
  // raised `filling_` runs `rebuild` once at the end.
  auto rebuildOnChange = [this] {
    if (!filling_) guarded([&] { rebuild(); });
  };
  connect(accounts_, &QListWidget::itemSelectionChanged, this, rebuildOnChange);
  // The description follows the clicked row, even when several accounts are selected, whereas the
  // bets follow the whole selection.
  connect(accounts_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const QString d = item->data(Qt::UserRole).toString();
    description_->setText(d.isEmpty() ? "No description for this account." : d);
  });
  connect(manageButton, &QPushButton::clicked, this, [this] { guarded([&] { manage(); }); });
  // Switching the period makes two buttons emit toggled, one going off and one coming on. Reacting
  // only to the second gives one rebuild per switch.
  for (QRadioButton* r : {periodRange_, periodDays_, periodAll_})
    connect(r, &QRadioButton::toggled, this, [rebuildOnChange](bool on) {
      if (on) rebuildOnChange();
    });
  connect(date1_, &QDateEdit::dateChanged, this, rebuildOnChange);
  connect(date2_, &QDateEdit::dateChanged, this, rebuildOnChange);
  connect(days_, &QSpinBox::valueChanged, this, rebuildOnChange);
  connect(odds1_, &QDoubleSpinBox::valueChanged, this, rebuildOnChange);
  connect(odds2_, &QDoubleSpinBox::valueChanged, this, rebuildOnChange);
  // The teams depend on the leagues, so they are listed anew before the rebuild. `fillTeams`
  // selects them all, which means an earlier choice of teams is lost when the leagues change.
  auto leaguesChanged = [this] {
    if (filling_) return;
    guarded([&] {
      fillTeams();
      rebuild();
    });
  };
  connect(leagues_, &QListWidget::itemSelectionChanged, this, leaguesChanged);
  // Wraps a change to many rows so that it counts as one. The flag silences the signal of each
  // row, then the handler is called once by hand. It has to be lowered before that call, since the
  // handler returns at once while it is set.
  auto onLeagues = [this, leaguesChanged](auto change) {
    return [this, leaguesChanged, change] {
      filling_ = true;
      change(leagues_);
      filling_ = false;
      leaguesChanged();
    };
  };
  connect(allLeagues, &QPushButton::clicked, this, onLeagues([](QListWidget* l) { selectAll(l, true); }));
  connect(noneLeagues, &QPushButton::clicked, this, onLeagues([](QListWidget* l) { selectAll(l, false); }));
  connect(invertLeagues, &QPushButton::clicked, this, onLeagues([](QListWidget* l) { invert(l); }));
  connect(teams_, &QListWidget::itemSelectionChanged, this, rebuildOnChange);
  // As for the leagues, but nothing depends on the teams, so a plain rebuild is enough.
  auto onTeams = [this, rebuildOnChange](auto change) {
    return [this, rebuildOnChange, change] {
      filling_ = true;
      change(teams_);
      filling_ = false;
      rebuildOnChange();
    };
  };
  connect(allTeams, &QPushButton::clicked, this, onTeams([](QListWidget* l) { selectAll(l, true); }));
  connect(noneTeams, &QPushButton::clicked, this, onTeams([](QListWidget* l) { selectAll(l, false); }));
  connect(invertTeams, &QPushButton::clicked, this, onTeams([](QListWidget* l) { invert(l); }));
  // The detailed markets are listed again for the chosen groups, all selected, before the filter
  // is read; the stars then follow the new selections.
  connect(groups_, &QListWidget::itemSelectionChanged, this, [this] {
    if (filling_) return;
    guarded([&] {
      fillDetails(true);
      updateStars();
      rebuild();
    });
  });
  // The list is filled again from the markets table, not just reselected. The fill methods silence
  // the signals themselves, so the later steps have to be called here explicitly. With `on` false
  // no group is selected, and the detailed list ends up empty.
  auto groupsAll = [this](bool on) {
    guarded([&] {
      fillGroups(on);
      fillDetails(true);
      updateStars();
      rebuild();
    });
  };
  connect(allGroups, &QPushButton::clicked, this, [groupsAll] { groupsAll(true); });
  connect(noneGroups, &QPushButton::clicked, this, [groupsAll] { groupsAll(false); });
  connect(details_, &QListWidget::itemSelectionChanged, this, [this, rebuildOnChange] {
    if (filling_) return;
    updateStars();
    rebuildOnChange();
  });
  // Unlike the groups, the detailed list is refilled only for the groups now selected.
  auto detailsAll = [this](bool on) {
    guarded([&] {
      fillDetails(on);
      updateStars();
      rebuild();
    });
  };
  connect(allDetails, &QPushButton::clicked, this, [detailsAll] { detailsAll(true); });
  connect(noneDetails, &QPushButton::clicked, this, [detailsAll] { detailsAll(false); });
  // Both stars of a pair run the same action. `toggleStar` reads the stored value to decide the
  // direction, so it does not matter which one was clicked.
  for (QToolButton* b : {groupStar0_, groupStar1_})
    connect(b, &QToolButton::clicked, this, [this] { guarded([&] { toggleStar(true); }); });
  for (QToolButton* b : {detailStar0_, detailStar1_})
    connect(b, &QToolButton::clicked, this, [this] { guarded([&] { toggleStar(false); }); });
  connect(refresh, &QPushButton::clicked, this, [this] { guarded([&] { rebuild(); }); });
  connect(add, &QPushButton::clicked, this, [this] { guarded([&] { addBet(); }); });
  connect(edit, &QPushButton::clicked, this, [this] {
    guarded([&] { editBet(); }, "This action can not be executed. Please close the module then try again!");
  });
  connect(del, &QPushButton::clicked, this, [this] { guarded([&] { deleteBet(); }); });
  // The box drives the button directly: ticked enables it, unticked disables it.
  connect(deleteAllBox_, &QCheckBox::toggled, deleteAllButton_, &QPushButton::setEnabled);
  connect(deleteAllButton_, &QPushButton::clicked, this, [this] { guarded([&] { deleteAll(); }); });
  connect(refreshProfitsButton, &QPushButton::clicked, this, [this] { guarded([&] { refreshProfits(); }); });
  connect(profitGrid_, &zelkor::ui::GridView::headerClicked, this,
          [this](int column) { guarded([&] { sortProfits(column); }); });
}

// Opens the tables and gives the window its first content. Each step feeds the next: teams need
// selected leagues, detailed markets need selected groups, and the rebuild needs all of the
// filter. `filling_` is raised around the whole sequence, so the only rebuild is the explicit one
// at the end.
void TrackerWindow::openTables() {
  opened_ = true;
  const std::string problems = openTracker(ctx_);
  {
    // Set before the first `rebuild` binds the table, so the rows are coloured from the first
    // showing. The colour comes from the outcome code stored in the record.
    grid_->tableModel().setRowStyle([](const Table& t, int rec) {
      return outcomeColour(storedInt(t, t.field("highlight"), rec));
    });
  }
  filling_ = true;
  fillAccounts();
  fillLeagues();
  selectAll(leagues_, true);
  fillTeams();
  fillGroups(true);
  fillDetails(true);
  filling_ = false;
  rebuild();
  // The profit page shows what the table holds at this point; it is calculated again only by
  // `refreshProfits`.
  profitGrid_->bind(ctx_.tables().at(slot::allresults));
  // Problems met while opening are told last, when the window already has its content.
  if (!problems.empty()) ctx_.prompter().tell(Icon::Warning, "Info.", problems);
}

// Lists the active accounts and selects the first, so the filter starts with one account whenever
// there is any. Signals are silenced, so a caller that needs the bets to follow has to call
// `rebuild` itself.
void TrackerWindow::fillAccounts() {
  // The earlier value is put back at the end instead of false. `openTables` calls this with the
  // flag already up, and lowering it here would let the next list change start a rebuild half-way
  // through.
  const bool was = filling_;
  filling_ = true;
  accounts_->clear();
  const Table& a = ctx_.tables().at(slot::accounts);
  const AccountFields f(a);
  for (int r : activeAccounts(a)) {
    auto* item = new QListWidgetItem(q(trim(a.str(f.account_n, r))), accounts_);
    // The description travels with the row, so a click can show it without another search of the
    // table.
    item->setData(Qt::UserRole, q(trim(a.str(f.descriptio, r))));
  }
  if (accounts_->count()) {
    accounts_->item(0)->setSelected(true);
    accounts_->setCurrentRow(0);
    const QString d = accounts_->item(0)->data(Qt::UserRole).toString();
    description_->setText(d.isEmpty() ? "No description for this account." : d);
  } else {
    description_->setText("No description for this account.");
  }
  filling_ = was;
}

// Fills the list without touching `filling_` or the selection; the caller does both.
void TrackerWindow::fillLeagues() {
  leagues_->clear();
  const Table& c = ctx_.tables().at(zelkor::slot::campionate);
  int pos = 0;
  for (int r : c.rows()) {
    auto* item = new QListWidgetItem(q(leagueText(c, r)), leagues_);
    // The position counts from 1 and is what `filter` passes on as the league. `fillTeams` gets
    // the same number from the row index plus one, so the list must stay in table order.
    item->setData(Qt::UserRole, ++pos);
  }
}

void TrackerWindow::fillTeams() {
  const bool was = filling_;
  filling_ = true;
  std::vector<int> chosen;
  for (int i = 0; i < leagues_->count(); ++i)
    if (leagues_->item(i)->isSelected()) chosen.push_back(i + 1);
  // Kept beside the list with the same order and length: row i of the list is `teamNames_[i]`.
  // `filter` relies on that, so the two must be replaced together.
  teamNames_ = teamsOfLeagues(ctx_.tables().at(zelkor::slot::campionate), ctx_.tables().at(zelkor::slot::echipe),
                              chosen, ctx_.state().release());
  teams_->clear();
  for (const std::string& t : teamNames_) new QListWidgetItem(q(t), teams_);
  selectAll(teams_, true);
  filling_ = was;
}

void TrackerWindow::fillGroups(bool select) {
  const bool was = filling_;
  filling_ = true;
  groups_->clear();
  const Table& m = ctx_.tables().at(slot::markets);
  const MarketFields f(m);
  for (int r : marketGroups(m)) {
    auto* item = new QListWidgetItem(q(trim(m.str(f.name, r))), groups_);
    // The row carries the market's record number. `fillDetails` finds the group's detailed markets
    // by it, and the stars find the favourite mark by it.
    item->setData(Qt::UserRole, r);
  }
  selectAll(groups_, select);
  // The selection has just been replaced, so a star still showing could belong to another market.
  // The caller brings back the right one through `updateStars`.
  groupStar0_->hide();
  groupStar1_->hide();
  filling_ = was;
}

void TrackerWindow::fillDetails(bool select) {
  const bool was = filling_;
  filling_ = true;
  details_->clear();
  const Table& m = ctx_.tables().at(slot::markets);
  const MarketFields f(m);
  // Detailed markets are gathered group by group in the order of the group list. Without a
  // selected group the list stays empty.
  for (int i = 0; i < groups_->count(); ++i) {
    if (!groups_->item(i)->isSelected()) continue;
    for (int r : detailsOf(m, groups_->item(i)->data(Qt::UserRole).toInt())) {
      auto* item = new QListWidgetItem(q(trim(m.str(f.name, r))), details_);
      item->setData(Qt::UserRole, r);
    }
  }
  selectAll(details_, select);
  detailStar0_->hide();
  detailStar1_->hide();
  filling_ = was;
}

// A star refers to one market, so it is shown only when exactly one row is selected: full if the
// stored mark is 1, empty otherwise. With none or several selected both are hidden.
void TrackerWindow::updateStars() {
  const Table& m = ctx_.tables().at(slot::markets);
  const Field fav = m.field("favourite");
  auto show = [&](QListWidget* l, QToolButton* empty, QToolButton* full) {
    const auto sel = l->selectedItems();
    const bool one = sel.size() == 1;
    const bool isFav = one && storedInt(m, fav, sel.front()->data(Qt::UserRole).toInt()) == 1;
    empty->setVisible(one && !isFav);
    full->setVisible(one && isFav);
  };
  show(groups_, groupStar0_, groupStar1_);
  show(details_, detailStar0_, detailStar1_);
}

// Flips the favourite mark of the first selected market, fills its list again and selects that
// market once more. The record number is read before the refill, because clearing the list deletes
// its items and leaves the pointers in `sel` dangling.
void TrackerWindow::toggleStar(bool group) {
  QListWidget* l = group ? groups_ : details_;
  const auto sel = l->selectedItems();
  if (sel.isEmpty()) return;
  Table& m = ctx_.tables().at(slot::markets);
  const Field fav = m.field("favourite");
  const int rec = sel.front()->data(Qt::UserRole).toInt();
  // A stored 1 becomes 0, and any other value becomes 1.
  m.setNum(fav, rec, storedInt(m, fav, rec) == 1 ? 0 : 1);
  if (group) {
    // Filled with nothing selected, since the loop below selects just the one group again.
    fillGroups(false);
  } else {
    // The detailed markets of the last selected group.
    filling_ = true;
    details_->clear();
    const MarketFields f(m);
    // Zero means that no group is selected, as records count from 1; the detailed list then stays
    // empty.
    int lastGroup = 0;
    for (int i = 0; i < groups_->count(); ++i)
      if (groups_->item(i)->isSelected()) lastGroup = groups_->item(i)->data(Qt::UserRole).toInt();
    if (lastGroup)
      for (int r : detailsOf(m, lastGroup)) {
        auto* item = new QListWidgetItem(q(trim(m.str(f.name, r))), details_);
        item->setData(Qt::UserRole, r);
      }
    filling_ = false;
  }
  filling_ = true;
  // The market is found by record number, not by row, so it is found wherever the refill has put
  // it.
  for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(l->item(i)->data(Qt::UserRole).toInt() == rec);
  filling_ = false;
  l->scrollToTop();
  // The selection was restored with the signals silenced, so the stars have to be brought up to
  // date by hand.
  updateStars();
}

// Collects the state of the widgets into one value and changes nothing. Accounts and markets go by
// their trimmed names, leagues by their position from 1 and teams by the names in `teamNames_`.
TrackerFilter TrackerWindow::filter() const {
  TrackerFilter f;
  for (QListWidgetItem* i : accounts_->selectedItems()) f.accounts.push_back(s(i->text()));
  f.period = periodRange_->isChecked() ? Period::Range : periodDays_->isChecked() ? Period::LastDays : Period::All;
  f.date1 = date(date1_->date());
  f.date2 = date(date2_->date());
  f.today = ctx_.clock().today();
  f.days = days_->value();
  // Says apart from the list that nothing is excluded. With 20 of 20 leagues selected it is true
  // and the list still holds all 20 positions; with 19 it is false.
  f.allLeagues = allSelected(leagues_);
  for (int i = 0; i < leagues_->count(); ++i)
    if (leagues_->item(i)->isSelected()) f.leagues.push_back(leagues_->item(i)->data(Qt::UserRole).toInt());
  f.allTeams = allSelected(teams_);
  for (int i = 0; i < teams_->count(); ++i)
    if (teams_->item(i)->isSelected()) f.teams.push_back(teamNames_[size_t(i)]);
  for (QListWidgetItem* i : groups_->selectedItems()) f.groups.push_back(s(i->text()));
  for (QListWidgetItem* i : details_->selectedItems()) f.details.push_back(s(i->text()));
  f.oddsFrom = odds1_->value();
  f.oddsTo = odds2_->value();
  return f;
}

// Brings the grid and the figures into line with the bets and the filter. The grid is unbound
// while `mybets0` is rewritten, so it never reads a half-filled table. The team names are renewed
// before binding, because the name columns look them up by record number and would otherwise show
// teams of the previous content. The first row becomes current; callers that want another row
// choose it afterwards.
void TrackerWindow::rebuild() {
  TableStore& st = ctx_.tables();
  Table& shown = st.at(slot::mybets0);
  grid_->unbind();
  rebuildShown(shown, st.at(slot::mybets), filter());
  *shownTeams_ = betTeamNames(shown, st.at(zelkor::slot::echipe));
  grid_->bind(shown);
  if (shown.count()) grid_->setCurrentRecord(shown.rows().front());
  showFigures();
}

// The figures are taken from `mybets0`, so they cover the filtered bets only. The texts must stand
// in the order in which `build` created the labels.
void TrackerWindow::showFigures() {
  const Overview o = overviewOf(ctx_.tables().at(slot::mybets0));
  const OverviewTexts t = overviewTexts(o);
  const std::string* texts[12] = {&t.total, &t.won,   &t.halfwon,      &t.voided,     &t.halflost, &t.lost,
                                  &t.pending, &t.stake, &t.averageStake, &t.averageOdd, &t.profit,   &t.roi};
  for (int k = 0; k < 12; ++k) labels_[k]->setText(q(*texts[k]));
  auto paint = [](QLabel* l, double v) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colourOf(figureColour(v)));
    l->setPalette(p);
  };
  paint(labels_[10], o.profit);
  paint(labels_[11], o.roi);
}

// The leading 1 asks for a new bet, where `editBet` sends 2. The values after it follow the same
// order as there, with only the account filled in. It comes from the current row of the list,
// which can differ from the selected rows, and is empty if there is no current row.
void TrackerWindow::addBet() {
  const QString account = accounts_->currentItem() ? accounts_->currentItem()->text() : QString();
  windows_.open("frmmybets", {1, account, "", "", "", 0.0, 0.0, "", ""});
  rebuild();
}

void TrackerWindow::editBet() {
  Table& shown = ctx_.tables().at(slot::mybets0);
  const int cur = grid_->currentRecord();
  if (!cur || shown.empty()) return;
  // The row on screen is noted before the edit, because `rebuild` makes the first row current.
  const int row = grid_->tableModel().rowOf(cur);
  Table& bets = ctx_.tables().at(slot::mybets);
  const BetFields b(bets);
  // The grid's record number belongs to `mybets0` and means nothing in `mybets`, so the stored bet
  // is found by its `betid`.
  const int rec = findBet(bets, shown.str(shown.field("betid"), cur));
  if (!rec) throw Failure(err::NotFound, "The selected bet is no longer in the bets table.");
  // Rounds to the two decimals the odds are shown with: a stored 2.0999999 gives 209.99999, then
  // 210, and is passed on as 2.1.
  const double odds = std::round(bets.num(b.odds, rec) * 100) / 100;
  windows_.open("frmmybets", {2, q(bets.str(b.account_n, rec)), q(bets.str(b.codmeci, rec)),
                              q(bets.str(b.market, rec)), q(bets.str(b.marketd, rec)), odds,
                              bets.num(b.stake, rec), q(bets.str(b.comments, rec)), q(bets.str(b.betid, rec))});
  rebuild();
  const int n = shown.count();
  if (!n) return;
  const std::vector<int> rows = shown.rows();
  // The edited bet may have left the filter, so the old row is held within the new count. Row 5 of
  // six rows becomes row 4 when five are left, and a negative row becomes 0.
  grid_->setCurrentRecord(rows[size_t(std::min(std::max(row, 0), n - 1))]);
}

void TrackerWindow::deleteBet() {
  if (!ctx_.prompter().ask("Delete bet.",
                           "This operation will delete the selected game from your bets database\nAre you absolutely sure?"))
    return;
  // Looked up in `mybets0` for the `betid` only; the deletion works on `mybets`, and the rebuild
  // then drops the bet from the grid.
  Table& shown = ctx_.tables().at(slot::mybets0);
  const int cur = grid_->currentRecord();
  if (!cur || shown.empty()) return;
  Table& bets = ctx_.tables().at(slot::mybets);
  const int rec = findBet(bets, shown.str(shown.field("betid"), cur));
  // The namespace is needed: inside the class the plain name means this member function, which
  // hides the free one.
  if (rec) betting::deleteBet(bets, rec);
  ctx_.prompter().tell(Icon::Information, "Info.", "Bet deleted.");
  rebuild();
}

// Works on the whole of `mybets`, whatever the filter shows. The box is cleared afterwards, so
// deleting everything again needs a fresh tick.
void TrackerWindow::deleteAll() {
  if (!ctx_.prompter().ask("Delete all bets.",
                           "This operation will delete all games from your bets database\nAre you absolutely sure?"))
    return;
  deleteAllBets(ctx_.tables().at(slot::mybets));
  deleteAllBox_->setChecked(false);
  deleteAllButton_->setEnabled(false);
  ctx_.prompter().tell(Icon::Information, "Info.", "Bets deleted.");
  rebuild();
}

void TrackerWindow::manage() {
  windows_.open("frmaccounts");
  // The accounts may have changed in the other window. Refilling goes back to the first account
  // without a signal, hence the explicit rebuild.
  fillAccounts();
  rebuild();
}

// Exports the table behind the page in front. The first page writes `mybets`, all stored bets, and
// not the filtered `mybets0` that the grid shows.
void TrackerWindow::exportTable() {
  exporting::ExportJob job;
  job.proposedName = "ZelkorMyBets.xls";
  job.failureText = "Please be sure the file where you want to export is not open!";
  job.noticeTitle = "Export.";
  job.noticeText = "Seems to be OK";
  std::vector<std::string> fields;
  const Table* table = nullptr;
  if (pages_->currentIndex() == 0) {
    table = &ctx_.tables().at(slot::mybets);
    fields = {"datameci", "orameci", "league", "hometeam", "awayteam", "marketd", "odds", "stake",
              "scor1",    "scor2",   "scorp1", "scorp2",   "profit",   "account_n", "databet"};
  } else if (pages_->currentIndex() == 1) {
    table = &ctx_.tables().at(slot::allresults);
    fields = {"account_n", "league_n", "market_n", "total",    "pending", "won",    "halfwon",
              "halflost",  "lost",     "stake",    "avgstake", "avgodd",  "profit", "roi"};
  } else {
    return;  // the charts page has no table
  }
  job.rows = table->count();
  job.columns = int(fields.size());
  // The fields are copied into the lambda, since the local vector ends with this method. The table
  // is held by pointer, and its rows are read when the sheet is written.
  job.write = [table, fields](exporting::Sheet& sheet) { writeTableRows(sheet, *table, fields, table->rows()); };
  exporting::runExport(ctx_.prompter(), ctx_.files(), std::move(job));
}

// Calculates the profit table from `mybets` and the three detail boxes; the filter of the first
// page plays no part. As in `rebuild`, the grid is unbound while the table is refilled.
void TrackerWindow::refreshProfits() {
  TableStore& st = ctx_.tables();
  Table& results = st.at(slot::allresults);
  profitGrid_->unbind();
  buildProfitTable(results, st.at(slot::mybets), st.at(slot::accounts), st.at(zelkor::slot::campionate),
                   st.at(slot::markets), {byAccount_->isChecked(), byLeague_->isChecked(), byMarket_->isChecked()},
                   *progress_);
  profitGrid_->bind(results);
  if (results.count()) profitGrid_->setCurrentRecord(results.rows().front());
  rebuild();
}

// Only the three name columns, the profit and the ROI can be sorted; a click on another header is
// ignored. The records themselves are put in order, so the grid is unbound meanwhile and the first
// row becomes current afterwards.
void TrackerWindow::sortProfits(int column) {
  Table& results = ctx_.tables().at(slot::allresults);
  if (column != 0 && column != 1 && column != 2 && column != 13 && column != 14) return;
  profitGrid_->unbind();
  sorter_.sort(results, column);
  profitGrid_->bind(results);
  if (results.count()) profitGrid_->setCurrentRecord(results.rows().front());
}

}  // namespace zelkor::betting::ui
