/*
 * Builds the Goals page, reads its controls into GoalsOptions, runs the engine and shows the
 * resulting market table in a grid. Most changes lead to compute(), directly or through
 * deferred(), which holds back while the "Click the REFRESH button" box is ticked. The engine and
 * the grid share one table, so the grid is unbound before the records are recalculated or
 * reordered and rebind() shows them again. Values set by code go in under signal blockers, which
 * keeps the handlers from correcting them or starting further runs. Live matches come through a
 * background download, whose completion refills the pick list; a picked game then sets league,
 * teams, minute and score.
 */
#include "goals/ui/goalspage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/shippedtables.h"
#include "data/storednumber.h"
#include "football/scorelines.h"
#include "goals/goalslive.h"
#include "platform/text.h"
#include "ui/backgroundtransfer.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::goals::ui {

namespace {

using zelkor::ui::GridColumn;
using zelkor::ui::SpinBox;

// The same windows as the defaults in GoalsOptions, in the order of the three odds filters. They
// are only displayed at first, since each filter starts on "--".
constexpr std::array<std::pair<double, double>, 3> kDefaultWindows = {{{1.0, 3.0}, {3.0, 10.0}, {1.0, 3.0}}};

// Passes the length along, so the view needs no terminating zero.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The program's long-run progress (its bar and Esc), with the count's
// texts written to the page's count line alone: the status line keeps what
// it showed, so no "(ESC to stop the process)" stays there after the count.
class CountLineProgress : public Progress {
 public:
  // Borrows both the inner progress and the label. compute() makes one on the stack for a single
  // engine run, so neither may go away during that run.
  CountLineProgress(Progress& inner, QLabel* line) : inner_(inner), line_(line) {}
  void begin(int maximum) override { inner_.begin(maximum); }
  void step(int value) override { inner_.step(value); }
  void status(std::string_view text, bool) override {
    line_->setText(q(text));  // painted at the run's next look at Esc
  }
  std::string statusText() const override { return inner_.statusText(); }
  bool keepGoing() override { return inner_.keepGoing(); }
  void end() override { inner_.end(); }

 private:
  Progress& inner_;
  QLabel* line_;
};

// Two ranges go to the SpinBox: the wide one leaves room for values set by code, while low and
// high are the limits that holdTo() applies to the user's changes. The minute, for example, has 0
// to 200 and 1 to 90, so a changed value of 120 is brought back to 90. The width is measured for
// one digit more than `digits`.
SpinBox* spinner(const char* name, int wideLow, int wideHigh, int low, int high, int step, int value, int digits,
                 QWidget* parent) {
  auto* s = new SpinBox(parent);
  s->setObjectName(name);
  s->setRanges(wideLow, wideHigh, low, high);
  s->setSingleStep(step);
  s->setValue(value);
  const int w = s->fontMetrics().horizontalAdvance(QString(digits + 1, '9'));
  s->setMinimumWidth(w + 34);
  return s;
}

QDoubleSpinBox* priceSpinner(const char* name, double value, QWidget* parent) {
  auto* s = new QDoubleSpinBox(parent);
  s->setObjectName(name);
  // Values the page sets from a game's price may lie outside the typed
  // limits (a window centred on 1.10 starts at 0.90).
  s->setRange(-1.0, 1000.0);
  s->setDecimals(2);
  s->setSingleStep(0.01);
  s->setValue(value);
  // Without tracking, valueChanged waits until the typing is finished; otherwise holdTo() would
  // correct a number while it is still half typed.
  s->setKeyboardTracking(false);
  // Stays disabled until marketChosen() sees a market other than "--".
  s->setEnabled(false);
  return s;
}

// Algorithm 6 for a spinner the user changed: its value held to its limits.
template <class S, class V>
void holdTo(S* s, V low, V high) {
  // The correction is made with signals blocked, so the valueChanged handler that called this is
  // not entered a second time.
  if (s->value() < low || s->value() > high) {
    const QSignalBlocker b(s);
    s->setValue(std::clamp(s->value(), low, high));
  }
}

QComboBox* combo(const char* name, QWidget* parent, bool editable = false) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(editable);
  // Typed text must not become an item: list positions stand for record numbers in the league
  // list, and an inserted item would break that match.
  if (editable) c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

QLabel* label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

const QColor kBlue(0, 0, 255);

// An editable list shows the start of its item, not its end.
void showStart(QComboBox* c) {
  if (c->lineEdit()) c->lineEdit()->setCursorPosition(0);
}

// Positions count from 1 like the records, whereas combo box indexes count from 0; callers
// convert. A position outside the table gives an empty code.
std::string leagueCodeAt(const Table& campionate, int position) {
  if (position < 1 || position > campionate.recordCount()) return {};
  return campionate.str(campionate.field("cod"), position);
}

}  // namespace

