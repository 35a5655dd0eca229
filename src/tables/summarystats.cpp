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
  const double oneDecimal = numfmt::roundTo(v, 1);
  if (oneDecimal < 99.95 && oneDecimal > -9.95)
    std::snprintf(buf, sizeof buf, "%4.1f", oneDecimal);
  else
    std::snprintf(buf, sizeof buf, "%4.0f", numfmt::roundTo(v, 0));
  return buf;
}

}  // namespace zelkor::tables
