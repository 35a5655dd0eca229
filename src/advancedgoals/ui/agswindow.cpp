#include "advancedgoals/ui/agswindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

#include "advancedgoals/configuration.h"
#include "advancedgoals/marketcatalogue.h"
#include "advancedgoals/tables.h"
#include "advancedgoals/ui/conditionrows.h"
#include "advancedgoals/ui/configurationrow.h"
#include "advancedgoals/ui/controls.h"
#include "advancedgoals/ui/filtercontrols.h"
#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/gamesmenu.h"
#include "advancedgoals/ui/goalpages.h"
#include "advancedgoals/ui/marketspanel.h"
#include "advancedgoals/ui/referencegames.h"
#include "advancedgoals/ui/breakdownpanel.h"
#include "advancedgoals/ui/goalsgrid.h"
#include "advancedgoals/ui/viewspanel.h"
#include "data/coretables.h"
#include "data/liveadv.h"
#include "data/settings.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "ui/elidedlabel.h"
#include "ui/gridview.h"
#include "ui/longrun.h"
#include "ui/progressswap.h"
#include "ui/refusals.h"

namespace zelkor::advancedgoals::ui {

namespace {

constexpr const char* kCaption = "Zelkor  -- Advanced Goals Statistics 6.1";
constexpr const char* kDefaultCustomText = "c1 AND c2 AND c3 AND c4 AND c5 AND c6";
constexpr const char* kMissingFile =
    "One of the files is missing, please create an account on my website, right side, close the software, and then "
    "download and apply the latest updates manually.";

// The opening code that opens the window without a game.
constexpr std::string_view kNoGame = "9999999999";

// The stored value of a settings row as it stands (leading blanks kept: an
// empty first slot of `customqueryavg` is 50 of them); nullopt without one.
std::optional<std::string> rawSetting(SettingsStore& settings, std::string_view key) {
  const Table& t = settings.table();
  const Field name = t.field("nume"), value = t.field("valoare");
  const int rec = t.locate([&](int r) { return text::trim(t.raw(name, r)) == key; });
  if (rec <= 0) return std::nullopt;
  return std::string(text::trimRight(t.str(value, rec)));
}

}  // namespace

AgsWindow::AgsWindow(Context& ctx, AgsHost host, AgsWindowArgs args, QWidget* parent)
    : QDialog(parent), ctx_(ctx), host_(std::move(host)), args_(std::move(args)) {
  setObjectName("frmgoalsadv");
  setWindowTitle(kCaption);
  setWindowIcon(QIcon(QString::fromStdString((ctx_.folders().imagini / "zelkor.ico").string())));
  // No close box, no minimise or maximise: "Return " and "Reset AGM" leave.
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setProperty("closeValue", 0);
  loaded_ = loadStep();
  build();
  state_.vpcodmeciinitags1 = args_.code.empty() ? std::string(kNoGame) : args_.code;
  // Maximised; where no window manager maximises it, the screen's whole
  // free area.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) setGeometry(screen->availableGeometry());
  setWindowState(Qt::WindowMaximized);
}

AgsWindow::~AgsWindow() {
  if (games_) games_->unbind();
  if (markets_) {
    markets_->marketsGrid()->unbind();
    markets_->intervalGrid()->unbind();
  }
  if (views_) {
    views_->goalsGrid()->unbind();
    views_->breakdownPanel()->grid()->unbind();
  }
  closeTables();
}

bool AgsWindow::loadStep() {
  state_ = AgsState::opening(ctx_.clock().today());
  TableStore& store = ctx_.tables();
  try {
    store.open(slot::goalspage3, tbl::goalspage3, true);
    store.open(slot::goalspage2, tbl::goalspage2, true);
    store.open(zelkor::slot::liveadv, zelkor::tbl::liveadv, true);
  } catch (const Failure&) {
    // The live list belongs to the live games' part; a failure to empty
    // it does not stop the window.
  }
  try {
    store.open(slot::liveadv2, tbl::liveadv2, true);
  } catch (const Failure&) {
    ctx_.prompter().tell(Icon::Error, "Info", kMissingFile);
    return false;
  }
  store.open(slot::goalsintervalpage2, tbl::goalsintervalpage2, true);
  store.open(slot::goalsintervalpage3, tbl::goalsintervalpage3, true);
  store.open(slot::nappel, tbl::nappel, true);
  store.open(slot::goalsleaguepage3, tbl::goalsleaguepage3, true);
  store.open(slot::goalsleaguepage2, tbl::goalsleaguepage2, true);
  // The market tables start from their files: figures, marks and names
  // reset, in their shipped order.
  store.close(slot::goalspage7);
  store.close(slot::goalspage72);
  openMarketTable(ctx_, slot::goalspage7, tbl::goalspage7);
  openMarketTable(ctx_, slot::goalspage72, tbl::goalspage72);

  SettingsStore& settings = ctx_.settings();
  settings.settingswrite(kAgsDefaultConfigurationKey, kAgsDefaultConfiguration);
  const std::optional<std::string> custom = rawSetting(settings, "customqueryavg");
  if (!custom) settings.settingswrite("customqueryavg", "");
  const std::string stored = custom.value_or(std::string());
  for (size_t k = 0; k < 5; ++k) {
    const size_t from = k * 50;
    state_.vpcustomqueryavg[k] = from < stored.size() ? stored.substr(from, 50) : std::string();
  }
  // An empty first slice would start "Custom" on an empty, faulty text.
  if (text::trim(state_.vpcustomqueryavg[0]).empty()) state_.vpcustomqueryavg[0] = kDefaultCustomText;
  state_.vpquerycrt = 1;

  Table& excluded = store.open(slot::agsexcluded, tbl::agsexcluded);
  if (const auto marked = excluded.findField("marked")) {
    const bool logical = excluded.def(*marked).type == FieldType::Logical;
    excluded.forEach([&](int r) {
      if (logical) excluded.setFlag(*marked, r, false);
      else excluded.setNum(*marked, r, 0);
    });
  }
  return true;
}

void AgsWindow::closeTables() {
  TableStore& store = ctx_.tables();
  for (int s = 77; s <= 98; ++s)
    if (s != 81 && s != 90 && store.isOpen(s)) store.close(s);
  if (store.isOpen(slot::agsexcluded)) store.close(slot::agsexcluded);
}

void AgsWindow::build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(2);
  pgf_ = new QTabWidget;
  pgf_->setObjectName("pgf");
  auto* page = new QWidget;
  page->setObjectName("Pageags1");
  pgf_->addTab(page, "Goals' statistics 1");
  outer->addWidget(pgf_, 1);

