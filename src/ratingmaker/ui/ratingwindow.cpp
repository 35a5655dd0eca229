/*
 * Runs the rating maker's window, where the sample gives two rows of goal shares, the shares give
 * the market table, and the grid shows that table. `state_` is shared by all steps: panels report
 * a change, a handler puts it there, and changed shares lead to `totalCheck`, which recomputes the
 * markets. The first activation starts the first computation. The grid is unbound before its table
 * is rewritten and bound again afterwards. Return, Esc, closing and destruction share one
 * clean-up, which `opened_` and `returned_` keep from running twice.
 */
#include "ratingmaker/ui/ratingwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "data/coretables.h"
#include "data/storednumber.h"
#include "data/tableexport.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "export/service.h"
#include "ratingmaker/customerexport.h"
#include "ratingmaker/eventsbook.h"
#include "ratingmaker/strength.h"
#include "ratingmaker/ui/adjustpanel.h"
#include "ratingmaker/ui/distributionpanel.h"
#include "ratingmaker/ui/eventsdialog.h"
#include "ratingmaker/ui/marketgrid.h"
#include "ratingmaker/ui/presetpanel.h"
#include "ratingmaker/ui/samplepanel.h"
#include "ratingmaker/ui/strengthdialog.h"
#include "ratingmaker/ui/systemspage.h"
#include "ui/fitwidth.h"
#include "ui/gridview.h"
#include "ui/longrun.h"
#include "ui/refusals.h"

namespace zelkor::ratingmaker::ui {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

constexpr const char* kHint =
    "Select a game using drop-down  list or double click on game when you are in the UPCOMING section .";

}  // namespace

// Reads the caller's list by position. A shorter list is accepted: missing texts become empty and
// missing numbers 0.
OpeningArgs openingArgs(const QVariantList& a) {
  auto text = [&](int i) {
    return i < a.size() ? std::string(text::trim(a[i].toString().toStdString())) : std::string();
  };
  // A number that is missing or is no number counts as 0.
  auto number = [&](int i) {
    if (i >= a.size()) return 0;
    bool ok = false;
    const double v = a[i].toDouble(&ok);
    // Rounds to the nearest whole number: 1500.6 becomes 1501. Infinity and NaN convert without an
    // error, hence the extra test before rounding.
    return ok && std::isfinite(v) ? int(std::lround(v)) : 0;
  };
  OpeningArgs o;
  o.vlcodmeci = text(0);
  o.vlsezonul = text(1);
  o.vltxtechipa1 = text(2);
  o.vltxtechipa2 = text(3);
  o.vlcodechipa1 = text(4);
  o.vlcodechipa2 = text(5);
  o.vlelohomeo = number(6);
  o.vleloawayo = number(7);
  o.vlformah = number(8);
  o.vlformaa = number(9);
  // A missing or invalid date leaves `vldatameci` at its default.
  if (a.size() > 10) {
    const QDate d = a[10].toDate();
    if (d.isValid()) o.vldatameci = Date::fromYmd(d.year(), d.month(), d.day());
  }
  o.vlscor1 = number(11);
  o.vlscor2 = number(12);
  o.vlscorp1 = number(13);
  o.vlscorp2 = number(14);
  o.vlstare = text(15);
  o.vlratingvlastspn = number(16);
  o.vlratingvlastcmb = number(17);
  o.vlratingvlasteloh = number(18);
  o.vlratingvlasteloa = number(19);
  o.vlratingvlastelodiff = number(20);
  o.vlratingvlasthtft = number(21);
  o.vlupcoming = number(22);
  return o;
}

