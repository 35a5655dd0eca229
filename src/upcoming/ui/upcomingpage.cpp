#include "upcoming/ui/upcomingpage.h"

#include <QApplication>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include "ui/fitwidth.h"
#include "ui/flagpictures.h"
#include "ui/refusals.h"
#include "ui/tooltiplabel.h"
#include "ui/waitwindow.h"
#include "upcoming/grid/columns.h"
#include "upcoming/panels/toolstrip.h"
#include "upcoming/settings.h"
#include "upcoming/strengthpair.h"
#include "upcoming/ui/alerts/alertspanel.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/configurationbar.h"
#include "upcoming/ui/filters/backtesttab.h"
#include "upcoming/ui/filters/sidepanels.h"
#include "upcoming/ui/highlight/highlightframe.h"
#include "upcoming/ui/pageexports.h"
#include "upcoming/ui/panels/chartpanels.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/panels/lastfivebar.h"
#include "upcoming/ui/panels/selectedpanel.h"
#include "upcoming/ui/poissonaction.h"
#include "upcoming/ui/upcomingrefresh.h"

namespace zelkor::upcoming::ui {

namespace {

QColor qcolour(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// Widths by column; only the resizable ones can change them. The date
// column holds "24/25 01/03/25 20:45", the team columns the longer names
// and the places "12 (10)" whole at the program's font.
int widthOf(int number) {
  switch (number) {
    case 1: return 24;
    case 2: return 110;
    case 3: return 140;
    case 4: return 26;
    case 5: case 6: return 140;
    case 14: return 62;
    case 18: return 110;
    case 19: case 20: return 52;
    case 21: return 30;
    case 48: return 64;
    case 51: return 20;
    default: break;
  }
  if (number >= 72 && number <= 81) return 10;
  if (number >= 34 && number <= 47) return 30;
  if (number >= 22 && number <= 33) return 34;
  if ((number >= 7 && number <= 8) || (number >= 62 && number <= 71) || number >= 82 || number == 49 ||
      number == 50)
    return 58;
  return 40;
}

// The place of grid column `number` among the ten value columns (home 1-5,
// away 1-5), or -1.
int valueColumnIndex(int number) {
  for (size_t k = 0; k < 5; ++k) {
    if (kHomeValueColumns[k] == number) return int(k);
    if (kAwayValueColumns[k] == number) return int(5 + k);
  }
  return -1;
}

}  // namespace

// The run's wait window and the grid's binding.
class UpcomingPage::View : public RunView {
 public:
  explicit View(UpcomingPage& p) : p_(p) {}
  void openWait() override { p_.wait_->open(); }
  void closeWait() override { p_.wait_->release(); }
  // The grid stays bound while the run rewrites the list: nothing asks it
  // to paint meanwhile, so the wait window's and the progress's paints do
  // not draw it, and at the end only the columns whose values changed
  // repaint (a grid that did paint over the changing list binds again).
  void detachGrid() override {
    if (p_.keepBinding_) return p_.grid_->beginRewrite();
    // The plain way: the unbound grid shows no rows while the run lasts.
    p_.holdGridPaint(true);
    p_.grid_->unbind();
  }
  void attachGrid() override {
    p_.bindGrid();
    if (!p_.keepBinding_) p_.holdGridPaint(false);
  }