  // Above: the source and filters, the conditions; right: the markets;
  // below: the games and the goal timing.
  auto* g = new QGridLayout(page);
  g->setContentsMargins(2, 2, 2, 2);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(2);
  filters_ = new FilterControls(ctx_, state_);
  goals_ = new GoalPages(state_, ctx_.prompter());
  rows_ = new ConditionRows(state_, ctx_.prompter());
  // The two columns kept about as tall as each other, so that a 768-pixel
  // screen holds them and the games below: the played games and
  // "Calculate" under the filters, the live games under the conditions.
  // The saved configurations' row, window-wide, sits in the bottom bar.
  auto* source = new QVBoxLayout;
  source->setSpacing(2);
  source->addWidget(filters_);
  played_ = new PlayedGames(ctx_, *this);
  source->addWidget(played_);
  cmdcalculate_ = button("Calculate", "cmdCalculate");
  cmdcalculate_->setStyleSheet("font-weight: bold;");
  cmdcalculate_->setMinimumHeight(26);
  source->addWidget(cmdcalculate_);
  source->addStretch(1);
  g->addLayout(source, 0, 0);
  auto* conditions = new QVBoxLayout;
  conditions->setSpacing(2);
  conditions->addWidget(goals_);
  conditions->addWidget(rows_);
  live_ = new LiveGames(ctx_, *this);
  live_->addToButtonRow(played_->calculateOption());
  conditions->addWidget(live_);
  conditions->addStretch(1);
  g->addLayout(conditions, 0, 1);

