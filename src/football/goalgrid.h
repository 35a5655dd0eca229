#pragma once
// The score grid of two independent goal columns: the chances of the home
// side scoring 0 to 9 goals and of the away side likewise, every score's
// chance their product. It gives the score cells, the market sums of
// scoregrid.h over them (marketSums, taken back into the weight), the
// likeliest scores and fair odds.
//
// The weight is a template. Over whole numbers (a column in tenths of a
// percent, so a cell in millionths) every sum, every tie between two
// scores and every rounding is exact; over doubles it is the plain model.
// `one` is the weight of certainty: 1000 × 1000 for tenths, 1.0 for
// chances.
//
//   GoalGrid<long long> g(home, away, 1'000'000);
//   g.sums().home;     // the home win, in millionths
//   g.over(2);         // over 2.5 goals: one less under 2.5

#include <array>
#include <cmath>
#include <span>
#include <type_traits>
#include <vector>

#include "football/scoregrid.h"

namespace zelkor::football {

inline constexpr int kGridGoals = 10;  // 0 to 9 goals a side

// The markets of a goal grid in its own weight.
template <class W> struct GridMarkets {
  W home{}, draw{}, away{};
  W bothScore{};
  std::array<W, 5> under{};  // total goals below 0.5 .. 4.5
  W homeByOne{}, homeByTwo{}, awayByOne{}, awayByTwo{};
};

template <class W> class GoalGrid {
 public:
  using Column = std::array<W, kGridGoals>;

  GoalGrid(const Column& home, const Column& away, W one) : home_(home), away_(away), one_(one) {
    for (int h = 0; h < kGridGoals; ++h)
      for (int a = 0; a < kGridGoals; ++a) cells_[size_t(h * kGridGoals + a)] = home[size_t(h)] * away[size_t(a)];
    // The sums of scoregrid.h run on doubles; whole cells of up to a
    // million each sum exactly there, so they come back unchanged.
    std::array<double, kGridGoals * kGridGoals> d{};
    for (size_t i = 0; i < d.size(); ++i) d[i] = double(cells_[i]);
    const MarketSums m = marketSums(d, kGridGoals);
    sums_.home = back(m.home);
    sums_.draw = back(m.draw);
    sums_.away = back(m.away);
    sums_.bothScore = back(m.bothScore);
    for (size_t i = 0; i < 5; ++i) sums_.under[i] = back(m.under[i]);
    sums_.homeByOne = back(m.homeByOne);
    sums_.homeByTwo = back(m.homeByTwo);
    sums_.awayByOne = back(m.awayByOne);
    sums_.awayByTwo = back(m.awayByTwo);
  }

  const Column& home() const { return home_; }
  const Column& away() const { return away_; }
  W one() const { return one_; }
  // The chance of the score h-a; 0 outside the grid.
  W cell(int h, int a) const {
    if (h < 0 || a < 0 || h >= kGridGoals || a >= kGridGoals) return W{};
    return cells_[size_t(h * kGridGoals + a)];
  }

  const GridMarkets<W>& sums() const { return sums_; }
  // Lines 0 to 4 stand for 0.5 to 4.5 goals.
  W under(int line) const { return sums_.under[size_t(line)]; }
  W over(int line) const { return one_ - sums_.under[size_t(line)]; }
  W bothScore() const { return sums_.bothScore; }
  W notBothScore() const { return one_ - sums_.bothScore; }

  struct Score {
    int home = 0, away = 0;
    W chance{};
  };
  // Up to `count` scores of 0 to side-1 goals a side with a chance above
  // 0, likeliest first; of equal chances the one with fewer home goals,
  // then fewer away goals, comes first.
  std::vector<Score> likeliest(int count, int side = 5) const {
    std::vector<Score> out;
    std::array<bool, kGridGoals * kGridGoals> taken{};
    while (int(out.size()) < count) {
      Score best;
      bool found = false;
      for (int h = 0; h < side; ++h)
        for (int a = 0; a < side; ++a) {
          const size_t i = size_t(h * kGridGoals + a);
          if (taken[i] || !(cells_[i] > W{})) continue;
          if (!found || cells_[i] > best.chance) best = {h, a, cells_[i]}, found = true;
        }
      if (!found) break;
      taken[size_t(best.home * kGridGoals + best.away)] = true;
      out.push_back(best);
    }
    return out;
  }

 private:
  Column home_, away_;
  W one_;
  std::array<W, kGridGoals * kGridGoals> cells_{};
  GridMarkets<W> sums_;

  static W back(double v) {
    if constexpr (std::is_integral_v<W>) return W(std::llround(v));
    else return W(v);
  }
};

// The goal shares of a sample, a side's column over 0 to 9 goals in tenths
// of a percent: each count's share of `games` cut to one decimal
// (floor(1000 count / games)), the shortfall to 1000 added to the first
// count above 0, from 0 goals up. The shortfall comes from the cuts and
// from games of 10 goals or more, which `games` counts and no column
// holds. All 0 when there are no games (or every count is 0).
inline std::array<int, kGridGoals> goalTenths(const std::array<int, kGridGoals>& counts, int games) {
  std::array<int, kGridGoals> t{};
  if (games <= 0) return t;
  int sum = 0;
  for (size_t k = 0; k < t.size(); ++k) {
    t[k] = int(1000LL * counts[k] / games);
    sum += t[k];
  }
  for (int& v : t)
    if (v > 0) {
      v += 1000 - sum;
      break;
    }
  return t;
}

// Fair odds of a chance p (0 to 1): 1 / p, and 0 when p is not above 0.
inline double fairOdds(double p) { return p > 0 ? 1 / p : 0; }

// n / d rounded to a whole number, halves away from zero; d above 0.
inline long long roundedQuotient(long long n, long long d) {
  return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

}  // namespace zelkor::football
