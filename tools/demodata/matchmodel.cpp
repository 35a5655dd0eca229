/*
 * Turns the expected goals of two sides into a grid of score probabilities and derives the rest of
 * a match from it. sampleScore draws a result, goalMinutes spreads its goals over the match,
 * simulateStats builds statistics that agree with those goals, and priceMatch turns the grid into
 * prices. The random steps draw from the caller's Rng, so an added or moved draw changes what
 * follows in that stream.
 */
#include "matchmodel.h"

#include <algorithm>
#include <cmath>

namespace zelkor::demodata {

// ---- score grid ----

double ScoreGrid::homeWin() const {
  double s = 0;
  for (int i = 0; i <= kGridMax; ++i)
    for (int j = 0; j < i; ++j) s += p[i][j];
  return s;
}

double ScoreGrid::draw() const {
  double s = 0;
  for (int i = 0; i <= kGridMax; ++i) s += p[i][i];
  return s;
}

// Taken as the remainder so the three outcomes add up to one; this relies on a normalised grid.
// The max catches a tiny negative left by rounding.
double ScoreGrid::awayWin() const { return std::max(0.0, 1.0 - homeWin() - draw()); }

// A total equal to the line is not over, and the complement would count it as under. Callers that
// use 1 - over therefore need half lines.
double ScoreGrid::overGoals(double line) const {
  double s = 0;
  for (int i = 0; i <= kGridMax; ++i)
    for (int j = 0; j <= kGridMax; ++j)
      if (i + j > line) s += p[i][j];
  return s;
}

double ScoreGrid::bothScore() const {
  double s = 0;
  for (int i = 1; i <= kGridMax; ++i)
    for (int j = 1; j <= kGridMax; ++j) s += p[i][j];
  return s;
}

// Each Poisson term comes from the one before, without factorials: for lh = 1.5 the first three
// are 0.223, 0.335 and 0.251.
ScoreGrid scoreGrid(double lh, double la, double rho) {
  double ph[kGridMax + 1], pa[kGridMax + 1];
  ph[0] = std::exp(-lh);
  pa[0] = std::exp(-la);
  for (int k = 1; k <= kGridMax; ++k) {
    ph[k] = ph[k - 1] * lh / k;
    pa[k] = pa[k - 1] * la / k;
  }
  ScoreGrid g;
  double total = 0;
  for (int i = 0; i <= kGridMax; ++i)
    for (int j = 0; j <= kGridMax; ++j) {
      // The described effect needs a negative rho. With lh = 1.5, la = 1.2 and rho = -0.05 the
      // factors are 1.09 for 0-0, 0.925 for 0-1, 0.94 for 1-0 and 1.05 for 1-1.
      double v = ph[i] * pa[j];
      // Low scores are not independent: nil-nil and one-all happen more
      // often than two independent counts say, one-nil less often.
      if (i == 0 && j == 0) v *= 1 - lh * la * rho;
      else if (i == 0 && j == 1) v *= 1 + lh * rho;
      else if (i == 1 && j == 0) v *= 1 + la * rho;
      else if (i == 1 && j == 1) v *= 1 - rho;
      // Extreme expectations can push a factor below zero; the cut comes before the sum so that
      // the division still yields a total of one.
      if (v < 0) v = 0;
      g.p[i][j] = v;
      total += v;
    }
  // Makes up for scores beyond kGridMax and for the low-score correction. sampleScore and awayWin
  // depend on the sum being one.
  for (auto& row : g.p)
    for (double& v : row) v /= total;
  return g;
}

void sampleScore(const ScoreGrid& g, Rng& rng, int& hg, int& ag) {
  // Walks the grid row by row until the draw is used up. With 0.10, 0.12 and 0.09 in the first
  // cells, u = 0.30 falls to 0.20, 0.08 and -0.01, which gives 0-2.
  double u = rng.uniform();
  for (int i = 0; i <= kGridMax; ++i)
    for (int j = 0; j <= kGridMax; ++j) {
      u -= g.p[i][j];
      if (u < 0) {
        hg = i;
        ag = j;
        return;
      }
    }
  // Reached when rounding leaves a rest of u after the last cell.
  hg = 1;
  ag = 1;
}

// ---- goal minutes ----

// Goals grow more frequent through the match (tired legs, chasing sides);
// minutes 45 and 90 also collect the goals of added time.
double minuteWeight(int m) {
  // Minute 1 weighs 1.007, minute 45 weighs 1.324 * 1.55 = 2.05 and minute 90 weighs 1.648 * 2.15
  // = 3.54.
  double w = 1.0 + 0.0072 * m;
  if (m == 45) w *= 1.55;
  if (m == 90) w *= 2.15;
  return w;
}

namespace {
struct MinuteTable {
  double cdf[91];
  MinuteTable() {
    double s = 0;
    cdf[0] = 0;
    for (int m = 1; m <= 90; ++m) cdf[m] = (s += minuteWeight(m));
    for (double& c : cdf) c /= s;
  }
  // Binary search for the first minute whose cumulative share exceeds u. Starting at 1 keeps the
  // unused entry 0 out of the results.
  int draw(Rng& rng) const {
    const double u = rng.uniform();
    int lo = 1, hi = 90;
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      if (cdf[mid] > u) hi = mid;
      else lo = mid + 1;
    }
    return lo;
  }
};
const MinuteTable kMinutes;
}  // namespace