  // The status row keeps one height whatever it shows, so the grids below
  // never move: the run's summary and the progress text on one line each,
  // cut with "..." where longer (whole on hover), and the bar, the row's
  // tallest, keeping its room while hidden.
  auto* status = new QHBoxLayout;
  lbltotalgames_ = new zelkor::ui::ElidedLabel("    0 games.");
  lbltotalgames_->setObjectName("lbltotalgames");
  lbltotalgames_->setStyleSheet("font-weight: bold;");
  lblwait_ = label("Please wait....this may take a while...", "lblwait");
  lblwaitechipa_ = new zelkor::ui::ElidedLabel("Processing...");
  lblwaitechipa_->setObjectName("lblwaitechipa");
  lbltotalgames_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  lblwaitechipa_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  bar_ = new QProgressBar;
  bar_->setObjectName("progressbar");
  bar_->setMaximumWidth(160);
  bar_->setTextVisible(false);
  QSizePolicy kept = bar_->sizePolicy();
  kept.setRetainSizeWhenHidden(true);
  bar_->setSizePolicy(kept);
  bar_->hide();
  for (QLabel* l : {lblwait_, lblwaitechipa_}) {
    l->setStyleSheet("color: rgb(0,0,160); font-weight: bold;");
    l->hide();
  }
  status->addWidget(lbltotalgames_, 3);
  status->addWidget(lblwait_);
  status->addWidget(lblwaitechipa_, 1);
  status->addWidget(bar_);

  games_ = new GamesGrid(ctx_, engine_.markets());
  markets_ = new MarketsPanel(ctx_, state_, engine_, *games_);
  markets_->setWaitLabel(lblwait_);
  markets_->statisticPositions = [this] { return filters_->statisticPositions(); };
  markets_->oneTeam = [this] { return oneTeam_; };
  ViewsHost viewsHost;
  viewsHost.hideGamesViews = [this] {
    games_->hide();
    markets_->marketsGrid()->hide();
    markets_->intervalGrid()->hide();
    if (auto* more = markets_->findChild<QPushButton*>("cmdmorecolumns")) more->hide();
  };
  viewsHost.calculate = [this] { return calculate(); };
  viewsHost.sourcePosition = [this] { return filters_->sourceOptions().source; };
  viewsHost.sourceText = [this] {
    const auto* box = filters_->findChild<QComboBox*>("cmbtara");
    return box ? box->currentText().toStdString() : std::string();
  };
  viewsHost.favourite = [this] { return FavouriteChoice(int(goals_->options()[0].role)); };
  viewsHost.lblwaitechipa = lblwaitechipa_;
  viewsHost.bar = bar_;
  views_ = new ViewsPanel(ctx_, state_, engine_, host_, std::move(viewsHost));
  auto* gamesArea = new QVBoxLayout;
  gamesArea->setSpacing(2);
  gamesArea->addLayout(status);
  gamesArea->addWidget(views_);
  gamesArea->addWidget(games_, 1);
  gamesArea->addWidget(markets_->intervalGrid(), 1);
  gamesArea->addWidget(views_->goalsGrid(), 1);
  gamesArea->addWidget(views_->breakdownPanel(), 1);
  chklockgrid_ = new QCheckBox("Lock the left 9 columns of the main grid.  ");
  chklockgrid_->setObjectName("chklockgrid");
  chklockgrid_->setChecked(true);
  views_->addToActionRow(chklockgrid_);
  gamesArea->addWidget(markets_->bandsPanel());
  g->addLayout(gamesArea, 1, 0, 1, 2);
  markets_->setMinimumWidth(340);
  markets_->setMaximumWidth(430);
  g->addWidget(markets_, 0, 2, 2, 1);
  g->setRowStretch(1, 1);
  g->setColumnStretch(0, 1);
  g->setColumnStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  forum_ = button("? Forum", "_hlinktutorials");
  command2_ = button("Reset AGM", "Command2");
  cmdcancel_ = button("Return ", "cmdcancel");
  buttons->addWidget(forum_);
  buttons->addSpacing(12);
  configurations_ = new ConfigurationRow(*this, ctx_);
  buttons->addWidget(configurations_);
  buttons->addStretch(1);
  buttons->addWidget(command2_);
  buttons->addWidget(cmdcancel_);
  outer->addLayout(buttons);

