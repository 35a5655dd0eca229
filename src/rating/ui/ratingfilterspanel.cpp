/*
 * Builds the page on which saved rating filters are edited, tested against past seasons and
 * exchanged through a file. The editor's lists are read into a FilterEditor, turned into a
 * SavedFilter and written to the filter table in its slot; a click on a grid row goes the other
 * way. Commands that alter the table unbind the grid, make the change through change(), then bind
 * the grid again. `chosen_` holds the record that Modify, Delete and Activate act on, while
 * `bound_` and `boundVersion_` remember which state of the table the grid shows. Work outside the
 * panel is reached through the host's callbacks, each tested before it is called.
 */
#include "rating/ui/ratingfilterspanel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "export/service.h"
#include "rating/ratingbacktest.h"
#include "rating/ratingfilter.h"
#include "rating/ratingfiltersfile.h"
#include "rating/ratinglist.h"
#include "ui/flagpictures.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::rating::ui {

using zelkor::ui::GridColumn;
using zelkor::ui::GridView;
using zelkor::ui::SpinBox;

namespace {

// The width follows `minimumChars` and not the longest entry, so a long league name loaded later
// does not stretch the page.
QComboBox* list(const char* name, int minimumChars) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  c->setMaxVisibleItems(20);
  c->setMinimumContentsLength(minimumChars);
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return c;
}

// Entry 0 is the prompt, so a list at index 0 means that nothing has been chosen. Signals are
// blocked because clearing and refilling would otherwise report index changes that no user made.
void fill(QComboBox* c, const std::vector<std::string>& items) {
  const QSignalBlocker block(c);
  c->clear();
  c->addItem(QString::fromUtf8(kSelectText.data(), int(kSelectText.size())));
  for (const std::string& s : items) c->addItem(QString::fromStdString(s));
}

template <class Texts>
std::vector<std::string> strings(const Texts& texts) {
  return {texts.begin(), texts.end()};
}

QPushButton* button(const char* name, const QString& caption) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  return b;
}

QColor qcolour(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// The grid's 17 columns: the flag, then the table's fields but the memo
// and the two codes.
std::vector<GridColumn> filterColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags) {
  struct Spec {
    const char* field;
    const char* caption;
    int width;
  };
  static const Spec specs[] = {
      {"codsteag", "", 26},         {"league", "League", 150},        {"activ", "A", 22},
      {"bet", "Bet", 108},          {"probabilit", "Prob. over", 64}, {"probabili2", "Prob. under", 72},
      {"odds", "Odds over", 64},    {"odds2", "Odds under", 72},      {"value", "Value", 44},
      {"minvalue", "Value over", 66}, {"gametype", "Game type", 110}, {"nrmeciuri", "Trust ", 44},
      {"games", "Games", 50},       {"won", "Won (%)", 58},           {"lost", "Lost (%)", 58},
      {"avgodd", "Avg Odd", 58},    {"profit", "Profit (%)", 66}};
  std::vector<GridColumn> cols;
  for (const Spec& s : specs) {
    GridColumn c;
    c.field = s.field;
    c.caption = s.caption;
    c.width = s.width;
    // Just the "odds" column can be resized by the user.
    c.resizable = std::string_view(s.field) == "odds";
    // Tested before the column is added, so positions 0 to 11 can be moved, up to "Trust "; the
    // result columns from "Games" on stay in place.
    c.movable = cols.size() < 12;
    cols.push_back(std::move(c));
  }
  // These two go by position: 0 is the flag and 2 is "activ". Reordering the specs means changing
  // these indexes, and also the column number that the header click tests for the league sort.
  cols[0].flags = std::move(flags);
  cols[2].format.checkBox = true;
  return cols;
}

}  // namespace

