/*
 * Runs a modal window that counts goals by minute band and shows them in two grids. The widgets
 * are the only store of the choices: options() turns them into one GoalTimingOptions value, which
 * refresh(), displayChanged() and bandPressed() each read afresh. The grids look into tables
 * reached through the context, so a grid is unbound before the engine rewrites its table and bound
 * again afterwards. refresh() keeps the outcome in result_, and a later press on a band cell hands
 * it back to the engine for the follow-up grid.
 */
#include "goaltiming/ui/goaltimingwindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

#include "export/service.h"
#include "goaltiming/leaguechoices.h"
#include "goaltiming/ui/bandgrids.h"
#include "platform/text.h"
#include "ui/fitwidth.h"
#include "ui/flagpictures.h"
#include "ui/gridview.h"
#include "ui/longrun.h"
#include "ui/optiongroup.h"
#include "ui/progressswap.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::goaltiming::ui {

namespace {

using zelkor::ui::DoubleSpinBox;
using zelkor::ui::SpinBox;

// The length is passed along because a string_view need not end in a zero byte.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

constexpr const char* kCaption = "Zelkor  -- Goals analyser add-on 3.0";
// Indexed by the checked id of `optinterval` less one, so the order must match the button labels
// in displayControls(): id 3 is the button "15" and picks 15 here.
constexpr int kIntervals[] = {5, 10, 15, 30, 45};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// The position plus one is cast to OddsMarket in options(), so the order must follow that enum.
// The first entry stands for no filter: oddsChanged() keeps the price boxes disabled while it is
// chosen.
constexpr const char* kOddsEntries[] = {"Odds filter...", "Home win odds", "Draw odds", "Away win odds",
                                        "Over 2.5 odds",  "Under 2.5 odds", "GG odds",  "NG odds"};

// The box has no parent yet; the layout it is added to gives it one, and with it an owner.
// `chosen` counts from zero, so 1 opens `cmbvenue` on "Home". For the lists that options() casts
// to an enum, reordering the entries changes what a choice means.
QComboBox* comboBox(const char* name, std::initializer_list<const char*> entries, int chosen = 0) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  c->setEditable(false);  // a list takes only its entries
  for (const char* e : entries) c->addItem(QString::fromUtf8(e));
  c->setCurrentIndex(chosen);
  return c;
}

QLabel* label(const char* text, const char* name = nullptr) {
  auto* l = new QLabel(QString::fromUtf8(text));
  if (name) l->setObjectName(name);
  return l;
}

// `digits` is the longest number expected; the width is measured with one zero more, plus 34
// pixels. For `spnELO`, with 3 digits, that is the width of "0000" and 34. It is a minimum, so a
// layout may still widen the box.
SpinBox* spinBox(const char* name, int low, int high, int step, int value, int digits) {
  SpinBox* s = zelkor::ui::namedSpinBox(nullptr, name, low, high, step, value);
  s->setAlignment(Qt::AlignRight);
  s->setMinimumWidth(s->fontMetrics().horizontalAdvance(QString(digits + 1, '0')) + 34);
  return s;
}

// Starts disabled because both odds lists open on their first entry, which filters nothing;
// oddsChanged() enables the box once a market is chosen.
DoubleSpinBox* priceBox(const char* name, double value) {
  auto* s = new DoubleSpinBox;
  s->setObjectName(name);
  s->setDecimals(2);
  s->setSingleStep(0.01);
  s->setArrowRange(1.00, 30.00);
  s->setTypedRange(1.00, 30.00);
  s->setValue(value);
  s->setAlignment(Qt::AlignRight);
  s->setEnabled(false);
  // As wide as "30.00" and the arrows: the box itself could hold more.
  s->setFixedWidth(s->fontMetrics().horizontalAdvance("30.000") + 34);
  return s;
}

using zelkor::ui::optionGroup;

QLabel* notice(const char* text) {
  QLabel* l = label(text);
  l->setStyleSheet("color: rgb(200,0,0); font-weight: bold;");
  return l;
}

