#pragma once
// A team's shares of one set of its games, from the team's side of each
// game (`TeamRatioSet`): shots (TSR), shots on target (TSOTR) and goals
// (TGR) in percent of both sides', its mean ball possession, PDO, the goal
// share expected from its share of shots on target (xTGR) and how far its
// goal share lies from that expectation (LB, in percent of xTGR).
//
// - The sums are taken in the order the games are added and the measures
//   computed from the unrounded sums in doubles, each from the others as
//   written below, so that two callers adding the same games in the same
//   order get the same bits.
// - Every denominator is guarded: a set without games, shots or goals
//   gives 0 for its shares and the curve's constant for xTGR.
// - A game without statistics (both possessions 0) counts in n, so it
//   lowers the mean possession.
//
//   TSR   = 100 SF / (SF + SA)            (0 when SF + SA = 0)
//   TSOTR = 100 TF / (TF + TA)            (0 when TF + TA = 0)
//   TGR   = 100 GF / (GF + GA)            (0 when GF + GA = 0)
//   poss  = PS / n                        (0 when n = 0)
//   PDO   = 1000 (GF / SF + 1 - GA / SA)  (0 unless SF > 0 and SA > 0)
//   xTGR  = 0.005 t^2 + 0.7639 t - 1.2595 (quadratic curve), 0.9173 t + 4.0659 (linear), t = TSOTR
//   LB    = 100 (TGR - xTGR) / xTGR       (0 when xTGR is exactly 0)

#include <string_view>

#include "data/table.h"
#include "football/score.h"

namespace zelkor::football {

// The league's xTGR curve: the quadratic one for a league code ending in
// "1" (the top divisions) or "0102", the linear one for every other.
enum class XtgrCurve { Quadratic, Linear };
XtgrCurve xtgrCurveOf(std::string_view leagueCode);
double expectedGoalShare(XtgrCurve curve, double tsotr);

struct TeamRatios {
  double tsr = 0, tsotr = 0, tgr = 0, possession = 0, pdo = 0, xtgr = 0, lb = 0;
};

class TeamRatioSet {
 public:
  // One game of the team: its own figures first, then its opponent's.
  void add(double shotsFor, double shotsAgainst, double onTargetFor, double onTargetAgainst, double goalsFor,
           double goalsAgainst, double possession) {
    sf += shotsFor;
    sa += shotsAgainst;
    tf += onTargetFor;
    ta += onTargetAgainst;
    gf += goalsFor;
    ga += goalsAgainst;
    ps += possession;
    ++n;
  }
  TeamRatios measures(XtgrCurve curve) const;

  double sf = 0, sa = 0, tf = 0, ta = 0, gf = 0, ga = 0, ps = 0;
  int n = 0;
};

// The figures of a match table (`meciuri` or a copy of it) that the set
// reads, resolved once: valid while the table gains no records.
class TeamRatioColumns {
 public:
  explicit TeamRatioColumns(const Table& matches);
  // Game `rec` from the side the team played on.
  void add(TeamRatioSet& set, int rec, Side side) const {
    const size_t i = size_t(rec - 1);
    const bool home = side == Side::Home;
    set.add(home ? suth_[i] : suta_[i], home ? suta_[i] : suth_[i], home ? sutht_[i] : sutat_[i],
            home ? sutat_[i] : sutht_[i], home ? scor1_[i] : scor2_[i], home ? scor2_[i] : scor1_[i],
            home ? ballph_[i] : ballpa_[i]);
  }

 private:
  NumberColumn suth_, suta_, sutht_, sutat_, scor1_, scor2_, ballph_, ballpa_;
};

}  // namespace zelkor::football
