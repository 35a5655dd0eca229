/*
 * Builds one side's scenario form and turns its controls into a ScenarioOptions and back. The
 * entries of football::scenarioControls(), controls_ and the option values share one index order,
 * so the constructor, options() and setOptions() must walk them alike. The panel connects no
 * signals and counts nothing itself: its owner wires the buttons, reads options() and hands the
 * captions to showResults().
 */
#include "headtohead/ui/scenariopanel.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "football/savedcontrols.h"
#include "headtohead/scenarioslots.h"

namespace zelkor::headtohead::ui {

using football::Side;
using O = ScenarioOptions;

// The table's kind decides whether a control becomes a list or a spinner. The casts to QComboBox
// further down are unchecked, so the venue, score and result entries must stay lists in that
// table.
ScenarioPanel::ScenarioPanel(Side side, QWidget* parent) : QWidget(parent), side_(side) {
  const bool home = side == Side::Home;
  setObjectName(home ? "cnthome" : "Container1");
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const auto table = football::scenarioControls();
  for (size_t i = 0; i < controls_.size(); ++i) {
    const football::SavedControl& c = table[i];
    QWidget* w = nullptr;
    if (c.kind == football::ControlKind::List) {
      auto* box = new QComboBox;
      w = box;
    } else {
      auto* s = new QSpinBox;
      // The range comes before the value because a spin box cuts a value to its present range, 0
      // to 99 by default: a start of 120 set first would end as 99.
      s->setRange(c.low, c.high);
      s->setValue(c.start);
      w = s;
    }
    // The length is passed along with the pointer, so the name need not end in a null character.
    w->setObjectName(QString::fromUtf8(c.name.data(), int(c.name.size())));
    controls_[i] = w;
  }
  auto* venue = static_cast<QComboBox*>(control(O::Venue));
  // Only the first item differs by side; "Home & Away" is item 2 on both.
  venue->addItems({home ? "Home" : "Away", "Home & Away"});
  // Items are added from number 1 upwards, so item i stands at index i - 1, which is the offset
  // that options() and setOptions() rely on.
  for (O::Control c : {O::Score1, O::Score2})
    for (int i = 1; i <= kScoreItems; ++i) static_cast<QComboBox*>(control(c))->addItem(scenarioScore(i));
  for (O::Control c : {O::Result1, O::Result2})
    for (int i = 1; i <= kResultItems; ++i) static_cast<QComboBox*>(control(c))->addItem(scenarioResult(i));

  lblteam = new QLabel(home ? "Home team:" : "Away team:");
  lblteam->setObjectName("lblteam");
  auto result = [&](const char* name) {
    auto* l = new QLabel("No results");
    l->setObjectName(name);
    l->setFont(fixed);
    return l;
  };
  lblscoreresults = result("lblscoreresults");
  lblresultresults = result("lblresultresults");
  lblscoredresults = result("lblscoredresults");
  lblconcededresults = result("lblconcededresults");
  cmdrefresh = new QPushButton("Refresh");
  cmdrefresh->setObjectName("cmdrefresh");

  cntsavefilters = new QWidget;
  cntsavefilters->setObjectName("cntsavefilters");
  auto slotSpinner = [](const char* name) {
    auto* s = new QSpinBox;
    s->setObjectName(name);
    // The range keeps the page from asking for a slot below 1 or above kScenarioSlots.
    s->setRange(1, kScenarioSlots);
    s->setValue(1);
    return s;
  };
  cmdload = new QPushButton("L");
  cmdload->setObjectName("cmdload");
  spnload = slotSpinner("spnload");
  cmdsave = new QPushButton("S");
  cmdsave->setObjectName("cmdsave");
  spnsave = slotSpinner("spnsave");
  edtfiltersu = new QLineEdit("No name");
  edtfiltersu->setObjectName("edtfiltersu");
  edtfiltersu->setMinimumWidth(160);
  for (QPushButton* b : {cmdload, cmdsave}) b->setFixedWidth(28);
  auto* slotRow = new QHBoxLayout(cntsavefilters);
  slotRow->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{cmdload, spnload, cmdsave, spnsave, edtfiltersu}) slotRow->addWidget(w);
  slotRow->addStretch(1);

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(6, 6, 6, 6);
  // Adds a row of widgets with its outcome label below. The widgets are created without a parent;
  // the layout installed on the panel gives them to it, and it deletes them.
  auto sentence = [v](std::initializer_list<QWidget*> widgets, QLabel* outcome) {
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    for (QWidget* w : widgets) h->addWidget(w);
    h->addStretch(1);
    v->addLayout(h);
    v->addWidget(outcome);
  };
  auto text = [](const char* t) { return new QLabel(t); };
  auto* top = new QHBoxLayout;
  top->addWidget(lblteam);
  top->addWidget(control(O::Venue));
  top->addStretch(1);
  top->addWidget(cmdrefresh);
  v->addLayout(top);
  sentence({text("Score was"), control(O::Score1), text("in"), control(O::ScoreMinute1), text("minute then "),
            control(O::Score2), text("in"), control(O::ScoreMinute2), text("minute.")},
           lblscoreresults);
  sentence({text("Result was"), control(O::Result1), text("in"), control(O::ResultMinute1), text("minute then "),
            control(O::Result2), text("in"), control(O::ResultMinute2), text("minute.")},
           lblresultresults);
  sentence({text("Scored"), control(O::ScoredLow), control(O::ScoredHigh), text("goals between "),
            control(O::ScoredFrom), control(O::ScoredTo), text("minutes.")},
           lblscoredresults);
  sentence({text("Conceded"), control(O::ConcededLow), control(O::ConcededHigh), text("goals between "),
            control(O::ConcededFrom), control(O::ConcededTo), text("minutes.")},
           lblconcededresults);
  v->addWidget(cntsavefilters);
  v->addStretch(1);
}

// Lists give their index plus one, so the third item is 3 and a list with nothing selected gives
// 0. Spinners give their value as it is.
ScenarioOptions ScenarioPanel::options() const {
  ScenarioOptions o;
  const auto table = football::scenarioControls();
  for (size_t i = 0; i < controls_.size(); ++i)
    o.values[i] = table[i].kind == football::ControlKind::List ? static_cast<QComboBox*>(controls_[i])->currentIndex() + 1
                                                                : static_cast<QSpinBox*>(controls_[i])->value();
  return o;
}

// The reverse of options(): 3 selects index 2, and 0 becomes -1, which leaves the list without a
// selection. The outcome labels keep their text until the next showResults().
void ScenarioPanel::setOptions(const ScenarioOptions& o) {
  const auto table = football::scenarioControls();
  for (size_t i = 0; i < controls_.size(); ++i) {
    // The blocker lasts for one pass of the loop, so each control is silent only while it is being
    // set.
    const QSignalBlocker b(controls_[i]);
    if (table[i].kind == football::ControlKind::List) static_cast<QComboBox*>(controls_[i])->setCurrentIndex(o.values[i] - 1);
    else static_cast<QSpinBox*>(controls_[i])->setValue(o.values[i]);
  }
}

void ScenarioPanel::showResults(const ScenarioCaptions& c) {
  lblscoreresults->setText(QString::fromStdString(c.score));
  lblresultresults->setText(QString::fromStdString(c.result));
  lblscoredresults->setText(QString::fromStdString(c.scored));
  lblconcededresults->setText(QString::fromStdString(c.conceded));
}

}  // namespace zelkor::headtohead::ui