// Creates widgets, timers and connections without reading a table; ensureFilled() does that part
// at the first use. The context is kept by reference and has to outlive the page, and the
// callbacks in the host may be empty, which is why they are tested before each call.
GoalsPage::GoalsPage(Context& ctx, GoalsPageHost host, QWidget* parent)
    : Page(Refresh::FirstVisitOnly, parent), ctx_(ctx), host_(std::move(host)) {
  setObjectName("pagGoals");
  bindFlag(shown_);
  liveBounds_.timeouts = {30, 60};
  liveBounds_.limits.deadlineSeconds = 300;
  transfer_ = new zelkor::ui::BackgroundTransfer(this);
  transfer_->setEscScope(this);
  connect(transfer_, &zelkor::ui::BackgroundTransfer::progress, this, [this](quint64 soFar, quint64 total) {
    if (host_.downloadProgress) host_.downloadProgress(soFar, total);
  });
  face_.setSingleShot(true);
  connect(&face_, &QTimer::timeout, this, &GoalsPage::endFace);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  paggoals1_ = new QTabWidget(this);
  paggoals1_->setObjectName("paggoals1");
  auto* scroll = new QScrollArea(paggoals1_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(buildPanel());
  paggoals1_->addTab(scroll, "General");
  paggoals1_->addTab(new QWidget(paggoals1_), "");
  paggoals1_->setTabEnabled(1, false);
  // A scroll area may shrink below its content, so the minimum width follows the panel's own size
  // hint with 30 pixels to spare.
  paggoals1_->setMinimumWidth(scroll->widget()->sizeHint().width() + 30);
  outer->addWidget(paggoals1_, 0);
  outer->addWidget(buildGridArea(), 1);
  // The filter sits on the application, not on the page, because a key or mouse press in any
  // widget ends the coloured face of the live button early.
  qApp->installEventFilter(this);
}

// The tables open after the window is built: the lists, the grid's
// columns and its table come at the first use.
void GoalsPage::ensureFilled() {
  if (filled_) return;
  // Set before the work starts, so a nested call returns at once instead of filling the lists
  // twice.
  filled_ = true;
  for (const std::string& item : goalsLeagueList(ctx_.tables().at(zelkor::slot::campionate))) cmbleague_->addItem(q(item));
  // Start values: the first league, both lists for division 1 of "01",
  // its first two teams.
  cmbleague_->setCurrentIndex(0);
  fillTeams("0101");
  // Item 0 is the any-team entry, so index 1 is the first team and index 2 the second. A list too
  // short for them stays on any team.
  if (cmbhome_->count() > 1) cmbhome_->setCurrentIndex(1);
  if (cmbaway_->count() > 2) cmbaway_->setCurrentIndex(2);
  for (QComboBox* c : {cmbleague_, cmbhome_, cmbaway_}) showStart(c);
  buildColumns();
  rebind(true);
}

void GoalsPage::showEvent(QShowEvent* event) {
  help_->setVisible(ctx_.state().options.vphelpbutton == 1);
  // Does nothing after the first time, so later visits keep the user's choices.
  ensureFilled();
  Page::showEvent(event);
}

// Takes the filter off the application while the page is still whole.
GoalsPage::~GoalsPage() { qApp->removeEventFilter(this); }

// ---- the panel ----

QWidget* GoalsPage::buildPanel() {
  // Made without a parent: the scroll area that receives it in the constructor takes ownership.
  auto* cnt = new QWidget;
  cnt->setObjectName("cntgoals");
  auto* g = new QGridLayout(cnt);
  g->setContentsMargins(4, 4, 4, 4);
  g->setVerticalSpacing(3);
  // Only the last addition to a grid line advances `row`; the calls without ++ share the line with
  // what follows.
  int row = 0;

  g->addWidget(label("League level stats. Please select :", cnt), row++, 0, 1, 4);
  cmbleague_ = combo("cmbleague", cnt, true);
  cmbleague_->setMaxVisibleItems(25);
  g->addWidget(cmbleague_, row++, 0, 1, 4);

  g->addWidget(label("Team level stats. Please select :", cnt), row++, 0, 1, 4);
  g->addWidget(label("Home:", cnt), row, 0);
  cmbhome_ = combo("cmbhome", cnt, true);
  g->addWidget(cmbhome_, row, 1, 1, 2);
  cmbhometeam_ = combo("cmbhometeam", cnt);
  cmbhometeam_->addItems({"Any team", "Selected team "});
  g->addWidget(cmbhometeam_, row++, 3);
  g->addWidget(label("Away", cnt), row, 0);
  cmbaway_ = combo("cmbaway", cnt, true);
  g->addWidget(cmbaway_, row, 1, 1, 2);
  cmbawayteam_ = combo("cmbawayteam", cnt);
  cmbawayteam_->addItems({"Any team", "Selected team "});
  g->addWidget(cmbawayteam_, row++, 3);

  eloCaption_ = label("ELO interval      (+)                    (-)", cnt);
  g->addWidget(eloCaption_, row++, 0, 1, 4);
  const char* eloNames[4] = {"spnELO", "spnELO01", "spnELO1", "spnELO11"};
  // The order is home plus, home minus, away plus, away minus, and readOptions() depends on it.
  // Even entries may reach 500, odd ones 200, and the change handlers below use the same limits.
  for (int i = 0; i < 4; ++i) {
    const bool upper = i % 2 == 0;
    elo_[size_t(i)] = spinner(eloNames[i], 0, 500, 0, upper ? 500 : 200, 5, 75, 3, cnt);
  }
  auto* eloRow = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    eloRow->addWidget(label(i % 2 == 0 ? (i == 0 ? "H (+)" : "A (+)") : "(-)", cnt));
    eloRow->addWidget(elo_[size_t(i)]);
  }
  g->addLayout(eloRow, row++, 0, 1, 4);
  check1_ = new QCheckBox("Don-t consider ELO", cnt);
  check1_->setObjectName("Check1");
  g->addWidget(check1_, row, 0, 1, 2);
  g->addWidget(label("Range:", cnt), row, 2, Qt::AlignRight);
  cmbrange_ = combo("cmbrange", cnt);
  for (std::string_view r : kGoalsRangeCaptions) cmbrange_->addItem(q(r));
  // Index 1 is range 2, the current season minus 5 as the bound. In season 20 the bound is 15, so
  // games of seasons 16 to 20 are taken.
  cmbrange_->setCurrentIndex(1);
  g->addWidget(cmbrange_, row++, 3);

  g->addWidget(label("Select the current minute and score", cnt), row++, 0, 1, 4);
  auto* minuteRow = new QHBoxLayout;
  minuteRow->addWidget(label("Minute:", cnt));
  spnminute_ = spinner("spnminute", 0, 200, 1, 90, 1, 1, 2, cnt);
  minuteRow->addWidget(spnminute_);
  spnscorhome_ = spinner("spnscorhome", 0, 99, 0, 5, 1, 0, 1, cnt);
  spnscoraway_ = spinner("spnscoraway", 0, 99, 0, 5, 1, 0, 1, cnt);
  minuteRow->addWidget(spnscorhome_);
  minuteRow->addWidget(spnscoraway_);
  cmbdifference_ = combo("cmbdifference", cnt);
  // The item order is the state number minus 1, as readOptions() adds 1 to the index; the first
  // item means no state.
  for (std::string_view s : football::kScoreStateCaptions) cmbdifference_->addItem(q(s));
  minuteRow->addWidget(cmbdifference_, 1);
  g->addLayout(minuteRow, row++, 0, 1, 4);

  auto* buttons = new QHBoxLayout;
  auto* cmdrefresh = new QPushButton("Refresh", cnt);
  cmdrefresh->setObjectName("cmdrefresh");
  auto* cmdreset = new QPushButton("Reset", cnt);
  cmdreset->setObjectName("cmdreset");
  buttons->addWidget(cmdrefresh);
  buttons->addWidget(cmdreset);
  // Shown by the help option as it stands at each visit: the load step
  // reads it only after the page is built.
  help_ = new QPushButton("?", cnt);
  help_->setObjectName("Command2");
  help_->setMaximumWidth(30);
  help_->hide();
  buttons->addWidget(help_);
  connect(help_, &QPushButton::clicked, this, [this] {
    ctx_.prompter().tell(Icon::Information, "Info.",
                         "Please note!\n\nSelect the minute and the state of the game\n\n\nThe score and state "
                         "buttons will be activated if set a minute>1\nIf you set a state, for example -home "
                         "leads- this option will be considered, not the score");
  });
  buttons->addStretch();
  g->addLayout(buttons, row++, 0, 1, 4);
  chkrefresh_ = new QCheckBox("Click the REFRESH button to apply the changes", cnt);
  chkrefresh_->setObjectName("chkrefresh");
  g->addWidget(chkrefresh_, row++, 0, 1, 4);

  g->addWidget(label("Only games where no of goals are:", cnt), row++, 0, 1, 4);
  const char* goalBoxes[3] = {"chkgoalshome", "chkgoalsaway", "chkgoalstotal"};
  const char* goalCaptions[3] = {"Home FT", "Away FT", "Total FT"};
  const char* goalSpins[3][2] = {{"spngoalshome1", "spngoalshome2"},
                                 {"spngoalsaway1", "spngoalsaway2"},
                                 {"spngoalstotal1", "spngoalstotal2"}};
  for (int i = 0; i < 3; ++i) {
    chkgoals_[size_t(i)] = new QCheckBox(goalCaptions[i], cnt);
    chkgoals_[size_t(i)]->setObjectName(goalBoxes[i]);
    g->addWidget(chkgoals_[size_t(i)], row, 0, 1, 2);
    auto* pair = new QHBoxLayout;
    for (int j = 0; j < 2; ++j) {
      // The full span 0 to 9 is the start value. The spinners keep their values while disabled,
      // and readOptions() passes them on together with the box's on or off state.
      spngoals_[size_t(i)][size_t(j)] = spinner(goalSpins[i][j], 0, 9, 0, 9, 1, j == 0 ? 0 : 9, 2, cnt);
      spngoals_[size_t(i)][size_t(j)]->setEnabled(false);
      pair->addWidget(spngoals_[size_t(i)][size_t(j)]);
      if (j == 0) {
        auto* dash = label(" - ", cnt);
        dash->setEnabled(false);
        pair->addWidget(dash);
      }
    }
    g->addLayout(pair, row++, 2, 1, 2);
  }

  g->addWidget(label("Only games where the odds are (REFRESH):", cnt), row++, 0, 1, 4);
  const char* oddsNames[3][3] = {{"cmbodds1", "spnodds11", "spnodds12"},
                                 {"cmbodds2", "spnodds21", "spnodds22"},
                                 {"cmbodds3", "spnodds31", "spnodds32"}};
  for (int i = 0; i < 3; ++i) {
    cmbodds_[size_t(i)] = combo(oddsNames[i][0], cnt);
    // Item index i is market position i + 1, so index 0 is "--", no filter.
    for (std::string_view m : kGoalsOddsCaptions) cmbodds_[size_t(i)]->addItem(q(m));
    g->addWidget(cmbodds_[size_t(i)], row, 0, 1, 2);
    auto* pair = new QHBoxLayout;
    for (int j = 0; j < 2; ++j) {
      spnodds_[size_t(i)][size_t(j)] =
          priceSpinner(oddsNames[i][j + 1], j == 0 ? kDefaultWindows[size_t(i)].first : kDefaultWindows[size_t(i)].second, cnt);
      pair->addWidget(spnodds_[size_t(i)][size_t(j)]);
    }
    g->addLayout(pair, row++, 2, 1, 2);
  }

  auto* live = new QHBoxLayout;
  cmblivegames_ = combo("cmblivegames", cnt, true);
  cmblivegames_->setMaxVisibleItems(20);
  cmblivegames_->addItem(q(kLivePrompt));
  cmblivegames_->setMinimumContentsLength(24);
  cmblivegames_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  command1Live_ = new QPushButton("Refresh", cnt);
  command1Live_->setObjectName("Command1");
  command1Live_->setAutoFillBackground(true);
  live->addWidget(cmblivegames_, 1);
  live->addWidget(command1Live_);
  g->addLayout(live, row++, 0, 1, 4);
  g->setRowStretch(row, 1);

  // The user's changes.
  connect(cmbleague_, &QComboBox::activated, this, &GoalsPage::leagueChosen);
  // An index of -1 tells leagueChosen() that the typed text is no item of the list.
  connect(cmbleague_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (cmbleague_->findText(cmbleague_->currentText()) < 0) leagueChosen(-1);
  });
  connect(cmbhome_, &QComboBox::activated, this, &GoalsPage::teamChosen);
  connect(cmbaway_, &QComboBox::activated, this, &GoalsPage::teamChosen);
  connect(cmbhometeam_, &QComboBox::activated, this, &GoalsPage::deferred);
  connect(cmbawayteam_, &QComboBox::activated, this, &GoalsPage::deferred);
  for (int i = 0; i < 4; ++i) {
    SpinBox* s = elo_[size_t(i)];
    // The value is held to its limits first, so that a run started by deferred() reads the
    // corrected number. The correction itself is silent, which keeps one change to one run.
    connect(s, &QSpinBox::valueChanged, this, [this, s, i] {
      holdTo(s, 0, i % 2 == 0 ? 500 : 200);
      deferred();
    });
  }
  connect(check1_, &QCheckBox::clicked, this, &GoalsPage::check1Toggled);
  connect(cmbrange_, &QComboBox::activated, this, &GoalsPage::rangeChosen);
  // Minute, score and state start no run of their own, even with `chkrefresh` unticked; they count
  // from the next compute() on.
  connect(spnminute_, &QSpinBox::valueChanged, this, [this] { holdTo(spnminute_, 1, 90); });
  connect(spnscorhome_, &QSpinBox::valueChanged, this, [this] { holdTo(spnscorhome_, 0, 5); });
  connect(spnscoraway_, &QSpinBox::valueChanged, this, [this] { holdTo(spnscoraway_, 0, 5); });
  connect(cmdrefresh, &QPushButton::clicked, this, &GoalsPage::compute);
  connect(cmdreset, &QPushButton::clicked, this, [this] {
    // Keeps the three handlers quiet; the whole reset then ends in one run, whatever `chkrefresh`
    // says.
    const QSignalBlocker a(spnminute_), b(spnscorhome_), c(spnscoraway_);
    spnminute_->setValue(1);
    spnscorhome_->setValue(0);
    spnscoraway_->setValue(0);
    cmbdifference_->setCurrentIndex(0);
    compute();
  });
  for (int i = 0; i < 3; ++i) {
    // `clicked` reports only the user's clicks, so setting the box in code would neither enable
    // the spinners nor start a run.
    connect(chkgoals_[size_t(i)], &QCheckBox::clicked, this, [this, i](bool on) {
      for (SpinBox* s : spngoals_[size_t(i)]) s->setEnabled(on);
      deferred();
    });
    for (SpinBox* s : spngoals_[size_t(i)])
      connect(s, &QSpinBox::valueChanged, this, [this, s] {
        holdTo(s, 0, 9);
        deferred();
      });
    // The loop index goes along because one handler serves all three filters. Neither a new market
    // nor a new price limit starts a run here; both wait for the next compute().
    connect(cmbodds_[size_t(i)], &QComboBox::activated, this, [this, i] { marketChosen(i); });
    for (QDoubleSpinBox* s : spnodds_[size_t(i)])
      connect(s, &QDoubleSpinBox::valueChanged, this, [s] { holdTo(s, 1.0, 30.0); });
  }
  connect(command1Live_, &QPushButton::clicked, this, &GoalsPage::refreshLive);
  connect(cmblivegames_, &QComboBox::activated, this, [this](int) { pickLive(cmblivegames_->currentText()); });
  // Typed text that matches no entry is still tried: pickLive() takes its first ten characters as
  // a game code.
  connect(cmblivegames_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    if (cmblivegames_->findText(cmblivegames_->currentText()) < 0) pickLive(cmblivegames_->currentText());
  });
  return cnt;
}

