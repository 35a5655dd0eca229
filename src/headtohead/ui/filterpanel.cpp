/*
 * Builds the filter controls and summary labels of one side, and converts between the controls and
 * the plain structs used for loading and for saved defaults. List choices travel as positions
 * counted from 1, so the order of the items in the constructor is part of the meaning of each
 * value. Everything that code puts into a control after construction goes through setQuietly,
 * which blocks signals so that no load or save handler answers it. Labels take finished text and
 * calculate nothing.
 */
#include "headtohead/ui/filterpanel.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/spinbox.h"

namespace zelkor::headtohead::ui {

using football::Side;

namespace {

// The order of the items is the value that options() and defaults() report, so inserting or moving
// one changes what saved positions mean. Qt selects the first item added to an empty list, so a
// filled list starts at position 1.
QComboBox* list(const char* name, std::initializer_list<const char*> items) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  for (const char* i : items) c->addItem(i);
  return c;
}

// With the fixed-width font, captions padded with blanks keep their digits in the same columns
// when the figures change.
QLabel* figure(const char* name, const char* text, const QFont& font) {
  auto* l = new QLabel(text);
  l->setObjectName(name);
  l->setFont(font);
  return l;
}

// The decimals and the range are set before the value, because Qt rounds and clamps a value to the
// settings in force when it is set.
QDoubleSpinBox* odds(const char* name, double low, double start) {
  auto* s = new QDoubleSpinBox;
  s->setObjectName(name);
  s->setDecimals(2);
  s->setRange(low, kOddsHigh);
  s->setSingleStep(0.01);
  s->setValue(start);
  return s;
}

}  // namespace

