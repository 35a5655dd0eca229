/*
 * Builds the head-to-head page, wires its controls and runs the loads behind them. A load goes one
 * way: loadSide takes the program state, both combos and one panel's options, has runSide fill
 * that side's list table, then binds the table to the grid and puts the captions on the panel. The
 * statistics date, the view and the two team codes live in ProgramState, so a handler that changes
 * one writes it there before it calls loadSide. A grid is unbound while its table is rewritten and
 * bound again afterwards.
 */
#include "headtohead/ui/headtoheadpage.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPalette>
#include <QVBoxLayout>

#include "data/codes.h"
#include "data/coretables.h"
#include "headtohead/gamelist.h"
#include "headtohead/panel.h"
#include "headtohead/scenarioslots.h"
#include "headtohead/strips.h"
#include "headtohead/sideload.h"
#include "headtohead/teams.h"
#include "headtohead/ui/gamesgrid.h"
#include "headtohead/ui/teamcombo.h"
#include "ui/refusals.h"
#include "ui/resultcolours.h"

namespace zelkor::headtohead::ui {

using football::Side;
using zelkor::ui::GridView;

namespace {

constexpr int kRowHeight = 16;
constexpr int kHeaderHeight = 17;
// The order matches the names and captions in buildOptionBar and the buttons in views_: index 2 is
// "H2H History" in all of them. A view moved here must move there too.
constexpr View kViews[4] = {View::Total, View::HomeAway, View::History, View::Fixtures};

// The index here plus one is the number kept in vpshowpoz and in the "showpoz" setting: "Corners"
// at index 3 is stored as 4. Reordering the texts would give numbers already saved another
// meaning.
constexpr const char* kExtraData[9] = {"No extra data",
                                       "League position: Total/Home(Away)",
                                       "Shots/Shots on target",
                                       "Corners",
                                       "Ball possesion",
                                       "Fouls",
                                       "Yellow cards",
                                       "ELO coefficient",
                                       "Form coefficient"};

constexpr const char* kSynchronisationHelp =
    "Please note!\n\nCheck this button if you want to synchronize settings for home and away teams.\n\n\n"
    "If you set a button for the home team, the similar button for the away team is set to the same value.\n\n\n"
    "If you set a button for the away team the home team's settings are not changed!";

}  // namespace

// Builds from the outside in and wires last. buildSide makes a side's filter panel as well as its
// grid, so both sides are built before the panels are laid out under the option bar. The combos
// stay without teams and the date label without text until reset() runs.
HeadToHeadPage::HeadToHeadPage(Context& ctx, QWidget* parent)
    : Page(Refresh::FirstVisitOnly, parent), ctx_(ctx) {
  setObjectName("pagH2h");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(4);
  v->addWidget(buildSelectionBar());

  pagh2h_ = new QTabWidget;
  pagh2h_->setObjectName("pagh2h");
  auto* tables = new QWidget;
  tables->setObjectName("Page1");
  auto* tv = new QVBoxLayout(tables);
  tv->setContentsMargins(2, 2, 2, 2);
  tv->setSpacing(2);
  auto* grids = new QHBoxLayout;
  // The two halves share the width equally whatever the window's size.
  grids->addWidget(buildSide(Side::Home), 1);
  grids->addWidget(buildSide(Side::Away), 1);
  tv->addLayout(grids, 1);
  tv->addWidget(buildOptionBar());
  auto* panels = new QHBoxLayout;
  panels->addWidget(home_, 1);
  panels->addWidget(away_, 1);
  tv->addLayout(panels);
  pagh2h_->addTab(tables, "Tables ");

  auto* goals = new QWidget;
  goals->setObjectName("Page4");
  auto* gh = new QHBoxLayout(goals);
  cnthome_ = new ScenarioPanel(Side::Home);
  Container1_ = new ScenarioPanel(Side::Away);
  gh->addWidget(cnthome_, 1);
  gh->addWidget(Container1_, 1);
  pagh2h_->addTab(goals, "Goals");
  pagh2h_->setCornerWidget(buildDateBar(), Qt::TopRightCorner);
  v->addWidget(pagh2h_, 1);

  // The home panel's handlers capture the away_ pointer by value, so both panels must exist before
  // either is wired.
  for (FilterPanel* p : {home_, away_}) wirePanel(*p);
  for (ScenarioPanel* p : {cnthome_, Container1_}) wireScenario(*p);
  // These two work on the view buttons and the grids, whose pointers are null until buildOptionBar
  // and buildSide have run.
  markView();
  resetColours();
}

// Fills the controls from the saved settings and the state. It loads no games, so the grids stay
// as they are.
void HeadToHeadPage::initControls() {
  for (FilterPanel* p : {home_, away_}) {
    PanelDefaults d = startDefaults(ctx_.settings(), p->side());
    // The two first-goal lists start at item 1, the choice for which runFirstGoal counts nothing
    // as scanned, whatever startDefaults returned for them.
    d.scored = d.received = 1;
    p->setDefaults(d);
  }
  // A stored 1 to 9 becomes index 0 to 8; with any other number the list shows no item (-1)
  // instead of a wrong one.
  const int shown = ctx_.state().h2h.vpshowpoz;
  cmbshowpoz_->setCurrentIndex(shown >= 1 && shown <= 9 ? shown - 1 : -1);
  Command2_->setVisible(ctx_.state().options.vphelpbutton == 1);
  for (ScenarioPanel* p : {cnthome_, Container1_}) showSlotName(p->side(), 1);
}

QWidget* HeadToHeadPage::buildSelectionBar() {
  auto* bar = new QWidget;
  bar->setObjectName("cntSelecth2h");
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(new QLabel("Select the teams and click REFRESH:  "));
  cmbh2hhome_ = new TeamCombo;
  cmbh2hhome_->setObjectName("cmbh2hhome");
  cmbh2haway_ = new TeamCombo;
  cmbh2haway_->setObjectName("cmbh2haway");
  for (TeamCombo* c : {cmbh2hhome_, cmbh2haway_}) {
    c->setMinimumWidth(200);
    h->addWidget(c);
    // Picking or typing only brings the lists' tab forward: loads wait for Refresh.
    connect(c, &QComboBox::activated, this, [this] { showTablesTab(); });
    // showTablesTab uses pagh2h_, which the constructor creates only after this bar, so the text
    // of the combos must not change before then.
    connect(c, &QComboBox::editTextChanged, this, [this] { showTablesTab(); });
  }
  cmdrefresh_ = new QPushButton("Refresh");
  cmdrefresh_->setObjectName("cmdrefresh");
  connect(cmdrefresh_, &QPushButton::clicked, this, [this] { refresh(); });
  h->addWidget(cmdrefresh_);
  h->addStretch(1);
  return bar;
}

QWidget* HeadToHeadPage::buildDateBar() {
  // Beside the inner tabs, so it stays in view on both of them.
  auto* bar = new QWidget;
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(0, 0, 0, 2);
  // The box has no handler of its own. The panels' handlers read it at the moment they run, so
  // ticking it copies nothing until the next change on the home panel.
  chksynchronize_ = new QCheckBox("Synchronize home and away settings.");
  chksynchronize_->setObjectName("chksynchronize");
  chksynchronize_->setChecked(true);
  h->addWidget(chksynchronize_);
  // initControls decides whether this button is visible, from the vphelpbutton option.
  Command2_ = new QPushButton("?");
  Command2_->setObjectName("Command2");
  Command2_->setFixedWidth(24);
  connect(Command2_, &QPushButton::clicked, this, [this] { showSynchronisationHelp(); });
  h->addWidget(Command2_);
  auto* label3 = new QLabel("Statistics before date: ");
  label3->setObjectName("Label3");
  h->addWidget(label3);
  lblbeforedate_ = new QLabel;
  lblbeforedate_->setObjectName("lblbeforedate");
  lblbeforedate_->setMinimumWidth(70);
  h->addWidget(lblbeforedate_);
  cmdtoday_ = new QPushButton("Today");
  cmdtoday_->setObjectName("cmdtoday");
  connect(cmdtoday_, &QPushButton::clicked, this, [this] { today(); });
  h->addWidget(cmdtoday_);
  return bar;
}

// Makes the four view buttons and the extra-data list. Each button's handler keeps its index i and
// looks the view up in kViews, so the third button calls chooseView(View::History).
QWidget* HeadToHeadPage::buildOptionBar() {
  auto* bar = new QWidget;
  bar->setObjectName("cntoption");
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(0, 0, 0, 0);
  const char* names[4] = {"cmdtotal", "cmdhomeaway", "cmdhistory", "cmdfixtures"};
  const char* captions[4] = {"Total ", "Home vs. Away ", "H2H History", "Fixtures"};
  for (size_t i = 0; i < views_.size(); ++i) {
    auto* b = new QPushButton(captions[i]);
    b->setObjectName(names[i]);
    // A flat button normally leaves its background unpainted; with auto-fill it is filled from the
    // palette, which is where markView puts the colour of the chosen view.
    b->setAutoFillBackground(true);
    b->setFlat(true);
    connect(b, &QPushButton::clicked, this, [this, i] { chooseView(kViews[i]); });
    views_[i] = b;
    h->addWidget(b);
  }
  h->addStretch(1);
  auto* label5 = new QLabel("Extra data:");
  label5->setObjectName("Label5");
  h->addWidget(label5);
  cmbshowpoz_ = new QComboBox;
  cmbshowpoz_->setObjectName("cmbshowpoz");
  for (const char* item : kExtraData) cmbshowpoz_->addItem(item);
  // activated comes only from the user's choice, so the setCurrentIndex in initControls neither
  // writes the setting nor starts a load.
  connect(cmbshowpoz_, &QComboBox::activated, this, [this](int index) { chooseExtraData(index + 1); });
  h->addWidget(cmbshowpoz_);
  return bar;
}

// Creates the grid and the filter panel of one side and stores both, but returns only the grid:
// the constructor places the panel itself, below the option bar.
QWidget* HeadToHeadPage::buildSide(Side side) {
  const bool home = side == Side::Home;
  auto* grid = new GridView;
  grid->setObjectName(home ? "grdh2hhome" : "grdh2haway");
  grid->setRowHeight(kRowHeight);
  // The home grid frames its highlighted row with a line of one pixel;
  // the away grid keeps the grids' own look, the highlight alone.
  if (home) grid->setCurrentRowFrame(1);
  // The frozen columns are drawn by a second view with a header of its own. Both get the same
  // height and modes, or the two parts of the grid would stop lining up and behave differently.
  for (QTableView* view : {static_cast<QTableView*>(grid), grid->frozenView()}) {
    view->horizontalHeader()->setFixedHeight(kHeaderHeight);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
  }
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->frozenView()->horizontalHeader()->setSectionsClickable(false);
  (home ? grdh2hhome_ : grdh2haway_) = grid;
  (home ? home_ : away_) = new FilterPanel(side);
  return grid;
}

// Sets the columns afresh with the result colours now in the state and binds the side's list
// again. The table is looked up with find, so a side without a list table simply stays unbound, as
// can happen when the constructor calls this.
void HeadToHeadPage::initGrid(Side side) {
  GridView* g = grid(side);
  g->unbind();
  g->setColumns(headToHeadColumns(zelkor::ui::ResultColours::fromState(ctx_.state())));
  g->setFrozenColumns(kFrozenColumns);
  if (Table* list = ctx_.tables().find(listSlot(side))) g->bind(*static_cast<const Table*>(list));
}

void HeadToHeadPage::resetColours() {
  initGrid(Side::Home);
  initGrid(Side::Away);
}

void HeadToHeadPage::showTablesTab() { pagh2h_->setCurrentIndex(0); }

// Puts the page back to its start without loading any games. The grids let go of their lists
// before these are emptied, and initGrid binds the empty lists again at the end.
void HeadToHeadPage::reset() {
  ProgramState& s = ctx_.state();
  TableStore& store = ctx_.tables();
  for (Side side : {Side::Home, Side::Away}) {
    grid(side)->unbind();
    if (Table* list = store.find(listSlot(side))) list->zap();
  }
  const Table* echipe = store.find(zelkor::slot::echipe);
  // Without a team table the combos are offered an empty list.
  const std::vector<TeamItem> offered = echipe ? offeredTeams(*echipe, OfferInput::fromState(s)) : std::vector<TeamItem>{};
  for (Side side : {Side::Home, Side::Away}) {
    TeamCombo* c = combo(side);
    c->setTeams(offered);
    const std::string& code = side == Side::Home ? s.selection.vph2hhometeam : s.selection.vph2hawayteam;
    // With no team chosen yet, home shows the first offered team and away the second, so the two
    // sides differ. A chosen code shows its team when the table has it, and otherwise the combo is
    // cleared.
    if (code == codes::kNoTeam) {
      c->showItem(side == Side::Home ? 0 : 1);
    } else if (const std::optional<TeamItem> team = echipe ? teamOfCode(*echipe, code) : std::nullopt) {
      c->showTeam(*team);
    } else {
      c->clearTeam();
    }
  }
  for (Side side : {Side::Home, Side::Away}) panel(side).resetFilters();
  // The view goes into the state before markView, which reads it from there to colour the buttons.
  s.h2h.vph2hoption = int(View::Total);
  markView();
  lblbeforedate_->setText(QString::fromStdString(s.selection.vpupcomingselectdate.toDmy()));
  for (Side side : {Side::Home, Side::Away}) initGrid(side);
}

// Copies the summary texts to the labels of the same names. The goal shares come as a separate
// argument because they are not part of the captions; redrawStrips also renews them on its own.
void HeadToHeadPage::showCaptions(FilterPanel& p, const SummaryCaptions& c, const std::string& goals) {
  auto set = [](QLabel* l, const std::string& t) { l->setText(QString::fromStdString(t)); };
  set(p.lblw, c.lblw);
  set(p.lbld, c.lbld);
  set(p.lbll, c.lbll);
  set(p.lblwp, c.lblwp);
  set(p.lbldp, c.lbldp);
  set(p.lbllp, c.lbllp);
  set(p.Label2, c.Label2);
  set(p.lblo, c.lblo);
  set(p.lblu, c.lblu);
  set(p.lblop, c.lblop);
  set(p.lblup, c.lblup);
  set(p.lblgm, c.lblgm);
  set(p.lblgp, c.lblgp);
  set(p.lblprofit, c.lblprofit);
  set(p.lblgoals, goals);
}

// Rebuilds one side's list and shows it. Both combos are read whichever side is loaded, because a
// run resolves both teams. On success the codes, captions and grid are renewed and the first row
// is made current; on a refusal only the grid is bound again and the rest of the page stays
// untouched.
void HeadToHeadPage::loadSide(Side side) {
  ProgramState& s = ctx_.state();
  GridView* g = grid(side);
  // The current record is noted before unbinding so that a refused load can put the highlight
  // back. A value of 0 or less counts as no record.
  const int shown = g->currentRecord();
  g->unbind();
  LoadInput in = LoadInput::fromState(s);
  in.home = cmbh2hhome_->choice();
  in.away = cmbh2haway_->choice();
  FilterPanel& p = panel(side);
  SideRun run;
  if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.",
                                      [&] { run = runSide(ctx_, games_, in, side, p.options()); })) {
    // A refused load left the side's list as it was.
    g->bind(ctx_.tables().at(listSlot(side)));
    if (shown > 0) g->setCurrentRecord(shown);
    return;
  }
  // Both loads write both codes; a team not found leaves none.
  s.selection.vph2hhometeam = run.load.home.code;
  s.selection.vph2hawayteam = run.load.away.code;
  showCaptions(p, run.captions, run.goalShares);
  const Table& list = ctx_.tables().at(listSlot(side));
  g->bind(list);
  // The check on the count keeps front() from being called on an empty list.
  if (list.recordCount() > 0) g->setCurrentRecord(list.rows().front());
}

