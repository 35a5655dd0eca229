/*
 * Builds the Range and Odds pages of both sides with one function per kind of page, told apart by
 * the home flag. Each handler captures that flag, so a signal reaches the Builder with its side,
 * and act then runs done_. The pages decide nothing themselves: sync copies the looks and values
 * of both BuilderSides onto the widgets with the value signals blocked. The owner has to call sync
 * after a change in the Builder, for instance from done_.
 */
#include "upcoming/ui/builders/rangetabs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "ui/spinbox.h"
#include "upcoming/ui/builders/lookbinding.h"

namespace zelkor::upcoming::ui {

namespace {

// Gives the buttons ids from 1 in caption order and appends them to out, so out[0] has id 1. These
// ids are what the Builder's handlers receive and what showChoice compares with the look's value.
// The buttons have no parent until the caller puts them in a layout.
QButtonGroup* options(QObject* owner, const char* name, std::initializer_list<const char*> captions,
                      std::vector<QRadioButton*>& out) {
  auto* g = new QButtonGroup(owner);
  g->setObjectName(name);
  int id = 1;
  for (const char* c : captions) {
    auto* r = new QRadioButton(c);
    r->setObjectName(QString("%1.Option%2").arg(name).arg(id));
    g->addButton(r, id++);
    out.push_back(r);
  }
  return g;
}

// Checks the button whose id equals the look's value. In an exclusive group the checked button
// cannot be unchecked directly, so the former choice goes off when the new one is checked, and a
// value that matches no id leaves the old button checked, though without the emphasis.
void showChoice(QButtonGroup* g, const ControlLook& l) {
  for (QAbstractButton* b : g->buttons()) {
    QSignalBlocker block(b);
    const bool chosen = g->id(b) == l.value;
    if (b->isChecked() != chosen) b->setChecked(chosen);
    showEmphasis(b, chosen);
  }
}

QDoubleSpinBox* price(const char* name, double low, double high, double step, double start) {
  auto* s = new QDoubleSpinBox;
  s->setObjectName(name);
  s->setRange(low, high);
  s->setSingleStep(step);
  s->setDecimals(2);
  s->setValue(start);
  // Typing 2.35 then gives one valueChanged at the end and not one for each digit, so the Builder
  // is not called with 2 and 2.3 first.
  s->setKeyboardTracking(false);
  // Stays disabled until a sync finds the look enabled.
  s->setEnabled(false);
  return s;
}

// The number comes beside the look as a double; of the look only enabled is used. The box rounds
// to two decimals, so 1.234 is shown as 1.23, and the block keeps the rounded number from going
// back to the Builder.
void showValue(QDoubleSpinBox* s, const ControlLook& l, double v) {
  QSignalBlocker b(s);
  s->setEnabled(l.enabled);
  if (s->value() != v) s->setValue(v);
}

}  // namespace

RangeTabs::RangeTabs(Builder& builder, std::function<void()> done, std::function<void()> help, QWidget* parent)
    : QTabWidget(parent), b_(builder), done_(std::move(done)) {
  setObjectName("pgffiltersupcoming");
  range[0] = makeRange(true, help);
  odds[0] = makeOdds(true);
  range[1] = makeRange(false, help);
  odds[1] = makeOdds(false);
  // The order matters: side i has its Range tab at i * 2 and its Odds tab at i * 2 + 1, and sync
  // addresses the tabs by these numbers.
  addTab(range[0].page, "Range");
  addTab(odds[0].page, "Odds");
  addTab(range[1].page, "Range");
  addTab(odds[1].page, "Odds");
}

RangePage RangeTabs::makeRange(bool home, const std::function<void()>& help) {
  RangePage p;
  p.page = new QWidget;
  p.page->setObjectName(home ? "Page1" : "Page3");
  auto* layout = new QGridLayout(p.page);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setVerticalSpacing(1);

  std::vector<QRadioButton*> scope, period, venue;
  // Two captions read "Last": id 2 belongs to the count of seasons, id 4 to the count of games.
  // The ids follow this list and not the places on the page, where "All seasons" (id 3) stands in
  // the first row beside id 1.
  p.scope = options(p.page, "optseasons", {"Current season", "Last", "All seasons", "Last"}, scope);
  scope[3]->setToolTip("Consider only the last x games");
  p.lastSeasons = new zelkor::ui::SpinBox;
  p.lastSeasons->setObjectName("Spnlastseasons");
  p.lastSeasons->setRanges(0, 10);
  p.lastGames = new zelkor::ui::SpinBox;
  p.lastGames->setObjectName("spnlast");
  p.lastGames->setRanges(home ? 0 : 1, home ? 90 : 25);
  p.lastUnit = new QComboBox;
  p.lastUnit->setObjectName("cmblast");
  p.lastUnit->addItems({"games", "days", "months"});
  if (!home) p.lastUnit->setToolTip("The away side counts games");
  p.addLastSeason = new QCheckBox("+ last season's games");
  p.addLastSeason->setObjectName("chklastgames");
  p.addLastSeason->setToolTip("Check this if you want to be considered last season games also.");
  auto* season = new QWidget;
  season->setObjectName("cntseason");
  auto* sl = new QGridLayout(season);
  sl->setContentsMargins(0, 0, 0, 0);
  sl->setVerticalSpacing(0);
  sl->addWidget(scope[0], 0, 0, 1, 2);
  sl->addWidget(scope[2], 0, 2, 1, 2);
  sl->addWidget(scope[1], 1, 0);
  sl->addWidget(p.lastSeasons, 1, 1);
  sl->addWidget(new QLabel("seasons"), 1, 2);
  sl->addWidget(scope[3], 2, 0);
  sl->addWidget(p.lastGames, 2, 1);
  sl->addWidget(p.lastUnit, 2, 2);
  sl->addWidget(p.addLastSeason, 3, 0, 1, 3);
  // The away page gets no help button, so its help pointer stays null.
  if (home) {
    p.help = new QPushButton("?");
    p.help->setObjectName("Command1");
    p.help->setFixedWidth(18);
    sl->addWidget(p.help, 3, 3);
    connect(p.help, &QPushButton::clicked, this, help);
  }
  layout->addWidget(season, 0, 0, 1, 2);

  p.period = options(p.page, "opthtft", {"1st ", "2nd", "FT", "min"}, period);
  auto* htft = new QWidget;
  htft->setObjectName("cnthtft");
  htft->setToolTip("Select only results for first half, second half or entire game.");
  auto* hl = new QHBoxLayout(htft);
  hl->setContentsMargins(0, 0, 0, 0);
  for (auto* r : period) hl->addWidget(r);
  p.minuteFrom = new zelkor::ui::SpinBox;
  p.minuteFrom->setObjectName("spnmin1");
  p.minuteFrom->setRanges(1, 90);
  p.minuteTo = new zelkor::ui::SpinBox;
  p.minuteTo->setObjectName("spnmin2");
  p.minuteTo->setRanges(1, 90);
  hl->addWidget(p.minuteFrom);
  hl->addWidget(p.minuteTo);
  hl->addStretch(1);
  layout->addWidget(htft, 1, 0, 1, 2);

  p.venue = options(p.page, "optstyle", {"H vs A", "H + A", "A vs H"}, venue);
  auto* style = new QWidget;
  style->setObjectName("cntstyle");
  auto* vl = new QHBoxLayout(style);
  vl->setContentsMargins(0, 0, 0, 0);
  for (auto* r : venue) vl->addWidget(r);
  vl->addStretch(1);
  layout->addWidget(style, 2, 0, 1, 2);
  layout->setRowStretch(3, 1);

  // Connected last, because setting ranges and items above may change a value and would call the
  // Builder for a page still being built. The slots made by act refer to done_ itself and not to a
  // copy; with this object as the connection's context they end with it.
  connect(p.scope, &QButtonGroup::idClicked, this, act([this, home](int id) { b_.scopeChanged(home, id); }));
  connect(p.period, &QButtonGroup::idClicked, this, act([this, home](int id) { b_.periodChanged(home, id); }));
  connect(p.venue, &QButtonGroup::idClicked, this, act([this, home](int id) { b_.venueChanged(home, id); }));
  connect(p.lastSeasons, &QSpinBox::valueChanged, this, act([this, home](int v) { b_.lastSeasonsChanged(home, v); }));
  connect(p.lastGames, &QSpinBox::valueChanged, this, act([this, home](int v) { b_.lastGamesChanged(home, v); }));
  // The index counts from 0 and the Builder's units from 1: games 1, days 2, months 3.
  connect(p.lastUnit, &QComboBox::activated, this, act([this, home](int i) { b_.lastUnitChanged(home, i + 1); }));
  // clicked, unlike toggled, is not emitted by setChecked, so only a user's click gets here.
  connect(p.addLastSeason, &QCheckBox::clicked, this, act([this, home](bool on) { b_.addLastSeasonChanged(home, on); }));
  connect(p.minuteFrom, &QSpinBox::valueChanged, this, act([this, home](int v) { b_.minuteFromChanged(home, v); }));
  connect(p.minuteTo, &QSpinBox::valueChanged, this, act([this, home](int v) { b_.minuteToChanged(home, v); }));
  // The struct holds bare pointers and may be copied freely; the widgets belong to the page
  // through its layouts.
  return p;
}

OddsPage RangeTabs::makeOdds(bool home) {
  OddsPage p;
  p.page = new QWidget;
  p.page->setObjectName(home ? "Page2" : "Page4");
  auto* layout = new QGridLayout(p.page);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setVerticalSpacing(2);
  p.odds1x2 = new QComboBox;
  // The width follows the 14 characters set below and not the longest entry, which keeps the page
  // narrow.
  p.odds1x2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  p.odds1x2->setMinimumContentsLength(14);
  p.odds1x2->setObjectName("cmbodds");
  // The position of an entry is its meaning for the Builder, which gets index + 1: "Set Home win
  // odds" is index 4 and arrives as 5. Inserting or moving an entry shifts these numbers.
  p.odds1x2->addItems({"No 1,X,2 odds filter", "Current Home win odds", "Current Draw odds", "Current Away win odds",
                       "Set Home win odds", "Set Draw odds", "Set Away win odds"});
  p.from1x2 = price("spnodds1", 1, 30, 0.01, 1);
  p.to1x2 = price("spnodds2", 1, 30, 0.01, 3);
  p.label1x2 = new QLabel("Current 1,X,2 odds +/-");
  p.label1x2->setObjectName("lbl1x2");
  p.margin1x2 = price("spn1x2", 0, 10, 0.05, 0.15);
  p.oddsOu = new QComboBox;
  p.oddsOu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  p.oddsOu->setMinimumContentsLength(14);
  p.oddsOu->setObjectName("cmbodds1");
  p.oddsOu->addItems({"No O,U odds filter", "Current Over 2.5 odds", "Current Under 2.5 odds", "Set Over 2.5 odds",
                      "Set Under 2.5 odds"});
  p.fromOu = price("spnodds11", 1, 30, 0.01, 1);
  p.toOu = price("spnodds21", 1, 30, 0.01, 3);
  p.labelOu = new QLabel("Current O/U odds +/-");
  p.labelOu->setObjectName("lblOU");
  p.marginOu = price("spnOU", 0, 10, 0.05, 0.15);
  // Each group takes three rows: chooser, interval, margin. 1,X,2 fills rows 0 to 2 and O/U rows 3
  // to 5, which leaves row 6 to take up the free height.
  int row = 0;
  for (auto [chooser, from, to, label, margin] :
       {std::tuple{p.odds1x2, p.from1x2, p.to1x2, p.label1x2, p.margin1x2},
        std::tuple{p.oddsOu, p.fromOu, p.toOu, p.labelOu, p.marginOu}}) {
    layout->addWidget(chooser, row, 0, 1, 3);
    layout->addWidget(from, row + 1, 0);
    layout->addWidget(new QLabel("--"), row + 1, 1);
    layout->addWidget(to, row + 1, 2);
    layout->addWidget(label, row + 2, 0, 1, 2);
    layout->addWidget(margin, row + 2, 2);
    row += 3;
  }
  layout->setRowStretch(row, 1);
  connect(p.odds1x2, &QComboBox::activated, this, act([this, home](int i) { b_.odds1x2Chosen(home, i + 1); }));
  connect(p.oddsOu, &QComboBox::activated, this, act([this, home](int i) { b_.oddsOuChosen(home, i + 1); }));
  int which = 1;
  // The order of this list fixes the number passed to oddsValue: 1 to 3 are from, to and margin of
  // 1,X,2, and 4 to 6 the same for O/U. which is captured by value, so each box keeps its own
  // number.
  for (QDoubleSpinBox* s : {p.from1x2, p.to1x2, p.margin1x2, p.fromOu, p.toOu, p.marginOu}) {
    connect(s, &QDoubleSpinBox::valueChanged, this, act([this, home, which](double v) { b_.oddsValue(home, which, v); }));
    ++which;
  }
  return p;
}

void RangeTabs::showHelp(bool on) {
  if (range[0].help) range[0].help->setVisible(on);
}

void RangeTabs::sync() {
  for (int i = 0; i < 2; ++i) {
    const BuilderSide& s = b_.side(i == 0);
    RangePage& r = range[size_t(i)];
    showChoice(r.scope, s.scope);
    showChoice(r.period, s.period);
    showChoice(r.venue, s.venue);
    showLook(static_cast<QSpinBox*>(r.lastSeasons), s.lastSeasons);
    showLook(static_cast<QSpinBox*>(r.lastGames), s.lastGames);
    showLook(r.lastUnit, s.lastUnit);
    showLook(r.addLastSeason, s.addLastSeason);
    showLook(static_cast<QSpinBox*>(r.minuteFrom), s.minuteFrom);
    showLook(static_cast<QSpinBox*>(r.minuteTo), s.minuteTo);
    OddsPage& o = odds[size_t(i)];
    showLook(o.odds1x2, s.odds1x2);
    showLook(o.oddsOu, s.oddsOu);
    showValue(o.from1x2, s.odds1x2From, s.odds1x2FromValue);
    showValue(o.to1x2, s.odds1x2To, s.odds1x2ToValue);
    showValue(o.margin1x2, s.odds1x2Margin, s.odds1x2MarginValue);
    showValue(o.fromOu, s.oddsOuFrom, s.oddsOuFromValue);
    showValue(o.toOu, s.oddsOuTo, s.oddsOuToValue);
    showValue(o.marginOu, s.oddsOuMargin, s.oddsOuMarginValue);
    // Only the enabled state is taken over; showLook would also replace the caption given in
    // makeOdds.
    o.label1x2->setEnabled(s.odds1x2Label.enabled);
    o.labelOu->setEnabled(s.oddsOuLabel.enabled);
    const int rangeIndex = i * 2, oddsIndex = i * 2 + 1;
    setTabEnabled(rangeIndex, s.rangeTab.enabled);
    setTabEnabled(oddsIndex, s.oddsTab.enabled);
    const QColor colour(s.rangeTab.colour.r, s.rangeTab.colour.g, s.rangeTab.colour.b);
    // Both tabs of a side take the colour of the rangeTab look. The one colour 212,208,200 is
    // drawn as black, and other colours are used as they are.
    tabBar()->setTabTextColor(rangeIndex, colour == QColor(212, 208, 200) ? QColor(0, 0, 0) : colour);
    tabBar()->setTabTextColor(oddsIndex, colour == QColor(212, 208, 200) ? QColor(0, 0, 0) : colour);
  }
}

}  // namespace zelkor::upcoming::ui
