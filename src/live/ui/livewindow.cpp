/*
 * Builds the live window and decides when a refresh or a timed save may run. Almost everything
 * turns on busy(), which holds while a refresh runs or a BoxScope stands: a tick that arrives then
 * is noted in tickDue_ or saveDue_ and posted again when the refresh or the box ends. The runner
 * does the refreshing and calls back through the LiveRefreshView methods for the grid, labels, bar
 * and timer. The grid reads the games table by record number, so code that reorders or rewrites
 * games unbinds it first and binds it again through the runner. Closing stops the timers, unbinds
 * the grid and then closes the tables, in that order.
 */
#include "live/ui/livewindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>

#include "live/forms.h"
#include "live/refresh.h"
#include "live/ui/livecontrols.h"
#include "live/ui/livegrid.h"
#include "live/ui/livesaving.h"
#include "data/numfmt.h"
#include "platform/text.h"
#include "ui/flagpictures.h"
#include "ui/gridview.h"
#include "ui/longrun.h"
#include "ui/progressswap.h"
#include "ui/spinbox.h"

namespace zelkor::live::ui {

namespace {

constexpr const char* kFormDialogName = "frmlivestatsform";
constexpr const char* kCloseTitle = "Close.";
constexpr const char* kCloseQuestion = "Are you sure you want to close this window?";
constexpr const char* kCloseWarning =
    "You did not export data saved.\n\nIf you want to export your data click CANCEL then EXPORT.";
constexpr const char* kCorrectScoreQuestion = "This option may lead to a long calculation.\n\nAre you sure?";
constexpr const char* kMyLeaguesInfo =
    "After will set your leagues, will find live window on the bottom left.\n\nJust maximized it.\n\n"
    "If it looks busy press ESC key then try again.";
constexpr const char* kWaiting = "Please wait a few seconds.....Loading games....";
// Indexed by the `optstats` id less 1: id 1 sets 90 minutes, id 4 sets 15.
constexpr int kPresetMinutes[5] = {90, 5, 5, 15, 45};
// How long after a box of the window closed its activation counts as the box's.
constexpr int kBoxActivationMs = 1000;

QLabel* statusLabel(const char* name, const char* text, QColor colour = {}) {
  auto* l = new QLabel(text);
  l->setObjectName(name);
  if (colour.isValid()) l->setStyleSheet(QString("color: %1; font-weight: bold;").arg(colour.name()));
  // A long caption never widens the window past the screen.
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  l->hide();
  return l;
}

Date dateOf(QDate d) { return Date::fromYmd(d.year(), d.month(), d.day()); }

}  // namespace

std::string timeZoneCaption(int vptimezone) {
  // The setting counts from 1 with GMT at 13: 10 gives "GMT  -3", 13 gives "GMT  0" and 15 gives
  // "GMT + 2". The width in each format pads one-digit hours.
  const int d = vptimezone - 13;
  char buf[16];
  if (d < 0) std::snprintf(buf, sizeof buf, "%3d", d);
  else if (d == 0) std::snprintf(buf, sizeof buf, "%2d", 0);
  else std::snprintf(buf, sizeof buf, "+%2d", d);
  return std::string("Time zone: GMT ") + buf;
}

// ---- the box scope ----

LiveWindow::BoxScope::BoxScope(LiveWindow& w) : w_(w), wasActive_(w.isActiveWindow()) {
  // A count, not a flag, so scopes may nest; the window stays busy until the last one ends.
  // applyTimers() must come after it, because it asks busy() whether to stop TimerRefresh.
  ++w_.boxes_;
  w_.applyTimers();
}

// A box that took the focus gives it back to this window (the program's
// boxes stand over the main window), and the activation that follows is
// the box's, not a return from outside.
LiveWindow::BoxScope::~BoxScope() {
  --w_.boxes_;
  w_.applyTimers();
  if (wasActive_ && !w_.isActiveWindow() && w_.isVisible() && !w_.closing_) {
    // Started before activateWindow(), so that event() finds it running when the activation
    // arrives and does not start a refresh for it.
    w_.boxClosed_.start();
    w_.activateWindow();
  }
  // Posted rather than called, so the code that showed the box finishes first. The window is the
  // timer's context object, which drops the call if the window is destroyed meanwhile.
  if (!w_.busy() && w_.tickDue_) QTimer::singleShot(0, &w_, [w = &w_] { w->tick(); });
  if (!w_.busy() && w_.saveDue_) QTimer::singleShot(0, &w_, [w = &w_] { w->saveTick(); });
}

// ---- opening ----

LiveWindow::LiveWindow(Context& ctx, LiveWindowHost host, QWidget* parent, LiveWindowOptions options)
    : QWidget(parent, Qt::Window), ctx_(ctx), host_(std::move(host)), options_(options) {
  setObjectName("frmlivestats");
  setWindowTitle("Zelkor Live Stats");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  if (parent) setWindowIcon(parent->windowIcon());
  // Before build(), which asks for the live games table to make the grid's columns.
  openLive(ctx_);
  // The goals the last good download told stay told, whatever the next
  // downloads do.
  engine_.loadReadings(ctx_.files(), ctx_.folders().work / ctx_.state().live.vpdestinlive);
  runner_ = new LiveRefreshRunner(ctx_, engine_, *this, this);
  runner_->setEscScope(this);
  connect(runner_, &LiveRefreshRunner::finished, this, &LiveWindow::refreshEnded);
  timerRefresh_ = new QTimer(this);
  timerRefresh_->setObjectName("TimerRefresh");
  // Each wait is started afresh by applyTimers() once a refresh is over, so refreshes never pile
  // up behind a slow one.
  timerRefresh_->setSingleShot(true);
  connect(timerRefresh_, &QTimer::timeout, this, &LiveWindow::tick);
  timerSave_ = new QTimer(this);
  timerSave_->setObjectName("TimerSave");
  // A coarse timer of many minutes may fire seconds late (up to a twentieth
  // of its interval); the timed save keeps to the minutes the user set.
  timerSave_->setTimerType(Qt::PreciseTimer);
  connect(timerSave_, &QTimer::timeout, this, &LiveWindow::saveTick);
  // The controls get their first values in build(), before their signals are connected, so filling
  // them starts no refresh. LiveSaving comes last because its constructor connects to the same
  // controls.
  build();
  connectControls();
  saving_ = new LiveSaving(ctx_, *this);
  onSaveTick = [this] { saving_->timedSave(); };
  // A box shown over this window takes the focus; its closing gives it
  // back and must not count as a return from outside.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    // No focus window means another program has the focus. In that case, and when the focus comes
    // back here, fromDialog_ keeps its value for activatedFromOutside() to read.
    if (!focus || focus == windowHandle()) return;
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowHandle() == focus) top = w;
    // The form dialog does not count as a box here: teamForm() handles the return from it. A focus
    // window that is no dialog, such as the main window, sets this to false.
    fromDialog_ = qobject_cast<QDialog*>(top) && top->objectName() != kFormDialogName;
  });
}