// Starts one column before the first band: with FirstBandColumn at 5 the list runs from 4,
// "Goals", to 4 + kBands. These are the columns repainted when values change in place.
std::vector<int> bandColumns(int first) {
  std::vector<int> out;
  for (int c = first - 1; c < first + football::kBands; ++c) out.push_back(c);  // "Goals" and the bands
  return out;
}

}  // namespace

// The order of the steps matters. The tables are opened before build(), which already binds the
// follow-up grid to one of them; fillTeams() needs the `cmbteams` that build() creates; refresh()
// reads all the controls and therefore comes after both.
GoalTimingWindow::GoalTimingWindow(Context& ctx, QWidget* parent, GoalTimingWindowOptions options)
    : QDialog(parent), ctx_(ctx), options_(options) {
  setObjectName("frmgoals");
  setWindowTitle(kCaption);
  setWindowIcon(QIcon(QString::fromStdString((ctx_.folders().imagini / "zelkor.ico").string())));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  openGoalTimingTables(ctx_.tables());
  build();
  // The opening list: the English top division in its current season.
  fillTeams(leagueCodeOfEntry(leagueChoices()[size_t(kFirstLeagueEntry - 1)]));
  refresh();

  // As wide as the goal band grid wants, as tall as the screen allows;
  // centred on the screen.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
  // The widest of the three wishes wins, then the screen caps it. On the 1366 x 768 fallback, a
  // grid wanting 1200 asks for 1260, which is under the cap of 1350 and stays. The height is
  // min(720, 900) = 720, and the window moves to (682 - 630, 383 - 376) = (52, 7).
  const int width = std::min(avail.width() - 16, std::max({bandGrid_->columnsWidth(0, kBandGridColumns) + 60, minimumSizeHint().width(), 1080}));
  const int height = std::min(avail.height() - 48, 900);
  resize(width, height);
  move(avail.center() - QPoint(width / 2, (height + 32) / 2));
}

// The tables belong to the context and live on after the window. The grids are child widgets that
// Qt deletes later, in the base class destructor, so they let go of the tables here first.
GoalTimingWindow::~GoalTimingWindow() {
  bandGrid_->unbind();
  nextGrid_->unbind();
}