// Clears both displays before the first load, so no figures of the previous teams stand beside the
// new ones. A refused home load does not stop the away load, and the display of a refused side
// stays cleared.
void HeadToHeadPage::refresh() {
  showTablesTab();
  home_->clearDisplay();
  away_->clearDisplay();
  loadSide(Side::Home);
  loadSide(Side::Away);
  showTablesTab();
}

// ---- the view bar ----

QPushButton* HeadToHeadPage::viewButton(View view) const {
  for (size_t i = 0; i < views_.size(); ++i)
    if (kViews[i] == view) return views_[i];
  // Reached only for a view that has no button in kViews; callers must expect null.
  return nullptr;
}

// Colours all four buttons anew from the state, so the button of the former view loses its mark in
// the same pass.
void HeadToHeadPage::markView() {
  const View current = viewFromCode(ctx_.state().h2h.vph2hoption);
  for (size_t i = 0; i < views_.size(); ++i) {
    const bool on = kViews[i] == current;
    QPalette pal = views_[i]->palette();
    pal.setColor(QPalette::Button, on ? QColor(80, 143, 130) : QColor(205, 200, 190));
    pal.setColor(QPalette::ButtonText, on ? QColor(255, 255, 255) : QColor(0, 0, 0));
    views_[i]->setPalette(pal);
  }
}