RatingFiltersPanel::RatingFiltersPanel(Context& ctx, RatingFiltersHost host, QWidget* parent)
    : QWidget(parent), ctx_(ctx), host_(std::move(host)) {
  setObjectName("cntfilters");
  // The editor and its buttons, the backtest and the file beside them;
  // the grid under all three, as wide as the page.
  auto* filtersBox = new QGroupBox("  Filters");
  filtersBox->setObjectName("cntfiltersedit");
  auto* top = new QHBoxLayout(filtersBox);
  top->setContentsMargins(4, 2, 4, 2);
  top->setSpacing(6);
  // buildEditor(), buildPerformance() and buildSave() create the controls that the connections at
  // the end of the constructor use, so they have to run before those.
  top->addWidget(buildEditor());
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(3);
  cmddelete_ = button("cmddelete", "Delete selected row");
  cmdactivate_ = button("cmdactivate", "Activate/Deactivate selected  row");
  cmdreturn_ = button("cmdreturn", "Return to normal view");
  QFont bold = cmdreturn_->font();
  bold.setBold(true);
  cmdreturn_->setFont(bold);
  for (QPushButton* b : {cmddelete_, cmdactivate_, cmdreturn_}) buttons->addWidget(b);
  buttons->addStretch(1);
  top->addLayout(buttons);

  grid_ = new GridView;
  grid_->setObjectName("grdfilters");
  // Flag pictures are loaded for codes 1 to 37, and 99 is added by hand because it lies outside
  // that range.
  std::vector<std::string> codes = zelkor::ui::FlagPictures::range(1, 37);
  codes.push_back("99");
  grid_->setColumns(filterColumns(zelkor::ui::FlagPictures::load(ctx_.files(), ctx_.folders().flags, codes)));
  // The colour is worked out from the record's profit when the row is styled, so it follows the
  // figures in the table and needs no store of its own.
  grid_->tableModel().setRowStyle([](const Table& t, int rec) {
    return qcolour(filterRowColour(t.num(t.field("profit"), rec)));
  });
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->hide();
  grid_->setRowHeight(18);
  // Without tracking, Qt sends mouse moves only while a button is held, and the status hint in
  // eventFilter() would not appear on plain hovering.
  grid_->viewport()->setMouseTracking(true);
  grid_->viewport()->installEventFilter(this);

  auto* right = new QVBoxLayout;
  right->setSpacing(3);
  right->addWidget(buildPerformance());
  right->addWidget(buildSave());
  right->addStretch(1);
  auto* sections = new QHBoxLayout;
  sections->setSpacing(3);
  sections->addWidget(filtersBox);
  sections->addLayout(right);
  sections->addStretch(1);
  auto* all = new QVBoxLayout(this);
  all->setContentsMargins(2, 2, 2, 2);
  all->setSpacing(3);
  all->addLayout(sections);
  all->addWidget(grid_, 1);

  connect(cmdadd_, &QPushButton::clicked, this, &RatingFiltersPanel::add);
  connect(cmdmodify_, &QPushButton::clicked, this, &RatingFiltersPanel::modify);
  connect(cmddelete_, &QPushButton::clicked, this, &RatingFiltersPanel::deleteChosen);
  connect(cmdactivate_, &QPushButton::clicked, this, &RatingFiltersPanel::activateChosen);
  connect(cmdreturn_, &QPushButton::clicked, this, &RatingFiltersPanel::returnToNormal);
  connect(cmdcalculate_, &QPushButton::clicked, this, &RatingFiltersPanel::backtest);
  connect(cmdsave_, &QPushButton::clicked, this, &RatingFiltersPanel::save);
  connect(cmdload_, &QPushButton::clicked, this, &RatingFiltersPanel::load);
  // A choice is made by a click and not by the current row. The row that rebind() makes current is
  // therefore not yet chosen, and Delete still asks for a filter first.
  connect(grid_, &QAbstractItemView::clicked, this, [this] { choose(grid_->currentRecord()); });
  connect(grid_, &GridView::headerClicked, this, [this](int column) {
    if (column == 1) sortByLeague();
  });
  // Changing the trust value by hand refreshes the highlight at once. setEditor() blocks this
  // signal, so showing a saved filter in the editor does not set it off.
  connect(spntrust_, &QSpinBox::valueChanged, this, [this] {
    if (host_.highlight) host_.highlight();
  });
}

RatingFiltersPanel::~RatingFiltersPanel() = default;