QWidget* GoalsPage::buildGridArea() {
  auto* area = new QWidget(this);
  auto* v = new QVBoxLayout(area);
  v->setContentsMargins(0, 0, 0, 0);
  lbltotalgames_ = new QLabel("Total number of games: ", area);
  lbltotalgames_->setObjectName("lbltotalgames");
  QFont f = lbltotalgames_->font();
  f.setBold(true);
  lbltotalgames_->setFont(f);
  v->addWidget(lbltotalgames_);

  auto* options = new QHBoxLayout;
  cmbtiptabel_ = combo("cmbtiptabel", area);
  cmbtiptabel_->addItems({"Percent", "Odds"});
  options->addWidget(cmbtiptabel_);
  auto* container2 = new QWidget(area);
  container2->setObjectName("Container2");
  auto* c2 = new QHBoxLayout(container2);
  c2->setContentsMargins(0, 0, 0, 0);
  c2->addWidget(label("Show only between min: ", container2));
  // These three act on the visible columns alone and never reach the engine; readOptions() does
  // not read them.
  spnmin1_ = spinner("spnmin1", 0, 90, 0, 90, 5, 0, 2, container2);
  spnmin2_ = spinner("spnmin2", 0, 90, 0, 90, 5, 90, 2, container2);
  spnstep_ = spinner("spnstep", 5, 90, 5, 90, 5, 5, 2, container2);
  c2->addWidget(spnmin1_);
  c2->addWidget(spnmin2_);
  c2->addWidget(label("every", container2));
  c2->addWidget(spnstep_);
  c2->addWidget(label("min.", container2));
  options->addWidget(container2);
  auto* cnthighlight = new QWidget(area);
  cnthighlight->setObjectName("cnthighlight");
  auto* ch = new QHBoxLayout(cnthighlight);
  ch->setContentsMargins(0, 0, 0, 0);
  lblhighlight_ = label("Highlight % between", cnthighlight);
  lblhighlight_->setObjectName("lblhighlight");
  ch->addWidget(lblhighlight_);
  // The loop goes over the addresses of the two members because the spin boxes are created here
  // and stored through them. Range 0 to 100 without decimals suits percent, the unit the page
  // starts in; unitChanged() sets both anew.
  for (auto [s, name] : {std::pair{&spnhigh1_, "spnhigh1"}, std::pair{&spnhigh2_, "spnhigh2"}}) {
    *s = new QDoubleSpinBox(cnthighlight);
    (*s)->setObjectName(name);
    (*s)->setRange(0, 100);
    (*s)->setDecimals(0);
    (*s)->setSingleStep(1);
    (*s)->setKeyboardTracking(false);
    ch->addWidget(*s);
  }
  options->addStretch();
  v->addLayout(options);

  auto* favRow = new QHBoxLayout;
  cmdfav_ = new QPushButton("Fav", area);
  cmdfav_->setObjectName("cmdfav");
  auto* add = new QPushButton("+Fav", area);
  add->setObjectName("cmdfavadd");
  auto* remove = new QPushButton("-Fav", area);
  remove->setObjectName("cmdfavremove");
  auto* reset = new QPushButton("Reset", area);
  reset->setObjectName("Command2");
  auto* games = new QPushButton("View the games ", area);
  games->setObjectName("Command1");
  for (QPushButton* b : {cmdfav_, add, remove, reset}) favRow->addWidget(b);
  favRow->addSpacing(12);
  favRow->addWidget(cnthighlight);
  favRow->addStretch();
  favRow->addWidget(games);
  v->addLayout(favRow);

  grid_ = new zelkor::ui::GridView(area);
  grid_->setObjectName("grdgoals");
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One selected row at a time, matching +Fav and -Fav, which act on the current record alone.
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  v->addWidget(grid_, 1);

  connect(cmbtiptabel_, &QComboBox::activated, this, &GoalsPage::unitChanged);
  // The changed spinner is passed along so the handler knows which bound the user moved and which
  // one has to follow.
  for (SpinBox* s : {spnmin1_, spnmin2_, spnstep_})
    connect(s, &QSpinBox::valueChanged, this, [this, s] { minuteColumnsChanged(s); });
  connect(spnhigh1_, &QDoubleSpinBox::valueChanged, this, [this] { highlightChanged(true); });
  connect(spnhigh2_, &QDoubleSpinBox::valueChanged, this, [this] { highlightChanged(false); });
  connect(grid_, &zelkor::ui::GridView::headerClicked, this, &GoalsPage::headerClicked);
  connect(cmdfav_, &QPushButton::clicked, this, &GoalsPage::favouritesView);
  connect(add, &QPushButton::clicked, this, &GoalsPage::favAdd);
  connect(remove, &QPushButton::clicked, this, &GoalsPage::favRemove);
  connect(reset, &QPushButton::clicked, this, &GoalsPage::favReset);
  connect(games, &QPushButton::clicked, this, [this] {
    if (host_.openWindow) host_.openWindow("frmgoalsmeciuri");
  });
  return area;
}