// Switches the view of both sides at once, whether or not the synchronisation box is ticked.
// Clicking the view already shown returns early and reloads nothing.
void HeadToHeadPage::chooseView(View view) {
  ProgramState& s = ctx_.state();
  if (viewFromCode(s.h2h.vph2hoption) == view) return;
  s.h2h.vph2hoption = int(view);
  markView();
  // The range follows the view: Total and Home vs. Away go back to item 1, while History and
  // Fixtures take all seasons. It is set before the loads because loadSide reads the options from
  // the panels.
  const int range = view == View::Total || view == View::HomeAway ? 1 : int(Range::AllSeasons);
  for (FilterPanel* p : {home_, away_}) {
    FilterPanel::setQuietly(p->cmbrange, range);
    p->clearDisplay();
  }
  loadSide(Side::Home);
  loadSide(Side::Away);
}

// Stores the position both in the settings, for later starts, and in the state, and does so before
// the two loads that take their input from the state.
void HeadToHeadPage::chooseExtraData(int position) {
  ctx_.settings().settingswrite("showpoz", std::to_string(position));
  ctx_.state().h2h.vpshowpoz = position;
  loadSide(Side::Home);
  loadSide(Side::Away);
}

// ---- the filter panels ----

bool HeadToHeadPage::synchronising() const { return chksynchronize_->isChecked(); }