// Creates the editor's controls and lays them out in a grid of label and field pairs. The lists
// get their entries here, apart from the leagues, which wait for the league table.
QWidget* RatingFiltersPanel::buildEditor() {
  auto* g = new QWidget;
  g->setObjectName("cntmanage");
  auto* l = new QGridLayout(g);
  l->setContentsMargins(0, 0, 0, 0);
  l->setHorizontalSpacing(4);
  l->setVerticalSpacing(2);
  cmbleague_ = list("cmbleague", 22);
  cmbleague_->setMaximumWidth(280);
  cmbbet_ = list("cmbbet", 12);
  cmbprobabilities_ = list("cmbprobabilities", 5);
  cmbprobabilities2_ = list("cmbprobabilities2", 5);
  cmbodds_ = list("cmbodds", 5);
  cmbodds2_ = list("cmbodds2", 5);
  cmbvalue_ = list("cmbvalue", 12);
  cmbminvalue_ = list("cmbminvalue", 4);
  cmbgametype_ = list("cmbgametype", 14);
  // The order is a contract with editor() and setEditor(), which pair these lists by position with
  // the members of FilterEditor. A list added or moved here has to be added or moved in both.
  lists_ = {cmbleague_, cmbbet_, cmbprobabilities_, cmbprobabilities2_, cmbodds_, cmbodds2_,
            cmbvalue_,  cmbminvalue_, cmbgametype_};
  fill(cmbbet_, strings(kBetTexts));
  fill(cmbprobabilities_, probabilityItems());
  fill(cmbprobabilities2_, probabilityItems());
  fill(cmbodds_, oddsItems(kHighestOdds));
  fill(cmbodds2_, oddsItems(kHighestOdds2));
  fill(cmbvalue_, {"Odds with value", "All odds"});
  fill(cmbminvalue_, minValueItems());
  fill(cmbgametype_, strings(kGameTypeTexts));
  fill(cmbleague_, {std::string(kAllLeaguesText)});
  spntrust_ = new SpinBox;
  spntrust_->setObjectName("spntrust");
  spntrust_->setRanges(0, 500);
  spntrust_->setSingleStep(10);
  spntrust_->setValue(10);
  cmdadd_ = button("cmdadd", "Add current filter");
  cmdmodify_ = button("cmdmodify", "Modify current filter");

  // Puts two controls side by side, with the stretch taking the spare width so that they stay at
  // the left of their cell.
  const auto pair = [](QWidget* a, QWidget* b) {
    auto* h = new QHBoxLayout;
    h->setSpacing(3);
    h->addWidget(a);
    h->addWidget(b);
    h->addStretch(1);
    return h;
  };
  l->addWidget(new QLabel("League:"), 0, 0);
  l->addWidget(cmbleague_, 0, 1, 1, 3);
  l->addWidget(new QLabel("Bet:"), 1, 0);
  l->addWidget(cmbbet_, 1, 1);
  l->addWidget(new QLabel("Game type:"), 1, 2);
  l->addWidget(cmbgametype_, 1, 3);
  l->addWidget(new QLabel("Probabilities between:"), 2, 0);
  l->addLayout(pair(cmbprobabilities_, cmbprobabilities2_), 2, 1);
  l->addWidget(new QLabel("Odds between:"), 2, 2);
  l->addLayout(pair(cmbodds_, cmbodds2_), 2, 3);
  l->addWidget(new QLabel("Value:"), 3, 0);
  l->addWidget(cmbvalue_, 3, 1);
  l->addWidget(new QLabel("Value over %:"), 3, 2);
  l->addLayout(pair(cmbminvalue_, new QWidget), 3, 3);
  l->addWidget(new QLabel("Trust value over:"), 4, 0);
  l->addLayout(pair(spntrust_, new QWidget), 4, 1);
  auto* actions = new QHBoxLayout;
  actions->addWidget(cmdadd_);
  actions->addWidget(cmdmodify_);
  l->addLayout(actions, 4, 2, 1, 2);
  return g;
}

QWidget* RatingFiltersPanel::buildPerformance() {
  auto* g = new QGroupBox("  Performances");
  g->setObjectName("cntperformance");
  auto* l = new QGridLayout(g);
  l->setContentsMargins(4, 2, 4, 2);
  cmbseason_ = list("cmbseason", 12);
  // Entry 0 is the prompt; backtest() refuses to run while it is selected. fillLists() adds the
  // seasons after it.
  cmbseason_->addItem("Please select");
  cmdcalculate_ = button("cmdcalculate", "Refresh table");
  l->addWidget(new QLabel("Period:"), 0, 0);
  l->addWidget(cmbseason_, 0, 1);
  l->addWidget(cmdcalculate_, 1, 0, 1, 2);
  return g;
}

QWidget* RatingFiltersPanel::buildSave() {
  auto* g = new QGroupBox(" Load/Save filters");
  g->setObjectName("cntsave");
  auto* l = new QVBoxLayout(g);
  l->setContentsMargins(4, 2, 4, 2);
  cmdsave_ = button("cmdsave", "Save filters to file ");
  cmdload_ = button("cmdload", "Load filters from file");
  l->addWidget(cmdsave_);
  l->addWidget(cmdload_);
  return g;
}

