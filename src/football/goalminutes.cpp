#include "football/goalminutes.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zelkor::football {

namespace {

// n is at most 90 (the callers cut windows to the minutes), so no count
// exceeds 180 and every byte lane below stays small.
inline int countScalar(const char* p, int n) {
  int c = 0;
  for (int i = 0; i < n; ++i) c += int(p[i] == '1') + 2 * int(p[i] == 'D');
  return c;
}

#if defined(__SSE2__)
// Sixteen minutes at a time: compare with "1" and "D", weigh 1 and 2, add
// the byte lanes; the last partial block is read from its end backwards
// with the minutes already counted masked off, so nothing is read outside
// the window.
inline __m128i weigh(__m128i v) {
  const __m128i one = _mm_set1_epi8('1'), dee = _mm_set1_epi8('D');
  return _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(v, one), _mm_set1_epi8(1)),
                      _mm_and_si128(_mm_cmpeq_epi8(v, dee), _mm_set1_epi8(2)));
}

alignas(16) const unsigned char kTailMask[32] = {0,    0,    0,    0,    0,    0,    0,    0,
                                                 0,    0,    0,    0,    0,    0,    0,    0,
                                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

inline int countRun(const char* p, int n) {
  if (n < 16) return countScalar(p, n);
  __m128i acc = _mm_setzero_si128();
  int i = 0;
  for (; i + 16 <= n; i += 16) acc = _mm_add_epi8(acc, weigh(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))));
  if (i < n) {
    __m128i last = weigh(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16)));
    __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailMask + (n - i)));
    acc = _mm_add_epi8(acc, _mm_and_si128(last, keep));
  }
  __m128i sums = _mm_sad_epu8(acc, _mm_setzero_si128());
  return _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
}
#else
inline int countRun(const char* p, int n) { return countScalar(p, n); }
#endif

}  // namespace

int goalsInWindow(std::string_view s, int a, int b) {
  a = std::max(a, 1);
  b = std::min({b, kMinutes, int(s.size())});
  if (b < a) return 0;
  return countRun(s.data() + (a - 1), b - a + 1);
}

std::vector<GoalEvent> goalOrder(std::string_view mgolh, std::string_view mgola) {
  std::vector<GoalEvent> out;
  auto add = [&out](std::string_view s, int m, football::Side side) {
    if (size_t(m) > s.size()) return;
    const char c = s[size_t(m - 1)];
    const int goals = c == '1' ? 1 : c == 'D' ? 2 : 0;
    for (int g = 0; g < goals; ++g) out.push_back({m, side});
  };
  for (int m = 1; m <= kMinutes; ++m) {
    add(mgolh, m, football::Side::Home);
    add(mgola, m, football::Side::Away);
  }
  return out;
}

std::array<uint64_t, 2> goalMinuteBits(std::string_view s) {
  std::array<uint64_t, 2> bits{0, 0};
  const size_t n = std::min(s.size(), size_t(kMinutes));
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i one = _mm_set1_epi8('1'), dee = _mm_set1_epi8('D');
  // The marks of the sixteen characters from `at` on, bit j for at + j.
  const auto marks = [&](size_t at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + at));
    return uint64_t(uint32_t(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, one), _mm_cmpeq_epi8(v, dee)))));
  };
  // Without a branch a block: whether a block holds a goal is a coin toss
  // the predictor loses. Blocks of 16 from 0 never straddle a word.
  for (; i + 16 <= n; i += 16) bits[i / 64] |= marks(i) << (i % 64);
  // The last partial block is read from the string's end backwards, the
  // characters already taken shifted out, so nothing past it is read.
  if (i < n && n >= 16) {
    bits[i / 64] |= marks(n - 16) >> (16 - (n - i)) << (i % 64);
    return bits;
  }
#endif
  for (; i < n; ++i)
    if (s[i] == '1' || s[i] == 'D') bits[i / 64] |= uint64_t(1) << (i % 64);
  return bits;
}

// The walk of forEachGoalInOrder, the first n kept.
size_t openingGoals(std::string_view mgolh, std::string_view mgola, GoalEvent* out, size_t n) {
  size_t found = 0;
  if (n == 0) return 0;
  forEachGoalInOrder(mgolh, mgola, [&](int m, bool home) {
    if (found < n) out[found++] = {m, home ? football::Side::Home : football::Side::Away};
  });
  return found;
}