// Opens the tables, builds the pages, then fills them from `state_`. If opening fails the
// constructor ends early with no child controls, and `exec` refuses to run.
RatingMakerWindow::RatingMakerWindow(Context& ctx, RatingMakerCache& cache, const OpeningArgs& args, QWidget* parent)
    : QDialog(parent), ctx_(ctx), cache_(cache) {
  setObjectName("frmrating");
  setWindowTitle(kWindowCaption);
  // The title bar gets no close button, so the usual ways out are "Return" and Esc.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
  try {
    state_ = openRatingMaker(ctx_, args);
  } catch (const Failure& e) {
    ctx_.prompter().tell(Icon::Error, "Error", e.message());
    return;
  }
  // From here on the tables are open and must be given back; the destructor and `returnToProgram`
  // test this flag.
  opened_ = true;

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  v->addWidget(buildToolbar());
  pages_ = new QTabWidget(this);
  pages_->setObjectName("pagrating");
  pages_->addTab(buildPageOne(), "Rating based on goals scored");
  systems_ = new SystemsPage(ctx_, pages_);
  pages_->addTab(systems_, "-");
  // Nothing enables the second page.
  pages_->setTabEnabled(1, false);
  v->addWidget(pages_, 1);

  auto* statusBar = new QFrame(this);
  statusBar->setObjectName("cntStatusBar");
  statusBar->setFrameShape(QFrame::StyledPanel);
  auto* sh = new QHBoxLayout(statusBar);
  sh->setContentsMargins(4, 1, 4, 1);
  status_ = new QLabel(statusBar);
  status_->setObjectName("lblStatus");
  sh->addWidget(status_, 1);
  bar_ = new QProgressBar(statusBar);
  bar_->setObjectName("cntprogressbar");
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  bar_->setMaximumWidth(260);
  sh->addWidget(bar_);
  v->addWidget(statusBar);
  // The window's computations are not interrupted by Esc.
  progress_ = std::make_unique<zelkor::ui::LongRun>(status_, bar_, ctx_.prompter(), false);
  // No window registry is known yet; `setRegistry` hands it over later.
  systems_->attach(cache_, state_, *progress_, nullptr);
  // The page frame's clicks: page 1 shows the game's controls enabled,
  // page 2 greys them; a disabled tab takes no click.
  connect(pages_, &QTabWidget::tabBarClicked, this, [this](int index) {
    if (index < 0 || !pages_->isTabEnabled(index)) return;
    const bool first = index == 0;
    games_->setEnabled(first);
    game_->setEnabled(first);
    if (QWidget* hint = findChild<QWidget*>("Label1", Qt::FindChildrenRecursively); hint && hint->parent() != systems_)
      hint->setEnabled(first);
  });

  sample_->setSettings(state_.sample);
  sample_->setEloLabel(q(state_.eloLabel));
  game_->setText(q(state_.caption));
  fillPresets();
  // Shows the market table as it was opened; its first computation waits for `activate`.
  rebindGrid();

  // Falls back to the primary screen when there is no parent.
  const QRect screen = (parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  // As tall as the screen allows, up to a height that shows most markets.
  resize(QSize(1180, std::min(900, screen.height() - 40)).boundedTo(screen.size()));

  // Once per opening: the file no longer points at the lost texts.
  if (!state_.lostDescriptions.empty())
    ctx_.prompter().tell(Icon::Warning, "Info", lostDescriptionsText(state_.lostDescriptions, state_.descriptionsFileMissing));
}

RatingMakerWindow::~RatingMakerWindow() {
  // A window released without its Return (the program closing every
  // window) still leaves the tables as Return does.
  if (opened_ && !returned_) {
    // Both pages let go of their tables before those are changed.
    grid_->unbind();
    systems_->unbind();
    try {
      returnRatingMaker(ctx_);
    } catch (const Failure&) {
    }
  }
}

// A window whose opening failed has no controls to show and answers as rejected at once.
int RatingMakerWindow::exec() {
  if (!opened_) return QDialog::Rejected;
  return QDialog::exec();
}

QWidget* RatingMakerWindow::buildToolbar() {
  auto* bar = new QFrame(this);
  bar->setObjectName("cnttoolbar");
  bar->setFrameShape(QFrame::StyledPanel);
  auto* h = new QHBoxLayout(bar);
  auto* texts = new QVBoxLayout;
  game_ = new QLabel("Home team - Away team ", bar);
  game_->setObjectName("lblGame");
  QFont big = game_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  game_->setFont(big);
  auto* hint = new QLabel(kHint, bar);
  hint->setObjectName("Label1");
  hint->setWordWrap(true);
  texts->addWidget(game_);
  texts->addWidget(hint);
  h->addLayout(texts, 1);
  games_ = new QComboBox(bar);
  games_->setObjectName("cmbgames");
  games_->setMaxVisibleItems(15);
  // A list of 15 rows under the box, in every style (some styles lay the
  // whole list over the screen instead).
  games_->setStyleSheet("QComboBox { combobox-popup: 0; }");
  games_->setMinimumContentsLength(34);
  games_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Item 0 is the prompt, so the game at item n is `week_[n - 1]`; `chooseGame` relies on both
  // being filled in the same order.
  games_->addItem(q(kSelectAGame));
  week_ = weekGames(ctx_.tables().at(zelkor::slot::meciuri), cache_.matches, ctx_.clock().today());
  for (const WeekGame& g : week_) games_->addItem(q(g.item));
  games_->setCurrentIndex(0);
  // The box stays narrow beside the caption; its open list shows both
  // names of every game whole.
  zelkor::ui::fitPopupToItems(*games_);
  h->addWidget(games_);
  auto* exportButton = new QPushButton("Export", bar);
  exportButton->setObjectName("cmdExport");
  exportButton->hide();
  h->addWidget(exportButton);
  connect(exportButton, &QPushButton::clicked, this, &RatingMakerWindow::exportSystemList);
  return_ = new QPushButton("Return", bar);
  return_->setObjectName("cmdReturn");
  return_->setAutoDefault(false);
  h->addWidget(return_);
  // `activated` fires for the user's choice, not for `setCurrentIndex`, and also when the item
  // already current is chosen again.
  connect(games_, &QComboBox::activated, this, [this](int index) { chooseGame(index); });
  connect(return_, &QPushButton::clicked, this, &RatingMakerWindow::returnToProgram);
  return bar;
}

// Creates the panels and the grid, then connects their signals. The handlers use all of them, so
// the connections come after the last one is built.
QWidget* RatingMakerWindow::buildPageOne() {
  auto* page = new QWidget(this);
  page->setObjectName("page1");
  auto* h = new QHBoxLayout(page);
  // The controls keep their own width; the grid takes what is left.
  auto* controls = new QWidget(page);
  controls->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  auto* left = new QVBoxLayout(controls);
  left->setContentsMargins(0, 0, 0, 0);
  sample_ = new SamplePanel(controls);
  left->addWidget(sample_);
  goals_ = new DistributionPanel(controls);
  left->addWidget(goals_);
  auto* editing = new QHBoxLayout;
  adjust_ = new AdjustPanel(controls);
  editing->addWidget(adjust_);
  presets_ = new PresetPanel(controls);
  editing->addWidget(presets_, 1);
  // The preset list takes the height the screen leaves.
  left->addLayout(editing, 1);
  h->addWidget(controls);
  grid_ = new zelkor::ui::GridView(page);
  grid_->setObjectName("grdRating");
  grid_->setColumns(marketColumns());
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every column shows, with room for the scroll bar; a larger window
  // gives the grid more rows, not blank columns.
  grid_->setFixedWidth(grid_->columnsWidth(0, 4) + grid_->verticalScrollBar()->sizeHint().width() +
                       2 * grid_->frameWidth() + 2);
  h->addWidget(grid_);
  h->addStretch(1);

  connect(sample_, &SamplePanel::refreshClicked, this, &RatingMakerWindow::computeSample);
  connect(goals_, &DistributionPanel::edited, this, [this](int row, int k, int tenths) {
    // The edit goes straight into the state in tenths, so 24.5 % is stored as 245, and the markets
    // follow at once.
    state_.vpgoals[size_t(row)][size_t(k)] = tenths;
    totalCheck();
  });
  // The view reports a row of its model, while `gridClicked` works with table records, so the row
  // is translated first.
  connect(grid_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { gridClicked(grid_->tableModel().recordAt(index.row())); });
  connect(adjust_, &AdjustPanel::stepClicked, this, [this](int strength, bool plus) {
    pressStrength(Strength(strength), plus ? Direction::Plus : Direction::Minus);
  });
  connect(adjust_, &AdjustPanel::manageClicked, this, &RatingMakerWindow::manageVectors);
  connect(adjust_, &AdjustPanel::resetClicked, this, &RatingMakerWindow::resetToDefault);
  connect(presets_, &PresetPanel::applyClicked, this, &RatingMakerWindow::applyPresets);
  connect(presets_, &PresetPanel::manageClicked, this, &RatingMakerWindow::manageEvents);
  connect(sample_, &SamplePanel::exportClicked, this, &RatingMakerWindow::exportRating);
  return page;
}

// ---- the activation and page 1 ----

void RatingMakerWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimized window is restored;
  // the window then stays where the user put it.
  if (!event->spontaneous()) {
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
    if (screen.isValid()) move(screen.center() - QPoint(width() / 2, height() / 2));
  }
  // Later shows pass through here too, but `activate` does nothing once `vpform` is set.
  activate();
}

void RatingMakerWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // This event also reports the loss of activation, hence the second test. Whichever of this and
  // `showEvent` comes first starts the computation.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}

// Does the opening work once: `vpform` 0 means it is still due, and `resetToDefault` sets it back
// to ask for it again.
void RatingMakerWindow::activate() {
  if (!opened_ || returned_ || state_.vpform != 0) return;
  // Set before the work, because a message box closing during the computation activates the window
  // again and would start a second round.
  state_.vpform = 1;
  resetControls();
  // Comes after `resetControls`, which turns the spinners white and would wipe the mark.
  if (football::isPlayed(state_.vpstare)) showPlayedScore();
  computeSample();
}

// Brings the colours, strength levels and preset selection back to their starting look. The goal
// shares are left alone; `computeSample` replaces them.
void RatingMakerWindow::resetControls() {
  goals_->resetColours();
  sample_->resetColours();
  // The levels in the state are reset first, as the panel is drawn from them.
  resetLevels(state_);
  adjust_->showLevels(state_.levels, true);
  fillPresets();
}

void RatingMakerWindow::showPlayedScore() { goals_->markScore(state_.vpscor1, state_.vpscor2); }

// Computes the shares from the settings now shown in the sample panel. After a refusal the state,
// the spinners and the counts all keep their former values.
void RatingMakerWindow::computeSample() {
  const SampleSettings settings = sample_->settings();
  SampleResult r;
  if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Error", [&] {
        r = ratingmaker::computeSample(ctx_.tables().at(zelkor::slot::meciuri), cache_.matches,
                                       sampleOptions(state_, settings), *progress_);
      }))
    return;
  // Moves the result into `state_`, from which both the spinners and the markets are then fed.
  takeSample(state_, r, settings.type);
  goals_->setGoals(state_.vpgoals);
  sample_->showCounts(r.played, r.games);
  totalCheck();
}

