#include "tables/summarystats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/numfmt.h"

namespace zelkor::tables {

SummaryValues summarise(const std::vector<double>& values) {
  SummaryValues s{};
  if (values.empty()) return s;
  double lo = values[0], hi = values[0], sum = 0;
  for (double v : values) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    sum += v;
  }
  const double mean = sum / double(values.size());
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  const double variance = squares / double(values.size());
  s[Minimum] = lo;
  s[Maximum] = hi;
  s[Average] = mean;
  s[Variance] = variance;
  s[StandardDev] = std::sqrt(variance);
  return s;
}

SummaryValues combine(const std::vector<double>& home, const std::vector<double>& away) {
  if (home.empty()) return summarise(away);
  if (away.empty()) return summarise(home);
  const SummaryValues h = summarise(home), a = summarise(away);
  SummaryValues s{};
  s[Minimum] = std::min(h[Minimum], a[Minimum]);
  s[Maximum] = std::max(h[Maximum], a[Maximum]);
  s[Average] = (h[Average] + a[Average]) / 2;
  s[Variance] = h[Variance] + a[Variance];
  s[StandardDev] = std::sqrt(s[Variance]);
  return s;
}

std::string summaryText(double v) {
  char buf[32];
  // numfmt::str writes what "%4.1f" and "%4.0f" write of a value already
  // rounded, wherever the text fits four places, without the C library
  // (every refresh of the games list writes twenty); a negative zero, a
  // wider number or one that is none keeps the C library's text.
  const double oneDecimal = numfmt::roundTo(v, 1);
  if (oneDecimal < 99.95 && oneDecimal > -9.95) {
    if (!(oneDecimal == 0 && std::signbit(oneDecimal))) return numfmt::str(oneDecimal, 4, 1);
    std::snprintf(buf, sizeof buf, "%4.1f", oneDecimal);
    return buf;
  }
  const double whole = numfmt::roundTo(v, 0);
  if (whole < 9999.5 && whole > -999.5) return numfmt::str(whole, 4, 0);
  std::snprintf(buf, sizeof buf, "%4.0f", whole);
  return buf;
}

}  // namespace zelkor::tables
