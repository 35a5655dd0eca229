/*
 * Offers two lists from which a reference game is picked, one filled from the stored matches and
 * one from a downloaded live file, and sets up the window around the picked game. In both, a
 * refresh fills the list and choose() turns a row into a game code, odds, filters and condition
 * rows, then runs a calculation when the shared option is on. Both write the code and the odds
 * into the window's one AgsState, so the last choice made in either list wins. A live refresh that
 * brings a new list goes through choose() by itself, while a refreshed played list waits for a
 * pick.
 */
#include "advancedgoals/ui/referencegames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QScopedValueRollback>
#include <QTimer>

#include "advancedgoals/tables.h"
#include "advancedgoals/ui/agswindow.h"
#include "advancedgoals/ui/conditionrows.h"
#include "advancedgoals/ui/controls.h"
#include "advancedgoals/ui/filtercontrols.h"
#include "advancedgoals/ui/goalpages.h"
#include "advancedgoals/ui/marketspanel.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/livedownload.h"
#include "data/settings.h"
#include "ui/backgroundtransfer.h"
#include "ui/flashbutton.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::advancedgoals::ui {

namespace {

// Each listed game carries its kind and record number beside its text, so choose() tells games
// from headings without reading the wording.
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kRecordRole = Qt::UserRole + 2;

QDate toQDate(Date d) { return QDate(d.year(), d.month(), d.day()); }
Date fromQDate(const QDate& d) { return Date::fromYmd(d.year(), d.month(), d.day()); }

QDateEdit* datePicker(const char* name, Date value) {
  auto* e = new QDateEdit(toQDate(value));
  e->setObjectName(name);
  e->setCalendarPopup(true);
  e->setDisplayFormat("dd/MM/yyyy");
  return e;
}

}  // namespace

PlayedGames::PlayedGames(Context& ctx, AgsWindow& window, QWidget* parent)
    : QWidget(parent), ctx_(ctx), window_(window) {
  setObjectName("cntplayedgames");
  const Date yesterday = ctx_.clock().today().addDays(-1);
  date1_ = datePicker("date1", yesterday);
  date2_ = datePicker("date2", yesterday);
  spnminplayed_ = spinBox("spnminplayed", 1, 90, 45);
  cmdrefresh1_ = button("Refresh", "cmdrefresh1");
  command8_ = button("?", "Command8");
  command8_->setVisible(ctx_.state().options.vphelpbutton == 1);
  chkcalculate_ = new QCheckBox("Calculate after refresh ");
  chkcalculate_->setObjectName("chkcalculate");
  // Set before `toggled` is connected below, so restoring the option does not write it back to the
  // settings.
  chkcalculate_->setChecked(ctx_.state().options.vpoptioncalculateadvgoals == 1);
  cmbplayedgames_ = new QComboBox;
  cmbplayedgames_->setObjectName("cmbplayedgames");
  cmbplayedgames_->setMaxVisibleItems(25);
  cmbplayedgames_->setMinimumContentsLength(16);
  cmbplayedgames_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  showPrompt();

  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  auto* top = new QHBoxLayout;
  top->addWidget(date1_);
  top->addWidget(date2_);
  top->addWidget(label("Min:"));
  top->addWidget(spnminplayed_);
  top->addWidget(cmdrefresh1_);
  top->addWidget(command8_);
  top->addStretch(1);
  g->addLayout(top, 0, 0);
  g->addWidget(cmbplayedgames_, 1, 0);
  // `chkcalculate_` is placed by the window (calculateOption()).

  connect(cmdrefresh1_, &QPushButton::clicked, this, &PlayedGames::refresh);
  // `activated` comes from the user's picks, not from setCurrentIndex(), so choose() can move the
  // selection without calling itself. The signal counts from 0 and choose() from 1.
  connect(cmbplayedgames_, &QComboBox::activated, this, [this](int i) { choose(i + 1); });
  connect(command8_, &QPushButton::clicked, this, [this] {
    showHelp(ctx_.prompter(),
             {"Please note!", "", "Set the period and the minute, click the Refresh button, and then pick a game"});
  });
  connect(chkcalculate_, &QCheckBox::toggled, this, [this](bool on) {
    // Written twice: the settings row keeps it for the next start, and the state field is what
    // choosing a game reads in both lists, so a change acts at once.
    ctx_.settings().settingsupdate("OptionCalculateAdvGoals", on ? "1" : "0");
    ctx_.state().options.vpoptioncalculateadvgoals = on ? 1 : 0;
  });
}

