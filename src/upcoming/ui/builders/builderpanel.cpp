/*
 * Builds one side's controls row by row and ties them to the Builder in both directions. User
 * signals go out through `act`, which hands the Builder method the side and a value and then lets
 * `done_` run; labels have no click signal, so their clicks take the same path through
 * `eventFilter`. `sync` works the other way and sets the controls from the looks the Builder holds
 * for this side. The panel keeps no choice of its own, only which pair set its two pair lists are
 * filled with. List positions and option numbers count from 1 towards the Builder, while Qt's
 * indexes and the arrays count from 0.
 */
#include "upcoming/ui/builders/builderpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "ui/spinbox.h"
#include "upcoming/controls.h"
#include "upcoming/ui/builders/lookbinding.h"

namespace zelkor::upcoming::ui {

namespace {

// Lists show about ten characters and open wide enough for their items.
QComboBox* narrowList() {
  auto* c = new QComboBox;
  // The width follows the minimum contents length and not the items, so refilling a list later
  // does not change the panel's width.
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c->setMinimumContentsLength(9);
  return c;
}

// The order of the items carries meaning: the Builder is told only the position, so a moved or
// inserted item changes what a choice stands for.
QComboBox* list(const char* name, std::initializer_list<const char*> items) {
  auto* c = narrowList();
  c->setObjectName(name);
  for (const char* i : items) c->addItem(i);
  return c;
}

QPushButton* smallButton(const QString& caption, const QString& name) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  // A click leaves the keyboard focus where it was.
  b->setFocusPolicy(Qt::NoFocus);
  b->setContentsMargins(0, 0, 0, 0);
  // An explicit minimum replaces the one Qt derives from the caption, so the option grid can
  // squeeze its buttons narrower than their text.
  b->setMinimumWidth(10);
  b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return b;
}

}  // namespace