void GoalTimingWindow::keyPressEvent(QKeyEvent* event) {
  // Esc is the key that stops a computation: one pressed as a run ends
  // does not close the window. "Return " and the close box do.
  if (event->key() == Qt::Key_Escape) {
    // QDialog answers Esc with reject(), which would close the window, so the event ends here and
    // is not passed on.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Creates the widgets and sets the member pointers that the other methods use without a null
// check, so none of them may run before it. The layout is given `this`, which makes the window the
// parent, and so the owner, of what is added to it.
void GoalTimingWindow::build() {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(8, 6, 8, 6);
  v->setSpacing(4);
  v->addWidget(filterControls());
  v->addWidget(displayControls());

  auto* wait = new QHBoxLayout;
  lblwait_ = label("Please wait....this may take a while", "lblwait");
  lblwaitechipa_ = label("Processing...", "lblwaitechipa");
  for (QLabel* l : {lblwait_, lblwaitechipa_}) {
    l->setStyleSheet("color: rgb(0,0,160); font-weight: bold;");
    // Their row stays while they are hidden: shown around a run (and
    // while the all-leagues question waits), they move nothing below.
    QSizePolicy p = l->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    l->setSizePolicy(p);
    l->hide();
  }
  wait->addWidget(lblwait_);
  wait->addSpacing(16);
  wait->addWidget(lblwaitechipa_, 1);
  v->addLayout(wait);

  // Every country whose picture the folder holds; a row of any other
  // country shows an empty flag cell.
  const auto flags = zelkor::ui::FlagPictures::load(
      ctx_.files(), ctx_.folders().flags, zelkor::ui::FlagPictures::withPicturesIn(ctx_.files(), ctx_.folders().flags, {}));
  // Stays unbound for now: bindBands() attaches the table once a run has filled it. The follow-up
  // grid further down is bound at once.
  bandGrid_ = new zelkor::ui::GridView(this);
  bandGrid_->setObjectName("grdgoalspage1");
  bandGrid_->setColumns(bandGridColumns(flags));
  setReadOnlyLook(*bandGrid_);
  connect(bandGrid_, &zelkor::ui::GridView::cellPressed, this, &GoalTimingWindow::bandPressed);
  // The stretch of 1 gives this grid the spare height when the window grows; the follow-up grid
  // has a fixed height.
  v->addWidget(bandGrid_, 1);

  auto* hint = new QHBoxLayout;
  hint->addWidget(label("Click on grid's cell to see next goal minutes:"));
  hint->addSpacing(12);
  hint->addWidget(notice("New!"));
  hint->addSpacing(12);
  hint->addWidget(notice("Under testing!"));
  hint->addStretch(1);
  v->addLayout(hint);
  lblexplanations_ = label("", "lblexplanations");
  lblexplanations_->setStyleSheet("font-weight: bold;");
  v->addWidget(lblexplanations_);

  nextGrid_ = new zelkor::ui::GridView(this);
  nextGrid_->setObjectName("grdgoalsnextpage1");
  nextGrid_->setColumns(nextGridColumns(flags));
  setReadOnlyLook(*nextGrid_);
  nextGrid_->bind(nextGoalsTable(ctx_));
  // The header, two rows and the scroll bar.
  nextGrid_->setFixedHeight(nextGrid_->horizontalHeader()->sizeHint().height() + 2 * nextGrid_->verticalHeader()->defaultSectionSize() +
                            nextGrid_->horizontalScrollBar()->sizeHint().height() + 2 * nextGrid_->frameWidth() + 8);
  v->addWidget(nextGrid_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* cancel = new QPushButton("Return ");
  cancel->setObjectName("cmdcancel");
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in a spin
  // box would then click one. REFRESH and Export are set the same way.
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(cancel);
  v->addLayout(buttons);
}

QWidget* GoalTimingWindow::filterControls() {
  auto* box = new QFrame;
  box->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(8, 6, 8, 6);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(6);

  // Row 1: the games.
  cmbtara_ = new QComboBox;
  cmbtara_->setObjectName("cmbtara");
  for (std::string_view e : leagueChoices()) cmbtara_->addItem(q(e));
  // kFirstLeagueEntry counts from one and the combo box from zero. The entries before it are not
  // single leagues, and leagueChanged() treats them differently.
  cmbtara_->setCurrentIndex(kFirstLeagueEntry - 1);
  cmbtara_->setMaxVisibleItems(24);
  cmbvenue_ = comboBox("cmbvenue", {"Home+Away", "Home", "Away"}, 1);
  spnlastseasons_ = spinBox("spnlastseasons", 0, 15, 1, 5, 2);
  cmbmonth1_ = new QComboBox;
  cmbmonth2_ = new QComboBox;
  cmbmonth1_->setObjectName("cmbmonth1");
  cmbmonth2_->setObjectName("cmbmonth2");
  for (const char* m : kMonths) {
    cmbmonth1_->addItem(m);
    cmbmonth2_->addItem(m);
  }
  // The first month box stays on its first entry, January, so with December here the opening range
  // is the whole year.
  cmbmonth2_->setCurrentIndex(11);
  cmblastdays_ = comboBox("cmblastdays", {"All games", "Last 7 days", "Last 15 days", "Last 30 days", "Last 60 Days",
                                          "Last 90 Days", "Last 120 Days"});
  auto* row1 = new QHBoxLayout;
  row1->addWidget(label("League:"));
  row1->addWidget(cmbtara_);
  row1->addSpacing(10);
  row1->addWidget(label("Venue:"));
  row1->addWidget(cmbvenue_);
  row1->addSpacing(10);
  row1->addWidget(label("Last "));
  row1->addWidget(spnlastseasons_);
  row1->addWidget(label("seasons"));
  row1->addSpacing(10);
  row1->addWidget(label("Between:"));
  row1->addWidget(cmbmonth1_);
  row1->addWidget(label("--"));
  row1->addWidget(cmbmonth2_);
  row1->addSpacing(10);
  row1->addWidget(cmblastdays_);
  row1->addStretch(1);
  g->addLayout(row1, 0, 0, 1, 2);
  auto* refresh = new QPushButton("REFRESH");
  refresh->setObjectName("cmdrefresh");
  refresh->setAutoDefault(false);
  refresh->setStyleSheet("font-weight: bold; padding: 2px 18px;");
  connect(refresh, &QPushButton::clicked, this, &GoalTimingWindow::refresh);
  g->addWidget(refresh, 0, 2);

  // Row 2: what is counted, and the ELO of the listed teams.
  QWidget* levelBox = nullptr;
  QWidget* goalBox = nullptr;
  // optionGroup() hands back the button group and sets the box pointer, which goes into the row
  // below. The ids count from one and the last argument is the one checked at the start: 1 is
  // "teams" here, 2 is "first goal" in the next group. options() casts the ids to enums, so the
  // labels must keep the enum order.
  optlevel_ = optionGroup(levelBox, "optlevel", {"teams", "leagues"}, 1);
  optfirstgoal_ = optionGroup(goalBox, "optfirstgoal", {"all goals", "first goal"}, 2);
  optelo_ = optionGroup(optelobox_, "optelo", {"teams only, no ELO", "teams with similar ELO"}, 1);
  lblelo_ = label("ELO +/-", "lblelo");
  spnELO_ = spinBox("spnELO", 5, 500, 5, 50, 3);
  auto* row2 = new QHBoxLayout;
  row2->addWidget(levelBox);
  row2->addSpacing(24);
  row2->addWidget(goalBox);
  row2->addSpacing(24);
  row2->addWidget(label("What:"));
  row2->addWidget(optelobox_);
  row2->addSpacing(12);
  row2->addWidget(lblelo_);
  row2->addWidget(spnELO_);
  row2->addStretch(1);
  g->addLayout(row2, 1, 0);
  auto* odds = new QGridLayout;
  odds->setHorizontalSpacing(6);
  // Spans grid rows 1 and 2, so that the two odds filters stand beside the two rows of choices on
  // their left.
  g->addLayout(odds, 1, 1, 2, 1);

  // Row 3: the opponents and the prices.
  cmbopponents_ = comboBox("cmbopponents", {"All teams", "Teams with bigger ELO", "Teams with smaller ELO", "Teams like ...."});
  lbllike_ = label("Like...:", "lbllike");
  cmbteams_ = new QComboBox;
  cmbteams_->setObjectName("cmbteams");
  cmbteams_->setMinimumContentsLength(22);
  // With this policy the size hint depends on the length of 22 set above and not on the entries,
  // so refilling the list for another league does not resize the box.
  cmbteams_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  {
    // As wide as the longest entry of any league's list, so that the
    // chosen team shows whole and nothing beside the box moves when the
    // league changes; within a third of the screen.
    QStringList entries;
    for (const std::string& e : everyTeamChoice(ctx_)) entries << q(e);
    const QScreen* screen = parentWidget() && parentWidget()->screen() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    int width = zelkor::ui::listBoxWidth(*cmbteams_, entries);
    if (screen) width = std::min(width, screen->availableGeometry().width() / 3);
    cmbteams_->setMinimumWidth(width);
  }
  lbleloteam_ = label("ELO +/-", "lbleloteam");
  spneloteam_ = spinBox("spneloteam", 5, 500, 5, 50, 3);
  // The state opponentsChanged() would give for the opening choice "All teams"; it is set by hand
  // because that method has not run yet.
  for (QWidget* w : std::initializer_list<QWidget*>{lbllike_, cmbteams_, lbleloteam_, spneloteam_}) w->setEnabled(false);
  cmbodds_ = new QComboBox;
  cmbodds1_ = new QComboBox;
  cmbodds_->setObjectName("cmbodds");
  cmbodds1_->setObjectName("cmbodds1");
  for (const char* e : kOddsEntries) {
    cmbodds_->addItem(e);
    cmbodds1_->addItem(e);
  }
  spnodds1_ = priceBox("spnodds1", 1.00);
  spnodds2_ = priceBox("spnodds2", 3.00);
  spnodds11_ = priceBox("spnodds11", 1.00);
  spnodds21_ = priceBox("spnodds21", 3.00);
  auto* row3 = new QHBoxLayout;
  row3->addWidget(label("Opponents:"));
  row3->addWidget(cmbopponents_);
  row3->addSpacing(10);
  row3->addWidget(lbllike_);
  row3->addWidget(cmbteams_);
  row3->addWidget(lbleloteam_);
  row3->addWidget(spneloteam_);
  row3->addStretch(1);
  g->addLayout(row3, 2, 0);
  int c = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{cmbodds_, spnodds1_, spnodds2_}) odds->addWidget(w, 0, c++);
  c = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{cmbodds1_, spnodds11_, spnodds21_}) odds->addWidget(w, 1, c++);

  // QComboBox::activated reports a choice by the user, not a setCurrentIndex() call. Code that
  // resets `cmbopponents` must therefore update the dependent controls itself, as leagueChanged()
  // and levelChanged() do.
  connect(cmbtara_, &QComboBox::activated, this, &GoalTimingWindow::leagueChanged);
  connect(cmbopponents_, &QComboBox::activated, this, &GoalTimingWindow::opponentsChanged);
  connect(optlevel_, &QButtonGroup::idClicked, this, &GoalTimingWindow::levelChanged);
  connect(cmbodds_, &QComboBox::activated, this, [this] { oddsChanged(cmbodds_, spnodds1_, spnodds2_); });
  connect(cmbodds1_, &QComboBox::activated, this, [this] { oddsChanged(cmbodds1_, spnodds11_, spnodds21_); });
  return box;
}

QWidget* GoalTimingWindow::displayControls() {
  auto* box = new QWidget;
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(8, 0, 8, 0);
  QWidget* intervalBox = nullptr;
  QWidget* percentBox = nullptr;
  optinterval_ = optionGroup(intervalBox, "optinterval", {"5", "10", "15", "30", "45"}, 1);
  optpercent_ = optionGroup(percentBox, "optpercent", {"%", "No"}, 2);
  spnhighlight_ = spinBox("spnhighlight", 0, 99, 1, 15, 2);
  cmbrows_ = comboBox("cmbrows", {"Goals scored", "Goals conceded", "Total goals",
                                  "Goals total, scored, conceded - 3  rows"});
  auto* exportButton = new QPushButton("Export");
  exportButton->setObjectName("cmdexport");
  exportButton->setAutoDefault(false);
  h->addWidget(label("Interval (minutes):"));
  h->addWidget(intervalBox);
  h->addSpacing(16);
  h->addWidget(label("Values are:"));
  h->addWidget(percentBox);
  h->addSpacing(16);
  h->addWidget(label("Highlight over (%)"));
  h->addWidget(spnhighlight_);
  h->addSpacing(16);
  h->addWidget(label("Rows:"));
  h->addWidget(cmbrows_);
  h->addStretch(1);
  h->addWidget(exportButton);

  connect(exportButton, &QPushButton::clicked, this, &GoalTimingWindow::exportRows);
  connect(optinterval_, &QButtonGroup::idClicked, this, [this] { displayChanged(DisplayControl::Interval); });
  connect(optpercent_, &QButtonGroup::idClicked, this, [this] { displayChanged(DisplayControl::ValueKind); });
  connect(cmbrows_, &QComboBox::activated, this, [this] { displayChanged(DisplayControl::Rows); });
  // Unlike the signals above, valueChanged also reports setValue(). It is connected after the box
  // has received its starting 15, so building the window does not trigger displayChanged().
  connect(spnhighlight_, &QSpinBox::valueChanged, this, [this] { displayChanged(DisplayControl::Threshold); });
  return box;
}

// ---- the controls ----

GoalTimingOptions GoalTimingWindow::options() const {
  // List positions count from zero, entry numbers and enums from one, hence the + 1: "Home" at
  // position 1 becomes Venue(2). Button ids already start at one and are cast as they are.
  GoalTimingOptions o;
  o.leagueEntry = cmbtara_->currentIndex() + 1;
  // singleLeague() asks the half-filled `o`, in which only leagueEntry is set so far, so the line
  // above must stay first. Without a single league the code is empty.
  o.leagueCode = o.singleLeague() ? leagueCodeOfEntry(cmbtara_->currentText().toStdString()) : std::string();
  o.venue = Venue(cmbvenue_->currentIndex() + 1);
  o.lastSeasons = spnlastseasons_->value();
  o.month1 = cmbmonth1_->currentIndex() + 1;
  o.month2 = cmbmonth2_->currentIndex() + 1;
  o.lastDays = lastDaysOfEntry(cmblastdays_->currentIndex() + 1);
  o.level = Level(optlevel_->checkedId());
  o.kind = GoalKind(optfirstgoal_->checkedId());
  o.elo = EloMode(optelo_->checkedId());
  o.eloBand = spnELO_->value();
  o.opponents = Opponents(cmbopponents_->currentIndex() + 1);
  // Read whatever the opponents choice is. An empty team list has index -1 and gives 0 instead of
  // parsing an empty text.
  o.likeRating = cmbteams_->currentIndex() < 0 ? 0 : likeRatingOfEntry(cmbteams_->currentText().toStdString());
  o.likeBand = spneloteam_->value();
  // The prices are taken along even while their boxes are disabled; the market says whether a
  // filter was chosen.
  o.odds[0] = {OddsMarket(cmbodds_->currentIndex() + 1), spnodds1_->value(), spnodds2_->value()};
  o.odds[1] = {OddsMarket(cmbodds1_->currentIndex() + 1), spnodds11_->value(), spnodds21_->value()};
  // checkedId() is -1 when no button is checked; the clamp turns that into id 1, five minutes, and
  // keeps the index inside the array. Id 4 gives 30.
  o.display.interval = kIntervals[std::clamp(optinterval_->checkedId(), 1, 5) - 1];
  o.display.percent = optpercent_->checkedId() == 1;
  o.display.threshold = spnhighlight_->value();
  o.display.rows = RowsChoice(cmbrows_->currentIndex() + 1);
  return o;
}

// Replaces the list and selects its first team, so a team chosen for the former league is not
// kept. A league without teams leaves index -1, which options() reads as rating 0. The popup is
// fitted last, when the new entries are in.
void GoalTimingWindow::fillTeams(const std::string& leagueCode) {
  cmbteams_->clear();
  for (const std::string& t : teamChoices(ctx_, leagueCode)) cmbteams_->addItem(q(t));
  cmbteams_->setCurrentIndex(cmbteams_->count() > 0 ? 0 : -1);
  zelkor::ui::fitPopupToItems(*cmbteams_);
}

// A single league swaps the team list and returns. Any other entry has no team list to choose
// from, so the opponents go back to "All teams", the list is emptied and the four controls that
// depend on it are disabled.
void GoalTimingWindow::leagueChanged() {
  const int entry = cmbtara_->currentIndex() + 1;
  if (entry >= kFirstLeagueEntry) {
    fillTeams(leagueCodeOfEntry(cmbtara_->currentText().toStdString()));
    return;
  }
  cmbopponents_->setCurrentIndex(0);
  cmbteams_->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{lbllike_, cmbteams_, lbleloteam_, spneloteam_}) w->setEnabled(false);
}