 private:
  UpcomingPage& p_;
};

UpcomingPage::UpcomingPage(Context& ctx, QWidget* parent)
    : Page(Refresh::FirstVisitOnly, parent),
      ctx_(ctx),
      engine_(ctx),
      controls_(startValues(ctx.state(), ctx.clock().today())) {
  setObjectName("pagUpcoming");
  wait_ = new zelkor::ui::WaitWindow(this);

  auto* top = new QHBoxLayout;
  label1_ = new QLabel("H ");
  label1_->setObjectName("label1");
  label4_ = new QLabel("A ");
  label4_->setObjectName("label4");
  lbltotalgames_ = new QLabel(QString::fromStdString(totalGamesText(0)));
  lbltotalgames_->setObjectName("lbltotalgames");
  cntselect_ = new QFrame;
  cntselect_->setObjectName("cntselect");
  cntselect_->setFrameShape(QFrame::Box);
  auto* sel = new QHBoxLayout(cntselect_);
  sel->setContentsMargins(3, 1, 3, 1);
  lblselect_ = new QLabel("Select");
  lblselect_->setObjectName("lblselect");
  sel->addWidget(lblselect_);
  const std::pair<const char*, SelectAction> selectActions[] = {
      {"All", SelectAction::All}, {"None", SelectAction::None}, {"Inv", SelectAction::Invert}};
  for (const auto& [caption, action] : selectActions) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString("cmd") + QString(caption).toLower());
    b->setEnabled(false);  // until the header "M" turns multi-selection on
    connect(b, &QPushButton::clicked, this, [this, action = action] { select(action); });
    sel->addWidget(b);
    selectButtons_.push_back(b);
  }
  // The one reachable copy of the away "games in a row" group (pageviews.cpp).
  buildAwayCopy(*sel);
  cmbnumbers_ = new QComboBox;
  cmbnumbers_->setObjectName("cmbnumbers");
  for (std::string_view item : CountsSwitch::kItems) cmbnumbers_->addItem(QString::fromUtf8(item.data(), int(item.size())));
  cmdnumbers_ = new QPushButton(QString::fromUtf8(kNumbersCaption.data()));
  cmdnumbers_->setObjectName("cmdnumbers");
  connect(cmdnumbers_, &QPushButton::clicked, this, &UpcomingPage::countsClicked);
  connect(cmbnumbers_, &QComboBox::activated, this, &UpcomingPage::countsPicked);
  refresh_ = new QPushButton("REFRESH!");
  refresh_->setObjectName("cmdrefreshall");  // its click: UpcomingRefresh
  // The row holds the chosen match's two sample labels as well: at 1366
  // pixels beside the league tree every button is as wide as its caption.
  zelkor::ui::fitToCaptions(*refresh_);
  zelkor::ui::fitToCaptions(*cmdnumbers_, {QString::fromUtf8(kNumbersCaption.data()), QString::fromUtf8(kPercentCaption.data())});
  for (QWidget* w : std::initializer_list<QWidget*>{label1_, label4_, lbltotalgames_}) top->addWidget(w);
  // The form or ELO list and the early alerts; the selection box heads
  // the views row below (pageviews.cpp).
  addListTools(*top);
  for (QWidget* w : std::initializer_list<QWidget*>{cmbnumbers_, cmdnumbers_}) top->addWidget(w);
  buildToolStrip(*top);
  // The last-five-results controls; the grid exists once they are used.
  {
    LastFiveHost h;
    h.shown = [this]() -> const std::vector<int>& {
      static const std::vector<int> none;
      return haveList() ? filter_->view().rows : none;
    };
    h.showColumns = [this](bool on) {
      for (int number = 72; number <= 81; ++number) grid_->setColumnHidden(number - 1, !on);
      grid_->setFrozenColumns(kFrozenPositions);
    };
    h.rebind = [this] {
      grid_->unbind();
      bindGrid();
      if (!filter_->view().rows.empty()) grid_->setCurrentRecord(filter_->view().rows.front());
    };
    // Venue and period always from the range page of the home side.
    h.rangeOptions = [this] {
      const SideSettings s = EngineSettings::take(ctx_.state(), controls_).home;
      LastFiveOptions o;
      o.venue = s.venueStyle;
      o.period = s.halfMode;
      o.minute1 = s.minute1;
      o.minute2 = s.minute2;
      return o;
    };
    h.openCustom = [this] {
      CustomWdlDialog d(ctx_, window());
      d.exec();
      return d.property("closeValue").toString().toStdString();
    };
    lastFive_ = new LastFiveBar(ctx_, std::move(h));
    top->addWidget(lastFive_);
  }
  top->addWidget(refresh_);

  grid_ = new zelkor::ui::GridView;
  grid_->setObjectName("grdmeciuriupcoming");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The current row is the one highlighted, whichever part was clicked.
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setShowGrid(true);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->horizontalHeader()->setFixedHeight(grid_->fontMetrics().height() + 8);
  buildColumns();
  multiLook(ctx_.state().upcoming.vpmultiselection);
  connect(grid_, &zelkor::ui::GridView::headerClicked, this, &UpcomingPage::headerClicked);
  connect(grid_, &zelkor::ui::GridView::currentRecordChanged, this, [this](int) {
    if (zzupcomingselected) zzupcomingselected();
  });
  connect(grid_, &zelkor::ui::GridView::headerEntered, this, [this](int logical, QPoint pos) {
    const auto& tip = upcomingColumn(logical + 1).tooltip;
    zelkor::ui::showToolTipText(window(), pos.x(), pos.y(), QString::fromUtf8(tip.data(), int(tip.size())));
  });
  connect(grid_, &zelkor::ui::GridView::headerLeft, this, [this](int) { zelkor::ui::hideToolTipText(window()); });