// The common last step after the shares change: recomputes the markets, shows the row totals and
// binds the grid again.
void RatingMakerWindow::totalCheck() {
  grid_->unbind();
  // Gives the totals a value of their own, so they can be shown even when the recompute is refused
  // and `t` is not replaced.
  TotalCheck t = checkTotals(state_.vpgoals[0], state_.vpgoals[1]);
  // A refusal leaves the market table as it was, shown again before the
  // box; a fault (a failed write) is the error handler's.
  zelkor::ui::runTellingRefusals(
      ctx_.prompter(), "Error", [&] { t = recomputeMarkets(ctx_, state_, cache_.offers); }, [&] { rebindGrid(); });
  goals_->showTotals(t);
  rebindGrid();
}

// Binds the grid to `rating0` afresh and puts the view back where it was. With `currentLevel` 0
// the same record number stays current; otherwise the record with that `level1` becomes current.
void RatingMakerWindow::rebindGrid(int currentLevel) {
  Table* rating0 = ctx_.tables().find(slot::rating0);
  if (!rating0) return;
  // Read before the unbinding, which would lose both the scroll position and the current record.
  const int scroll = grid_->verticalScrollBar()->value();
  const int current = grid_->currentRecord();
  grid_->unbind();
  grid_->bind(*rating0);
  grid_->verticalScrollBar()->setValue(scroll);
  if (currentLevel > 0) {
    // The clicked group's header that now shows.
    const Field level1 = rating0->field("level1");
    const int rec = rating0->locate([&](int r) { return storedInt(*rating0, level1, r) == currentLevel; });
    // `locate` gives 0 when no row has this level, and then no record is made current.
    if (rec) grid_->setCurrentRecord(rec);
  } else if (current > 0 && current <= rating0->recordCount()) {
    grid_->setCurrentRecord(current);
  }
  // Making a record current can scroll the grid to it, so the position is set once more.
  grid_->verticalScrollBar()->setValue(scroll);
}

// Folds or unfolds the group of the clicked row. The change is made in `rating`, and `rating0`,
// which the grid shows, is filled again from it.
void RatingMakerWindow::gridClicked(int rec) {
  Table* rating0 = ctx_.tables().find(slot::rating0);
  if (!rating0 || rec < 1 || rec > rating0->recordCount()) return;
  const int level = storedInt(*rating0, rating0->field("level1"), rec);
  // Level 0 names no group, so a click on such a row changes nothing.
  if (level == 0) return;
  grid_->unbind();
  zelkor::ui::runTellingRefusals(
      ctx_.prompter(), "Error",
      [&] {
        Table& rating = ctx_.tables().at(slot::rating);
        if (foldGroup(rating, level)) refillDisplay(rating, *rating0);
      },
      [&] { rebindGrid(level); });
  rebindGrid(level);
}

