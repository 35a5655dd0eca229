/*
 * Turns clicks on the statistic options into fields of the program state, computes the statistic
 * tables from them and shows the result in two linked grids. An accepted option goes through
 * afterOption(), which renews the marks and then calls refresh(); showMarks() draws the controls
 * from the state, so it can also undo a click that was refused. The parameter lists are not
 * written to the state here: options() reads them from the controls whenever a calculation or a
 * team click needs them. A grid is unbound before the work table behind it changes and bound again
 * afterwards.
 */
#include "tables/ui/statisticpanel.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "data/programstate.h"
#include "tables/caption.h"
#include "tables/subtables.h"
#include "tables/ui/controls.h"
#include "tables/ui/marks.h"
#include "tables/ui/statisticgrids.h"
#include "tables/ui/tablespage.h"
#include "ui/gridview.h"

namespace zelkor::tables::ui {

using zelkor::ui::GridView;

namespace {

const char* kTableHint = " Select a team or sort the table with a click on the header";

// Entries of the parameter lists; "" is a separator.
const char* kLines[] = {"0.5", "1.5", "2.5", "3.5", "4.5"};
// The chosen text itself goes to the calculation and to the caption, so its spelling, blanks
// included, is part of the value.
const char* kScores[] = {"0 - 0", "1 - 0", "0 - 1", "1 - 1", "",      "2 - 0", "2 - 1", "0 - 2", "1 - 2", "2 - 2",
                         "",      "3 - 0", "3 - 1", "3 - 2", "0 - 3", "1 - 3", "2 - 3", "3 - 3", "",      "4 - 0",
                         "4 - 1", "4 - 2", "4 - 3", "0 - 4", "1 - 4", "2 - 4", "3 - 4", "4 - 4"};
const char* kDifferences[] = {"  0", "", "+ 1", "+ 2", "+ 3", "+ 4", "", "- 1", "- 2", "- 3", "- 4"};
const char* kPatterns[] = {"1/1", "1/X", "1/2", "", "X/1", "X/X", "X/2", "", "2/1", "2/X", "2/2"};
const char* kMetrics[] = {"Goals", "Shots", "Shots target", "Corners", "Ball poss"};

// The array comes by reference so that its length N is known. A separator takes an index of its
// own: in the difference list "+ 1" stands at index 2, not 1. An index therefore does not number
// the entries, and options() reads the text of such lists.
template <size_t N>
void fill(QComboBox* c, const char* const (&entries)[N]) {
  for (const char* e : entries) {
    if (*e)
      c->addItem(e);
    else
      c->insertSeparator(c->count());
  }
}

}  // namespace

StatisticTablesPanel::StatisticTablesPanel(TablesPage& page) : QWidget(), page_(page) {
  setObjectName("pagStatistic");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(4);
  row->addWidget(buildOptions());
  row->addWidget(buildModes());
  row->addStretch(1);
  grids_ = buildGrids();
}

QWidget* StatisticTablesPanel::buildOptions() {
  auto* box = new QWidget(this);
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  const VenueAndHalf groups = venueAndHalfGroups(box, h);
  opthomeaway_ = groups.venue;
  opthalf12_ = groups.half;

  auto* statistic = titledGroup(box, "optfilter", "");
  auto* grid = new QGridLayout(statistic);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(0);
  // The place in this list gives the button's id, from 1 for "Penalty " to 10 for "Custom:".
  // statisticClicked() stores that id in vp2filtru2 and showMarks() tests it for 10, so an entry
  // added in the middle would shift the stored values.
  optfilter_ = radioGroup(statistic, nullptr, "optfilter",
                          {{"penalty", "Penalty "}, {"Og", "Own goals"}, {"Goals", "Goals"}, {"scorefirst", "Score"},
                           {"shots", "Shots"}, {"shotst", "Shots target"}, {"corners", "Corners"}, {"fouls", "Fouls"},
                           {"ballp", "Ball poss"}, {"custom", "Custom:"}});
  // Fills column by column, three rows deep: id 5 gives row 4 % 3 = 1 and column 4 / 3 = 1. Id 10
  // is left out because it stands above its own two lists.
  for (int id = 1; id <= 9; ++id) grid->addWidget(optfilter_->button(id), (id - 1) % 3, (id - 1) / 3);
  // "Custom:" with its two metrics under it.
  auto* custom = new QWidget(statistic);
  auto* cv = new QVBoxLayout(custom);
  cv->setContentsMargins(0, 0, 0, 0);
  cv->setSpacing(0);
  auto* metrics = new QHBoxLayout();
  metrics->setSpacing(2);
  cmbcustom1_ = listBox(custom, "cmbcustom1");
  cmbcustom2_ = listBox(custom, "cmbcustom2");
  fill(cmbcustom1_, kMetrics);
  fill(cmbcustom2_, kMetrics);
  // The ratio starts as "Shots" over "Goals". Qt emits activated only for a choice by the user, so
  // an index set from code starts no calculation.
  cmbcustom1_->setCurrentIndex(1);
  cmbcustom2_->setCurrentIndex(0);
  cv->addWidget(optfilter_->button(10));
  cv->addWidget(cmbcustom1_);
  metrics->addWidget(new QLabel("/", custom));
  metrics->addWidget(cmbcustom2_);
  cv->addLayout(metrics);
  for (QComboBox* l : {cmbcustom1_, cmbcustom2_}) {
    fitToEntries(l);
    // showMarks() opens the two lists once statistic 10 is in force.
    l->setEnabled(false);
    // Another metric counts at once, for the selection in force.
    connect(l, &QComboBox::activated, this, [this] { refresh(); });
  }
  grid->addWidget(custom, 0, 3, 3, 1, Qt::AlignTop);
  h->addWidget(statistic);

  optfilter_->button(3)->setChecked(true);
  // The handlers below keep a reference to this part of the state, so the object must stay at its
  // address as long as the panel lives; writing new values into it is fine.
  auto& t = page_.context().state().tables;
  connect(opthomeaway_, &QButtonGroup::idClicked, this, [this, &t](int id) { guarded(t.vp2homeaway, id); });
  connect(opthalf12_, &QButtonGroup::idClicked, this, [this, &t](int id) { guarded(t.vp2half12, id); });
  connect(optfilter_, &QButtonGroup::idClicked, this, [this](int id) { statisticClicked(id); });
  return box;
}

QWidget* StatisticTablesPanel::buildModes() {
  auto* box = titledGroup(this, "cntmodes", "");
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  auto& t = page_.context().state().tables;
  // Creates one mode button and ties it to its flag in the state. Both are taken by reference: b
  // so that the member pointer gets set, flag so that modeClicked() can write the very field that
  // belongs to the button.
  auto mode = [&](QPushButton*& b, const char* name, const char* caption, int& flag) {
    b = plainButton(box, name, caption);
    // All five buttons share one minimum width, measured on the same caption whatever their own
    // text is.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance("Correct Sc.") + 18);
    connect(b, &QPushButton::clicked, this, [this, &flag] { modeClicked(flag); });
  };
  mode(cmdover_, "cmdover", "Over", t.vp2cmdover);
  mode(cmdunder_, "cmdunder", "Under", t.vp2cmdunder);
  mode(cmdscore_, "cmdscore", "Correct Sc.", t.vp2cmdscore);
  mode(cmddifference_, "cmddifference", "Difference", t.vp2cmddifference);
  mode(cmdhtft_, "cmdhtft", "HT / FT", t.vp2cmdhtft);

  cmbOver_ = listBox(box, "cmbOver");
  cmbscore_ = listBox(box, "cmbscore");
  cmbdifference_ = listBox(box, "cmbdifference");
  cmbhtft_ = listBox(box, "cmbhtft");
  cmbhtft2_ = listBox(box, "cmbhtft2");
  fill(cmbOver_, kLines);
  fill(cmbscore_, kScores);
  fill(cmbdifference_, kDifferences);
  fill(cmbhtft_, kPatterns);
  // The extra first entry moves the patterns down by one, so index 0 means "-/-" here but "1/1" in
  // the first list. resetControls() relies on this when it sets both to 0.
  cmbhtft2_->addItem("-/-");
  fill(cmbhtft2_, kPatterns);
  for (QComboBox* l : {cmbOver_, cmbscore_, cmbdifference_, cmbhtft_, cmbhtft2_}) fitToEntries(l);
  cmbOver_->setCurrentIndex(2);
  // A new parameter only disarms its mode; the table stays as computed.
  connect(cmbOver_, &QComboBox::activated, this, [this, &t] { disarm({&t.vp2cmdover, &t.vp2cmdunder}); });
  connect(cmbscore_, &QComboBox::activated, this, [this, &t] { disarm({&t.vp2cmdscore}); });
  connect(cmbdifference_, &QComboBox::activated, this, [this, &t] { disarm({&t.vp2cmddifference}); });
  connect(cmbhtft_, &QComboBox::activated, this, [this, &t] { disarm({&t.vp2cmdhtft}); });
  connect(cmbhtft2_, &QComboBox::activated, this, [this, &t] { disarm({&t.vp2cmdhtft}); });

  grid->addWidget(cmdover_, 0, 0);
  grid->addWidget(cmdunder_, 0, 1);
  grid->addWidget(cmbOver_, 0, 2);
  grid->addWidget(cmdscore_, 1, 0);
  grid->addWidget(cmbscore_, 1, 1);
  grid->addWidget(cmddifference_, 1, 2);
  grid->addWidget(cmbdifference_, 1, 3, Qt::AlignLeft);
  grid->addWidget(cmdhtft_, 2, 0);
  grid->addWidget(cmbhtft_, 2, 1);
  auto* plus = new QHBoxLayout();
  plus->setSpacing(2);
  plus->addWidget(new QLabel(" + ", box));
  plus->addWidget(cmbhtft2_);
  plus->addStretch(1);
  grid->addLayout(plus, 2, 2);

  // "The last [ 5] games".
  auto* last = new QHBoxLayout();
  last->setSpacing(2);
  chklastgames_ = new QCheckBox("The last ", box);
  chklastgames_->setObjectName("chklastgames");
  cmblastgames_ = listBox(box, "cmblastgames");
  // Number n stands at index n - 1, padded to two characters, so index 4 below is " 5".
  // lastGamesChosen() and showMarks() convert with the same offset.
  for (int n = 1; n <= 50; ++n) cmblastgames_->addItem(QString("%1").arg(n, 2, 10, QChar(' ')));
  fitToEntries(cmblastgames_);
  cmblastgames_->setCurrentIndex(4);
  cmblastgames_->setEnabled(false);
  last->addWidget(chklastgames_);
  last->addWidget(cmblastgames_);
  last->addWidget(new QLabel("games", box));
  last->addStretch(1);
  grid->addLayout(last, 3, 0, 1, 4);
  // clicked, unlike toggled, is not emitted by setChecked(), so showMarks() can set the box
  // without coming back here.
  connect(chklastgames_, &QCheckBox::clicked, this, [this](bool on) { lastGamesToggled(on); });
  connect(cmblastgames_, &QComboBox::activated, this, [this](int i) { lastGamesChosen(i); });
  return box;
}

QWidget* StatisticTablesPanel::buildGrids() {
  const TableAndGames grids = tableAndGames("statisticPair", "grdTableStatistic", "grdMeciuriStatistic", this);
  grdTableStatistic_ = grids.table;
  grdMeciuriStatistic_ = grids.games;
  // Qt counts rows and columns from 0, the handlers from 1: the top row arrives in teamClicked()
  // as 1.
  connect(grdTableStatistic_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& i) { teamClicked(i.row() + 1); });
  connect(grdTableStatistic_, &GridView::headerClicked, this, [this](int c) { headerClicked(c + 1); });
  // The captions are still empty strings here; refresh() installs the columns again as soon as the
  // calculation returns other ones.
  installTableColumns();
  installGamesColumns();
  return grids.pair;
}