  const bool help = ctx_.state().options.vphelpbutton == 1;
  rows_->showHelpButtons(help);
  filters_->showHelpButtons(help);
  markets_->showHelpButtons(help);

  connect(cmdcalculate_, &QPushButton::clicked, this, &AgsWindow::calculate);
  connect(cmdcancel_, &QPushButton::clicked, this, &AgsWindow::returnToCaller);
  connect(command2_, &QPushButton::clicked, this, &AgsWindow::resetAgm);
  connect(forum_, &QPushButton::clicked, this, [this] {
    if (const std::string url = host_.forumAddress ? host_.forumAddress() : std::string(); !url.empty())
      ctx_.urls().open(url);
  });
  connect(chklockgrid_, &QCheckBox::toggled, games_, &GamesGrid::setLocked);
  for (const char* view : {"cmdtable", "cmdmarkets"})
    if (auto* b = markets_->findChild<QPushButton*>(view)) connect(b, &QPushButton::clicked, views_, &ViewsPanel::hideViews);
  connect(rows_, &ConditionRows::oddsJoinOrWanted, filters_, &FilterControls::setOddsJoinOr);
  connect(filters_, &FilterControls::statisticColumn, games_,
          [this](int filter, bool shown, const QString& header) { games_->showStatistic(filter, shown, header); });
  connect(markets_, &MarketsPanel::tabCaptionChanged, this, [this](const QString& c) { pgf_->setTabText(0, c); });
  gamesMenu_ = std::make_unique<GamesMenuActions>(*this, ctx_);
  connect(games_, &GamesGrid::contextMenuAt, this, [this] { gamesMenu_->rightClick(); });
}

void AgsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!loaded_ && !closing_) QMetaObject::invokeMethod(this, [this] { finish(0); }, Qt::QueuedConnection);
}

void AgsWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_ && !opened_) openingStep();
  if (event->type() == QEvent::WindowStateChange && jumped_ && !isMinimized()) {
    // Restored after a jump: modal again (the modality changes only while hidden).
    jumped_ = false;
    const Qt::WindowStates states = windowState();
    QMetaObject::invokeMethod(this, [this, states] {
      regrouping_ = true;
      hide();
      regrouping_ = false;
      setWindowModality(jumpModality_);
      setWindowState(states);
      show();
    }, Qt::QueuedConnection);
  }
}

void AgsWindow::setVisible(bool visible) {
  // A QDialog hidden ends its modal loop; hidden only to change the
  // modality, the loop must go on.
  if (!visible && regrouping_) QWidget::setVisible(false);
  else QDialog::setVisible(visible);
}

void AgsWindow::minimiseForJump() {
  jumpModality_ = windowModality();
  regrouping_ = true;
  hide();
  regrouping_ = false;
  setWindowModality(Qt::NonModal);
  showMinimized();
  jumped_ = true;
}

void AgsWindow::openingStep() {
  // Once: a later activation (after a dialog over the window closed, the
  // box of a failed download among them) must not replace what the user
  // chose meanwhile, nor download again.
  opened_ = true;
  const std::string& code = state_.vpcodmeciinitags1;
  if (code == kNoGame || code.empty()) return;
  // The live list's choice applies the code: a list placeholder its
  // source, a game its entry or, not live, its league at 0-0.
  live_->openWithCode();
}

AgsOptions AgsWindow::gatherOptions() const {
  AgsOptions o;
  o.source = filters_->sourceOptions();
  o.goals = goals_->options();
  rows_->gather(o);
  markets_->gather(o);
  o.source.listVenue = views_->teamsVenue();
  return o;
}