// Draws only the goal strips again, in the list already loaded, and renews the goal shares label.
// No games are selected again, so changing a strip option costs no full load. The team is the code
// left by the last load, not the text now in the combo.
void HeadToHeadPage::redrawStrips(Side side) {
  GridView* g = grid(side);
  g->unbind();
  Table& list = ctx_.tables().at(listSlot(side));
  const ProgramState& s = ctx_.state();
  const SideOptions o = panel(side).options();
  const std::string& team = side == Side::Home ? s.selection.vph2hhometeam : s.selection.vph2hawayteam;
  panel(side).lblgoals->setText(QString::fromStdString(drawGoalStrips(list, team, o.cells, o.goals)));
  g->bind(list);
}

// Connects one panel's controls. For the away panel other is null, and so is every pointer named
// theirs; they are used only after a test of other, which is what keeps changes from travelling
// from away to home.
void HeadToHeadPage::wirePanel(FilterPanel& p) {
  const Side side = p.side();
  FilterPanel* self = &p;
  FilterPanel* other = side == Side::Home ? away_ : nullptr;
  // Each handler does its side's work, then, on the home panel with the
  // box ticked, sets the away control and runs the away handler.
  auto mirror = [this, other](auto work, auto copy) {
    work();
    if (other && synchronising()) copy();
  };
  // A new price clears the display, since its figures belong to the old one, but starts no load.
  // The list and the figures are renewed at the next load.
  auto odds = [this, self, other, mirror](QDoubleSpinBox* own, QDoubleSpinBox* theirs) {
    connect(own, &QDoubleSpinBox::valueChanged, this, [self, other, own, theirs, mirror](double v) {
      mirror([self] { self->clearDisplay(); },
             [other, theirs, v] {
               FilterPanel::setQuietly(theirs, v);
               other->clearDisplay();
             });
      (void)own;
    });
  };
  odds(p.spnodd1, other ? other->spnodd1 : nullptr);
  odds(p.spnodd2, other ? other->spnodd2 : nullptr);

  // These lists change which games or figures the side shows, so each choice loads the side at
  // once. The flag clears says whether the display is emptied first: the two round lists pass
  // false and keep the old figures until the load replaces them.
  auto rebuilding = [this, self, other, mirror, side](QComboBox* own, QComboBox* theirs, bool clears) {
    connect(own, &QComboBox::activated, this, [this, self, other, theirs, clears, mirror, side](int index) {
      mirror(
          [this, self, clears, side] {
            if (clears) self->clearDisplay();
            loadSide(side);
          },
          [this, other, theirs, clears, index] {
            // The copy takes item numbers from 1 while activated reports an index from 0, so index
            // 2 is passed as 3.
            FilterPanel::setQuietly(theirs, index + 1);
            if (clears) other->clearDisplay();
            loadSide(Side::Away);
          });
    });
  };
  rebuilding(p.cmbrange, other ? other->cmbrange : nullptr, true);
  rebuilding(p.cmbfor, other ? other->cmbfor : nullptr, true);
  rebuilding(p.cmbprofit, other ? other->cmbprofit : nullptr, true);
  rebuilding(p.cmbonly, other ? other->cmbonly : nullptr, true);
  rebuilding(p.cmbround1, other ? other->cmbround1 : nullptr, false);
  rebuilding(p.cmbround2, other ? other->cmbround2 : nullptr, false);

  // The tick and the number below it are only copied to the away panel; neither change loads a
  // list or clears a display.
  connect(p.chkelohome, &QCheckBox::clicked, this, [this, other](bool ticked) {
    if (other && synchronising()) FilterPanel::setQuietly(other->chkelohome, ticked);
  });
  connect(p.spnelohome, &QSpinBox::valueChanged, this, [this, other](int v) {
    if (other && synchronising()) FilterPanel::setQuietly(other->spnelohome, v);
  });

  // The minute window: the moved spinner puts the other in order; a copy
  // carries only the moved spinner's value.
  auto order = [](FilterPanel& q, bool firstMoved) {
    const MinuteWindow w = orderMinutes({q.spnmin1->value(), q.spnmin2->value()}, firstMoved);
    FilterPanel::setQuietly(q.spnmin1, w.first);
    FilterPanel::setQuietly(q.spnmin2, w.last);
  };
  for (const bool first : {true, false}) {
    QSpinBox* own = first ? p.spnmin1 : p.spnmin2;
    // The away window is put in order by itself after the copy, because its other end may differ
    // from home's. With home's first minute moved to 40 and away at 10 to 30, away receives 40 and
    // its own 30 is then settled by orderMinutes.
    connect(own, &QSpinBox::valueChanged, this, [this, self, other, first, order](int v) {
      order(*self, first);
      if (other && synchronising()) {
        FilterPanel::setQuietly(first ? other->spnmin1 : other->spnmin2, v);
        order(*other, first);
      }
    });
  }

  // Both goal lists affect only the strips, so these handlers redraw them and do not call
  // loadSide.
  for (const bool cells : {true, false}) {
    QComboBox* own = cells ? p.cmbgoals : p.cmbgoals1;
    connect(own, &QComboBox::activated, this, [this, other, cells, side](int index) {
      redrawStrips(side);
      if (other && synchronising()) {
        FilterPanel::setQuietly(cells ? other->cmbgoals : other->cmbgoals1, index + 1);
        redrawStrips(Side::Away);
      }
    });
  }
  for (const FirstGoal kind : {FirstGoal::Scored, FirstGoal::Conceded})
    connect(p.firstGoalList(kind), &QComboBox::activated, this, [this, side, kind] { runFirstGoal(side, kind); });

  connect(p.cmdrefreshh, &QPushButton::clicked, this, [this, side] { loadSide(side); });
  connect(p.cmdload, &QPushButton::clicked, this, [this, side] { loadDefaults(side); });
  connect(p.cmdsave, &QPushButton::clicked, this, [this, side] { saveDefaults(side); });
}