void StatisticTablesPanel::installTableColumns() {
  grdTableStatistic_->setColumns(statisticTableColumns(captions_));
  // Each caption in full, the difference's leading blanks included.
  const QFontMetrics fm = grdTableStatistic_->horizontalHeader()->fontMetrics();
  // Caption i belongs to grid column i + 2, after "Pl." and "Team". Columns are only widened: a
  // caption 70 pixels wide needs 82, so a column of 60 grows to 82 and one of 90 stays.
  for (int i = 0; i < 4; ++i) {
    const int c = i + 2;
    const int needed = fm.horizontalAdvance(QString::fromStdString(captions_[size_t(i)])) + 12;
    if (grdTableStatistic_->columnWidth(c) < needed) grdTableStatistic_->setColumnWidth(c, needed);
  }
  fitTableWidth();
}

void StatisticTablesPanel::installGamesColumns() {
  grdMeciuriStatistic_->setColumns(subGamesColumns(ResultColours::fromState(page_.context().state())));
}

void StatisticTablesPanel::fitTableWidth() { fitGridWidth(grdTableStatistic_); }

// ---- the refresh ----

StatisticOptions StatisticTablesPanel::options() const {
  // The state gives the stored options, and the lists add what they show right now.
  StatisticOptions o = StatisticOptions::fromState(page_.context().state());
  o.cmbOver = cmbOver_->currentText().toStdString();
  o.cmbscore = cmbscore_->currentText().toStdString();
  o.cmbdifference = cmbdifference_->currentText().toStdString();
  o.cmbhtft = cmbhtft_->currentText().toStdString();
  o.cmbhtft2 = cmbhtft2_->currentText().toStdString();
  // The metric list has no separators, so its index can be used directly: "Goals" at index 0
  // becomes 1 and "Ball poss" at index 4 becomes 5. A separator in kMetrics would break this.
  o.customA = CustomMetric(cmbcustom1_->currentIndex() + 1);
  o.customB = CustomMetric(cmbcustom2_->currentIndex() + 1);
  return o;
}

