/*
 * Lets the user define an upset, runs computeUpsets() and shows the resulting list with a colour
 * legend and statistics. The inputs travel as one UpsetsOptions value: options() reads them from
 * the widgets and setOptions() writes them back, for the starting values as well as for stored
 * defaults. compute() and sortTable() take the grid off its table before the table changes and
 * bind it again afterwards. List positions in the options count from 1, combo indexes from 0, so
 * the two conversions must stay in step.
 */
#include "upsets/ui/upsetspage.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/release.h"
#include "data/storednumber.h"
#include "platform/text.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"
#include "upsets/ui/gamelistgrid.h"
#include "upsets/upsetsdefault.h"

namespace zelkor::upsets::ui {

namespace {

// Used by both the rows and the legend, so a colour changed here changes in both places.
const QColor kUpsetColour(255, 130, 130), kScheduledColour(182, 250, 131), kMetColour(255, 255, 80),
    kPlainColour(255, 255, 255);

// Maps a record's flag to its row colour: 1 a played upset, 2 a scheduled game that meets the
// criteria, 3 a played game that meets them without being an upset. Other values, 0 included, give
// white.
QColor flagColour(int flag) {
  switch (flag) {
    case 1: return kUpsetColour;
    case 2: return kScheduledColour;
    case 3: return kMetColour;
    default: return kPlainColour;
  }
}

// A label does not fill its own background by default, so autoFillBackground is needed for the
// colour to show. The text is set to black to stay readable on these light colours under a dark
// theme too.
QLabel* swatch(const QColor& colour, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
  return l;
}

// Makes an empty label that showCaptions() fills later. The TypeWriter hint asks for another
// fixed-pitch font where "Monospace" is not installed, so digits keep one width.
QLabel* value(const char* name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  QFont mono("Monospace");
  mono.setStyleHint(QFont::TypeWriter);
  l->setFont(mono);
  return l;
}

}  // namespace

// Builds the whole page, then writes the starting options and only then connects the signals. The
// league and season lists stay empty until fillLists() finds the league table open.
UpsetsPage::UpsetsPage(Context& ctx, QWidget* parent) : Page(Refresh::FirstVisitOnly, parent), ctx_(ctx) {
  setObjectName("pagUpsets");
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);