void RatingMakerWindow::chooseGame(int position) {
  // Position 0 is the prompt. Position 3 stands for `week_[2]`.
  if (position < 1 || position > int(week_.size())) return;
  // The qualified name reaches the free function; the bare one would find this method.
  const bool found = ratingmaker::chooseGame(ctx_.tables().at(zelkor::slot::meciuri), week_[size_t(position - 1)], state_);
  {
    const QSignalBlocker quiet(games_);
    // The box goes back to its prompt whether or not the game was found; the caption label shows
    // which game is loaded.
    games_->setCurrentIndex(0);
  }
  if (!found) return;
  game_->setText(q(state_.caption));
  // From here on the order matters: `chooseGame` has filled `state_` with the new game, and the
  // reset and the sample both read it.
  sample_->setEloLabel(q(state_.eloLabel));
  resetControls();
  computeSample();
}

// ---- page 1's editing half ----

void RatingMakerWindow::pressStrength(Strength strength, Direction direction) {
  // A step that is not taken changes nothing, so the spinners and the market table need no update.
  if (!ratingmaker::strengthStep(state_, strength, direction)) return;
  adjust_->showLevel(strength, state_.levels[size_t(strength)], false);
  // Each strength acts on one of the two rows, so the other row's spinners are left as they are.
  const int row = infoOf(strength).row;
  goals_->setRow(row, state_.vpgoals[size_t(row)]);
  totalCheck();
}

void RatingMakerWindow::resetToDefault() {
  // Clearing the mark makes `activate` run the whole opening work again, and the new sample
  // replaces shares the user edited.
  state_.vpform = 0;
  activate();
}

namespace {

// Centred on the screen of the window that opens it.
void centre(QDialog& d, QWidget* over) {
  // The dialog must have its final size before its centre can be worked out.
  d.adjustSize();
  const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
  if (screen) d.move(screen->availableGeometry().center() - QPoint(d.width() / 2, d.height() / 2));
}

}  // namespace

void RatingMakerWindow::manageVectors() {
  StrengthDialog d(ctx_, state_, this);
  centre(d, this);
  // Nothing is recomputed: saved vectors act from the next step.
  d.exec();
}

void RatingMakerWindow::manageEvents() {
  Table* ratingev = ctx_.tables().find(slot::ratingev);
  if (!ratingev) return;
  {
    // The inner block ends the dialog, and with it the dialog's book on `ratingev`, before the
    // list is read again.
    EventsDialog d(ctx_, *ratingev, this);
    centre(d, this);
    d.exec();
  }
  // Needed however the dialog was closed, because its changes are stored as they are made.
  fillPresets();
}

void RatingMakerWindow::fillPresets() {
  Table* ratingev = ctx_.tables().find(slot::ratingev);
  // Without the events table the list is emptied. The names come in the book's order, so a list
  // position is also the event's position in the book.
  presets_->fill(ratingev ? EventsBook(*ratingev).names() : std::vector<std::string>{});
}

void RatingMakerWindow::applyPresets() {
  Table* ratingev = ctx_.tables().find(slot::ratingev);
  if (!ratingev) return;
  // The selected positions become effects through the book, and `applyEvents` moves levels and
  // shares in `state_`; the rest of the method redraws what moved.
  const AppliedEvents a = applyEvents(state_, EventsBook(*ratingev).effectsOf(presets_->selectedPositions()));
  if (a.changed == 0) return;
  for (int i = 0; i < kStrengths; ++i)
    if (a.steps[size_t(i)] != 0) adjust_->showLevel(Strength(i), state_.levels[size_t(i)], false);
  for (int row = 0; row < 2; ++row)
    if (a.rowChanged[row]) goals_->setRow(row, state_.vpgoals[size_t(row)]);
  // The market table is a function of the distributions: one recompute
  // at the end gives what one per press would.
  totalCheck();
}

