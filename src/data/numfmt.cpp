#include "data/numfmt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zelkor::numfmt {

namespace {
const double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
                         1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};
double pow10(int d) { return d >= 0 && d <= 20 ? kPow10[d] : std::pow(10.0, d); }

// Rounds a non-negative scaled value half up, treating a value a hair below
// the half as the half, so 2.675 (267.49999999999997 once scaled) rounds to
// 2.68 as typed. The hair is relative to the value but never reaches a
// thousandth of a unit: a whole number or a third scaled by 10^12 keeps its
// last digit.
double roundScaled(double s) {
  const double whole = std::floor(s);
  const double hair = std::min(s * 1e-14, 1e-3);
  return s - whole >= 0.5 - hair ? whole + 1 : whole;
}
// roundScaled for the writers: the scaled value's rounded whole number in
// q, false when it is 1.8e19 or more (no field holds that many digits).
// The whole part is taken by a conversion, not floor(): the same number
// for a non-negative value, at a fraction of the cost.
bool roundedScaled(double s, uint64_t& q) {
  if (!(s < 1.8e19)) return false;
  const uint64_t whole = uint64_t(s);
  const double hair = std::min(s * 1e-14, 1e-3);
  q = whole + uint64_t(s - double(whole) >= 0.5 - hair);  // no branch: halves up come at random
  return true;
}

constexpr std::array<uint64_t, 20> kLimits = [] {
  std::array<uint64_t, 20> a{};
  uint64_t x = 1;
  for (uint64_t& l : a) l = x, x *= 10;
  return a;
}();

// "00" to "99", for writing two digits at a time.
constexpr std::array<char, 200> kPairs = [] {
  std::array<char, 200> a{};
  for (int i = 0; i < 100; ++i) a[size_t(2 * i)] = char('0' + i / 10), a[size_t(2 * i + 1)] = char('0' + i % 10);
  return a;
}();

// Writes the last `digits` digits of x backwards, ending before p; the new
// start.
char* digitsBack(char* p, uint64_t x, int digits) {
  for (; digits >= 2; digits -= 2) {
    p -= 2;
    std::memcpy(p, kPairs.data() + 2 * (x % 100), 2);
    x /= 100;
  }
  if (digits) *--p = char('0' + x % 10);
  return p;
}

// q scaled by 10^decimals split into its whole part and its decimals; the
// usual widths divide by a constant, which is many times faster than by a
// variable (every number of a table written goes through here).
void splitScaled(uint64_t q, int decimals, uint64_t& ip, uint64_t& fp) {
  switch (decimals) {
    case 0: ip = q; fp = 0; return;
    case 1: ip = q / 10; fp = q % 10; return;
    case 2: ip = q / 100; fp = q % 100; return;
    case 3: ip = q / 1000; fp = q % 1000; return;
    case 4: ip = q / 10000; fp = q % 10000; return;
    case 6: ip = q / 1000000; fp = q % 1000000; return;
    case 10: ip = q / 10000000000ull; fp = q % 10000000000ull; return;
    default: {
      const uint64_t p = uint64_t(pow10(decimals));
      ip = q / p;
      fp = q % p;
    }
  }
}
}  // namespace

double powerOfTen(int d) { return pow10(d); }

double roundTo(double v, int decimals) {
  if (!std::isfinite(v)) return v;
  double p = pow10(decimals);
  double s = std::fabs(v) * p;
  if (s >= 9e15) return v;  // beyond exact integers: nothing to round
  double r = roundScaled(s) / p;
  return v < 0 ? -r : r;
}

bool fit(double v, int width, int decimals, double& stored) {
  if (!std::isfinite(v) || width <= 0) return false;
  const double p = pow10(decimals);
  uint64_t q = 0;
  if (!roundedScaled(std::fabs(v) * p, q)) return false;
  const bool negative = v < 0 && q != 0;
  // The digits the whole part has room for; ".50" drops its zero. Compared
  // rather than counted, and on the scaled value (the whole part is below
  // 10^room when the scaled value is below 10^(room + decimals)): every
  // number written to a table comes through here.
  const int places = decimals > 0 ? decimals : 0;
  const int room = width - (places > 0 ? places + 1 : 0) - (negative ? 1 : 0);
  auto below = [&](int digits) { return digits >= 20 || q < kLimits[size_t(digits)]; };
  const bool fits = room >= 1 ? below(room + places) : room == 0 && places > 0 && below(places);
  if (!fits) return false;
  const double r = double(q) / p;
  stored = negative ? -r : r;
  return true;
}

namespace {
// q, a magnitude in units of 10^-decimals (decimals >= 0), with its sign,
// right-aligned into out[0..width) as format() writes it.
bool writeScaled(uint64_t q, bool negative, int width, int decimals, char* out) {
  uint64_t ip = 0, fp = 0;
  splitScaled(q, decimals, ip, fp);
  int nd = 1;
  while (nd < 20 && ip >= kLimits[size_t(nd)]) ++nd;
  int need = nd + (decimals > 0 ? decimals + 1 : 0) + (negative ? 1 : 0);
  // ".50" where "0.50" does not fit.
  const bool dropLeadingZero = need > width && decimals > 0 && ip == 0;
  if (dropLeadingZero) --need;
  if (need > width) return false;
  // Written from the field's end backwards, blanks in front.
  char* p = digitsBack(out + width, fp, decimals);
  if (decimals > 0) *--p = '.';
  if (!dropLeadingZero) p = digitsBack(p, ip, nd);
  if (negative) *--p = '-';
  std::memset(out, ' ', size_t(p - out));
  return true;
}
}  // namespace