  // ---- the definition ----
  auto* left = new QVBoxLayout;
  outer->addLayout(left);
  auto* heading = new QLabel(" Define upsets", this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  left->addWidget(heading);
  auto* cntdefine = new QFrame(this);
  cntdefine->setObjectName("cntdefine");
  cntdefine->setFrameShape(QFrame::StyledPanel);
  left->addWidget(cntdefine);
  left->addStretch();
  auto* g = new QGridLayout(cntdefine);
  g->setVerticalSpacing(3);
  // The next free row of the grid layout. The helpers below advance it, so the order of the
  // statements is the order on the page.
  int row = 0;

  auto combo = [&](const char* name) {
    auto* c = new QComboBox(cntdefine);
    c->setObjectName(name);
    return c;
  };
  auto check = [&](const char* name, const char* text) {
    auto* c = new QCheckBox(text, cntdefine);
    c->setObjectName(name);
    return c;
  };
  // Decimal odds include the stake, so 1.00 is the lowest value. The upper end differs between
  // inputs and is passed in.
  auto odds = [&](const char* name, double high) {
    auto* s = new QDoubleSpinBox(cntdefine);
    s->setObjectName(name);
    s->setRange(1.00, high);
    s->setSingleStep(0.05);
    s->setDecimals(2);
    return s;
  };
  auto whole = [&](const char* name, int low, int high, int step) {
    auto* s = new zelkor::ui::SpinBox(cntdefine);
    s->setObjectName(name);
    s->setRanges(low, high);
    s->setSingleStep(step);
    return s;
  };
  // Takes two layout rows: the check box across both columns, then the limits side by side. For
  // the favourite's odds row is 3 on entry, so the box goes to row 3, the limits to row 4, and row
  // leaves as 5.
  auto windowRow = [&](QCheckBox* box, QWidget* low, QWidget* high) {
    g->addWidget(box, row++, 0, 1, 2);
    g->addWidget(low, row, 0);
    g->addWidget(high, row++, 1);
  };

  g->addWidget(new QLabel("Select league ", cntdefine), row++, 0, 1, 2);
  cmbleague_ = combo("cmbleague");
  cmbleague_->setMaxVisibleItems(20);
  g->addWidget(cmbleague_, row++, 0, 1, 2);
  cmbupset_ = combo("cmbupset");
  for (const std::string& t : upsetKindTexts()) cmbupset_->addItem(QString::fromStdString(t));
  g->addWidget(cmbupset_, row++, 0, 1, 2);
  chkodds_ = check("chkodds", "  the odds for favorite between");
  spnodds_ = odds("spnodds", 30);
  spnodds2_ = odds("spnodds2", 30);
  windowRow(chkodds_, spnodds_, spnodds2_);
  chkoddsover_ = check("chkoddsover", "  the odds for over 2.5 goals");
  // The two limits have different ceilings, and a spin box clamps what it is given. A stored
  // window of 7.00 to 8.00 would therefore show as 5.00 to 8.00.
  spnoddso_ = odds("spnoddso", 5);
  spnoddso2_ = odds("spnoddso2", 9);
  windowRow(chkoddsover_, spnoddso_, spnoddso2_);
  chkoddsunder_ = check("chkoddsunder", "  the odds for under 2.5 goal");
  spnoddsu_ = odds("spnoddsu", 5);
  spnoddsu2_ = odds("spnoddsu2", 9);
  windowRow(chkoddsunder_, spnoddsu_, spnoddsu2_);
  g->addWidget(new QLabel("Select  seasons:", cntdefine), row++, 0, 1, 2);
  cmbseason1_ = combo("cmbseason1");
  cmbseason2_ = combo("cmbseason2");
  // Both season lists share one row, so only the second statement advances it.
  g->addWidget(cmbseason1_, row, 0);
  g->addWidget(cmbseason2_, row++, 1);
  chkrounds_ = check("chkrounds", "  only games between rounds");
  spnrounds1_ = whole("spnrounds1", 1, 48, 1);
  spnrounds2_ = whole("spnrounds2", 1, 48, 1);
  windowRow(chkrounds_, spnrounds1_, spnrounds2_);
  chkelohome_ = check("chkelohome", "  home team ELO between");
  spnhomeelo1_ = whole("spnhomeelo1", 500, 3000, 5);
  spnhomeelo2_ = whole("spnhomeelo2", 500, 3000, 5);
  windowRow(chkelohome_, spnhomeelo1_, spnhomeelo2_);
  chkeloaway_ = check("chkeloaway", "  away team ELO between");
  spnawayelo1_ = whole("spnawayelo1", 500, 3000, 5);
  spnawayelo2_ = whole("spnawayelo2", 500, 3000, 5);
  windowRow(chkeloaway_, spnawayelo1_, spnawayelo2_);
  chkshow_ = check("chkshow", " For the past seasons, show only upsets. ");
  g->addWidget(chkshow_, row++, 0, 1, 2);
  chkshow1_ = check("chkshow1", " For the current season, show only upsets. ");
  g->addWidget(chkshow1_, row++, 0, 1, 2);
  auto button = [&](const char* name, const char* text) {
    auto* b = new QPushButton(text, cntdefine);
    b->setObjectName(name);
    return b;
  };
  QPushButton* cmdapply = button("cmdapply", "Refresh filter");
  QPushButton* cmdsort = button("cmdsort", "Sort the table");
  g->addWidget(cmdapply, row, 0);
  g->addWidget(cmdsort, row++, 1);
  QPushButton* cmdsavedefault = button("cmdsavedefault", "Save as default");
  cmdsavedefault->setToolTip("Save as default");
  QPushButton* cmdloaddefault = button("cmdloaddefault", "Load default");
  g->addWidget(cmdsavedefault, row, 0);
  g->addWidget(cmdloaddefault, row++, 1);
  // Measured after the last input is added, because the size hint covers just what the layout
  // holds by then. The fixed width keeps the panel still when the odds caption changes with the
  // kind.
  cntdefine->setFixedWidth(cntdefine->sizeHint().width() + 20);

  // ---- the list, its legend and the statistics ----
  auto* right = new QVBoxLayout;
  outer->addLayout(right, 1);
  // Every game list has one schema, so the handle holds for the bound one.
  const Field flag = Table(std::string(tbl::upsetsgrid), gameListSchema()).field("flag");
  // The grid keeps this callable beyond the constructor, so the field handle is captured by value.
  // The flag is read from the record when a colour is asked for, and nothing has to be recoloured
  // after a run or a sort.
  grid_ = gameListGrid(this, [flag](const Table& t, int rec) { return flagColour(storedInt(t, flag, rec)); });
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  // No row highlight: the current row keeps its flag's colour.
  grid_->setRowHighlight(false);
  right->addWidget(grid_, 1);

  auto* bottom = new QHBoxLayout;
  right->addLayout(bottom);
  auto* legend = new QVBoxLayout;
  bottom->addLayout(legend);
  legend->addWidget(swatch(kUpsetColour, "  Played games that meet the defined criteria and were upsets. ", this));
  legend->addWidget(swatch(kScheduledColour, "  Scheduled games that meet the defined criteria.   ", this));
  legend->addWidget(swatch(kMetColour, "  Played games that meet the criteria.", this));
  legend->addStretch();

  pagstat_ = new QTabWidget(this);
  pagstat_->setObjectName("pagstat");
  bottom->addWidget(pagstat_, 1);
  // Created without a parent because addTab() hands the page to the tab widget, which then owns
  // it.
  auto* general = new QWidget;
  general->setObjectName("cntstats");
  auto* gg = new QGridLayout(general);
  gg->setVerticalSpacing(2);
  lbltotal_ = value("lbltotal", general);
  lblvalidodds_ = value("lblvalidodds", general);
  lblpossible_ = value("lblpossible", general);
  lblupsets_ = value("lblupsets", general);
  lblupsetspr_ = value("lblupsetspr", general);
  lblproffit_ = value("lblproffit", general);
  lblpercent_ = value("lblpercent", general);
  gg->addWidget(new QLabel("Total no of games:", general), 0, 0);
  gg->addWidget(lbltotal_, 0, 1);
  gg->addWidget(new QLabel("Total no of games with valid odds:", general), 1, 0);
  gg->addWidget(lblvalidodds_, 1, 1);
  gg->addWidget(new QLabel("Total no possible defined upsets:", general), 2, 0);
  gg->addWidget(lblpossible_, 2, 1);
  gg->addWidget(new QLabel("Upsets:", general), 3, 0);
  gg->addWidget(lblupsets_, 3, 1);
  gg->addWidget(lblupsetspr_, 3, 2);
  gg->addWidget(new QLabel("Profit:", general), 4, 0);
  gg->addWidget(lblproffit_, 4, 1);
  gg->addWidget(lblpercent_, 4, 2);
  gg->setColumnStretch(3, 1);
  pagstat_->addTab(general, "General stats");

  auto* marketsPage = new QWidget;
  marketsPage->setObjectName("cntstats");
  auto* mg = new QGridLayout(marketsPage);
  mg->setVerticalSpacing(2);
  const char* const heads[] = {"Market", "Total games", "avgwo", "avgbo", "Roi"};
  for (int c = 0; c < 5; ++c) {
    auto* h = new QLabel(heads[c], marketsPage);
    h->setFont(bold);
    if (c == 2) h->setToolTip("Average winnings odds");
    if (c == 3) h->setToolTip("Average betting odds");
    mg->addWidget(h, 0, c);
  }
  const char* const rows[] = {"Home ", "Draw", "Away", "Over 2.5", "Under 2.5"};
  const char* const names[5][4] = {{"lbltotalhome", "lblavghome", "lblavghome1", "lblroihome"},
                                   {"lbltotaldraw", "lblavgdraw", "lblavgdraw1", "lblroidraw"},
                                   {"lbltotalaway", "lblavgaway", "lblavgaway1", "lblroiaway"},
                                   {"lbltotalover", "lblavgover", "lblavgover1", "lblroiover"},
                                   {"lbltotalunder", "lblavgunder", "lblavgunder1", "lblroiunder"}};
  for (int r = 0; r < 5; ++r) {
    mg->addWidget(new QLabel(rows[r], marketsPage), r + 1, 0);
    for (int c = 0; c < 4; ++c) {
      // The first index is the market in the order of rows, the second the figure: total, average
      // won, average bet, roi. Layout positions are one higher, past the headings and market
      // names, so markets_[3][1] is lblavgover in layout row 4, column 2. showCaptions() relies on
      // the same order.
      markets_[size_t(r)][size_t(c)] = value(names[r][c], marketsPage);
      mg->addWidget(markets_[size_t(r)][size_t(c)], r + 1, c + 1);
    }
  }
  mg->setColumnStretch(5, 1);
  pagstat_->addTab(marketsPage, "Markets stats");

  // The league and season lists are still empty here, so setOptions() passes over them and
  // fillLists() sets their starting positions.
  setOptions(UpsetsOptions{});
  // Only a choice by the user emits activated, so setOptions() can select a kind without its odds
  // being replaced. Picking the current kind again puts its usual window back.
  connect(cmbupset_, qOverload<int>(&QComboBox::activated), this, [this](int index) { kindChosen(index + 1); });
  connect(cmdapply, &QPushButton::clicked, this, [this] { recompute(); });
  connect(cmdsort, &QPushButton::clicked, this, [this] { sortTable(); });
  connect(cmdsavedefault, &QPushButton::clicked, this, [this] { saveDefault(); });
  connect(cmdloaddefault, &QPushButton::clicked, this, [this] { loadDefault(); });
}

// The lists are filled before the base class handles the event, so they are ready for whatever it
// starts.
void UpsetsPage::showEvent(QShowEvent* event) {
  fillLists();
  Page::showEvent(event);
}

// Does its work once. With the league table closed it returns before setting the flag, and a later
// show, run or load of the defaults tries again. Without the flag each call would append the
// leagues and seasons anew.
void UpsetsPage::fillLists() {
  if (listsFilled_ || !ctx_.tables().isOpen(slot::campionate)) return;
  listsFilled_ = true;
  const QSignalBlocker b1(cmbleague_), b2(cmbseason1_), b3(cmbseason2_);
  addLeagueEntries(cmbleague_, ctx_.tables().at(slot::campionate));
  for (const std::string& e : upsetSeasonEntries(ctx_.state().release())) {
    cmbseason1_->addItem(QString::fromStdString(e));
    cmbseason2_->addItem(QString::fromStdString(e));
  }
  // An empty combo box makes the first entry added its current one, so the starting choices are
  // set after the filling.
  const UpsetsOptions start;
  cmbleague_->setCurrentIndex(start.league - 1);
  cmbseason1_->setCurrentIndex(start.seasonFrom - 1);
  cmbseason2_->setCurrentIndex(start.seasonTo - 1);
}

// Reads the inputs as they stand, applied or not. A window that is switched off still carries its
// limits, so they are not lost when the options are stored. While the league list is empty its
// index is -1, which gives league 0.
UpsetsOptions UpsetsPage::options() const {
  UpsetsOptions o;
  o.league = cmbleague_->currentIndex() + 1;
  o.kind = cmbupset_->currentIndex() + 1;
  o.odds = {chkodds_->isChecked(), spnodds_->value(), spnodds2_->value()};
  o.over = {chkoddsover_->isChecked(), spnoddso_->value(), spnoddso2_->value()};
  o.under = {chkoddsunder_->isChecked(), spnoddsu_->value(), spnoddsu2_->value()};
  o.seasonFrom = cmbseason1_->currentIndex() + 1;
  o.seasonTo = cmbseason2_->currentIndex() + 1;
  // The spin boxes give whole numbers, and brace initialisation does not allow a narrowing int to
  // double, so the casts are required.
  o.rounds = {chkrounds_->isChecked(), double(spnrounds1_->value()), double(spnrounds2_->value())};
  o.homeElo = {chkelohome_->isChecked(), double(spnhomeelo1_->value()), double(spnhomeelo2_->value())};
  o.awayElo = {chkeloaway_->isChecked(), double(spnawayelo1_->value()), double(spnawayelo2_->value())};
  o.pastOnlyUpsets = chkshow_->isChecked();
  o.currentOnlyUpsets = chkshow1_->isChecked();
  return o;
}

// Writes the options into the widgets with their signals blocked and starts no run; a caller that
// wants new results calls recompute().
void UpsetsPage::setOptions(const UpsetsOptions& o) {
  auto box = [](QCheckBox* c, bool on) {
    const QSignalBlocker b(c);
    c->setChecked(on);
  };
  // The auto parameters let one lambda serve both QDoubleSpinBox and the whole-number SpinBox.
  auto pair = [](auto* low, auto* high, const ValueWindow& w) {
    const QSignalBlocker b1(low), b2(high);
    low->setValue(w.low);
    high->setValue(w.high);
  };
  {
    const QSignalBlocker b1(cmbleague_), b2(cmbupset_), b3(cmbseason1_), b4(cmbseason2_);
    // A stored league may lie beyond the present list. With 10 leagues, position 12 is clamped to
    // 10 and selects index 9. An empty list is skipped, as clamp() needs an upper bound no lower
    // than 1.
    if (cmbleague_->count() > 0) cmbleague_->setCurrentIndex(std::clamp(o.league, 1, cmbleague_->count()) - 1);
    cmbupset_->setCurrentIndex(o.kind - 1);
    // One test is enough for both lists, since fillLists() fills them together.
    if (cmbseason1_->count() > 0) {
      cmbseason1_->setCurrentIndex(o.seasonFrom - 1);
      cmbseason2_->setCurrentIndex(o.seasonTo - 1);
    }
  }
  box(chkodds_, o.odds.on);
  pair(spnodds_, spnodds2_, o.odds);
  box(chkoddsover_, o.over.on);
  pair(spnoddso_, spnoddso2_, o.over);
  box(chkoddsunder_, o.under.on);
  pair(spnoddsu_, spnoddsu2_, o.under);
  box(chkrounds_, o.rounds.on);
  pair(spnrounds1_, spnrounds2_, o.rounds);
  box(chkelohome_, o.homeElo.on);
  pair(spnhomeelo1_, spnhomeelo2_, o.homeElo);
  box(chkeloaway_, o.awayElo.on);
  pair(spnawayelo1_, spnawayelo2_, o.awayElo);
  box(chkshow_, o.pastOnlyUpsets);
  box(chkshow1_, o.currentOnlyUpsets);
  // Set here because selecting the kind from code does not call kindChosen(), and the caption
  // would still speak of the previous kind.
  chkodds_->setText(QString::fromStdString(oddsCaption(o.kind)));
}

// Replaces the favourite's odds limits and the caption by those of the kind. The check box keeps
// its state, and the list is not computed again until the user asks for it.
void UpsetsPage::kindChosen(int position) {
  const ValueWindow w = kindOddsWindow(position);
  const QSignalBlocker b1(spnodds_), b2(spnodds2_);
  spnodds_->setValue(w.low);
  spnodds2_->setValue(w.high);
  chkodds_->setText(QString::fromStdString(oddsCaption(position)));
}

// Runs the computation with the grid off the table and binds it again on both ways out. The record
// shown is noted before unbinding, so that a refused run can return to it.
void UpsetsPage::compute() {
  fillLists();
  const int shown = grid_->currentRecord();
  grid_->unbind();
  // Held apart from last_ so that a refused run leaves the previous result and its statistics
  // untouched.
  UpsetsResult run;
  if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] { run = computeUpsets(ctx_, options(), index_); })) {
    // A refused run left the table as it was.
    grid_->bind(ctx_.tables().at(slot::upsetsgrid));
    if (shown > 0) grid_->setCurrentRecord(shown);
    return;
  }
  last_ = std::move(run);
  grid_->bind(ctx_.tables().at(slot::upsetsgrid));
  // Records count from 1, so a currentRow of 0 means there is none to select. The grid must be
  // bound first, or it would have no record to go to.
  if (last_.currentRow > 0) grid_->setCurrentRecord(last_.currentRow);
  showCaptions(last_.captions);
}