// Just adds the hint. The event is passed on and not consumed, so the grid still handles the mouse
// move itself.
bool RatingFiltersPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::MouseMove && host_.status)
    host_.status(" Select one game.");
  return QWidget::eventFilter(watched, event);
}

// ---- the lists and the grid ----

void RatingFiltersPanel::fillLists() {
  // Runs to the end once. While the league table is closed, `filled_` stays false, so a later
  // opening of the panel tries again; after that the guard keeps the seasons from being added
  // twice.
  if (filled_ || !ctx_.tables().isOpen(zelkor::slot::campionate)) return;
  filled_ = true;
  leagues_ = leagueItems(ctx_.tables().at(zelkor::slot::campionate));
  std::vector<std::string> items = {std::string(kAllLeaguesText)};
  // Entry 0 is the prompt and entry 1 "all leagues", so the first item of `leagues_` is at index
  // 2. readEditor() and editorOf() are given the same `leagues_`, so it has to match what the list
  // shows.
  for (const LeagueItem& l : leagues_) items.push_back(l.text);
  fill(cmbleague_, items);
  // The past seasons the archive holds, newest first.
  if (const Table* archive = ctx_.tables().find(slot::ratingarchive)) {
    const QSignalBlocker block(cmbseason_);
    for (const std::string& s : archiveSeasons(*archive, ctx_.state().selection.vpsezoncurent))
      cmbseason_->addItem(QString::fromStdString(seasonCaption(s)));
  }
}

void RatingFiltersPanel::opened() {
  fillLists();
  rebind(true);
}

// Called on a return to the page. If the slot still holds the same table at the same version, grid
// and choice are left alone; otherwise the chosen record number may mean another filter, so it is
// dropped before the grid is bound again.
void RatingFiltersPanel::visited() {
  const Table* t = ctx_.tables().find(slot::filterrating);
  if (t == bound_ && (!t || t->version() == boundVersion_)) return;
  clearChoice();
  rebind(true);
}

// A hidden grid does not hold on to the table. The current record is noted first, because
// unbinding loses it.
void RatingFiltersPanel::hideEvent(QHideEvent* event) {
  if (grid_->tableModel().isBound()) {
    heldRecord_ = grid_->currentRecord();
    grid_->unbind();
  }
  QWidget::hideEvent(event);
}

void RatingFiltersPanel::showEvent(QShowEvent* event) {
  if (!grid_->tableModel().isBound() && bound_) {
    const Table* t = ctx_.tables().find(slot::filterrating);
    // The held record number is trusted only for the same table at the same version. After a
    // change, record 5 could be another filter, so the panel starts afresh from the first row.
    if (t && t == bound_ && t->version() == boundVersion_) {
      grid_->bind(*t);
      if (heldRecord_ > 0) grid_->setCurrentRecord(heldRecord_);
    } else {
      clearChoice();
      rebind(true);
    }
  }
  QWidget::showEvent(event);
}

Table& RatingFiltersPanel::filters() { return ctx_.tables().at(slot::filterrating); }

// Binds the grid to whatever table the slot holds now and notes its version, so the panel's own
// edits are not later taken for changes made elsewhere. With no table open, the grid stays unbound
// and `bound_` is null. `firstCurrent` selects the first row; otherwise no row is current.
void RatingFiltersPanel::rebind(bool firstCurrent) {
  grid_->unbind();
  Table* t = ctx_.tables().find(slot::filterrating);
  bound_ = t;
  if (!t) return;
  boundVersion_ = t->version();
  grid_->bind(*static_cast<const Table*>(t));
  const std::vector<int> rows = t->rows();
  if (firstCurrent && !rows.empty()) {
    grid_->setCurrentRecord(rows.front());
  } else {
    grid_->clearSelection();
    grid_->setCurrentIndex({});
  }
}

// Record numbers start at 1, so 0 means no choice. The flag in the program state is cleared along
// with it, since choose() sets both.
void RatingFiltersPanel::clearChoice() {
  chosen_ = 0;
  ctx_.state().rating.vpselectatfiltru = false;
}

// Puts the trust value at 100, not at the 10 the spinner starts with, and drops the choice so that
// Modify cannot write the emptied editor over a filter.
void RatingFiltersPanel::resetEditor() {
  FilterEditor e;
  e.trust = 100;
  setEditor(e);
  clearChoice();
}

