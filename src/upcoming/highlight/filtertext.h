#pragma once
// The list filters' dialect of the upcoming list: what the user types into
// the free-text filter box and the custom-column definitions. A text is
// upper-cased whole, its short tokens (COLH1, ODD1, SWONH ...) are
// replaced by the list's fields, and the result is compiled by the
// restricted expression language over the list's layout, with text
// comparisons that ignore case. Nothing typed is ever run as code.
// (`zz_validate_upcoming`)

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/table.h"
#include "football/expression.h"

namespace zelkor::upcoming {

struct FilterToken {
  std::string_view token;        // upper case
  std::string_view replacement;  // lower case, never read as a token again
};

// The 58 tokens in their order of replacement. Streak and place tokens
// read the number their text field begins with (`val(place1)`).
const std::array<FilterToken, 58>& filterTokens();

// The typed text upper-cased with every token replaced, also inside
// longer words and quoted texts.
std::string translateFilter(std::string_view typed);

// Whether the upper-cased text holds one of H A F E O G T P, the letters
// every token and every usable condition holds.
bool hasConditionLetter(std::string_view text);

// Compiles a typed condition (Logical) or custom-column definition
// (Number) over the list's layout. An empty condition is ".T.". The
// custom-column form knows every field and token but the four custom
// columns themselves.
expr::Compiled compileFilter(std::string_view typed, const Schema& list);
expr::Compiled compileCustomColumn(std::string_view typed, const Schema& list);

// 0 when the typed text is a usable condition, 1 when not: empty passes,
// then the letter test, then the translated text must compile as a
// logical condition. No row is read and nothing moves.
int checkFilter(std::string_view typed, const Schema& list);
// The same for a custom-column definition; an empty one is valid and
// leaves its column at 0.
int checkCustomColumn(std::string_view typed, const Schema& list);

// The length limits of the box: a longer text is refused with its message.
inline constexpr int kFilterTypingLimit = 200;
inline constexpr int kFilterApplyLimit = 150;
inline constexpr int kCustomColumnLimit = 250;

}  // namespace zelkor::upcoming