// Runs the analysis for the chosen item on the list as loaded and shows its result on the panel.
// For home it may then call itself for away; since the repeat needs side to be Home, it goes no
// deeper than that.
void HeadToHeadPage::runFirstGoal(Side side, FirstGoal kind) {
  const ProgramState& s = ctx_.state();
  FilterPanel& p = panel(side);
  FirstGoalInput in;
  in.view = viewFromCode(s.h2h.vph2hoption);
  in.team = side == Side::Home ? s.selection.vph2hhometeam : s.selection.vph2hawayteam;
  in.kind = kind;
  // Items count from 1, so the first entry of the list, index 0, is item 1.
  in.item = p.firstGoalList(kind)->currentIndex() + 1;
  p.showFirstGoal(kind, headtohead::runFirstGoal(ctx_, side, in));
  // The away run follows only a run that scanned.
  const bool scanned = in.item != 1 && ctx_.tables().at(listSlot(side)).count() > 0;
  if (side == Side::Home && scanned && synchronising()) {
    FilterPanel::setQuietly(away_->firstGoalList(kind), in.item);
    runFirstGoal(Side::Away, kind);
  }
}

// Asks first unless vphelpconfirm is 1. If nothing was saved the user is told and the panel keeps
// its values.
void HeadToHeadPage::loadDefaults(Side side) {
  Prompter& ask = ctx_.prompter();
  if (ctx_.state().options.vphelpconfirm != 1 &&
      !ask.ask("Load default values", "Do you want to load the default values?", Icon::Question))
    return;
  const std::optional<PanelDefaults> d = headtohead::loadDefaults(ctx_.settings(), side);
  if (!d) {
    ask.tell(Icon::Stop, "Info.", "You did not save a default value!");
    return;
  }
  panel(side).setDefaults(*d);
  // The list is rebuilt under the loaded values before the analyses read it.
  loadSide(side);
  // For the home side with the box ticked, these two runs can also set and run the away panel's
  // first-goal lists; the other loaded values stay on the home panel.
  runFirstGoal(side, FirstGoal::Scored);
  runFirstGoal(side, FirstGoal::Conceded);
}