// The context may be gone already (the main window's members go before
// its child windows): closing the tables is the close's, never this.
LiveWindow::~LiveWindow() {
  timerRefresh_->stop();
  timerSave_->stop();
  grid_->unbind();
}

void LiveWindow::build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(2, 2, 2, 2);
  pgflivestats_ = new QTabWidget;
  pgflivestats_->setObjectName("pgflivestats");
  outer->addWidget(pgflivestats_);

  auto* games = new QWidget;
  games->setObjectName("pagLiveGames");
  auto* col = new QVBoxLayout(games);
  col->setContentsMargins(2, 2, 2, 2);
  col->setSpacing(2);
  grid_ = new zelkor::ui::GridView;
  grid_->setObjectName("grdmeciurilive");
  Table& table = liveGames(ctx_.tables());
  auto flags = zelkor::ui::FlagPictures::load(
      ctx_.files(), ctx_.folders().flags,
      zelkor::ui::FlagPictures::withPicturesIn(ctx_.files(), ctx_.folders().flags, {}));
  std::vector<zelkor::ui::GridColumn> columns = liveColumns(table, flags);
  fitLiveColumns(columns, grid_->fontMetrics());
  grid_->setColumns(std::move(columns));
  grid_->tableModel().setRowStyle(liveRowColour(table));
  grid_->setRowHeight(20);
  grid_->setFrozenColumns(3);
  // Shown only while a past day is chosen; dateChanged() and bindGrid() apply the same test on
  // vpcurrentdate.
  grid_->setColumnHidden(kFinalScoreColumn, true);
  grid_->setHeaderLines(3);
  col->addWidget(grid_, 1);

  // Under the grid two lines: what its figures mean, then the refresh's
  // own state (the wait, "Refreshing....", a failed download), so that
  // neither cuts the other at 1366 pixels. The second keeps its height
  // while empty: the grid does not jump at every refresh.
  lbltimezone_ = new QLabel(QString::fromStdString(timeZoneCaption(ctx_.state().display.vptimezone)));
  lbltimezone_->setObjectName("lbltimezone");
  lblupdate_ = statusLabel("lblupdate", std::string(kLiveRefreshing).c_str(), QColor(200, 0, 0));
  lblupdatefail_ = statusLabel("lblupdatefail", "", QColor(200, 0, 0));
  lblwaiting_ = statusLabel("lblwaiting", kWaiting, QColor(0, 0, 160));
  lblinfotop_ = statusLabel("lblinfotop", "");
  lbloverunderinfo_ = statusLabel("lbloverunderinfo", "");
  auto* info = new QHBoxLayout;
  info->addWidget(lbltimezone_);
  info->addWidget(lblinfotop_, 3);
  info->addWidget(lbloverunderinfo_, 1);
  col->addLayout(info);
  auto* states = new QWidget;
  states->setObjectName("cntrefreshstate");
  auto* stateRow = new QHBoxLayout(states);
  stateRow->setContentsMargins(0, 0, 0, 0);
  stateRow->addWidget(lblwaiting_, 3);
  stateRow->addWidget(lblupdate_, 2);
  stateRow->addWidget(lblupdatefail_, 2);
  states->setFixedHeight(lblupdate_->sizeHint().height());
  col->addWidget(states);

  controls_ = new LiveControls(ctx_.state().options.vphelpbutton == 1);
  col->addWidget(controls_);
  const ProgramState::Live& v = ctx_.state().live;
  {
    const QSignalBlocker block(controls_->date0);
    // A day already in the state is shown again; only an empty one falls back to today.
    const Date today = !v.vpdate.empty() ? v.vpdate : ctx_.clock().today();
    controls_->date0->setDate(QDate(today.year(), today.month(), today.day()));
  }
  for (auto [s, value] : {std::pair{controls_->spnodds1, v.vpspnodds1}, {controls_->spnodds2, v.vpspnodds2},
                          {controls_->spnodds11, v.vpspnodds11}, {controls_->spnodds12, v.vpspnodds12}})
    s->setValue(value);
  controls_->showAutoRefresh(false);
  controls_->chkautorefresh->setText("Auto refresh is OFF");
  pgflivestats_->addTab(games, "Live Games");

  auto* advanced = new QWidget;
  advanced->setObjectName("pagAdvancedLiveStats");
  auto* a = new QVBoxLayout(advanced);
  auto* under = new QLabel("Under construction");
  under->setObjectName("lblunderconstruction");
  under->setAlignment(Qt::AlignCenter);
  a->addWidget(under);
  pgflivestats_->addTab(advanced, "Advanced Live Stats");
}

