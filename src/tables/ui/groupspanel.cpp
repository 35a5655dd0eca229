/*
 * Lets the user split the teams into two groups and shows the table and the games counted from
 * them. A move writes the group marks through setGroup, showGroups refills the three lists from
 * those marks, and refresh reads the two group lists back through options(), so the steps must run
 * in that order. The venue, half and mode controls write straight into the program state and then
 * refresh. Both grids are unbound while their tables are recomputed and bound again afterwards.
 * The kept games pass from the last refresh to a click on a team, which works from them under the
 * options in force.
 */
#include "tables/ui/groupspanel.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/programstate.h"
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

// Returns the team codes stored under Qt::UserRole, not the names shown, in the order of the list.
// With selectedOnly false each item counts, selected or not; with nothing selected the result is
// empty.
std::vector<std::string> codesOf(const QListWidget* list, bool selectedOnly) {
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i)
    if (!selectedOnly || list->item(i)->isSelected()) out.push_back(list->item(i)->data(Qt::UserRole).toString().toStdString());
  return out;
}

QListWidget* teamList(QWidget* parent, const char* name) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The width is measured from a sample long name in the list's own font, with 24 pixels to spare,
  // so it follows the font in use.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance("Whithamdale Rovers") + 24);
  // Five names in sight; the page keeps its height for the grids.
  l->setFixedHeight(5 * (l->fontMetrics().height() + 2) + 2 * l->frameWidth() + 4);
  l->setMouseTracking(true);
  return l;
}

}  // namespace

GroupsPanel::GroupsPanel(TablesPage& page) : QWidget(), page_(page) {
  setObjectName("PagGroups");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(4);
  row->addWidget(buildOptions());
  row->addWidget(buildLists());
  row->addStretch(1);
  // The pair of grids is not added to this row: the page takes it through grids() for its own grid
  // area.
  grids_ = buildGrids();
}

QWidget* GroupsPanel::buildOptions() {
  auto* box = new QWidget(this);
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  const VenueAndHalf groups = venueAndHalfGroups(box, h);
  opthomeaway_ = groups.venue;
  opthalf12_ = groups.half;
  const auto column = framedColumn(box, h, "cntgroupmode");
  auto* const modeBox = column.first;
  auto* const modes = column.second;
  auto& t = page_.context().state().tables;
  // Builds one mode button and ties it to its flag. The click handler keeps a reference into the
  // program state, not a copy, so that state must stay at its address for as long as the panel
  // lives.
  auto mode = [&](QPushButton*& b, const char* name, const char* caption, int& flag, const char* text) {
    b = plainButton(modeBox, name, caption);
    modes->addWidget(b);
    hint(b, text);
    connect(b, &QPushButton::clicked, this, [this, &flag] { modeClicked(flag); });
  };
  mode(cmdgroup1_, "cmdgroup1", "Group 1", t.vp3cmdgroup1, "Show table only considering group1 teams");
  mode(cmdgroup2_, "cmdgroup2", "Group 2", t.vp3cmdgroup2, "Show table only considering group2 teams");
  mode(cmdgroup12_, "cmdgroup12", "Group1 vs group2", t.vp3cmdgroup12,
       "Show table considering only group1 vs group2 games");
  // The mark turns a caption bold: the columns keep their widths, so the
  // team lists beside them never shift.
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(cmdgroup1_), static_cast<QAbstractButton*>(cmdgroup2_),
                             static_cast<QAbstractButton*>(cmdgroup12_)})
    keepMarkedWidth(b);
  for (QButtonGroup* g : {opthomeaway_, opthalf12_})
    for (QAbstractButton* b : g->buttons()) keepMarkedWidth(b);
  // idClicked follows a click and not setChecked, so showMarks and resetControls can check buttons
  // without starting a refresh here. Both handlers hold a reference to the state's tables, as the
  // mode buttons do.
  connect(opthomeaway_, &QButtonGroup::idClicked, this, [this, &t](int id) { guarded(t.vp3homeaway, id); });
  connect(opthalf12_, &QButtonGroup::idClicked, this, [this, &t](int id) { guarded(t.vp3half12, id); });
  return box;
}

