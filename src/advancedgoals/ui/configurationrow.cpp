/*
 * Loads, saves and deletes numbered configurations of the whole window. A save gathers the
 * window's options into one flat list of numbers, encodes it with the name and writes it under the
 * slot's key; a load decodes that text and hands the numbers back to the controls. controlValues()
 * and applyValues() are mirror images over the same cfg positions, so a change to one needs the
 * same change in the other. Choosing a slot loads it, which overwrites the controls, so the pause
 * timer and the signal blocking see to it that a load happens once and for the slot meant.
 */
#include "advancedgoals/ui/configurationrow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdio>

#include "advancedgoals/configuration.h"
#include "advancedgoals/ui/agswindow.h"
#include "advancedgoals/ui/conditionrows.h"
#include "advancedgoals/ui/controls.h"
#include "advancedgoals/ui/filtercontrols.h"
#include "advancedgoals/ui/goalpages.h"
#include "advancedgoals/ui/viewspanel.h"
#include "data/settings.h"
#include "platform/text.h"
#include "ui/spinbox.h"

namespace zelkor::advancedgoals::ui {

namespace {

constexpr int kPauseMs = 400;

// The slot spinner: two digits, and it tells a step of its arrows (which
// settles after a pause) from a typed value (settled as typed).
class SlotSpinner : public zelkor::ui::SpinBox {
 public:
  // True only while stepBy() runs. valueChanged() is sent from inside that call, so the slot
  // connected to it can read here whether a step caused the change.
  bool stepping = false;
  void stepBy(int steps) override {
    stepping = true;
    SpinBox::stepBy(steps);
    stepping = false;
  }

