/*
 * Describes the columns of the goal band grid and of the next goals grid below it, and gives a
 * grid its fixed, read-only look. Both column lists come from the same small builders and use
 * field handles taken from the shared schema, so they can be made before any table exists. Colours
 * are rules that run per record: the background marks highlighted bands, and the text colour hides
 * zeros by matching the row's shading.
 */
#include "goaltiming/ui/bandgrids.h"
#include "data/storednumber.h"

#include <QHeaderView>

#include "goaltiming/bandtable.h"

namespace zelkor::goaltiming::ui {

namespace {

using zelkor::ui::GridColumn;

// A field's handle in the one layout both tables have: the rules are made
// before a table is bound.
Field bandField(std::string_view name) {
  // Built on the first call and kept, so later lookups share one schema.
  static const Schema schema = goalBandSchema();
  return layoutField(schema, name, tbl::goalspage1g);
}

GridColumn column(std::string_view field, const char* caption, int width) {
  GridColumn c;
  c.field = bandField(field);
  c.caption = caption;
  c.width = width;
  c.resizable = false;
  c.movable = false;
  c.headerToolTip = QString();
  return c;
}

GridColumn flagColumn(std::shared_ptr<const zelkor::ui::FlagPictures> flags) {
  GridColumn c = column("codsteag", "", 26);
  c.flags = std::move(flags);
  return c;
}

// A band value of 0 is written in the record's shading: it shows on no
// unhighlighted cell.
zelkor::ui::CellColour zeroHidden(Field f) {
  // The rule must use the same shadeOf(rec) as the cell background, or zeros would become visible.
  // The field is captured by value because the rule outlives this call.
  return [f](const Table& t, int rec) { return t.num(f, rec) > 0 ? QColor(0, 0, 0) : shadeOf(rec); };
}

}  // namespace

std::vector<GridColumn> bandGridColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags) {
  const auto shade = [](const Table&, int rec) { return shadeOf(rec); };
  std::vector<GridColumn> cols;
  cols.push_back(flagColumn(std::move(flags)));
  cols.push_back(column("league", "Team", 170));
  cols.push_back(column("tip", "", 28));
  cols.push_back(column("totalgames", "Games", 52));
  cols.push_back(column("totalgoals", "Goals", 52));
  // Runs while the list holds just the descriptive columns. The band columns added later set a
  // background of their own, which also has to consider the highlight.
  for (GridColumn& c : cols) c.background = shade;
  const Field valhigh = bandField("valhigh");
  const std::array<std::string, football::kBands> captions = football::intervalCaptions(5);
  for (size_t b = 0; b < size_t(football::kBands); ++b) {
    const Field f = bandField(football::kBandValueFields[b]);
    GridColumn c = column(football::kBandValueFields[b], captions[b].c_str(), 44);
    c.align = Qt::AlignCenter;
    c.background = [f, valhigh](const Table& t, int rec) {
      // The limit is read from the same record as the value, so a changed `valhigh` needs no new
      // columns. A cell that is not highlighted falls back to the row's shading.
      return highlighted(storedInt(t, f, rec), storedInt(t, valhigh, rec)) ? kHighlight : shadeOf(rec);
    };
    c.foreground = zeroHidden(f);
    cols.push_back(std::move(c));
  }
  return cols;
}

// The columns before the bands add up to 26 + 222 + 28 + 52 = 328, the same as 26 + 170 + 28 + 52
// + 52 in the goal band grid. A width changed in one list must be balanced in the other to keep
// the bands aligned.
std::vector<GridColumn> nextGridColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags) {
  std::vector<GridColumn> cols;
  cols.push_back(flagColumn(std::move(flags)));
  // As wide as "Team" and "Games" above it, so the bands stand under the
  // goal band grid's.
  cols.push_back(column("league", "Team", 170 + 52));
  cols.push_back(column("tip", "", 28));
  cols.push_back(column("totalgoals", "Goals", 52));
  const std::array<std::string, football::kBands> captions = football::intervalCaptions(5);
  for (size_t b = 0; b < size_t(football::kBands); ++b) {
    GridColumn c = column(football::kBandValueFields[b], captions[b].c_str(), 44);
    c.align = Qt::AlignCenter;
    c.foreground = zeroHidden(bandField(football::kBandValueFields[b]));
    cols.push_back(std::move(c));
  }
  return cols;
}

// Switches off selection, focus, editing and header dragging, but does not disable the widget,
// which would also grey it out.
void setReadOnlyLook(zelkor::ui::GridView& grid) {
  grid.setSelectionMode(QAbstractItemView::NoSelection);
  grid.setRowHighlight(false);
  grid.setFocusPolicy(Qt::NoFocus);
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid.setContextMenuPolicy(Qt::NoContextMenu);
  // Bars that are always shown keep the visible area the same size whatever the number of rows, so
  // columns of stacked grids stay in line.
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Fixed sections cannot be resized by the user, while widths set from code still apply.
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.horizontalHeader()->setSectionsMovable(false);
  grid.horizontalHeader()->setSectionsClickable(false);
  grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.verticalHeader()->hide();
  grid.setColumnsMovable(false);
}

}  // namespace zelkor::goaltiming::ui