// Computes everything anew from the current options and shows it. Both grids stay unbound while
// the calculation works on their tables, and the hold lasts until the function returns, past the
// new binding.
void StatisticTablesPanel::refresh() {
  page_.firstUse();
  const HeldPaint hold(grids_);
  grdTableStatistic_->unbind();
  grdMeciuriStatistic_->unbind();
  Context& ctx = page_.context();
  // Declared outside the inner block because the result is needed after the progress run has
  // ended, which happens at the closing brace.
  StatisticRefresh r;
  {
    // The window's long run: the status line, the bar and Esc.
    ProgressRun run(ctx.progress(), 1);
    // The index is the same object that the page's refreshStandings() passes to its own
    // calculation.
    r = tables::refreshStatisticTables(ctx, TablesOptions::fromState(ctx.state()), options(), &page_.index_);
  }
  // New captions are new columns; the same ones keep the grid's layout.
  if (r.table.captions != captions_) {
    // Must come before installTableColumns(), which reads the captions from the member.
    captions_ = r.table.captions;
    installTableColumns();
  }
  // A stopped run is bound as well: the grids then show the part that was counted, and the status
  // line says so.
  bindGrids();
  if (r.stopped && page_.host_.status) page_.host_.status("Stopped: the statistic table shows the teams counted so far.");
}

