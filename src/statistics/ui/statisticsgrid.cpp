/*
 * Builds the grid's column list by joining a field name, a caption and a width for each column. A
 * column has two indexes, its display place (0 to 35) and its column number (1 to 36);
 * kColumnAtPlace and placeOf convert between them. Captions and widths go by place, field names by
 * number, so a change of order has to touch the place tables together.
 */
#include "statistics/ui/statisticsgrid.h"

namespace zelkor::statistics::ui {

using zelkor::ui::GridColumn;

const std::array<int, kStatisticsGridColumns> kColumnAtPlace = {1,  2,  3,  24, 4,  25, 28, 29, 30, 5,  6,  7,
                                                                8,  9,  10, 11, 26, 27, 35, 36, 31, 32, 33, 34,
                                                                12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

// Searches kColumnAtPlace backwards: placeOf(24) is 3 and placeOf(5) is 9. An unknown number gives
// -1, which must not be used as an index.
int placeOf(int column) {
  for (int p = 0; p < kStatisticsGridColumns; ++p)
    if (kColumnAtPlace[size_t(p)] == column) return p;
  return -1;
}

const std::array<LevelCaption, 6> kLevelCaptions = {{{3, "Leagues", "Teams"},
                                                     {5, "Home", "Won"},
                                                     {6, "Draw", "Draw"},
                                                     {7, "Away", "Lost"},
                                                     {10, "Sco", "Sco"},
                                                     {11, "Con", "Con"}}};

namespace {

// Captions at the display places, as the grid starts (team level's but
// for the name column).
constexpr const char* kCaptions[kStatisticsGridColumns] = {
    "No",      "",       "League", "Next game", "S",      "Games",  "Custom 1", "Custom 2", "Custom 3",
    "Won",     "Draw",   "Lost",   "Over",      "Under",  "Sco",    "Con",      "GG",       "NG",
    "Game1st", "Std1st", "Sco1st", "StdSco",    "Con1st", "StdCon", "ShotH",    "ShotA",    "ShotHt",
    "ShotAt",  "CorH",   "CorA",   "FoulsH",    "FoulsA", "YcardH", "YcardA",   "BallpH",   "BallpA"};

int widthAt(int place) {
  switch (place) {
    case 0: return 34;
    case 1: return 30;
    case 2: return 180;
    case 3: return 200;
    case 4: return 22;
    default: return place >= 24 ? 56 : 52;
  }
}

}  // namespace

const char* listedColumnCaption(int item) { return kCaptions[kFirstListedPlace + item]; }

std::vector<GridColumn> statisticsColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags) {
  // The probe table serves only to look up the fields by name in the schema; no rows are read from
  // it.
  const Table probe(std::string(tbl::tablestatistics), tablestatisticsSchema());
  std::vector<GridColumn> cols;
  for (int p = 0; p < kStatisticsGridColumns; ++p) {
    const int column = kColumnAtPlace[size_t(p)];
    GridColumn c;
    // Names are stored by column number less one: place 3 holds column 24, so its field name is
    // entry 23.
    const Field f = probe.field(kStatisticsColumns[size_t(column - 1)]);
    c.field = f;
    c.caption = kCaptions[p];
    c.width = widthAt(p);
    if (column == 2) c.flags = flags;
    // A zero of a match-statistic mean is none: nothing shows, on the
    // highlighted row too.
    if (p >= 24) c.format.blankZero = true;
    cols.push_back(std::move(c));
  }
  return cols;
}

}  // namespace zelkor::statistics::ui
