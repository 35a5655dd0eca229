/*
 * Builds the row of odds tools and ties its controls to the stored state, two background transfers
 * and the page's grid. Both downloads take the same path: a guard against a second start,
 * everything the worker needs gathered beforehand, a worker that only fetches, and a completion
 * that installs the result and refreshes the grid. Choosing a bookmaker or an order stores the
 * choice and then takes the odds button's path. The recalculating buttons hand a set of step
 * callbacks to the shared refresh routines, the full set adding the view resets that the short one
 * leaves out.
 */
#include "upcoming/ui/upcomingrefresh.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <optional>

#include "data/odds.h"
#include "data/servers.h"
#include "data/shippedtables.h"
#include "data/upcominglist.h"
#include "platform/archiver.h"
#include "platform/text.h"
#include "ui/backgroundtransfer.h"
#include "ui/fitwidth.h"
#include "ui/flashbutton.h"
#include "ui/spinbox.h"
#include "upcoming/grid/columns.h"
#include "upcoming/refresh/livescores.h"
#include "upcoming/refresh/oddsrefresh.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/panels/lastfivebar.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::ui {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }

// Codes and names are paired by index: the box is filled from the names, and the chosen index
// picks the code to store. Both arrays must keep the same order.
constexpr std::array<std::string_view, 2> kOrderCodes = {"Last", "First"};
constexpr std::array<std::string_view, 2> kOrderNames = {"Last odds", "First odds"};

// The grid's odds columns 52-61 ("O 0.5" ... "NG").
constexpr int kFirstMarketColumn = 52, kLastMarketColumn = 61;

// The three notes of the "?" buttons.
constexpr std::string_view kStatsHelp =
    "Please note!\n\nThe statistics columns show, under each view button: \"Stats\" the match statistics of "
    "the finished games (shots, shots on target, corners, fouls, cards, ball possession), \"+ S\" the positive "
    "streaks (won, draw, scored, over ...) and \"- S\" the negative streaks of both teams. The figures follow "
    "the venue style (\"H vs A\", \"H + A\") and the period (first half, second half, full time) set on the "
    "right-hand panel.";
constexpr std::string_view kNameHelp =
    "Please note!\n\nThe box names the configuration saved in the chosen location. At location 0 it finds a "
    "team in the grid: type a part of its name.";
constexpr std::string_view kLoadHelp =
    "Please note!\n\nUse the load buttons after the red Reset button. \"Load\" puts the saved configuration of "
    "the chosen location back into the page; \"Load&Run\" loads it and computes every value column it "
    "switches on. Remember to back up your files from the SETTINGS page.";

// The grid column that shows `result`.
int resultColumn() {
  // Looked up by field, so the result column may move in the column list. The number counts from
  // 1, and the caller subtracts 1 for the grid's index.
  for (const UpcomingColumn& c : upcomingColumns())
    if (c.field == "result") return c.number;
  // The fallback is 1 rather than 0 so that the caller's subtraction still gives a valid index.
  return 1;
}

}  // namespace

// One odds refresh in flight: what the worker fills and the row to go back to.
struct OddsJob {
  // Shared by the worker's closure and the completion, which reads the fetch after the worker has
  // filled it. A record of 0 fails the range test in finishOdds, so no row is restored then.
  odds::OddsFetch fetch;
  int record = 0;
  int scroll = 0;
};

// The page is the QObject parent and deletes this object. The context, the page and the button are
// held by reference and must outlive it.
UpcomingRefresh::UpcomingRefresh(Context& ctx, UpcomingPage& page, QPushButton& refreshButton)
    : QObject(&page), ctx_(ctx), page_(page), refresh_(refreshButton) {
  odds_ = new zelkor::ui::BackgroundTransfer(this);
  odds_->setEscScope(&page);
  live_ = new zelkor::ui::BackgroundTransfer(this);
  live_->setEscScope(&page);
  oddsBounds_.timeouts = odds::kOddsTimeouts;
  liveBounds_.timeouts = {60, 60};
  refresh_.setToolTip(q(kRefreshTip));
  // The null signal arguments drop every earlier connection of clicked, whoever receives it, so a
  // click runs refreshAll and nothing else.
  disconnect(&refresh_, &QPushButton::clicked, nullptr, nullptr);
  connect(&refresh_, &QPushButton::clicked, this, [this] { refreshAll(); });
  // The bar comes before applyRefreshMode, which already uses cmdrefresh1_ and the note buttons.
  bar_ = buildBar();
  applyRefreshMode();
}

UpcomingRefresh::~UpcomingRefresh() = default;