void StatisticTablesPanel::bindGrids() {
  Context& ctx = page_.context();
  grdTableStatistic_->bind(ctx.tables().at(slot::clsgridtables2));
  grdMeciuriStatistic_->bind(ctx.tables().at(slot::meciurigridtables2));
  for (GridView* g : {grdTableStatistic_, grdMeciuriStatistic_})
    if (g->tableModel().rowCount() > 0) g->scrollToTop();
  // Comes last, so the width is taken from the grid with its rows in place.
  fitTableWidth();
}

// ---- clicks ----

void StatisticTablesPanel::teamClicked(int row) {
  Context& ctx = page_.context();
  // Rows count from 1, and an empty table refuses any row.
  if (row < 1 || row > ctx.tables().at(slot::clsgridtables2).count()) return;
  // Only the games list is unbound and scrolled; the team table keeps its place, so the clicked
  // row stays in view.
  grdMeciuriStatistic_->unbind();
  tables::statisticClick(ctx, options(), row);
  grdMeciuriStatistic_->bind(ctx.tables().at(slot::meciurigridtables2));
  if (grdMeciuriStatistic_->tableModel().rowCount() > 0) grdMeciuriStatistic_->scrollToTop();
}

void StatisticTablesPanel::headerClicked(int column) {
  // Only the last three caption columns sort. Clicks on "Pl.", "Team" and the first caption,
  // columns 1 to 3, do nothing.
  if (column < 4 || column > 6) return;
  grdTableStatistic_->unbind();
  // Sorts the computed rows without a new calculation. The flags are a member, so they carry over
  // from one click to the next.
  sortFlags_.click(page_.context(), column);
  grdTableStatistic_->bind(page_.context().tables().at(slot::clsgridtables2));
  grdTableStatistic_->scrollToTop();
}