void LiveWindow::connectControls() {
  LiveControls* c = controls_;
  connect(grid_, &zelkor::ui::GridView::headerClicked, this, &LiveWindow::headerClicked);
  connect(&grid_->tableModel(), &zelkor::ui::TableModel::edited, this, &LiveWindow::formEdited);
  // vpgamestoday asks for the list to be rebuilt, not just refreshed. `activated` comes only from
  // the user's own choice, so setting the combo box from code does not start a refresh.
  connect(c->cmbtara, &QComboBox::activated, this, [this] {
    ctx_.state().live.vpgamestoday = true;
    refreshNow();
  });
  connect(c->lstfilter, &QListWidget::currentRowChanged, this, &LiveWindow::applyFilter);
  connect(c->lstfilter2, &QListWidget::currentRowChanged, this, &LiveWindow::applyFilter);
  connect(c->spnmin1, &QSpinBox::valueChanged, this, &LiveWindow::applyFilter);
  connect(c->spnmin2, &QSpinBox::valueChanged, this, &LiveWindow::applyFilter);
  // This and the source below only mark the list; it is rebuilt at the next refresh, whatever
  // starts it.
  connect(c->spnELO, &QSpinBox::valueChanged, this, [this] { ctx_.state().live.vpgamestoday = true; });
  connect(c->Optsource, &QButtonGroup::idClicked, this, [this] { ctx_.state().live.vpgamestoday = true; });
  connect(c->optstats, &QButtonGroup::idClicked, this, [this](int id) {
    if (id >= 1 && id <= 5) controls_->spnminute->setValue(kPresetMinutes[id - 1]);
    hideInfoLines();
  });
  for (QSpinBox* s : {static_cast<QSpinBox*>(c->spnminute), static_cast<QSpinBox*>(c->spnnextmin)})
    connect(s, &QSpinBox::valueChanged, this, &LiveWindow::hideInfoLines);
  for (QComboBox* b : {c->cmbhandicap, c->cmboverunder})
    connect(b, &QComboBox::currentIndexChanged, this, &LiveWindow::hideInfoLines);
  connect(c->chklocul, &QCheckBox::toggled, this, &LiveWindow::teamTextsChanged);
  connect(c->chkelo, &QCheckBox::toggled, this, &LiveWindow::teamTextsChanged);
  connect(c->cmdrefresh, &QPushButton::clicked, this, &LiveWindow::refreshNow);
  connect(c->chkautorefresh, &QCheckBox::toggled, this, &LiveWindow::autoRefreshToggled);
  connect(c->chkcorrectscore, &QCheckBox::toggled, this, &LiveWindow::correctScoreToggled);
  connect(c->chkhighlight, &QCheckBox::toggled, c->spnhighlight, &QWidget::setEnabled);
  // In rising order: oddsChanged() relies on the index to know which limits lie below and which
  // above.
  zelkor::ui::DoubleSpinBox* odds[4] = {c->spnodds1, c->spnodds2, c->spnodds11, c->spnodds12};
  for (int i = 0; i < 4; ++i)
    connect(odds[i], &zelkor::ui::DoubleSpinBox::userChanged, this, [this, i] { oddsChanged(i); });
  connect(c->date0, &QDateEdit::dateChanged, this, &LiveWindow::dateChanged);
  connect(c->cmdload, &QPushButton::clicked, this, &LiveWindow::loadDefaults);
  connect(c->cmdsave, &QPushButton::clicked, this, &LiveWindow::saveDefaults);
  connect(c->cmdmyleagues, &QPushButton::clicked, this, &LiveWindow::myLeagues);
  connect(c->cmdform, &QPushButton::clicked, this, &LiveWindow::teamForm);
  connect(c->cmdcancel, &QPushButton::clicked, this, &QWidget::close);
  connect(c->Command1, &QPushButton::clicked, this, [this] { help(kRefreshHelp); });
  connect(c->Command2, &QPushButton::clicked, this, [this] { help(kMinuteHelp); });
}

