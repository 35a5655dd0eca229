/*
 * Writes and reads fixed-position records from one list of field descriptions. encode() starts
 * from a string of zeros and overwrites each field's slice, giving up at the first value that does
 * not fit. field() cuts the same slice out again and parses it by the field's encoding, and
 * decode() runs field() over the list until one fails. The only state is the list and the length
 * worked out from it.
 */
#include "football/slotcodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/numfmt.h"

namespace zelkor::football {

SlotCodec::SlotCodec(std::vector<SlotField> fields) : fields_(std::move(fields)) {
  // The furthest end of any field, so the list need not be in order of position: width 2 at 1 and
  // width 5 at 3 give 7.
  for (const SlotField& f : fields_) length_ = std::max(length_, f.position - 1 + f.width);
}

std::optional<std::string> SlotCodec::encode(std::span<const double> values) const {
  if (values.size() != fields_.size()) return std::nullopt;
  // Positions that no field covers keep this '0'.
  std::string out(size_t(length_), '0');
  for (size_t i = 0; i < fields_.size(); ++i) {
    const SlotField& f = fields_[i];
    const double v = values[i];
    // NaN needs its own test, since both range comparisons are false for it; llround() below also
    // needs a finite value.
    if (!std::isfinite(v) || v < f.low || v > f.high) return std::nullopt;
    char buf[48];
    int n = 0;
    switch (f.encoding) {
      case SlotEncoding::Whole: n = std::snprintf(buf, sizeof buf, "%0*lld", f.width, (long long)std::llround(v)); break;
      case SlotEncoding::Odds: n = std::snprintf(buf, sizeof buf, "%0*.2f", f.width, std::round(v * 100) / 100); break;
      case SlotEncoding::Flag: n = std::snprintf(buf, sizeof buf, "%d", v != 0 ? 1 : 0); break;
      case SlotEncoding::TwoDigit: {
        const long long w = std::llround(v);
        if (w < 0 || w > kTwoDigitMax) return std::nullopt;
        // 125 has 12 tens, so 'A' + 2 and "C5"; 365 has 36 tens, so "a5".
        if (w < 100) n = std::snprintf(buf, sizeof buf, "%02lld", w);
        else if (w < 360) n = std::snprintf(buf, sizeof buf, "%c%lld", char('A' + (w / 10 - 10)), w % 10);
        else n = std::snprintf(buf, sizeof buf, "%c%lld", char('a' + (w / 10 - 36)), w % 10);
        break;
      }
      case SlotEncoding::SignedTenth: {
        // Rounding to whole tenths before splitting lets the carry reach the units: -2.96 becomes
        // -30 and prints as "-3.0". Sign, point and decimal take three characters, the units get
        // the rest of the width.
        const long long tenths = std::llround(v * 10);
        const long long a = tenths < 0 ? -tenths : tenths;
        n = std::snprintf(buf, sizeof buf, "%c%0*lld.%lld", tenths < 0 ? '-' : '+', f.width - 3 < 1 ? 1 : f.width - 3,
                          a / 10, a % 10);
        break;
      }
      case SlotEncoding::OneChar: {
        const long long w = std::llround(v);
        if (w < 0 || w > 35) return std::nullopt;
        n = std::snprintf(buf, sizeof buf, "%c", w < 10 ? char('0' + w) : char('A' + (w - 10)));
        break;
      }
      case SlotEncoding::Number: {
        const std::string t = numfmt::str(v, f.width, 2);
        if (t.find('*') != std::string::npos || t.size() >= sizeof buf) return std::nullopt;
        n = std::snprintf(buf, sizeof buf, "%s", t.c_str());
        break;
      }
    }
    // Padding only widens a short text, so a longer one shows up here: 100 in a Whole field of
    // width 2 gives n = 3 and is refused.
    if (n != f.width) return std::nullopt;
    out.replace(size_t(f.position - 1), size_t(f.width), buf, size_t(n));
  }
  return out;
}

SlotRead SlotCodec::field(std::string_view record, size_t i) const {
  SlotRead r;
  // An index past the last field throws std::out_of_range.
  const SlotField& f = fields_.at(i);
  // Only this field's end matters: a longer record is accepted, and a short one still yields its
  // leading fields.
  if (record.size() < size_t(f.position - 1 + f.width)) {
    r.problem = SlotRead::Problem::Missing;
    return r;
  }
  std::string_view text = record.substr(size_t(f.position - 1), size_t(f.width));
  const bool capital = !text.empty() && text[0] >= 'A' && text[0] <= 'Z';
  const bool small = !text.empty() && text[0] >= 'a' && text[0] <= 'z';
  // Texts that start with a digit, such as "05", go on to the digit loop below.
  if (f.encoding == SlotEncoding::TwoDigit && (capital || small)) {
    if (text.size() != 2 || text[1] < '0' || text[1] > '9') {
      r.problem = SlotRead::Problem::NotANumber;
      return r;
    }
    // "C5" gives 12 tens and 125, the reverse of encode().
    const int tens = capital ? text[0] - 'A' + 10 : text[0] - 'a' + 36;
    r.value = double(tens * 10 + (text[1] - '0'));
    if (r.value < f.low || r.value > f.high) r.problem = SlotRead::Problem::OutOfRange;
    return r;
  }
  if (f.encoding == SlotEncoding::OneChar && capital) {
    r.value = double(text[0] - 'A' + 10);
    if (r.value < f.low || r.value > f.high) r.problem = SlotRead::Problem::OutOfRange;
    return r;
  }
  bool negative = false;
  if (f.encoding == SlotEncoding::Number) {
    // Leading blanks, then an optional minus, then the number itself.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') negative = true, text.remove_prefix(1);
  } else if (f.encoding == SlotEncoding::SignedTenth && !text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Digits, and one point in a field of decimals; nothing else.
  double whole = 0, fraction = 0, scale = 1;
  // `digits` refuses texts such as "" or "." that hold no number; `point` refuses a second point.
  bool point = false, digits = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
      // In "9.95" the scale goes 0.1, then 0.01, adding 0.9 and 0.05.
      if (point) fraction += (scale /= 10) * (c - '0');
      else whole = whole * 10 + (c - '0');
    } else if (c == '.' && !point &&
               (f.encoding == SlotEncoding::Odds || f.encoding == SlotEncoding::Number ||
                f.encoding == SlotEncoding::SignedTenth)) {
      point = true;
    } else {
      r.problem = SlotRead::Problem::NotANumber;
      return r;
    }
  }
  if (!digits) {
    r.problem = SlotRead::Problem::NotANumber;
    return r;
  }
  // Removes the binary drift of the digit sums, so the range test sees 9.95 itself; a third
  // decimal is rounded away.
  r.value = std::round((whole + fraction) * 100) / 100;
  if (negative) r.value = -r.value;
  if (r.value < f.low || r.value > f.high) r.problem = SlotRead::Problem::OutOfRange;
  return r;
}

SlotCodec::Decoded SlotCodec::decode(std::string_view record) const {
  Decoded d;
  for (size_t i = 0; i < fields_.size(); ++i) {
    const SlotRead r = field(record, i);
    if (!r.ok()) {
      // `values` then holds exactly the fields before this one.
      d.bad = i;
      d.problem = r.problem;
      return d;
    }
    d.values.push_back(r.value);
  }
  return d;
}

}  // namespace zelkor::football