// Appends hg + ag goals to out and leaves the entries already there alone, which is why the
// sorting below starts at first.
void goalMinutes(int hg, int ag, Rng& rng, std::vector<Goal>& out) {
  uint8_t perMinute[2][91] = {};
  const size_t first = out.size();
  for (int side = 1; side <= 2; ++side) {
    const int n = side == 1 ? hg : ag;
    for (int k = 0; k < n; ++k) {
      int m = kMinutes.draw(rng);
      // A side scores at most twice in one minute.
      for (int tries = 0; perMinute[side - 1][m] >= 2 && tries < 200; ++tries) m = kMinutes.draw(rng);
      // After 200 failed redraws the earliest minute with room is taken. Two places in each of 90
      // minutes are enough for 180 goals a side.
      if (perMinute[side - 1][m] >= 2) {
        for (m = 1; m <= 90 && perMinute[side - 1][m] >= 2; ++m) {}
      }
      ++perMinute[side - 1][m];
      const double u = rng.uniform();
      // 9 percent get kind 2, the next 3.5 percent kind 3 and the rest kind 1. simulateStats
      // leaves kind 3 out of the side's shots on target.
      const uint8_t kind = u < 0.09 ? 2 : u < 0.125 ? 3 : 1;
      out.push_back(Goal{uint8_t(m), uint8_t(side), kind});
    }
  }
  // Match order; goals of one minute in a random order.
  std::vector<std::pair<double, Goal>> keyed;
  keyed.reserve(out.size() - first);
  // The random part stays below 0.5, so goals of different minutes cannot change places.
  for (size_t i = first; i < out.size(); ++i) keyed.push_back({out[i].minute + rng.uniform() * 0.5, out[i]});
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) out[first + i] = keyed[i].second;
}

// ---- statistics ----

namespace {
uint8_t clampStat(int v) { return uint8_t(std::clamp(v, 0, 99)); }
}  // namespace

// m.goals must be set and goals must point to that many entries. Both expectations must be above
// zero, since the fouls divide by them. In the last index of stats, 1 and 2 are the halves and 0
// is the whole match.
void simulateStats(Match& m, double lh, double la, double edge, const Goal* goals, Rng& rng) {
  // Shots on target by half must cover the goals a side scored itself.
  int scored[2][2] = {};
  for (int i = 0; i < m.goals; ++i) {
    const Goal& g = goals[i];
    if (g.kind == 3) continue;
    scored[g.side - 1][g.minute <= 45 ? 0 : 1] += 1;
  }
  const double lambda[2] = {lh, la};
  const double halfShare[2] = {0.46, 0.54};
  for (int side = 0; side < 2; ++side) {
    // An expectation of 1.37 gives factor 1; twice that gives about 1.46, so the mean of
    // first-half shots rises from 5.7 to 8.3.
    const double attackFactor = std::pow(lambda[side] / 1.37, 0.55);
    for (int half = 0; half < 2; ++half) {
      const double hs = halfShare[half];
      int shots = rng.poisson(12.3 * attackFactor * hs);
      int onTarget = rng.binomial(shots, 0.36);
      // The order matters: shots on target are first raised to the goals scored, then shots are
      // raised to cover the shots on target.
      onTarget = std::max(onTarget, scored[side][half]);
      shots = std::max(shots, onTarget + (onTarget > 0 ? rng.poisson(0.4) : 0));
      const int corners = rng.poisson(5.1 * std::pow(lambda[side] / 1.37, 0.35) * (half == 0 ? 0.47 : 0.53));
      const int fouls = rng.poisson(12.6 * std::pow(1.37 / lambda[side], 0.12) * (half == 0 ? 0.48 : 0.52));
      const int yellows = rng.poisson((side == 0 ? 1.8 : 2.0) * (half == 0 ? 0.38 : 0.62));
      m.stats[Shots][side][half + 1] = clampStat(shots);
      m.stats[OnTarget][side][half + 1] = clampStat(onTarget);
      m.stats[Corners][side][half + 1] = clampStat(corners);
      m.stats[Fouls][side][half + 1] = clampStat(fouls);
      m.stats[Yellows][side][half + 1] = clampStat(yellows);
    }
  }
  // Possession follows the strength difference; the two sides make 100.
  int poss[2];
  for (int half = 0; half < 2; ++half) {
    // Equal sides give the home side 51.5 on average. The tanh term stays within 17 points either
    // way, before the noise and the limits.
    const double share = 50 + 17 * std::tanh(edge * 1.3) + 1.5 + rng.normal(0, 4);
    poss[half] = std::clamp(int(std::lround(share)), 25, 75);
    m.stats[Possession][0][half + 1] = uint8_t(poss[half]);
    m.stats[Possession][1][half + 1] = uint8_t(100 - poss[half]);
  }
  // Possession is averaged, not added, and the away share is the remainder, so rounding cannot
  // break the total of 100.
  const int whole = int(std::lround((poss[0] + poss[1]) / 2.0));
  m.stats[Possession][0][0] = uint8_t(whole);
  m.stats[Possession][1][0] = uint8_t(100 - whole);
  // Relies on the enum placing the statistics to be added from Shots up to just before Possession.
  for (int s = Shots; s < Possession; ++s)
    for (int side = 0; side < 2; ++side)
      m.stats[s][side][0] = clampStat(m.stats[s][side][1] + m.stats[s][side][2]);
  m.hasStats = true;
}

