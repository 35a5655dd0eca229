#pragma once
// The header clicks of the upcoming grid: which order each click asks
// for, the per-header states and cycle counters, and the re-sort of the
// list itself. A sort puts the stored records in the new order in memory
// (one stable permutation applied to every field), so every later reader
// of the list meets it; the list's filter is lifted for the sort and the
// same condition installed again, so the same rows stay hidden. No sort
// touches a file.

#include <array>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "upcoming/grid/columns.h"
#include "upcoming/listfilter.h"

namespace zelkor::upcoming {

enum class SortDirection { Unsorted, Descending, Ascending };

// The six counts of an "H2H FT/HT" text ("3- 2- 1/ 1- 4- 1") or the two of
// an "H2H O/U" one ("4/ 6"), whatever their width; a count without digits
// reads 0, a missing one too.
std::array<int, 6> headToHeadCounts(std::string_view h2h);
// The whole number a text begins with, blanks before it skipped; 0 when
// there is none ("12 (5)" is 12, "9  " is 9).
int leadingNumber(std::string_view text);

class HeaderSorts {
 public:
  struct Outcome {
    bool sorted = false;         // the list was re-sorted: first row current
    bool standardOrder = false;  // the columns go back to the standard order
    bool multiChanged = false;   // "M" switched; `multiselection` tells how
  };

  // What a click reads and changes beyond the list: the advanced
  // statistics choice (1-6) and the multi-selection switch.
  struct Page {
    int advancedChoice = 1;
    bool* multiselection = nullptr;
  };

  // One header click on column `number` (1-83).
  Outcome click(int number, Table& list, ListFilter& filter, Page page);

  // Every calculation of the list starts the place cycles again.
  void resetPlaces() { places_ = {0, 0}; }
  // The grid's install sets the "Result" counter back to 0.
  void resetResult() { result_ = 0; }

  SortDirection direction(int number) const { return family_[size_t(number - 1)]; }
  int resultCounter() const { return result_; }
  int advancedCounter() const { return advanced_; }
  int placeCounter(bool home) const { return places_[home ? 0 : 1]; }

 private:
  std::array<SortDirection, kColumns> family_{};
  int result_ = 0, advanced_ = 0;
  std::array<int, 2> places_{0, 0};
};

// The order a family sort of `number` in `direction` gives over every
// record of the list (stable: ties keep their stored order).
std::vector<int> familyOrder(const Table& list, int number, bool descending);
// The order by a numeric key per record (key[rec - 1]), stable.
std::vector<int> keyOrder(const std::vector<double>& key, bool descending);

// The multi-selection switched off: every row of the list unselected,
// the filter and the rows it shows kept.
void multiSelectionOff(Table& list, ListFilter& filter, bool& multi);

}  // namespace zelkor::upcoming