// The returned widget has no parent yet and is taken over by the layout it is put in. The controls
// get their parent when a layout of the bar adds them.
QWidget* UpcomingRefresh::buildBar() {
  auto* bar = new QWidget;
  bar->setObjectName("oddsTools");
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    return b;
  };
  row->addWidget(new QLabel(" Odds "));
  cmbbookie_ = new QComboBox;
  cmbbookie_->setObjectName("cmbbookie");
  // A box index is also an index into kBookmakers. chooseBookie and initSelectors both rely on
  // this, so the items must not be sorted or filtered.
  for (const odds::Bookmaker& b : odds::kBookmakers) cmbbookie_->addItem(q(b.name));
  cmboddsorder_ = new QComboBox;
  cmboddsorder_->setObjectName("cmboddsorder");
  for (std::string_view name : kOrderNames) cmboddsorder_->addItem(q(name));
  cmdoddsrefresh_ = button("cmdoddsrefresh", "Refresh");
  cmdoddsrefresh_->setToolTip(q(kOddsRefreshTip));
  auto* market = new QWidget;
  market->setObjectName("cntmarket");
  auto* marketRow = new QHBoxLayout(market);
  marketRow->setContentsMargins(0, 0, 0, 0);
  markets_ = button("cmdapplyhome", "More markets");
  marketRow->addWidget(markets_);
  spnstreaks_ = new zelkor::ui::SpinBox;
  spnstreaks_->setObjectName("spnstreaks");
  // The range goes first, so that a stored value is held to 1 to 30 when it is set.
  spnstreaks_->setRanges(1, 30);
  spnstreaks_->setValue(ctx_.state().upcoming.vpupcomingstreaks);
  spnstreaks_->setToolTip("Streaks from this length on are painted green.");
  cmdrefreshresults_ = button("cmdrefreshresults", "Refresh the score");
  cmdrefresh1_ = button("cmdrefresh1", "Refresh");
  cmdrefresh1_->setToolTip(q(kRefreshTip));
  cmdrefresh1_->hide();  // shown while the grid fills the page
  for (QWidget* w : std::initializer_list<QWidget*>{cmbbookie_, cmboddsorder_, cmdoddsrefresh_, market,
                                                   new QLabel(" Streaks "), spnstreaks_, cmdrefreshresults_})
    row->addWidget(w);
  // The saved configurations join this row: at 1366 pixels beside the
  // league tree it has no pixel to spare.
  row->setSpacing(3);
  for (QPushButton* b : {cmdoddsrefresh_, cmdrefresh1_, cmdrefreshresults_}) zelkor::ui::fitToCaptions(*b);
  // Both captions are given because marketsClicked swaps them on the same button.
  zelkor::ui::fitToCaptions(*markets_, {"More markets", "Less markets"});
  const bool help = ctx_.state().options.vphelpbutton == 1;
  for (const auto& [name, note] : {std::pair{"Command2", kStatsHelp}, std::pair{"Command3", kNameHelp},
                                   std::pair{"Command4", kLoadHelp}}) {
    QPushButton* b = button(name, "?");
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(" ? ") + 10);
    b->setVisible(help);
    notes_.push_back(b);
    // The note is copied into the closure, since the loop's binding refers to a temporary list.
    // The text it views is a constant and lasts as long as the program.
    connect(b, &QPushButton::clicked, this,
            [this, note = note] { ctx_.prompter().tell(Icon::Information, "Info.", note); });
    row->addWidget(b);
  }
  // The stretch keeps the tools together on the left and puts the short "Refresh" at the right
  // end.
  row->addStretch(1);
  row->addWidget(cmdrefresh1_);

  // Runs before the connections, so the first filling reaches no handler. On later runs the boxes
  // stay quiet too, because Qt sends activated only for a user's choice, not for setCurrentIndex.
  initSelectors();
  connect(cmbbookie_, &QComboBox::activated, this, &UpcomingRefresh::chooseBookie);
  connect(cmboddsorder_, &QComboBox::activated, this, &UpcomingRefresh::chooseOrder);
  connect(cmdoddsrefresh_, &QPushButton::clicked, this, &UpcomingRefresh::refreshOdds);
  connect(markets_, &QPushButton::clicked, this, &UpcomingRefresh::marketsClicked);
  connect(spnstreaks_, &QSpinBox::valueChanged, this, &UpcomingRefresh::streaksChanged);
  connect(cmdrefreshresults_, &QPushButton::clicked, this, &UpcomingRefresh::refreshScores);
  connect(cmdrefresh1_, &QPushButton::clicked, this, [this] { refreshShort(); });
  return bar;
}

