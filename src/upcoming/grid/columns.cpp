/*
 * Holds the fixed description of the grid's columns and answers which of them show at the start
 * and in which order. The table is built once, at its first use, and is read-only afterwards.
 * Columns are known by numbers from 1, while arrays and mask strings are indexed from 0, so most
 * accesses subtract one. Visibility combines the table's own start flag with three setting strings
 * that the caller passes in.
 */
#include "upcoming/grid/columns.h"

#include "upcoming/grid/views.h"

#include <algorithm>

namespace zelkor::upcoming {

namespace {

constexpr std::string_view kStreakTip = "Positive or negative streaks.";

std::array<UpcomingColumn, kColumns> build() {
  std::array<UpcomingColumn, kColumns> c{};
  // Fills the entry of column `k` and returns it, so that a call can go on to set a hover text or
  // a tooltip.
  auto set = [&](int k, std::string_view field, std::string_view caption, HeaderSort sort = HeaderSort::Nothing,
                 std::string_view key = {}) -> UpcomingColumn& {
    UpcomingColumn& col = c[size_t(k - 1)];
    col.number = k;
    col.field = field;
    col.caption = caption;
    col.sort = sort;
    // A family sort without a key uses the column's own field: column 7 sorts by "home_val", while
    // column 2 names "codmeci" instead. For the other sorts the key stays as given, even when
    // empty.
    col.sortField = sort == HeaderSort::Family && key.empty() ? field : key;
    return col;
  };
  using S = HeaderSort;
  set(1, "codsteag", "");
  set(2, "league", "League", S::Family, "codmeci");
  set(3, "datamecic", "Season/Date/KO", S::Date, "datameci").hover = "Select your time zone  in the SETTINGS section ";
  set(4, "etapa", "R", S::Round, "etapa");
  set(5, "txtechipa1", "Home team");
  set(6, "txtechipa2", "Away team ");
  set(7, "home_val", "Home", S::Family);
  set(8, "away_val", "Away", S::Family);
  set(9, "cotaa", "1", S::Family).tooltip = "The current odds for Home Team Win.";
  set(10, "cotae", "X", S::Family).tooltip = "The current odds for Draw.";
  set(11, "cotad", "2", S::Family).tooltip = "The current odds for Away team win.";
  set(12, "cotao", "O 2.5", S::Family).tooltip = "The current odds for Over 2.5 goals.";
  set(13, "cotau", "U 2.5", S::Family);
  set(14, "result", "Result", S::Result);
  set(15, "formaeloh", "Fo", S::Family, "formah");
  set(16, "formaeloa", "rm", S::Family, "formaa").tooltip =
      "The form of the away team calculated based on last results and opponents.";
  set(17, "formadif", "Diff.", S::Family).tooltip = "The difference beteeen home team form and away team form.";
  set(18, "h2h", "Advanced stats", S::AdvancedStats).tooltip =
      "The result of the Advanced Statistics section selections.";
  UpcomingColumn& th = set(19, "place1", "T(h)", S::Places);
  th.hover = "The team place in the Total  and Home tables.";
  th.cellHover = true;
  set(20, "place2", "T(a)", S::Places).hover = "The team place in the Total  and Away tables.";
  set(21, "alert", "Al");
  constexpr std::array<std::string_view, 12> stats = {"ShH", "ShA", "ShTH", "ShTA", "CorH", "CorA",
                                                      "FouH", "FouA", "YcH", "YcA", "BpH", "BpA"};
  constexpr std::array<std::string_view, 12> statFields = {"suth0", "suta0", "sutht0", "sutat0", "corh0", "cora0",
                                                           "foulsh0", "foulsa0", "yellowh0", "yellowa0", "ballph0",
                                                           "ballpa0"};
  constexpr std::array<std::string_view, 12> statTips = {
      "Total shots for the home team.",          "Total shots for the away team.",
      "Shots on target for the home team.",      "Shots on target for the away team.",
      "Number of corners for the home team.",    "Number of corners for the away team.",
      "Number of fouls for the home team.",      "Number of fouls for the away team.",
      "Number of yellow cards for the home team.", "Number of yellow cards for the away team.",
      "Ball possesion (%) for the home team.",   "Ball possesion (%) for the away team."};
  // Fills columns 22 to 33; the three lists must keep the same order, since one index reads them
  // all.
  for (int i = 0; i < 12; ++i) set(22 + i, statFields[size_t(i)], stats[size_t(i)]).tooltip = statTips[size_t(i)];
  // An index and not a column number: this is column 22, and `c[22]` below is column 23.
  c[21].hover = "Shots for the Home team";
  c[21].cellHover = true;
  c[22].hover = "Shots for the Away team";
  constexpr std::array<std::string_view, 7> runs = {"Won", "Draw", "Lost", "Sco", "Rec", "O", "U"};
  constexpr std::array<std::string_view, 14> runFields = {"swinh", "sdrawh", "slosth", "sscoreh", "sreceiveh",
                                                          "soverh", "sunderh", "swina", "sdrawa", "slosta",
                                                          "sscorea", "sreceivea", "sovera", "sundera"};
  // Fills columns 34 to 47, seven for the home team and then seven for the away team. The captions
  // repeat through the remainder: i = 10 is column 44 with the field "sscorea" and the caption 10
  // % 7 = 3, "Sco".
  for (int i = 0; i < 14; ++i) {
    UpcomingColumn& r = set(34 + i, runFields[size_t(i)], runs[size_t(i % 7)]);
    if (i != 3) r.tooltip = kStreakTip;  // the home "Sco" shows none
  }
  set(48, "verif", "My Games", S::Family);
  set(49, "avghome", "%avg", S::Family);
  set(50, "avgaway", "%avg", S::Family);
  set(51, "lineselect", "M", S::Multi);
  // The 2.5 line is left out because columns 12 and 13 already carry it.
  constexpr std::array<std::string_view, 10> lines = {"O 0.5", "U 0.5", "O 1.5", "U 1.5", "O 3.5",
                                                      "U 3.5", "O 4.5", "U 4.5", "GG",    "NG"};
  constexpr std::array<std::string_view, 10> lineFields = {"cotao0", "cotau0", "cotao1", "cotau1", "cotao3",
                                                           "cotau3", "cotao4", "cotau4", "gg",     "ng"};
  // Hidden until "More markets" shows them.
  for (int i = 0; i < 10; ++i) set(52 + i, lineFields[size_t(i)], lines[size_t(i)], S::Family).startShown = false;
  constexpr std::array<std::string_view, 8> values = {"home_val_2", "home_val_3", "home_val_4", "home_val_5",
                                                      "away_val_2", "away_val_3", "away_val_4", "away_val_5"};
  // Columns 62 to 65 are the home values and 66 to 69 the away values, which is why the caption
  // changes at i = 4.
  for (int i = 0; i < 8; ++i) set(62 + i, values[size_t(i)], i < 4 ? "Home" : "Away", S::Family);
  set(70, "customh", "Custom 1", S::Family);
  set(71, "customa", "Custom 2", S::Family);
  constexpr std::array<std::string_view, 10> wdl = {"wdlh1", "wdlh2", "wdlh3", "wdlh4", "wdlh5",
                                                    "wdla1", "wdla2", "wdla3", "wdla4", "wdla5"};
  for (int i = 0; i < 10; ++i) set(72 + i, wdl[size_t(i)], "");
  set(82, "custom3", "Custom 3", S::Family);
  set(83, "custom4", "Custom 4", S::Family);

  // These flags are set after the columns are filled, and a false one keeps a column hidden at the
  // start whatever the setting strings say.
  for (int k : {18, 49, 50}) c[size_t(k - 1)].startShown = false;
  for (int k = 70; k <= 83; ++k) c[size_t(k - 1)].startShown = false;
  for (int k : {7, 14, 21, 48, 62, 63, 64, 65, 66, 67, 68, 69}) c[size_t(k - 1)].resizable = true;
  // Indexes again: columns 14 ("result") and 51 ("lineselect") are the two that cannot be moved.
  c[13].movable = false;
  c[50].movable = false;
  // Stores the reverse of `kMasked` in the columns, so a column finds its own mask character
  // without a search: position 4 marks column 2.
  for (int p = 1; p <= 12; ++p) c[size_t(maskedColumn(p) - 1)].maskPosition = p;
  return c;
}

// The column governed by each mask position, in the order of the mask's characters. Changing the
// order would make saved masks act on other columns.
constexpr std::array<int, 12> kMasked = {51, 21, 48, 2, 3, 4, 19, 20, 15, 16, 17, 18};

}  // namespace

const std::array<UpcomingColumn, kColumns>& upcomingColumns() {
  static const std::array<UpcomingColumn, kColumns> columns = build();
  return columns;
}

const std::array<int, kColumns>& standardOrder() {
  static const std::array<int, kColumns> order = viewOrder(UpcomingView::Normal);
  return order;
}

// Works on a copy, so the shared standard order stays as it is. The swap looks the columns up by
// number, not by place, and needs both to be present, because the search results are used without
// a test for the end.
std::array<int, kColumns> startOrder() {
  std::array<int, kColumns> order = standardOrder();
  auto swapColumns = [&](int a, int b) {
    std::iter_swap(std::find(order.begin(), order.end(), a), std::find(order.begin(), order.end(), b));
  };
  swapColumns(32, 33);  // BpH, BpA
  swapColumns(60, 61);  // GG, NG
  return order;
}

// Only a '0' hides. With the mask "101", position 2 is hidden, while position 7, past its end, is
// shown.
bool maskShows(std::string_view mask, int position) {
  return position < 1 || size_t(position) > mask.size() || mask[size_t(position - 1)] != '0';
}

// Takes positions 1 to 12 only; the index is not checked.
int maskedColumn(int position) { return kMasked[size_t(position - 1)]; }

// The opposite default to `maskShows`: only a '1' turns a slot on, and a slot past the end of the
// string is off. With "101", slot 2 and slot 4 are both off.
bool valueSlotOn(std::string_view flags, int slot) {
  return slot >= 1 && size_t(slot) <= flags.size() && flags[size_t(slot - 1)] == '1';
}

// The tests run from the strongest to the weakest: the start flag, then the mask, then the value
// slots. Column 18 therefore stays hidden even when its mask character is '1'.
bool startVisible(int number, std::string_view mask, std::string_view columnsh, std::string_view columnsa) {
  const UpcomingColumn& c = upcomingColumn(number);
  if (!c.startShown) return false;
  if (c.maskPosition && !maskShows(mask, c.maskPosition)) return false;
  // For a value column the matching slot gives the final answer: the third home value column
  // follows the third character of `columnsh`. Columns in neither list fall through and are shown.
  for (int k = 1; k <= 5; ++k) {
    if (kHomeValueColumns[size_t(k - 1)] == number) return valueSlotOn(columnsh, k);
    if (kAwayValueColumns[size_t(k - 1)] == number) return valueSlotOn(columnsa, k);
  }
  return true;
}

}  // namespace zelkor::upcoming
