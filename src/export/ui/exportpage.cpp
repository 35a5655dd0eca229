/*
 * Builds the data export page and turns its controls into a DataSelection and back. The
 * constructor lays out the groups of boxes, then init() makes the season boxes and shows the
 * initial choice. After that the widgets themselves hold the choice: selection() reads it from
 * them, setSelection() writes it to them, and the exports, the saved default and the my-leagues
 * handlers go through these two. The boxes are tied to the selection by position, so the order and
 * index base of each widget list matter. The handlers are connected to clicked signals, which
 * setChecked() does not emit, so code that ticks a box must apply the consequences itself.
 */
#include "export/ui/exportpage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "data/settings.h"

namespace zelkor::exporting::ui {

namespace {

// saveAsDefault() and loadDefault() share this key, so a changed name would no longer find the
// defaults users have already stored.
constexpr const char* kDefaultKey = "ExportSaveAsDefault";

// An empty Date becomes a null QDate, and dateOf() turns an invalid QDate back into an empty Date.
// A QDateEdit ignores an invalid date and keeps the one it shows.
QDate qdate(Date d) { return d.empty() ? QDate() : QDate(d.year(), d.month(), d.day()); }
Date dateOf(const QDate& d) { return d.isValid() ? Date::fromYmd(d.year(), d.month(), d.day()) : Date(); }

QPushButton* button(QWidget* parent, const char* name, const char* text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

// Pads to two digits for the object names: 7 gives "07", 12 stays "12", and a longer number is not
// cut.
QString two(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

}  // namespace

DataExportPage::DataExportPage(Context& ctx, QWidget* parent)
    : Page(Refresh::FirstVisitOnly, parent), ctx_(ctx), exporter_(ctx) {
  setObjectName("pagReports");
  // The choices of leagues, seasons and columns scroll down; the options,
  // the sort and the buttons that export stand beside them, always in
  // sight, whatever the screen's height.
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 4, 4);
  auto* scroll = new QScrollArea(this);
  // Lets the inner widget follow the width of the scroll area; without it the widget would keep
  // its own size hint when the page is resized.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  outer->addWidget(scroll, 1);
  auto* inner = new QWidget(scroll);
  scroll->setWidget(inner);
  auto* v = new QVBoxLayout(inner);
  v->addWidget(buildLeagues());
  v->addWidget(buildSeasons());
  v->addWidget(buildColumns());
  v->addStretch(1);
  auto* side = new QVBoxLayout;
  side->setContentsMargins(0, 9, 0, 0);
  side->addWidget(buildOptions());
  side->addStretch(1);
  outer->addLayout(side);

  // Must come after the four build functions: it fills seasonGrid_ and sets controls through the
  // pointers they store.
  init();
}

// Rebuilds the season boxes up to the current season and puts the initial selection on the page.
// It may run again, since it first removes the boxes of an earlier run.
void DataExportPage::init() {
  const ProgramState& st = ctx_.state();
  // The larger of the two season numbers in the state, but at least kFirstSeason, so that the loop
  // below makes one box or more even when both are zero.
  currentSeason_ = std::max({st.selection.vpsezoncurentnr, st.selection.vpsezoncurentnrv, kFirstSeason});
  // Deleting a widget also takes it out of its grid, so the cells are free again. The list is
  // cleared straight after, because selection() reads through each pointer in it.
  for (QCheckBox* c : seasons_) delete c;
  seasons_.clear();
  for (int s = kFirstSeason; s <= currentSeason_; ++s) {
    auto* c = new QCheckBox(QString::fromStdString(seasonCaption(s)), seasonGrid_->parentWidget());
    c->setObjectName("szn" + two(s));
    // The position in seasons_ counts from kFirstSeason and is also the position in
    // DataSelection::seasons. With six boxes to a row, the seventh season (i = 6) goes to row 1,
    // column 0.
    const int i = s - kFirstSeason;
    seasonGrid_->addWidget(c, i / 6, i % 6);
    seasons_.push_back(c);
  }
  // Comes before the pickers are enabled, because setSelection() enables or disables them by the
  // selection's period flag.
  setSelection(DataSelection::initial(currentSeason_, ctx_.clock().now().date));
  // The pickers start enabled although "Between:" is not ticked.
  first_->setEnabled(true);
  last_->setEnabled(true);
}

DataExportPage::~DataExportPage() = default;

// Makes one check box per entry of leagueBoxes(), in its order, and below them the select buttons
// and the eight numbered my-leagues lists.
QWidget* DataExportPage::buildLeagues() {
  auto* box = new QGroupBox("Select the leagues to export:", this);
  auto* v = new QVBoxLayout(box);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  v->addLayout(grid);
  constexpr int kPerRow = 7;
  int shown = 0;
  for (const LeagueBox& l : leagueBoxes()) {
    auto* c = new QCheckBox(QString::fromStdString(l.caption), box);
    c->setObjectName(QString::fromStdString("lg" + l.code));
    // A hidden league still gets its box and its place in leagues_, so that position p means the
    // same league here, in leagueBoxes() and in DataSelection::leagues. Leaving it out would shift
    // every later league by one.
    if (!l.visible) {
      c->setVisible(false);
      c->setEnabled(false);
    } else {
      // Counts only the visible boxes, so hidden leagues leave no gaps: the eighth visible one
      // (shown = 7) starts row 1.
      grid->addWidget(c, shown / kPerRow, shown % kPerRow);
      ++shown;
    }
    leagues_.push_back(c);
  }
  auto* row = new QHBoxLayout;
  v->addLayout(row);
  QPushButton* all = button(box, "cmdlgselall", "Select all");
  QPushButton* none = button(box, "cmdlgdesellall", "Unselect all");
  row->addWidget(all);
  row->addWidget(none);
  row->addSpacing(20);
  myLeagues_ = new QCheckBox("Select my leagues:", box);
  myLeagues_->setObjectName("chkMyLeagues");
  row->addWidget(myLeagues_);
  auto* group = new QButtonGroup(box);
  for (int k = 1; k <= 8; ++k) {
    auto* r = new QRadioButton(QString::number(k), box);
    r->setObjectName(QString("optmyleagues%1").arg(k));
    // The button's id is the list number from 1 to 8, which idClicked hands to
    // myLeaguesListChosen(); lists_ counts from 0, hence k - 1 below.
    group->addButton(r, k);
    lists_[size_t(k - 1)] = r;
    row->addWidget(r);
  }
  row->addStretch(1);
  connect(all, &QPushButton::clicked, this, [this] { selectAllLeagues(true); });
  connect(none, &QPushButton::clicked, this, [this] { selectAllLeagues(false); });
  connect(myLeagues_, &QCheckBox::clicked, this, &DataExportPage::myLeaguesChanged);
  connect(group, &QButtonGroup::idClicked, this, &DataExportPage::myLeaguesListChosen);
  return box;
}

QWidget* DataExportPage::buildSeasons() {
  auto* box = new QGroupBox("Select the seasons:", this);
  auto* v = new QVBoxLayout(box);
  // Left empty here; init() adds the season boxes, whose parent it gets from this layout's
  // parentWidget().
  seasonGrid_ = new QGridLayout;
  v->addLayout(seasonGrid_);
  auto* row = new QHBoxLayout;
  v->addLayout(row);
  QPushButton* all = button(box, "cmdsznsellall", "Select all");
  QPushButton* none = button(box, "cmdszndesellall", "Unselect all");
  row->addWidget(all);
  row->addWidget(none);
  row->addSpacing(20);
  period_ = new QCheckBox("Between:", box);
  period_->setObjectName("chkperiod");
  first_ = new QDateEdit(box);
  last_ = new QDateEdit(box);
  first_->setObjectName("date1");
  last_->setObjectName("date2");
  for (QDateEdit* d : {first_, last_}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat("dd/MM/yyyy");
  }
  row->addWidget(period_);
  row->addWidget(first_);
  row->addWidget(last_);
  row->addStretch(1);
  v->addStretch(1);
  connect(all, &QPushButton::clicked, this, [this] { selectAllSeasons(true); });
  connect(none, &QPushButton::clicked, this, [this] { selectAllSeasons(false); });
  connect(period_, &QCheckBox::clicked, this, &DataExportPage::periodChanged);
  return box;
}

QWidget* DataExportPage::buildColumns() {
  auto* box = new QGroupBox("Select the columns:", this);
  auto* v = new QVBoxLayout(box);
  auto* grid = new QGridLayout;
  v->addLayout(grid);
  const std::span<const ColumnBox> boxes = columnBoxes();
  int cell = 0;
  constexpr int kPerRow = 3;  // beside the options, with the league tree shown
  for (int n = 1; n <= kColumnBoxes; ++n) {
    // The caption is passed with its length, so it need not end in a zero byte. Box numbers count
    // from 1 and the captions from 0.
    auto* c = new QCheckBox(QString::fromUtf8(boxes[size_t(n - 1)].caption.data(), int(boxes[size_t(n - 1)].caption.size())),
                            box);
    c->setObjectName("col" + two(n));
    // Stored under its number before the place boxes are skipped, so that 37 to 40 exist when they
    // are added to their own row below.
    columns_[size_t(n)] = c;
    if (n >= 37 && n <= 40) continue;  // the place boxes sit together below
    // The cell is counted apart from n, so the skipped place boxes leave no hole: box 36 takes
    // cell 35, and box 41 takes cell 36, which is row 12, column 0.
    grid->addWidget(c, cell / kPerRow, cell % kPerRow);
    ++cell;
  }
  auto* places = new QHBoxLayout;
  v->addLayout(places);
  places->addWidget(new QLabel("Place:", box));
  places->addWidget(new QLabel("home", box));
  places->addWidget(columns_[37]);
  places->addWidget(columns_[38]);
  places->addSpacing(12);
  places->addWidget(new QLabel("away", box));
  places->addWidget(columns_[39]);
  places->addWidget(columns_[40]);
  places->addStretch(1);
  auto* row = new QHBoxLayout;
  v->addLayout(row);
  QPushButton* all = button(box, "cmdcolselall", "Select all");
  QPushButton* none = button(box, "cmdcoldesellall", "Unselect all");
  row->addWidget(all);
  row->addWidget(none);
  row->addStretch(1);
  connect(all, &QPushButton::clicked, this, [this] { selectAllColumns(true); });
  connect(none, &QPushButton::clicked, this, [this] { selectAllColumns(false); });
  connect(columns_[36], &QCheckBox::clicked, this, &DataExportPage::minutesChanged);
  return box;
}

QWidget* DataExportPage::buildOptions() {
  auto* box = new QGroupBox(this);
  auto* grid = new QGridLayout(box);
  // Makes two radio buttons side by side and stores them in the members passed by reference, which
  // selection() and setSelection() use later.
  auto pair = [&](const char* name, const char* a, const char* b, QRadioButton*& first, QRadioButton*& second, int row) {
    // Radio buttons exclude one another within the same parent. Each pair needs its own holder, or
    // choosing "Average" would clear the choice of file type.
    auto* holder = new QWidget(box);
    holder->setObjectName(name);
    auto* h = new QHBoxLayout(holder);
    h->setContentsMargins(0, 0, 0, 0);
    first = new QRadioButton(a, holder);
    second = new QRadioButton(b, holder);
    first->setObjectName(QString(name) + "1");
    second->setObjectName(QString(name) + "2");
    h->addWidget(first);
    h->addWidget(second);
    h->addStretch(1);
    grid->addWidget(holder, row, 0, 1, 2);
  };
  pair("optgoals", "Total", "Average", total_, average_, 0);
  pair("optgoalsstyle", "Home+Away", "Home/Away", homeAway_, split_, 1);
  played_ = new QCheckBox("Export only played games", box);
  played_->setObjectName("chkplayed");
  grid->addWidget(played_, 2, 0, 1, 2);
  grid->addWidget(new QLabel("Sort the columns:", box), 3, 0, 1, 2);
  sort_ = new QListWidget(box);
  sort_->setObjectName("lstsort");
  sort_->setMinimumHeight(sort_->fontMetrics().height() * 6 + 3 * sort_->frameWidth() + 8);
  sort_->setMinimumWidth(120);
  sort_->setMaximumWidth(170);  // the options column stays narrow
  grid->setColumnStretch(0, 1);
  // Spans rows 4 and 5, so that Up and Down stand beside the list, one in each row.
  grid->addWidget(sort_, 4, 0, 2, 1);
  QPushButton* up = button(box, "cmdup", "Up");
  QPushButton* down = button(box, "cmddown", "Down");
  grid->addWidget(up, 4, 1);
  grid->addWidget(down, 5, 1);
  pair("optexport", "Export to EXCEL file", "Export to TXT file", excel_, text_, 6);
  QPushButton* exportButton = button(box, "cmdexport", "Export");
  QPushButton* felk = button(box, "cmdexportfelk", "Private export Felk");
  QPushButton* save = button(box, "cmdsaveas", "Save As Default");
  QPushButton* load = button(box, "cmdloadas", "Load Default");
  grid->addWidget(exportButton, 7, 0);
  grid->addWidget(felk, 7, 1);
  grid->addWidget(save, 8, 0);
  grid->addWidget(load, 8, 1);
  grid->setRowStretch(9, 1);
  connect(up, &QPushButton::clicked, this, [this] { moveSortKey(-1); });
  connect(down, &QPushButton::clicked, this, [this] { moveSortKey(1); });
  connect(exportButton, &QPushButton::clicked, this, &DataExportPage::exportDatabase);
  connect(felk, &QPushButton::clicked, this, &DataExportPage::exportFelk);
  connect(save, &QPushButton::clicked, this, &DataExportPage::saveAsDefault);
  connect(load, &QPushButton::clicked, this, &DataExportPage::loadDefault);
  return box;
}

// ---- the choice ----

DataSelection DataExportPage::selection() const {
  // Starts from the initial selection so that anything the controls do not set, such as the list
  // number when no radio button is checked, still has a value. Its vectors are then written by
  // position, one entry per box.
  DataSelection s = DataSelection::initial(currentSeason_, dateOf(first_->date()));
  for (size_t p = 0; p < leagues_.size(); ++p) s.leagues[p] = leagues_[p]->isChecked();
  for (size_t i = 0; i < seasons_.size(); ++i) s.seasons[i] = seasons_[i]->isChecked();
  s.period = period_->isChecked();
  s.first = dateOf(first_->date());
  s.last = dateOf(last_->date());
  for (int n = 1; n <= kColumnBoxes; ++n) s.columns[size_t(n)] = columns_[size_t(n)]->isChecked();
  s.myLeagues = myLeagues_->isChecked();
  for (int k = 1; k <= 8; ++k)
    if (lists_[size_t(k - 1)]->isChecked()) s.myLeaguesList = k;
  s.playedOnly = played_->isChecked();
  s.average = average_->isChecked();
  s.homeAwaySplit = split_->isChecked();
  s.text = text_->isChecked();
  // Takes the sort keys in the order shown, from the number stored with each item and not from its
  // caption. At most six are read.
  for (int i = 0; i < sort_->count() && i < 6; ++i) s.sort[size_t(i)] = SortItem(sort_->item(i)->data(Qt::UserRole).toInt());
  return s;
}

// Shows a selection on the page. Since setChecked() does not run the clicked handlers, the
// controls that depend on others are enabled or disabled here too.
void DataExportPage::setSelection(const DataSelection& s) {
  const QSignalBlocker block(this);
  // Boxes past the end of the selection's vector are unticked: ten stored seasons shown on twelve
  // boxes leave the last two clear. The same bound guards the seasons below.
  for (size_t p = 0; p < leagues_.size(); ++p) leagues_[p]->setChecked(p < s.leagues.size() && s.leagues[p]);
  for (size_t i = 0; i < seasons_.size(); ++i) seasons_[i]->setChecked(i < s.seasons.size() && s.seasons[i]);
  period_->setChecked(s.period);
  first_->setDate(qdate(s.first));
  last_->setDate(qdate(s.last));
  first_->setEnabled(s.period);
  last_->setEnabled(s.period);
  for (int n = 1; n <= kColumnBoxes; ++n) columns_[size_t(n)]->setChecked(s.column(n));
  // Box 43 can be used only while box 36 is ticked; minutesChanged() keeps the same rule for
  // clicks.
  columns_[43]->setEnabled(s.column(36));
  myLeagues_->setChecked(s.myLeagues);
  // A list number outside 1 to 8 goes to the nearest end, so 0 checks the first button and 9 the
  // last, and the index stays within 0 to 7.
  lists_[size_t(std::clamp(s.myLeaguesList, 1, 8) - 1)]->setChecked(true);
  played_->setChecked(s.playedOnly);
  (s.average ? average_ : total_)->setChecked(true);
  (s.homeAwaySplit ? split_ : homeAway_)->setChecked(true);
  (s.text ? text_ : excel_)->setChecked(true);
  sort_->clear();
  for (SortItem k : s.sort) {
    auto* item = new QListWidgetItem(sortCaption(k), sort_);
    // Keeps the key itself as a number beside its caption, for selection() to read back.
    item->setData(Qt::UserRole, int(k));
  }
}

// ---- handlers ----

void DataExportPage::selectAllLeagues(bool tick) {
  // Ticking all or none replaces the choice made by a my-leagues list, so that box is cleared.
  // This does not call myLeaguesChanged(), and the hidden leagues keep their state.
  myLeagues_->setChecked(false);
  for (size_t p = 0; p < leagues_.size(); ++p)
    if (leagueBoxes()[p].visible) leagues_[p]->setChecked(tick);
}

void DataExportPage::myLeaguesChanged(bool ticked) {
  if (!ticked) {
    selectAllLeagues(false);
    return;
  }
  // Applies the chosen list to a copy of the page's selection, then copies only the league ticks
  // back; the other controls are not touched. The list number counts from 1 and the stored lists
  // from 0.
  DataSelection s = selection();
  const auto& lists = ctx_.state().lists.vpmyleagues;
  applyMyLeagues(s, lists[size_t(s.myLeaguesList - 1)]);
  for (size_t p = 0; p < leagues_.size(); ++p) leagues_[p]->setChecked(s.leagues[p]);
}

void DataExportPage::myLeaguesListChosen(int list) {
  lists_[size_t(std::clamp(list, 1, 8) - 1)]->setChecked(true);
  myLeagues_->setChecked(true);
  // Called directly because setChecked() above does not emit clicked; without it the box would be
  // ticked while the leagues still showed the previous choice.
  myLeaguesChanged(true);
}

void DataExportPage::selectAllSeasons(bool tick) {
  for (QCheckBox* c : seasons_) c->setChecked(tick);
}

void DataExportPage::periodChanged(bool ticked) {
  first_->setEnabled(ticked);
  last_->setEnabled(ticked);
}

void DataExportPage::selectAllColumns(bool tick) {
  // Leaves out 36 and stops before 43, so these two keep their ticks and box 43 its enabled state.
  // Ticking 36 here would not run minutesChanged().
  for (int n = 1; n <= 42; ++n)
    if (n != 36) columns_[size_t(n)]->setChecked(tick);
}

// Box 43 is unticked on each click of box 36, in either direction, so after ticking 36 again the
// user has to choose it anew.
void DataExportPage::minutesChanged(bool ticked) {
  columns_[43]->setEnabled(ticked);
  columns_[43]->setChecked(false);
}

// Moves the current sort key by one place, -1 for up and 1 for down. Nothing happens when no row
// is current (row is -1) or the key is already at that end.
void DataExportPage::moveSortKey(int by) {
  const int row = sort_->currentRow();
  const int to = row + by;
  if (row < 0 || to < 0 || to >= sort_->count()) return;
  // takeItem() hands the item over and insertItem() gives it back to the list. The target stays
  // valid with one item fewer: of six keys, moving row 4 down inserts at 5, the end of the
  // remaining five.
  QListWidgetItem* item = sort_->takeItem(row);
  sort_->insertItem(to, item);
  // The moved key stays current, so repeated clicks carry the same key further.
  sort_->setCurrentRow(to);
}

void DataExportPage::saveAsDefault() {
  ctx_.settings().settingswrite(kDefaultKey, encodeSelection(selection()));
  ctx_.prompter().tell(Icon::Information, "Default configuration!", "The default export configuration saved!");
}

void DataExportPage::loadDefault() {
  // When nothing is stored under the key, the user is told so and the page keeps its present
  // choice.
  const SettingsStore::Read stored = ctx_.settings().settingsread(kDefaultKey);
  if (!stored.found) {
    ctx_.prompter().tell(Icon::Error, "No default configuration.",
                         "You did not save a default configuration!\nPlease save a default export configuration!");
    return;
  }
  const DataSelection s = decodeSelection(stored.value, selection());
  setSelection(s);
  minutesChanged(s.column(36));
  periodChanged(s.period);
  ctx_.prompter().tell(Icon::Information, "Default configuration!", "The default export configuration has been loaded!");
}

void DataExportPage::exportDatabase() {
  // The selection is read inside the guarded call, so a failure while reading it is reported in
  // the same way as one in the export itself. The exporter gets a value, not the widgets.
  guarded(ctx_.prompter(), [this] { exporter_.exportDatabase(selection()); });
}

void DataExportPage::exportFelk() {
  guarded(ctx_.prompter(), [this] { exporter_.exportFelk(selection()); });
}

}  // namespace zelkor::exporting::ui
