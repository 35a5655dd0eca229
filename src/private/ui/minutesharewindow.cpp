/*
 * Builds a match filter screen in two variants over one table, keeping to games where the share of
 * past games under or over a goal line is high enough for the home side, the away side or both.
 * The constructor adds its rows of controls on top of those of FilterScreen. At a run, compute()
 * has options() turn the controls into one MinuteShareOptions and passes it to minuteShare with
 * the match and league tables. The example variant adds an odds range, a first minute for the
 * count and sorting by a click on the date header.
 */
#include "private/ui/minutesharewindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "data/coretables.h"
#include "private/progresscaptions.h"
#include "private/ui/pageparts.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

// The example's periods.
constexpr Period kExamplePeriodItems[] = {Period::Today, Period::Tomorrow, Period::Next3Days, Period::Next7Days,
                                          Period::Select};
constexpr PeriodList kExamplePeriods{kExamplePeriodItems, Period::Next3Days};

constexpr const char* kVenueItems[] = {"Home for home teams and away for away teams", "Home and away for both teams"};
constexpr const char* kLessItems[] = {"less than", "more than"};
constexpr const char* kLineItems[] = {"0.5", "1.5", "2.5", "3.5", "4.5"};
// Runs parallel to kLineItems: ruleOf takes the list's index into this array, so index 2, shown as
// "2.5", gives 2.5. Change both together.
constexpr double kLines[] = {0.5, 1.5, 2.5, 3.5, 4.5};

constexpr ResultColumnSpec kScreenColumns[] = {
    {"league", "League", 170},  {"sezonul", "S", 26},       {"datamecic", "Date", 64},   {"etapa", "R", 28},
    {"txtechipa1", "Home team", 140}, {"formaa", "rm", 40}, {"percenth", "Perc. H", 58}, {"txtechipa2", "Away team ", 140},
    {"formadif", "Diff.", 44},  {"percenta", "Perc.A", 58}, {"elohomeo", "ELO H", 48},   {"eloawayo", "ELO A", 48},
    {"cotaa", "1", 44},         {"cotae", "X", 44},         {"cotad", "2", 44},          {"cotao", "O2.5", 44},
    {"elodiff", "Diff", 44},    {"place1", "T(h)", 40},     {"place2", "T(a)", 40},      {"cotau", "U2.5", 44},
    {"result", "Result", 70},   {"formah", "Fo", 40}};
// Follows the screen's order, with `goalsh` and `goalsa` put in after `cotao` and a wider date.
// `datamecic` has to stay third: with the flag column in front it is display column 3, the one the
// header click tests for.
constexpr ResultColumnSpec kExampleColumns[] = {
    {"league", "League", 170},  {"sezonul", "S", 26},       {"datamecic", "Date", 104},  {"etapa", "R", 28},
    {"txtechipa1", "Home team", 140}, {"formaa", "rm", 40}, {"percenth", "Perc. H", 58}, {"txtechipa2", "Away team ", 140},
    {"formadif", "Diff.", 44},  {"percenta", "Perc.A", 58}, {"elohomeo", "ELO H", 48},   {"eloawayo", "ELO A", 48},
    {"cotaa", "1", 44},         {"cotae", "X", 44},         {"cotad", "2", 44},          {"cotao", "O2.5", 44},
    {"goalsh", "Goals Home", 110}, {"goalsa", "Goals Away", 110}, {"elodiff", "Diff", 44}, {"place1", "Place", 54},
    {"place2", "Place", 54},    {"cotau", "U2.5", 44},      {"result", "Result", 70},    {"formah", "Fo", 40}};

// The export goes by its own field list, not by the grid: `scor1` to `scorp2` are written without
// having a column, while `formadif`, `elodiff` and `result` are shown but not written.
const std::vector<std::string> kScreenExport = {
    "league", "sezonul", "datamecic", "etapa", "txtechipa1", "place1",   "percenth", "txtechipa2",
    "place2", "percenta", "cotaa",    "cotae", "cotad",      "cotao",    "cotau",    "scor1",
    "scor2",  "scorp1",  "scorp2",    "elohomeo", "eloawayo", "formah",  "formaa"};