// Both sides get the same members and mostly the same object names. Only the panel itself and the
// two minute fields carry the side in their names, so a search by object name has to start from
// the right panel.
FilterPanel::FilterPanel(Side side, QWidget* parent) : QWidget(parent), side_(side) {
  const bool home = side == Side::Home;
  setObjectName(home ? "cnth2hhome" : "cnth2haway");
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  spnodd1 = odds("spnodd1", kOddsLow1, 1.00);
  spnodd2 = odds("spnodd2", kOddsLow2, 50.00);
  // The order must agree with oddsMarketAt, which gets the position: "For over 2.5 goals" is the
  // eighth item and is passed as 8.
  cmbfor = list("cmbfor", {"For team", "For draw", "For opponent", "For over 0.5 goals", "For under 0.5 goals",
                           "For over 1.5 goals", "For under 1.5 goals", "For over 2.5 goals", "For under 2.5 goals",
                           "For over 3.5 goals", "For under 3.5 goals", "For over 4.5 goals", "For under 4.5 goals",
                           "For GG", "For NG"});
  cmbrange = list("cmbrange", {"Current season", "Last 5 games", "Last 10 games", "Last 20 games", "Last 2 seasons",
                               "Last 3 seasons", "All seasons"});
  cmbprofit = list("cmbprofit",
                   {"For team", "For draw", "For opponent", "Over", "Under", "Lay team", "Lay draw", "Lay opponent"});
  cmbonly = list("cmbonly", {"W/D/L", "O/U 0.5", "O/U 1.5", "O/U 2.5", "O/U 3.5", "O/U 4.5", "GG/NG"});
  cmbround1 = list("cmbround1", {});
  cmbround2 = list("cmbround2", {});
  // Round r lands at index r - 1 in both lists, which lets options() compute the round from the
  // index without parsing the text. Single digits are padded to two characters, as in " 1".
  for (int r = 1; r <= kRounds; ++r)
    for (QComboBox* c : {cmbround1, cmbround2}) c->addItem(QString::number(r).rightJustified(2, ' '));
  // The first list stays on round 1, so together they start with every round included.
  cmbround2->setCurrentIndex(kRounds - 1);
  chkelohome = new QCheckBox(home ? "Only vs ELO +/-" : "Only against ELO +/-");
  chkelohome->setObjectName("chkelohome");
  spnelohome = zelkor::ui::namedSpinner("spnelohome", 10, 500, 10, 75);
  spnmin1 = zelkor::ui::namedSpinner(home ? "spnmin1home" : "spnmin1away", 1, 90, 1, 1);
  spnmin2 = zelkor::ui::namedSpinner(home ? "spnmin2home" : "spnmin2away", 1, 90, 1, 90);
  cmbgoals = list("cmbgoals", {"Goals every minute", "Goals every  5 m", "Goals every 10 m", "Goals every 15 m",
                               "Goals every 30 m", "Goals every 45 m"});
  cmbgoals1 = list("cmbgoals1", {"Scored+Conceded", "Scored", "Conceded"});
  cmdrefreshh = new QPushButton(home ? "Refresh H" : "Refresh A");
  cmdrefreshh->setObjectName("cmdrefreshh");
  cmdload = new QPushButton("Load default");
  cmdload->setObjectName("cmdload");
  cmdsave = new QPushButton("Save default");
  cmdsave->setObjectName("cmdsave");
  cmbscored = list("cmbscored", {});
  cmbreceived = list("cmbreceived", {});
  // Item positions start at 1 here too, matching the position that clearDisplay and setDefaults
  // select.
  for (int i = 1; i <= kFirstGoalItems; ++i) {
    cmbscored->addItem(firstGoalItem(FirstGoal::Scored, i));
    cmbreceived->addItem(firstGoalItem(FirstGoal::Conceded, i));
  }
  for (QComboBox* c : {cmbscored, cmbreceived}) c->setMaxVisibleItems(kFirstGoalItems);
  // Right-aligned in three characters, as every clearing writes them.
  lblscoredfirst = figure("lblscoredfirst", "  0", fixed);
  lblscoredfirst2 = figure("lblscoredfirst2", "  0", fixed);
  lblscoredfirstpr = figure("lblscoredfirstpr", "  0%", fixed);
  lblreceivedfirst = figure("lblreceivedfirst", "  0", fixed);
  lblreceivedfirst2 = figure("lblreceivedfirst2", "  0", fixed);
  lblreceivedfirstpr = figure("lblreceivedfirstpr", "  0%", fixed);
  for (QLabel* l : {lblscoredfirst, lblscoredfirst2, lblscoredfirstpr, lblreceivedfirst, lblreceivedfirst2,
                    lblreceivedfirstpr})
    l->setEnabled(false);  // display only

  // The starting texts have the widths of the later captions, three characters for counts and six
  // plus "%" for shares, so the first load does not move the layout.
  lblw = figure("lblw", "  0", fixed);
  lbld = figure("lbld", "  0", fixed);
  lbll = figure("lbll", "  0", fixed);
  lblwp = figure("lblwp", "  0.00%", fixed);
  lbldp = figure("lbldp", "  0.00%", fixed);
  lbllp = figure("lbllp", "  0.00%", fixed);
  Label2 = new QLabel("Over/Under 2.5:");
  Label2->setObjectName("Label2");
  lblo = figure("lblo", "  0", fixed);
  lblu = figure("lblu", "  0", fixed);
  lblop = figure("lblop", "  0.00%", fixed);
  lblup = figure("lblup", "  0.00%", fixed);
  lblgm = figure("lblgm", "0.00", fixed);
  lblgp = figure("lblgp", "0.00", fixed);
  // The same unpadded "0" that resetFilters writes, not the signed percentage shown after a load.
  lblprofit = figure("lblprofit", "0", fixed);
  lblgoals = figure("lblgoals", "", fixed);

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(2);
  // The widgets are created without a parent. Adding the row to the panel's own layout makes the
  // panel their parent, so it shows and deletes them; a control left out of every row would stay
  // outside the panel. The stretch at the end keeps the row packed to the left.
  auto row = [v](std::initializer_list<QWidget*> widgets) {
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    for (QWidget* w : widgets) h->addWidget(w);
    h->addStretch(1);
    v->addLayout(h);
  };
  row({new QLabel("Odds:"), spnodd1, spnodd2, new QLabel("For:"), cmbfor, new QLabel("Range:"), cmbrange});
  row({new QLabel("Profit:"), cmbprofit, cmbonly, new QLabel("Round:"), cmbround1, cmbround2, new QLabel("Minutes:"),
       spnmin1, spnmin2});
  row({chkelohome, spnelohome, cmbgoals, cmbgoals1});

  // Row 0 fills columns 0 to 9 with three groups of letter, count and share, and the rows below
  // reuse those columns so the figures line up.
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(0);
  g->addWidget(new QLabel("Games:"), 0, 0);
  g->addWidget(new QLabel("W"), 0, 1);
  g->addWidget(lblw, 0, 2);
  g->addWidget(lblwp, 0, 3);
  g->addWidget(new QLabel("D"), 0, 4);
  g->addWidget(lbld, 0, 5);
  g->addWidget(lbldp, 0, 6);
  g->addWidget(new QLabel("L"), 0, 7);
  g->addWidget(lbll, 0, 8);
  g->addWidget(lbllp, 0, 9);
  g->addWidget(Label2, 1, 0);
  g->addWidget(new QLabel("O"), 1, 1);
  g->addWidget(lblo, 1, 2);
  g->addWidget(lblop, 1, 3);
  g->addWidget(new QLabel("U"), 1, 4);
  g->addWidget(lblu, 1, 5);
  g->addWidget(lblup, 1, 6);
  g->addWidget(new QLabel("Goals:"), 2, 0);
  g->addWidget(new QLabel("+"), 2, 1);
  g->addWidget(lblgm, 2, 2);
  g->addWidget(new QLabel("-"), 2, 4);
  g->addWidget(lblgp, 2, 5);
  g->addWidget(new QLabel("Profit:"), 2, 7);
  // Spans the count and share columns of the third group, since the signed percentage is wider
  // than a count.
  g->addWidget(lblprofit, 2, 8, 1, 2);
  // Column 10 holds no widget and takes all the spare width, so the figures stay together at the
  // left.
  g->setColumnStretch(10, 1);
  v->addLayout(g);
  v->addWidget(lblgoals);
  row({cmbscored, lblscoredfirst, lblscoredfirst2, lblscoredfirstpr});
  row({cmbreceived, lblreceivedfirst, lblreceivedfirst2, lblreceivedfirstpr});
  row({cmdrefreshh, cmdload, cmdsave});
}

