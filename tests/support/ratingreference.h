/*
 * Computes the rating of one game from the match table by repeated full scans. One pass gathers
 * the league's goal means and the results of games between sides of similar Elo; further passes
 * find each team's recent games. These give two expected goal counts, which a Poisson model turns
 * into chances, blended with the similar games' results when there are enough of them.
 */
#pragma once
// A literal reference of the rating of one game: every figure found by
// plain scans of the match table, as a reader of the rules would write
// them, sharing nothing with the engine but the table. The oracle test
// holds the engine to it; the benchmark times it beside the engine.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "platform/text.h"
#include "rating/ratingcalc.h"

namespace zelkor::rating {

struct RatingReference {
  // Held by reference, so the table must outlive this object. It is declared before f because f is
  // initialised from it.
  const Table& m;
  MatchFields f{m};

  bool played(int r) const { return text::trim(m.raw(f.stare, r)) == "J"; }
  // std::stoi throws on a blank or non-numeric season, so records passed here need a number in
  // that field.
  int seasonOf(int r) const { return std::stoi(std::string(text::trim(m.raw(f.sezonul, r)))); }
  std::string code(Field x, int r) const { return std::string(text::trim(m.raw(x, r))); }

  // The team's played games before the day matching `keep`, latest first
  // (of one day the later record first).
  template <class P>
  std::vector<int> latest(Date day, P keep) const {
    std::vector<int> rows;
    // Walking the records backwards puts the later record first, and the stable sort by day keeps
    // that order within a day.
    for (int r = m.recordCount(); r >= 1; --r)
      if (!m.isDeleted(r) && played(r) && m.date(f.datameci, r) < day && keep(r)) rows.push_back(r);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return m.date(f.datameci, a) > m.date(f.datameci, b); });
    return rows;
  }

  static double poissonAt(double l, int g) {
    double fact = 1;
    for (int i = 2; i <= g; ++i) fact *= i;
    return std::pow(l, g) * std::exp(-l) / fact;
  }

  RatingFigures rate(const RatedGame& g, const RatingSettings& s, bool form) const {
    RatingFigures out;
    const std::string league = g.codmeci.substr(0, 4);
    double n = 0, gh = 0, ga = 0;
    double sn = 0, sh = 0, sa = 0, hw = 0, aw = 0, ov = 0;
    for (int r = 1; r <= m.recordCount(); ++r) {
      if (m.isDeleted(r) || !played(r) || code(f.codmeci, r).substr(0, 4) != league || !(m.date(f.datameci, r) < g.day))
        continue;
      const double x = m.num(f.scor1, r), y = m.num(f.scor2, r);
      const int season = seasonOf(r);
      // The league means use only the seasons in the window: for season 23 and seasonsBack 2, that
      // is 21 to 23. The similar games below ignore this window and need only a season above 8.
      if (season >= g.season - s.seasonsBack && season <= g.season) n += 1, gh += x, ga += y;
      const double eh = m.num(f.elohomeo, r), ea = m.num(f.eloawayo, r);
      if (season > 8 && eh >= g.eloHome - s.band && eh <= g.eloHome + s.band && ea >= g.eloAway - s.band &&
          ea <= g.eloAway + s.band) {
        sn += 1, sh += x, sa += y;
        hw += x > y;
        aw += x < y;
        ov += x + y > 2;
      }
    }
    const double lh = n ? gh / n : 0, la = n ? ga / n : 0;
    out.trust = int(sn);
    // Strictly more than minSimilar. Otherwise the league means stand in, fH and fA become 1, and
    // the similar games have no effect on the chances.
    const bool enough = sn > s.minSimilar;
    const double eH = enough ? sh / sn : lh, eA = enough ? sa / sn : la;
    const double fH = lh ? eH / lh : 1, fA = la ? eA / la : 1;
    auto means = [&](const std::string& team, bool home, double& scored, double& conceded) {
      // Home figures come from home games only and away figures from away games only. Goals are
      // capped at 3 a side, so a 5-1 counts as 3-1.
      std::vector<int> rows = latest(g.day, [&](int r) { return code(home ? f.codechipa1 : f.codechipa2, r) == team; });
      if (rows.size() > size_t(s.gamesBack)) rows.resize(size_t(s.gamesBack));
      scored = conceded = 0;
      for (int r : rows) {
        const double x = std::min(3.0, m.num(f.scor1, r)), y = std::min(3.0, m.num(f.scor2, r));
        scored += home ? x : y;
        conceded += home ? y : x;
      }
      // With no games this is 0/0, a NaN; the false returned below makes rate leave before reading
      // it.
      scored /= double(rows.size());
      conceded /= double(rows.size());
      return !rows.empty();
    };
    if (form)
      for (int side = 0; side < 2; ++side) {
        const std::string team = side == 0 ? g.home : g.away;
        const std::vector<int> rows = latest(
            g.day, [&](int r) { return code(f.codechipa1, r) == team || code(f.codechipa2, r) == team; });
        for (size_t i = 0; i < 5 && i < rows.size(); ++i) {
          const int r = rows[i];
          const bool home = code(f.codechipa1, r) == team;
          const double d = home ? m.num(f.elohomen, r) - m.num(f.elohomeo, r) : m.num(f.eloawayn, r) - m.num(f.eloawayo, r);
          // Marks run from 1 for a large Elo gain to 7 for a large loss, latest game first. With
          // limits 5, 10 and 20, a change of +12 gets 2 and one of -12 gets 6.
          const int mark = d < -s.formLarge ? 7 : d < -s.formMiddle ? 6 : d < -s.formSmall ? 5 : d < s.formSmall ? 4
                           : d < s.formMiddle ? 3 : d < s.formLarge ? 2 : 1;
          (side == 0 ? out.homeForm : out.awayForm)[i] = mark;
        }
      }
    double sH, cH, sA, cA;
    const bool homeGames = means(g.home, true, sH, cH);
    const bool awayGames = means(g.away, false, sA, cA);
    // Trust and any form marks are already filled in at this point; the chances keep their initial
    // values.
    if (!homeGames || !awayGames) return out;
    // A zero mean is replaced by the league's, which makes its factor 1 instead of forcing the
    // expected goals to 0. Goals conceded at home are measured against la, the away sides' mean.
    if (sH == 0) sH = lh;
    if (cH == 0) cH = la;
    if (cA == 0) cA = lh;
    if (sA == 0) sA = la;
    const double aH = lh ? sH / lh : 1, dH = la ? cH / la : 1, dA = lh ? cA / lh : 1, aA = la ? sA / la : 1;
    const double lambdaH = lh * aH * dA * fH, lambdaA = la * aA * dH * fA;
    double PH[6], PA[6], sumH = 0, sumA = 0;
    for (int k = 0; k < 6; ++k) sumH += PH[k] = poissonAt(lambdaH, k), sumA += PA[k] = poissonAt(lambdaA, k);
    // Scores stop at 5 goals, so the missing tail is shared equally among 1, 2 and 3: a sum of
    // 0.97 adds 0.01 to each. The sums are not updated in the loop, so the three shares stay
    // equal.
    for (int k = 1; k <= 3; ++k) {
      if (sumH < 1) PH[k] += (1 - sumH) / 3;
      if (sumA < 1) PA[k] += (1 - sumA) / 3;
    }
    double pH = 0, pA = 0, pU = 0;
    for (int h = 0; h < 6; ++h)
      for (int a = 0; a < 6; ++a) {
        if (h > a) pH += PH[h] * PA[a];
        if (a > h) pA += PH[h] * PA[a];
        if (h + a <= 2) pU += PH[h] * PA[a];
      }
    const double pO = 1 - pU;
    double H = pH, A = pA, O = pO;
    if (enough) {
      // With both weights 0.5, 30 home wins in 60 similar games and pH 0.4, H is 0.25 + 0.2 =
      // 0.45.
      H = s.eloWeight * hw / sn + s.formWeight * pH;
      A = s.eloWeight * aw / sn + s.formWeight * pA;
      O = s.eloWeight * ov / sn + s.formWeight * pO;
    }
    // The draw is what the two wins leave, so the three figures add up to 100, as do over and
    // under.
    out.p1 = 100 * H, out.px = 100 * (1 - H - A), out.p2 = 100 * A, out.po = 100 * O, out.pu = 100 * (1 - O);
    return out;
  }
};

}  // namespace zelkor::rating