void RatingMakerWindow::exportRating() {
  TableStore& store = ctx_.tables();
  // A market table that is not as shipped is refused before anything is
  // appended, in the engine's words; a fault (a customer table that does
  // not open, a failed append) is the error handler's. The spreadsheet's
  // own failure is the export's (export/service.h).
  zelkor::ui::runTellingRefusals(ctx_.prompter(), "Export", [&] {
    // The rows are built first, so a refusal here leaves the customer table untouched.
    const CustomerRows rows = buildExportRows(state_, store.at(slot::rating));
    ensureCustomerTable(store);
    // The table must stay open until `runExport` returns: the job writes from it, and
    // `beforeWrite` refers to `imbrek` itself.
    const OpenFor imbrek(store, slot::imbrek, tbl::imbrek);
    if (!imbrek) throw Failure(err::FileMissing, "The customer table " + store.pathFor(tbl::imbrek).string() + " is missing.");
    appendExportRows(imbrek.get(), rows);
    exporting::ExportJob job = exporting::tableJob(imbrek.get(), "ZelkorExportRating.xls");
    job.noticeTitle = "Info.";
    job.noticeText = "Seems to be OK !";
    // The earlier rows go only once a file is chosen: a cancelled dialog
    // keeps them.
    if (sample_->deleteEarlier()) job.beforeWrite = [&imbrek] { keepLastRows(imbrek.get(), 2); };
    exporting::runExport(ctx_.prompter(), ctx_.files(), std::move(job));
  });
}

void RatingMakerWindow::setRegistry(zelkor::ui::WindowRegistry* registry) { systems_->setRegistry(registry); }

void RatingMakerWindow::exportSystemList() {
  // `pages_` is null when the opening failed. The first page has its own export, so nothing
  // happens there.
  if (!pages_ || pages_->currentIndex() == 0) return;
  // The names serve both as lookup keys and as column headings, and their order is the order of
  // the sheet's columns.
  static constexpr const char* kFields[] = {"sezonul", "datameci", "etapa",    "txtechipa1", "txtechipa2",
                                            "scor1",   "scor2",    "scorp1",   "scorp2",     "home",
                                            "away",    "cotaa",    "cotae",    "cotad",      "cotao",
                                            "cotau",   "elohomeo", "eloawayo", "formah",     "formaa"};
  exporting::guarded(ctx_.prompter(), [&] {
    const Table& list = ctx_.tables().at(slot::meciurigridrs21);
    exporting::ExportJob job;
    job.question = "This option will export current system rating results to an Excel file!";
    job.proposedName = "ZelkorRatingTable.xls";
    job.rows = list.count();
    job.columns = int(std::size(kFields));
    // The callback refers to `list`, which stays valid because the job is run inside the same
    // block.
    job.write = [&list](exporting::Sheet& sheet) {
      std::vector<Field> fields;
      std::vector<std::string> names;
      for (const char* f : kFields) {
        fields.push_back(list.field(f));
        names.push_back(f);
      }
      sheet.header(names);
      // One row buffer is used again for each record; every cell is overwritten before the row is
      // written.
      std::vector<Cell> cells(fields.size());
      list.forEach([&](int r) {
        for (size_t i = 0; i < fields.size(); ++i) cells[i] = tableCell(list, fields[i], r);
        sheet.row(cells);
      });
    };
    exporting::runExport(ctx_.prompter(), ctx_.files(), std::move(job));
  });
}

// ---- Return and every other way out ----

void RatingMakerWindow::returnToProgram() {
  if (!opened_ || returned_) return;
  // Set before the work, so that a close event or the destructor coming after it does not empty
  // the tables again.
  returned_ = true;
  grid_->unbind();
  systems_->unbind();
  try {
    returnRatingMaker(ctx_);
  } catch (const Failure& e) {
    // The failure is told, but the window still closes below; the user is not held in it.
    ctx_.prompter().tell(Icon::Error, "Error", "The rating maker's lists could not be emptied.\n\n" + e.message());
  }
  done(QDialog::Accepted);
}

// Esc ends here. It takes the same way as "Return", so the tables are given back and the result is
// `Accepted`.
void RatingMakerWindow::reject() { returnToProgram(); }

void RatingMakerWindow::closeEvent(QCloseEvent* event) {
  // A close that comes from outside does the same clean-up first; after "Return" there is nothing
  // left to do and the event is just accepted.
  if (opened_ && !returned_) returnToProgram();
  event->accept();
}

}  // namespace zelkor::ratingmaker::ui