void GoalTimingWindow::opponentsChanged() {
  // Worked out from the three controls each time, not from what changed, so it can be called after
  // a change to any of them. "Teams like ...." needs a single league for its team list and the
  // teams level.
  const bool on = cmbopponents_->currentIndex() + 1 == int(Opponents::Like) &&
                  cmbtara_->currentIndex() + 1 >= kFirstLeagueEntry && optlevel_->checkedId() == int(Level::Teams);
  for (QWidget* w : std::initializer_list<QWidget*>{lbllike_, cmbteams_, lbleloteam_, spneloteam_}) w->setEnabled(on);
}

// The ELO controls apply to the teams level alone. Leaving it resets the opponents to "All teams",
// and coming back does not restore the earlier choice. opponentsChanged() is called directly
// because the reset sends no `activated`.
void GoalTimingWindow::levelChanged() {
  const bool teams = optlevel_->checkedId() == int(Level::Teams);
  for (QWidget* w : std::initializer_list<QWidget*>{optelobox_, lblelo_, spnELO_}) w->setEnabled(teams);
  if (!teams) cmbopponents_->setCurrentIndex(0);
  opponentsChanged();
}

// Both filter rows share this, each passing its own three widgets. Position 0 is the "Odds
// filter..." entry; the prices stay in the boxes when they are disabled.
void GoalTimingWindow::oddsChanged(QComboBox* market, DoubleSpinBox* low, DoubleSpinBox* high) {
  const bool on = market->currentIndex() > 0;
  low->setEnabled(on);
  high->setEnabled(on);
}

