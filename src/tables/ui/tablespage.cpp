#include "tables/ui/tablespage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/programstate.h"
#include "data/coretables.h"
#include "football/elo.h"
#include "tables/caption.h"
#include "tables/standings.h"
#include "tables/ui/formchartpanel.h"
#include "tables/ui/groupspanel.h"
#include "tables/ui/morestatistics.h"
#include "tables/ui/normaltables.h"
#include "tables/ui/statisticpanel.h"
#include "tables/ui/standingsgrid.h"
#include "tables/ui/virtualleaguepanel.h"
#include "tables/ui/yieldpanel.h"
#include "ui/gridview.h"

namespace zelkor::tables::ui {

using zelkor::ui::GridView;

namespace {

constexpr const char* kMarkets[9] = {"Won/Draw/Lost",  "Over/Under 0.5", "Over/Under 1.5",
                                     "Over/Under 2.5", "Over/Under 3.5", "Over/Under 4.5",
                                     "GG/NG",          "Scored/Not scored", "Conceded/Not conceded"};

constexpr const char* kTabCaptions[7] = {"Normal tables ", "Statistic tables ", "More statistics tables",
                                         "Group vs group", "Yield ",           "Form chart ",
                                         "Virtual League"};

const char* kStandingsHint = " Select a team or sort the table with a click on the header";

}  // namespace

TablesPage::TablesPage(Context& ctx, TablesPageHost host, QWidget* parent)
    : Page(Refresh::WhenStale, parent), ctx_(ctx), host_(std::move(host)) {
  setObjectName("pagTables");
  bindFlag(ctx_.state().pages.vptables);
  gamesState_->update(ctx_.state(), ctx_.clock().today());
  standingsState_->update(ctx_.state());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  pgfView_ = new QTabWidget(this);
  pgfView_->setObjectName("pgfView");
  pagNormal_ = new NormalTablesPanel(*this);
  pagmorestatistic_ = new MoreStatisticsPanel(*this);
  pagStatistic_ = new StatisticTablesPanel(*this);
  PagGroups_ = new GroupsPanel(*this);
  pagyield_ = new YieldPanel(*this);
  PagELO_ = new FormChartPanel(*this);
  Page1_ = new VirtualLeaguePanel(*this);
  QWidget* const pages[7] = {pagNormal_, pagStatistic_, pagmorestatistic_, PagGroups_, pagyield_, PagELO_, Page1_};
  for (int i = 0; i < 7; ++i) pgfView_->addTab(pages[i], kTabCaptions[i]);
  // The user cannot choose the virtual league's tab; its controls work
  // once the Tables button shows it (only the tab is disabled, not the
  // sub-page as QTabWidget would).
  pgfView_->tabBar()->setTabEnabled(6, false);
  pgfView_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  connect(pgfView_, &QTabWidget::currentChanged, this, [this](int index) { tabChosen(index); });
  layout->addWidget(pgfView_);
  layout->addWidget(buildControlsBar());
  layout->addWidget(buildGridArea(), 1);
}

TablesPage::~TablesPage() = default;

QWidget* TablesPage::buildControlsBar() {
  auto* bar = new QWidget(this);
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(2, 0, 2, 0);
  h->setSpacing(6);

  cmbmarket_ = new QComboBox(bar);
  cmbmarket_->setObjectName("cmbmarket");
  for (const char* m : kMarkets) cmbmarket_->addItem(m);
  cmbmarket_->setToolTip("The market of the last two columns of the standings and of the games' colours.");
  connect(cmbmarket_, &QComboBox::activated, this, [this] { marketChanged(); });
  h->addWidget(cmbmarket_);

  cmdhelpmarket_ = new QPushButton("?", bar);
  cmdhelpmarket_->setObjectName("cmdhelpmarket");
  cmdhelpmarket_->setAutoDefault(false);
  cmdhelpmarket_->setFixedWidth(cmdhelpmarket_->fontMetrics().horizontalAdvance("?") + 20);
  cmdhelpmarket_->setVisible(ctx_.state().options.vphelpbutton == 1);
  connect(cmdhelpmarket_, &QPushButton::clicked, this, [this] { showHelpMarket(); });
  h->addWidget(cmdhelpmarket_);

  cmdextend_ = new QPushButton("Expand grid >>>", bar);
  cmdextend_->setObjectName("cmdextend");
  cmdextend_->setAutoDefault(false);
  connect(cmdextend_, &QPushButton::clicked, this, [this] { toggleGridWidth(); });
  h->addWidget(cmdextend_);

  optfilterBox_ = new QWidget(bar);
  optfilterBox_->setObjectName("optfiltermaintable");
  auto* f = new QHBoxLayout(optfilterBox_);
  f->setContentsMargins(8, 0, 0, 0);
  optfiltermaintable_ = new QButtonGroup(optfilterBox_);
  const char* filters[3] = {"All games", "Results", "Fixtures"};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(filters[i], optfilterBox_);
    r->setObjectName(QString("optfiltermaintable_%1").arg(i + 1));
    optfiltermaintable_->addButton(r, i + 1);
    f->addWidget(r);
  }
  optfiltermaintable_->button(1)->setChecked(true);
  connect(optfiltermaintable_, &QButtonGroup::idClicked, this, [this] { gamesFilterChanged(); });
  chkfiltermaintable_ = new QCheckBox("Show statistics", optfilterBox_);
  chkfiltermaintable_->setObjectName("chkfiltermaintable");
  chkfiltermaintable_->setChecked(true);
  connect(chkfiltermaintable_, &QCheckBox::clicked, this, [this] { gamesFilterChanged(); });
  f->addWidget(chkfiltermaintable_);
  h->addWidget(optfilterBox_);

