/*
 * Turns goal counts into market prices, then marks the markets whose figures fall inside chosen
 * bands. priceSample converts each side's counts to whole tenths of a percent, so that the product
 * of two is a whole number of millionths, and reads the fifteen markets off the grid built from
 * them. highlightFlags compares such fair prices and percentages with the offered odds. Nothing is
 * kept between calls.
 */
#include "pages/valueratingmodel.h"

#include <cmath>
#include <cstdio>

#include "football/goalgrid.h"

namespace zelkor::pages {

namespace {

using Grid = football::GoalGrid<long long>;
constexpr long long kOne = 1'000'000;  // a cell is t_h × t_a millionths

// "h-a (cc.cc); " with the chance in hundredths of a percent.
std::string scoreEntry(int h, int a, long long hundredths) {
  char buf[32];
  // A certain score, 10000 hundredths, prints as 100.0, which keeps the number five characters
  // wide like 99.99.
  if (hundredths >= 10000)
    std::snprintf(buf, sizeof buf, "%d-%d (%5.1f); ", h, a, double(hundredths) / 100);
  else
    std::snprintf(buf, sizeof buf, "%d-%d (%2lld.%02lld); ", h, a, hundredths / 100, hundredths % 100);
  return buf;
}

// A percentage a figure's comparison reads: the arithmetic's last bits
// would otherwise decide a bound (2.40 against 2.00 is 19.999999999999996).
double steady(double percent) { return std::round(percent * 1e6) / 1e6; }

bool inside(double v, const HighlightBand& b) { return v >= b.low && v <= b.high; }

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

std::array<int, 10> goalTenths(const std::array<int, 10>& counts, int games) {
  std::array<int, 10> t{};
  if (games <= 0) return t;
  int sum = 0;
  for (size_t k = 0; k < t.size(); ++k) {
    t[k] = int(1000LL * counts[k] / games);
    sum += t[k];
  }
  // One game each at 0, 1 and 2 goals gives 333 three times, so the first becomes 334. The share
  // of games with ten goals or more lands there too; if every share was cut to 0, the column stays
  // all 0.
  for (int& v : t)
    if (v > 0) {
      v += 1000 - sum;
      break;
    }
  return t;
}

MarketFigures priceSample(const SampleGoals& sample) {
  MarketFigures out;
  out.validated = sample.games;
  const std::array<int, 10> th = goalTenths(sample.home, sample.games);
  const std::array<int, 10> ta = goalTenths(sample.away, sample.games);
  Grid::Column h{}, a{};
  for (size_t k = 0; k < 10; ++k) h[k] = th[k], a[k] = ta[k];
  const Grid g(h, a, kOne);

  std::array<long long, kValueMarkets> m{};
  m[kMHome] = g.sums().home;
  m[kMDraw] = g.sums().draw;
  m[kMAway] = g.sums().away;
  m[kMGG] = g.bothScore();
  m[kMNG] = g.notBothScore();
  const int lineOf[5] = {0, 1, 2, 3, 4};  // 0.5, 1.5, 2.5, 3.5, 4.5
  // The market numbers put 2.5 before 0.5, so these tables map each line to its own slots.
  const int overAt[5] = {kMOver05, kMOver15, kMOver25, kMOver35, kMOver45};
  const int underAt[5] = {kMUnder05, kMUnder15, kMUnder25, kMUnder35, kMUnder45};
  for (int i = 0; i < 5; ++i) {
    m[size_t(underAt[i])] = g.under(lineOf[i]);
    m[size_t(overAt[i])] = g.over(lineOf[i]);
  }
  for (size_t k = 0; k < m.size(); ++k) {
    // 500000 millionths give 50 percent and a fair price of 2.
    out.prob[k] = double(m[k]) / 10000;
    out.fair[k] = m[k] > 0 ? double(kOne) / double(m[k]) : 0;
  }
  for (size_t k = 0; k < 5; ++k) {
    out.gh[k] = th[k] / 10.0;
    out.ga[k] = ta[k] / 10.0;
  }
  const auto picks = g.likeliest(5);
  for (const auto& p : picks) out.score += scoreEntry(p.home, p.away, football::roundedQuotient(p.chance, 100));
  for (size_t i = picks.size(); i < 5; ++i) out.score += scoreEntry(1, 1, 0);
  return out;
}

MarketFlags highlightFlags(const HighlightSettings& s, int validated, std::span<const double, kValueMarkets> offered,
                           std::span<const double, kValueMarkets> fair, std::span<const double, kValueMarkets> prob) {
  MarketFlags f;
  if (s.sampleGate && validated < s.leastSample) return f;
  for (size_t k = 0; k < size_t(kValueMarkets); ++k) {
    if (s.probability.on && inside(prob[k], s.probability)) f.prob[k] = 1;
    const HighlightBand& band = s.groups[size_t(groupOf(int(k)))];
    const double fv = fair[k], o = offered[k];
    if (!band.on || !(fv > 0) || !(o > 1)) continue;
    // Offered 2.40 against fair 2.00 gives 20, a back within 15 to 50; offered 1.50 gives 25 the
    // other way, a lay. If a band includes 0, equal prices pass both tests and the lay, tested
    // last, stays.
    if (inside(steady(100 * (o - fv) / fv), band)) f.value[k] = 1;
    if (inside(steady(100 * (fv - o) / fv), band)) f.value[k] = 2;
  }
  return f;
}

}  // namespace zelkor::pages