// The selectors' Init: the keys read, a missing one appended with its
// default; a stored code outside the list selects nothing.
void UpcomingRefresh::initSelectors() {
  auto& up = ctx_.state().upcoming;
  // While the settings table is closed, the codes already in the state are used and no key is read
  // or appended.
  if (ctx_.tables().isOpen(zelkor::slot::settings)) {
    up.vpbookie = ctx_.settings().settingsensure("Bookie", "365");
    up.vpoddsorder = ctx_.settings().settingsensure("OddsOrder", "Last");
  }
  int bookie = -1, order = -1;
  for (size_t i = 0; i < odds::kBookmakers.size(); ++i)
    if (text::trim(up.vpbookie) == odds::kBookmakers[i].code) bookie = int(i);
  // "Last" gives index 0 and "First" 1. The comparison is case-sensitive, so "first" matches
  // neither and leaves -1, which clears the box's selection.
  for (size_t i = 0; i < kOrderCodes.size(); ++i)
    if (text::trim(up.vpoddsorder) == kOrderCodes[i]) order = int(i);
  cmbbookie_->setCurrentIndex(bookie);
  cmboddsorder_->setCurrentIndex(order);
  // Without the blocker setValue would send valueChanged, and streaksChanged would repaint the
  // grid and take the focus.
  const QSignalBlocker b(spnstreaks_);
  spnstreaks_->setValue(up.vpupcomingstreaks);
}

// A change stores the key and the variable first, then runs the whole refresh.
void UpcomingRefresh::chooseBookie(int index) {
  if (index < 0 || index >= int(odds::kBookmakers.size())) return;
  ctx_.state().upcoming.vpbookie = std::string(odds::kBookmakers[size_t(index)].code);
  ctx_.settings().settingswrite("Bookie", ctx_.state().upcoming.vpbookie);
  // While a download runs this returns at once, so the choice is stored but starts no second
  // download.
  refreshOdds();
}

void UpcomingRefresh::chooseOrder(int index) {
  if (index < 0 || index >= int(kOrderCodes.size())) return;
  ctx_.state().upcoming.vpoddsorder = std::string(kOrderCodes[size_t(index)]);
  ctx_.settings().settingswrite("OddsOrder", ctx_.state().upcoming.vpoddsorder);
  refreshOdds();
}

// The threshold only decides the painting, so a repaint is enough and no column is recalculated.
// The value goes into the state; no settings key is written here.
void UpcomingRefresh::streaksChanged(int value) {
  ctx_.state().upcoming.vpupcomingstreaks = value;
  zelkor::ui::GridView* grid = page_.grid();
  const int current = grid->currentRecord();
  grid->viewport()->update();
  // The frozen columns are a view of their own, which the update of the main viewport does not
  // reach.
  if (grid->frozenView()) grid->frozenView()->viewport()->update();
  grid->setFocus();
  // The row read before the focus change is set again only if the list is open and still has that
  // record.
  if (current > 0 && ctx_.tables().isOpen(slot::meciuriupcoming) &&
      current <= ctx_.tables().at(slot::meciuriupcoming).recordCount())
    grid->setCurrentRecord(current);
}

void UpcomingRefresh::marketsClicked() {
  // The caption is the only record here of whether the columns are shown. New wording has to be
  // changed in this test, in the swap below and in the captions fitted in buildBar.
  const bool show = markets_->text() == "More markets";
  markets_->setText(show ? "Less markets" : "More markets");
  // Column numbers count from 1 and the grid's indexes from 0, so 52 to 61 become 51 to 60.
  for (int n = kFirstMarketColumn; n <= kLastMarketColumn; ++n) page_.grid()->setColumnHidden(n - 1, !show);
}

// The two downloads do not exclude each other: refreshOdds tests only odds_ and refreshScores only
// live_.
bool UpcomingRefresh::busy() const { return odds_->running() || live_->running(); }

// ---- the odds ----

void UpcomingRefresh::refreshOdds() {
  if (odds_->running()) return;
  // Shared ownership keeps the job alive after this method returns, until both closures are gone.
  auto job = std::make_shared<OddsJob>();
  zelkor::ui::GridView* grid = page_.grid();
  // Row and scroll position are read before the view is switched, so they describe what the user
  // was looking at.
  job->record = grid->currentRecord();
  job->scroll = grid->verticalScrollBar()->value();
  if (page_.showNormalView) page_.showNormalView();
  else page_.standardColumnOrder();
  job->fetch = odds::prepareOddsFetch(ctx_);
  // With the list open the history is cleaned on its way in, and the
  // staged file is only read.
  job->fetch.rewriteOnInstall = ctx_.tables().isOpen(slot::meciuriupcoming);
  // The worker gets these pointers and the job, not the context or this object, so it has no way
  // to the tables. The three services must outlive the transfer.
  Files* files = &ctx_.files();
  Transfer* transfer = &ctx_.transfer();
  Archiver* archiver = &ctx_.archiver();
  ctx_.progress().status("Downloading the odds. Press ESC to cancel!");
  odds_->start([files, transfer, archiver, job](const TransferOptions& options) {
    odds::fetchOdds(*files, *transfer, *archiver, job->fetch, options);
  }, oddsBounds_, [this, job](std::exception_ptr failure) { finishOdds(job, failure); });
}

