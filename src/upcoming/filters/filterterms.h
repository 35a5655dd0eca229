#pragma once
// The Filters tab's four tabs (Place, ELO, Odds, Form) as data: their
// boxes, spinners, captions and the condition each ticked box adds, and
// what Apply makes of them. A tab's Apply captures its spinners into the
// program-wide bounds (`vphomeposition1` ...), builds the tab's term from
// those bounds alone (so a term always says what its last Apply saw) and
// keeps it in `vpfiltru1` .. `vpfiltru4`; the four terms joined are
// `vpfiltru`, which the page ANDs to the highlight filter and installs.
// The terms are expressions of the restricted language: the numbers in
// them are written here, never typed by a user.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/programstate.h"
#include "data/table.h"

namespace zelkor::upcoming {

enum class FilterTab { Place = 0, Elo = 1, Odds = 2, Form = 3 };
inline constexpr int kFilterTabs = 4;
inline constexpr std::array<FilterTab, kFilterTabs> kAllFilterTabs = {FilterTab::Place, FilterTab::Elo, FilterTab::Odds,
                                                                     FilterTab::Form};

using FilterBounds = ProgramState::UpcomingFilter;
using FilterBound = std::variant<int FilterBounds::*, double FilterBounds::*>;

// A spinner of a tab: the arrows' range, the typed limits (a typed value
// outside them is set to the nearer one), step, decimals, start value,
// and the bound its value is captured in.
struct FilterSpinner {
  std::string_view name;
  double low, high;
  double typedLow, typedHigh;
  double step;
  int decimals;
  double start;
  FilterBound bound;
  double clamp(double v) const { return v < typedLow ? typedLow : v > typedHigh ? typedHigh : v; }
};

// A box: ticked, it adds `subject` between its two spinners' bounds (or
// at least the first one's, for `atLeast`). The subject names the table
// choice's place fields as {H} and {A}, and the chosen lines' fields as
// {O} and {U}.
struct FilterBox {
  std::string_view name;
  std::string_view caption;
  std::string_view subject;
  int spinner1, spinner2;  // positions in the tab's spinners; spinner2 -1 for atLeast
  bool atLeast = false;
  std::string_view lineChooser;  // "cmbover" / "cmbunder" on the Odds tab
};

struct FilterTabLayout {
  std::string_view name;    // "Place", "ELO", "Odds", "Form": the tab's caption
  std::string_view object;  // "Page1" .. "Page4"
  std::vector<FilterBox> boxes;
  std::vector<FilterSpinner> spinners;
};
const FilterTabLayout& filterTabLayout(FilterTab tab);

// The Odds tab's lines: positions 1-5 of "0.5" .. "4.5"; 3 is "2.5".
inline constexpr std::array<std::string_view, 5> kLineItems = {"0.5", "1.5", "2.5", "3.5", "4.5"};
inline constexpr int kStartLine = 3;

// What one tab's controls show at its Apply.
struct FilterTabControls {
  std::vector<bool> ticked;    // by box
  std::vector<double> values;  // by spinner
  int placeTable = 1;          // Place: 1 "Total table", 2 "H vs A tables"
  int overLine = kStartLine, underLine = kStartLine;  // Odds: 1-5
  // The controls as the program starts: nothing ticked, the start values.
  static FilterTabControls start(FilterTab tab);
  bool anyTicked() const;
};

// `vpfiltru1` .. `vpfiltru4`.
std::string& tabTerm(FilterBounds& b, FilterTab tab);
const std::string& tabTerm(const FilterBounds& b, FilterTab tab);

// Apply's steps 1 to 3: the spinners captured (also those of unticked
// boxes), the tab's term built from the captured bounds and stored, and
// `vpfiltru` built again from the four terms. Gives the tab's term.
std::string applyFilterTab(FilterBounds& b, FilterTab tab, const FilterTabControls& c);

// The four stored terms, Place first, joined by " AND ".
std::string combinedFilter(const FilterBounds& b);

// The rows of `list` for which `term` holds, all rows looked at (the
// tab's count, ignoring every other filter). `known` are records already
// known to pass, the rows a filter that includes the term shows: they are
// counted without evaluating the term again. A term that does not compile
// is refused (a Failure of the kind Refusal).
int countPassing(const Table& list, std::string_view term, std::span<const int> known = {});

// The tab's caption: its name when no box was ticked, else the name, a
// blank, the count in 3 characters, "/", the total in 3 ("Place  12/240",
// "***" for a number over 999); `bold` tells the look.
struct TabCaption {
  std::string text;
  bool bold = false;
};
TabCaption filterTabCaption(FilterTab tab, bool anyTicked, int count, int total);

}  // namespace zelkor::upcoming