  cntelodifference_ = new QWidget(bar);
  cntelodifference_->setObjectName("cntelodifference");
  auto* e = new QHBoxLayout(cntelodifference_);
  e->setContentsMargins(8, 0, 0, 0);
  e->addWidget(new QLabel("ELO difference to be highlighted (+/-)", cntelodifference_));
  eloSpinner_ = new QSpinBox(cntelodifference_);
  eloSpinner_->setObjectName("Spinner1");
  eloSpinner_->setRange(football::kEloThresholdMin, football::kEloThresholdMax);
  eloSpinner_->setSingleStep(5);
  eloSpinner_->setValue(football::kEloThresholdDefault);
  eloSpinner_->setKeyboardTracking(false);
  connect(eloSpinner_, &QSpinBox::valueChanged, this, [this](int v) { spinnerChanged(v); });
  e->addWidget(eloSpinner_);
  cntelodifference_->hide();
  h->addWidget(cntelodifference_);
  h->addStretch(1);
  return bar;
}

QWidget* TablesPage::buildGridArea() {
  gridArea_ = new QStackedWidget(this);
  standingsPair_ = new QWidget(gridArea_);
  auto* h = new QHBoxLayout(standingsPair_);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(6);

  grdTableMain_ = new GridView(standingsPair_);
  grdTableMain_->setObjectName("grdTableMain");
  grdTableMain_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Whole rows are clicked; the row clicked is not highlighted, the zone
  // and result colours stay readable.
  for (QTableView* v : {static_cast<QTableView*>(grdTableMain_), grdTableMain_->frozenView()}) {
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->viewport()->setCursor(Qt::PointingHandCursor);
    v->viewport()->setMouseTracking(true);
    v->viewport()->installEventFilter(this);
    connect(v, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { teamClick(i.row() + 1); });
  }
  connect(grdTableMain_, &GridView::recordActivated, this, [this] {
    const QModelIndex i = grdTableMain_->currentIndex();
    if (i.isValid()) teamClick(i.row() + 1);
  });
  connect(grdTableMain_, &GridView::headerClicked, this, [this](int c) { standingsHeaderClicked(c); });
  installStandingsColumns();
  // A fixed width: one block beside its scroll bar; the other two blocks
  // are a sideways scroll away, or shown by the width button.
  grdTableMain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // No frozen columns: each block has clubs of its own, so the total
  // block's names would stand beside another block's figures.
  standingsPair_->installEventFilter(this);

  grdmeciurimain_ = new GridView(standingsPair_);
  grdmeciurimain_->setObjectName("grdmeciurimain");
  grdmeciurimain_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(grdmeciurimain_, &GridView::headerClicked, this, [this](int c) { gamesHeaderClicked(c); });
  installGamesColumns();
  // Season, date, round and the two teams stay while the prices scroll.
  grdmeciurimain_->setFrozenColumns(5);
  grdmeciurimain_->setMinimumWidth(360);

  h->addWidget(grdTableMain_);
  h->addWidget(grdmeciurimain_, 1);
  gridArea_->addWidget(standingsPair_);                        // Front::Standings
  gridArea_->addWidget(pagStatistic_->grids());                // Front::Statistic
  gridArea_->addWidget(PagGroups_->grids());                   // Front::Groups
  gridArea_->addWidget(pagyield_->container());                // Front::Yield (cntyield)
  gridArea_->addWidget(PagELO_->container());                  // Front::Chart (cntELO)
  return gridArea_;
}

void TablesPage::installStandingsColumns() {
  grdTableMain_->setColumns(standingsColumns(standingsState_, ResultColours::fromState(ctx_.state())));
}