  right_ = new QWidget;
  right_->setObjectName("upcomingRightColumn");
  right_->setMinimumWidth(0);
  // The chart panels take the grid's place while one is shown.
  auto* gridArea = new QWidget;
  {
    auto* area = new QVBoxLayout(gridArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(grid_, 1);
    odds_ = new OddsPanel(ctx_);
    trend_ = new TrendPanel(ctx_);
    area->addWidget(odds_, 1);
    area->addWidget(trend_, 1);
    auto back = [this] {
      if (odds_->isHidden() && trend_->isHidden()) grid_->show();
    };
    odds_->closed = back;
    trend_->closed = back;
    closeOddsPanel = [this] { odds_->close(); };
    cmdodds_ = new QPushButton("cmdodds", gridArea);
    cmdodds_->setObjectName("cmdodds");
    cmdodds_->hide();
    connect(cmdodds_, &QPushButton::clicked, this, &UpcomingPage::openOddsPanel);
    cmdform_ = new QPushButton("cmdform", gridArea);
    cmdform_->setObjectName("cmdform");
    cmdform_->hide();
    connect(cmdform_, &QPushButton::clicked, this, &UpcomingPage::openTrendPanel);
  }
  horizontal_ = new QSplitter(Qt::Horizontal);
  horizontal_->addWidget(gridArea);
  horizontal_->addWidget(right_);
  horizontal_->setStretchFactor(0, 1);
  horizontal_->setCollapsible(0, false);
  // Empty until the value-column builders move in: no room taken.
  right_->hide();

  band_ = new QWidget;
  auto* bandLayout = new QHBoxLayout(band_);
  bandLayout->setContentsMargins(0, 0, 0, 0);
  // The highlight frame and the row of the typed filter and custom columns.
  QWidget* filterRow = buildHighlight();
  pgf2_ = new QTabWidget;
  pgf2_->setObjectName("pgf2");
  {
    auto* pag1 = new QWidget;
    pag1->setObjectName("pag1");
    auto* statistics = new QVBoxLayout(pag1);
    statistics->setContentsMargins(2, 2, 2, 2);
    statistics->setSpacing(0);
    statistics->addWidget(new QLabel("  Advanced filters  "));
    selected_ = new SelectedPanel;
    selected_->changed = [this] {
      if (zzupcomingselected) zzupcomingselected();
    };
    connect(selected_->exportButton(), &QPushButton::clicked, this, [this] { exports_->similarGames(); });
    statistics->addWidget(selected_, 1);
    pgf2_->addTab(pag1, "Statistics");
  }
  // ---- the Alerts tab: the alert statistics (zz_upcoming_alerts) ----
  alerts_ = new AlertsPanel;
  alerts_->changed = [this] {
    if (zz_upcoming_alerts) zz_upcoming_alerts();
  };
  pgf2_->addTab(alerts_, "Alerts");
  zz_upcoming_alerts = [this] { alertStatistics(); };
  // A run that kept only the alerted games counts them at once.
  afterRun.push_back([this](const RunOutcome& out) {
    if (out.myAlerts && zz_upcoming_alerts) zz_upcoming_alerts();
  });
  // ---- end of the Alerts tab ----
  QWidget* sideRow = buildFilterTabs();  // Filters, Backtest, the side panels (pagefilters.cpp)
  zzupcomingselected = [this] { chooseCurrent(); };
  pgf2_->setTabEnabled(1, false);
  bandLayout->addWidget(highlight_, 1);
  bandLayout->addWidget(scopeArea_);  // the scope panel between the highlight tabs and pgf2
  bandLayout->addWidget(pgf2_, 1);

  vertical_ = new QSplitter(Qt::Vertical);
  vertical_->addWidget(horizontal_);
  vertical_->addWidget(band_);
  vertical_->setStretchFactor(0, 3);
  vertical_->setStretchFactor(1, 1);
  vertical_->setCollapsible(0, false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);  // four rows over the grid: each pixel goes to it
  layout->addLayout(top);
  // The view buttons and the controls acting on the list as it is (pageviews.cpp).
  layout->addWidget(buildViewsRow());
  // ---- the odds and score tools, REFRESH! and "Refresh" ----
  refreshTools_ = new UpcomingRefresh(ctx_, *this, *refresh_);
  layout->addWidget(refreshTools_->bar());
  // The saved configurations and their delete sit in the odds row, beside
  // the notes on their name and load: the top row has no room left at
  // 1366 pixels.
  if (auto* odds = qobject_cast<QHBoxLayout*>(refreshTools_->bar()->layout())) {
    const int at = odds->count() - 2;  // before the stretch and the short Refresh
    odds->insertWidget(at, configurations_);
    odds->insertWidget(at + 1, cmddelete_);
    cmddelete_->setFixedWidth(cmddelete_->fontMetrics().horizontalAdvance(" X ") + 14);
  }
  // The saved configurations' hooks: the market container's copy of the
  // away "games in a row" group, the league selector that a load sets
  // (its change run, the run left to the load's end), and L&R's click of
  // REFRESH!, which it makes also while the automatic mode disables it.
  if (auto* market = refreshTools_->bar()->findChild<QWidget*>("cntmarket")) buildMarketAwayCopy(*market);
  configurations_->onLeagueSelectorLoaded = [this](int position) {
    if (scope_) scope_->loadScope(position);
  };
  configurations_->refreshAll = [this] { refreshTools_->runRefreshAll(); };
  // REFRESH! and "Refresh" offer the private export and show the "N" view;
  // "Calculate all columns" decides how many columns they compute.
  privateExportOffer = [this](bool fromRefreshAll) { return offerPrivateExport(fromRefreshAll); };
  showNormalView = [this] { highlightView(UpcomingView::Normal); };
  connect(chkkeeptable_, &QCheckBox::toggled, this, [this](bool on) {
    if (builders_) builders_->calculateAll = on;
  });
  // ---- end of the odds and score tools ----
  layout->addWidget(filterRow);
  layout->addWidget(sideRow);
  layout->addWidget(vertical_, 1);

  // The grid's actions: rows from the grid and the filter, the hidden
  // buttons here; the main window adds its windows.
  {
    GridRows rows;
    rows.current = [this] { return grid_->currentRecord(); };
    rows.setCurrent = [this](int rec) { grid_->setCurrentRecord(rec); };
    rows.shown = [this]() -> const std::vector<int>& {
      static const std::vector<int> none;
      return haveList() ? filter_->view().rows : none;
    };
    rows.chosen = [this] {
      if (zzupcomingselected) zzupcomingselected();
    };
    rows.leagueScope = [this] { return controls_.leagueSelector; };
    GridHost host;
    host.click = [this](std::string_view name) {
      if (name == "cmdodds") return openOddsPanel();
      if (name == "cmdform") return openTrendPanel();
      auto it = hiddenButtons.find(name);
      if (it != hiddenButtons.end() && it->second) return it->second();
      ctx_.prompter().info("This action is not built yet.");
    };
    host.backtestCalculate = [this] { backtest_->calculate(); };  // pagefilters.cpp's tab
    // The league the list shows, as the scope list names it: the played
    // games sent to another window carry it.
    host.leagueScopeText = [this] { return scope_->scope()->currentText().toStdString(); };
    actions_ = std::make_unique<GridActions>(ctx_, std::move(rows), std::move(host));
    attachGridActions(*grid_, *actions_);
  }

  applyMask();
  valueColumnsVisible();

  // The value-column builders fill the right column, scrolled on small screens.
  builders_ = new ValueBuilders(ctx_, *this);
  auto* scroll = new QScrollArea;
  scroll->setObjectName("builderScroll");
  scroll->setWidget(builders_);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* rightLayout = new QVBoxLayout(right_);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(scroll);
  right_->setMinimumWidth(builders_->minimumSizeHint().width() + 20);
  right_->setMaximumWidth(right_->minimumWidth() + 60);
  right_->show();
  // What the builders and the grid's actions do to the highlight tabs and
  // the custom columns.
  wireHighlight();
}

UpcomingPage::~UpcomingPage() = default;

void UpcomingPage::alertStatistics() {
  if (!haveList()) return;
  if (const Table* leagues = ctx_.tables().find(zelkor::slot::campionate)) alerts_->fillLeagues(*leagues);
  const Table& list = ctx_.tables().at(slot::meciuriupcoming);
  alerts_->setFigures(alertStatsCaptions(countAlertStats(list, filter_->view(), alerts_->choice())));
}

bool UpcomingPage::haveList() {
  if (filter_) return true;
  if (!ctx_.tables().isOpen(slot::meciuriupcoming)) return false;
  Table& list = ctx_.tables().at(slot::meciuriupcoming);
  filter_ = std::make_unique<ListFilter>(list);
  rules_ = std::make_unique<GridRules>(list, GridColours::fromState(ctx_.state()));
  return true;
}

ListFilter& UpcomingPage::filter() {
  if (!haveList()) throw Failure(err::NoTable, "The upcoming list is not open");
  return *filter_;
}

void UpcomingPage::buildColumns() {
  std::vector<zelkor::ui::GridColumn> cols;
  // Every code with a picture shows it: the virtual league (66) and the
  // cups beside the 45 countries.
  auto flags = zelkor::ui::FlagPictures::loadCountriesAndPictured(ctx_.files(), ctx_.folders().flags);
  const int* streaks = &ctx_.state().upcoming.vpupcomingstreaks;
  for (const UpcomingColumn& c : upcomingColumns()) {
    zelkor::ui::GridColumn g;
    g.field = std::string(c.field);
    g.caption = QString::fromUtf8(c.caption.data(), int(c.caption.size()));
    g.width = widthOf(c.number);
    g.resizable = c.resizable;
    g.movable = c.movable;
    g.headerToolTip = c.hover.empty() ? QString() : QString::fromUtf8(c.hover.data(), int(c.hover.size()));
    if (c.cellHover) {
      const QString hover = *g.headerToolTip;
      g.toolTip = [hover](const Table&, int) { return hover; };
    }
    const int n = c.number;
    // The threshold is read at every paint: a change shows at the next one.
    g.background = [this, n, streaks](const Table&, int rec) { return qcolour(rules_->look(n, rec, *streaks).back); };
    g.foreground = [this, n, streaks](const Table&, int rec) { return qcolour(rules_->look(n, rec, *streaks).text); };
    if (const int pale = valueColumnIndex(n); pale >= 0)
      g.foreground = [this, n, streaks, pale](const Table&, int rec) {
        return valuePale_[size_t(pale)] ? QColor(192, 192, 192) : qcolour(rules_->look(n, rec, *streaks).text);
      };
    g.bold = [this, n, streaks](const Table&, int rec) { return rules_->look(n, rec, *streaks).bold; };
    // What must not show gets no text: a colour would be the highlight's
    // on the chosen row.
    if (GridRules::isPrice(n)) g.format.blankZero = true;
    if (GridRules::mayHideText(n)) g.hideText = [this, n](const Table&, int rec) { return rules_->hidesText(n, rec); };
    std::vector<zelkor::ui::FieldRef> reads;
    for (std::string& name : GridRules::reads(n)) reads.emplace_back(std::move(name));
    g.reads = std::move(reads);
    if (n == 1) g.flags = flags;
    if (n == 51) g.format.checkBox = true;
    cols.push_back(std::move(g));
  }
  grid_->setColumns(std::move(cols));
  for (const UpcomingColumn& c : upcomingColumns()) grid_->setColumnHidden(c.number - 1, !c.startShown);
  grid_->setColumnsMovable(true);
  std::vector<int> order;
  for (int number : startOrder()) order.push_back(number - 1);
  grid_->setDisplayOrder(order);
  grid_->setFrozenColumns(kFrozenPositions);
}

void UpcomingPage::setValueColumnComputed(bool home, int column, bool computed) {
  if (column < 1 || column > 5) return;
  valuePale_[size_t((home ? 0 : 5) + column - 1)] = !computed;
  // The pale text is that column's alone.
  grid_->tableModel().columnChanged((home ? kHomeValueColumns : kAwayValueColumns)[size_t(column - 1)] - 1);
}

void UpcomingPage::bindGrid(bool reordered) {
  if (!haveList()) return;
  filter_->refresh();
  if (!keepBinding_ && afterRun_ && gridPaintHolds_ > 0)
    grid_->refill(filter_->view(), {});  // painted whole when the run's steps end
  else if (keepBinding_ && (afterRun_ || grid_->rewriting()))
    refillAfterRun();
  else if (reordered)
    grid_->endReorder(filter_->view());
  else
    grid_->bind(filter_->view());
  lbltotalgames_->setText(QString::fromStdString(filter_->totalText()));
}

void UpcomingPage::refillAfterRun() {
  const TableView& view = filter_->view();
  const bool ending = grid_->rewriting();
  if (inRun_ && !runHeld_ && gridPaintHolds_ == 0 && !grid_->keepsBinding(view)) {
    holdGridPaint(true);
    runHeld_ = true;
  }
  // The end of a run lets the current row go, as the reset of a bind does:
  // the first row chosen next is a new chosen match.
  if (grid_->refillChanged(view) && ending) grid_->letCurrentGo();
}

void UpcomingPage::holdGridPaint(bool on) {
  if (!grid_) return;
  if (on ? gridPaintHolds_++ == 0 : --gridPaintHolds_ == 0) grid_->setUpdatesEnabled(!on);
}

void UpcomingPage::rebindGrid() {
  grid_->unbind();
  bindGrid();
}

void UpcomingPage::applyMask() {
  const std::string& mask = ctx_.state().upcoming.vphidecolumns;
  for (int p = 1; p <= 12; ++p) grid_->setColumnHidden(maskedColumn(p) - 1, !maskShows(mask, p));
  grid_->setFrozenColumns(kFrozenPositions);
}

void UpcomingPage::resetColours() {
  grid_->unbind();
  if (haveList())
    rules_ = std::make_unique<GridRules>(ctx_.tables().at(slot::meciuriupcoming), GridColours::fromState(ctx_.state()));
  sorts_.resetResult();
  bindGrid();
  applyMask();
}

void UpcomingPage::valueColumnsVisible() {
  const auto& cols = ctx_.state().upcomingColumns;
  for (int side = 0; side < 2; ++side) {
    const bool home = side == 0;
    const auto& numbers = home ? kHomeValueColumns : kAwayValueColumns;
    for (int k = 1; k <= 5; ++k) {
      const int logical = numbers[size_t(k - 1)] - 1;
      const bool on = valueSlotOn(home ? cols.vpcolumnsh : cols.vpcolumnsa, k);
      grid_->setColumnHidden(logical, !on);
      if (!on) setCaption(logical + 1, home ? "Home" : "Away");
    }
  }
  grid_->setFrozenColumns(kFrozenPositions);
}

void UpcomingPage::setCaption(int number, const QString& caption) {
  grid_->tableModel().changeColumn(number - 1, [&](zelkor::ui::GridColumn& c) { c.caption = caption; });
}

void UpcomingPage::standardColumnOrder() {
  if (closeOddsPanel) closeOddsPanel();
  std::vector<int> order;
  for (int number : standardOrder()) order.push_back(number - 1);
  grid_->setDisplayOrder(order);
}

void UpcomingPage::enter() {
  const auto plan = restorePlan(ctx_.state().upcoming.vpfiltruupcoming);
  targets_.apply(plan);
  refreshTools_->initSelectors();
  if (ctx_.state().upcoming.vpupcomingstart == 1) run(0);
}

RunOutcome UpcomingPage::run(int side) {
  if (beforeRun) beforeRun(controls_);
  View view(*this);
  RunOutcome out;
  // The missing-price rule of every alert: the editor's box as it stands now.
  controls_.oddsAlert = ctx_.state().upcoming.vloddsalert;
  // A grid bound again is painted once, when the run and its closing steps
  // are done: a paint between them (the chosen match's bar) would draw it
  // twice.
  struct RunScope {
    UpcomingPage& p;
    explicit RunScope(UpcomingPage& page) : p(page) { p.inRun_ = true; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope() {
      p.inRun_ = false;
      if (std::exchange(p.runHeld_, false)) p.holdGridPaint(false);
    }
  } scope(*this);
  // The plain way holds the grid from the start.
  std::optional<GridPaintHold> hold;
  if (!keepBinding_) hold.emplace(*this);
  const bool done = zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] {
    try {
      out = engine_.run(side, controls_, view);
    } catch (...) {
      bindGrid();  // every way out binds the grid again
      throw;
    }
    ++runs_;
    afterRunSteps(out);
  });
  if (!done) out.end = RunOutcome::End::Refused;
  return out;
}