// ---- the result ----

void GoalTimingWindow::bindBands() {
  // The shown records are asked for at each bind, so a run or a new rows choice must go through
  // here to show other rows.
  Table& t = bandTable(ctx_);
  bandGrid_->bind(TableView{&t, shownRecords(t)});
  bandGrid_->scrollToTop();
}

// Deletes no rows itself: it binds the follow-up grid to its table as it stands and clears the
// explanation. Callers run it after the engine has finished with that table.
void GoalTimingWindow::emptyFollowUp() {
  nextGrid_->bind(nextGoalsTable(ctx_));
  lblexplanations_->clear();
}

void GoalTimingWindow::showCaptions(const std::array<std::string, football::kBands>& captions) {
  // Band 0 goes to column 5, band 1 to column 6 and so on; the columns before the bands keep their
  // captions.
  for (size_t b = 0; b < captions.size(); ++b) bandGrid_->tableModel().setCaption(FirstBandColumn + int(b), q(captions[b]));
}

void GoalTimingWindow::refresh() {
  lblwait_->show();
  lblwaitechipa_->setText("Processing...");
  lblwaitechipa_->show();
  // Read once, so the run counts with these values whatever happens to the controls meanwhile.
  const GoalTimingOptions o = options();
  // Bound again and the labels hidden however the run ends; the band grid
  // only when the run emptied its table.
  struct Rebind {
    // Declared before `run` and `swap`, this object is destroyed after them, so the label that
    // `run` writes to is hidden once `run` is gone. Being a destructor, it also covers the early
    // returns and an exception.
    GoalTimingWindow& w;
    bool bands = false;
    ~Rebind() {
      if (bands) w.bindBands();
      w.emptyFollowUp();
      w.lblwait_->hide();
      w.lblwaitechipa_->hide();
    }
  } rebind{*this};
  // The stop question is asked whatever the confirmation setting says.
  zelkor::ui::LongRun run(lblwaitechipa_, nullptr, ctx_.prompter(), true);
  run.setPollInterval(options_.pollIntervalMs);
  const zelkor::ui::ProgressSwap swap(ctx_, &run);
  // The grids show what they showed while the all-leagues question waits
  // for its answer; they let their tables go only before these change. A
  // refusal is told in the engine's words once they are bound again.
  GoalTimingResult r;
  const bool ran = zelkor::ui::runTellingRefusals(
      ctx_.prompter(), "Info.",
      [&] {
        // The engine calls back just before it changes the tables; `computes` tells whether the
        // band table is among them. If not, the band grid stays bound and keeps its scroll
        // position.
        r = engine_.refresh(ctx_, o, [this, &rebind](bool computes) {
          nextGrid_->unbind();
          if (computes) {
            bandGrid_->unbind();
            rebind.bands = true;
          }
        });
      },
      [&] {
        // This is the refusal path, and it runs while refresh() is still active. The flag stays
        // set, so `rebind` binds once more on the way out.
        if (rebind.bands) bindBands();
        emptyFollowUp();
      });
  // After a refusal result_ and the captions remain those of the run before.
  if (!ran) return;
  if (r.outcome == GoalTimingResult::Outcome::NotRun) return;  // No to the question: the old rows stand
  // Kept for bandPressed(), which passes it to the drill-down. After a computing run the band grid
  // is still unbound at this point; the captions are set first and the rows follow when `rebind`
  // is destroyed.
  result_ = std::move(r);
  showCaptions(result_.captions);
}

