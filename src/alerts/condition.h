#pragma once
// One condition of an early alert (an AlertCriterionCode): sixteen digits
// at fixed positions, zero-padded to their widths:
//
//   position  1     enabled flag, "1" on
//             2     variant: the position of the item in the condition's list
//             3     venue: 1 "Home & Away", 2 "Home", 3 "Away" (of the judged team)
//             4-5   minute from    6-7  minute to (01 and 90: the final score)
//             8-10  value from     11-13 value to (both inside the range)
//             14    count mode: 1 "Percent of games", any other the number of games
//             15-16 last games N (50: every game of the season so far, at most 50)
//
// A part is read as the whole number its digits spell; a part without
// digits reads 0, so a blank code is a condition that is off. The code
// holds whatever digits were written: the reader takes them as they are and
// the evaluation (evaluation.h) decides what an odd value means.
//
// Beside it the nine conditions of a side as data, in the fixed order of
// their numbers (1 won, 2 draw, 3 lost, 4 over, 5 under, 6 scored,
// 7 conceded, 8 GG, 9 NG): the stem of their controls, their fields in
// `earlyalerts` and in the result tables, the letter of their result
// column, their variant list and the page defaults.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "football/markets.h"

namespace zelkor::alerts {

inline constexpr int kCodeLength = 16;
// Nine conditions for the home team, then the same nine for the away team.
inline constexpr int kSideConditions = football::kAlertConditions;
inline constexpr int kAlertCodes = 2 * kSideConditions;

struct AlertCondition {
  bool enabled = false;
  int variant = 1;
  int venue = 1;
  int minuteFrom = 1, minuteTo = 90;
  int valueFrom = 0, valueTo = 100;
  int countMode = 1;
  int lastGames = 10;

  // The code's parts (the code trimmed first); an enabled part other than
  // 1 is off.
  static AlertCondition read(std::string_view code);
  // The sixteen digits; nullopt when a part does not fit its width (a
  // negative number, a minute of three digits).
  std::optional<std::string> code() const;
  // The window is the whole match: its goals are the final score.
  bool wholeMatch() const { return minuteFrom == 1 && minuteTo == 90; }
  bool percent() const { return countMode == 1; }
  friend bool operator==(const AlertCondition&, const AlertCondition&) = default;
};

// The enabled flag of a stored code: its first character, trimmed, is "1".
bool codeEnabled(std::string_view code);

// ---- the nine conditions ----
struct ConditionInfo {
  int number;                  // 1-9
  std::string_view stem;       // "won": chkwon, cmbwonyesno, spnwonminute1 ...
  std::string_view homeField;  // `wonh` of `earlyalerts`
  std::string_view awayField;  // `wona`
  std::string_view homeResult; // `whh` of the result tables
  std::string_view awayResult; // `wah`
  std::string_view letter;     // the result column's caption: "W"
  std::span<const std::string_view> variants;  // item n is variant n
  int defaultVariant;
  std::string_view defaultCode;  // the pages' defaults: "0110190000100110"
};
const std::array<ConditionInfo, kSideConditions>& alertConditions();
// Condition 1-9; a Failure outside.
const ConditionInfo& alertCondition(int number);

// Code k (0-based) of a record: 0-8 the home conditions 1-9, 9-17 the
// away ones. Its condition number, side and fields.
inline int conditionOfCode(int k) { return k % kSideConditions + 1; }
inline bool awayCode(int k) { return k >= kSideConditions; }
std::string_view codeField(int k);    // `wonh` ... `ngh`, `wona` ... `nga`
std::string_view resultField(int k);  // `whh` ... `nhh`, `wah` ... `nah`

// The 18 codes of a new alert: the page defaults.
std::array<std::string, kAlertCodes> defaultCodes();

// ---- selection flags of the result columns ----
// One per condition column, in code order: true for the "1" flag (the
// column takes part in the result filter). Reading an alert sets each to
// its condition's enabled flag; a header click turns "0" into "1" and
// anything else into "0" (flip()).
using SelectionFlags = std::array<bool, kAlertCodes>;
SelectionFlags selectionFlags(std::span<const std::string> codes);
inline void flip(SelectionFlags& flags, int k) { flags[size_t(k)] = !flags[size_t(k)]; }

}  // namespace zelkor::alerts
