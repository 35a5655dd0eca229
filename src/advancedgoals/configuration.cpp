/*
 * Turns a saved configuration into one fixed-width text and back. A single list of field widths,
 * encodings and ranges feeds one codec, which both directions use, so writing and reading agree on
 * every position. The name simply follows the control values, with no length stored for it. Two
 * helpers build the settings key and hold a typed name to the limit that encoding enforces.
 */
#include "advancedgoals/configuration.h"

#include <cstdio>

#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

using football::SlotEncoding;
using football::SlotField;

// The order of the calls is the order of the values and must match the `cfg` indexes. Inserting or
// resizing a field shifts the later ones, and texts already stored would be misread.
std::vector<SlotField> configurationFields() {
  std::vector<SlotField> f;
  auto add = [&](int width, SlotEncoding e, double low, double high) {
    // Positions are 1-based and follow from the field before: the source takes 1-2, so the first
    // season starts at 3.
    const int at = f.empty() ? 1 : f.back().position + f.back().width;
    f.push_back({at, width, e, low, high});
  };
  const auto two = [&](double low, double high) { add(2, SlotEncoding::TwoDigit, low, high); };
  const auto digit = [&](double low, double high) { add(1, SlotEncoding::Whole, low, high); };
  const auto odds = [&] { add(5, SlotEncoding::Number, 1, 30); };
  const auto oddsFilter = [&] {
    add(1, SlotEncoding::OneChar, 1, 16);
    odds();
    odds();
  };
  two(1, football::kTwoDigitMax);  // cmbtara: 24 + L at most, checked against the list on load
  add(4, SlotEncoding::Whole, 1900, 2100);
  add(4, SlotEncoding::Whole, 1900, 2100);
  digit(0, 1);
  for (int k = 0; k < 4; ++k) two(1, 24);
  digit(1, 4);
  for (int side = 0; side < 2; ++side) {
    two(1, 99);  // a position in the source league's teams
    add(4, SlotEncoding::Whole, 1000, 3000);
    add(3, SlotEncoding::Whole, 1, 500);
  }
  oddsFilter();
  oddsFilter();
  for (int k = 1; k <= 5; ++k) {
    digit(0, 1);
    digit(1, 3);
    digit(1, 3);
    digit(1, 2);
    for (int m = 0; m < 4; ++m) two(1, 90);
  }
  for (int r = 1; r <= 3; ++r) {
    digit(0, 1);
    two(1, 125);
    two(1, 90);
  }
  two(1, 90);
  digit(1, 3);
  oddsFilter();
  return f;
}

}  // namespace

const football::SlotCodec& agsConfigurationCodec() {
  static const football::SlotCodec codec(configurationFields());
  return codec;
}

std::optional<std::string> encodeConfiguration(const AgsConfiguration& c) {
  const std::string_view name = text::trim(c.name);
  if (name.size() < 3 || name.size() > 20) return std::nullopt;
  std::optional<std::string> out = agsConfigurationCodec().encode(c.values);
  if (!out) return std::nullopt;
  return *out + std::string(name);
}

std::optional<AgsConfiguration> decodeConfiguration(std::string_view stored) {
  if (stored.size() < size_t(kAgsConfigurationLength)) return std::nullopt;
  const football::SlotCodec::Decoded d = agsConfigurationCodec().decode(stored);
  if (d.bad) return std::nullopt;
  AgsConfiguration c;
  c.values = d.values;
  // The 3-20 limit is not applied on reading: a text of exactly 149 characters gives an empty
  // name.
  c.name = std::string(text::trim(stored.substr(size_t(kAgsConfigurationLength), 50)));
  return c;
}

std::string configurationKey(int slot) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "advancedgoals%02d", slot);
  return buf;
}

std::string nameWithin20(std::string_view t, bool* cut) {
  const std::string_view name = text::trim(t);
  const bool over = name.size() > 20;
  if (cut) *cut = over;
  if (!over) return std::string(t);
  // The cut can fall right after a blank, so the result may be shorter than 20 characters.
  return std::string(text::trimRight(name.substr(0, 20)));
}

}  // namespace zelkor::advancedgoals