// Sets up the grid once from the table's field lists. The colour callbacks take their values from
// the table on demand, so a changed mark or flag needs only a repaint, not new columns.
void GoalsPage::buildColumns() {
  const Table& t = openGoalsTable(ctx_);
  const Field loc = t.field("loc"), fav = t.field("fav");
  // Colours go by `loc`, the row's fixed place in the base order, and not by its position on
  // screen, so they stay with their rows through every sort.
  auto background = [loc](const Table& tb, int rec) -> QColor {
    const int l = storedInt(tb, loc, rec);
    if (l == 1) return QColor(255, 225, 190);
    if (l == 2) return QColor(255, 255, 200);
    if (l == 3) return QColor(230, 230, 255);
    if ((l >= 14 && l <= 15) || (l >= 24 && l <= 26) || (l >= 53 && l <= 66)) return QColor(235, 244, 250);
    return QColor(255, 255, 255);
  };
  std::vector<GridColumn> cols;
  GridColumn result;
  result.field = "result";
  result.caption = "Result";
  result.width = 90;
  result.background = background;
  result.foreground = [fav](const Table& tb, int rec) { return tb.num(fav, rec) == 1 ? kBlue : QColor(0, 0, 0); };
  result.bold = [fav](const Table& tb, int rec) { return tb.num(fav, rec) == 1; };
  cols.push_back(result);
  const auto figures = grdgoalsFigureFields();
  const auto flags = grdgoalsFlagFields();
  // Figure and flag fields run in parallel: entry c of one list belongs to entry c of the other,
  // and a flag of 1 paints its figure blue and bold.
  for (size_t c = 0; c < figures.size(); ++c) {
    const Field value = t.field(figures[c]), flag = t.field(flags[c]);
    // The colour of a 0 figure: close to its column's background.
    const QColor zero = c <= 2 ? QColor(255, 255, 200) : c <= 8 ? QColor(255, 255, 230) : QColor(255, 255, 255);
    GridColumn col;
    col.field = std::string(figures[c]);
    // Entries 0 and 1 are full and half time, and minutes start at entry 2: c = 2 gives "5 min."
    // and c = 19 gives "90 min.".
    col.caption = c == 0 ? "Full T" : c == 1 ? "Half T" : QString("%1 min.").arg(5 * int(c - 1));
    col.width = 58;
    col.format.decimals = 2;
    col.background = background;
    col.foreground = [value, flag, zero](const Table& tb, int rec) {
      if (tb.num(value, rec) == 0) return zero;
      return tb.num(flag, rec) == 1 ? kBlue : QColor(0, 0, 0);
    };
    col.bold = [flag](const Table& tb, int rec) { return tb.num(flag, rec) == 1; };
    cols.push_back(col);
  }
  grid_->setColumns(std::move(cols));
  // Result, full time and half time stay in place while the minutes scroll.
  grid_->setFrozenColumns(3);
}