// Adds the prompt just to an empty box. After a refresh the list stays and its first row is
// selected.
void PlayedGames::showPrompt() {
  if (cmbplayedgames_->count() == 0) cmbplayedgames_->addItem(q(kPlayedPrompt));
  quietly(cmbplayedgames_, [&] { cmbplayedgames_->setCurrentIndex(0); });
}

void PlayedGames::refresh() {
  const Table& matches = ctx_.tables().at(zelkor::slot::meciuri);
  // The index by date is brought up to date before the list is built, because playedGamesList()
  // reads it together with the table.
  dated_.update(matches, matches.field("codmeci"), matches.field("sezonul"), matches.field("datameci"));
  const auto items =
      playedGamesList(matches, dated_, fromQDate(date1_->date()), fromQDate(date2_->date()), spnminplayed_->value());
  quietly(cmbplayedgames_, [&] {
    cmbplayedgames_->clear();
    // Needed to grey out headings. Were the cast to give null, headings could be picked, but
    // choose() still turns them away by their kind.
    auto* model = qobject_cast<QStandardItemModel*>(cmbplayedgames_->model());
    for (const PlayedListItem& item : items) {
      if (item.kind == PlayedListItem::Kind::Separator) {
        cmbplayedgames_->insertSeparator(cmbplayedgames_->count());
        continue;
      }
      cmbplayedgames_->addItem(q(item.text));
      // Read after addItem(), so the roles land on the row just added. Separators take up rows too
      // and are part of the count.
      const int i = cmbplayedgames_->count() - 1;
      cmbplayedgames_->setItemData(i, int(item.kind), kKindRole);
      cmbplayedgames_->setItemData(i, item.record, kRecordRole);
      if (item.kind == PlayedListItem::Kind::Heading && model)
        if (QStandardItem* s = model->item(i)) s->setEnabled(false);
    }
    cmbplayedgames_->setCurrentIndex(0);
  });
  zelkor::ui::flashButton(cmdrefresh1_, QColor(0, 255, 0));
}

// Position 1 is row 0. A position outside the list changes nothing but the status text, which is
// cleared first so that it speaks of this choice alone.
void PlayedGames::choose(int position) {
  status_.clear();
  const int i = position - 1;
  if (i < 0 || i >= cmbplayedgames_->count()) return;
  quietly(cmbplayedgames_, [&] { cmbplayedgames_->setCurrentIndex(i); });
  if (cmbplayedgames_->itemData(i, kKindRole).toInt() != int(PlayedListItem::Kind::Game)) return;
  // The first ten characters of an entry are the game code, so the layout of the list text must
  // keep them there.
  const std::string code = cmbplayedgames_->itemText(i).left(10).toStdString();
  const int record = cmbplayedgames_->itemData(i, kRecordRole).toInt();
  const Table* leagues = ctx_.tables().find(zelkor::slot::campionate);
  if (!leagues) return;
  const auto g = readReferenceGame(ctx_.tables().at(zelkor::slot::meciuri), *leagues, code, spnminplayed_->value(),
                                   record);
  if (g) apply(*g);
}