FilterEditor RatingFiltersPanel::editor() const {
  FilterEditor e;
  int* items[] = {&e.league, &e.bet, &e.probabilityLow, &e.probabilityHigh, &e.oddsLow,
                  &e.oddsHigh, &e.value, &e.minValue, &e.gameType};
  // Positions are counted from 1, as setEditor() expects: the prompt at index 0 reads as 1, and a
  // list with no current entry, index -1, reads as 0.
  for (size_t i = 0; i < lists_.size(); ++i) *items[i] = lists_[i]->currentIndex() + 1;
  e.trust = spntrust_->value();
  return e;
}

void RatingFiltersPanel::setEditor(const FilterEditor& e) {
  const int items[] = {e.league, e.bet, e.probabilityLow, e.probabilityHigh, e.oddsLow,
                       e.oddsHigh, e.value, e.minValue, e.gameType};
  for (size_t i = 0; i < lists_.size(); ++i) {
    const QSignalBlocker block(lists_[i]);
    // A position outside the list falls back to the prompt. In a list of 12 entries, 12 selects
    // index 11, while 0 and 13 both select index 0.
    lists_[i]->setCurrentIndex(items[i] >= 1 && items[i] <= lists_[i]->count() ? items[i] - 1 : 0);
  }
  const QSignalBlocker block(spntrust_);
  spntrust_->setValue(e.trust);
}

// Runs one change on the filter table and reports whether it was written. Callers unbind the grid
// first and stop on false, because by then the table has been reopened, the grid bound again and
// the user told. Failures of other types pass through to the caller.
bool RatingFiltersPanel::change(const std::function<void(Table&)>& work) {
  try {
    work(filters());
    return true;
  } catch (const Failure& f) {
    // The table refuses further changes after a failed rewrite; its file
    // still holds the old filters, which are opened again.
    grid_->unbind();
    // Reopening may put another table object in the slot, so references taken before this point
    // must not be used after it; rebind() fetches the table again.
    ctx_.tables().open(slot::filterrating, tbl::filterrating);
    rebind(true);
    ctx_.prompter().tell(Icon::Error, "Info", "The filters could not be written; they stay as they were.\n" +
                                                  f.message());
    return false;
  }
}

// ---- the editor's buttons ----

void RatingFiltersPanel::add() {
  // The input is checked before the grid is unbound, so a refusal leaves the grid, the editor and
  // the choice untouched.
  const std::optional<SavedFilter> f = readEditor(editor(), leagues_);
  if (!f) {
    ctx_.prompter().tell(Icon::Warning, "Info", "Please select all the options!");
    return;
  }
  // findSameFilter() returns a record number, with 0 for no match.
  if (findSameFilter(filters(), *f) != 0) {
    ctx_.prompter().tell(Icon::Warning, "Info", "You already have a filter for this league and type of bet!");
    return;
  }
  grid_->unbind();
  if (!change([&](Table& t) { addFilter(t, *f); })) return;
  rebind(true);
  resetEditor();
}

void RatingFiltersPanel::modify() {
  const std::optional<SavedFilter> f = readEditor(editor(), leagues_);
  if (!f) {
    ctx_.prompter().tell(Icon::Warning, "Info", "Please select all the options!");
    return;
  }
  // The chosen record may have been deleted since it was clicked, so it is tested again right
  // before the write.
  if (chosen_ == 0 || filters().isDeleted(chosen_)) {
    ctx_.prompter().tell(Icon::Warning, "Info.", "The operation can not be completed! Please try again!");
    return;
  }
  grid_->unbind();
  if (!change([&](Table& t) { modifyFilter(t, chosen_, *f); })) return;
  rebind(true);
  resetEditor();
}

// Takes a clicked record into the editor. A missing table, a number outside the table or a deleted
// record is ignored, and the earlier choice then stays. The editor is filled without signals, so
// the click does not run the highlight.
void RatingFiltersPanel::choose(int rec) {
  const Table* t = ctx_.tables().find(slot::filterrating);
  if (!t || rec < 1 || rec > t->recordCount() || t->isDeleted(rec)) return;
  chosen_ = rec;
  setEditor(editorOf(*t, rec, leagues_));
  ctx_.state().rating.vpselectatfiltru = true;
}

void RatingFiltersPanel::deleteChosen() {
  if (chosen_ == 0) {
    ctx_.prompter().tell(Icon::Warning, "Info", "Please select one filter first!");
    return;
  }
  if (filters().empty()) return;
  // A nonzero `vphelpconfirm` skips the question; with 0, the deletion needs a yes.
  if (ctx_.state().options.vphelpconfirm == 0 && !ctx_.prompter().ask("Info", "Are you sure?", Icon::Question))
    return;
  const int rec = chosen_;
  grid_->unbind();
  if (!change([&](Table& t) { deleteFilter(t, rec); })) return;
  // No row is made current after a deletion, unlike after adding or modifying.
  rebind(false);
  resetEditor();
}