// The captions arrive as finished text; nothing is calculated or formatted here.
void UpsetsPage::showCaptions(const UpsetsCaptions& c) {
  auto set = [](QLabel* l, const std::string& text) { l->setText(QString::fromStdString(text)); };
  set(lbltotal_, c.total);
  set(lblvalidodds_, c.validOdds);
  set(lblupsets_, c.upsets);
  set(lblpossible_, c.possible);
  set(lblupsetspr_, c.upsetRate);
  set(lblproffit_, c.profit);
  set(lblpercent_, c.profitPercent);
  // The columns must follow the label order set up in the constructor, or a figure would appear
  // under the wrong heading.
  for (size_t r = 0; r < 5; ++r) {
    set(markets_[r][0], c.markets[r].total);
    set(markets_[r][1], c.markets[r].averageWon);
    set(markets_[r][2], c.markets[r].averageBet);
    set(markets_[r][3], c.markets[r].roi);
  }
}

// Sorts the table itself and not a view of it, so the grid is unbound while the records are put in
// order. The first record then becomes current, unless the list is empty. The statistics are not
// touched.
void UpsetsPage::sortTable() {
  Table& list = ctx_.tables().at(slot::upsetsgrid);
  grid_->unbind();
  sortUpsets(list);
  grid_->bind(list);
  if (list.count() > 0) grid_->setCurrentRecord(1);
}