// ---- activation ----

bool LiveWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) deactivated_ = true;
  // The activation at opening is not handled here, since showEvent() posts its own. Without the
  // deactivated_ test, an activation that followed no loss of focus would also load the defaults
  // again.
  if (e->type() == QEvent::WindowActivate && shownOnce_ && deactivated_) {
    deactivated_ = false;
    // While a refresh runs only its own boxes take the focus (the user's
    // input waits); just after a box of the window, it is the box's.
    const bool own = busy() || (boxClosed_.isValid() && boxClosed_.elapsed() < kBoxActivationMs);
    // Used up by one activation: a second one within the same second counts as a return from
    // outside.
    boxClosed_.invalidate();
    // After the focus events of this change have all arrived.
    if (!own) QTimer::singleShot(0, this, &LiveWindow::activatedFromOutside);
    else fromDialog_ = false;
  }
  return QWidget::event(e);
}

void LiveWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Later show events, such as the one after the window is restored, must not load the defaults
  // again.
  if (shownOnce_) return;
  shownOnce_ = true;
  QTimer::singleShot(0, this, [this] { activate(); });
}

void LiveWindow::activatedFromOutside() {
  // Read and cleared in one go, so one dialog excuses one activation and the next real return is
  // not swallowed.
  const bool box = fromDialog_;
  fromDialog_ = false;
  if (box || closing_) return;
  activate();
}

bool LiveWindow::activate() {
  if (busy() || closing_) return false;
  ++activations_;
  // A return from outside puts the saved defaults over whatever the panel shows, so choices not
  // saved are lost. Auto refresh is switched off after the panel is filled, so a default that
  // checks it does not leave it on.
  controls_->setPanel(loadDefault(ctx_.settings()));
  switchAutoRefreshOff();
  ctx_.state().live.vpgamestoday = true;
  return refreshNow();
}

// ---- refresh and timers ----