void UpcomingPage::afterRunSteps(const RunOutcome& out) {
  struct AfterRun {
    bool& on;
    explicit AfterRun(bool& b) : on(b) { on = true; }
    ~AfterRun() { on = false; }
  } underWay(afterRun_);
  bindGrid();
  // A header the run leaves as it was asks for nothing; a changed one
  // repaints with its cells, and lays no row out again.
  const auto& columns = grid_->tableModel().columns();
  auto caption = [&](int number, std::string_view text) {
    const QString q = QString::fromUtf8(text.data(), int(text.size()));
    if (columns[size_t(number - 1)].caption != q)
      grid_->changeHeader(number - 1, [&](zelkor::ui::GridColumn& c) { c.caption = q; });
  };
  const StrengthCaptions strength = strengthCaptions(out.formElo);
  caption(15, strength.home);
  caption(16, strength.away);
  auto strong = [&](bool home, int column) {
    const int number = (home ? kHomeValueColumns : kAwayValueColumns)[size_t(column - 1)];
    const QColor header = home ? QColor(255, 128, 0) : QColor(0, 128, 192);
    const zelkor::ui::GridColumn& was = columns[size_t(number - 1)];
    if (was.headerBackground != header || was.headerForeground != QColor(Qt::black))
      grid_->changeHeader(number - 1, [&](zelkor::ui::GridColumn& c) {
        c.headerBackground = header;
        c.headerForeground = Qt::black;
      });
    setValueColumnComputed(home, column, true);
    counts_.computed(home, column, ctx_.state());
  };
  if (out.homeComputed) strong(true, out.homeColumn);
  if (out.awayComputed) strong(false, out.awayColumn);
  sorts_.resetPlaces();
  if (!out.totalGames.empty()) lbltotalgames_->setText(QString::fromStdString(out.totalGames));
  label1_->setText("H ");
  label4_->setText("A ");
  selected_->clear();  // zzupcomingcalculfinal
  {
    QSignalBlocker b1(cmbnumbers_), b2(cmdnumbers_);
    cmbnumbers_->setCurrentIndex(0);
    cmdnumbers_->setText(QString::fromUtf8(kNumbersCaption.data()));
  }
  for (const auto& hook : afterRun)
    if (hook) hook(out);
}