// A snapshot taken at the time of the call; later changes to the controls do not reach it. A list
// with nothing selected has index -1, so its converter is handed 0.
SideOptions FilterPanel::options() const {
  SideOptions o;
  o.oddsFrom = spnodd1->value();
  o.oddsTo = spnodd2->value();
  o.market = oddsMarketAt(cmbfor->currentIndex() + 1);
  o.range = rangeAt(cmbrange->currentIndex() + 1);
  o.profit = profitModeAt(cmbprofit->currentIndex() + 1);
  o.marks = markKindAt(cmbonly->currentIndex() + 1);
  // The index plus 1 is the round number itself, because the lists hold every round from 1 upwards
  // without gaps.
  o.roundFirst = cmbround1->currentIndex() + 1;
  o.roundLast = cmbround2->currentIndex() + 1;
  o.eloWindow = chkelohome->isChecked();
  o.eloHalfWidth = spnelohome->value();
  o.minuteFirst = spnmin1->value();
  o.minuteLast = spnmin2->value();
  o.cells = stripCellsAt(cmbgoals->currentIndex() + 1);
  o.goals = stripGoalsAt(cmbgoals1->currentIndex() + 1);
  return o;
}

// The values are matched to the fields of PanelDefaults by position, so their order here must
// follow that struct. Rounds, ELO window, minutes and strip settings are not among them.
PanelDefaults FilterPanel::defaults() const {
  return {spnodd1->value(),          spnodd2->value(),          cmbfor->currentIndex() + 1,
          cmbrange->currentIndex() + 1, cmbprofit->currentIndex() + 1, cmbscored->currentIndex() + 1,
          cmbreceived->currentIndex() + 1, cmbonly->currentIndex() + 1};
}

// The counterpart of defaults(): it writes the same eight controls from the same positions. No
// handler runs, so a caller that wants the games to follow must start the load itself.
void FilterPanel::setDefaults(const PanelDefaults& d) {
  setQuietly(spnodd1, d.oddsFrom);
  setQuietly(spnodd2, d.oddsTo);
  setQuietly(cmbfor, d.market);
  setQuietly(cmbrange, d.range);
  setQuietly(cmbprofit, d.profit);
  setQuietly(cmbscored, d.scored);
  setQuietly(cmbreceived, d.received);
  setQuietly(cmbonly, d.marks);
}

// Touches only the odds, the three lists and the profit caption; marks, rounds, ELO window,
// minutes and strip settings keep what the user chose.
void FilterPanel::resetFilters() {
  setQuietly(spnodd1, 1.00);
  setQuietly(spnodd2, 50.00);
  setQuietly(cmbfor, 1);
  setQuietly(cmbrange, 1);
  setQuietly(cmbprofit, 1);
  lblprofit->setText("0");
}

// The lists are set back quietly because their handlers would otherwise run while the display is
// being cleared.
void FilterPanel::clearDisplay() {
  const FirstGoalCaptions c = clearedFirstGoalCaptions();
  showFirstGoal(FirstGoal::Scored, c);
  showFirstGoal(FirstGoal::Conceded, c);
  setQuietly(cmbscored, 1);
  setQuietly(cmbreceived, 1);
}

// Changes the three labels of one kind and leaves the selected item of its list alone.
void FilterPanel::showFirstGoal(FirstGoal kind, const FirstGoalCaptions& c) {
  const bool scored = kind == FirstGoal::Scored;
  (scored ? lblscoredfirst : lblreceivedfirst)->setText(QString::fromStdString(c.count));
  (scored ? lblscoredfirst2 : lblreceivedfirst2)->setText(QString::fromStdString(c.itemCount));
  (scored ? lblscoredfirstpr : lblreceivedfirstpr)->setText(QString::fromStdString(c.rate));
}

// Position 3 selects index 2. A position of 0 or one past the last item selects nothing, so a
// saved value that no longer fits leaves the list blank instead of picking a wrong item. The
// blocker restores the previous signal state on return.
void FilterPanel::setQuietly(QComboBox* c, int position) {
  const QSignalBlocker b(c);
  c->setCurrentIndex(position >= 1 && position <= c->count() ? position - 1 : -1);
}

}  // namespace zelkor::headtohead::ui