bool LiveWindow::busy() const { return refreshing_ || runner_->running() || boxes_ > 0; }

bool LiveWindow::refreshNow() {
  if (busy() || closing_) return false;
  // Set before run(), so the window is busy from the first step. It is what refreshEnded() checks
  // to do its work once per refresh.
  refreshing_ = true;
  applyTimers();
  const bool rebuild = ctx_.state().live.vpgamestoday;
  lblwaiting_->setText(kWaiting);
  lblwaiting_->setVisible(rebuild);
  {
    zelkor::ui::LongRun wait(lblwaiting_, nullptr, ctx_.prompter(), false);
    wait.setPollInterval(options_.pollIntervalMs);
    // Declared after `wait`, whose address it holds, so it is destroyed first. Both end with this
    // block, though the refresh may go on downloading after run() has returned.
    const zelkor::ui::ProgressSwap swap(ctx_, &wait);
    runner_->run();
  }
  lblwaiting_->hide();
  // For a refresh that is already over when run() returns. One that goes on ends through
  // finished() instead; if both lead here, the second call finds refreshing_ false and does
  // nothing.
  if (!runner_->running()) refreshEnded();
  return true;
}

void LiveWindow::refreshEnded() {
  if (!refreshing_ || runner_->running()) return;
  // Cleared before applyTimers(), which would otherwise find the window busy and leave
  // TimerRefresh stopped.
  refreshing_ = false;
  grid_->viewport()->update();
  applyTimers();
  // With a box still open the tick stays due, and the end of its BoxScope posts it.
  if (tickDue_ && !busy()) QTimer::singleShot(0, this, &LiveWindow::tick);
  if (saveDue_ && !busy()) QTimer::singleShot(0, this, &LiveWindow::saveTick);
}

void LiveWindow::tick() {
  tickDue_ = false;
  if (busy() || QApplication::activeModalWidget()) {
    // Due now, run when the refresh or the box is over.
    tickDue_ = refreshInterval_ > 0;
    // A modal box without a BoxScope does not make the window busy, so no end of a box would post
    // this tick. TimerRefresh is started for another full interval instead.
    if (!busy()) applyTimers();
    return;
  }
  refreshNow();
}

void LiveWindow::armTimer(int64_t intervalMs) {
  refreshInterval_ = intervalMs > 0 ? intervalMs : 0;
  applyTimers();
}

void LiveWindow::setSaveInterval(int64_t ms) {
  saveInterval_ = ms > 0 ? ms : 0;
  saveDue_ = false;
  // applyTimers() leaves a running timer alone when its interval is unchanged, so without this
  // stop, setting the same minutes again would go on with the old count. A save still waiting
  // under the earlier setting is dropped as well.
  timerSave_->stop();
  applyTimers();
}

void LiveWindow::saveTick() {
  saveDue_ = false;
  if (closing_) return;
  if (busy() || QApplication::activeModalWidget()) {
    // Run by the end of the refresh or of the box. Under a modal box without a BoxScope it waits
    // for the next such end or for the next TimerSave tick, as that timer repeats.
    saveDue_ = true;
    return;
  }
  if (onSaveTick) onSaveTick();
  grid_->viewport()->update();
}

void LiveWindow::applyTimers() {
  const bool paused = busy() || closing_;
  // start() on a running timer begins the wait again. With an interval of 30 s, a box opened after
  // 20 s stops the count, and closing it starts a full 30 s.
  if (paused || refreshInterval_ <= 0) timerRefresh_->stop();
  else timerRefresh_->start(int(std::min<int64_t>(refreshInterval_, INT32_MAX)));
  // TimerSave keeps its count through refreshes and boxes (a refresh every
  // few seconds would otherwise put every timed save off for ever); its
  // tick waits for them instead (saveTick).
  if (closing_ || saveInterval_ <= 0) timerSave_->stop();
  else if (!timerSave_->isActive() || timerSave_->interval() != int(saveInterval_)) timerSave_->start(int(saveInterval_));
}

// ---- LiveRefreshView ----

LivePanel LiveWindow::panel() { return controls_->panel(); }
bool LiveWindow::beepOnGoal() { return controls_->chkbeep->isChecked(); }
bool LiveWindow::autoRefresh() { return controls_->chkautorefresh->isChecked(); }