const std::vector<std::string> kExampleExport = {
    "league", "sezonul", "datamecic", "etapa",  "txtechipa1", "place1", "percenth", "txtechipa2", "place2",
    "percenta", "cotaa", "cotae",     "cotad",  "cotao",      "cotau",  "scor1",    "scor2",      "scorp1",
    "scorp2", "goalsh",  "goalsa",    "elohomeo", "eloawayo", "formah", "formaa"};

// A free function because it runs while the base class is being constructed, before `variant_` or
// any other member of the window is set; the variant therefore comes in as an argument.
FilterScreenSpec specOf(MinuteShareVariant variant) {
  const bool screen = variant == MinuteShareVariant::Screen;
  FilterScreenSpec s;
  s.screen.caption = screen ? "Hi, this is your private filter!  " : "Hi, this is your private export no.4";
  if (screen) s.screen.tabs = {"My filter 1", "My filter 2", "My filter 3"};
  s.screen.table = std::string(tbl::juvet);
  s.screen.stopsOnEsc = true;
  s.screen.exportFields = screen ? kScreenExport : kExampleExport;
  s.periods = screen ? kJuvetPeriods : kExamplePeriods;
  s.grid.name = "grdmeciurijuvet";
  s.grid.columns = juvetColumns(variant);
  s.grid.frozen = 11;
  s.grid.headerLines = 1;
  s.grid.nameFields = {"txtechipa1", "txtechipa2"};
  return s;
}

QComboBox* listOf(QWidget* parent, const char* name, std::initializer_list<const char*> items, int current) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const char* item : items) c->addItem(item);
  c->setCurrentIndex(current);
  return c;
}

QLabel* labelOf(QWidget* parent, const char* text) { return new QLabel(text, parent); }

}  // namespace

std::vector<zelkor::ui::GridColumn> juvetColumns(MinuteShareVariant variant) {
  return variant == MinuteShareVariant::Screen ? resultColumns(kScreenColumns) : resultColumns(kExampleColumns);
}

// The rows go into the body at fixed places: venue 0, home 1, away 2, keep 3. They must be
// inserted in that order, since each index counts on the rows before it. `variant_` is set before
// addSide reads it.
MinuteShareWindow::MinuteShareWindow(ScreenServices& services, MinuteShareVariant variant, QWidget* parent)
    : FilterScreen(services, specOf(variant), parent), variant_(variant) {
  const bool example = variant == MinuteShareVariant::Example;
  setObjectName(example ? "frmexample04" : "frmjuvet");
  if (example) {
    pgf()->tabBar()->hide();
    leagueBox()->setMaxVisibleItems(25);
  }
  QWidget* p = firstPage();
  // The venue, and the example's odds filter, on a row of their own: the
  // league row stays within 1366 pixels.
  auto* venueRow = new QHBoxLayout;
  venueRow->addWidget(labelOf(p, "Venue:"));
  cmbvenue_ = listOf(p, "cmbvenue", {kVenueItems[0], kVenueItems[1]}, 1);
  venueRow->addWidget(cmbvenue_);
  if (example) {
    cmbodds_ = new QComboBox(p);
    cmbodds_->setObjectName("cmbodds");
    for (std::string_view item : kExampleOddsItems) cmbodds_->addItem(QString::fromUtf8(item.data(), int(item.size())));
    cmbodds_->setMaxVisibleItems(15);
    spnodds1_ = makeOddsSpinner(p, "spnodds1", 30.00, 1.00);
    spnodds2_ = makeOddsSpinner(p, "spnodds2", 30.00, 3.00);
    for (auto* s : {spnodds1_, spnodds2_}) s->setSingleStep(0.01);
    venueRow->addSpacing(24);
    venueRow->addWidget(cmbodds_);
    venueRow->addWidget(spnodds1_);
    venueRow->addWidget(labelOf(p, "--"));
    venueRow->addWidget(spnodds2_);
    connect(cmbodds_, &QComboBox::currentIndexChanged, this, &MinuteShareWindow::oddsChanged);
    // The items were added before the signal was connected, so the spinners' first enabled state
    // has to be set by hand.
    oddsChanged();
  }
  venueRow->addStretch(1);
  body()->insertLayout(0, venueRow);
  home_ = addSide("Home teams", 'h', true);
  away_ = addSide("Away teams", 'a', false);
  chkkeep_ = new QCheckBox("Keep only records that meet the conditions.", p);
  chkkeep_->setObjectName("chkkeep");
  // The example starts by dropping the records that fail; the screen starts by keeping them.
  chkkeep_->setChecked(example);
  auto* keepRow = new QHBoxLayout;
  keepRow->addWidget(chkkeep_);
  keepRow->addStretch(1);
  body()->insertLayout(3, keepRow);
  if (example)
    connect(grid(), &zelkor::ui::GridView::headerClicked, this, [this](int column) {
      // Column 0 is the flag; "Date" is the fourth column of the display.
      if (column == 3) sortByDate();
    });
}