void UpcomingPage::headerClicked(int logical) {
  if (!haveList()) return;
  bool& multi = ctx_.state().upcoming.vpmultiselection;
  const int current = grid_->currentRecord();
  // A sort moves the list's records in place: the grid is told every cell
  // changed, and keeps its columns and scroll. During a run's closing steps
  // the grid is bound again the run's way.
  const bool inPlace = !afterRun_ && !grid_->rewriting();
  if (inPlace) grid_->beginReorder();
  else grid_->unbind();
  HeaderSorts::Outcome out;
  try {
    out = sorts_.click(logical + 1, ctx_.tables().at(slot::meciuriupcoming), filter(), {controls_.advancedStats, &multi});
  } catch (...) {
    bindGrid();
    throw;
  }
  if (out.standardOrder) standardColumnOrder();
  bindGrid(inPlace);
  if (out.sorted) {
    if (!filter_->view().rows.empty()) grid_->setCurrentRecord(filter_->view().rows.front());
  } else if (current) {
    // Nothing moved: the same game stays chosen, with the figures it has.
    const QSignalBlocker same(grid_);
    grid_->setCurrentRecord(current);
  }
  if (out.multiChanged) multiLook(multi);
}

void UpcomingPage::multiSelectionOff() {
  bool& multi = ctx_.state().upcoming.vpmultiselection;
  if (haveList()) {
    grid_->unbind();
    upcoming::multiSelectionOff(ctx_.tables().at(slot::meciuriupcoming), *filter_, multi);
    bindGrid();
  } else {
    multi = false;
  }
  multiLook(false);
}