QWidget* GroupsPanel::buildLists() {
  auto* box = new QWidget(this);
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  // Builds a titled box around a new list, stores the list through the reference and returns the
  // box's inner layout, so that the caller can put a "<<" button beside the list. The free teams
  // need no such button, and their layout is dropped.
  auto titled = [&](const char* name, const char* title, QListWidget*& list, const char* listName) {
    auto* g = titledGroup(box, name, title);
    auto* v = new QHBoxLayout(g);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(2);
    list = teamList(g, listName);
    v->addWidget(list);
    h->addWidget(g);
    return v;
  };
  auto button = [&](QWidget* parent, QBoxLayout* layout, const char* name, const char* caption) {
    QPushButton* b = plainButton(parent, name, caption);
    layout->addWidget(b);
    return b;
  };
  titled("cntfree", "Teams", lst0_, "lst0");
  hint(lst0_, " Select team(s) with Click OR CTRL+Click and move them to group1 or group2.");

  auto* moves = new QWidget(box);
  auto* mv = new QVBoxLayout(moves);
  mv->setContentsMargins(0, 6, 0, 0);
  mv->setSpacing(2);
  QPushButton* toOne = button(moves, mv, "cmdselgroup1", ">> gr.1");
  QPushButton* toTwo = button(moves, mv, "cmdselgroup2", ">> gr.2");
  QPushButton* all = button(moves, mv, "cmdselall", "all to gr.1");
  QPushButton* reset = button(moves, mv, "cmdunsellall", "Reset");
  mv->addStretch(1);
  h->addWidget(moves);
  hint(all, "Move rest teams to group1");
  hint(reset, "Move all teams back.");

  // The boxes stand in the order they are added to the row: free teams, move buttons, group 1,
  // group 2. The list pointer is set inside titled, so the button that uses its parent must come
  // after.
  QBoxLayout* one = titled("cntgroup1", "Group 1", lstgroup1_, "lstgroup1");
  QPushButton* backOne = button(lstgroup1_->parentWidget(), one, "cmdunselgroup1", "<<");
  QBoxLayout* two = titled("cntgroup2", "Group 2", lstgroup2_, "lstgroup2");
  QPushButton* backTwo = button(lstgroup2_->parentWidget(), two, "cmdunselgroup2", "<<");
  for (QPushButton* b : {backOne, backTwo}) b->setFixedWidth(b->fontMetrics().horizontalAdvance("<<") + 16);
  hint(lstgroup1_, " Select team(s) with Click OR CTRL+Click and move them back.");
  hint(lstgroup2_, " Select team(s) with Click OR CTRL+Click and move them back.");

  // The last argument of move is the group the teams end in: 1, 2, or 0 for none. The flag before
  // it says whether only the selected teams go; "all to gr.1" passes false and so empties the free
  // list.
  connect(toOne, &QPushButton::clicked, this, [this] { move(lst0_, true, 1); });
  connect(toTwo, &QPushButton::clicked, this, [this] { move(lst0_, true, 2); });
  connect(backOne, &QPushButton::clicked, this, [this] { move(lstgroup1_, true, 0); });
  connect(backTwo, &QPushButton::clicked, this, [this] { move(lstgroup2_, true, 0); });
  connect(all, &QPushButton::clicked, this, [this] { move(lst0_, false, 1); });
  connect(reset, &QPushButton::clicked, this, [this] { resetGroups(); });
  return box;
}

