#pragma once
// The options of the settings page's "Settings 1", "Settings 2",
// "Connection settings" and "Language" tabs as one table of data: for each
// control its settings key, its program-wide variable, the form in which
// the value is stored, the range of its values and whether a change may
// add a missing row. The tabs are built from the table, and one routine
// stores every option; the colours follow as a second, smaller table.
//
//   const OptionRow& row = optionRow("spnpozmax");
//   int shown = optionValue(ctx, row);        // the control's set-up
//   applyOption(ctx, row, typedValue);        // the user's change

#include <span>
#include <string>
#include <string_view>

#include "data/context.h"

namespace zelkor::settings {

// How a value goes into the store.
enum class StoredForm {
  Digits,     // the number as it is: "2", "13", "27"
  Width4,     // right-aligned in four characters: "  50", "-100", "   5"
  Width2,     // right-aligned in two characters: " 7", "50"
  YesNo,      // "YES" for 1, "NO" for 0
  TwoDigits,  // with a leading zero: "01", "02", "03"
};

// The kind of control, for the tab that builds it.
enum class ControlKind { OptionGroup, Combo, Spinner, CheckBox };

struct OptionRow {
  const char* control;   // the control's name; `Container2.Optiongroup1` where names repeat
  const char* tab;       // the caption of its tab
  ControlKind kind;
  const char* key;       // settings key
  StoredForm form;
  int low, high;         // the values a change may store (typed values are held to them)
  int step;              // spinners: the step of the arrows
  int arrowHigh;         // spinners: the highest value the arrows reach (0: `high`)
  bool addsRow;          // a change adds a missing row; otherwise it replaces only an existing one
  int missingValue;      // shown when the row is missing (0: no choice shown)
  // The variable the change sets (none for the connection type, which the
  // update run reads from the store).
  int& (*number)(ProgramState&);
  std::string& (*text)(ProgramState&);
};

std::span<const OptionRow> optionRows();
// The row of a control; a Failure for a name that is no option.
const OptionRow& optionRow(std::string_view control);

// The stored text of a value.
std::string storedText(const OptionRow& row, int value);
// A value held to the row's range.
int clampOption(const OptionRow& row, int value);

// The control's set-up: the number its row holds, or `missingValue` when
// the row is missing. Check boxes of "YES"/"NO" rows read 1 or 0.
int optionValue(const Context& ctx, const OptionRow& row);
// The user's change: the value held to the range, stored (the row added
// when missing only where the row allows it), and the variable set. True
// when the store took the value.
bool applyOption(Context& ctx, const OptionRow& row, int value);

// ---- the tutorial language ----
// The language list's choice: the stored position 1 to 3, or 0 (no
// choice shown) for any other value.
int languageChoice(const Context& ctx);
// Stores the position ("01" to "03"; a position outside 1 to 3 counts as
// 1, the row added when missing) and sets `vplanguage`.
void chooseLanguage(Context& ctx, int position);

// ---- colours ----
struct ColourRow {
  const char* button;    // `cmdcolourwon` ...
  const char* sample;    // `shpcolourwon` ..., or the label of "123.56"
  const char* key;
  const char* byDefault;  // as the defaults are written, without blanks
  std::string& (*text)(ProgramState&);
};
std::span<const ColourRow> colourRows();
const ColourRow& colourRow(std::string_view button);

// The colour a variable holds (its default when the text is no colour).
Rgb colourOf(const Context& ctx, const ColourRow& row);
// A colour chosen: stored blank-padded under the row's key (added when
// missing) and the variable set to the stored text.
void storeColour(Context& ctx, const ColourRow& row, const Rgb& colour);
// Every colour back to its default, in the table's order.
void resetColours(Context& ctx);

// ---- the account on the maker's server ----
// The account name: stored under `UserName` and set in `vpusername`.
void setAccountName(Context& ctx, std::string_view name);
// The account password, kept only as a secret (never in the store); an
// empty password removes it.
void setAccountPassword(Context& ctx, std::string_view password);
bool hasAccountPassword(Context& ctx);

}  // namespace zelkor::settings
