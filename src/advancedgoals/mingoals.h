#pragma once
// The Min&Goals code of the expression box: the current minute and the
// goal sequence typed as one short code, read into the six result
// conditions it stands for. A pure reader: the window sets its rows from
// what it returns.
//
// - "mm" then the sequence of goals, each "1" (home) or "2" (away):
//   row 1 the score 0-0 at minute mm; each of the first six goals k sets
//   row k to the running score ("2-1") at any minute of 1..mm.
// - "mm", the sequence, "M", one two-digit minute per goal, optionally
//   "I" and a half-width w (1-9): row k "H scored 1" or "A scored 1" at
//   any minute of t-w..t+w, the window held to 1-90.
// Anything else is a fault, and every row stays reset (unticked, "0-0",
// tested at the end minute, 1-90).

#include <array>
#include <string>
#include <string_view>

namespace zelkor::advancedgoals {

struct MinGoalsRow {
  bool on = false;
  std::string entry = "0-0";  // the caption of the result-condition entry
  bool anytime = false;
  int start = 1, end = 90;
};

struct MinGoalsCode {
  bool ok = false;
  int minute = 0;
  std::array<MinGoalsRow, 6> rows;  // reset rows when !ok
};

// Reads the trimmed text.
MinGoalsCode readMinGoalsCode(std::string_view text);

}  // namespace zelkor::advancedgoals
