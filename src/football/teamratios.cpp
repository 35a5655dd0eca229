/*
 * Turns a team's summed figures into percentages, a scaled shot-efficiency figure and a goal share
 * fitted from shots on target. The curve is picked from the league code, and the columns object
 * binds the table fields that feed the sums.
 */
#include "football/teamratios.h"

namespace zelkor::football {

XtgrCurve xtgrCurveOf(std::string_view leagueCode) {
  if (leagueCode == "0102" || (!leagueCode.empty() && leagueCode.back() == '1')) return XtgrCurve::Quadratic;
  return XtgrCurve::Linear;
}

double expectedGoalShare(XtgrCurve curve, double t) {
  if (curve == XtgrCurve::Quadratic) return 0.005 * (t * t) + 0.7639 * t - 1.2595;
  return 0.9173 * t + 4.0659;
}

TeamRatios TeamRatioSet::measures(XtgrCurve curve) const {
  TeamRatios r;
  r.tsr = sf + sa == 0 ? 0 : 100 * sf / (sf + sa);
  r.tsotr = tf + ta == 0 ? 0 : 100 * tf / (tf + ta);
  r.tgr = gf + ga == 0 ? 0 : 100 * gf / (gf + ga);
  r.possession = n == 0 ? 0 : ps / n;
  r.pdo = sf > 0 && sa > 0 ? 1000 * (gf / sf + 1 - ga / sa) : 0;
  r.xtgr = expectedGoalShare(curve, r.tsotr);
  // A set without games still has a nonzero xtgr: on the linear curve 4.0659 against a tgr of 0,
  // so lb comes out at -100.
  r.lb = r.xtgr == 0 ? 0 : 100 * (r.tgr - r.xtgr) / r.xtgr;
  return r;
}

TeamRatioColumns::TeamRatioColumns(const Table& m)
    : suth_(m.numberColumn(m.field("suth"))), suta_(m.numberColumn(m.field("suta"))), sutht_(m.numberColumn(m.field("sutht"))),
      sutat_(m.numberColumn(m.field("sutat"))), scor1_(m.numberColumn(m.field("scor1"))), scor2_(m.numberColumn(m.field("scor2"))),
      ballph_(m.numberColumn(m.field("ballph"))), ballpa_(m.numberColumn(m.field("ballpa"))) {}

}  // namespace zelkor::football
