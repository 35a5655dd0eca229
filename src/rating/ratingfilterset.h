#pragma once
// The saved-filters panel's rules over `filterrating` (slot 47), without
// widgets: the editor's nine lists (their texts, and an item position to
// its stored value and back), the duplicate test, the changes of one row,
// the whole-table rewrites, and the row colour of a backtested filter.
//
// A delete, the "League" sort and a load rewrite the table and its memo
// file as one group (Table::replaceContent): a failure at any step leaves
// the old file whole. Add, Modify and Activate change one record in one
// write.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "platform/colour.h"

namespace zelkor::rating {

// ---- the editor's lists; item 1 of every list is "Select" ----
inline constexpr int kSelectItem = 1;
inline constexpr std::string_view kSelectText = "Select";
inline constexpr double kHighestOdds = 10.0;   // `cmbodds`
inline constexpr double kHighestOdds2 = 15.0;  // `cmbodds2`

// The items after "Select": "  1%" .. "100%"; " 1.00" .. up to `highest`
// in steps of 0.05; "  0" .. "100" in steps of 5.
std::vector<std::string> probabilityItems();
std::vector<std::string> oddsItems(double highest);
std::vector<std::string> minValueItems();

// Item positions and stored values, both ways. A value maps to the nearest
// item and is held to the list's items, so 2.00 is item 22 whatever the
// rounding of the stored number.
int probabilityOfItem(int item);             // item − 1
int itemOfProbability(double probability);   // 2 .. 101
double oddsOfItem(int item);                 // 0.95 + 0.05 × (item − 1)
int itemOfOdds(double odds, double highest); // 1 + (odds − 0.95) / 0.05
int minValueOfItem(int item);                // 5 × (item − 2)
int itemOfMinValue(double minValue);         // minValue / 5 + 2

// `cmbleague`'s items from item 3 on: one per row of `campionate`, in
// record order.
struct LeagueItem {
  std::string text;  // "country-league", both trimmed
  std::string code;  // `cod`
};
std::vector<LeagueItem> leagueItems(const Table& campionate);
inline constexpr std::string_view kAllLeaguesText = "All leagues";

// The editor as item positions (1 = "Select") and the spinner's value.
struct FilterEditor {
  int league = kSelectItem, bet = kSelectItem;
  int probabilityLow = kSelectItem, probabilityHigh = kSelectItem;
  int oddsLow = kSelectItem, oddsHigh = kSelectItem;
  int value = kSelectItem;  // 2 "Odds with value", 3 "All odds"
  int minValue = kSelectItem;
  int gameType = kSelectItem;
  int trust = 10;
  // The lists back to "Select"; the spinner keeps its value.
  void clearLists();
  friend bool operator==(const FilterEditor&, const FilterEditor&) = default;
};

// One filter's stored settings.
struct SavedFilter {
  std::string league;     // the league item's text
  std::string codleague;  // "9999" for every league
  std::string codsteag;   // "99" for every league
  std::string bet;
  int probabilityLow = 0, probabilityHigh = 0;
  double oddsLow = 0, oddsHigh = 0;
  std::string value;  // "value" or " "
  int minValue = 0;
  std::string gameType;
  int trust = 0;
  bool active = true;
};

// The editor's settings, or nullopt while a list shows "Select" (or an
// item lies outside its list).
std::optional<SavedFilter> readEditor(const FilterEditor& editor, const std::vector<LeagueItem>& leagues);
// What a click on row `rec` puts in the editor. A text that is no item of
// its list (a league renamed since) shows "Select".
FilterEditor editorOf(const Table& filters, int rec, const std::vector<LeagueItem>& leagues);
// The filter stored in row `rec`.
SavedFilter savedFilterOf(const Table& filters, int rec);

// The first row with the same ten settings (league text, market, both
// probability bounds, both odds bounds, value, least value, game type and
// trust); 0 when none.
int findSameFilter(const Table& filters, const SavedFilter& f);

// Appends an active filter with empty backtest figures; its record.
int addFilter(Table& filters, const SavedFilter& f);
// Overwrites row `rec`'s settings and makes it active; the backtest
// figures stay.
void modifyFilter(Table& filters, int rec, const SavedFilter& f);
// Flips `activ` of row `rec`.
void flipActive(Table& filters, int rec);
// Removes row `rec` for good, the others keeping their order.
void deleteFilter(Table& filters, int rec);
// Orders the table by `codleague`, every league's filters together in code
// order and the "All leagues" filters last; ties keep their order. The
// order is stored.
void sortFiltersByLeague(Table& filters);
// Replaces every filter by `rows`, their backtest figures empty.
void replaceFilters(Table& filters, const std::vector<SavedFilter>& rows);

// The row colour of a filter by its backtest `profit`: white at exactly 0
// (also never backtested), green above 5, red below −5, yellow otherwise.
Rgb filterRowColour(double profit);

}  // namespace zelkor::rating