void UpcomingPage::multiLook(bool on) {
  if (grid_) {
    const QColor header = on ? QColor(100, 255, 100) : QColor(255, 100, 100);
    grid_->tableModel().changeColumn(50, [&](zelkor::ui::GridColumn& c) { c.headerBackground = header; });
  }
  cntselect_->setStyleSheet(on ? "QFrame#cntselect { border: 2px solid rgb(0,128,0); }"
                               : "QFrame#cntselect { border: 1px solid rgb(136,136,136); }");
  lblselect_->setStyleSheet(on ? "color: rgb(0,128,0); font-weight: bold;" : "color: black; font-weight: normal;");
  for (QPushButton* b : selectButtons_) b->setEnabled(on);
}

void UpcomingPage::countsClicked() {
  if (!haveList()) return;
  const int current = grid_->currentRecord();
  const std::string caption = counts_.click(cmdnumbers_->text().toStdString(), cmbnumbers_->currentIndex() + 1,
                                            ctx_.tables().at(slot::meciuriupcoming), ctx_.state());
  cmdnumbers_->setText(QString::fromStdString(caption));
  if (filter_->active()) {
    // A condition may read the values: it is evaluated again. The same
    // rows keep the binding and repaint their value columns; other rows
    // are bound anew.
    const UpcomingFields f(ctx_.tables().at(slot::meciuriupcoming));
    std::vector<Field> values(f.homeValue.begin(), f.homeValue.end());
    values.insert(values.end(), f.awayValue.begin(), f.awayValue.end());
    filter_->refresh();
    grid_->refill(filter_->view(), values);
    lbltotalgames_->setText(QString::fromStdString(filter_->totalText()));
  } else {
    // Only the value columns changed: the rows and the current one stand.
    std::vector<int> values;
    for (const auto& side : {kHomeValueColumns, kAwayValueColumns})
      for (int number : side) values.push_back(number - 1);
    grid_->valuesChanged(values);
  }
  if (current && grid_->currentRecord() != current) grid_->setCurrentRecord(current);
}

