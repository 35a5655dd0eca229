/*
 * Builds the column descriptions for both lists from one shared routine, `columns`; the two public
 * column functions differ in nothing but their captions. Three numberings meet here: captions
 * follow the field positions, `kPlaces` turns a display place into a field position, and the
 * hidden list counts display places.
 */
#include "ratingmaker/ui/listcolumns.h"

#include <array>

#include "data/table.h"
#include "ratingmaker/tables.h"
#include "ui/gridview.h"

namespace zelkor::ratingmaker::ui {

using zelkor::ui::GridColumn;

namespace {

// Field positions (1-based) by display place.
constexpr std::array<int, 22> kPlaces = {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 22, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// Walks the display places in order. Place 10, for example, holds field 21, so it takes the
// caption at index 20, "Home".
std::vector<GridColumn> columns(const std::array<const char*, 22>& captionByField) {
  // This table serves to look up field types and names. The columns keep the handle `f` by value,
  // so they outlive it.
  const Table layout("meciurigridrs21", nextGamesSchema());
  std::vector<GridColumn> out;
  for (int position : kPlaces) {
    GridColumn c;
    const Field f{position - 1};
    c.field = f;
    c.caption = captionByField[size_t(position - 1)];
    c.movable = false;
    const FieldDef& d = layout.def(f);
    if (d.type == FieldType::Date) {
      c.width = 62;
      c.text = [f](const Table& t, int r) { return QString::fromStdString(t.date(f, r).toDmyShort()); };
    } else if (d.type == FieldType::Character) {
      c.width = d.name == "sezonul" || d.name == "etapa" ? 26 : 130;
    } else {
      c.width = d.name.starts_with("elo") || d.name.starts_with("forma") ? 44 : 34;
    }
    out.push_back(std::move(c));
  }
  // "Fi" "nal" and "Ha" "lf" read as one word over each score.
  for (int place : {6, 8}) {
    // Places count from 1 and `out` from 0: for place 6, index 5 is aligned right and index 6
    // left.
    out[size_t(place - 1)].headerAlign = Qt::AlignRight | Qt::AlignVCenter;
    out[size_t(place)].headerAlign = Qt::AlignLeft | Qt::AlignVCenter;
  }
  for (int place : {10, 11}) out[size_t(place - 1)].width = 40;
  return out;
}

}  // namespace

std::vector<GridColumn> nextGamesColumns() {
  return columns({"S", "Date", "R", "Home team", "Away team", "Fi", "nal", "Ha", "lf", "1", "X",
                  "2", "O", "U", "eloH", "DIF_H", "eloA", "", "formH", "formA", "Home", "Away"});
}

// By `kPlaces`, places 1 and 3 are fields 1 and 3, while 18 and 20 are fields 16 and 18.
std::vector<int> nextGamesHidden() { return {1, 3, 18, 20}; }

std::vector<GridColumn> backTestColumns() {
  return columns({"S", "Date", "R", "Home team", "Away team", "Fi", "nal", "Ha", "lf", "1", "X",
                  "2", "O", "U", "ELO_H", "DIF_H", "ELO_A", "DIF_A", "Form_H", "Form_A", "Home", "Away"});
}

void makeListGrid(zelkor::ui::GridView* grid) {
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

}  // namespace zelkor::ratingmaker::ui