// The state, filters and condition rows are set before the optional run, which has to work on
// them. The steps after the run mark its results, so they are skipped when it did not complete.
void PlayedGames::apply(const ReferenceGame& g) {
  AgsState& st = window_.state();
  st.vpcodmeci1 = g.code;
  st.vpdatameciplayed = g.date;
  st.vpgameodds = g.odds;
  FilterControls& filters = window_.filters();
  // Without a known league place the source and team filters stay as they were.
  if (g.leaguePlace > 0) {
    const double ratings[2] = {g.eloHome, g.eloAway};
    filters.applyReferenceTeams(g.leaguePlace, {g.homeCode, g.awayCode}, {g.homeName, g.awayName}, ratings);
  }
  window_.goalPages().setTicked(1, false);
  if (ctx_.state().options.vpoptionkeepsettingsadvgoals == 0) filters.resetOddsFilters(false);
  // A score without an entry does not stop the choice: the status names it, such as "The score 9-8
  // has no entry", and the remaining steps go on.
  if (!window_.conditions().applyReferenceState(scoreStateTexts(g.home, g.away), g.minute, true)) {
    status_ = "The score " + std::to_string(g.home) + "-" + std::to_string(g.away) + " has no entry: c1 is off.";
    ctx_.progress().status(status_);
  }
  window_.conditions().setMode(Combination::Custom);
  window_.markets().showMarketsView();
  if (ctx_.state().options.vpoptioncalculateadvgoals != 1) return;
  // Raised for this run alone and lowered before the result is tested, so a refused run leaves it
  // at 0 as well.
  st.vpselectplayed = 1;
  const bool ran = window_.calculate();
  st.vpselectplayed = 0;
  if (!ran) return;
  // The window's minutes are looked up by object name, so renaming those spin boxes would silently
  // end the marking below.
  auto* from = window_.markets().findChild<zelkor::ui::SpinBox*>("spnmin1");
  auto* to = window_.markets().findChild<zelkor::ui::SpinBox*>("spnmin2");
  Table* market = ctx_.tables().find(slot::goalspage7);
  if (!market || !from || !to) return;
  markReferenceMarkets(*market, referenceWindowValues(g.mgolh, g.mgola, from->value(), to->value()));
  // The marks went straight into the table, so the grid has to be told.
  window_.markets().marketsGrid()->valuesChanged({0});
}

// ---- today's live games ----

namespace {
constexpr std::string_view kLiveUnavailableText = "The live games are not available now. Please retry.";
}

LiveGames::LiveGames(Context& ctx, AgsWindow& window, QWidget* parent)
    : QWidget(parent), ctx_(ctx), window_(window) {
  setObjectName("cntlivegames");
  bounds_.timeouts = {30, 60};
  bounds_.limits.deadlineSeconds = 300;
  transfer_ = new zelkor::ui::BackgroundTransfer(this);
  transfer_->setEscScope(this);
  timerRefresh_ = new QTimer(this);
  timerRefresh_->setObjectName("TimerRefresh");
  timerRefresh_->setInterval(30000);
  cmdrefresh_ = button("Refresh Live", "cmdrefresh");
  chkautorefresh_ = new QCheckBox("Auto refresh");
  chkautorefresh_->setObjectName("chkautorefresh");
  cmblivegames_ = new QComboBox;
  cmblivegames_->setObjectName("cmblivegames");
  cmblivegames_->setMaxVisibleItems(25);
  cmblivegames_->setMinimumContentsLength(16);
  cmblivegames_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmblivegames_->addItem(q(kLiveListPrompt));
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  g->setVerticalSpacing(2);
  row_ = new QHBoxLayout;
  row_->addWidget(cmdrefresh_);
  row_->addWidget(chkautorefresh_);
  row_->addStretch(1);
  g->addLayout(row_, 0, 0);
  g->addWidget(cmblivegames_, 1, 0);
  connect(cmdrefresh_, &QPushButton::clicked, this, [this] { refresh(false); });
  connect(cmblivegames_, &QComboBox::activated, this, [this](int i) { choose(i + 1); });
  // Ticking starts the wait and does not refresh at once: the first tick comes after 30 s.
  // Unticking stops the ticks but leaves a running download alone.
  connect(chkautorefresh_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) timerRefresh_->start();
    else timerRefresh_->stop();
  });
  connect(timerRefresh_, &QTimer::timeout, this, [this] {
    if (!busy()) refresh(true);
  });
}

LiveGames::~LiveGames() = default;

// The last item is the stretch, and new controls go before it. With two controls and the stretch,
// count() is 3 and the widget lands at index 2; the next one lands at 3, to its right.
void LiveGames::addToButtonRow(QWidget* w) { row_->insertWidget(row_->count() - 1, w); }

