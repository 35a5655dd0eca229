/*
 * Builds the game-list grid that the result pages share and fills their league choosers.
 * gameListGrid() takes its columns from gameListColumns(), and a page then binds its own list
 * table to the grid. The optional colour callback travels through both functions into the leading
 * columns, so a page can tint rows by the data of a record.
 */
#include "upsets/ui/gamelistgrid.h"

#include <QComboBox>
#include <QHeaderView>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/gamelists.h"

namespace zelkor::upsets::ui {

using zelkor::ui::GridColumn;

std::vector<GridColumn> gameListColumns(zelkor::ui::CellColour leading) {
  // Captions, widths and kGameListShownFields are matched by index, so a column moved in one must
  // move in the others. A missing entry would compile and leave a null caption here or a zero
  // width below.
  static const char* const kCaptions[kGameListShown] = {
      "S",  "Date", "R", "Home team", "Away team", "Fi",    "nal",   "Ha",    "lf",     "1",
      "X",  "2",    "O", "U",         "ELO_H",     "DIF_H", "ELO_A", "DIF_A", "Form_H", "Form_A"};
  static const int kWidths[kGameListShown] = {28, 64, 30, 150, 150, 26, 30, 26, 26, 44,
                                              44, 44, 44, 44, 56, 50, 56, 50, 56, 56};
  // Every game list has one schema, so one handle serves each bound list.
  const Field datameci = Table("gamelist", gameListSchema()).field("datameci");
  std::vector<GridColumn> columns;
  for (int i = 0; i < kGameListShown; ++i) {
    GridColumn c;
    c.field = std::string(kGameListShownFields[i]);
    c.caption = kCaptions[i];
    c.width = kWidths[i];
    if (i < 9) c.background = leading;
    // Dates as the pages write them: day/month/two-digit year.
    if (c.field.name == "datameci")
      c.text = [datameci](const Table& t, int rec) { return QString::fromStdString(t.date(datameci, rec).toDmyShort()); };
    if (i == 5 || i == 7) c.align = Qt::AlignRight | Qt::AlignVCenter;  // "Fi" "nal": one word over both
    if (i == 6 || i == 8) c.align = Qt::AlignLeft | Qt::AlignVCenter;
    columns.push_back(std::move(c));
  }
  return columns;
}

zelkor::ui::GridView* gameListGrid(QWidget* parent, zelkor::ui::CellColour leading) {
  auto* grid = new zelkor::ui::GridView(parent);
  grid->setObjectName("grdmeciurimain");
  grid->setColumns(gameListColumns(std::move(leading)));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Fixed sections keep the user from dragging widths, which would part the headings that run over
  // two columns.
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->setRowHeight(20);
  return grid;
}

// Appends without clearing, so call it once per list. After the filters page's "All leagues" the
// first record lands at index 1; in an empty list it lands at index 0.
void addLeagueEntries(QComboBox* list, const Table& l) {
  const LeagueFields f(l);
  for (int r : l.rows())
    list->addItem(QString::fromStdString(
        chooserText(ChooserText::SpacedDash, l.str(f.cod, r), l.str(f.tara, r), l.str(f.denumire, r))));
}

}  // namespace zelkor::upsets::ui
