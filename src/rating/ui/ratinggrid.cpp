/*
 * Builds the column descriptions of the rating grid and maps a header click to the field it sorts
 * by. ratingColumns makes a probe table on the list's schema just to look up names and field
 * handles, then hangs colour and font callbacks on the columns. Those callbacks get the real table
 * and a record number when a cell is drawn, so they capture field handles by value and keep
 * nothing of the probe. Column numbers are schema positions, so captions, widths, callbacks and
 * sort keys all depend on that one order.
 */
#include "rating/ui/ratinggrid.h"
#include "data/storednumber.h"

#include <array>

#include "rating/ratinglist.h"

namespace zelkor::rating::ui {

using zelkor::ui::CellFont;
using zelkor::ui::GridColumn;
namespace colour = ratingcolour;

QColor formMarkColour(int mark) {
  switch (mark) {
    case 1: return colour::darkGreen;
    case 2: return colour::green;
    case 3: return colour::lightGreen;
    case 4: return colour::lightYellow;
    case 5: return colour::salmon;
    case 6: return colour::orange;
    case 7: return colour::orangeRed;
    default: return colour::white;
  }
}

namespace {

// Columns 17 to 26 spell Home and Away one letter to a column, and the fifth column of each half
// has no letter.
constexpr std::array<const char*, kRatingGridFields> kCaptions = {
    "",  "League", "Date", "R", "Home team", "Away team ", "1", "X", "2", "O", "U", "1", "X", "2", "O", "U",
    "Result", "H", "o", "m", "e", " ", "A", "w", "a", "y", "", "ELO H", "ELO A", "Trust", "Forma H", "Forma A"};

int widthOf(int column) {
  if (column == 0) return 26;
  if (column == 1) return 120;
  if (column == 2) return 84;
  if (column == 3) return 28;
  if (column == 4 || column == 5) return 140;
  if (column >= 6 && column <= 15) return 44;
  if (column == 16) return 70;
  if (column >= 17 && column <= 26) return 16;
  return 54;
}

// A flag counts as set when it holds exactly 1; 0 or another number is off.
bool on(const Table& t, Field f, int rec) { return t.num(f, rec) == 1; }

}  // namespace

std::vector<GridColumn> ratingColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags) {
  const Table probe(std::string(tbl::meciurirating), ratingListSchema());
  const RatingListFields f(probe);
  std::vector<GridColumn> cols;
  for (int c = 0; c < kRatingGridFields; ++c) {
    GridColumn col;
    col.field = probe.schema()[size_t(c)].name;
    col.caption = kCaptions[size_t(c)];
    col.width = widthOf(c);
    col.resizable = false;
    col.movable = false;
    cols.push_back(std::move(col));
  }
  cols[0].flags = std::move(flags);
  // The chances are stored to 12 decimals; two are what a reader compares.
  for (int c = 6; c <= 10; ++c) cols[size_t(c)].format.decimals = 2;
  // Copied out of f so that the callbacks below own their fields, since f and the probe end with
  // this function.
  const std::array<Field, 5> filtru = f.filtru;
  auto anyFilter = [filtru](const Table& t, int rec) {
    for (Field x : filtru)
      if (on(t, x, rec)) return true;
    return false;
  };
  for (int c = 1; c <= 5; ++c)
    cols[size_t(c)].background = [anyFilter](const Table& t, int rec) {
      return anyFilter(t, rec) ? colour::lightGreen : colour::white;
    };
  // Market m has its chance in column 6 + m and its price in column 11 + m: m = 3, the over, is
  // columns 9 and 14.
  for (int m = 0; m < 5; ++m) {
    const Field hp = f.hp[size_t(m)], filter = f.filtru[size_t(m)], mp = f.mp[size_t(m)];
    GridColumn& chance = cols[size_t(6 + m)];
    // The range flag is tested first, so a chance that is both in range and in a saved filter is
    // yellow, not green.
    chance.background = [hp, filter](const Table& t, int rec) {
      if (on(t, hp, rec)) return colour::lightYellow;
      return on(t, filter, rec) ? colour::lightGreen : colour::white;
    };
    chance.foreground = [mp](const Table& t, int rec) { return on(t, mp, rec) ? colour::blue : colour::black; };
    chance.cellFont = [mp](const Table& t, int rec) {
      return on(t, mp, rec) ? CellFont{9, true, false} : CellFont{8, false, false};
    };
    const Field mc = f.mcota[size_t(m)];
    const Field price = probe.field(probe.schema()[size_t(11 + m)].name);
    GridColumn& odds = cols[size_t(11 + m)];
    odds.background = [mc](const Table& t, int rec) { return on(t, mc, rec) ? colour::paleYellow : colour::white; };
    // A missing price is written white, so that the cell looks empty.
    odds.foreground = [price](const Table& t, int rec) {
      return t.num(price, rec) == 0 ? colour::white : colour::black;
    };
    odds.cellFont = [mc](const Table& t, int rec) {
      const bool value = on(t, mc, rec);
      return CellFont{0, value, value};
    };
  }
  const Field hresult = f.hresult;
  // An outcome of 1 is green and 2 is orange; a row without either stays white.
  cols[16].background = [hresult](const Table& t, int rec) {
    const double r = t.num(hresult, rec);
    return r == 1 ? colour::lightGreen : r == 2 ? colour::orange : colour::white;
  };
  for (int c = 17; c <= 26; ++c) {
    const Field mark = probe.field(probe.schema()[size_t(c)].name);
    cols[size_t(c)].background = [mark](const Table& t, int rec) { return formMarkColour(storedInt(t, mark, rec)); };
    cols[size_t(c)].align = Qt::AlignCenter;
  }
  for (int c = 27; c < kRatingGridFields; ++c)
    cols[size_t(c)].background = [](const Table&, int) { return colour::white; };
  return cols;
}

// League and date sort upwards, chances and prices largest first. Column 13 gives kMarkets[7],
// which is cotad. For a column that does not sort, key is left as it was.
bool ratingSortOf(int column, RatingSortKey& key) {
  static constexpr std::array<const char*, 10> kMarkets = {"p1",    "px",    "p2",    "po",    "pu",
                                                           "cotaa", "cotae", "cotad", "cotao", "cotau"};
  if (column == 1) key = {"codsteag", false};
  else if (column == 2) key = {"datameci", false};
  else if (column >= 6 && column <= 15) key = {kMarkets[size_t(column - 6)], true};
  else return false;
  return true;
}

}  // namespace zelkor::rating::ui