// A null failure means the worker succeeded. Its exception is rethrown inside the try block, so
// failures of the download and of the installation share one handler.
void UpcomingRefresh::finishOdds(const std::shared_ptr<OddsJob>& job, std::exception_ptr failure) {
  ctx_.progress().status("");
  auto refused = [this](const odds::OddsFailure& f) {
    if (f.cancelled()) return;  // the user's own stop: nothing to tell
    if (f.step() == odds::OddsStep::Download)
      ctx_.prompter().tell(Icon::Warning, std::string(kOddsNotUpdatedTitle), kOddsNotUpdated);
    else
      ctx_.prompter().tell(Icon::Error, std::string(kOddsCannotUpdateTitle), kOddsCannotUpdate);
  };
  const bool listOpen = ctx_.tables().isOpen(slot::meciuriupcoming);
  std::optional<Table> cleaned;
  try {
    if (failure) std::rethrow_exception(failure);
    if (listOpen)
      cleaned = installCleanedOdds(ctx_, job->fetch);
    else
      odds::installOdds(ctx_, job->fetch);
  } catch (const odds::OddsFailure& f) {
    // The job's files are dropped before the user is told. A cancelled refresh shows no message
    // but still sends the signal with false.
    odds::discardOdds(ctx_.files(), job->fetch);
    refused(f);
    emit oddsRefreshed(false);
    return;
  }
  if (listOpen) {
    zelkor::ui::GridView* grid = page_.grid();
    // The grid lets go of the list while its tables are being changed. Every way out of this block
    // binds it again, the exception's included.
    grid->unbind();
    try {
      refreshOddsTables(ctx_, std::move(cleaned));
    } catch (...) {
      page_.rebindGrid();
      throw;
    }
    page_.rebindGrid();
    const int count = ctx_.tables().at(slot::meciuriupcoming).recordCount();
    // The refreshed list may be shorter: a saved record 40 is not restored in a list of 35.
    if (job->record >= 1 && job->record <= count) {
      grid->setCurrentRecord(job->record);
      // The scroll position comes last, because making a record current can itself scroll the
      // grid.
      grid->verticalScrollBar()->setValue(job->scroll);
    }
    grid->setFocus();
  }
  emit oddsRefreshed(true);
}

// ---- the live scores ----

void UpcomingRefresh::refreshScores() {
  if (live_->running()) return;
  std::string remote;
  // The call also fills in the remote path. Server, path and target are then captured by value, so
  // later changes of the settings do not touch a running download.
  const FtpServer server = liveDataServer(ctx_, &remote);
  if (!hasAccount(server)) {
    ctx_.prompter().tell(Icon::Information, std::string(kLiveNotAvailableTitle), kLiveNotAvailable);
    return;
  }
  Files* files = &ctx_.files();
  Transfer* transfer = &ctx_.transfer();
  const Path target = ctx_.folders().work / ctx_.state().server.vpdestinlivegoals;
  live_->start(
      [files, transfer, server, remote, target](const TransferOptions& options) {
        DownloadOptions d;
        // Assigns only the TransferOptions part, which leaves the other members of the download
        // options as constructed.
        static_cast<TransferOptions&>(d) = options;
        // The check gets the temporary file, so a file that is no live table is refused before it
        // can replace the target.
        d.check = [files](const Path& temporary) { checkLiveScoreFile(*files, temporary); };
        transfer->download(server, remote, target, d);
      },
      liveBounds_,
      [this, target](std::exception_ptr failure) {
        // Only flash sends scoresRefreshed, so a cancel and the branches with a message end
        // without that signal.
        if (failure) {
          try {
            std::rethrow_exception(failure);
          } catch (const TransferFailure& f) {
            if (f.kind() == TransferError::Cancelled) return;
            // A file that is no live table: the red face, the old file stays.
            if (f.kind() == TransferError::BadFile) return flash(false);
            ctx_.prompter().tell(Icon::Information, std::string(kLiveNotAvailableTitle), kLiveNotAvailable);
            return;
          } catch (const std::exception&) {
            ctx_.prompter().tell(Icon::Information, std::string(kLiveNotAvailableTitle), kLiveNotAvailable);
            return;
          }
        }
        // The list may have been closed while the download ran; then there is nothing to write the
        // scores into.
        if (!ctx_.tables().isOpen(slot::meciuriupcoming)) return flash(false);
        const LiveScoresOutcome out = applyLiveScores(ctx_, target);
        page_.grid()->valuesChanged({resultColumn() - 1});
        flash(out.readable);
      });
}