void UpsetsPage::saveDefault() {
  // The question is asked only while vphelpconfirm is 0; with another value the first test fails
  // and the save goes ahead at once. Answering no leaves the stored default as it was.
  if (ctx_.state().options.vphelpconfirm == 0 &&
      !ctx_.prompter().ask("Save default values", "Are you sure you want to save as default values?", Icon::Question))
    return;
  saveUpsetsDefault(ctx_, options());
  ctx_.prompter().tell(Icon::Information, "Default values", "Default values saved.");
}

// Asks first only if vpupsets is set and vphelpconfirm is 0. Unlike kindChosen(), it runs the
// computation straight away.
void UpsetsPage::loadDefault() {
  if (ctx_.state().pages.vpupsets && ctx_.state().options.vphelpconfirm == 0 &&
      !ctx_.prompter().ask("Load default values", "Are you sure you want to load the default values?",
                           Icon::Question))
    return;
  // Must come before the decoding, which is given the number of leagues, and before setOptions(),
  // which passes over empty lists. If the league table is still closed the count is 0, and max()
  // passes 1 instead.
  fillLists();
  setOptions(decodeUpsetsDefault(ctx_.state().options.vpupsetsdefault, std::max(1, cmbleague_->count())));
  recompute();
}

}  // namespace zelkor::upsets::ui