std::vector<uint8_t> goalCheckColumn(const Table& t) {
  Field mgolh = t.field("mgolh"), mgola = t.field("mgola");
  Field scor1 = t.field("scor1"), scor2 = t.field("scor2");
  const int wh = std::min(t.def(mgolh).width, kMinutes), wa = std::min(t.def(mgola).width, kMinutes);
  const size_t sh = size_t(t.def(mgolh).width), sa = size_t(t.def(mgola).width);
  std::vector<uint8_t> out(size_t(t.recordCount()), 0);
  if (out.empty()) return out;
  const char* h = t.chars(mgolh);
  const char* a = t.chars(mgola);
  const NumberColumn s1 = t.numberColumn(scor1);
  const NumberColumn s2 = t.numberColumn(scor2);
  t.forEach([&](int r) {
    size_t i = size_t(r - 1);
    out[i] = countRun(h + i * sh, wh) == s1[i] && countRun(a + i * sa, wa) == s2[i];
  });
  return out;
}

std::vector<uint8_t> goalsInWindowColumn(const Table& t, Field f, int a, int b) {
  const int width = t.def(f).width;
  a = std::max(a, 1);
  b = std::min({b, kMinutes, width});
  std::vector<uint8_t> out(size_t(t.recordCount()), 0);
  if (out.empty() || b < a) return out;
  const char* p = t.chars(f) + (a - 1);
  const size_t stride = size_t(width);
  const int n = b - a + 1;
  t.forEach([&](int r) { out[size_t(r - 1)] = uint8_t(countRun(p + size_t(r - 1) * stride, n)); });
  return out;
}

namespace {
// A minute of the string holds a goal: "1" or "D". A blank string (a
// goalless game stored without minutes) or one cut short holds none.
inline bool marked(std::string_view s, int m) { return goalInMinute(s, m); }
}  // namespace

int firstGoalMinute(std::string_view goalString, int from) {
  for (int m = std::max(from, 1); m <= kMinutes; ++m)
    if (marked(goalString, m)) return m;
  return 0;
}

int firstGoalMinute(std::string_view home, std::string_view away, int from) {
  for (int m = std::max(from, 1); m <= kMinutes; ++m)
    if (marked(home, m) || marked(away, m)) return m;
  return 0;
}

RoundedMeanDeviation roundedMeanDeviation(const std::vector<int>& minutes) {
  RoundedMeanDeviation out;
  if (minutes.empty()) return out;
  const int64_t k = int64_t(minutes.size());
  int64_t sum = 0;
  for (int m : minutes) sum += m;
  // Half up in whole numbers: floor(sum / k + 1/2).
  out.mean = int((2 * sum + k) / (2 * k));
  int64_t squares = 0;
  for (int m : minutes) squares += int64_t(m - out.mean) * (m - out.mean);
  out.deviation = int(std::floor(std::sqrt(double(squares) / double(k)) + 0.5));
  return out;
}

namespace {

// Minute m in two characters, right-aligned.
void appendMinute(std::string& out, int m) {
  out += m < 10 ? ' ' : char('0' + m / 10);
  out += char('0' + m % 10);
}

}  // namespace

std::string goalMinuteList(std::string_view goalString, std::string_view separator) {
  std::string out;
  const size_t n = std::min(goalString.size(), size_t(kMinutes));
  for (size_t i = 0; i < n; ++i) {
    const int times = goalString[i] == '1' ? 1 : goalString[i] == 'D' ? 2 : 0;
    for (int k = 0; k < times; ++k) {
      if (!out.empty()) out += separator;
      appendMinute(out, int(i) + 1);
    }
  }
  return out;
}

std::string zeroPaddedGoalMinuteList(std::string_view goalString) {
  std::string out;
  const size_t n = std::min(goalString.size(), size_t(kMinutes));
  for (size_t i = 0; i < n; ++i) {
    const int times = goalString[i] == '1' ? 1 : goalString[i] == 'D' ? 2 : 0;
    for (int k = 0; k < times; ++k) {
      if (!out.empty()) out += ',';
      out += char('0' + (i + 1) / 10);
      out += char('0' + (i + 1) % 10);
    }
  }
  return out;
}

std::string exportGoalMinuteList(std::string_view goalString) {
  std::string out;
  const size_t n = std::min(goalString.size(), size_t(kMinutes));
  for (size_t i = 0; i < n; ++i) {
    const char c = goalString[i];
    const int times = c >= '1' && c <= '9' ? 1 : c == 'D' ? 2 : 0;
    for (int k = 0; k < times; ++k) {
      appendMinute(out, int(i) + 1);
      out += ';';
    }
  }
  if (!out.empty() && out.front() == ' ') out.erase(0, 1);
  return out;
}

std::array<std::string, 9> firstNineMinutes(std::string_view list) {
  std::array<std::string, 9> out;
  size_t semi = list.find(';');
  if (semi == std::string_view::npos) return out;
  out[0] = std::string(list.substr(0, semi));
  for (size_t k = 1; k < out.size(); ++k) {
    const size_t next = list.find(';', semi + 1);
    if (next == std::string_view::npos) break;  // fewer than k + 1 minutes
    out[k] = std::string(list.substr(semi + 1, 2));
    semi = next;
  }
  return out;
}

}  // namespace zelkor::football