void UpcomingPage::countsPicked(int index) {
  cmdnumbers_->setText(QString::fromStdString(
      CountsSwitch::picked(index + 1, cmdnumbers_->text().toStdString(), ctx_.state())));
}

// The tools of the grid's row: the counts help beside the switch, then the
// odds export, the slot delete, the hidden true odds and the two notes.
void UpcomingPage::buildToolStrip(QHBoxLayout& row) {
  auto button = [this](const char* name, const char* caption, auto click) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, click);
    tools_.push_back(b);
    return b;
  };
  auto help = [&](const char* name, std::string_view note) {
    QPushButton* b = button(name, "?", [this, note] { ctx_.prompter().tell(Icon::Information, "Info.", note); });
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(" ? ") + 10);
    helpButtons_.push_back(b);
    return b;
  };
  row.addWidget(help("Command1", kCountsHelp));
  row.addStretch(1);
  QPushButton* oddsExportButton = button("cmdoddsexport", "Export", [this] { oddsExport(); });
  zelkor::ui::fitToCaptions(*oddsExportButton);
  row.addWidget(oddsExportButton);
  // The customer exports; the goal-timing button sits in the filter row,
  // where the filter box gives it room (pagehighlight.cpp).
  exports_ = std::make_unique<PageExports>(ctx_, *this);
  cmddelete_ = button("cmddelete", "X", [this] { deleteSavedSlot(); });
  cmddelete_->setToolTip("Delete the configuration stored in the current location.");
  cmddelete_->setEnabled(false);
  // The saved configurations, beside their delete.
  configurations_ = new ConfigurationBar(ctx_, *this);
  savedSlot = [this] { return configurations_->slot(); };
  setSavedSlot = [this](int slot) { configurations_->setSlot(slot); };
  row.addWidget(configurations_);
  row.addWidget(cmddelete_);
  hiddenButtons["cmdpoissonexport"] = [this] { poissonExport(ctx_, *this); };
  QPushButton* trueodds = button("cmdtrueodds", "True odds", [this] { trueOdds(); });
  trueodds->hide();  // the grid's right-click menu runs its click
  hiddenButtons["cmdtrueodds"] = [this] { trueOdds(); };
  row.addWidget(trueodds);
  row.addWidget(help("Command5", kPoissonHelp));
  row.addWidget(help("Command6", kLastFiveHelp));
  showHelpButtons();
}