// Builds one side's row and returns its controls for ruleOf to read. Object names end in the
// side's letter, so 'h' gives "cmblessh" and "spnpercenth".
MinuteShareWindow::SideControls MinuteShareWindow::addSide(const char* caption, char side, bool home) {
  QWidget* p = firstPage();
  const bool example = variant_ == MinuteShareVariant::Example;
  const std::string s(1, side);
  auto name = [&](const char* stem) { return std::string(stem) + s; };
  SideControls c;
  auto* row = new QHBoxLayout;
  c.on = new QCheckBox(caption, p);
  c.on->setObjectName(home ? "chkhome" : "chkaway");
  c.on->setChecked(true);
  c.on->setMinimumWidth(100);
  row->addWidget(c.on);
  // The temporary string lives until the end of the whole call, and listOf copies the name into
  // the object, so passing its c_str() is valid.
  c.less = listOf(p, name("cmbless").c_str(), {kLessItems[0], kLessItems[1]}, 0);
  // Index 2 is "2.5", so with the first item of the other list a side starts as "less than 2.5".
  c.line = listOf(p, name("cmbline").c_str(), {kLineItems[0], kLineItems[1], kLineItems[2], kLineItems[3], kLineItems[4]}, 2);
  row->addWidget(c.less);
  row->addWidget(c.line);
  const std::string minute = std::string("spnminute") + (home ? "h" : "a");
  if (example) {
    row->addWidget(labelOf(p, "goals"));
    row->addWidget(labelOf(p, "between"));
    // The plain name means different things in the two variants: here "spnminuteh" is the first
    // minute and "spnminuteh2" the last, while on the screen variant "spnminuteh" is the last
    // minute.
    c.first = zelkor::ui::namedSpinBox(p, minute.c_str(), 1, 90, 1, 1);
    c.last = zelkor::ui::namedSpinBox(p, (minute + "2").c_str(), 1, 90, 1, 90);
    row->addWidget(c.first);
    row->addWidget(labelOf(p, "--"));
    row->addWidget(c.last);
    row->addWidget(labelOf(p, "minutes"));
  } else {
    row->addWidget(labelOf(p, "at the"));
    c.last = zelkor::ui::namedSpinBox(p, minute.c_str(), 1, 90, 1, 80);
    row->addWidget(c.last);
    row->addWidget(labelOf(p, "minute"));
  }
  row->addSpacing(12);
  row->addWidget(labelOf(p, "at least "));
  c.share = zelkor::ui::namedSpinBox(p, name("spnpercent").c_str(), 1, 99, 1, home ? 75 : 70);
  row->addWidget(c.share);
  row->addWidget(labelOf(p, example ? "% of the games." : "% of the time."));
  row->addStretch(1);
  body()->insertLayout(home ? 1 : 2, row);
  return c;
}