void GoalTimingWindow::displayChanged(DisplayControl changed) {
  const DisplayOptions d = options().display;
  // The threshold changes no counts, so both grids stay bound and the follow-up stands. The table
  // is updated before the repaint; the other way round, the cells would be drawn with the old
  // highlight.
  if (changed == DisplayControl::Threshold) {
    changeDisplay(ctx_, d, changed);
    bandGrid_->valuesChanged(bandColumns(FirstBandColumn));
    return;
  }
  nextGrid_->unbind();
  // Another rows choice means another set of records, so the view is dropped here and built anew
  // by bindBands(). For the interval and the value kind the records are the same and the grid can
  // stay bound.
  if (changed == DisplayControl::Rows) bandGrid_->unbind();
  const std::array<std::string, football::kBands> captions = changeDisplay(ctx_, d, changed);
  // The interval and the value kind rewrite the values of the rows in
  // place; the rows choice shows other rows.
  if (changed == DisplayControl::Rows) {
    bindBands();
  } else {
    bandGrid_->valuesChanged(bandColumns(FirstBandColumn));
    bandGrid_->scrollToTop();
  }
  showCaptions(captions);
  emptyFollowUp();
}

void GoalTimingWindow::bandPressed(int rec, int column) {
  // Ignores a press outside the records and one on the columns before the bands, such as the flag
  // or "Goals".
  if (rec <= 0 || column < FirstBandColumn) return;
  // The controls as they are now, which may differ from those of the last REFRESH; the drill-down
  // receives these together with result_.
  const GoalTimingOptions o = options();
  const Table& bands = bandTable(ctx_);
  const int row = bandGrid_->tableModel().rowOf(rec) + 1;
  // Row and band are both counted from one here: the grid's row 0 is passed as 1, and column 7 as
  // band 7 - 5 + 1 = 3. No value means the press leads nowhere, and the follow-up grid is left as
  // it was.
  const std::optional<BandPress> press = pressAt(bands, o.display.interval, row, column - FirstBandColumn + 1);
  if (!press) return;
  // From here the grid is empty until the callback binds it. The bind after the call picks up what
  // was written later and also covers a drill-down that never calls back.
  nextGrid_->unbind();
  // The two zero rows and the explanation are on screen before the
  // drill-down counts or refuses.
  engine_.nextGoalsAfterFirst(ctx_, result_, *press, o, [this](const NextGoalsRun& written) {
    nextGrid_->bind(nextGoalsTable(ctx_));
    lblexplanations_->setText(q(written.explanation));
  });
  // The counts, when the drill-down ran.
  nextGrid_->bind(nextGoalsTable(ctx_));
}