bool StatisticTablesPanel::eventFilter(QObject* watched, QEvent* event) {
  // Mouse events of an item view arrive at its viewport, so that is the object to compare with.
  // The event is passed on, and the grid still handles it.
  if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) &&
      watched == grdTableStatistic_->viewport() && page_.host_.status)
    page_.host_.status(kTableHint);
  return QWidget::eventFilter(watched, event);
}

// ---- options ----

void StatisticTablesPanel::afterOption() {
  // The marks come first, so the controls already show the new choice while the calculation runs.
  page_.refreshOptionMarks();
  refresh();
}

void StatisticTablesPanel::guarded(int& variable, int value) {
  // By now Qt has checked the clicked button. If the page does not take the option, showMarks()
  // moves the check back to the value still in force.
  if (page_.guardedOption(variable, value))
    afterOption();
  else
    showMarks(page_.context().state());
}

void StatisticTablesPanel::statisticClicked(int id) {
  auto& t = page_.context().state().tables;
  // A second click on the statistic in force computes nothing. Under a mode vp2filtru2 is 0, so
  // any statistic, even the one used before, counts as new.
  if (t.vp2filtru2 == id) return;
  if (!page_.selectionMade()) {
    page_.warnNoSelection();
    showMarks(page_.context().state());
    return;
  }
  // A statistic and a mode exclude each other: vp2foragainst is 1 with a statistic and 0 with a
  // mode, and all five mode flags are cleared here.
  t.vp2foragainst = 1;
  t.vp2cmdover = t.vp2cmdunder = t.vp2cmdscore = t.vp2cmddifference = t.vp2cmdhtft = 0;
  t.vp2filtru2 = id;
  afterOption();
}

void StatisticTablesPanel::modeClicked(int& flag) {
  // disarm() sets the flag back to 0, which lets the same button compute again with its new
  // parameter.
  if (flag == 1) return;
  if (!page_.selectionMade()) {
    page_.warnNoSelection();
    return;
  }
  auto& t = page_.context().state().tables;
  // This also clears the field that flag refers to, so flag = 1 has to follow it.
  t.vp2cmdover = t.vp2cmdunder = t.vp2cmdscore = t.vp2cmddifference = t.vp2cmdhtft = 0;
  t.vp2foragainst = 0;
  t.vp2filtru2 = 0;
  flag = 1;
  afterOption();
}