void TablesPage::installGamesColumns() {
  grdmeciurimain_->setColumns(gamesColumns(gamesState_, ResultColours::fromState(ctx_.state()), scoreHeaders_));
}

// In the order of the program's colour reset: the three tables, then
// their games lists.
void TablesPage::resetColours() {
  installStandingsColumns();
  pagStatistic_->installTableColumns();
  PagGroups_->installTableColumns();
  installGamesColumns();
  pagStatistic_->installGamesColumns();
  PagGroups_->installGamesColumns();
}

void TablesPage::initVirtualTeams() { Page1_->initMyTeamList(); }

void TablesPage::setScoreHeaders(ScoreHeaders headers) {
  if (headers == scoreHeaders_) return;
  scoreHeaders_ = headers;
  installGamesColumns();
}

// Once the tables are open: the threshold of the ELO spinner (added to the
// settings when missing) and the round lists over every round the data
// holds.
void TablesPage::firstUse() {
  if (firstUseDone_) return;
  firstUseDone_ = true;
  // The page is made before the settings are read: their colours and the
  // help-button option apply from here on.
  resetColours();
  cmdhelpmarket_->setVisible(cmbmarket_->isVisibleTo(this) && ctx_.state().options.vphelpbutton == 1);
  {
    const int threshold = football::ensureEloThreshold(ctx_.settings());
    ctx_.state().tables.vpelodifference = threshold;
    const QSignalBlocker block(eloSpinner_);
    eloSpinner_->setValue(threshold);
  }
  int last = kRoundListLast;
  if (const Table* m = ctx_.tables().find(zelkor::slot::meciuri)) last = highestRound(*m);
  initialRounds(ctx_.state(), last);
  pagNormal_->setRoundLists(std::max(last, kRoundListLast), ctx_.state());
  initVirtualTeams();
}

void TablesPage::compute() {
  resetOptions();
  refreshMarksBeforeRefresh();
  refreshStandings();
}

// ---- option state ----

bool TablesPage::selectionMade() const { return ctx_.state().selection.vpalegerecorecta; }

void TablesPage::warnNoSelection() {
  ctx_.prompter().tell(Icon::Warning, "Help", "Select the league and the season first");
}

bool TablesPage::guardedOption(int& variable, int value) {
  if (variable == value) return false;
  if (!selectionMade()) {
    warnNoSelection();
    return false;
  }
  variable = value;
  return true;
}

void TablesPage::refreshAfterOption() {
  refreshMarksBeforeRefresh();
  refreshStandings();
}

void TablesPage::resetOptions() {
  firstUse();
  tables::resetForNewSelection(ctx_);
  pagNormal_->resetControls();
  pagStatistic_->resetControls();
  PagGroups_->resetControls();
  setSubPage(subpage::pagNormal);
  bringToFront(Front::Standings);
  // A tab set to what it is already still repaints the tab bar and the
  // frame around every sub-page.
  const bool cup = ctx_.state().selection.vpuefa;
  for (int tab : {subpage::PagGroups - 1, subpage::PagELO - 1})
    if (pgfView_->isTabEnabled(tab) == cup) pgfView_->setTabEnabled(tab, !cup);
  cntelodifference_->hide();
}

void TablesPage::refreshOptionMarks() {
  // A page still to compute shows the place lists when its refresh knows
  // the window: a new selection's reset window (a list of 40) shown first
  // would be taken back at once, and the lists' new width lays out and
  // repaints every control of the sub-page twice.
  if (!isStale()) pagNormal_->showPlaces(ctx_.state().tables);
  refreshMarksBeforeRefresh();
}

// Before a refresh the place lists stay as they are: the refresh shows
// them for the window it counts with, so a new selection of many teams
// changes them once, not to the reset window and back.
void TablesPage::refreshMarksBeforeRefresh() {
  pagNormal_->showMarksButPlaces(ctx_.state());
  pagmorestatistic_->showMarks(ctx_.state());
  pagStatistic_->showMarks(ctx_.state());
  PagGroups_->showMarks(ctx_.state());
  showSelectionCaption();
}

void TablesPage::showSelectionCaption() {
  CaptionInput in = CaptionInput::fromState(ctx_.state(), subPage());
  pagStatistic_->captionTexts(in);
  if (host_.caption) host_.caption(tables::selectionCaption(in));
}

bool TablesPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == standingsPair_ && event->type() == QEvent::Resize) applyGridWidths();
  if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && host_.status &&
      (watched == grdTableMain_->viewport() || watched == grdTableMain_->frozenView()->viewport()))
    host_.status(kStandingsHint);
  return Page::eventFilter(watched, event);
}

}  // namespace zelkor::tables::ui
