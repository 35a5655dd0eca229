#pragma once
// The upsets page's saved default: the definition controls as one text of
// 66 characters of fixed-position fields, kept in the settings store under
// `upsetsdefault` and in `vpupsetsdefault` while the program runs.
//
// Positions: 1-2 league, 3-4 kind, 5 odds box, 6-10 and 11-15 its window
// ("01.50"), 16 over box, 17-26 its window, 27 under box, 28-37 its window,
// 38-39 and 40-41 the seasons, 42 rounds box, 43-46 its window, 47 home
// ELO box, 48-55 its window ("1000"), 56 away ELO box, 57-64 its window,
// 65 and 66 the two show options. Every field is read by its numeric value.

#include <string>
#include <string_view>

#include "upsets/upsets.h"

namespace zelkor::upsets {

inline constexpr int kUpsetsDefaultLength = 66;

// The text of the controls.
std::string encodeUpsetsDefault(const UpsetsOptions& o);
// The controls of a saved text; `leagues` is the length of the league
// list. A field its control cannot take gives way:
// a list position outside its list takes the list's first item, a number
// outside a spinner's range the nearer bound, and a field that is no number
// (or is missing) the built-in default's value.
UpsetsOptions decodeUpsetsDefault(std::string_view text, int leagues);
// The built-in default ("0101101.0001.50...": first league and kind, the
// odds window on at 1.00 to 1.50, both seasons at "2019/2020").
UpsetsOptions builtInUpsetsDefault(int leagues);

// Settings key, and "Save as default": the text written to the store and
// to `vpupsetsdefault`.
inline constexpr std::string_view kUpsetsDefaultKey = "upsetsdefault";
void saveUpsetsDefault(Context& ctx, const UpsetsOptions& o);

}  // namespace zelkor::upsets