// ---- prices ----

void priceMarket(const double* q, int n, double margin, double* prices) {
  priceMarket(q, n, margin, prices, 1.03, 1.08);
}

// Prices the fair probabilities with the margin, then nudges the longest price until the sum of
// inverse prices lies between lo and hi. For 0.5, 0.3 and 0.2 at a margin of 0.05 the prices are
// 1.90, 3.17 and 4.76, with a sum of 1.052, so bounds of 1.03 and 1.08 need no change.
void priceMarket(const double* q, int n, double margin, double* prices, double lo, double hi) {
  auto cents = [](double v) { return std::max(1.01, std::round(v * 100.0) / 100.0); };
  for (int i = 0; i < n; ++i) {
    const double p = std::max(q[i], 1e-4);
    prices[i] = std::min(cents(1.0 / (p * (1.0 + margin))), 500.0);
  }
  auto overround = [&] {
    double t = 0;
    for (int i = 0; i < n; ++i) t += 1.0 / prices[i];
    return t;
  };
  auto longest = [&] {
    int k = 0;
    for (int i = 1; i < n; ++i)
      if (prices[i] > prices[k]) k = i;
    return k;
  };
  // Rounding to cents moves the overround of lopsided markets; the long
  // price takes up the difference, as bookmakers do.
  for (int it = 0; it < 200; ++it) {
    const double t = overround();
    if (t < lo) {
      const int k = longest();
      const double rest = t - 1.0 / prices[k];
      // Aims at the middle of the bounds. For 0.98 and 0.02 at margin 0.05 the prices start at
      // 1.01 and 47.62, a sum of 1.011; the long one gets 1.055 - 0.990 = 0.065 and becomes 15.41.
      const double want = (lo + hi) / 2 - rest;
      if (want <= 0 || prices[k] <= 1.01) break;
      prices[k] = std::min(500.0, cents(1.0 / want));
      // If rounding gave the same price again, one cent is taken off so that the loop moves on.
      if (std::fabs(overround() - t) < 1e-12) prices[k] = cents(prices[k] - 0.01);
    } else if (t > hi) {
      const int k = longest();
      const double rest = t - 1.0 / prices[k];
      const double want = (lo + hi) / 2 - rest;
      if (want <= 0) {
        // Even the short prices alone are over the bound: lengthen them all.
        for (int i = 0; i < n; ++i) prices[i] = std::min(500.0, cents(prices[i] * 1.01 + 0.01));
      } else {
        prices[k] = std::min(500.0, cents(1.0 / want));
        if (std::fabs(overround() - t) < 1e-12) prices[k] = std::min(500.0, cents(prices[k] + 0.01));
      }
    } else {
      break;
    }
  }
}

// Fills odds in hundredths: 0 to 2 are home, draw and away, 3 to 12 are over and under pairs for
// 0.5 to 4.5 goals, and 13 and 14 are both sides scoring or not. buildMarketData reads the same
// layout. The price cap of 500 becomes 50000, which fits into 16 bits.
void priceMatch(Match& m, const ScoreGrid& book, Rng& rng) {
  double prices[3];
  const double oneXtwo[3] = {book.homeWin(), book.draw(), book.awayWin()};
  priceMarket(oneXtwo, 3, rng.uniform(0.035, 0.075), prices);
  for (int i = 0; i < 3; ++i) m.odds[i] = uint16_t(std::lround(prices[i] * 100));
  const double lines[5] = {0.5, 1.5, 2.5, 3.5, 4.5};
  for (int k = 0; k < 5; ++k) {
    const double over = book.overGoals(lines[k]);
    const double q[2] = {over, 1.0 - over};
    priceMarket(q, 2, rng.uniform(0.04, 0.075), prices);
    m.odds[3 + 2 * k] = uint16_t(std::lround(prices[0] * 100));
    m.odds[4 + 2 * k] = uint16_t(std::lround(prices[1] * 100));
  }
  const double gg = book.bothScore();
  const double q[2] = {gg, 1.0 - gg};
  priceMarket(q, 2, rng.uniform(0.04, 0.075), prices);
  m.odds[13] = uint16_t(std::lround(prices[0] * 100));
  m.odds[14] = uint16_t(std::lround(prices[1] * 100));
}

}  // namespace zelkor::demodata
