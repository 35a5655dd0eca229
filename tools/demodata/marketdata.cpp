/*
 * Builds the price history of the matches around the release moment. buildMarketData first picks
 * the matches, then gives each a row of moments at which prices are set and a drift of its goal
 * expectations, and prices it for three bookmakers at those moments. A score grid is reduced to
 * goal totals and differences, asianOver and handicapHome turn these into fair probabilities, and
 * priceMarket adds the margin. Records name a match by its position in out.matches, so that list
 * must not be reordered afterwards.
 */
#include "marketdata.h"

#include <algorithm>
#include <cmath>

#include "matchmodel.h"
#include "rng.h"

namespace zelkor::demodata {

// Seconds before or after the day are carried into neighbouring days: -1800 on 2025-03-01 becomes
// 84600 on 2025-02-28, giving 20250228233000. Stamps in this form sort as numbers in time order.
int64_t stampOf(Date day, int secondsOfDay) {
  while (secondsOfDay < 0) {
    secondsOfDay += 86400;
    day = day.addDays(-1);
  }
  while (secondsOfDay >= 86400) {
    secondsOfDay -= 86400;
    day = day.addDays(1);
  }
  const int64_t ymd = int64_t(day.year()) * 10000 + day.month() * 100 + day.day();
  return ymd * 1000000 + (secondsOfDay / 3600) * 10000 + (secondsOfDay / 60 % 60) * 100 + secondsOfDay % 60;
}

int64_t releaseMoment(Date today) { return stampOf(today, 6 * 3600); }

double asianOver(const double* totals, int n, double line) {
  // Half bets: a quarter line splits into its two neighbours.
  const double quarters = line * 4;
  const bool quarter = std::fabs(quarters - std::round(quarters)) < 1e-9 && (int(std::lround(quarters)) % 2 != 0);
  // An unsplit line is entered twice, so the two weights of 0.5 add up to a full bet.
  const double halves[2] = {quarter ? line - 0.25 : line, quarter ? line + 0.25 : line};
  double win = 0, lose = 0;
  for (double h : halves)
    for (int g = 0; g < n; ++g) {
      if (g > h + 1e-9) win += 0.5 * totals[g];
      else if (g < h - 1e-9) lose += 0.5 * totals[g];
    }
  return win + lose > 0 ? win / (win + lose) : 0.5;
}

namespace {

// The margins are the range a margin is drawn from; the bounds are what priceMarket holds the sum
// of the inverse prices to.
struct Book {
  char code;
  double marginLo, marginHi, boundLo, boundHi;
  bool quarterLines;  // totals beyond the half lines, and handicaps
  bool bothScore;
};
// The books share one random stream per match, so changing their order or inserting one changes
// the prices of those behind it.
const Book kBooks[3] = {
    {'3', 0.035, 0.075, 1.03, 1.08, true, true},
    {'p', 0.02, 0.035, 1.015, 1.045, true, false},
    {'b', 0.01, 0.025, 1.005, 1.03, false, true},
};

// Goal totals and goal differences of a grid.
void marginals(const ScoreGrid& g, double totals[2 * kGridMax + 1], double diffs[2 * kGridMax + 1]) {
  // Differences run from -kGridMax to kGridMax and are stored shifted by kGridMax, so draws sit at
  // index kGridMax.
  std::fill(totals, totals + 2 * kGridMax + 1, 0.0);
  std::fill(diffs, diffs + 2 * kGridMax + 1, 0.0);
  for (int i = 0; i <= kGridMax; ++i)
    for (int j = 0; j <= kGridMax; ++j) {
      totals[i + j] += g.p[i][j];
      diffs[i - j + kGridMax] += g.p[i][j];
    }
}

// Home side of a handicap: the goal difference plus the handicap.
double handicapHome(const double diffs[2 * kGridMax + 1], double line) {
  const double quarters = line * 4;
  // The remainder is compared with 0, not 1, because it is -1 for negative odd quarters: -0.75
  // gives -3 and is split into -1 and -0.5. A home win by one then gets half its stake back and
  // wins the other half.
  const bool quarter = int(std::lround(quarters)) % 2 != 0;
  const double halves[2] = {quarter ? line - 0.25 : line, quarter ? line + 0.25 : line};
  double win = 0, lose = 0;
  for (double h : halves)
    for (int d = -kGridMax; d <= kGridMax; ++d) {
      const double v = d + h;
      if (v > 1e-9) win += 0.5 * diffs[d + kGridMax];
      else if (v < -1e-9) lose += 0.5 * diffs[d + kGridMax];
    }
  return win + lose > 0 ? win / (win + lose) : 0.5;
}

}  // namespace

MarketData buildMarketData(const World& w) {
  MarketData out;
  out.now = releaseMoment(w.today);
  const Date from = w.today.addDays(-6), until = pricedUntil(w.today);
  for (size_t ci = 0; ci < w.comps.size(); ++ci) {
    const Competition& c = w.comps[ci];
    if (c.kind == CompKind::Virtual) continue;
    for (size_t i = 0; i < c.matches.size(); ++i) {
      const Match& m = c.matches[i];
      // A first price of 0 marks a match without prices.
      if (m.day < from || m.day > until || m.odds[0] == 0) continue;
      if (m.stare == 'P' && m.day < w.today) continue;
      out.matches.push_back({int(ci), uint32_t(i)});
    }
  }
  const int nowSeconds = 6 * 3600;
  for (size_t k = 0; k < out.matches.size(); ++k) {
    const Competition& c = w.comps[size_t(out.matches[k].comp)];
    const Match& m = c.matches[out.matches[k].index];
    // The key puts the competition in the upper 32 bits and the match index in the lower, so a
    // match keeps its own stream whichever other matches are in the list.
    Rng rng(w.seed, "odds-history", (uint64_t(out.matches[k].comp) << 32) | out.matches[k].index);
    // Seconds counted from midnight of the release day, negative before it: 20:45 yesterday is
    // -86400 + 74700 = -11700.
    const int kickoff = (m.day - w.today) * 86400 + (m.hhmm / 100) * 3600 + (m.hhmm % 100) * 60;
    // The last price set: shortly before kick-off, or this morning for a
    // match still to come.
    const int last = m.played() ? kickoff - rng.between(600, 3 * 3600) : nowSeconds - rng.between(0, 5 * 3600);
    // Opening lies at least 30 hours before kick-off or the release, whichever is earlier, so
    // matches still to come also have a past.
    const int opened = std::min(last - 3600, std::min(kickoff, nowSeconds) - rng.between(30 * 3600, 6 * 86400));
    // At least two sets, because sets - 1 is a divisor below.
    const int sets = 2 + rng.below(3);
    std::vector<int> times(static_cast<size_t>(sets));
    for (int s = 0; s < sets; ++s) times[size_t(s)] = opened + int(int64_t(last - opened) * s / (sets - 1));
    // The market moves towards the final view of the match.
    std::vector<double> driftH(static_cast<size_t>(sets)), driftA(static_cast<size_t>(sets));
    // The drift is drawn once per match and shared by the books, so their prices move together.
    // With three sets left is 1, 0.5 and 0, so the last set uses the match's own expectations.
    for (int s = 0; s < sets; ++s) {
      const double left = double(sets - 1 - s) / (sets - 1);
      driftH[size_t(s)] = rng.normal(0, 0.07) * left;
      driftA[size_t(s)] = rng.normal(0, 0.07) * left;
    }
    for (const Book& book : kBooks) {
      // One margin each for 1X2, totals, handicaps and both sides scoring, kept through all sets
      // so that price moves come from the drift.
      const double margins[4] = {rng.uniform(book.marginLo, book.marginHi), rng.uniform(book.marginLo, book.marginHi),
                                 rng.uniform(book.marginLo, book.marginHi), rng.uniform(book.marginLo, book.marginHi)};
      // Zero is below any price priceMarket gives, so the first set logs all five fields.
      float prev[5] = {0, 0, 0, 0, 0};
      for (int s = 0; s < sets; ++s) {
        const bool final = s == sets - 1;
        const double lh = m.lh * std::exp(driftH[size_t(s)]), la = m.la * std::exp(driftA[size_t(s)]);
        const ScoreGrid g = scoreGrid(lh, la);
        double totals[2 * kGridMax + 1], diffs[2 * kGridMax + 1];
        marginals(g, totals, diffs);
        // Sets lie more than eight hours apart, so a shift of up to 15 minutes and a lag of up to
        // ten cannot swap them.
        const int jitter = final ? 0 : rng.between(-900, 900);
        const int64_t stamp = stampOf(w.today, times[size_t(s)] + jitter + (book.code == '3' ? 0 : rng.between(1, 600)));
        // For 1X2 the line slot carries the draw price; for both sides scoring it is 0.
        auto add = [&](uint8_t market, double home, double line, double away) {
          out.history.push_back({uint32_t(k), book.code, market, float(home), float(line), float(away), stamp});
        };
        double p[3];
        // 1X2: the bookmaker whose prices the match record shows ends on them.
        if (book.code == '3' && final) {
          p[0] = m.odds[0] / 100.0;
          p[1] = m.odds[1] / 100.0;
          p[2] = m.odds[2] / 100.0;
        } else {
          const double q[3] = {g.homeWin(), g.draw(), g.awayWin()};
          priceMarket(q, 3, margins[0], p, book.boundLo, book.boundHi);
        }
        add(0, p[0], p[1], p[2]);
        double over25 = 0, under25 = 0;
        const double halfLines[5] = {0.5, 1.5, 2.5, 3.5, 4.5};
        for (int li = 0; li < 5; ++li) {
          double two[2];
          if (book.code == '3' && final) {
            two[0] = m.odds[3 + 2 * li] / 100.0;
            two[1] = m.odds[4 + 2 * li] / 100.0;
          } else {
            const double over = asianOver(totals, 2 * kGridMax + 1, halfLines[li]);
            const double q[2] = {over, 1 - over};
            priceMarket(q, 2, margins[1], two, book.boundLo, book.boundHi);
          }
          add(1, two[0], halfLines[li], two[1]);
          if (li == 2) {
            over25 = two[0];
            under25 = two[1];
          }
        }
        if (book.quarterLines) {
          for (double line : {2.0, 2.25, 2.75, 3.0}) {
            const double over = asianOver(totals, 2 * kGridMax + 1, line);
            const double q[2] = {over, 1 - over};
            double two[2];
            priceMarket(q, 2, margins[1], two, book.boundLo, book.boundHi);
            add(1, two[0], line, two[1]);
          }
          // Handicaps around the even line.
          double fair = 0, best = 2;
          // The strict comparison keeps the lowest of equally even lines. Steps of 0.25 are exact
          // in binary, so the sum does not drift.
          for (double line = -2.5; line <= 2.5 + 1e-9; line += 0.25) {
            const double d = std::fabs(handicapHome(diffs, line) - 0.5);
            if (d < best) {
              best = d;
              fair = line;
            }
          }
          // Up to five lines; a fair line of -2.5 leaves just -2.5, -2.25 and -2.
          for (double line = fair - 0.5; line <= fair + 0.5 + 1e-9; line += 0.25) {
            if (line < -2.5 - 1e-9 || line > 2.5 + 1e-9) continue;
            const double home = handicapHome(diffs, line);
            const double q[2] = {home, 1 - home};
            double two[2];
            priceMarket(q, 2, margins[2], two, book.boundLo, book.boundHi);
            add(2, two[0], line, two[1]);
          }
        }
        if (book.bothScore) {
          double two[2];
          if (book.code == '3' && final) {
            two[0] = m.odds[13] / 100.0;
            two[1] = m.odds[14] / 100.0;
          } else {
            const double gg = g.bothScore();
            const double q[2] = {gg, 1 - gg};
            priceMarket(q, 2, margins[3], two, book.boundLo, book.boundHi);
          }
          add(3, two[0], 0, two[1]);
        }
        if (book.code == '3') {
          // Exact comparison works because prices are whole hundredths divided by 100, so an
          // unchanged price gives the same float.
          const float now[5] = {float(p[0]), float(p[1]), float(p[2]), float(over25), float(under25)};
          for (uint8_t f = 0; f < 5; ++f)
            if (now[f] != prev[f]) out.changes.push_back({uint32_t(k), f, now[f], stamp});
          std::copy(now, now + 5, prev);
        }
      }
    }
  }
  // Changes were collected match by match. The stable sort keeps the field order among changes of
  // the same moment.
  std::stable_sort(out.changes.begin(), out.changes.end(),
                   [](const OddsChange& a, const OddsChange& b) { return a.stamp < b.stamp; });
  return out;
}

}  // namespace zelkor::demodata