// Covers the download and the calculation started by choose(), so that a refresh does not replace
// the list and the state in the middle of a run.
bool LiveGames::busy() const { return transfer_->running() || calculating_; }

void LiveGames::failed(bool fromTimer) {
  if (fromTimer && boxShown_) {
    status_ = std::string(kLiveUnavailableText);
    ctx_.progress().status(status_);
    return;
  }
  // Set before the box opens, so a tick that fails while it is still up goes to the status line. A
  // failure of a refresh by hand neither reads nor sets the flag.
  if (fromTimer) boxShown_ = true;
  ctx_.prompter().tell(Icon::Information, "Info.", kLiveUnavailableText);
}

// A call while busy is dropped whole, and `noList` does not run for it.
void LiveGames::refresh(bool fromTimer, std::function<void()> noList) {
  if (busy()) return;
  LiveGoalsSource source;
  try {
    source = liveGoalsSource(ctx_);
  } catch (const TransferFailure&) {
    failed(fromTimer);
    if (noList) noList();
    return;
  }
  // The worker gets pointers to the two services and its own copy of the source, so it does not
  // touch this widget. The completion below changes widgets and therefore belongs on the GUI
  // thread.
  Transfer* transfer = &ctx_.transfer();
  Files* files = &ctx_.files();
  transfer_->start([transfer, files, source](const TransferOptions& o) { fetchLiveGoals(*transfer, *files, source, o); },
                   bounds_, [this, fromTimer, noList, target = source.target](std::exception_ptr failure) {
                     if (!failure) {
                       // A finished download ends the silence after a failure, even if its file
                       // then proves unreadable.
                       boxShown_ = false;
                       if (!showList(target) && noList) noList();
                       return;
                     }
                     try {
                       std::rethrow_exception(failure);
                     } catch (const TransferFailure& f) {
                       // Three outcomes: a bad file flashes red without a box, a cancelled
                       // transfer says nothing, and other failures are told. `noList` follows in
                       // each case.
                       if (f.kind() == TransferError::BadFile) {
                         // The old file stays; the list drops to its prompt.
                         quietly(cmblivegames_, [&] { cmblivegames_->setCurrentIndex(0); });
                         zelkor::ui::flashButton(cmdrefresh_, QColor(255, 0, 0));
                       } else if (f.kind() != TransferError::Cancelled) {
                         failed(fromTimer);
                       }
                     } catch (...) {
                       failed(fromTimer);
                     }
                     if (noList) noList();
                   });
}

void LiveGames::openWithCode() {
  auto choosePrompt = [this] { choose(1); };
  bool configured = true;
  try {
    // Called just to see whether it throws; the source itself is dropped and refresh() asks for it
    // again.
    liveGoalsSource(ctx_);
  } catch (const TransferFailure&) {
    configured = false;
  }
  if (configured) return refresh(false, choosePrompt);
  // No account: a box at every opening would only say what the settings
  // already show. The last file downloaded still lists its games.
  const Path file = ctx_.folders().work / ctx_.state().server.vpdestinlivegoals;
  // showList() chooses an entry itself when it succeeds, so the prompt is applied only when there
  // is no file or no list from it.
  if (!ctx_.files().exists(file) || !showList(file)) choosePrompt();
}

bool LiveGames::showList(const Path& file) {
  LiveListOptions o;
  o.leagueOffset = 19;
  o.namesSlot = ctx_.tables().find(zelkor::slot::meciuricrt) ? zelkor::slot::meciuricrt : zelkor::slot::meciuri;
  o.timeZone = ctx_.state().display.vptimezone;
  // Before any game is chosen the opening code is the one to find.
  const AgsState& st = window_.state();
  o.remembered = st.vpcodmeci1 == codes::kNoGame ? st.vpcodmeciinitags1 : st.vpcodmeci1;
  LiveListResult list;
  try {
    list = builder_.rebuild(ctx_, file, o);
  } catch (const Failure&) {
    // `liveadv` keeps what it held (it is rewritten at once); the button stays grey.
    ctx_.prompter().tell(Icon::Error, "Info.", "Something went wrong, please retry!");
    return false;
  }
  // Shows the prompt row without applying it: the state still holds the earlier game, and the
  // caller decides what to choose.
  if (!list.readable) {
    quietly(cmblivegames_, [&] { cmblivegames_->setCurrentIndex(0); });
    zelkor::ui::flashButton(cmdrefresh_, QColor(255, 0, 0));
    return false;
  }
  quietly(cmblivegames_, [&] {
    cmblivegames_->clear();
    for (const std::string& e : list.entries) cmblivegames_->addItem(q(e));
    cmblivegames_->setCurrentIndex(list.select - 1);
  });
  zelkor::ui::flashButton(cmdrefresh_, QColor(0, 255, 0));
  // Runs on every successful rebuild, timer refreshes included; this is how a new score and minute
  // reach the condition rows.
  choose(list.select);
  return true;
}