bool format(double v, int width, int decimals, char* out) {
  if (!std::isfinite(v) || width <= 0) return false;
  uint64_t q = 0;
  if (!roundedScaled(std::fabs(v) * pow10(decimals), q)) return false;
  if (decimals < 0) decimals = 0;
  return writeScaled(q, v < 0 && q != 0, width, decimals, out);
}

bool formatScaled(int64_t k, int width, int decimals, char* out) {
  if (width <= 0 || decimals < 0 || decimals > 19) return false;
  const uint64_t q = k < 0 ? uint64_t(0) - uint64_t(k) : uint64_t(k);
  return writeScaled(q, k < 0, width, decimals, out);
}

namespace {
double slowParse(const char* p, int width) {
  char tmp[64];
  int n = width < 63 ? width : 63;
  std::memcpy(tmp, p, size_t(n));
  tmp[n] = '\0';
  return std::strtod(tmp, nullptr);
}
}  // namespace

double parse(const char* p, int width) {
  // One pass over the field; an exponent (rare: F fields of other
  // writers) falls back to strtod.
  uint64_t mant = 0;
  int scale = -1;  // digits after the point; -1 before it
  bool negative = false, any = false;
  for (int i = 0; i < width; ++i) {
    const char c = p[i];
    const unsigned d = unsigned(c) - '0';
    if (d < 10) {
      if (mant >= 100000000000000000ull) return slowParse(p, width);
      mant = mant * 10 + d;
      if (scale >= 0) ++scale;
      any = true;
    } else if (c == '.' || c == ',') {
      if (scale >= 0) break;
      scale = 0;
    } else if (c == '-') {
      if (any) break;
      negative = true;
    } else if (c == 'e' || c == 'E') {
      return slowParse(p, width);
    } else if (c == ' ' || c == '\0' || c == '+') {
      if (any && c != '+') break;
    } else {
      break;  // '*' of an overflowed field, or garbage
    }
  }
  if (!any) return 0;
  double v = double(mant);
  if (scale > 0) v /= pow10(scale);
  return negative ? -v : v;
}

std::string text(double v, int width, int decimals) {
  char buf[64];
  int w = width > 0 && width < 40 ? width : 40;
  if (!format(v, w, decimals, buf)) {
    // Wider than the field: still show it.
    w = 40;
    if (!format(v, w, decimals, buf)) return std::to_string(v);
  }
  int i = 0;
  while (i < w && buf[i] == ' ') ++i;
  return std::string(buf + i, size_t(w - i));
}

namespace {
// printf("%.*f", d, r) of r = roundTo(v, d), written from the whole number
// q = |v| * 10^d rounded as roundTo rounds, without the double r or the C
// library. For q below 2^50 the two agree: r is q / 10^d within half a
// unit in its last place, that is within q * 2^-53 of q in units of
// 10^-d, far less than the half unit that would make printf round to a
// neighbour of q. Gives the text's length, or 0 when it exceeds the width
// (the text then stands from end - length, written backwards).
int fixedBack(uint64_t q, bool negative, int d, int width, char* end) {
  uint64_t ip = 0, fp = q;
  if (d <= 15) splitScaled(q, d, ip, fp);  // else 10^d exceeds q: all decimals
  int nd = 1;
  while (nd < 20 && ip >= kLimits[size_t(nd)]) ++nd;
  const int need = nd + (d > 0 ? d + 1 : 0) + (negative ? 1 : 0);
  if (need > width) return 0;
  char* p = digitsBack(end, fp, d);
  if (d > 0) *--p = '.';
  p = digitsBack(p, ip, nd);
  if (negative) *--p = '-';
  return need;
}
}  // namespace

std::string str(double v, int width, int decimals) {
  if (width <= 0) return {};
  if (std::isfinite(v)) {
    for (int d = decimals < 0 ? 0 : decimals > 20 ? 20 : decimals; d >= 0; --d) {
      const double s = std::fabs(v) * pow10(d);
      if (s < 0x1p50) {
        // Captions and list lines format many numbers: digits of the
        // scaled whole number, as roundTo() would round it.
        const uint64_t q = uint64_t(roundScaled(s));
        char buf[48];
        if (const int n = fixedBack(q, v < 0 && q != 0, d, width, buf + sizeof buf)) {
          std::string out(size_t(width), ' ');
          std::memcpy(out.data() + (width - n), buf + sizeof buf - n, size_t(n));
          return out;
        }
        continue;
      }
      double r = roundTo(v, d);
      if (r == 0) r = 0;  // no "-0.00"
      char buf[352];
      const int n = std::snprintf(buf, sizeof buf, "%.*f", d, r);
      if (n > 0 && n <= width) return std::string(size_t(width - n), ' ') + std::string(buf, size_t(n));
    }
  }
  return std::string(size_t(width), '*');
}

int integerOf(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  // Past an int's range the number reads as the nearer end of it, never
  // as a number wrapped round to another sign or size.
  constexpr int64_t kPast = int64_t(INT32_MAX) + 1;
  int64_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = std::min<int64_t>(v * 10 + (s[i] - '0'), kPast);
  return negative ? int(-v) : int(std::min<int64_t>(v, INT32_MAX));
}

}  // namespace zelkor::numfmt
