#pragma once
// Numbers and dates in the text form that xBase files hold.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelkor::numfmt {

// 10 to the power d.
double powerOfTen(int d);

// Rounds half away from zero to `decimals` places, as xBase stores numbers.
double roundTo(double v, int decimals);

// The value a field of that width and decimals stores for v (rounded as
// roundTo does); false when its text would not fit the width. Agrees with
// format() without writing the text.
bool fit(double v, int width, int decimals, double& stored);

// Writes v right-aligned into out[0..width) with `decimals` places; false
// when it does not fit (out then holds no meaningful text).
bool format(double v, int width, int decimals, char* out);
// format() of k / 10^decimals (decimals >= 0) from the whole number k
// itself, without the double: the same text, for the writers of narrow
// number columns.
bool formatScaled(int64_t k, int width, int decimals, char* out);

// Reads a numeric field's text (blanks, sign, digits, point, exponent);
// blanks or garbage read as 0.
double parse(const char* p, int width);

// The whole number a text starts with, as xBase reads a number from text:
// leading blanks, a sign, digits; anything else ends the number, and
// nothing readable is 0 (places and rounds are stored as such text); a
// number beyond an int's range reads as the nearer end of it.
int integerOf(std::string_view text);

// Trimmed text of v as the field would hold it.
std::string text(double v, int width, int decimals);

// The number of a caption, label or list line, as xBase's STR() writes it:
// v rounded to `decimals` places and right-aligned in `width` characters
// with leading blanks; a value too wide keeps fewer decimals (rounded
// again), and one whose whole part does not fit fills the width with
// asterisks. str(1.85, 6, 3) is " 1.850", str(123.45, 5, 2) "123.5",
// str(123456, 5, 2) "*****".
std::string str(double v, int width, int decimals = 0);

}  // namespace zelkor::numfmt