void LiveWindow::switchAutoRefreshOff() {
  {
    // The change is made silently and the handler called by hand, because `toggled` is not sent
    // when the box is already unchecked, and the caption and timer must be put right in that case
    // too.
    const QSignalBlocker block(controls_->chkautorefresh);
    controls_->chkautorefresh->setChecked(false);
  }
  autoRefreshToggled(false);
}

std::string LiveWindow::currentGame() {
  const int rec = grid_->currentRecord();
  const Table* t = grid_->tableModel().table();
  // Records count from 1, so anything lower means no current row. An unbound grid has no table and
  // also gives the empty code.
  if (rec < 1 || !t) return {};
  return std::string(text::trim(t->raw(t->field("codmeci"), rec)));
}

void LiveWindow::unbindGrid() { grid_->unbind(); }

void LiveWindow::bindGrid(const TableView& rows, int current) {
  Table& games = liveGames(ctx_.tables());
  grid_->bind(games, rows);
  grid_->setColumnHidden(kFinalScoreColumn, ctx_.state().live.vpcurrentdate != -1);
  // `current` is a position in rows.rows, not a record: with rows 7, 3, 9 and current 1, record 3
  // becomes current. An empty list or an index out of range selects nothing here.
  if (current >= 0 && current < rows.size()) grid_->setCurrentRecord(rows.rows[size_t(current)]);
}

void LiveWindow::showRefreshing(bool shown) { lblupdate_->setVisible(shown); }

void LiveWindow::showUpdateFail(std::string_view text) {
  lblupdatefail_->setText(QString::fromUtf8(text.data(), int(text.size())));
  lblupdatefail_->setVisible(!text.empty());
}

void LiveWindow::showCaptions(const LiveCaptions& captions) {
  lblinfotop_->setText(QString::fromStdString(captions.infoTop));
  lbloverunderinfo_->setText(QString::fromStdString(captions.overUnderInfo));
  lblinfotop_->show();
  lbloverunderinfo_->show();
  for (size_t i = 0; i < 5; ++i)
    grid_->tableModel().setCaption(kMarketColumns[i], QString::fromStdString(captions.headers[i]));
}

void LiveWindow::barBegin(int maximum) {
  // run_ lives from here to barEnd(), and escPressed() asks it. The lambda reads the option when
  // it is called, so a change made meanwhile counts.
  run_ = std::make_unique<zelkor::ui::LongRun>(nullptr, controls_->Oleprogressbar, ctx_.prompter(),
                                                [this] { return ctx_.state().options.vphelpconfirm == 0; });
  run_->setPollInterval(options_.pollIntervalMs);
  controls_->Oleprogressbar->show();
  run_->begin(maximum);
}

void LiveWindow::barStep(int value) {
  if (run_) run_->step(value);
}

void LiveWindow::barEnd() {
  if (run_) run_->end();
  run_.reset();
  controls_->Oleprogressbar->hide();
}

// Without a bar there is no run to ask and the answer is false; Esc during the download goes
// through the runner's cancel() instead.
bool LiveWindow::escPressed() { return run_ && !run_->keepGoing(); }

// ---- the grid ----

const char* LiveWindow::alertHeaderState() const {
  switch (alertHeader_) {
    case AlertHeader::All: return "All";
    case AlertHeader::None: return "None";
    default: return "";
  }
}

void LiveWindow::headerClicked(int column) {
  if (busy()) return;
  if (column == kAlertColumn) {
    alertHeader();
    return;
  }
  // 0 means that the column has no sort order, and the click is ignored.
  if (const int order = sortOfColumn(column)) sortBy(order);
}

void LiveWindow::sortBy(int order) {
  Table& games = liveGames(ctx_.tables());
  // Sorting moves the games to other record numbers, so a grid still bound would show the wrong
  // games in its rows. rebind() lists them anew under the filter in force.
  grid_->unbind();
  sortLiveGames(games, order);
  ctx_.state().live.vpsortmeciurilive = order;
  runner_->rebind();
}

void LiveWindow::alertHeader() {
  Table& games = liveGames(ctx_.tables());
  // The first click sets all, the next clears all, and so on by turns, whatever the single flags
  // were.
  const bool set = alertHeader_ != AlertHeader::All;
  const Field alert = games.field("beep_alert");
  const zelkor::ui::TableModel& m = grid_->tableModel();
  std::vector<int> listed;
  // Collected before unbind(), after which the model has no rows to read. Only listed games are
  // touched: those the filter hides keep their alert.
  for (int row = 0; row < m.rowCount(); ++row) listed.push_back(m.recordAt(row));
  grid_->unbind();
  for (int rec : listed) games.setFlag(alert, rec, set);
  alertHeader_ = set ? AlertHeader::All : AlertHeader::None;
  runner_->rebind();
}