void StatisticTablesPanel::disarm(std::initializer_list<int*> flags) {
  // vp2foragainst is left alone. After a mode it is still 0, so no statistic gets marked in place
  // of the disarmed mode; with a statistic in force the flags are 0 already and nothing changes.
  for (int* f : flags) *f = 0;
  showMarks(page_.context().state());
}

void StatisticTablesPanel::lastGamesToggled(bool on) {
  auto& t = page_.context().state().tables;
  // The box has already flipped when this runs, so without a selection showMarks() sets it back
  // from the state.
  if (!page_.selectionMade()) {
    page_.warnNoSelection();
    showMarks(page_.context().state());
    return;
  }
  t.vplastgameschk = on ? 1 : 0;
  afterOption();
}

void StatisticTablesPanel::lastGamesChosen(int index) {
  auto& t = page_.context().state().tables;
  if (!page_.selectionMade()) {
    page_.warnNoSelection();
    showMarks(page_.context().state());
    return;
  }
  t.vplastgamescmb = index + 1;
  afterOption();
}

// ---- marks and reset ----

void StatisticTablesPanel::showMarks(const ProgramState& state) {
  const auto& t = state.tables;
  markOptionGroup(opthomeaway_, t.vp2homeaway);
  markOptionGroup(opthalf12_, t.vp2half12);
  // While a mode is in force no statistic is.
  markOptionGroup(optfilter_, t.vp2foragainst == 1 ? t.vp2filtru2 : 0);
  setMarked(cmdover_, t.vp2cmdover == 1);
  setMarked(cmdunder_, t.vp2cmdunder == 1);
  setMarked(cmdscore_, t.vp2cmdscore == 1);
  setMarked(cmddifference_, t.vp2cmddifference == 1);
  setMarked(cmdhtft_, t.vp2cmdhtft == 1);
  setMarked(chklastgames_, t.vplastgameschk == 1);
  {
    // Blocked so that copying the state into the controls does not look like a change made in
    // them.
    const QSignalBlocker b1(chklastgames_), b2(cmblastgames_);
    chklastgames_->setChecked(t.vplastgameschk == 1);
    cmblastgames_->setEnabled(t.vplastgameschk == 1);
    // The clamp keeps the index inside the list: a stored 0 selects "1" at index 0, a stored 60
    // selects "50" at index 49.
    cmblastgames_->setCurrentIndex(std::clamp(t.vplastgamescmb, 1, 50) - 1);
  }
  const bool custom = t.vp2foragainst == 1 && t.vp2filtru2 == 10;
  cmbcustom1_->setEnabled(custom);
  cmbcustom2_->setEnabled(custom);
}

// Resets the controls only and leaves the variables in the state as they are. The last-games
// option and the two chosen metrics also stay; the metric lists are merely disabled until
// showMarks() finds "Custom:" in force.
void StatisticTablesPanel::resetControls() {
  for (QButtonGroup* g : {opthomeaway_, opthalf12_, optfilter_}) {
    const QSignalBlocker block(g);
    g->button(3)->setChecked(true);
  }
  for (QComboBox* l : {cmbscore_, cmbdifference_, cmbhtft_, cmbhtft2_}) {
    const QSignalBlocker block(l);
    l->setCurrentIndex(0);
  }
  const QSignalBlocker block(cmbOver_);
  cmbOver_->setCurrentIndex(2);
  cmbcustom1_->setEnabled(false);
  cmbcustom2_->setEnabled(false);
}

// Reads the same five texts as options(), so caption and calculation name the same parameters as
// long as no list changes in between.
void StatisticTablesPanel::captionTexts(CaptionInput& in) const {
  in.cmbOver = cmbOver_->currentText().toStdString();
  in.cmbscore = cmbscore_->currentText().toStdString();
  in.cmbdifference = cmbdifference_->currentText().toStdString();
  in.cmbhtft = cmbhtft_->currentText().toStdString();
  in.cmbhtft2 = cmbhtft2_->currentText().toStdString();
}

}  // namespace zelkor::tables::ui