// Saves what the panel shows now, under its own side, after the same question as for loading. A
// refused question leaves the saved values alone.
void HeadToHeadPage::saveDefaults(Side side) {
  Prompter& ask = ctx_.prompter();
  if (ctx_.state().options.vphelpconfirm != 1 &&
      !ask.ask("Save default values", "Do you want to save current values as default?", Icon::Question))
    return;
  headtohead::saveDefaults(ctx_.settings(), side, panel(side).defaults());
  ask.tell(Icon::Information, "Save default values", "Saved as default values!");
}

// ---- the scenarios ----

void HeadToHeadPage::wireScenario(ScenarioPanel& p) {
  const Side side = p.side();
  connect(p.cmdrefresh, &QPushButton::clicked, this, [this, side] { refreshScenario(side); });
  connect(p.cmdload, &QPushButton::clicked, this, [this, side] { loadScenarioSlot(side); });
  connect(p.cmdsave, &QPushButton::clicked, this, [this, side] { saveScenarioSlot(side); });
  // Moving either slot spinner shows the name stored for that slot but loads no options. When
  // saving, choose the slot before typing the name, because a stored name replaces the typed one.
  for (QSpinBox* spin : {p.spnload, p.spnsave})
    connect(spin, &QSpinBox::valueChanged, this, [this, side](int n) { showSlotName(side, n); });
}