void GoalTimingWindow::exportRows() {
  // Built on the first export and kept, since the field names do not change. Being static, it can
  // be used in the write callback without a capture. The order here is the column order of the
  // sheet.
  static const std::vector<std::string> kFields = [] {
    std::vector<std::string> f = {"league", "tip", "totalgames", "totalgoals"};
    for (std::string_view b : football::kBandValueFields) f.emplace_back(b);
    return f;
  }();
  const Table& t = bandTable(ctx_);
  const std::vector<int> recs = shownRecords(t);
  exporting::ExportJob job;
  job.xlsFormat = XlsFormat::Excel2;
  job.proposedName = "ZelkorExport.xls";
  job.noticeTitle = "Export.";
  job.noticeText = "Seems to be OK!";
  // Counts the records without the header line, which the callback writes separately: 60 shown
  // records give 60.
  job.rows = int(recs.size());
  job.columns = int(kFields.size());
  // The table outlives this call and is held by reference; the record list is a local, so the
  // callback takes its own copy.
  job.write = [&t, recs](exporting::Sheet& sheet) {
    sheet.header(kFields);
    std::vector<exporting::SheetColumn> columns;
    // The values come from the table's fields, not from the grid's cells, so colours and
    // highlights play no part.
    for (const std::string& f : kFields) columns.push_back({exporting::StoredField(t, t.field(f)), {}, {}});
    sheet.records(columns, recs);
  };
  exporting::runExport(ctx_.prompter(), ctx_.files(), std::move(job));
}

}  // namespace zelkor::goaltiming::ui