SideRule MinuteShareWindow::ruleOf(const SideControls& c) const {
  SideRule r;
  r.on = c.on->isChecked();
  // Anything but index 1, an empty selection included, counts as "less than".
  r.comparison = c.less->currentIndex() == 1 ? GoalComparison::MoreThan : GoalComparison::LessThan;
  // The clamp keeps the array access in range: with no selection the index is -1, which becomes 0
  // and gives 0.5.
  r.line = kLines[std::clamp(c.line->currentIndex(), 0, 4)];
  // The screen variant has no control for the first minute, so its span starts at 1: a last minute
  // of 80 means minutes 1 to 80.
  r.first = c.first ? c.first->value() : 1;
  r.last = c.last->value();
  r.minimumShare = c.share->value();
  return r;
}

// The first item stands for no market, so the range has nothing to apply to and is disabled. To be
// called in the example variant only, the one that creates these controls.
void MinuteShareWindow::oddsChanged() {
  const bool market = cmbodds_->currentIndex() > 0;
  spnodds1_->setEnabled(market);
  spnodds2_->setEnabled(market);
}

MinuteShareOptions MinuteShareWindow::options() const {
  const bool example = variant_ == MinuteShareVariant::Example;
  // Starts from the variant's preset and overwrites what the controls decide. What has no control
  // keeps the preset's value, among it `history`, which compute() uses to choose its tables.
  MinuteShareOptions o = example ? MinuteShareOptions::example() : MinuteShareOptions::screen();
  const PeriodWindow w = periodWindow();
  o.from = w.first;
  o.to = w.last;
  o.scope = leagueScope();
  o.venue = cmbvenue_->currentIndex() == 0 ? ShareVenue::OwnVenue : ShareVenue::EitherVenue;
  o.home = ruleOf(home_);
  o.away = ruleOf(away_);
  o.keepOnly = chkkeep_->isChecked();
  if (example) {
    // Positions count from 1 while the list counts from 0: index 3 gives 4, and both index 0 and
    // no selection give 1. The two odds are read even while their spinners are disabled.
    o.oddsPosition = std::max(0, cmbodds_->currentIndex()) + 1;
    o.oddsLow = spnodds1_->value();
    o.oddsHigh = spnodds2_->value();
  }
  return o;
}

void MinuteShareWindow::compute(CustomerRows& rows) {
  Context& ctx = services().ctx;
  const MinuteShareOptions o = options();
  ctx.progress().status(std::string(caption::kCreateDatabase));
  const Table& matches = ctx.tables().at(slot::meciuri);
  // The screen never reads the current-season copy.
  const Table& current =
      o.history == ShareHistory::CurrentCopyBefore ? ctx.tables().at(zelkor::slot::meciuricrt) : matches;
  // Assigned once minuteShare has returned, so a run that throws leaves the result of the run
  // before in `last_`.
  last_ = minuteShare(services().index, matches, current, ctx.tables().at(slot::campionate), o, rows,
                      stoppableRowPoll(ctx));
}

void MinuteShareWindow::sortByDate() {
  Table* t = table();
  if (!t) return;
  // The grid must not be bound while the rows change order under it, and each way out from here
  // has to bind it again.
  grid()->unbind();
  try {
    // A refused sort keeps the table's old order.
    zelkor::ui::runTellingRefusals(services().ctx.prompter(), "Info.", [&] {
      sortJuvetByDate(*t, newestNext_);
      // Flipped after the sort has succeeded, so clicks alternate between the two orders, and
      // after a refused sort the next click tries the same order again.
      newestNext_ = !newestNext_;
    });
  } catch (...) {
    // Reached by exceptions that runTellingRefusals lets through; without this the grid would stay
    // unbound and show nothing of the table.
    grid()->bind(*t);
    throw;
  }
  grid()->bind(*t);
  // Moves to the record now displayed first; the row count is tested because an empty grid has no
  // record at 0.
  if (grid()->tableModel().rowCount() > 0) grid()->setCurrentRecord(grid()->tableModel().recordAt(0));
}

}  // namespace zelkor::privatescreens::ui