 protected:
  // Pads to two places with zeros, so slot 7 reads "07".
  QString textFromValue(int value) const override { return QString("%1").arg(value, 2, 10, QChar('0')); }
};

std::string twoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

std::string entry(const char* control, int position) {
  return std::string(control) + " (position " + std::to_string(position) + ")";
}

}  // namespace

ConfigurationRow::ConfigurationRow(AgsWindow& window, Context& ctx, QWidget* parent)
    : QWidget(parent), window_(window), ctx_(ctx) {
  setObjectName("cntconfigurations");
  auto* h = new QHBoxLayout(this);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  auto* spinner = new SlotSpinner;
  spnsave_ = spinner;
  spnsave_->setObjectName("spnsave");
  spnsave_->setRanges(1, 99);
  spnsave_->setValue(1);
  spnsave_->setAlignment(Qt::AlignRight);
  spnsave_->setFixedWidth(spnsave_->fontMetrics().horizontalAdvance("000") + 30);
  txtsave_ = new QLineEdit("Default");
  txtsave_->setObjectName("txtsave");
  // Wide enough for 20 characters, and no wider on a large screen.
  txtsave_->setMinimumWidth(txtsave_->fontMetrics().horizontalAdvance(QString(20, 'n')));
  txtsave_->setMaximumWidth(txtsave_->fontMetrics().horizontalAdvance(QString(26, 'n')));
  cmdload_ = button("Load", "cmdload");
  cmdsave_ = button("Save", "cmdsave");
  cmddelete_ = button("X", "cmddelete");
  cmddelete_->setFixedWidth(28);
  h->addWidget(label("Settings:"));
  h->addWidget(spnsave_);
  h->addWidget(txtsave_, 1);
  h->addWidget(cmdload_);
  h->addWidget(cmdsave_);
  h->addWidget(cmddelete_);
  h->addStretch(1);
  // The signals are connected further down, so the starting slot 1 gets its enables by hand, and
  // building the row loads nothing.
  enableForSlot();

  pause_ = new QTimer(this);
  pause_->setSingleShot(true);
  pause_->setInterval(kPauseMs);
  connect(pause_, &QTimer::timeout, this, &ConfigurationRow::chooseSlot);
  connect(spnsave_, &QSpinBox::valueChanged, this, [this, spinner] {
    enableForSlot();
    // Starting a running timer begins its interval again, so three quick steps lead to one load,
    // of the slot reached last.
    if (spinner->stepping) pause_->start();
    else chooseSlot();
  });
  connect(spnsave_, &QAbstractSpinBox::editingFinished, this, [this] {
    // Enter or leaving the spinner cuts a running pause short. Without the test, merely leaving
    // the spinner would load the slot again and overwrite values not yet saved.
    if (pause_->isActive()) chooseSlot();
  });
  connect(txtsave_, &QLineEdit::textChanged, this, &ConfigurationRow::nameEdited);
  connect(cmdload_, &QPushButton::clicked, this, &ConfigurationRow::load);
  connect(cmdsave_, &QPushButton::clicked, this, &ConfigurationRow::save);
  connect(cmddelete_, &QPushButton::clicked, this, &ConfigurationRow::deleteConfiguration);
}

int ConfigurationRow::slot() const { return spnsave_->value(); }

// "Load" is left out because slot 1 can be loaded as well.
void ConfigurationRow::enableForSlot() {
  const bool stored = slot() != 1;
  for (QWidget* w : {static_cast<QWidget*>(txtsave_), static_cast<QWidget*>(cmdsave_), static_cast<QWidget*>(cmddelete_)})
    w->setEnabled(stored);
}

void ConfigurationRow::chooseSlot() {
  // A pause still running would otherwise load the same slot a second time.
  pause_->stop();
  enableForSlot();
  load();
}

void ConfigurationRow::nameEdited(const QString& text) {
  bool cut = false;
  const std::string kept = nameWithin20(text.toStdString(), &cut);
  if (!cut) return;
  // Set quietly, or the shortened text would call this handler again. It is in place before the
  // message opens, so the box already shows the kept part.
  quietly(txtsave_, [&] { txtsave_->setText(q(kept)); });
  ctx_.prompter().tell(Icon::Error, "Maximum 20 char.!", "Maximum 20 characters allowed!");
}

void ConfigurationRow::load() {
  pause_->stop();
  const int n = slot();
  std::string stored;
  // Slot 1 comes from the built-in text and does not touch the settings store.
  if (n == 1) {
    stored = std::string(kAgsDefaultConfiguration);
  } else {
    SettingsStore::Read row = ctx_.settings().settingsread(configurationKey(n));
    if (!row.found) {
      // An empty slot clears the name and leaves the other controls alone, so the current values
      // can be saved into it under a new name.
      quietly(txtsave_, [&] { txtsave_->clear(); });
      return;
    }
    stored = std::move(row.value);
  }
  // Decoded in full before any control is set, so an unreadable text leaves the window as it was.
  const std::optional<AgsConfiguration> c = decodeConfiguration(stored);
  if (!c) {
    ctx_.prompter().tell(Icon::Error, "Info.",
                         "This configuration cannot be read.\n\nSlot " + twoDigits(n) + " (" + configurationKey(n) + ")");
    return;
  }
  const std::vector<std::string> kept = applyValues(c->values);
  // Set quietly so that a stored name of more than 20 characters is shown whole, without being cut
  // and reported by nameEdited().
  quietly(txtsave_, [&] { txtsave_->setText(q(c->name)); });
  if (kept.empty()) return;
  std::string text = "Configuration " + twoDigits(n) +
                     " is loaded, except these entries, which their lists do not hold now (the controls kept their "
                     "values):";
  for (const std::string& k : kept) text += "\n" + k;
  ctx_.prompter().tell(Icon::Information, "Info.", text);
}

void ConfigurationRow::save() {
  pause_->stop();
  const int n = slot();
  if (n == 1) return;  // the default is never saved over
  // Blanks at the ends do not count towards the length: " ab " becomes "ab" and is refused.
  const std::string name(text::trim(txtsave_->text().toStdString()));
  if (name.size() < 3) {
    ctx_.prompter().tell(Icon::Error, "Name too short!", "The name must be at least 3 char!");
    return;
  }
  // A name loaded from an older text may be longer than a new one may be.
  const AgsConfiguration c{controlValues(), nameWithin20(name)};
  // Encoding can fail, and it comes before the write, so a failed save leaves the slot's stored
  // text untouched.
  const std::optional<std::string> text = encodeConfiguration(c);
  if (!text) {
    ctx_.prompter().tell(Icon::Error, "Info.", "The current settings do not fit a configuration and were not saved.");
    return;
  }
  ctx_.settings().settingswrite(configurationKey(n), *text);
  ctx_.prompter().tell(Icon::Information, "Save settings", "Current settings have been saved!");
}

void ConfigurationRow::deleteConfiguration() {
  pause_->stop();
  const int n = slot();
  Prompter& p = ctx_.prompter();
  if (n == 1) {
    p.tell(Icon::Error, "Info.", "The default configuration can not be deleted!");
    return;
  }
  if (!p.ask("Delete?", "Delete this configuration?", Icon::Question)) return;
  // A result of 0 ends the work here without a message, and the spinner stays on the slot.
  if (ctx_.settings().settingsdelete(configurationKey(n)) == 0) return;
  // With the signal held back the spinner's handler does not run, so chooseSlot() below does the
  // enabling and loads the default exactly once.
  quietly(spnsave_, [&] { spnsave_->setValue(1); });
  chooseSlot();
  p.tell(Icon::Error, "Info.", "Configuration deleted!");
}

std::vector<double> ConfigurationRow::controlValues() const {
  const AgsOptions o = window_.gatherOptions();
  const AgsSourceOptions& s = o.source;
  // Starts as all zeros, so a position not filled below is stored as 0.
  std::vector<double> v(size_t(kAgsConfigurationValues), 0);
  auto at = [&](int i) -> double& { return v[size_t(i)]; };
  at(cfg::source) = s.source;
  // The options count seasons from 2000 while the stored form has the full year: 19 is written as
  // 2019.
  at(cfg::season1) = s.seasonFrom + 2000;
  at(cfg::season2) = s.seasonTo + 2000;
  at(cfg::chkrank) = s.places ? 1 : 0;
  at(cfg::rankh1) = s.homePlaceFrom;
  at(cfg::rankh2) = s.homePlaceTo;
  at(cfg::ranka1) = s.awayPlaceFrom;
  at(cfg::ranka2) = s.awayPlaceTo;
  at(cfg::chkelo) = int(s.elo);
  const std::array<int, 2> teams = window_.filters().eloTeamPositions();
  at(cfg::elohometeam) = teams[0];
  at(cfg::elohome) = s.eloHome;
  at(cfg::elohomediff) = s.eloHomeWidth;
  at(cfg::eloawayteam) = teams[1];
  at(cfg::eloaway) = s.eloAway;
  at(cfg::eloawaydiff) = s.eloAwayWidth;
  // Each filter takes three neighbouring values (position, from, to), but the three groups have
  // their own starting points, hence the table.
  const int oddsAt[] = {cfg::odds, cfg::oddsb, cfg::oddsc};
  for (size_t k = 0; k < 3; ++k) {
    at(oddsAt[k]) = s.odds[k].position;
    at(oddsAt[k] + 1) = s.odds[k].from;
    at(oddsAt[k] + 2) = s.odds[k].to;
  }
  for (int k = 1; k <= 5; ++k) {
    const GoalConditionOptions& g = o.goals[size_t(k - 1)];
    // The order of these eight values is the stored layout; applyValues() reads them back by the
    // offsets 0 to 7.
    const double page[] = {g.on ? 1.0 : 0.0, double(g.team), double(g.role), double(g.window),
                           double(g.between1), double(g.between2), double(g.after1), double(g.after2)};
    for (int i = 0; i < 8; ++i) at(cfg::goalPage(k) + i) = page[i];
  }
  // Of the six rows the first three are stored, with tick, position and end minute. Start minutes,
  // `chkbeforemin` and rows 4 to 6 are not, so a load leaves their values as they are.
  for (int r = 1; r <= 3; ++r) {
    const ResultConditionOptions& c = o.results[size_t(r - 1)];
    at(cfg::resultRow(r)) = c.on ? 1 : 0;
    at(cfg::resultRow(r) + 1) = c.position;
    at(cfg::resultRow(r) + 2) = c.end;
  }
  at(cfg::lastminute) = o.lastMinute;
  // Found by its object name, so renaming the list would quietly store position 1 here and skip it
  // on loading.
  const auto* tiptabel = window_.views().findChild<QComboBox*>("cmbtiptabel");
  at(cfg::tiptabel) = tiptabel ? positionOf(tiptabel) : 1;
  return v;
}

std::vector<std::string> ConfigurationRow::applyValues(const std::vector<double>& v) {
  // Values are stored as doubles, so positions, years and minutes are rounded to the nearest whole
  // number. The index is not checked: `v` must reach every cfg position used here, as the list
  // from controlValues() does.
  auto whole = [&](int i) { return int(std::lround(v[size_t(i)])); };
  std::vector<std::string> kept;
  FilterControls& f = window_.filters();
  // 1. The source, unless the current league is kept.
  if (!f.keepsLeague() && !f.chooseStoredSource(whole(cfg::source))) kept.push_back(entry("League", whole(cfg::source)));
  // 2-3. Seasons; places with their check's handling.
  f.setSeasons(whole(cfg::season1), whole(cfg::season2));
  f.setPlaces(whole(cfg::chkrank) == 1,
              {whole(cfg::rankh1), whole(cfg::rankh2), whole(cfg::ranka1), whole(cfg::ranka2)});
  // 4. The ELO mode with its handling, then the teams without theirs, so
  // the stored centres stay.
  f.chooseElo(whole(cfg::chkelo));
  const std::array<bool, 2> teams =
      f.setEloValues({whole(cfg::elohometeam), whole(cfg::eloawayteam)}, {whole(cfg::elohome), whole(cfg::eloaway)},
                     {whole(cfg::elohomediff), whole(cfg::eloawaydiff)});
  if (!teams[0]) kept.push_back(entry("Home team", whole(cfg::elohometeam)));
  if (!teams[1]) kept.push_back(entry("Away team", whole(cfg::eloawayteam)));
  auto odds = [&](int k, int at, const char* name) {
    // The limits go in unrounded, as whole() would turn 1.85 into 2.
    if (!f.setOddsFilter(k, whole(at), v[size_t(at + 1)], v[size_t(at + 2)])) kept.push_back(entry(name, whole(at)));
  };
  // 5-6. The first two odds filters.
  odds(0, cfg::odds, "Odds filter o1");
  odds(1, cfg::oddsb, "Odds filter o2");
  // 7. The goal pages from the first: each tick unticks the later ones.
  for (int k = 1; k <= 5; ++k) {
    const int b = cfg::goalPage(k);
    GoalConditionOptions g;
    g.on = whole(b) == 1;
    g.team = GoalConditionOptions::Team(whole(b + 1));
    g.role = GoalConditionOptions::Role(whole(b + 2));
    g.window = GoalConditionOptions::Window(whole(b + 3));
    g.between1 = whole(b + 4);
    g.between2 = whole(b + 5);
    g.after1 = whole(b + 6);
    g.after2 = whole(b + 7);
    window_.goalPages().applyStoredPage(k, g);
  }
  // 8-9. Result rows 1-3; the last statistics minute.
  ConditionRows& rows = window_.conditions();
  for (int r = 1; r <= 3; ++r) {
    const int b = cfg::resultRow(r);
    // A refused position is reported, though the row's tick and end minute have been applied.
    // Position 62 for row 2 falls among the blocked entries 60 to 68 and is listed as "Condition
    // c2 (position 62)".
    if (!rows.applyStoredRow(r, whole(b) == 1, whole(b + 1), whole(b + 2)))
      kept.push_back(entry(("Condition c" + std::to_string(r)).c_str(), whole(b + 1)));
  }
  // The first statistics minute is not stored. If it stands at 70, a loaded 45 pulls it down to
  // 45, while a loaded 90 leaves it at 70.
  rows.setLastMinute(whole(cfg::lastminute));
  // 10. The breakdowns' figures, without their handler.
  if (auto* tiptabel = window_.views().findChild<QComboBox*>("cmbtiptabel"))
    quietly(tiptabel, [&] { tiptabel->setCurrentIndex(whole(cfg::tiptabel) - 1); });
  // 11. The third odds filter.
  odds(2, cfg::oddsc, "Odds filter o3");
  return kept;
}

}  // namespace zelkor::advancedgoals::ui
