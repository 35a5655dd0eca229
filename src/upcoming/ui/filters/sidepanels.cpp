/*
 * Ties the controls of two side panels to the shared PageControls and the upcoming state, and asks
 * the page through host callbacks to repaint or run. In the last-N panel a change is read into
 * controls_, passed to the last-N functions, shown on the side's button and followed by a refresh
 * of the list filter. In the scope panel a chosen position is stored and may start a run. Combo
 * choices are handed on counted from 1, while their indexes start at 0. Restores and resets block
 * a control's signals, so that they do not count as a user's choice.
 */
#include "upcoming/ui/filters/sidepanels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "football/markets.h"
#include "platform/text.h"
#include "ui/spinbox.h"
#include "upcoming/filters/advancedfilters.h"
#include "upcoming/filters/scope.h"

namespace zelkor::upcoming::ui {

namespace {

// A string_view need not end in a zero byte, so the length is passed along.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }

QComboBox* combo(const QString& name, std::initializer_list<const char*> items) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  for (const char* i : items) c->addItem(i);
  return c;
}

QSpinBox* spinner(const QString& name, int low, int high, int start) {
  auto* s = new zelkor::ui::SpinBox;
  s->setObjectName(name);
  s->setRanges(low, high);
  s->setValue(start);
  return s;
}

constexpr std::string_view kVenueNote =
    "In order to obtain correct results, this selection has to be the same with the venue selection on the right panel";

// Separators are recognised by the accessible description that QComboBox::insertSeparator()
// stores; their text is not compared.
bool shows(const QComboBox& box, const std::vector<ScopeItem>& items) {
  if (box.count() != int(items.size())) return false;
  for (int k = 0; k < box.count(); ++k) {
    const ScopeItem& i = items[size_t(k)];
    const bool separator = box.itemData(k, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
    if (separator != i.separator || (!separator && box.itemText(k) != QString::fromStdString(i.text))) return false;
  }
  return true;
}

// The items of a list with its separators, which cannot be chosen. Every
// run rebuilds the lists; one that shows the same items is left as it is.
void fill(QComboBox& box, const std::vector<ScopeItem>& items) {
  if (shows(box, items)) return;
  // The choice is kept by position, not by text: index 7 survives a rebuild to 10 items and falls
  // back to 0 when only 5 are left.
  const int kept = box.currentIndex();
  const QSignalBlocker b(&box);
  box.clear();
  for (const ScopeItem& i : items) {
    if (i.separator) box.insertSeparator(box.count());
    else box.addItem(QString::fromStdString(i.text));
  }
  box.setCurrentIndex(kept >= 0 && kept < box.count() ? kept : 0);
}

}  // namespace

// The rebuild runs before the popup opens, so the user picks from current items. focusInEvent()
// does the same for a choice made with the keyboard.
void RebuiltCombo::showPopup() {
  if (rebuild) rebuild();
  QComboBox::showPopup();
}

void RebuiltCombo::focusInEvent(QFocusEvent* e) {
  if (rebuild) rebuild();
  QComboBox::focusInEvent(e);
}

// ---- the last-N-games filters ----

AdvancedPanel::AdvancedPanel(Context& ctx, PageControls& controls, SidePanelsHost host, QWidget* parent)
    : QFrame(parent), ctx_(ctx), controls_(controls), host_(std::move(host)) {
  setObjectName("cntadvanced");
  setFrameShape(QFrame::StyledPanel);
  setToolTip(" Advanced filters");
  // Two lines: each side's row, the show list beside the home row, the
  // alerts switch and its button beside the away row.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(3, 1, 3, 1);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(1);
  for (bool home : {true, false}) {
    Row& r = home ? home_ : away_;
    r = buildRow(home);
    const int at = home ? 0 : 1;
    grid->addWidget(new QLabel(home ? "H" : "A"), at, 0);
    int c = 1;
    for (QWidget* w : std::initializer_list<QWidget*>{r.yes, r.won, r.venue, r.games, r.team, r.htft, r.min1, r.min2,
                                                     r.apply})
      grid->addWidget(w, at, c++);
  }
  cmbadvanced_ = new QComboBox;
  cmbadvanced_->setObjectName("cmbadvanced");
  for (std::string_view item : kShowListItems) cmbadvanced_->addItem(qs(item));
  // afterRun() enables the list when a run reports an advanced filter.
  cmbadvanced_->setEnabled(false);
  connect(cmbadvanced_, &QComboBox::activated, this, [this](int index) { showListChosen(index + 1); });
  chkmyalerts_ = new QCheckBox(qs(kMyAlertsStartCaption));
  chkmyalerts_->setObjectName("chkmyalerts");
  connect(chkmyalerts_, &QCheckBox::clicked, this, [this](bool on) {
    // The stored value and the host's own reaction both come before the run, so the run starts
    // with the new setting.
    controls_.myAlerts = on ? 1 : 0;
    if (host_.myAlerts) host_.myAlerts(on);
    if (autoRun() && host_.run) host_.run();
  });
  command1_ = new QPushButton("Manage upcoming alerts");
  command1_->setObjectName("Command1");
  connect(command1_, &QPushButton::clicked, this, [this] {
    if (host_.openSettings) host_.openSettings();
  });
  grid->addWidget(cmbadvanced_, 0, 10, 1, 2);
  grid->addWidget(chkmyalerts_, 1, 10);
  grid->addWidget(command1_, 1, 11);
  grid->setColumnStretch(10, 1);
  // Needs both rows built; it sets captions and colours from the state, which may already have a
  // filter applied.
  look(true);
  look(false);
}

AdvancedPanel::Row AdvancedPanel::buildRow(bool home) {
  const QString side = home ? "home" : "away";
  // First element number of the side. The not, outcome, venue and games settings take base to base
  // + 3, so 16 to 19 for home and 20 to 23 for away. Choosing "H+A" in the away row, index 2,
  // gives settingChanged(false, 22, 3).
  const int base = home ? 16 : 20;
  Row r{};
  r.yes = combo("cmb" + side + "yes", {" ", "not"});
  r.won = new QComboBox;
  r.won->setObjectName("cmb" + side + "won");
  for (const football::StreakOutcome& o : football::kStreakOutcomeTable) r.won->addItem(qs(o.item));
  r.venue = combo("cmb" + side + "venue", {"Home", "Away", "H+A"});
  r.games = spinner("spn" + side, 1, 30, 3);
  r.team = combo("cmbteam" + side, {"Game", "Team", "Opponent"});
  r.htft = combo("cmbhtft" + side, {"FT", "1stH", "2ndH", "Min"});
  r.min1 = spinner("spnmin1" + side, 1, 90, 1);
  r.min2 = spinner("spnmin2" + side, 1, 90, 90);
  // The minute spinners are of use only with "Min", and the row starts on "FT".
  r.min1->setEnabled(false);
  r.min2->setEnabled(false);
  for (QComboBox* c : {r.yes, r.won, r.venue, r.team, r.htft}) c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  r.apply = new QPushButton(qs(kRemoveFilter));
  // Measured while the button still carries the remove caption, so it does not shrink below that
  // width when look() swaps the captions.
  r.apply->setMinimumWidth(r.apply->sizeHint().width());
  r.apply->setText(qs(kApplyFilter));
  r.apply->setObjectName("cmdapply" + side);
  // The handlers capture the side and find the row when they fire. A reference to r would dangle,
  // as r is a local that is returned by value.
  connect(r.apply, &QPushButton::clicked, this, [this, home] { applyClicked(home); });
  connect(r.yes, &QComboBox::activated, this, [this, home, base](int i) { settingChanged(home, base, i + 1); });
  connect(r.won, &QComboBox::activated, this, [this, home, base](int i) { settingChanged(home, base + 1, i + 1); });
  connect(r.venue, &QComboBox::activated, this, [this, home, base](int i) {
    ctx_.prompter().tell(Icon::Information, "Info.", kVenueNote);
    settingChanged(home, base + 2, i + 1);
  });
  // Unlike activated, valueChanged is also sent when code sets the value, so code that moves this
  // spinner has to block its signals.
  connect(r.games, &QSpinBox::valueChanged, this, [this, home, base](int v) { settingChanged(home, base + 3, v); });
  // Team, half and minutes have no element number of their own: they pass 0 and reach the filter
  // through controls_, which settingChanged() reads again.
  connect(r.team, &QComboBox::activated, this, [this, home](int) { settingChanged(home, 0, 0); });
  connect(r.htft, &QComboBox::activated, this, [this, home](int i) {
    const Row& row = this->row(home);
    // Index 3 is "Min", the last of the four items.
    row.min1->setEnabled(i == 3);
    row.min2->setEnabled(i == 3);
    settingChanged(home, 0, 0);
  });
  auto minutes = [this, home](bool firstMoved) {
    const Row& row = this->row(home);
    const auto [a, b] = pushMinutes(row.min1->value(), row.min2->value(), firstMoved);
    // pushMinutes() may move the other minute too. With signals on, each setValue() below could
    // call this handler again with firstMoved naming the wrong spinner.
    const QSignalBlocker b1(row.min1), b2(row.min2);
    row.min1->setValue(a);
    row.min2->setValue(b);
    settingChanged(home, 0, 0);
  };
  connect(r.min1, &QSpinBox::valueChanged, this, [minutes] { minutes(true); });
  connect(r.min2, &QSpinBox::valueChanged, this, [minutes] { minutes(false); });
  return r;
}

// Reads the whole row at every change, so controls_ never mixes old and new settings of a side.
void AdvancedPanel::readControls(bool home) {
  const Row& r = row(home);
  PanelControls& p = home ? controls_.home : controls_.away;
  p.yesNo = r.yes->currentIndex() + 1;
  p.won = r.won->currentIndex() + 1;
  p.venue = r.venue->currentIndex() + 1;
  p.games = r.games->value();
  p.team = r.team->currentIndex() + 1;
  p.half = r.htft->currentIndex() + 1;
  p.minute1 = r.min1->value();
  p.minute2 = r.min2->value();
}

void AdvancedPanel::look(bool home) {
  const bool on = lastNApplied(ctx_.state().upcoming, home);
  QPushButton* b = row(home).apply;
  b->setText(qs(on ? kRemoveFilter : kApplyFilter));
  // A style sheet set again is parsed and the button polished again (after
  // every run): only a change is set.
  const QString sheet = on ? "background-color: rgb(255,225,225);" : "background-color: rgb(205,200,190);";
  if (b->styleSheet() != sheet) b->setStyleSheet(sheet);
}

// The controls are read first, because the settings passed with element 0 exist only there. The
// button is redrawn after the state has changed, since look() reads its text from that state.
void AdvancedPanel::settingChanged(bool home, int element, int value) {
  readControls(home);
  lastNSettingChanged(ctx_.state().upcoming, host_.list ? host_.list() : nullptr, home, element, value);
  look(home);
  // The show list keeps its item and its filter: the rows it shows may change.
  if (ListFilter* f = host_.filter ? host_.filter() : nullptr) {
    f->refresh();
    if (host_.showRows) host_.showRows();
  }
}

void AdvancedPanel::applyClicked(bool home) {
  readControls(home);
  // toggleLastN() returns the new state of the side: a run can follow when the filter goes on, but
  // not when it goes off.
  const bool on = toggleLastN(ctx_.state().upcoming, host_.list ? host_.list() : nullptr, home);
  look(home);
  if (on && autoRun() && host_.run) host_.run();
  {
    const QSignalBlocker b(cmbadvanced_);
    cmbadvanced_->setCurrentIndex(0);
  }
  // setCurrentIndex() sends no activated signal, so the first item's filter is installed by this
  // call.
  showListChosen(1);
  cmbadvanced_->setEnabled(false);
}

void AdvancedPanel::showListChosen(int item) {
  Table* list = host_.list ? host_.list() : nullptr;
  ListFilter* f = host_.filter ? host_.filter() : nullptr;
  // Installing needs both the list and its filter; without either the choice has no effect on the
  // rows.
  if (!list || !f) return;
  installShowList(*f, *list, item);
  if (host_.showRows) host_.showRows();
}

void AdvancedPanel::showStates() {
  look(true);
  look(false);
}

// Only the displayed item goes back to the first; the list's filter is not touched here.
void AdvancedPanel::showFiltersOff() {
  showStates();
  const QSignalBlocker b(cmbadvanced_);
  cmbadvanced_->setCurrentIndex(0);
}

// Puts the show list back on its first item without installing anything, and opens it only if the
// run had an advanced filter on.
void AdvancedPanel::afterRun(bool advancedFilterOn) {
  const QSignalBlocker b(cmbadvanced_);
  cmbadvanced_->setCurrentIndex(0);
  cmbadvanced_->setEnabled(advancedFilterOn);
}

void AdvancedPanel::registerRestore(RestoreTargets& targets) {
  for (bool home : {true, false}) {
    const Row& r = row(home);
    const std::string side = home ? "home" : "away";
    // Makes a restore handler for one combo. Saved positions count from 1 and are held to the
    // items present: with two items a 5 selects index 1 and a 0 selects index 0.
    auto position = [](QComboBox* c) {
      return [c](const RestoreStep& s) {
        const QSignalBlocker b(c);
        c->setCurrentIndex(std::clamp(s.value, 1, c->count()) - 1);
      };
    };
    targets.add("cntadvanced.cmb" + side + "yes", position(r.yes));
    targets.add("cntadvanced.cmb" + side + "won", position(r.won));
    targets.add("cntadvanced.cmb" + side + "venue", position(r.venue));
    targets.add("cntadvanced.spn" + side, [this, home](const RestoreStep& s) {
      // Without the blocker the restored number would go through settingChanged() like a user's
      // change.
      const QSignalBlocker b(row(home).games);
      row(home).games->setValue(s.value);
    });
    // The step's value is not used: the button is drawn from the state, which therefore has to be
    // restored before this step runs.
    targets.add("cntadvanced.cmdapply" + side, [this, home](const RestoreStep&) { look(home); });
  }
}

// ---- the scope ----

ScopePanel::ScopePanel(Context& ctx, PageControls& controls, SidePanelsHost host, QWidget* parent)
    : QFrame(parent), ctx_(ctx), controls_(controls), host_(std::move(host)) {
  setObjectName("Container1");
  setFrameShape(QFrame::StyledPanel);
  setToolTip(" Leagues/Teams");
  auto* g = new QGridLayout(this);
  g->setContentsMargins(3, 1, 3, 1);
  g->setVerticalSpacing(1);
  cmbleagues_ = new RebuiltCombo;
  cmbleagues_->setObjectName("cmbleagues");
  cmbleagues_->setMaxVisibleItems(35);
  cmbnotleagues_ = new RebuiltCombo;
  cmbnotleagues_->setObjectName("cmbnotleagues");
  cmbnotleagues_->setMaxVisibleItems(25);
  for (QComboBox* c : {static_cast<QComboBox*>(cmbleagues_), static_cast<QComboBox*>(cmbnotleagues_)}) {
    // The width follows the minimum length of 12 characters instead of the longest league name,
    // which would otherwise stretch the panel.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
  }
  // Either combo refreshes both lists. fill() leaves an unchanged list alone, so doing this at
  // every focus and popup keeps the choice.
  cmbleagues_->rebuild = [this] { rebuildLists(); };
  cmbnotleagues_->rebuild = [this] { rebuildLists(); };
  // Does nothing while the league table is not open; the lists are then filled at a later focus,
  // popup or load.
  rebuildLists();
  connect(cmbleagues_, &QComboBox::activated, this, [this](int index) { scopeChosen(index + 1); });
  // Only stored: an exclusion starts no run by itself, unlike the scope choice above.
  connect(cmbnotleagues_, &QComboBox::activated, this, [this](int index) { controls_.exclusion = index + 1; });
  chkplayedgames_ = new QCheckBox("Show played games only");
  chkplayedgames_->setObjectName("chkplayedgames");
  chkplayedgames_->setChecked(controls_.playedOnly == 1);
  connect(chkplayedgames_, &QCheckBox::clicked, this, [this](bool on) {
    controls_.playedOnly = on ? 1 : 0;
    if (host_.chosenMatch) host_.chosenMatch();
  });
  command1_ = new QPushButton("Manage");
  command1_->setObjectName("Command1");
  connect(command1_, &QPushButton::clicked, this, [this] {
    if (host_.openSettings) host_.openSettings();
  });
  g->addWidget(cmbleagues_, 0, 0, 1, 2);
  g->addWidget(cmbnotleagues_, 1, 0, 1, 2);
  g->addWidget(chkplayedgames_, 2, 0, 1, 2);
  g->addWidget(command1_, 3, 1);

  auto* settings = new QFrame;
  settings->setObjectName("cntsettings");
  settings->setToolTip(" Advanced stats");
  auto* s = new QVBoxLayout(settings);
  s->setContentsMargins(0, 4, 0, 0);
  s->setSpacing(1);
  s->addWidget(new QLabel("Advanced stats"));
  // A different list from the cmbadvanced_ of AdvancedPanel, though it has the same object name.
  // The restore names tell them apart by their prefix, cntsettings here and cntadvanced there.
  cmbadvanced_ = new QComboBox;
  cmbadvanced_->setObjectName("cmbadvanced");
  cmbadvanced_->setMaxVisibleItems(15);
  for (std::string_view item : kAdvancedStatsItems) cmbadvanced_->addItem(qs(item));
  connect(cmbadvanced_, &QComboBox::activated, this, [this](int index) { advancedStatsChosen(index + 1); });
  s->addWidget(cmbadvanced_);
  g->addWidget(settings, 4, 0, 1, 2);
  g->setRowStretch(5, 1);
  // Has to come after the last widget is added, as the size hint covers only what is in the layout
  // by then.
  setFixedWidth(sizeHint().width());
}

int ScopePanel::leagueRows() const {
  const Table* t = ctx_.tables().find(zelkor::slot::campionate);
  return t ? t->count() : 0;
}

void ScopePanel::rebuildLists() {
  const Table* leagues = ctx_.tables().find(zelkor::slot::campionate);
  if (!leagues) return;
  fill(*cmbleagues_, scopeItems(ctx_.settings(), *leagues, ctx_.state().options.vpleaguestype));
  fill(*cmbnotleagues_, exclusionItems(ctx_.settings(), *leagues));
}

void ScopePanel::loadScope(int position) {
  if (cmbleagues_->count() == 0) rebuildLists();
  {
    const QSignalBlocker b1(cmbleagues_), b2(cmbnotleagues_);
    // A position outside the list leaves the displayed item alone, yet it is still passed to
    // scopeChosen() below.
    if (position >= 1 && position <= cmbleagues_->count()) cmbleagues_->setCurrentIndex(position - 1);
    if (cmbnotleagues_->count() > 0) cmbnotleagues_->setCurrentIndex(0);
  }
  // Called directly because setting an index sends no activated signal; false keeps the load from
  // starting a run.
  scopeChosen(position, false);
  controls_.exclusion = 1;
}

void ScopePanel::scopeChosen(int position, bool mayRun) {
  auto& u = ctx_.state().upcoming;
  // The position is kept twice, in the upcoming state and in the page's controls, and the two must
  // stay equal.
  u.vpfiltruupcoming[24] = position;
  controls_.leagueSelector = position;
  // The third item takes its league from the current game, so the selection is updated before any
  // run. With no list or no current record, 0, the earlier selection stays.
  if (position == 3) {
    Table* list = host_.list ? host_.list() : nullptr;
    const int rec = host_.currentRecord ? host_.currentRecord() : 0;
    if (list && rec > 0) takeSelectedLeague(ctx_.state().selection, list->str(list->field("codmeci"), rec));
  }
  if (setMyAlertsCaption) setMyAlertsCaption(QString::fromStdString(myAlertsCaption(position, leagueRows())));
  // Two conditions have to hold: the caller allows a run, and the refresh setting is 1.
  if (mayRun && u.vpupcomingrefresh == 1 && host_.run) host_.run();
}

void ScopePanel::advancedStatsChosen(int position) {
  // The state changes before the host is asked about the period, and the column is shown or hidden
  // before any run. Without a periodChanged callback no run starts.
  const bool shown = setAdvancedStats(ctx_.state().upcoming, position);
  controls_.advancedStats = position;
  if (host_.advancedStatsColumn) host_.advancedStatsColumn(shown);
  if (host_.periodChanged && host_.periodChanged() && host_.run) host_.run();
}

void ScopePanel::registerRestore(RestoreTargets& targets) {
  targets.add("cntsettings.cmbadvanced", [this](const RestoreStep& s) {
    // An out-of-range value is held to the first or last item here, whereas the league step below
    // ignores one: with 40 leagues listed, a saved 55 keeps the current choice.
    const QSignalBlocker b(cmbadvanced_);
    cmbadvanced_->setCurrentIndex(std::clamp(s.value, 1, cmbadvanced_->count()) - 1);
  });
  targets.add("Container1.cmbleagues", [this](const RestoreStep& s) {
    // The league list can still be empty when a configuration is restored, and no position would
    // fit it then.
    if (cmbleagues_->count() == 0) rebuildLists();
    const QSignalBlocker b(cmbleagues_);
    if (s.value >= 1 && s.value <= cmbleagues_->count()) cmbleagues_->setCurrentIndex(s.value - 1);
  });
}

}  // namespace zelkor::upcoming::ui
