/*
 * Describes the columns of the value rating grid: their captions, widths, colours, display order,
 * market group and sort key. Column numbers count from 1 in the tables and in the function
 * arguments, but from 0 in the vectors handed out, so each access subtracts one. valueGridColumns
 * starts from the schema's field names with common defaults, lays captions and market lines over
 * them, and attaches colour functions that read the row's flags when called.
 */
#include "valuerating/ui/valueratinggrid.h"
#include "data/storednumber.h"

#include <array>

#include "valuerating/valueratinglist.h"

namespace zelkor::valuerating::ui {

using zelkor::ui::GridColumn;

namespace {

// Display position k (from 1) shows column kOrder[k - 1].
constexpr std::array<int, kValueGridFields> kOrder = {
    1,  2,  3,  4,  5,  6,  7,  42, 8,  43, 28, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73,
    74, 9,  10, 11, 12, 13, 14, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 29, 30, 31,
    32, 33, 34, 35, 36, 37, 57, 58, 59, 60, 61, 62, 44, 19, 15, 16, 38, 55, 56, 17, 18, 41,
    20, 21, 39, 22, 23, 40, 25, 24, 26, 27, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};

const QColor kWhite(255, 255, 255);
const QColor kProbability(243, 250, 131);
// Offer cells take these by their stored flag, 1 for kBack and 2 for kLay; any other value stays
// white.
const QColor kBack(210, 210, 255), kLay(255, 210, 210);
const QColor kAlert(128, 255, 128);
const QColor kMarker(80, 143, 130);

}  // namespace

// `c` counts from 1. Columns 63 to 86 are eight lines of three columns, under and over for 0.5,
// 1.5, 3.5 and 4.5 goals; the 2.5 pair sits apart at 9 to 14. A new market line needs its range
// added here, or it falls into All.
ValueColumnGroup valueColumnGroup(int c) {
  if ((c >= 9 && c <= 14) || (c >= 63 && c <= 86)) return ValueColumnGroup::OverUnder;
  if (c >= 29 && c <= 37) return ValueColumnGroup::OneXTwo;
  if (c >= 57 && c <= 62) return ValueColumnGroup::GoalGoal;
  if (c == 44) return ValueColumnGroup::CorrectScore;
  return ValueColumnGroup::All;
}

std::vector<int> valueGridDisplayOrder() {
  std::vector<int> out;
  // Position 8 shows column 42, handed out as 41. The order names each column from 1 to 86 exactly
  // once, which an edit must preserve.
  for (int c : kOrder) out.push_back(c - 1);
  return out;
}

// Returns an empty key for a column that has none, such as the team names and the market lines.
// Note the crossed pair: 24 is the away figure and 25 the home one, while 26 is home and 27 away.
std::string valueSortKey(int c) {
  switch (c) {
    case 4: return "league";
    case 5: return "datameci";
    case 28: return "validated";
    case 15: return "elohomeo";
    case 16: return "eloawayo";
    case 38: return "elodiff";
    case 55: return "formah";
    case 56: return "formaa";
    case 17: return "totalgh";
    case 18: return "totalga";
    case 41: return "totaldiff";
    case 20: return "scoredh";
    case 21: return "scoreda";
    case 39: return "scodiff";
    case 22: return "receivedh";
    case 23: return "receiveda";
    case 40: return "recdiff";
    case 25: return "ggh";
    case 24: return "gga";
    case 26: return "ngh";
    case 27: return "nga";
    default: break;
  }
  // The goal count is the distance from the block's first column: 47 gives "gh2" and 52 gives
  // "ga2".
  if (c >= 45 && c <= 49) return "gh" + std::to_string(c - 45);
  if (c >= 50 && c <= 54) return "ga" + std::to_string(c - 50);
  return "";
}

std::vector<GridColumn> valueGridColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags) {
  const Schema schema = valueRatingSchema();
  const auto& mk = marketFieldNames();
  struct Caption {
    int column;
    const char* text;
    int width;
  };
  // "Fo" and "rm" form one word across columns 55 and 56, so these two must stay neighbours in
  // kOrder.
  static const Caption captions[] = {
      {1, "", 26},           {2, "Al", 40},           {3, "My G.", 48},        {4, "League", 110},
      {5, "Date", 100},      {6, "R", 30},            {7, "Home team", 130},  {8, "Away team", 130},
      {15, "ELO Home", 64},  {16, "ELO Away", 64},    {17, "Total g. Home", 90}, {18, "Total g. Away", 90},
      {19, "Result", 70},    {20, "Scored Home", 84}, {21, "Scored Away", 84}, {22, "Received Home", 96},
      {23, "Received Away", 96}, {24, "GG Away(%)", 80}, {25, "GG Home(%)", 80}, {26, "NG Home(%)", 80},
      {27, "NG Away(%)", 80}, {28, "Validated (sample)", 120}, {38, " ELO Difference", 100},
      {39, "Scored Difference", 116}, {40, "Received Difference", 126}, {41, "Total g. Difference", 126},
      {42, "T(h)", 64},      {43, "T(a)", 64},        {44, "Correct score (%)", 420}, {55, "Fo", 34},
      {56, "rm", 34},
  };
  // Held in schema order, not display order; kOrder alone decides where a column appears.
  std::vector<GridColumn> cols(static_cast<size_t>(kValueGridFields));
  for (int c = 1; c <= kValueGridFields; ++c) {
    GridColumn& g = cols[size_t(c - 1)];
    g.field = schema[size_t(c - 1)].name;
    // A default only: the captions and market lines that follow overwrite it, so this loop has to
    // run first.
    g.width = 64;
    g.movable = false;
  }
  for (const Caption& cap : captions) {
    cols[size_t(cap.column - 1)].caption = cap.text;
    cols[size_t(cap.column - 1)].width = cap.width;
  }
  for (int k = 0; k < 5; ++k) {
    // Index 44 is column 45, so the home block fills columns 45 to 49 and the away block 50 to 54.
    cols[size_t(44 + k)].caption = QString("h %1 goals").arg(k);
    cols[size_t(49 + k)].caption = QString("a %1 goals").arg(k);
  }
  // The market lines: probability "%", fair odds, offer "Offer", coloured from the flags.
  struct Line {
    // The first of three adjacent columns, counted from 1: probability, fair odds, offer. A line
    // starting at 9 therefore sets indexes 8, 9 and 10.
    int first;
    int market;
    const char* caption;
  };
  static const Line lines[] = {
      {9, kMUnder25, "Under C 2.5"}, {12, kMOver25, "Over C 2.5"}, {29, kMHome, "Home Calc."},
      {32, kMDraw, "Draw Calc."},    {35, kMAway, "Away Calc."},   {57, kMGG, "GG Calc"},
      {60, kMNG, "NG  Calc"},        {63, kMUnder05, "Under C 0.5"}, {66, kMOver05, "Over C 0.5"},
      {69, kMUnder15, "Under C 1.5"}, {72, kMOver15, "Over C 1.5"}, {75, kMUnder35, "Under C 3.5"},
      {78, kMOver35, "Over C 3.5"},  {81, kMUnder45, "Under C 4.5"}, {84, kMOver45, "Over C 4.5"},
  };
  for (const Line& l : lines) {
    const MarketFieldNames& n = mk[size_t(l.market)];
    GridColumn& p = cols[size_t(l.first - 1)];
    GridColumn& fair = cols[size_t(l.first)];
    GridColumn& offer = cols[size_t(l.first + 1)];
    p.caption = "%";
    fair.caption = l.caption;
    fair.width = 84;
    offer.caption = "Offer";
    const std::string probFlag(n.probFlag), value(n.value);
    // The names are captured as strings of their own, and the field is looked up on the first call
    // and then reused. Tables passed later must therefore have the same layout.
    p.background = [probFlag, f = Field()](const Table& t, int rec) mutable {
      if (!f) f = t.field(probFlag);
      return t.num(f, rec) == 1 ? kProbability : kWhite;
    };
    offer.background = [value, f = Field()](const Table& t, int rec) mutable {
      if (!f) f = t.field(value);
      const int flag = storedInt(t, f, rec);
      return flag == 1 ? kBack : flag == 2 ? kLay : kWhite;
    };
  }
  cols[0].flags = std::move(flags);
  // Text that is empty or all spaces counts as no alert and stays white.
  cols[1].background = [f = Field()](const Table& t, int rec) mutable {
    if (!f) f = t.field("alert");
    return t.raw(f, rec).find_first_not_of(' ') == std::string_view::npos ? kWhite : kAlert;
  };
  // Takes the cached field by reference, so the lookup is kept in the closure that calls it.
  auto marked = [](const Table& t, Field& f, int rec) {
    if (!f) f = t.field("verif");
    return t.raw(f, rec).find_first_not_of(' ') != std::string_view::npos;
  };
  cols[2].background = [marked, f = Field()](const Table& t, int rec) mutable { return marked(t, f, rec) ? kMarker : kWhite; };
  // White in each row, so the text stands out only over kMarker and blends into the white of an
  // unmarked row.
  cols[2].foreground = [](const Table&, int) { return kWhite; };
  cols[27].headerToolTip = QString("Click the header to sort the column desc.");
  // Runs last because it depends on the captions and on the tooltip just set. Columns without a
  // tooltip get an empty one, except League and Date, whose tooltip stays unset.
  for (GridColumn& c : cols)
    if (!c.headerToolTip && c.caption != "League" && c.caption != "Date") c.headerToolTip = QString();
  return cols;
}

}  // namespace zelkor::valuerating::ui