// Counts the scenario straight from the games table, so it depends neither on the lists in the
// grids nor on an earlier Refresh of the first tab. The season is worked out first because both
// the team lookup and the count need it.
void HeadToHeadPage::refreshScenario(Side side) {
  const ProgramState& s = ctx_.state();
  const LoadInput in = LoadInput::fromState(s);
  const std::string season = scenarioSeason(in.vptara, in.release);
  const TeamChoice choice = combo(side)->choice();
  ScenarioPanel& p = scenario(side);
  p.lblteam->setText(combo(side)->currentText().trimmed());
  // The scenario keeps its own team: the combo item's code, or the typed
  // name looked up; the page's team codes stay as the loads set them.
  TableStore& store = ctx_.tables();
  const FoundTeam team = findTeam(store.at(zelkor::slot::echipe), choice, in.vptara, in.vpcampionat, season);
  const ScenarioCounts c =
      countScenario(store.at(zelkor::slot::meciuri), games_, side, team.code, season, p.options());
  p.showResults(scenarioCaptions(c));
}

// A slot without a stored name leaves the text in the edit field unchanged.
void HeadToHeadPage::showSlotName(Side side, int slot) {
  if (const std::optional<std::string> name = scenarioSlotName(ctx_.tables(), side, slot))
    scenario(side).edtfiltersu->setText(QString::fromStdString(*name));
}

