#pragma once
// The model of one match: a score grid from the two expected goal counts
// (Poisson with a low-score correction that gives football's share of
// draws), goal minutes that grow more frequent as the match goes on,
// statistics by half that follow the teams' strengths and the goals, and
// bookmaker prices with a margin for every market of the match table.

#include <vector>

#include "rng.h"
#include "world.h"

namespace zelkor::demodata {

// The model's constants, calibrated so that a league's played matches fall
// in the usual ranges (home/draw/away about 45/26/29 %, 2.7 goals).
struct GoalModel {
  static constexpr double kBaseRate = 0.113;   // log goals of an average away side
  static constexpr double kHomeAdvantage = 0.29;
  static constexpr double kLowScoreRho = -0.09;
};

inline constexpr int kGridMax = 10;  // goals per side the grid holds

struct ScoreGrid {
  double p[kGridMax + 1][kGridMax + 1];
  double homeWin() const;
  double draw() const;
  double awayWin() const;
  double overGoals(double line) const;  // total goals above the line
  double bothScore() const;
};

ScoreGrid scoreGrid(double lh, double la, double rho = GoalModel::kLowScoreRho);
void sampleScore(const ScoreGrid& g, Rng& rng, int& hg, int& ag);

// Minutes and kinds of the goals of a match with that score, in match
// order; never more than two goals of one side in a minute.
void goalMinutes(int hg, int ag, Rng& rng, std::vector<Goal>& out);
// Expected share of goals in minute m (1-90) relative to the average minute.
double minuteWeight(int m);

// Statistics by half for a played match; `edge` is the home side's strength
// minus the away side's.
void simulateStats(Match& m, double lh, double la, double edge, const Goal* goals, Rng& rng);

// Prices of all fifteen markets (x100) from the bookmaker's grid, each
// market with its own margin of 3 to 8 %.
void priceMatch(Match& m, const ScoreGrid& book, Rng& rng);

// Decimal prices of a market with fair probabilities `q` (summing to 1)
// at a margin: rounded to cents, at least 1.01, and kept within an
// overround of 3 to 8 % after the rounding.
void priceMarket(const double* q, int n, double margin, double* prices);
// The same with the given bounds of the overround (exchanges and sharp
// bookmakers work on thinner margins).
void priceMarket(const double* q, int n, double margin, double* prices, double lo, double hi);

}  // namespace zelkor::demodata