// Names repeat across the page's panels ("Command1"): the strip's own.
QPushButton* UpcomingPage::toolButton(const char* name) const {
  for (QPushButton* b : tools_)
    if (b->objectName() == QLatin1String(name)) return b;
  return nullptr;
}

void UpcomingPage::showHelpButtons() {
  const bool on = ctx_.state().options.vphelpbutton == 1;
  for (QPushButton* b : helpButtons_) b->setVisible(on);
  // The parts built before the load step read the option follow it too.
  if (builders_) builders_->showHelp(on);
  if (highlightFrame_) highlightFrame_->showHelp(on);
}

void UpcomingPage::setAverageCaption(const QString& caption) {
  setCaption(49, caption);
  setCaption(50, caption);
}

void UpcomingPage::showEvent(QShowEvent* event) {
  showHelpButtons();  // the option may have changed on the Settings page
  refreshTools_->applyRefreshMode();
  // The options as the load step read them, before the Settings page
  // was ever visited.
  setAverageCaption(ctx_.state().upcoming.vplavgoption == 2 ? "avg" : "%avg");
  Page::showEvent(event);
}

void UpcomingPage::savedSlotShown(int slot) { cmddelete_->setEnabled(slot >= 1 && slot <= 99); }

void UpcomingPage::deleteSavedSlot() {
  const int slot = savedSlot ? savedSlot() : 0;
  if (slot < 1 || slot > 99) return;
  if (deleteSlot(ctx_.settings(), ctx_.prompter(), slot) == SlotDeleteEnd::Deleted && setSavedSlot) setSavedSlot(0);
}

void UpcomingPage::trueOdds() {
  if (!haveList()) return;
  const int rec = grid_->currentRecord();
  if (rec <= 0) return;
  const auto args = trueOddsArguments(ctx_.tables().at(slot::meciuriupcoming), rec);
  if (openWindow) openWindow("frmtrueodds", std::vector<std::string>(args.begin(), args.end()));
}

void UpcomingPage::oddsExport() {
  if (openWindow) openWindow("frmoddsexport", {});
}

void UpcomingPage::enlarge(bool big, bool wide) {
  band_->setVisible(!big);
  if (refreshTools_) refreshTools_->showShortRefresh(big);
  if (right_->layout()) right_->setVisible(!(big && wide));
}

// zzupcomingselected
void UpcomingPage::chooseCurrent() {
  if (!haveList() || !ctx_.tables().isOpen(zelkor::slot::meciuri)) return;
  const ChosenMatchRun out =
      chooseMatch(ctx_.tables().at(slot::meciuriupcoming), grid_->currentRecord(), ctx_.tables().at(zelkor::slot::meciuri),
                  similar_, selected_->windows(), selected_->refreshOnClick(), ctx_.state().goals, ctx_.prompter(),
                  ctx_.progress());
  if (!out.row) return;
  label1_->setText(QString::fromStdString(out.label1));
  label4_->setText(QString::fromStdString(out.label4));
  if (out.tickHomeElo) selected_->tickHomeElo();
  if (out.labels) selected_->show(*out.labels);
}

void UpcomingPage::openOddsPanel() {
  if (!haveList() || !grid_->currentRecord()) return;
  trend_->hideKeepingChart();
  grid_->hide();
  odds_->open(ctx_.tables().at(slot::meciuriupcoming), grid_->currentRecord());
}

void UpcomingPage::openTrendPanel() {
  if (!haveList() || !grid_->currentRecord()) return;
  odds_->hideKeepingChart();
  grid_->hide();
  trend_->open(trendPairOf(ctx_.tables().at(slot::meciuriupcoming), grid_->currentRecord(), ctx_.state().release()));
}

}  // namespace zelkor::upcoming::ui