QWidget* GroupsPanel::buildGrids() {
  const TableAndGames grids = tableAndGames("groupsPair", "GrdTableGroups", "grdmeciurigroups", this);
  GrdTableGroups_ = grids.table;
  grdmeciurigroups_ = grids.games;
  hints_[GrdTableGroups_->viewport()] = kTableHint;
  // Qt counts rows and columns from 0, the handlers from 1: a click on the top row has index 0 and
  // arrives as row 1.
  connect(GrdTableGroups_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { teamClicked(i.row() + 1); });
  connect(GrdTableGroups_, &GridView::headerClicked, this, [this](int c) { headerClicked(c + 1); });
  // Both installers use the grid pointers, so they come after the assignments above.
  installTableColumns();
  installGamesColumns();
  return grids.pair;
}

// The user's colours are read from the state at this call, so a change of colours needs another
// call to reach the columns. New columns may differ in width, hence the fit.
void GroupsPanel::installTableColumns() {
  GrdTableGroups_->setColumns(groupTableColumns(ResultColours::fromState(page_.context().state())));
  fitGridWidth(GrdTableGroups_);
}

void GroupsPanel::installGamesColumns() {
  grdmeciurigroups_->setColumns(subGamesColumns(ResultColours::fromState(page_.context().state())));
}

// A second hint for the same widget replaces its text.
void GroupsPanel::hint(QWidget* w, const char* text) {
  hints_[w] = text;
  w->installEventFilter(this);
}

// Only watches: the base class's answer lets the event go on to the widget. The status callback
// may be unset, so it is tested before the call.
bool GroupsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
    if (const auto it = hints_.find(watched); it != hints_.end() && page_.host_.status) page_.host_.status(it->second);
  return QWidget::eventFilter(watched, event);
}

// ---- the refresh ----

GroupOptions GroupsPanel::options() const {
  // Venue, half and mode come from the state, but the groups come from the lists as filled now; a
  // change of the marks counts only once showGroups has run.
  GroupOptions o = GroupOptions::fromState(page_.context().state());
  o.group1 = codesOf(lstgroup1_, false);
  o.group2 = codesOf(lstgroup2_, false);
  return o;
}

void GroupsPanel::refresh() {
  page_.firstUse();
  const HeldPaint hold(grids_);
  // The grids let go of their tables before these are recomputed, so that neither paints from a
  // table that is changing under it.
  GrdTableGroups_->unbind();
  grdmeciurigroups_->unbind();
  Context& ctx = page_.context();
  GroupTables r;
  {
    // The inner block ends the progress run before the grids are bound.
    ProgressRun run(ctx.progress(), 1);
    r = tables::refreshGroupTables(ctx, options(), kept_);
  }
  bindGrids();
  // A stopped run is still bound and shown; the message tells the user that its numbers are
  // partial.
  if (r.stopped && page_.host_.status) page_.host_.status("Stopped: the group table counts the games read so far.");
}

void GroupsPanel::bindGrids() {
  Context& ctx = page_.context();
  GrdTableGroups_->bind(ctx.tables().at(slot::clsgridtables3));
  grdmeciurigroups_->bind(ctx.tables().at(slot::meciurigridtables3));
  // An empty grid has no first row to scroll to.
  for (GridView* g : {GrdTableGroups_, grdmeciurigroups_})
    if (g->tableModel().rowCount() > 0) g->scrollToTop();
  fitGridWidth(GrdTableGroups_);
}

void GroupsPanel::teamClicked(int row) {
  Context& ctx = page_.context();
  // Rows run from 1 to the table's count: with 8 teams, row 8 passes and row 9 is ignored. The
  // test comes before the unbinding, so an early return leaves the grids bound.
  if (row < 1 || row > ctx.tables().at(slot::clsgridtables3).count()) return;
  GrdTableGroups_->unbind();
  grdmeciurigroups_->unbind();
  const GroupClick click = tables::groupClick(ctx, options(), kept_, row);
  // The team is recorded only when the click took effect, but the grids are bound again either
  // way, since both were unbound above.
  if (click.done) ctx.state().tables.vpechipacrttable = click.team;
  bindGrids();
}

