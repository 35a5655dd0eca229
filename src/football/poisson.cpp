#include "football/poisson.h"

#include <cmath>

namespace zelkor::football::poisson {

std::vector<double> goalChances(double lambda, int maxGoals, std::span<const int> tailGoals) {
  std::vector<double> p(size_t(maxGoals < 0 ? 0 : maxGoals + 1), 0.0);
  if (p.empty()) return p;
  if (!(lambda > 0)) {
    p[0] = 1;
    return p;
  }
  // Term by term, λ^g / g! grown from the last one, so no factorial overflows.
  double term = std::exp(-lambda), sum = 0;
  for (size_t g = 0; g < p.size(); ++g) {
    if (g > 0) term *= lambda / double(g);
    p[g] = term;
    sum += term;
  }
  if (sum < 1 && !tailGoals.empty()) {
    const double share = (1 - sum) / double(tailGoals.size());
    for (int g : tailGoals)
      if (g >= 0 && size_t(g) < p.size()) p[size_t(g)] += share;
  }
  return p;
}

Outcomes outcomes(std::span<const double> home, std::span<const double> away, double line) {
  Outcomes o;
  double exact = 0;
  for (size_t h = 0; h < home.size(); ++h)
    for (size_t a = 0; a < away.size(); ++a) {
      const double cell = home[h] * away[a];
      if (h > a) o.home += cell;
      else if (h < a) o.away += cell;
      else o.draw += cell;
      const double total = double(h + a);
      if (total < line) o.under += cell;
      else if (total == line) exact += cell;
    }
  o.over = 1 - o.under - exact;
  return o;
}

}  // namespace zelkor::football::poisson
