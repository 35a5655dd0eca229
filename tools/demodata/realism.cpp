/*
 * Condenses a simulated world into one set of figures. A pass over the matches only adds up
 * counters, which become shares and averages once it ends; passes over the clubs and the leagues
 * then compare ratings with strength. Each division by a count is guarded, so a world without
 * matches or clubs still gives a result.
 */
#include "realism.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zelkor::demodata {

namespace {

// Gives 0 for fewer than three pairs or when one side has no spread, where the quotient would be
// undefined. `y` must be at least as long as `x`.
double pearson(const std::vector<double>& x, const std::vector<double>& y) {
  const size_t n = x.size();
  if (n < 3) return 0;
  double mx = 0, my = 0;
  for (size_t i = 0; i < n; ++i) {
    mx += x[i];
    my += y[i];
  }
  mx /= double(n);
  my /= double(n);
  double sxy = 0, sxx = 0, syy = 0;
  for (size_t i = 0; i < n; ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

// Ranks count from 0 for the smallest: {30, 10, 20} gives {2, 0, 1}. Equal values get neighbouring
// ranks, not a shared one.
std::vector<double> ranks(const std::vector<double>& v) {
  std::vector<size_t> idx(v.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
  std::vector<double> r(v.size());
  for (size_t i = 0; i < idx.size(); ++i) r[idx[i]] = double(i);
  return r;
}

// Prices are in hundredths and must not be 0: 200, 350 and 400 give 0.5 + 0.286 + 0.25 = 1.036.
double overround(const uint16_t* prices, int n) {
  double t = 0;
  for (int i = 0; i < n; ++i) t += 100.0 / prices[i];
  return t;
}

}  // namespace

Realism computeRealism(const World& w) {
  Realism r;
  long home = 0, draw = 0, away = 0, goals = 0, firstHalf = 0, over = 0, both = 0, faults = 0, playedAll = 0;
  long interval[6] = {};
  long statMatches = 0;
  double shots = 0, onTarget = 0, corners = 0, fouls = 0, yellows = 0;
  double orMin = 1e9, orMax = 0, orSum = 0, anyMin = 1e9, anyMax = 0;
  long orCount = 0;
  constexpr int kBins = 10;
  double impliedSum[kBins] = {}, homeWins[kBins] = {};
  int binCount[kBins] = {};
  for (const Competition& c : w.comps) {
    for (const Match& m : c.matches) {
      if (!m.played()) continue;
      ++playedAll;
      if (m.fault) ++faults;
      // Faults are counted over every played match, the other match figures only over
      // first-division league games, so this test must stay below the two counters.
      if (c.kind != CompKind::League || c.division != 1) continue;
      ++r.matches;
      home += m.hg > m.ag;
      draw += m.hg == m.ag;
      away += m.hg < m.ag;
      goals += m.hg + m.ag;
      firstHalf += m.hg1 + m.ag1;
      over += m.hg + m.ag > 2;
      both += m.hg > 0 && m.ag > 0;
      // Quarter hours: minute 15 falls in slot 0, 16 in slot 1, 90 in slot 5. The cap keeps
      // minutes after 90 in slot 5 too.
      for (int i = 0; i < m.goals; ++i) ++interval[std::min(5, (c.goalList[m.goal0 + size_t(i)].minute - 1) / 15)];
      if (m.hasStats) {
        ++statMatches;
        for (int side = 0; side < 2; ++side) {
          shots += m.stats[Shots][side][0];
          onTarget += m.stats[OnTarget][side][0];
          corners += m.stats[Corners][side][0];
          fouls += m.stats[Fouls][side][0];
          yellows += m.stats[Yellows][side][0];
        }
        // The break counts a match once, however many of its three possession pairs miss 100.
        for (int h = 0; h < 3; ++h)
          if (m.stats[Possession][0][h] + m.stats[Possession][1][h] != 100) {
            ++r.possessionNot100;
            break;
          }
      }
      // A zero first price means no odds, and would be a division by zero below.
      if (m.odds[0]) {
        const double o = overround(m.odds, 3);
        orMin = std::min(orMin, o);
        orMax = std::max(orMax, o);
        orSum += o;
        ++orCount;
        for (int k = 0; k < 7; ++k) {
          // Market 0 is the three-way one in prices 0 to 2. Markets 1 to 6 are pairs starting at
          // 3, 5, 7, 9, 11 and 13.
          const double any = k == 0 ? o : overround(m.odds + 1 + 2 * k, 2);
          anyMin = std::min(anyMin, any);
          anyMax = std::max(anyMax, any);
        }
        // The home win's probability once the margin is taken out.
        const double implied = (100.0 / m.odds[0]) / o;
        // With the prices 200, 350 and 400 the home win's share is 0.5 / 1.036 = 0.483, which is
        // bin 4. The cap keeps a share of 1 inside the array.
        const int bin = std::min(kBins - 1, int(implied * kBins));
        impliedSum[bin] += implied;
        homeWins[bin] += m.hg > m.ag;
        ++binCount[bin];
      }
    }
  }
  const double n = std::max(1, r.matches);
  r.homeWin = home / n;
  r.draw = draw / n;
  r.awayWin = away / n;
  r.goals = goals / n;
  r.over25 = over / n;
  r.bothScore = both / n;
  r.firstHalfShare = goals ? double(firstHalf) / double(goals) : 0;
  for (int i = 0; i < 6; ++i) r.perInterval[i] = interval[i] / n;
  // The sums hold both sides, so each match with statistics counts as two team matches.
  const double teamMatches = std::max(1.0, 2.0 * double(statMatches));
  r.shots = shots / teamMatches;
  r.onTarget = onTarget / teamMatches;
  r.corners = corners / teamMatches;
  r.fouls = fouls / teamMatches;
  r.yellows = yellows / teamMatches;
  // Without odds the minimums still hold their 1e9 start value, which must not reach the result.
  if (orCount) {
    r.overroundMin = orMin - 1;
    r.overroundMax = orMax - 1;
    r.overroundMean = orSum / double(orCount) - 1;
    r.anyMarketOverroundMin = anyMin - 1;
    r.anyMarketOverroundMax = anyMax - 1;
  }
  for (int b = 0; b < kBins; ++b) {
    if (!binCount[b]) continue;
    Realism::Bin bin{b / double(kBins), impliedSum[b] / binCount[b], homeWins[b] / binCount[b], binCount[b]};
    r.calibration.push_back(bin);
    // The gap is in percentage points: 0.48 implied against 0.45 observed is 3. Bins under 200
    // matches are listed but left out here, as chance alone can move them far.
    if (bin.count >= 200) r.worstCalibrationGap = std::max(r.worstCalibrationGap, 100 * std::fabs(bin.implied - bin.observed));
  }
  r.faultShare = playedAll ? double(faults) / double(playedAll) : 0;

  // Ratings against strength: the clubs of the running season's leagues.
  std::vector<double> elo, strength;
  std::map<const Competition*, std::pair<double, int>> leagueElo;
  for (const Team& t : w.teams) {
    if (t.number == 0 || t.country > "45") continue;
    // The highest season in which the club has a division; its strength is taken from that same
    // season. Clubs with none are skipped.
    int s = 0;
    for (int k = kMaxSeason; k >= 1 && !s; --k)
      if (t.division[size_t(k)]) s = k;
    if (!s) continue;
    elo.push_back(t.elo);
    strength.push_back(t.attBy[size_t(s)] + t.defBy[size_t(s)]);
  }
  r.eloStrengthCorrelation = pearson(elo, strength);
  std::vector<double> level, mean;
  for (const Competition& c : w.comps) {
    if (c.kind != CompKind::League || c.division != 1 || c.seasons.empty()) continue;
    const int season = c.seasons.back();
    double sum = 0;
    int count = 0;
    for (const Team& t : w.teams)
      if (t.country == c.country && t.division[size_t(season)] == '1') {
        sum += t.elo;
        ++count;
      }
    // Skipping before both pushes keeps `level` and `mean` paired.
    if (!count) continue;
    level.push_back(c.level);
    mean.push_back(sum / count);
  }
  // Correlating ranks compares only the order of the leagues, so the two scales need not be
  // related linearly.
  r.leagueEloCorrelation = pearson(ranks(level), ranks(mean));
  return r;
}

}  // namespace zelkor::demodata
