#pragma once
// Fixed-position records: the saved slots and defaults of the pages are
// texts of zero-padded numbers, each field at a fixed position and width
// ("0101101.5009.95..."). A codec declares its fields once, by position,
// width, encoding and range, and both writes and reads them; every saved
// slot of the program is a layout of it.
//
//   const SlotCodec codec({{1, 2, SlotEncoding::Whole, 1, 89}, {3, 5, SlotEncoding::Odds, 1, 30}});
//   std::optional<std::string> text = codec.encode({7, 9.95});  // "0709.95"
//   SlotRead r = codec.field(text, 1);                          // 9.95

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor::football {

enum class SlotEncoding {
  Whole,     // a whole number, zero-padded to the width ("07", "1000"); width 1 a digit
  Odds,      // two decimals, zero-padded to the width ("01.50", "12.00")
  Flag,      // one character, "0" or "1"
  // Two characters: 0-99 zero-padded ("05"), 100-359 with a capital
  // letter for the tens ("A0" = 100, "C0" = 120, "Z9" = 359) and 360-619
  // with a small one ("a0" = 360, "z9" = 619), so a field whose range
  // passes 99 keeps its width. A field whose range stops at 99 refuses
  // more, as any field does outside its range.
  TwoDigit,
  // Two decimals right-aligned in blanks (" 0.50", "  30.00"); a value too
  // wide keeps fewer decimals ("-1000.0" in 7). Read back with any number
  // of decimals and a leading minus.
  Number,
  // A sign and one decimal, zero-padded to the width ("+3.0", "-2.0" in
  // 4): "+" for zero and above, "-" below, the sign of the value rounded
  // to its tenth, so -0.04 is "+0.0". Read back with a leading "+" or "-".
  SignedTenth,
  // One character: 0-9 as a digit, 10-35 as a capital letter ("A" = 10,
  // "G" = 16), so a list position past 9 keeps a one-character field.
  OneChar,
};
inline constexpr int kTwoDigitMax = 619;

struct SlotField {
  int position = 1;  // of its first character, 1-based
  int width = 1;
  SlotEncoding encoding = SlotEncoding::Whole;
  double low = 0, high = 0;  // the values the field may hold, inclusive
};

// A field read back: its value, or why it cannot be.
struct SlotRead {
  enum class Problem { None, Missing, NotANumber, OutOfRange };
  double value = 0;  // also set for OutOfRange: the number read
  Problem problem = Problem::None;
  bool ok() const { return problem == Problem::None; }
};

class SlotCodec {
 public:
  explicit SlotCodec(std::vector<SlotField> fields);

  const std::vector<SlotField>& fields() const { return fields_; }
  // The length of a whole record: up to the end of its last field.
  int length() const { return length_; }

  // The record of `values` (one per field, in order); nullopt when a value
  // lies outside its field's range or does not fit its width, and then
  // nothing is written.
  std::optional<std::string> encode(std::span<const double> values) const;
  // Field i (0-based) of a record, read by its numeric value.
  SlotRead field(std::string_view record, size_t i) const;
  // Every field, or the first that does not read (its index in `bad`).
  struct Decoded {
    std::vector<double> values;
    std::optional<size_t> bad;
    SlotRead::Problem problem = SlotRead::Problem::None;
  };
  Decoded decode(std::string_view record) const;

 private:
  std::vector<SlotField> fields_;
  int length_ = 0;
};

}  // namespace zelkor::football