void LiveGames::choose(int position) {
  status_.clear();
  const int i = position - 1;
  if (i < 0 || i >= cmblivegames_->count()) return;
  quietly(cmblivegames_, [&] { cmblivegames_->setCurrentIndex(i); });
  AgsState& st = window_.state();
  const bool prompt = i == 0;
  // The prompt row stands for the opening code. Other rows give their first ten characters,
  // trimmed because a code may be shorter.
  const std::string code = prompt ? st.vpcodmeciinitags1 : cmblivegames_->itemText(i).left(10).trimmed().toStdString();
  // Compared before the new code is stored. A refresh of the same game counts as unchanged and
  // leaves the team filters and goal 1 alone, while the prompt always counts as a change.
  const bool changed = prompt || code != st.vpcodmeci1;
  st.vpcodmeci1 = code;
  if (!prompt) {
    // The tab caption names the game: its entry after the code and the bar.
    window_.markets().nameBox()->setText(cmblivegames_->itemText(i).mid(15).trimmed().left(100));
  }
  const LiveReference g = liveReference(ctx_, code, window_.args().homeTeam, window_.args().awayTeam);
  st.vpgameodds = g.odds;
  FilterControls& filters = window_.filters();
  ConditionRows& rows = window_.conditions();
  const bool keep = ctx_.state().options.vpoptionkeepsettingsadvgoals == 1;
  if (changed) {
    // A source text takes precedence over the league; with neither, the source and teams stay as
    // they are.
    if (!g.sourceText.empty()) filters.chooseSourceText(g.sourceText);
    else if (g.leaguePlace > 0)
      filters.applyReferenceTeams(g.leaguePlace, {g.homeCode, g.awayCode}, {g.homeName, g.awayName});
    window_.goalPages().setTicked(1, false);
    filters.resetOddsFilters(keep);
  }
  if (g.minute >= 100) {
    // Not started or over: no state to describe.
    rows.applyReferenceState({}, 90, true);
    rows.setRowTicked(1, false);
    filters.resetOddsFilters(keep);
    // The rows no longer describe a game in play: its kick-off starts them afresh.
    st.vp1stlive3 = 1;
  } else {
    // Picked before kick-off, a game leaves the flag at 1. At minute 3 the rows are reset and the
    // flag falls to 0, so at minute 4 the same game updates them without a reset. The two
    // placeholder codes do not reset, whatever the flag.
    const bool reset = (st.vp1stlive3 == 1 || changed) && code != kLiveUpcomingCode && code != kLiveQuandrelCode;
    if (!rows.applyReferenceState(scoreStateTexts(g.home, g.away), g.minute, reset)) {
      status_ = "The score " + std::to_string(g.home) + "-" + std::to_string(g.away) + " has no entry: c1 is off.";
      ctx_.progress().status(status_);
    }
    // Lowered only when the reset took place, so a placeholder leaves it waiting for the next real
    // game.
    if (reset) st.vp1stlive3 = 0;
  }
  rows.setMode(Combination::Custom);
  window_.markets().showMarketsView();
  if (ctx_.state().options.vpoptioncalculateadvgoals == 1) {
    // A timer tick that falls due during the run is skipped; the flag falls
    // back however the run ends.
    const QScopedValueRollback<bool> running(calculating_, true);
    window_.calculate();
  }
}

}  // namespace zelkor::advancedgoals::ui