void LiveWindow::formEdited(int rec, int column) {
  if (column != kFormHomeColumn && column != kFormAwayColumn) return;
  Table& games = liveGames(ctx_.tables());
  const bool home = column == kFormHomeColumn;
  const Field form = games.field(home ? "formhome" : "formaway");
  const Field mark = games.field(home ? "formhomev" : "formawayv");
  // The mark is worked out from the form just typed, so it must be written again after each edit.
  // The model did not make this change itself and has to be told of it on the next line.
  games.setNum(mark, rec, formMark(numfmt::integerOf(games.raw(form, rec))));
  grid_->tableModel().recordChanged(rec);
}

// ---- the panel ----

void LiveWindow::applyFilter() {
  LiveControls* c = controls_;
  // List rows count from 0 and filter entries from 1; no current row is -1 and so gives entry 0.
  const int score = c->lstfilter->currentRow() + 1, favourite = c->lstfilter2->currentRow() + 1;
  // During a refresh the choice is kept; the refresh's end shows it.
  if (busy()) runner_->filter().choose(ctx_, score, favourite, c->spnmin1->value(), c->spnmin2->value());
  else runner_->applyFilter(score, favourite, c->spnmin1->value(), c->spnmin2->value());
}

void LiveWindow::teamTextsChanged() {
  if (busy()) return;
  Table& games = liveGames(ctx_.tables());
  // The texts are written into the records the grid is showing, so it lets go of the table until
  // they are done.
  grid_->unbind();
  writeTeamTexts(games, LiveFields(games), controls_->chklocul->isChecked(), controls_->chkelo->isChecked());
  runner_->rebind();
}

void LiveWindow::hideInfoLines() {
  // showCaptions() brings both lines back when it next sets their texts.
  lblinfotop_->hide();
  lbloverunderinfo_->hide();
}

void LiveWindow::autoRefreshToggled(bool on) {
  controls_->showAutoRefresh(on);
  if (on) {
    // Goes by way of the button to refreshNow(), which does nothing while the window is busy.
    // TimerRefresh is not armed here: the runner does that at the end of a refresh.
    controls_->cmdrefresh->click();
  } else {
    armTimer(0);
  }
}

void LiveWindow::correctScoreToggled(bool on) {
  if (!on) return;
  bool ok;
  {
    const BoxScope box(*this);
    ok = ctx_.prompter().okCancel("Info.", kCorrectScoreQuestion, Icon::Warning);
  }
  if (!ok) {
    const QSignalBlocker block(controls_->chkcorrectscore);
    controls_->chkcorrectscore->setChecked(false);
  }
}

void LiveWindow::oddsChanged(int which) {
  zelkor::ui::DoubleSpinBox* s[4] = {controls_->spnodds1, controls_->spnodds2, controls_->spnodds11,
                                     controls_->spnodds12};
  // Keeps the four limits in rising order by pushing the neighbours. From 1.50, 2.00, 2.50, 3.00,
  // raising the second to 2.75 lifts the third to 2.75 and leaves the others; lowering the third
  // to 1.20 instead pulls the first two down to 1.20.
  const double v = std::clamp(s[which]->value(), 1.0, 30.0);
  // Compared as whole hundredths, so two values that read the same are not taken for different
  // because of their binary fractions.
  auto hundredths = [](double x) { return std::lround(x * 100); };
  for (int j = which + 1; j < 4; ++j)
    if (hundredths(s[j]->value()) < hundredths(v)) s[j]->setValue(v);
  for (int j = which - 1; j >= 0; --j)
    if (hundredths(s[j]->value()) > hundredths(v)) s[j]->setValue(v);
  ProgramState::Live& l = ctx_.state().live;
  l.vpspnodds1 = s[0]->value();
  l.vpspnodds2 = s[1]->value();
  l.vpspnodds11 = s[2]->value();
  l.vpspnodds12 = s[3]->value();
}