void UpcomingRefresh::flash(bool green) {
  zelkor::ui::flashButton(cmdrefreshresults_, green ? QColor(0, 255, 0) : QColor(255, 0, 0), faceMs_);
  emit scoresRefreshed(green);
}

// ---- the recalculating buttons ----

void UpcomingRefresh::applyRefreshMode() {
  // Only the value 1 disables the buttons; any other value leaves them enabled.
  const bool on = ctx_.state().upcoming.vpupcomingrefresh != 1;
  refresh_.setEnabled(on);
  cmdrefresh1_->setEnabled(on);
  for (QPushButton* b : notes_) b->setVisible(ctx_.state().options.vphelpbutton == 1);
}

// Visibility is separate from the enabled state, so a visible button may be disabled. refreshShort
// tests for that.
void UpcomingRefresh::showShortRefresh(bool on) { cmdrefresh1_->setVisible(on); }

// The short set leaves resetView, multiSelectionOff and customColumnsOff unset. All callbacks
// capture this object, so the set must not outlive it.
RefreshSteps UpcomingRefresh::steps(bool full) {
  RefreshSteps s;
  s.standardOrder = [this] { page_.standardColumnOrder(); };
  if (full) {
    s.resetView = [this] {
      page_.standardColumnOrder();
      if (page_.showNormalView) page_.showNormalView();
      zelkor::ui::TableModel& model = page_.grid()->tableModel();
      // The captions go to columns 9 to 13: "1" lands on index 8 and "U 2.5" on index 12.
      int n = 9;
      for (const char* caption : {"1", "X", "2", "O 2.5", "U 2.5"})
        model.changeColumn(n++ - 1, [&](zelkor::ui::GridColumn& c) { c.caption = caption; });
      if (page_.lastFive()) page_.lastFive()->reset();
    };
    s.multiSelectionOff = [this] { page_.multiSelectionOff(); };
    s.customColumnsOff = [this] { page_.setCustomColumns(false); };
  }
  // The page's hook is optional; without one the step answers false.
  s.offerPrivateExport = [this, full] { return page_.privateExportOffer && page_.privateExportOffer(full); };
  s.showColumn = [this](int k) {
    Builder& model = page_.builders()->model();
    for (bool home : {true, false}) {
      model.slotChanged(home, k);
      model.dropRun();  // the refresh runs the engine itself
    }
    page_.builders()->sync();
  };
  // Only a stopped run reports false; any other end counts as done.
  s.run = [this] { return page_.run(0).end != RunOutcome::End::Stopped; };
  return s;
}

// The test matters for calls from code, since a disabled button sends no clicks. The outcome is
// then a default one and no step has run.
RefreshOutcome UpcomingRefresh::refreshAll() {
  if (!refresh_.isEnabled()) return {};
  return runRefreshAll();
}

RefreshOutcome UpcomingRefresh::runRefreshAll() {
  const auto& cols = ctx_.state().upcomingColumns;
  // The column loop's runs paint the list once, after the last: the hold
  // begins at the first run, after the view reset and the export's offer.
  std::optional<UpcomingPage::GridPaintHold> hold;
  RefreshSteps s = steps(true);
  // The original run callback is moved into the wrapper. The hold is captured by reference and
  // declared before the steps, so it outlives them.
  s.run = [&hold, this, run = std::move(s.run)] {
    if (!hold) hold.emplace(page_);
    return run();
  };
  const RefreshOutcome out =
      fullRefresh(s, cols.vpcolumnsh, cols.vpcolumnsa, page_.builders() && page_.builders()->calculateAll);
  // The hold ends before the message opens, so the grid is free to paint behind it. If no run took
  // place there is nothing to release.
  hold.reset();
  if (out.viewResetFailed)
    ctx_.prompter().tell(Icon::Warning, std::string(kViewResetFailedTitle), kViewResetFailed);
  return out;
}

RefreshOutcome UpcomingRefresh::refreshShort() {
  if (!cmdrefresh1_->isEnabled()) return {};
  return shortRefresh(steps(false));
}

}  // namespace zelkor::upcoming::ui