// ---- Algorithm 1 and the team lists ----

void GoalsPage::fillTeams(const std::string& leagueCode) {
  const auto items = goalsTeamList(ctx_.tables().at(zelkor::slot::echipe), leagueCode, ctx_.state());
  for (QComboBox* c : {cmbhome_, cmbaway_}) {
    const QSignalBlocker b(c);
    c->clear();
    for (const GoalsTeamItem& it : items) c->addItem(q(it.text), q(it.code));
    c->setCurrentIndex(0);
  }
}

void GoalsPage::selectTeam(QComboBox* combo, const std::string& code) {
  const QSignalBlocker b(combo);
  // An empty code, or one the league's list lacks, falls back to item 0, any team.
  const int i = code.empty() ? 0 : combo->findData(q(code));
  combo->setCurrentIndex(i < 0 ? 0 : i);
  showStart(combo);
}


// ---- reading the panel ----

GoalsOptions GoalsPage::readOptions() const {
  GoalsOptions o;
  o.unit = cmbtiptabel_->currentIndex() + 1;
  o.range = cmbrange_->currentIndex() + 1;
  // The box is editable, so its text is looked up instead of trusting the index, which may still
  // belong to an earlier item. Text that is no item gives 0, a position outside the list, and the
  // engine then uses the first league and reports it in leagueReplaced.
  const int typed = cmbleague_->findText(cmbleague_->currentText());
  o.league = typed >= 0 ? typed + 1 : 0;
  auto team = [](const QComboBox* c) {
    // Typed text that is no item names no team.
    const int i = c->findText(c->currentText());
    // Item 0 is any team and -1 is unknown text; both give an empty code.
    return i > 0 ? c->itemData(i).toString().toStdString() : std::string();
  };
  o.homeTeam = team(cmbhome_);
  o.awayTeam = team(cmbaway_);
  o.homeSelected = cmbhometeam_->currentIndex() == 1;
  o.awaySelected = cmbawayteam_->currentIndex() == 1;
  o.eloHomePlus = elo_[0]->value();
  o.eloHomeMinus = elo_[1]->value();
  o.eloAwayPlus = elo_[2]->value();
  o.eloAwayMinus = elo_[3]->value();
  GoalsOptions::GoalFilter* filters[3] = {&o.homeGoals, &o.awayGoals, &o.totalGoals};
  for (size_t i = 0; i < 3; ++i)
    *filters[i] = {chkgoals_[i]->isChecked(), spngoals_[i][0]->value(), spngoals_[i][1]->value()};
  for (size_t i = 0; i < 3; ++i)
    o.odds[i] = {cmbodds_[i]->currentIndex() + 1, spnodds_[i][0]->value(), spnodds_[i][1]->value()};
  o.minute = spnminute_->value();
  o.scoreHome = spnscorhome_->value();
  o.scoreAway = spnscoraway_->value();
  o.state = cmbdifference_->currentIndex() + 1;
  o.highLow = spnhigh1_->value();
  o.highHigh = spnhigh2_->value();
  return o;
}

// ---- the computation ----

void GoalsPage::compute() {
  ensureFilled();
  GoalsOptions o = readOptions();
  const QString before = lbltotalgames_->text();
  lbltotalgames_->setText(q(kGoalsUnknown));
  grid_->unbind();
  // A refusal leaves the goals table as it was: shown again, with its
  // count, before the engine's words are told.
  if (!zelkor::ui::runTellingRefusals(
          ctx_.prompter(), "Info.",
          [&] {
            CountLineProgress progress(ctx_.progress(), lbltotalgames_);
            // A run that throws never reaches the assignment, so last_ still describes the earlier
            // run whose count is put back below.
            last_ = engine_.run(ctx_, o, &progress);
          },
          [&] {
            lbltotalgames_->setText(before);
            rebind(false);
          }))
    return;
  // The engine has written the league and teams of the coming game into `o`, and the panel has to
  // follow or the next readOptions() would bring the old choice back. The team lists are refilled
  // before the teams are selected, as filling resets both to any team.
  if (last_.presetTaken) {
    {
      const QSignalBlocker b(cmbleague_);
      cmbleague_->setCurrentIndex(o.league - 1);
    }
    fillTeams(leagueCodeAt(ctx_.tables().at(zelkor::slot::campionate), o.league));
    selectTeam(cmbhome_, o.homeTeam);
    selectTeam(cmbaway_, o.awayTeam);
  } else if (last_.leagueReplaced) {
    const QSignalBlocker b(cmbleague_);
    cmbleague_->setCurrentIndex(0);
  }
  lbltotalgames_->setText(q(last_.label));
  // Needed after a stopped run too, since the grid was unbound before the engine started.
  rebind(true);
}