// The Builder is kept by reference and must outlive the panel. `done` must hold a callable,
// because calling an empty std::function throws.
BuilderPanel::BuilderPanel(Builder& builder, bool home, std::function<void()> done, std::function<void(int)> help,
                           QWidget* parent)
    : QFrame(parent), b_(builder), home_(home), done_(std::move(done)) {
  setObjectName(home ? "cnthome" : "cntaway");
  setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 2, 3, 2);
  layout->setSpacing(2);

  // Switch, slot, "+"/"-" and the side's Refresh.
  auto* top = new QHBoxLayout;
  valueSwitch = new QCheckBox;
  valueSwitch->setObjectName(home ? "chkhomevalue" : "chkawayvalue");
  sideLabel = new QLabel(home ? "H" : "A");
  sideLabel->setStyleSheet(home ? "color: rgb(255,128,0); font-weight: bold;" : "color: rgb(0,128,192); font-weight: bold;");
  sideLabel->installEventFilter(this);
  slot = new zelkor::ui::SpinBox;
  slot->setObjectName(home ? "spnhome" : "spnaway");
  // The range is set before the signal is connected, so a value moved into the range here does not
  // reach the Builder as a user's change.
  slot->setRanges(1, 5);
  plusMinus = smallButton("+", home ? "cmdhome" : "cmdaway");
  plusMinus->setFixedWidth(26);
  refresh = smallButton("Refresh", home ? "cmdrefreshh" : "cmdrefresha");
  for (QWidget* w : std::initializer_list<QWidget*>{valueSwitch, sideLabel, slot, plusMinus}) top->addWidget(w);
  top->addStretch(1);
  top->addWidget(refresh);
  // The controls are created without a parent; adding the filled row to the panel's layout makes
  // them the panel's children, which also settles who deletes them.
  layout->addLayout(top);
  // `clicked` comes only from the user, not from a setChecked in code, so showing a look does not
  // call the handler again. The same holds for `activated` on the lists below, but not for a spin
  // box's `valueChanged`, which setValue emits too.
  connect(valueSwitch, &QCheckBox::clicked, this, act([this](bool on) { b_.switchChanged(home_, on); }));
  // Typed values count when the editing ends (no keyboard tracking).
  connect(slot, &QSpinBox::valueChanged, this, act([this](int v) { b_.slotChanged(home_, v); }));
  connect(plusMinus, &QPushButton::clicked, this, act([this] { b_.plusMinusClicked(home_); }));

  // The option group.
  auto* group = new QGridLayout;
  group->setSpacing(1);
  group->setContentsMargins(0, 0, 0, 0);
  for (int n = 1; n <= kOptionCount; ++n) {
    auto* button = smallButton(qtext(optionCaption(n)), QString("%1.Option%2").arg(home ? "opthome" : "optaway").arg(n));
    options[size_t(n - 1)] = button;
    // Six buttons to a row: option 8 gives 7 / 6 = 1 and 7 % 6 = 1, the second row's second
    // column.
    group->addWidget(button, (n - 1) / 6, (n - 1) % 6);
    connect(button, &QPushButton::clicked, this, act([this, n] { b_.optionClicked(home_, n); }));
  }
  layout->addLayout(group);

  // Handicap, goal line, "Team", whose goals.
  auto* line = new QHBoxLayout;
  handicap = narrowList();
  handicap->setObjectName("cmbhandicap");
  for (int p = 1; p <= 11; ++p) handicap->addItem(qtext(handicapText(p, home)));
  // Steps of half a goal from 0.0, so position p stands for (p - 1) * 0.5: "2.5" has index 5 and
  // reaches the Builder as 6.
  goalLine = list("cmbOU", {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0", "6.5"});
  teamBox = new QCheckBox("Team");
  teamBox->setObjectName("chkteam");
  goalsCounted = list("cmbteam", {"Game", "Team", "Opponent"});
  for (QWidget* w : std::initializer_list<QWidget*>{handicap, goalLine, teamBox, goalsCounted}) line->addWidget(w);
  layout->addLayout(line);
  connect(handicap, &QComboBox::activated, this, act([this](int i) { b_.handicapChanged(home_, i + 1); }));
  connect(goalLine, &QComboBox::activated, this, act([this](int i) { b_.goalLineChanged(home_, i + 1); }));
  connect(teamBox, &QCheckBox::clicked, this, act([this](bool on) { b_.teamBoxChanged(home_, on); }));
  connect(goalsCounted, &QComboBox::activated, this, act([this](int i) { b_.goalsCountedChanged(home_, i + 1); }));

  // Goals / games / first, "%ft", yield.
  auto* modes = new QHBoxLayout;
  const char* names[] = {"lblgoals", "lblgames", "lblfirst"};
  for (int m = 0; m < 3; ++m) {
    // These labels start without text, and their place in the array decides the number
    // `eventFilter` reports, 1 to 3.
    scored[size_t(m)] = new QLabel;
    scored[size_t(m)]->setObjectName(names[m]);
    scored[size_t(m)]->installEventFilter(this);
    modes->addWidget(scored[size_t(m)]);
  }
  ftBox = new QCheckBox("%ft");
  ftBox->setObjectName(home ? "chkbutton001h" : "chkbutton001a");
  yield = list("cmbyield", {"Won", "Draw", "Lost", "Over", "Under"});
  modes->addWidget(ftBox);
  modes->addStretch(1);
  modes->addWidget(yield);
  layout->addLayout(modes);
  connect(ftBox, &QCheckBox::clicked, this, act([this](bool on) { b_.ftBoxChanged(home_, on); }));
  connect(yield, &QComboBox::activated, this, act([this](int i) { b_.yieldChanged(home_, i + 1); }));

  // Correct scores.
  auto* scores = new QHBoxLayout;
  scoreList = narrowList();
  scoreList->setObjectName("cmbscore");
  // The prompt takes index 0, so choosing it sends 1 and the first real score sends 2.
  scoreList->addItem("Select score");
  for (const auto& s : scoreListItems()) scoreList->addItem(qtext(s));
  scoreLabel = new QLabel;
  scoreLabel->setObjectName("lblscore");
  scoreLabel->setMinimumWidth(60);
  scoreLabel->installEventFilter(this);
  scoreSlot = new zelkor::ui::SpinBox;
  scoreSlot->setObjectName("spnsavedefault");
  scoreSlot->setRanges(1, 9);
  loadScores = smallButton("L 1", "cmdloadscores");
  saveScores = smallButton("S 1", "cmdsavescores");
  for (QWidget* w : std::initializer_list<QWidget*>{scoreList, scoreLabel, scoreSlot, loadScores, saveScores})
    scores->addWidget(w);
  // Index 1 is `scoreLabel`, which takes the row's spare width.
  scores->setStretch(1, 1);
  layout->addLayout(scores);
  connect(scoreList, &QComboBox::activated, this, act([this](int i) { b_.scoreChosen(home_, i + 1); }));
  connect(scoreSlot, &QSpinBox::valueChanged, this, act([this](int v) { b_.scoreSlotChanged(home_, v); }));
  connect(loadScores, &QPushButton::clicked, this, act([this] { b_.loadScores(home_); }));
  connect(saveScores, &QPushButton::clicked, this, act([this] { b_.saveScores(home_); }));

  // Pairs, opponents, ELO band, help.
  auto* pairs = new QHBoxLayout;
  pair1 = narrowList();
  pair1->setObjectName("cmbcustom1");
  pairLabel = new QLabel("/");
  pairLabel->setObjectName("Label7");
  pair2 = narrowList();
  pair2->setObjectName("cmbcustom2");
  for (QWidget* w : std::initializer_list<QWidget*>{pair1, pairLabel, pair2}) pairs->addWidget(w);
  pairs->addStretch(1);
  layout->addLayout(pairs);
  // `pairSet_` starts at 0, so this first call always fills the lists; `sync` changes them when
  // the Builder names another set.
  fillPairs(21);
  for (int which : {1, 2}) {
    QComboBox* c = which == 1 ? pair1 : pair2;
    connect(c, &QComboBox::activated, this, act([this, which](int i) { b_.pairChanged(home_, which, i + 1); }));
  }

  auto* opp = new QHBoxLayout;
  opponents = list("cmbsimilar", {"All opponents", "Similar opponents", "Head to head"});
  elo = new zelkor::ui::SpinBox;
  elo->setObjectName("spndifferenceelo");
  elo->setRanges(0, 100);
  elo->setSingleStep(5);
  auto* plusMinusLabel = new QLabel("+/-");
  plusMinusLabel->setObjectName("Label13");
  opp->addWidget(opponents);
  opp->addWidget(plusMinusLabel);
  opp->addWidget(elo);
  opp->addStretch(1);
  // Only the home panel gets help buttons; on the away side the four pointers stay null, which is
  // why `showHelp` tests each one.
  if (home) {
    const char* helpNames[] = {"cmdratingv", "Command2", "Command1", "Command3"};
    for (int i = 0; i < 4; ++i) {
      helpButtons[size_t(i)] = smallButton("?", helpNames[i]);
      helpButtons[size_t(i)]->setFixedWidth(18);
      opp->addWidget(helpButtons[size_t(i)]);
      // Not wrapped in `act`, so asking for help does not run `done_`. `help` is captured by value
      // because the constructor's parameter is gone by the time of a click.
      connect(helpButtons[size_t(i)], &QPushButton::clicked, this, [help, i] { help(i + 1); });
    }
  }
  layout->addLayout(opp);
  connect(opponents, &QComboBox::activated, this, act([this](int i) { b_.opponentsChanged(home_, i + 1); }));
  connect(elo, &QSpinBox::valueChanged, this, act([this](int v) { b_.eloChanged(home_, v); }));
}

void BuilderPanel::showHelp(bool on) {
  for (QPushButton* b : helpButtons)
    if (b) b->setVisible(on);
}

void BuilderPanel::fillPairs(int option) {
  // Refilling throws away the current choice, so a `sync` with an unchanged set must leave the
  // lists alone.
  if (pairSet_ == option) return;
  pairSet_ = option;
  for (QComboBox* c : {pair1, pair2}) {
    // Clearing and adding items moves the current index; with signals blocked, nothing connected
    // to the list takes that for a change.
    QSignalBlocker block(c);
    c->clear();
    const auto& items = pairItems(option);
    for (const auto& item : items) c->addItem(qtext(item));
    // Separator lines stay in the list and keep their positions, but cannot be chosen.
    if (auto* model = qobject_cast<QStandardItemModel*>(c->model()))
      for (int p = 1; p <= int(items.size()); ++p)
        if (pairSeparator(option, p)) model->item(p - 1)->setEnabled(false);
  }
}

void BuilderPanel::sync() {
  const BuilderSide& s = b_.side(home_);
  showLook(valueSwitch, s.valueSwitch);
  showLook(static_cast<QSpinBox*>(slot), s.slot);
  showLook(plusMinus, s.plusMinus);
  for (int n = 1; n <= kOptionCount; ++n) {
    const ControlLook& o = s.options[size_t(n - 1)];
    QPushButton* button = options[size_t(n - 1)];
    // Option 20 stays disabled whatever its look says.
    button->setEnabled(o.enabled && n != 20);  // "S" has no figure
    showEmphasis(button, o.bold);
    button->setToolTip(n == 20 ? "Not computed" : QString());
  }
  showLook(handicap, s.handicap);
  showLook(goalLine, s.goalLine);
  showLook(teamBox, s.teamBox);
  showLook(goalsCounted, s.goalsCounted);
  for (int m = 0; m < 3; ++m) showLook(scored[size_t(m)], s.scoredLabels[size_t(m)]);
  showLook(ftBox, s.ftBox);
  showLook(scoreList, s.scoreList);
  showLook(scoreLabel, s.scoreLabel);
  showLook(static_cast<QSpinBox*>(scoreSlot), s.scoreSlot);
  showLook(loadScores, s.loadScores);
  showLook(saveScores, s.saveScores);
  // Must come before the looks of the two pair lists, since a refill resets their selection and
  // those looks belong to the new items.
  fillPairs(s.pairSet);
  showLook(pair1, s.pair1);
  showLook(pair2, s.pair2);
  showLook(pairLabel, s.pairLabel);
  showLook(yield, s.yield);
  showLook(opponents, s.opponents);
  showLook(static_cast<QSpinBox*>(elo), s.elo);
}

bool BuilderPanel::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested first because the cast to QMouseEvent is valid only for a mouse event. A
  // double click brings two releases and so counts as two clicks.
  if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
    return QFrame::eventFilter(watched, event);
  auto* w = static_cast<QWidget*>(watched);
  // A filter sees the event before the widget does, so a disabled label's clicks still arrive here
  // and have to be dropped by hand.
  if (!w->isEnabled()) return false;
  if (watched == sideLabel) {
    b_.sideLabelClicked(home_);
  } else if (watched == scoreLabel) {
    b_.scoreLabelClicked(home_);
  } else {
    for (int m = 0; m < 3; ++m)
      if (watched == scored[size_t(m)]) b_.scoredLabelClicked(home_, m + 1);
  }
  // Label clicks bypass `act`, so `done_` is called here, after the Builder has taken the change.
  done_();
  // False lets the label handle the release as well.
  return false;
}

}  // namespace zelkor::upcoming::ui
