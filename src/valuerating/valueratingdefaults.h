#pragma once
// The value rating page's saved defaults: one text of exactly 143
// characters under the settings key `ratingv`, 45 whole-number fields of
// three characters and two odds fields of four, in a fixed order.
//
// Every value the page can hold is written in 143 characters: 1000 in a
// three-digit field is "A00", odds of 10 or more keep the decimals that
// fit ("12.0", " 150"). On reading, a field that is no number takes its
// built-in value and a list position the combo lacks gives item 1, so a
// damaged text never costs the user the other fields.

#include <string>
#include <string_view>

#include "data/settings.h"
#include "valuerating/valuerating.h"

namespace zelkor::valuerating {

inline constexpr size_t kRatingvDefaultsLength = 143;
inline constexpr std::string_view kRatingvBuiltIn = kRatingvDefault;

// The text of the saved controls (Save, cmdsavedefault).
std::string encodeRatingvDefaults(const RatingvOptions& o);

// Sets the saved controls of `o` from `text` (Load, cmdloaddefault):
// `cmbmyalerts` always 3, a market of 0 item 1. `leagueItems` is the
// number of items of the league combo. A text of another length changes
// nothing and returns false.
bool decodeRatingvDefaults(std::string_view text, RatingvOptions& o, int leagueItems);

// The options the built-in text gives.
RatingvOptions builtInRatingvOptions(int leagueItems = 1);

}  // namespace zelkor::valuerating