// Shows the market table again, either whole or only its favourites. The rows of the favourites
// view are collected at this moment, so a changed mark reaches that view only through another
// call. With firstCurrent the first shown row becomes current; otherwise no row is chosen here.
void GoalsPage::rebind(bool firstCurrent) {
  Table& t = openGoalsTable(ctx_);
  grid_->unbind();
  if (favView_) {
    const Field fav = t.field("fav");
    const std::vector<int> rows = t.select([&](int r) { return t.num(fav, r) == 1; });
    // The view is a member, so it is still there after this method returns and the grid goes on
    // showing it.
    view_ = TableView{&t, rows};
    grid_->bind(view_);
  } else {
    grid_->bind(t);
  }
  if (firstCurrent) {
    // Record 0 means that there is no row, as when no market is marked as a favourite.
    const int first = grid_->tableModel().recordAt(0);
    if (first) grid_->setCurrentRecord(first);
  }
}

// Record numbers in screen order. They come from the grid's model, so they have to be read while
// the grid is still bound.
std::vector<int> GoalsPage::shownRecords() const {
  std::vector<int> out;
  const auto& m = grid_->tableModel();
  for (int row = 0; row < m.rowCount(); ++row) out.push_back(m.recordAt(row));
  return out;
}

void GoalsPage::presetOdds(const std::array<std::pair<double, double>, 3>& windows) {
  ensureFilled();
  resetOddsFilters(windows);
}

// Turns all three filters off. The windows are only what the disabled spinners show meanwhile,
// because marketChosen() writes its own window as soon as a market is picked. Signals are blocked
// so that holdTo() leaves a window starting below 1.00 as it is.
void GoalsPage::resetOddsFilters(const std::array<std::pair<double, double>, 3>& windows) {
  for (size_t i = 0; i < 3; ++i) {
    const QSignalBlocker b(cmbodds_[i]);
    cmbodds_[i]->setCurrentIndex(0);
    for (size_t j = 0; j < 2; ++j) {
      const QSignalBlocker sb(spnodds_[i][j]);
      spnodds_[i][j]->setValue(j == 0 ? windows[i].first : windows[i].second);
      spnodds_[i][j]->setEnabled(false);
    }
  }
}

// The way in for changes that may wait: with the box ticked nothing is computed until Refresh or
// another direct call to compute().
void GoalsPage::deferred() {
  ensureFilled();
  if (!chkrefresh_->isChecked()) compute();
}

void GoalsPage::setEloEnabled(bool on) {
  for (SpinBox* s : elo_) s->setEnabled(on);
  eloCaption_->setEnabled(on);
}

// A new league makes the rest of the game's setting meaningless, so teams, minute, score, state
// and odds filters all return to their start values before a single run. That run ignores
// `chkrefresh`.
void GoalsPage::leagueChosen(int index) {
  ensureFilled();
  const Table& campionate = ctx_.tables().at(zelkor::slot::campionate);
  int position = index + 1;
  if (index < 0 || position > campionate.recordCount()) {
    ctx_.prompter().tell(Icon::Error, "Error", "Something went wrong! Please contact me if this happens again.");
    // The league that is current: the last one the list stood on.
    position = std::max(1, cmbleague_->currentIndex() + 1);
    const QSignalBlocker b(cmbleague_);
    const int found = cmbleague_->findText(cmbleague_->currentText());
    cmbleague_->setCurrentIndex(found >= 0 ? found : 0);
    position = cmbleague_->currentIndex() + 1;
  }
  fillTeams(leagueCodeAt(campionate, position));
  {
    const QSignalBlocker a(spnminute_), b(spnscorhome_), c(spnscoraway_);
    spnminute_->setValue(1);
    spnscorhome_->setValue(0);
    spnscoraway_->setValue(0);
  }
  cmbdifference_->setCurrentIndex(0);
  // Both lists now stand on any team, and the ELO limits are open only when two teams are chosen.
  setEloEnabled(false);
  resetOddsFilters(kDefaultWindows);
  // Forgets the coming game, so marketChosen() no longer centres its windows on the prices of a
  // match from before the change.
  ctx_.state().upcoming.vpcodmeciupcomingrc = std::string(codes::kNoGame);
  compute();
}

// Index 0 is any team, so both indexes must be above 0. With a single team chosen, the ELO limits
// stay closed and the table keeps its last result.
void GoalsPage::teamChosen() {
  ensureFilled();
  const bool both = cmbhome_->currentIndex() > 0 && cmbaway_->currentIndex() > 0;
  setEloEnabled(both);
  if (both) compute();
}

// Prepares the price window of one filter without starting a run. The plain window is 1.00 to
// 3.00; if a coming game is remembered and the match table holds it, the window is centred on that
// game's price in the chosen market.
void GoalsPage::marketChosen(int filter) {
  ensureFilled();
  const size_t i = size_t(filter);
  const int market = cmbodds_[i]->currentIndex() + 1;
  for (QDoubleSpinBox* s : spnodds_[i]) s->setEnabled(market > 1);
  std::pair<double, double> window{1.0, 3.0};
  const std::string& remembered = ctx_.state().upcoming.vpcodmeciupcomingrc;
  if (market > 1 && remembered != codes::kNoGame && !remembered.empty()) {
    const Table& m = ctx_.tables().at(zelkor::slot::meciuri);
    const Field code = m.field("codmeci");
    const int rec = m.locate([&](int r) { return text::trim(m.raw(code, r)) == remembered; });
    if (rec) {
      // A price of 2.35 gives the window 2.15 to 2.55. Multiplying by 100, rounding and dividing
      // again keeps the limits at two decimals.
      double price = m.num(m.field(goalsOddsField(market)), rec);
      // A game without a price (0 or 1) keeps the plain window: one around
      // 0 would keep only the unpriced games.
      if (price > 1.0) window = {std::round((price - 0.2) * 100) / 100, std::round((price + 0.2) * 100) / 100};
    }
  }
  for (size_t j = 0; j < 2; ++j) {
    // With signals blocked, a lower limit of 0.90 stays; the change handler would lift it to 1.00.
    const QSignalBlocker b(spnodds_[i][j]);
    spnodds_[i][j]->setValue(j == 0 ? window.first : window.second);
  }
}

