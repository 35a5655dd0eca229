/*
 * Describes the columns of the head-to-head games grid: the game's own data, then the market
 * prices, then a strip of one narrow column per minute. Colours, bold type and the strip's blank
 * text come from small functions stored in each column, which read the drawn record at paint time.
 * Their field handles are resolved once from an empty table with the list's schema, so they hold
 * only for tables of that same layout.
 */
#include "headtohead/ui/gamesgrid.h"

#include <QFont>

#include <array>
#include <memory>

#include "data/table.h"
#include "football/markets.h"
#include "football/resultmarks.h"
#include "headtohead/gamelist.h"

namespace zelkor::headtohead::ui {

using football::Score;
using zelkor::ui::GridColumn;
using namespace h2hcolour;

namespace {

// The fields the rules read, resolved once from the list's layout (both
// lists have the same one).
struct Handles {
  // Shared by the column functions through a shared_ptr, so the handles live as long as any column
  // that uses them. The scores here are scor1 and scor2, not the half-time pair.
  Field scor1, scor2, cotaa, cotae, cotad, rezultat;
  explicit Handles(const Table& t)
      : scor1(t.field("scor1")),
        scor2(t.field("scor2")),
        cotaa(t.field("cotaa")),
        cotae(t.field("cotae")),
        cotad(t.field("cotad")),
        rezultat(t.field("rezultat")) {}
};

// Ties a price field to the test that tells from the score whether that bet came in.
struct Market {
  const char* field;
  const char* caption;
  bool (*outcome)(Score);
};

bool homeWon(Score s) { return s.home > s.away; }
bool drawn(Score s) { return s.home == s.away; }
bool awayWon(Score s) { return s.home < s.away; }
// Line is the whole part of the goal line: over<2> means over 2.5, true from 3 goals.
template <int Line>
bool over(Score s) { return s.home + s.away > Line; }
// The exact opposite of over for whole goals: under<2> is true up to 2 goals, so one of the two
// always holds.
template <int Line>
bool under(Score s) { return s.home + s.away < Line + 1; }
bool bothScored(Score s) { return football::bothScored(s); }
bool notBoth(Score s) { return !football::bothScored(s); }

// The order is the column order, and the three result prices must stay first: headToHeadColumns
// treats indices 0 to 2 as the result market.
constexpr std::array<Market, 15> kMarkets{{
    {"cotaa", "1", homeWon},       {"cotae", "X", drawn},         {"cotad", "2", awayWon},
    {"cotao0", "O0.5", over<0>},   {"cotau0", "U0.5", under<0>},  {"cotao1", "O1.5", over<1>},
    {"cotau1", "U1.5", under<1>},  {"cotao", "O2.5", over<2>},    {"cotau", "U2.5", under<2>},
    {"cotao3", "O3.5", over<3>},   {"cotau3", "U3.5", under<3>},  {"cotao4", "O4.5", over<4>},
    {"cotau4", "U4.5", under<4>},  {"gg", "GG", bothScored},      {"ng", "NG", notBoth},
}};

GridColumn rowColumn(const char* field, const char* caption, int width, std::shared_ptr<const Handles> h,
                     const zelkor::ui::ResultColours& colours) {
  GridColumn c;
  c.field = field;
  c.caption = caption;
  c.width = width;
  c.resizable = false;
  // The colours are captured by value, so the column does not depend on the caller's object. A
  // mark without a valid colour gives white.
  c.background = [h, colours](const Table& t, int r) {
    const QColor m = resultColour(colours, football::markAt(t, h->rezultat, r));
    // The next opponent is a standings mark only.
    return m.isValid() && football::markAt(t, h->rezultat, r) != football::ResultMark::NextOpponent ? m : white;
  };
  c.foreground = [](const Table&, int) { return black; };
  return c;
}

// The probe serves only to find the price field and is not kept by the stored functions.
GridColumn marketColumn(const Market& m, bool result, std::shared_ptr<const Handles> h, const Table& probe) {
  GridColumn c;
  c.field = m.field;
  c.caption = m.caption;
  c.width = 34;
  c.resizable = false;
  c.format.decimals = 2;
  // A missing price shows nothing, on a highlighted row too.
  c.format.blankZero = true;
  c.align = Qt::AlignCenter;
  const Field price = probe.field(m.field);
  auto happened = [h, outcome = m.outcome](const Table& t, int r) {
    return outcome(Score{t.num(h->scor1, r), t.num(h->scor2, r)});
  };
  // Only a bet that came in is coloured. For a result price, strong green needs it to be strictly
  // above the other two: an away win priced 4.20 against 1.85 and 3.40 gets it, while a tie for
  // the highest price stays pale green. A price of 0 falls through to white.
  c.background = [h, price, result, happened](const Table& t, int r) {
    if (!happened(t, r)) return white;
    const double p = t.num(price, r);
    if (result) {
      bool highest = true;
      for (Field other : {h->cotaa, h->cotae, h->cotad})
        if (other != price && !(p > t.num(other, r))) highest = false;
      if (highest) return strongGreen;
    }
    return p > 0 ? paleGreen : white;
  };
  // Bold follows the same two conditions as the green, so a missing price is not emphasised.
  c.bold = [price, happened](const Table& t, int r) { return happened(t, r) && t.num(price, r) > 0; };
  return c;
}

// The marker is stored as a number and cut to a whole one; 0 and unlisted values give white, which
// reads as an empty minute.
QColor minuteColour(double marker) {
  switch (int(marker)) {
    case 1: return strongGreen;
    case 2: return red;
    case 3: return yellow;
    default: return white;
  }
}

GridColumn minuteColumn(int minute, const Table& probe) {
  GridColumn c;
  c.field = minuteFieldName(minute);
  c.width = kMinuteWidth;
  c.resizable = false;
  c.align = Qt::AlignCenter;
  QFont small;
  small.setPointSize(6);
  c.font = small;
  // Every tenth minute gets the darker header, a scale for columns that have no caption.
  c.headerBackground = minute % 10 == 0 ? darkHeader : lightHeader;
  const Field f = probe.field(minuteFieldName(minute));
  c.background = [f](const Table& t, int r) { return minuteColour(t.num(f, r)); };
  c.foreground = c.background;  // a solid block: the digit never shows
  c.text = [](const Table&, int) { return QString(); };
  return c;
}

}  // namespace

std::vector<GridColumn> headToHeadColumns(const zelkor::ui::ResultColours& colours) {
  // Needed only while the columns are built; the functions keep field handles, not this table.
  const Table probe("probe", gameListSchema());
  auto h = std::make_shared<const Handles>(probe);
  std::vector<GridColumn> cols;
  cols.push_back(rowColumn("sezonul", "S", 24, h, colours));
  cols.push_back(rowColumn("datameci", "Date", 84, h, colours));
  cols.push_back(rowColumn("etapa", "R", 24, h, colours));
  cols.push_back(rowColumn("txtechipa1", "Home team", 94, h, colours));
  cols.push_back(rowColumn("txtechipa2", "Away team", 94, h, colours));
  // Indices 3 and 4 are the two team names, so a column inserted before them means changing this
  // line and the centring loop below.
  cols[3].resizable = cols[4].resizable = true;
  // The captions of each score pair join across two narrow columns, "Fi" and "nal", then "Ha" and
  // "lf".
  cols.push_back(rowColumn("scor1", "Fi", 20, h, colours));
  cols.push_back(rowColumn("scor2", "nal", 20, h, colours));
  cols.push_back(rowColumn("scorp1", "Ha", 20, h, colours));
  cols.push_back(rowColumn("scorp2", "lf", 20, h, colours));
  for (int i = 5; i < kFrozenColumns; ++i) cols[size_t(i)].align = Qt::AlignCenter;
  for (size_t i = 0; i < kMarkets.size(); ++i) cols.push_back(marketColumn(kMarkets[i], i < 3, h, probe));
  for (int m = 1; m <= kMinuteFields; ++m) cols.push_back(minuteColumn(m, probe));
  return cols;
}

}  // namespace zelkor::headtohead::ui