void HeadToHeadPage::loadScenarioSlot(Side side) {
  ScenarioPanel& p = scenario(side);
  // Starts from the panel's current options, which the call receives to fill in. They go back to
  // the panel only when a name was returned, so an unsuccessful load changes no control.
  ScenarioOptions o = p.options();
  if (const std::optional<std::string> name = headtohead::loadScenarioSlot(ctx_, side, p.spnload->value(), o)) {
    p.edtfiltersu->setText(QString::fromStdString(*name));
    p.setOptions(o);
  }
}

void HeadToHeadPage::saveScenarioSlot(Side side) {
  ScenarioPanel& p = scenario(side);
  headtohead::saveScenarioSlot(ctx_, side, p.spnsave->value(), p.edtfiltersu->text().toStdString(), p.options());
}

// ---- the statistics date ----

void HeadToHeadPage::today() {
  // Date and season are both set before the loads, which read them from the state. The season goes
  // back to the current one, since an earlier setStatisticsDate may have left another.
  ProgramState& s = ctx_.state();
  s.selection.vpupcomingselectdate = ctx_.clock().today();
  lblbeforedate_->setText(QString::fromStdString(s.selection.vpupcomingselectdate.toDmy()));
  s.selection.vpupcomingselectseason = s.selection.vpsezoncurent;
  loadSide(Side::Home);
  loadSide(Side::Away);
}

void HeadToHeadPage::showSynchronisationHelp() { ctx_.prompter().tell(Icon::Information, "Info.", kSynchronisationHelp); }

// Changes the state only: no load starts, so the lists keep their games until the next one takes
// the new date.
void HeadToHeadPage::setStatisticsDate(const Date& date, const std::string& season) {
  ProgramState& s = ctx_.state();
  s.selection.vpupcomingselectdate = date;
  s.selection.vpupcomingselectseason = season;
}

}  // namespace zelkor::headtohead::ui
