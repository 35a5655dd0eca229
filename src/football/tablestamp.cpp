/*
 * Hashes a table's two counts and one column, sampled in a bounded number of records, into a
 * stamp.
 */
#include "football/tablestamp.h"

namespace zelkor::football {

TableStamp stampOf(const Table& t, Field sampled) {
  const int n = t.recordCount();
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(uint64_t(n));
  mix(uint64_t(t.count()));
  if (n > 0) {
    const int width = t.def(sampled).width;
    const char* chars = t.chars(sampled);
    auto add = [&](int r) {
      for (int i = 0; i < width; ++i) mix(uint8_t(chars[size_t(r - 1) * size_t(width) + size_t(i)]));
    };
    // Spreads 64 picks from record 1, repeating some in small tables; the last record is added
    // apart.
    for (int k = 0; k < 64; ++k) add(1 + int(int64_t(n - 1) * k / 64));
    add(n);
  }
  return {&t, h};
}

}  // namespace zelkor::football
