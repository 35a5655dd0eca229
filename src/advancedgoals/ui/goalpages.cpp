/*
 * Builds a tab for each of five goal conditions plus a settings tab, and keeps the goal ticks in
 * order. A tick runs through tickChanged, which refuses it or repaints the page and clears the
 * later ones, while a choice of minute form runs through showPair. The widgets themselves hold the
 * conditions: options() reads them out and applyStoredPage writes them in. The favourite's price
 * goes straight into the shared AgsState instead.
 */
#include "advancedgoals/ui/goalpages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "advancedgoals/ui/controls.h"

namespace zelkor::advancedgoals::ui {

namespace {

const QColor kTicked(177, 171, 156);
const QColor kNormal(212, 208, 200);

}  // namespace

GoalPages::GoalPages(AgsState& state, Prompter& prompter, QWidget* parent)
    : QTabWidget(parent), state_(state), prompter_(prompter) {
  setObjectName("pgfgoals");
  const char* captions[] = {"1st (next) goal", "2nd", "3rd", "4th", "5th"};
  for (int n = 1; n <= 5; ++n) addTab(buildPage(n), captions[n - 1]);
  addTab(buildSettings(), "Settings");
  for (int n = 1; n <= 5; ++n) paintPage(n);
}

// Fills slot n - 1 of pages_, so page 1 is pages_[0]. The handlers capture the page number and
// look the slot up again when they run.
QWidget* GoalPages::buildPage(int n) {
  Page& p = pages_[size_t(n - 1)];
  p.page = new QWidget;
  p.page->setObjectName(QString("Page%1").arg(n));
  p.page->setAutoFillBackground(true);
  auto* g = new QGridLayout(p.page);
  g->setContentsMargins(4, 2, 4, 2);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(1);

  p.chkgoal = new QCheckBox;
  p.chkgoal->setObjectName("chkgoal");
  auto* top = new QHBoxLayout;
  top->addWidget(p.chkgoal);
  top->addWidget(label(QString("g%1").arg(n), "Label22"));
  top->addSpacing(8);
  top->addWidget(label("Team:"));
  QWidget* teamBox = nullptr;
  // The button ids count from 1 in the order of the captions. The Team, Role and Window values are
  // cast to and from these ids, so reordering captions changes what a saved configuration means.
  p.optteam = optionGroup(teamBox, "optteam", {"H or  A", "H", "A"}, 1);
  top->addWidget(teamBox);
  top->addSpacing(8);
  QWidget* favBox = nullptr;
  p.optfav = optionGroup(favBox, "optfav", {"Fav or Udog", "Fav", "Udog"}, 1);
  top->addWidget(favBox);
  top->addStretch(1);
  g->addLayout(top, 0, 0);

  auto* bottom = new QHBoxLayout;
  QWidget* nextBox = nullptr;
  p.optnextgoal = optionGroup(nextBox, "optnextgoal", {"Between minutes:", "After .... minutes"}, 1);
  bottom->addWidget(nextBox);
  const char* names[] = {"spnmin1", "spnmin2", "spnmin3", "spnmin4"};
  // The first two boxes are the "Between" pair, starting at 1 and 15, and the last two the "After"
  // pair, starting at 1 and 5. A dash follows boxes 0 and 2, giving lbldash1 and lbldash2.
  const int starts[] = {1, 15, 1, 5};
  for (int k = 0; k < 4; ++k) {
    p.spnmin[size_t(k)] = spinBox(names[k], 1, 90, starts[k]);
    bottom->addWidget(p.spnmin[size_t(k)]);
    if (k % 2 == 0) {
      QLabel* dash = label("--");
      dash->setObjectName(QString("lbldash%1").arg(k / 2 + 1));
      bottom->addWidget(dash);
    }
  }
  bottom->addStretch(1);
  g->addLayout(bottom, 1, 0);

  // toggled also fires when code changes the tick, but idClicked fires just for a user's click.
  // Code that sets the minute form must therefore call showPair itself.
  connect(p.chkgoal, &QCheckBox::toggled, this, [this, n](bool on) { tickChanged(n, on); });
  connect(p.optnextgoal, &QButtonGroup::idClicked, this, [this, n](int) { showPair(n); });
  // Has to follow addLayout, which makes the dashes children of the page; showPair finds them
  // there by name.
  showPair(n);
  return p.page;
}

QWidget* GoalPages::buildSettings() {
  auto* w = new QWidget;
  w->setObjectName("Page6");
  auto* h = new QHBoxLayout(w);
  h->addWidget(label("Fav odds: <= "));
  spnodds1_ = priceBox("spnodds1", 1.00, 30.00, state_.vpfavodds2);
  h->addWidget(spnodds1_);
  h->addStretch(1);
  connect(spnodds1_, &QDoubleSpinBox::valueChanged, this,
          [this](double v) { state_.vpfavodds2 = std::clamp(v, 1.0, 30.0); });
  return w;
}

// Page 2 may be ticked without page 1; the check starts at page 3. For n = 3 it reads pages_[1],
// which is page 2, and shows messages[0], "Set the 2nd goal!". A refusal returns before the later
// pages are touched.
void GoalPages::tickChanged(int n, bool on) {
  Page& p = pages_[size_t(n - 1)];
  if (n >= 3 && on && !pages_[size_t(n - 2)].chkgoal->isChecked()) {
    const char* messages[] = {"Set the 2nd goal!", "Set the 3rd goal!", "Set the 4th goal!"};
    prompter_.tell(Icon::Error, "Error.", messages[n - 3]);
    quietly(p.chkgoal, [&] { p.chkgoal->setChecked(false); });
    return;
  }
  paintPage(n);
  // The later goals are set again from this one on.
  for (int k = n + 1; k <= 5; ++k) {
    // These boxes are cleared quietly, so no handler repaints them and paintPage is called for
    // each. With pages 1 to 4 ticked, unticking page 2 leaves just page 1 ticked.
    QCheckBox* box = pages_[size_t(k - 1)].chkgoal;
    quietly(box, [&] { box->setChecked(false); });
    paintPage(k);
  }
}

void GoalPages::paintPage(int n) {
  Page& p = pages_[size_t(n - 1)];
  QPalette pal = p.page->palette();
  pal.setColor(QPalette::Window, p.chkgoal->isChecked() ? kTicked : kNormal);
  p.page->setPalette(pal);
}

void GoalPages::showPair(int n) {
  Page& p = pages_[size_t(n - 1)];
  // Id 2 is "After"; anything else, including -1 for no choice, shows the "Between" pair.
  const bool between = p.optnextgoal->checkedId() != 2;
  p.spnmin[0]->setVisible(between);
  p.spnmin[1]->setVisible(between);
  p.spnmin[2]->setVisible(!between);
  p.spnmin[3]->setVisible(!between);
  p.page->findChild<QLabel*>("lbldash1")->setVisible(between);
  p.page->findChild<QLabel*>("lbldash2")->setVisible(!between);
}

void GoalPages::setTicked(int n, bool on) {
  QCheckBox* box = pages_[size_t(n - 1)].chkgoal;
  // setChecked emits nothing when the tick is already as asked, so the handling is called directly
  // then. Either way it runs once, and ticking a ticked page again still clears the later pages.
  if (box->isChecked() == on) tickChanged(n, on);
  else box->setChecked(on);
}

// Stored pages must be applied in ascending order, because the handling of each clears the ticks
// after it: applying page 2 after page 3 would lose page 3. The stored team, role and window must
// be ids that exist in their groups, as button() returns null for others.
void GoalPages::applyStoredPage(int n, const GoalConditionOptions& o) {
  Page& p = pages_[size_t(n - 1)];
  quietly(p.chkgoal, [&] { p.chkgoal->setChecked(o.on); });
  tickChanged(n, o.on);
  quietly(p.optteam, [&] { p.optteam->button(int(o.team))->setChecked(true); });
  quietly(p.optfav, [&] { p.optfav->button(int(o.role))->setChecked(true); });
  quietly(p.optnextgoal, [&] { p.optnextgoal->button(int(o.window))->setChecked(true); });
  showPair(n);
  const int minutes[] = {o.between1, o.between2, o.after1, o.after2};
  for (size_t k = 0; k < 4; ++k) p.spnmin[k]->setValue(minutes[k]);
}

bool GoalPages::ticked(int n) const { return pages_[size_t(n - 1)].chkgoal->isChecked(); }

std::array<GoalConditionOptions, 5> GoalPages::options() const {
  std::array<GoalConditionOptions, 5> out;
  for (size_t i = 0; i < 5; ++i) {
    const Page& p = pages_[i];
    GoalConditionOptions& o = out[i];
    o.on = p.chkgoal->isChecked();
    // checkedId() is -1 when no button is chosen, and max turns that into the first choice. Both
    // minute pairs are read whichever is visible; window tells which one applies.
    o.team = GoalConditionOptions::Team(std::max(1, p.optteam->checkedId()));
    o.role = GoalConditionOptions::Role(std::max(1, p.optfav->checkedId()));
    o.window = GoalConditionOptions::Window(std::max(1, p.optnextgoal->checkedId()));
    o.between1 = p.spnmin[0]->value();
    o.between2 = p.spnmin[1]->value();
    o.after1 = p.spnmin[2]->value();
    o.after2 = p.spnmin[3]->value();
  }
  return out;
}

}  // namespace zelkor::advancedgoals::ui
