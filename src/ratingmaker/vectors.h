#pragma once
// The eight strength-effect vectors: what one step of 5 % of a team's
// attack or defence adds to the shares of 0 to 9 goals. Each is a text of
// ten fields of four characters ("-3.0+2.0+1.0+0.0..."), field k the
// percentage points for k goals, stored under its settings key.
//
// In memory a vector is ten whole tenths. A field not reached, or not a
// number, reads 0; one beyond the dialog's ±9 reads as it stands. Written
// back, each value is a sign and one decimal ("+0.0" for zero).

#include <array>
#include <string>
#include <string_view>

#include "data/settings.h"
#include "football/slotcodec.h"

namespace zelkor::ratingmaker {

inline constexpr int kVectors = 8;
// The vectors in the order the load step reads them: home attack plus and
// minus, home defence plus and minus, away attack plus and minus, away
// defence plus and minus.
enum Vector : int { kHap, kHam, kHdp, kHdm, kAap, kAam, kAdp, kAdm };

struct VectorKey {
  std::string_view key;           // "Ratinghap"
  std::string_view defaultValue;  // 40 characters
};
const std::array<VectorKey, kVectors>& vectorKeys();

// The vector's layout: ten SignedTenth fields of four characters, -9.9 to
// +9.9.
const football::SlotCodec& vectorCodec();

using Tenths = std::array<int, 10>;
// Field by field.
Tenths vectorTenths(std::string_view text);
// Each value held to ±99 tenths, the most four characters hold.
std::string vectorText(const Tenths& tenths);

// Whether a stored vector gives way to its key's default: ten zeros, and
// under `Ratingadm` also the minus form "+3.0-2.0-1.0+0.0...".
bool vectorNeedsDefault(Vector v, std::string_view trimmedValue);

// The load step's read of the eight vectors from the settings store: a
// row of ten zeros (or, under `Ratingadm`, "+3.0-2.0-1.0+0.0..."), the
// first row of its key, is replaced by the default; a missing key gets a
// row with its default. Only these two repairs write. The texts as
// stored, trimmed.
std::array<std::string, kVectors> readVectors(SettingsStore& settings);

}  // namespace zelkor::ratingmaker
