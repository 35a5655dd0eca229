/*
 * Converts strength-effect texts to whole tenths and back, and supplies the eight stored texts,
 * putting a default where a row is missing or must give way. One codec, built on first use, serves
 * both directions, so reading and writing share one layout. The key table is indexed by Vector, so
 * its order must stay that of the enum and of the array readVectors returns.
 */
#include "ratingmaker/vectors.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zelkor::ratingmaker {

namespace {

constexpr std::string_view kPlus = "-3.0+2.0+1.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0";
constexpr std::string_view kMinus = "+3.0-2.0-1.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0";
constexpr std::string_view kZeros = "+0.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0";

// The away defence pair has the home defence pair's defaults the other
// way round: more defence of the away side, fewer home goals.
constexpr std::array<VectorKey, kVectors> kKeys = {{
    {"Ratinghap", kPlus},
    {"Ratingham", kMinus},
    {"Ratinghdp", kPlus},
    {"Ratinghdm", kMinus},
    {"Ratingaap", kPlus},
    {"Ratingaam", kMinus},
    {"Ratingadp", kMinus},
    {"Ratingadm", kPlus},
}};

}  // namespace

const std::array<VectorKey, kVectors>& vectorKeys() { return kKeys; }

const football::SlotCodec& vectorCodec() {
  static const football::SlotCodec codec = [] {
    std::vector<football::SlotField> fields;
    // Field starts count from 1: k = 0 covers characters 1 to 4, k = 9 characters 37 to 40.
    for (int k = 0; k < 10; ++k) fields.push_back({4 * k + 1, 4, football::SlotEncoding::SignedTenth, -9.9, 9.9});
    return football::SlotCodec(std::move(fields));
  }();
  return codec;
}

Tenths vectorTenths(std::string_view text) {
  Tenths out{};
  const football::SlotCodec& codec = vectorCodec();
  for (size_t k = 0; k < out.size(); ++k) {
    const football::SlotRead r = codec.field(text, k);
    // An out-of-range number is still a number and is kept; other problems leave the 0 from the
    // initialisation. Rounding matters because a product just below a whole number would lose a
    // tenth in a plain cast.
    if (r.ok() || r.problem == football::SlotRead::Problem::OutOfRange) out[k] = int(std::llround(r.value * 10));
  }
  return out;
}

std::string vectorText(const Tenths& tenths) {
  std::array<double, 10> values{};
  // The clamp keeps each value inside the codec's limits, which the dereference of the encoded
  // result relies on: -120 is written as -9.9.
  for (size_t k = 0; k < values.size(); ++k) values[k] = std::clamp(tenths[k], -99, 99) / 10.0;
  return *vectorCodec().encode(values);
}

bool vectorNeedsDefault(Vector v, std::string_view trimmedValue) {
  // kMinus gives way only under kAdm, whose default is kPlus; for kHam, kHdm, kAam and kAdp it is
  // the default itself.
  return trimmedValue == kZeros || (v == kAdm && trimmedValue == kMinus);
}

std::array<std::string, kVectors> readVectors(SettingsStore& settings) {
  std::array<std::string, kVectors> out;
  for (size_t i = 0; i < kKeys.size(); ++i) {
    const VectorKey& k = kKeys[i];
    const SettingsStore::Read row = settings.settingsread(k.key);
    if (!row.found) {
      out[i] = settings.settingsensure(k.key, k.defaultValue);
    } else if (vectorNeedsDefault(Vector(i), row.value)) {
      settings.settingsupdate(k.key, k.defaultValue);
      out[i] = std::string(k.defaultValue);
    } else {
      out[i] = row.value;
    }
  }
  return out;
}

}  // namespace zelkor::ratingmaker