void LiveWindow::dateChanged(QDate d) {
  LiveControls* c = controls_;
  {
    // Blocked because a change of the filter list would call applyFilter() on the old day's games;
    // the refresh at the end shows the new day once.
    const QSignalBlocker b1(c->spnscor1date), b2(c->spnscor2date), b3(c->lstfilter);
    c->spnscor1date->setValue(0);
    c->spnscor2date->setValue(0);
    c->lstfilter->setCurrentRow(0);
  }
  ProgramState::Live& v = ctx_.state().live;
  const Date picked = dateOf(d), today = ctx_.clock().today();
  // -1 for a past day, 0 for today, 1 for a day to come. The minute controls below work on any day
  // but today, the score controls only on a day to come.
  v.vpcurrentdate = picked == today ? 0 : picked < today ? -1 : 1;
  v.vpdate = picked;
  for (QWidget* w : std::initializer_list<QWidget*>{c->lblmindate, c->spnmindate}) w->setEnabled(v.vpcurrentdate != 0);
  for (QWidget* w : std::initializer_list<QWidget*>{c->lblscoredate, c->spnscor1date, c->spnscor2date})
    w->setEnabled(v.vpcurrentdate == 1);
  grid_->setColumnHidden(kFinalScoreColumn, v.vpcurrentdate != -1);
  // Another day reads no live scores: nothing is out of date.
  if (v.vpcurrentdate != 0) showUpdateFail("");
  // The two filter lists are reset with their signals blocked, so the runner's own filter has to
  // be cleared by hand to agree with them.
  runner_->filter().clear();
  {
    const QSignalBlocker b(c->lstfilter2);
    c->lstfilter2->setCurrentRow(0);
  }
  // Kept in the state even if refreshNow() declines because the window is busy, so the next
  // refresh still rebuilds the list for the new day.
  v.vpgamestoday = true;
  refreshNow();
}

void LiveWindow::loadDefaults() {
  if (busy()) return;
  controls_->setPanel(loadDefault(ctx_.settings()));
  switchAutoRefreshOff();
  ctx_.state().live.vpgamestoday = true;
  refreshNow();
}

void LiveWindow::saveDefaults() {
  const BoxScope box(*this);
  saveDefault(ctx_, controls_->panel());
}

void LiveWindow::myLeagues() {
  {
    const BoxScope box(*this);
    ctx_.prompter().tell(Icon::Information, "Info.", kMyLeaguesInfo);
  }
  armTimer(0);  // auto refresh keeps its state and caption
  showMinimized();
  if (host_.showSettings) host_.showSettings();
}

void LiveWindow::teamForm() {
  // The registration fills formDialog (the form dialog tests open it from
  // the real main window).
  if (busy() || !formDialog) return;
  {
    // Must end before activate() below, which refuses to do anything while a box is counted.
    const BoxScope pause(*this);
    formDialog(this);
  }
  // The dialog's closing is a return to the window: defaults, the list with
  // the new rules, a refresh. The activation event it sends is this one.
  boxClosed_.start();
  activate();
}

void LiveWindow::help(const char* text) {
  const BoxScope box(*this);
  ctx_.prompter().tell(Icon::Information, "Info.", text);
}

// ---- closing ----

bool LiveWindow::askToClose() {
  const BoxScope box(*this);
  // The warning appears only when auto save is checked and nothing has been written yet; in the
  // other cases the plain question is enough.
  const bool plain = ctx_.state().live.vpexportsaved == 1 || controls_->panel().chkautosave != 1;
  return plain ? ctx_.prompter().ask(kCloseTitle, kCloseQuestion, Icon::Question)
               : ctx_.prompter().okCancel(kCloseTitle, kCloseWarning, Icon::Question);
}

void LiveWindow::closeEvent(QCloseEvent* e) {
  // A close already agreed to is not asked about twice, and the tables are not closed twice.
  if (closing_) {
    e->accept();
    return;
  }
  if (runner_->running()) {
    // Esc for the refresh first; the window closes at the next attempt.
    runner_->cancel();
    e->ignore();
    return;
  }
  if (boxes_ > 0 || !askToClose()) {
    e->ignore();
    return;
  }
  // Set before applyTimers(), which then stops both timers, and before the tables go: a tick
  // already posted finds it and starts neither a refresh nor a save.
  closing_ = true;
  refreshInterval_ = 0;
  saveInterval_ = 0;
  applyTimers();
  // The grid reads its cells from the live tables, so it has to let go before they are closed.
  grid_->unbind();
  closeLiveTables(ctx_.tables());
  e->accept();
}

}  // namespace zelkor::live::ui