void GroupsPanel::headerClicked(int column) {
  // Sorting concerns the table alone, so the games grid stays bound and keeps its place.
  GrdTableGroups_->unbind();
  sortFlags_.click(page_.context(), column);
  GrdTableGroups_->bind(page_.context().tables().at(slot::clsgridtables3));
  GrdTableGroups_->scrollToTop();
}

// ---- options ----

void GroupsPanel::guarded(int& variable, int value) {
  // When the change is refused, Qt has already checked the clicked button, so showMarks sets the
  // controls back to what the state holds.
  if (page_.guardedOption(variable, value)) {
    page_.refreshOptionMarks();
    refresh();
  } else {
    showMarks(page_.context().state());
  }
}

void GroupsPanel::modeClicked(int& flag) {
  // The mode in force cannot be switched off by a second click; one mode gives way only to
  // another.
  if (flag == 1) return;
  if (!page_.selectionMade()) {
    page_.warnNoSelection();
    return;
  }
  auto& t = page_.context().state().tables;
  // The flag is a reference to one of these three, so they are cleared first and it is set last;
  // the other way round would wipe it. From group 1, a click on group 2 gives 0, 0, 0 and then 0,
  // 1, 0.
  t.vp3cmdgroup1 = t.vp3cmdgroup2 = t.vp3cmdgroup12 = 0;
  flag = 1;
  page_.refreshOptionMarks();
  refresh();
}

// ---- the groups ----

void GroupsPanel::move(QListWidget* from, bool selectedOnly, int group) {
  // Marks, then lists, then tables: refresh reads the group lists, so calling it before showGroups
  // would count the old groups. An empty selection changes no team but still refreshes.
  setGroup(page_.context(), codesOf(from, selectedOnly), group);
  showGroups();
  refresh();
}

void GroupsPanel::resetGroups() {
  // The codes come from the members themselves rather than the lists, so teams of both groups and
  // free ones are all set to 0.
  std::vector<std::string> every;
  for (const GroupMember& m : groupMembers(page_.context())) every.push_back(m.code);
  setGroup(page_.context(), every, 0);
  showGroups();
  refresh();
}

void GroupsPanel::showGroups() {
  // clear() deletes the items, and with them the user's selection; the new items below belong to
  // the list they are added to.
  for (QListWidget* l : {lst0_, lstgroup1_, lstgroup2_}) l->clear();
  for (const GroupMember& m : groupMembers(page_.context())) {
    auto* item = new QListWidgetItem(QString::fromStdString(m.name));
    item->setData(Qt::UserRole, QString::fromStdString(m.code));
    (m.group == 1 ? lstgroup1_ : m.group == 2 ? lstgroup2_ : lst0_)->addItem(item);
  }
  // Sorted by the name shown once all are in; each item carries its code along, so teams of the
  // same name stay distinct.
  for (QListWidget* l : {lst0_, lstgroup1_, lstgroup2_}) l->sortItems();
}

void GroupsPanel::resetControls() {
  for (QButtonGroup* g : {opthomeaway_, opthalf12_}) {
    const QSignalBlocker block(g);
    // Both groups must have a button with id 3. Only the checked button changes here: the state
    // and the bold marks are left alone, and showMarks brings the marks in line.
    g->button(3)->setChecked(true);
  }
  for (QListWidget* l : {lst0_, lstgroup1_, lstgroup2_}) l->clear();
}

// Reads the state and never writes it. The option groups get both check and mark, while the mode
// buttons are plain buttons and get the mark only.
void GroupsPanel::showMarks(const ProgramState& state) {
  const auto& t = state.tables;
  markOptionGroup(opthomeaway_, t.vp3homeaway);
  markOptionGroup(opthalf12_, t.vp3half12);
  setMarked(cmdgroup1_, t.vp3cmdgroup1 == 1);
  setMarked(cmdgroup2_, t.vp3cmdgroup2 == 1);
  setMarked(cmdgroup12_, t.vp3cmdgroup12 == 1);
}

}  // namespace zelkor::tables::ui