void GoalsPage::check1Toggled(bool on) {
  ensureFilled();
  for (SpinBox* s : elo_) {
    // 500 is beyond the 200 that the minus spinners are held to. Blocking the signals lets it
    // stand and also saves four runs in favour of the one below.
    const QSignalBlocker b(s);
    s->setValue(on ? 500 : 75);
  }
  compute();
}

void GoalsPage::rangeChosen(int index) {
  ensureFilled();
  // Index 0 takes all seasons and is confirmed first; every other range runs at once.
  if (index == 0 && !ctx_.prompter().ask("Info.", "This selection may take few minutes. Do you want to continue?"))
    return;
  compute();
}

// ---- the grid's view options ----

void GoalsPage::unitChanged(int index) {
  ensureFilled();
  Table& t = openGoalsTable(ctx_);
  grid_->unbind();
  switchGoalsUnit(t);
  const bool odds = index == 1;
  lblhighlight_->setText(odds ? "Highlight odds between" : "Highlight percent between");
  for (QDoubleSpinBox* s : {spnhigh1_, spnhigh2_}) {
    // The limits return to their lowest value quietly. Marking again is not needed here, because
    // switchGoalsUnit() has already set every flag to 0.
    const QSignalBlocker b(s);
    s->setDecimals(odds ? 2 : 0);
    s->setRange(odds ? 1.0 : 0.0, odds ? 30.0 : 100.0);
    s->setSingleStep(odds ? 0.01 : 1.0);
    s->setValue(odds ? 1.0 : 0.0);
  }
  rebind(false);
}

// Keeps the first minute at or below the last by moving the bound the user did not touch: raising
// the first to 50 while the last is 40 sets the last to 50 as well. Its signal is blocked, so the
// columns are worked out once.
void GoalsPage::minuteColumnsChanged(QObject* changed) {
  ensureFilled();
  if (changed == spnmin1_ && spnmin1_->value() > spnmin2_->value()) {
    const QSignalBlocker b(spnmin2_);
    spnmin2_->setValue(spnmin1_->value());
  } else if (changed == spnmin2_ && spnmin2_->value() < spnmin1_->value()) {
    const QSignalBlocker b(spnmin1_);
    spnmin1_->setValue(spnmin2_->value());
  }
  // k stands for minute 5k. Result, full time and half time occupy columns 0 to 2 and are never
  // hidden, so minute 5 is column 3 and minute 90 is column 20.
  for (int k = 1; k <= 18; ++k)
    grid_->setColumnHidden(2 + k, !goalsMinuteShown(k, spnmin1_->value(), spnmin2_->value(), spnstep_->value()));
}

// The same rule as for the minutes: the limit just changed wins and the other follows it, so the
// band never has its low end above its high end.
void GoalsPage::highlightChanged(bool fromLow) {
  ensureFilled();
  if (fromLow && spnhigh1_->value() > spnhigh2_->value()) {
    const QSignalBlocker b(spnhigh2_);
    spnhigh2_->setValue(spnhigh1_->value());
  } else if (!fromLow && spnhigh2_->value() < spnhigh1_->value()) {
    const QSignalBlocker b(spnhigh1_);
    spnhigh1_->setValue(spnhigh2_->value());
  }
  reapplyHighlight();
}

void GoalsPage::reapplyHighlight() {
  applyGoalsHighlight(openGoalsTable(ctx_), spnhigh1_->value(), spnhigh2_->value());
  // The flags were changed in the table behind the bound grid, so it is told to repaint. The
  // frozen columns are a view of their own and need a separate update.
  grid_->viewport()->update();
  if (grid_->frozenView()) grid_->frozenView()->viewport()->update();
}

void GoalsPage::headerClicked(int column) {
  ensureFilled();
  Table& t = openGoalsTable(ctx_);
  // Read before unbinding, while the model still knows its rows. In the favourites view these are
  // the favourites alone, and only shown rows are sorted.
  const std::vector<int> shown = shownRecords();
  grid_->unbind();
  // The grid counts columns from 0, the sort from 1. Records are rewritten in the new order, so
  // record numbers taken earlier no longer point to the same markets.
  sortGoalsTable(t, column + 1, shown);
  rebind(true);
}

void GoalsPage::favouritesView() {
  ensureFilled();
  favView_ = !favView_;
  // The button names the view it leads to, not the one on screen.
  cmdfav_->setText(favView_ ? "All" : "Fav");
  rebind(true);
}

void GoalsPage::favAdd() {
  ensureFilled();
  const int rec = grid_->currentRecord();
  // In the favourites view each row is already marked, so there is nothing to add. A record of 0
  // means that no row is current.
  if (!favView_ && rec) openGoalsTable(ctx_).setNum(openGoalsTable(ctx_).field("fav"), rec, 1);
  grid_->viewport()->update();
  if (grid_->frozenView()) grid_->frozenView()->viewport()->update();
}

void GoalsPage::favRemove() {
  ensureFilled();
  const int rec = grid_->currentRecord();
  if (!rec) return;
  Table& t = openGoalsTable(ctx_);
  t.setNum(t.field("fav"), rec, 0);
  // There the row has to disappear, which takes a newly collected view; in the full view a repaint
  // is enough to drop the blue bold text.
  if (favView_) rebind(false);
  grid_->viewport()->update();
  if (grid_->frozenView()) grid_->frozenView()->viewport()->update();
}

void GoalsPage::favReset() {
  ensureFilled();
  Table& t = openGoalsTable(ctx_);
  const std::vector<int> recs = t.rows();
  // Writes one 0 for each record, so the two lists have equal length. The rebind that follows
  // empties the favourites view if it is open.
  t.setNums(t.field("fav"), recs, std::vector<double>(recs.size(), 0.0));
  rebind(true);
}

// ---- live matches ----

Path GoalsPage::liveFile() const { return ctx_.folders().work / ctx_.state().server.vpdestinlivegoals; }

