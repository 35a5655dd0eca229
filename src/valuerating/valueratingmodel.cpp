#include "valuerating/valueratingmodel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <cstdio>

#include "football/goalgrid.h"

namespace zelkor::valuerating {

namespace {

constexpr long long kOne = 1'000'000;  // a cell is t_h × t_a millionths

// "h-a (cc.cc); " with the chance in hundredths of a percent, added to
// `out` (a score of the grid has one digit a side; a sure score reads
// "100.0").
void addScoreEntry(std::string& out, int h, int a, long long hundredths) {
  if (h < 0 || h > 9 || a < 0 || a > 9 || hundredths < 0 || hundredths > 10000) {
    char buf[48];
    if (hundredths >= 10000) std::snprintf(buf, sizeof buf, "%d-%d (%5.1f); ", h, a, double(hundredths) / 100);
    else std::snprintf(buf, sizeof buf, "%d-%d (%2lld.%02lld); ", h, a, hundredths / 100, hundredths % 100);
    out += buf;
    return;
  }
  char buf[16] = {char('0' + h), '-', char('0' + a), ' ', '('};
  char* p = buf + 5;
  if (hundredths == 10000) {
    p = std::copy_n("100.0", 5, p);
  } else {
    const int whole = int(hundredths / 100), part = int(hundredths % 100);
    *p++ = whole >= 10 ? char('0' + whole / 10) : ' ';
    *p++ = char('0' + whole % 10);
    *p++ = '.';
    *p++ = char('0' + part / 10);
    *p++ = char('0' + part % 10);
  }
  p = std::copy_n("); ", 3, p);
  out.append(buf, p);
}

// Doubles in their order as integers: the next double up is the next integer.
int64_t orderKey(double d) {
  const int64_t b = std::bit_cast<int64_t>(d);
  return b < 0 ? -(b & INT64_MAX) : b;
}
double fromOrderKey(int64_t k) { return k < 0 ? std::bit_cast<double>(int64_t(-k) | INT64_MIN) : std::bit_cast<double>(k); }

// The least double of [-inf, inf] that `holds` (false up to a point, true from
// it on), or none.
template <class P>
std::optional<double> firstHolding(P holds) {
  int64_t lo = orderKey(-INFINITY), hi = orderKey(INFINITY);
  if (!holds(INFINITY)) return std::nullopt;
  while (lo < hi) {
    const int64_t mid = lo + int64_t((uint64_t(hi) - uint64_t(lo)) / 2);
    if (holds(fromOrderKey(mid))) hi = mid;
    else lo = mid + 1;
  }
  return fromOrderKey(lo);
}

void gateColumn(const uint8_t* gated, size_t n, double* out) {
  for (size_t i = 0; i < n; ++i) out[i] = gated[i] ? 0.0 : out[i];
}

}  // namespace

ValueGroup groupOf(int market) {
  switch (market) {
    case kMHome: return ValueGroup::Home;
    case kMDraw: return ValueGroup::Draw;
    case kMAway: return ValueGroup::Away;
    case kMGG: return ValueGroup::GG;
    case kMNG: return ValueGroup::NG;
    case kMOver25: case kMOver05: case kMOver15: case kMOver35: case kMOver45: return ValueGroup::Over;
    default: return ValueGroup::Under;
  }
}

MarketFigures priceSample(const SampleGoals& sample) {
  MarketFigures out;
  out.validated = sample.games;
  const std::array<int, 10> th = goalTenths(sample.home, sample.games);
  const std::array<int, 10> ta = goalTenths(sample.away, sample.games);
  // The goal grid's cell h-a is th[h] × ta[a] millionths and each market
  // a sum of whole cells (the grid's own sums of them are exact), so each
  // is taken here from running sums of the away side, in whole numbers:
  // the same numbers, without the grid's hundred cells.
  std::array<long long, 11> below{};  // below[k]: away tenths of fewer than k goals
  for (size_t a = 0; a < 10; ++a) below[a + 1] = below[a] + ta[a];
  const long long all = below[10];
  long long home = 0, draw = 0, away = 0, scoring = 0;
  for (size_t h = 0; h < 10; ++h) {
    home += th[h] * below[h];
    draw += th[h] * ta[h];
    away += th[h] * (all - below[h + 1]);
    if (h >= 1) scoring += th[h];
  }
  std::array<long long, kValueMarkets> m{};
  m[kMHome] = home;
  m[kMDraw] = draw;
  m[kMAway] = away;
  m[kMGG] = scoring * (all - ta[0]);
  m[kMNG] = kOne - m[kMGG];
  const int overAt[5] = {kMOver05, kMOver15, kMOver25, kMOver35, kMOver45};
  const int underAt[5] = {kMUnder05, kMUnder15, kMUnder25, kMUnder35, kMUnder45};
  for (size_t x = 0; x < 5; ++x) {
    // Total goals at most x: away goals at most x - h.
    long long under = 0;
    for (size_t h = 0; h <= x; ++h) under += th[h] * below[x - h + 1];
    m[size_t(underAt[x])] = under;
    m[size_t(overAt[x])] = kOne - under;
  }
  for (size_t k = 0; k < m.size(); ++k) {
    out.prob[k] = double(m[k]) / 10000;
    out.fair[k] = m[k] > 0 ? double(kOne) / double(m[k]) : 0;
  }
  for (size_t k = 0; k < 5; ++k) {
    out.gh[k] = th[k] / 10.0;
    out.ga[k] = ta[k] / 10.0;
  }
  // The five likeliest scores of 0-4 goals a side with a chance above 0;
  // of equal chances the one with fewer home goals, then fewer away goals.
  out.score.reserve(5 * 13);
  std::array<bool, 25> taken{};
  int picked = 0;
  for (; picked < 5; ++picked) {
    int bh = -1, ba = -1;
    long long best = 0;
    for (int h = 0; h < 5; ++h)
      for (int a = 0; a < 5; ++a) {
        const long long c = (long long)th[size_t(h)] * ta[size_t(a)];
        if (taken[size_t(h * 5 + a)] || !(c > 0)) continue;
        if (bh < 0 || c > best) bh = h, ba = a, best = c;
      }
    if (bh < 0) break;
    taken[size_t(bh * 5 + ba)] = true;
    addScoreEntry(out.score, bh, ba, football::roundedQuotient(best, 100));
  }
  for (int i = picked; i < 5; ++i) addScoreEntry(out.score, 1, 1, 0);
  return out;
}

double steadyPercent(double percent) { return std::round(percent * 1e6) / 1e6; }

HighlightRule::HighlightRule(const HighlightSettings& s)
    : probOn_(s.probability.on),
      probLow_(s.probability.low),
      probHigh_(s.probability.high),
      gate_(s.sampleGate),
      leastSample_(s.leastSample) {
  std::array<Bounds, 7> groups{};
  for (size_t g = 0; g < groups.size(); ++g) {
    const HighlightBand& band = s.groups[g];
    if (!band.on) continue;
    groups[g].on = true;
    // The unrounded percentages whose rounding lies in [low, high].
    const auto low = firstHolding([&](double x) { return steadyPercent(x) >= band.low; });
    const auto above = firstHolding([&](double x) { return steadyPercent(x) > band.high; });
    const double high = above ? std::nextafter(*above, -INFINITY) : INFINITY;
    if (low && *low <= high) groups[g].low = *low, groups[g].high = high;
  }
  for (size_t k = 0; k < bounds_.size(); ++k) bounds_[k] = groups[size_t(groupOf(int(k)))];
}

void HighlightRule::valueColumn(int market, const double* offered, const double* fair, const uint8_t* gated, size_t n,
                                double* out) const {
  const Bounds& b = bounds_[size_t(market)];
  if (!b.on) {
    std::fill_n(out, n, 0.0);
    return;
  }
  // value() in a form the compiler runs on several games at once: every
  // step a select, the gate applied after.
  const double low = b.low, high = b.high;
  for (size_t i = 0; i < n; ++i) {
    const double o = offered[i], fv = fair[i];
    const double by = fv > 0 ? fv : 1.0;
    const double back = 100 * (o - by) / by, lay = -back;
    const double laid = low <= lay ? (lay <= high ? 2.0 : 0.0) : 0.0;
    const double backed = low <= back ? (back <= high ? 1.0 : 0.0) : 0.0;
    const double flag = laid > 0 ? laid : backed;
    out[i] = fv > 0 ? (o > 1 ? flag : 0.0) : 0.0;
  }
  if (gated) gateColumn(gated, n, out);
}

void HighlightRule::probabilityColumn(const double* prob, const uint8_t* gated, size_t n, double* out) const {
  if (!probOn_) {
    std::fill_n(out, n, 0.0);
    return;
  }
  const double low = probLow_, high = probHigh_;
  for (size_t i = 0; i < n; ++i) out[i] = low <= prob[i] ? (prob[i] <= high ? 1.0 : 0.0) : 0.0;
  if (gated) gateColumn(gated, n, out);
}

MarketFlags HighlightRule::flags(int validated, std::span<const double, kValueMarkets> offered,
                                 std::span<const double, kValueMarkets> fair,
                                 std::span<const double, kValueMarkets> prob) const {
  MarketFlags f;
  if (gated(validated)) return f;
  for (size_t k = 0; k < size_t(kValueMarkets); ++k) {
    f.prob[k] = probability(prob[k]);
    f.value[k] = value(int(k), offered[k], fair[k]);
  }
  return f;
}

MarketFlags highlightFlags(const HighlightSettings& s, int validated, std::span<const double, kValueMarkets> offered,
                           std::span<const double, kValueMarkets> fair, std::span<const double, kValueMarkets> prob) {
  return HighlightRule(s).flags(validated, offered, fair, prob);
}

}  // namespace zelkor::valuerating
