/*
 * Shows the goal sequence table with one column list for the whole match, the home side and the
 * away side. Colours are worked out per record by small functions stored in the columns, so they
 * follow the rows after a sort. refill() binds whatever table is in the slot at that moment, and
 * sortByDate() takes the grid off the table, sorts it and binds it again.
 */
#include "advancedgoals/ui/goalsgrid.h"

#include <QHeaderView>

#include "advancedgoals/goalsequence.h"
#include "advancedgoals/tables.h"
#include "ui/flagpictures.h"

namespace zelkor::advancedgoals::ui {

namespace {

const QColor kSummary(230, 230, 230), kHome(255, 240, 230), kAway(230, 240, 255), kWhite(255, 255, 255);
const char* const kOrdinals[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
const char* const kGapCaptions[4] = {"0->1", "1->2", "2->3", "3->4"};
const char* const kGapNames[4] = {"01", "12", "23", "34"};

// Records count from 1, and the summary rows are the first kSummaryRows of them.
bool summaryRow(int rec) { return rec >= 1 && rec <= kSummaryRows; }

}  // namespace

GoalsGrid::GoalsGrid(Context& ctx, QWidget* parent) : GridView(parent), ctx_(ctx) {
  setObjectName("grdgoals");
  const auto flags = zelkor::ui::FlagPictures::load(
      ctx_.files(), ctx_.folders().flags,
      zelkor::ui::FlagPictures::withPicturesIn(ctx_.files(), ctx_.folders().flags,
                                               zelkor::ui::FlagPictures::range(1, 99)));
  std::vector<zelkor::ui::GridColumn> columns;
  // Returns a reference into the growing vector, which the next add may invalidate. Callers finish
  // setting up a column before adding another.
  auto add = [&](zelkor::ui::FieldRef field, const char* caption, int width) -> zelkor::ui::GridColumn& {
    zelkor::ui::GridColumn c;
    c.field = std::move(field);
    c.caption = QString::fromUtf8(caption);
    c.width = width;
    c.headerToolTip = QString();
    c.background = [](const Table&, int rec) { return summaryRow(rec) ? kSummary : kWhite; };
    columns.push_back(std::move(c));
    return columns.back();
  };
  add("codsteag", "", 26).flags = flags;
  add("league", "League", 150);
  add("datameci", "Date", 80).foreground = [](const Table&, int rec) {
    return summaryRow(rec) ? kWhite : QColor(0, 0, 0);
  };
  add("etapa", "R", 26);
  add("txtechipa1", "Home team", 120);
  add("txtechipa2", "Away team ", 120);
  add("result", "Result", 62);
  // A goal cell by its flag field: 1 home, 2 away, 0 none.
  auto goal = [&](const std::string& minute, const std::string& flag, const char* caption) {
    zelkor::ui::GridColumn& c = add(minute, caption, 38);
    c.align = Qt::AlignCenter;
    // The flag's field handle is kept between calls and looked up again when a table at another
    // address is drawn, which saves a search by name for each cell.
    c.background = [flag, f = Field(), bound = (const Table*)nullptr](const Table& t, int rec) mutable {
      if (summaryRow(rec)) return kSummary;
      if (bound != &t) f = t.field(flag), bound = &t;
      const double who = t.num(f, rec);
      return who == 1 ? kHome : who == 2 ? kAway : kWhite;
    };
  };
  auto gap = [&](const std::string& field, const char* caption) {
    add(field, caption, 40).format.decimals = 1;
  };
  // Each goal column pairs a minute field with its flag field, such as "g3" with "g3h", and below
  // "hg3" with "hg3h". Seven fixed columns, then 14 for the match and 14 for each side, make the
  // 49 of kGoalsColumns.
  for (int k = 1; k <= 10; ++k) goal("g" + std::to_string(k), "g" + std::to_string(k) + "h", kOrdinals[k - 1]);
  for (int d = 0; d < 4; ++d) gap(std::string("diff") + kGapNames[d], kGapCaptions[d]);
  for (const char* side : {"hg", "ag"}) {
    for (int k = 1; k <= 10; ++k)
      goal(side + std::to_string(k), side + std::to_string(k) + "h", kOrdinals[k - 1]);
    for (int d = 0; d < 4; ++d) gap(std::string(side[0] == 'h' ? "hdiff" : "adiff") + kGapNames[d], kGapCaptions[d]);
  }
  setColumns(std::move(columns));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setRowHighlight(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setFrozenColumns(kGoalsFrozen);
  setColumnsMovable(false);
  connect(this, &GridView::headerClicked, this, [this](int column) {
    // Column 2, counted from 0, is "Date"; it must follow any change in the order of the add
    // calls.
    if (column == 2) sortByDate();
  });
  refill();
}

// Without a table in the slot the grid stays unbound.
void GoalsGrid::refill() {
  unbind();
  if (const Table* t = ctx_.tables().find(slot::nappel)) bind(*t);
}

void GoalsGrid::sortByDate() {
  Table* t = ctx_.tables().find(slot::nappel);
  if (!t) return;
  unbind();
  // The state names the next direction: 'N' and 'A' sort ascending and leave 'D', while 'D' sorts
  // descending and leaves 'A'. With no table the method has already returned, so the state does
  // not move.
  const bool ascending = dateState_ != 'D';
  sortGoalSequenceByDate(*t, ascending);
  dateState_ = ascending ? 'D' : 'A';
  refill();
}

}  // namespace zelkor::advancedgoals::ui
