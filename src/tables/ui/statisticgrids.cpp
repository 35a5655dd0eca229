/*
 * Supplies the column rules for three smaller grids: the table of a chosen statistic, the group
 * table and the list of games. Each function builds a temporary table from the matching schema to
 * get its field handles, then copies them into the colour rules, so the rules don't depend on that
 * table afterwards. The rules look at the row each time they are called, so a changed mark or
 * selection needs no new columns.
 */
#include "tables/ui/statisticgrids.h"

#include "football/resultmarks.h"
#include "platform/text.h"
#include "tables/subtables.h"

namespace zelkor::tables::ui {

using zelkor::ui::GridColumn;

namespace {

const QColor kWhite(255, 255, 255);

GridColumn column(const char* field, QString caption, int width, bool number = true) {
  GridColumn c;
  c.field = field;
  c.caption = std::move(caption);
  c.width = width;
  if (number) c.align = Qt::AlignRight | Qt::AlignVCenter;
  return c;
}

}  // namespace

std::vector<GridColumn> statisticTableColumns(const std::array<std::string, 4>& captions) {
  const Table probe("clsgridtables2", clsgridtables2Schema());
  const StatisticTableFields s(probe);
  // The average row has no team's code.
  const Field code = s.codechipa;
  auto background = [code](const Table& t, int rec) {
    // The raw code is trimmed first, so a field of blanks counts as empty too and gets the average
    // row's colour.
    return text::trim(t.raw(code, rec)).empty() ? subgridcolour::averageRow : kWhite;
  };
  std::vector<GridColumn> cols = {column("loc", "Pl.", 26), column("echipa", "Team", 136, false)};
  const char* fields[4] = {"column3", "column4", "column5", "column6"};
  for (int i = 0; i < 4; ++i) {
    // The difference caption keeps its leading blanks.
    GridColumn c = column(fields[i], QString::fromStdString(captions[size_t(i)]), 56);
    c.format.decimals = 2;
    cols.push_back(std::move(c));
  }
  // Applied once all six columns exist, so the average row is coloured across its full width.
  for (GridColumn& c : cols) c.background = background;
  return cols;
}

std::vector<GridColumn> groupTableColumns(const ResultColours& colours) {
  const Table probe("clsgridtables3", clsgridtables3Schema());
  const GroupTableFields s(probe);
  const Field selected = s.selectata;
  // A value of 1 in this field marks the clicked row; other values leave the default colours.
  auto clicked = [selected](const Table& t, int rec) { return t.num(selected, rec) == 1; };
  std::vector<GridColumn> cols = {column("loc", "Pl.", 26), column("echipa", "Team", 136, false)};
  const char* captions[7] = {"Mp", "Mw", "Md", "Ml", "Gs", "Gc", "P"};
  const char* fields[7] = {"mj", "mc", "me", "mp", "gm", "gp", "pct"};
  for (int i = 0; i < 7; ++i) cols.push_back(column(fields[i], captions[i], 28));
  // Runs before the H and A columns are added, so those two keep their result colours even in the
  // clicked row.
  for (GridColumn& c : cols) {
    c.background = [clicked](const Table& t, int rec) { return clicked(t, rec) ? subgridcolour::clickedRow : QColor(); };
    c.foreground = [clicked](const Table& t, int rec) { return clicked(t, rec) ? kWhite : QColor(); };
  }
  for (const auto& [caption, field] : {std::pair{"H", s.rezultath}, std::pair{"A", s.rezultata}}) {
    GridColumn c;
    c.field = field;
    c.caption = caption;
    c.width = 20;
    // The colour is the code; the cell carries no text.
    c.text = [](const Table&, int) { return QString(); };
    // The binding is copied into `f` under a new name, because C++17 doesn't allow a structured
    // binding to be captured directly.
    c.background = [colours, f = field](const Table& t, int rec) {
      return resultColour(colours, football::markAt(t, f, rec));
    };
    cols.push_back(std::move(c));
  }
  return cols;
}

std::vector<GridColumn> subGamesColumns(const ResultColours& colours) {
  const Table probe("meciurigridtables2", subGamesSchema());
  const SubGamesFields f(probe);
  std::vector<GridColumn> cols = {
      column("sezonul", "Season", 50, false), column("datameci", "Date", 84, false), column("etapa", "R", 24),
      column("txtechipa1", "Home team", 150, false), column("txtechipa2", "Away team", 150, false),
      column("scor1", "Fi", 24), column("scor2", "nal", 24), column("scorp1", "Ha", 24), column("scorp2", "lf", 24)};
  const Field mark = f.rezultat;
  for (GridColumn& c : cols)
    c.background = [colours, mark](const Table& t, int rec) {
      // One mark colours the whole row. A game whose mark has no colour gives an invalid QColor,
      // which is replaced by plain white.
      const QColor c = resultColour(colours, football::markAt(t, mark, rec));
      return c.isValid() ? c : kWhite;
    };
  return cols;
}

}  // namespace zelkor::tables::ui