// Starts the download of the live-score file and returns at once; the second function passed to
// start() does the rest when the transfer ends. A click during a running transfer is ignored, so
// two downloads never write the same target.
void GoalsPage::refreshLive() {
  ensureFilled();
  if (transfer_->running()) return;
  std::string remote;
  const std::optional<FtpServer> server = liveServer(ctx_, &remote);
  if (!server) {
    ctx_.prompter().tell(Icon::Information, "Info.", kLiveUnavailable);
    return;
  }
  // The download function works on copies of the server, remote name and target and on a plain
  // context pointer. It touches no widget; that is left to the completion function.
  Context* ctx = &ctx_;
  const Path target = liveFile();
  transfer_->start(
      [ctx, server = *server, remote, target](const TransferOptions& options) {
        DownloadOptions d;
        // Copies the general transfer settings into the base part of the download options, so only
        // the check is left to fill in.
        static_cast<TransferOptions&>(d) = options;
        d.check = [ctx](const Path& temporary) { liveFileCheck(ctx->files(), temporary); };
        ctx->transfer().download(server, remote, target, d);
      },
      liveBounds_,
      [this, target](std::exception_ptr failure) {
        bool bad = false;
        if (failure) {
          try {
            // An exception_ptr shows its type only when thrown again. A badly structured file goes
            // on to the red face below, while every other failure ends here with the pick list
            // untouched.
            std::rethrow_exception(failure);
          } catch (const TransferFailure& f) {
            // A file of another structure: the red face, nothing replaced.
            bad = f.kind() == TransferError::BadFile;
            if (f.kind() == TransferError::Cancelled) {
              // The user's own stop: nothing to tell, nothing changed.
              emit liveRefreshed();
              return;
            }
            if (!bad) {
              ctx_.prompter().tell(Icon::Information, "Info.", kLiveUnavailable);
              emit liveRefreshed();
              return;
            }
          } catch (const std::exception&) {
            ctx_.prompter().tell(Icon::Information, "Info.", kLiveUnavailable);
            emit liveRefreshed();
            return;
          }
        }
        LiveList list;
        if (!bad) list = rebuildLiveList(ctx_, target);
        {
          const QSignalBlocker b(cmblivegames_);
          cmblivegames_->clear();
          // The list never stays empty: without entries it shows the prompt, so index 0 exists.
          if (list.entries.empty()) list.entries.push_back(std::string(kLivePrompt));
          for (const std::string& e : list.entries) cmblivegames_->addItem(q(e));
          // `select` counts from 1, so 3 means index 2.
          cmblivegames_->setCurrentIndex(list.readable ? list.select - 1 : 0);
        }
        QPalette p = command1Live_->palette();
        p.setColor(QPalette::Button, list.readable ? QColor(0, 255, 0) : QColor(255, 0, 0));
        command1Live_->setPalette(p);
        command1Live_->setProperty("face", list.readable ? "green" : "red");
        // Position 1 is no remembered game, so only a higher one is picked again. The pick waits
        // for endFace(), which also emits liveRefreshed on this path.
        pendingPick_ = list.readable && list.select > 1;
        face_.start(faceMs_);
      });
}

void GoalsPage::endFace() {
  // Stopped first because a key or mouse press may have brought the call before the timer ran out.
  // With the timer inactive, presses during the pick that follows do not lead back here.
  face_.stop();
  command1Live_->setPalette(QPalette());
  command1Live_->setProperty("face", QVariant());
  if (pendingPick_) {
    // Cleared before the pick, so that one refresh picks the game no more than once.
    pendingPick_ = false;
    pickLive(cmblivegames_->currentText());
  }
  emit liveRefreshed();
}

bool GoalsPage::eventFilter(QObject* watched, QEvent* event) {
  if (face_.isActive() && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) endFace();
  // The press is only observed and still goes on to the widget it was meant for.
  return Page::eventFilter(watched, event);
}

// Takes over a live game from a list entry or typed text. The game is remembered only after its
// row and league have passed the tests, so a refused entry leaves the earlier choice and the panel
// as they were.
void GoalsPage::pickLive(const QString& entry) {
  ensureFilled();
  auto& goals = ctx_.state().goals;
  if (cmblivegames_->currentIndex() == 0 && entry == q(kLivePrompt)) {
    goals.vpcodmecigoal.clear();
    return;
  }
  // The first ten characters of an entry are the game code.
  const std::string code = entry.trimmed().left(10).toStdString();
  const bool changed = code != goals.vpcodmecigoal;
  const std::optional<LiveRow> row = readLiveRow(ctx_, code);
  const Table& campionate = ctx_.tables().at(zelkor::slot::campionate);
  if (!row || (changed && (row->league < 1 || row->league > campionate.recordCount()))) {
    ctx_.prompter().tell(Icon::Information, "Info.", kLiveBadGame);
    return;
  }
  goals.vpcodmecigoal = code;
  // Picking the same game again, as after a refresh, brings in only its new minute and score and
  // keeps the league and teams the panel shows.
  if (changed) {
    {
      const QSignalBlocker b(cmbleague_);
      cmbleague_->setCurrentIndex(row->league - 1);
    }
    fillTeams(leagueCodeAt(campionate, row->league));
    auto byCodeOrName = [](QComboBox* c, const std::string& teamCode, const std::string& name) {
      const QSignalBlocker b(c);
      // The code decides when the list has it. Otherwise the names are compared, using the part of
      // the item text before " -- "; the search starts at 1 to pass over any team and ends at the
      // first match. Without a match the list goes to any team.
      int i = teamCode.empty() ? -1 : c->findData(q(teamCode));
      for (int j = 1; i < 0 && j < c->count(); ++j)
        if (c->itemText(j).section(" -- ", 0, 0).trimmed() == q(name)) i = j;
      c->setCurrentIndex(i < 0 ? 0 : i);
      showStart(c);
    };
    byCodeOrName(cmbhome_, row->homeCode, row->homeName);
    byCodeOrName(cmbaway_, row->awayCode, row->awayName);
  }
  {
    const QSignalBlocker a(spnminute_), b(spnscorhome_), c(spnscoraway_);
    // Values from 100 on mark games that are not running, which get minute 0 and score 0:0. A
    // value of 37 with a score of 1:0 sets minute 37 and that score. The blocked signals keep a
    // minute of 0 from being raised to 1.
    const bool running = row->sortare < 100;
    spnminute_->setValue(running ? row->sortare : 0);
    spnscorhome_->setValue(running ? row->scoreHome : 0);
    spnscoraway_->setValue(running ? row->scoreAway : 0);
  }
  // Algorithm 3 for the home list, then for the away list: once both stand
  // on a team, each computes.
  teamChosen();
  teamChosen();
}

}  // namespace zelkor::goals::ui