bool AgsWindow::calculate() {
  const AgsOptions options = gatherOptions();
  // What the run's labels and grids show before it, for a run that is
  // refused or ends early: it changed no table, and every grid, the
  // status line and the captions show the last run again.
  struct LabelState {
    QLabel* label;
    QString text;
    bool shown;
  };
  const std::array<LabelState, 2> labelsBefore = {LabelState{lblwait_, lblwait_->text(), lblwait_->isVisibleTo(this)},
                                                  LabelState{lblwaitechipa_, lblwaitechipa_->text(),
                                                             lblwaitechipa_->isVisibleTo(this)}};
  const MarketsPanel::Shown marketsBefore = markets_->shown();
  const int gamesRecord = games_->currentRecord();
  const int gamesScroll = games_->verticalScrollBar()->value();
  const auto putBack = [&] {
    host_.waitCaption = nullptr;
    bar_->hide();
    games_->refill();
    if (gamesRecord > 0) games_->setCurrentRecord(gamesRecord);
    games_->verticalScrollBar()->setValue(gamesScroll);
    markets_->putBack(marketsBefore);
    for (const LabelState& l : labelsBefore) {
      l.label->setText(l.text);
      l.label->setVisible(l.shown);
    }
  };
  lblwait_->setText("Please wait....this may take a while...");
  lblwait_->show();
  lblwaitechipa_->setText("Processing...");
  lblwaitechipa_->show();
  bar_->show();
  AgsRunResult r;
  // A custom text that does not compile, or a source the run cannot take,
  // is refused before anything changed: the grids are put back, then the
  // engine's words are told (ui/refusals.h). A fault passes on.
  const bool accepted = zelkor::ui::runTellingRefusals(
      ctx_.prompter(), "Info.",
      [&] {
        zelkor::ui::LongRun run(lblwaitechipa_, bar_, ctx_.prompter(), ctx_.state().options.vphelpconfirm == 0);
        run.setPollInterval(50);  // painted at most 20 times a second
        const zelkor::ui::ProgressSwap swap(ctx_, &run);
        host_.waitCaption = [this](std::string_view caption) {
          lblwaitechipa_->setText(q(caption));
          lblwaitechipa_->repaint();
        };
        // The grids show no table while the run rewrites them.
        games_->unbind();
        markets_->marketsGrid()->unbind();
        markets_->intervalGrid()->unbind();
        r = engine_.calculate(ctx_, state_, options, host_);
        host_.waitCaption = nullptr;
      },
      putBack);
  if (!accepted) return false;
  if (!r.ran) {
    // Ended early by its source, which said why.
    putBack();
    return false;
  }
  lblwaitechipa_->hide();
  bar_->hide();
  games_->refill();
  {
    std::vector<std::string> codes;
    if (const Table* c = ctx_.tables().find(zelkor::slot::campionate)) codes = leagueCodesOf(*c);
    oneTeam_ = options.source.oneTeamView(sourceAt(options.source.source, codes)) ? options.source.homeTeam : std::string();
  }
  if (r.closeOut.resetPlayedPrompt) played_->showPrompt();
  lbltotalgames_->setText(q(r.lbltotalgames));
  rows_->showCounts(r);
  markets_->afterRun(r);
  views_->afterRun(r);
  games_->refill();
  if (!r.closeOut.eventMessage.empty()) ctx_.prompter().tell(Icon::Information, "Info.", r.closeOut.eventMessage);
  if (!r.invalidRules.empty()) {
    std::string text;
    for (const std::string& m : r.invalidRules) text += (text.empty() ? "" : "\n") + m;
    ctx_.prompter().tell(Icon::Warning, "Info.", text);
  }
  if (!r.closeOut.status.empty()) lblwaitechipa_->setText(q(r.closeOut.status)), lblwaitechipa_->show();
  return true;
}

void AgsWindow::returnToCaller() {
  state_.vpselectplayed = 0;
  finish(state_.vprestart);
}

void AgsWindow::resetAgm() {
  if (host_.windowOpen && host_.windowOpen("frmquandrel")) {
    ctx_.prompter().tell(Icon::Information, "Info.",
                         "This operation is not possible now.\n\nClick the RETURN button to go to Quandrel");
    return;
  }
  state_.vprestart = 1;
  returnToCaller();
}

void AgsWindow::finish(int value) {
  closing_ = true;
  setProperty("closeValue", value);
  done(value == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void AgsWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
    return;
  }
  // A close from the window system is "Return ".
  event->ignore();
  returnToCaller();
}

void AgsWindow::keyPressEvent(QKeyEvent* event) {
  // Esc stops a computation; it does not close the window.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zelkor::advancedgoals::ui