void RatingFiltersPanel::activateChosen() {
  if (chosen_ == 0) {
    ctx_.prompter().tell(Icon::Warning, "Info", "Please select one filter first!");
    return;
  }
  const int rec = chosen_;
  grid_->unbind();
  // Flips the flag of the chosen record, so two runs on the same filter restore it. The choice is
  // cleared afterwards, and the row has to be clicked again before a second flip.
  if (!change([&](Table& t) { flipActive(t, rec); })) return;
  rebind(true);
  resetEditor();
}

// The order counts: the filter-management state is switched off and the panel hidden before the
// host applies the saved filters to the rating list.
void RatingFiltersPanel::returnToNormal() {
  FilterEditor e = editor();
  e.clearLists();
  setEditor(e);
  ctx_.state().rating.vpmanagefilter = 0;
  if (host_.hidePanel) host_.hidePanel();
  ctx_.state().pages.vpbutonactiv = "Rating";
  if (host_.applyMyFilters) host_.applyMyFilters();
}

void RatingFiltersPanel::sortByLeague() {
  if (!ctx_.tables().isOpen(slot::filterrating)) return;
  grid_->unbind();
  if (!change([](Table& t) { sortFiltersByLeague(t); })) return;
  rebind(true);
  // Sorting gives the filters new record numbers, so the old choice could point at another filter.
  // The editor's contents are left as they are.
  clearChoice();
}

// ---- the backtest ----

void RatingFiltersPanel::backtest() {
  // The caption is turned back into the archive's season text; the index test also catches the
  // prompt, which is no season.
  const std::string season = seasonOfCaption(cmbseason_->currentText().toStdString());
  if (cmbseason_->currentIndex() == 0 || season.empty()) {
    ctx_.prompter().tell(Icon::Warning, "Select season", "Please select a season first!");
    return;
  }
  grid_->unbind();
  // The result is not needed here: after success or failure alike the grid is bound again, without
  // a current row, and the choice is dropped.
  change([&](Table& t) { runBacktest(t, ctx_.tables().at(slot::ratingarchive), season, ctx_.progress()); });
  rebind(false);
  clearChoice();
}

// ---- the exchange file ----

void RatingFiltersPanel::save() {
  const Table& t = filters();
  exporting::ExportJob job;
  job.question = "This option will export current games filters table to an Excel file!";
  job.proposedName = "ZelkorFilters.xls";
  job.rows = t.count();
  job.columns = kFilterFileColumns;
  // The rows are read from the table when the export calls this function, not when the job is set
  // up. It holds a reference to the table, so the table has to stay open until the writing is
  // done.
  job.write = [&t](exporting::Sheet& sheet) {
    sheet.header(filterFileHeader());
    t.forEach([&](int rec) { sheet.row(filterFileRow(t, rec)); });
  };
  exporting::runExport(ctx_.prompter(), ctx_.files(), std::move(job));
}

void RatingFiltersPanel::load() {
  Prompter& p = ctx_.prompter();
  if (!p.okCancel("Import", "This option will load a filters table from an Excel file!", Icon::Warning)) return;
  const std::optional<std::string> file = p.openFile("Load filters file", "Load", "Import filters file", "XLS");
  if (!file || file->empty()) return;
  std::vector<std::string> codes;
  for (const LeagueItem& l : leagues_) codes.push_back(l.code);
  // Starts out as a fault, so a reader that throws leaves one in place and the test below refuses
  // the file. The saved filters are replaced only once the whole file has been read into a list.
  std::variant<std::vector<SavedFilter>, FilterFileFault> read = FilterFileFault{};
  try {
    read = readFiltersFile(*file, codes);
  } catch (const Failure&) {
    // Not a workbook that can be read: refused like a wrong header.
  }
  if (const auto* fault = std::get_if<FilterFileFault>(&read)) {
    p.tell(Icon::Stop, "Import", filterFileFaultText(*fault));
    return;
  }
  grid_->unbind();
  if (!change([&](Table& t) { replaceFilters(t, std::get<std::vector<SavedFilter>>(read)); })) return;
  rebind(true);
  // The choice is dropped because its record number belonged to the replaced filters.
  clearChoice();
}

}  // namespace zelkor::rating::ui
