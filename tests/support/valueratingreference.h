/*
 * Finds the listed games and each one's averages and similar-game goal counts by scanning the
 * whole match table. games() applies the range, league and tick rules and returns ordered record
 * numbers; figures() takes one such number and scans the earlier complete games of its league.
 * Table and options are held by reference and must outlive the struct.
 */
#pragma once
// A literal reference of the value rating list: the games of the range and
// every game's figures found by plain scans of the match table, as a reader
// of the rules would write them, sharing nothing with the engine's samples
// but the market model. The oracle test holds the engine to it; the
// benchmark times it beside the engine.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "platform/text.h"
#include "valuerating/valuerating.h"
#include "valuerating/valueratingmodel.h"

namespace zelkor::valuerating {

struct ValueRatingReference {
  const Table& m;
  const RatingvOptions& o;
  // Built from m, so it has to stay declared after it.
  MatchFields f{m};

  std::string code(int r) const { return std::string(text::trim(m.raw(f.codmeci, r))); }
  // Anything but two digits gives -1.
  int season(int r) const {
    const std::string s(text::trim(m.raw(f.sezonul, r)));
    return s.size() == 2 && std::isdigit((unsigned char)s[0]) && std::isdigit((unsigned char)s[1]) ? std::stoi(s) : -1;
  }
  static int goalsOf(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size() && i < 90; ++i) n += s[i] == '1' ? 1 : s[i] == 'D' ? 2 : 0;
    return n;
  }
  // A played game counts only if both goal strings add up to the stored score: "1D" is 1 + 2, so
  // it needs a score of 3.
  bool complete(int r) const {
    return text::trim(m.raw(f.stare, r)) == "J" && goalsOf(m.raw(f.mgolh, r)) == m.num(f.scor1, r) &&
           goalsOf(m.raw(f.mgola, r)) == m.num(f.scor2, r);
  }

  // The games of the range in the list's final order.
  std::vector<int> games(Date today, const std::string& single, const std::string& myLeagues) const {
    std::vector<int> out;
    for (int r = 1; r <= m.recordCount(); ++r) {
      if (m.isDeleted(r)) continue;
      const Date d = m.date(f.datameci, r);
      if (!single.empty() && code(r).substr(0, 4) != single) continue;
      if (o.optzile == 5) {
        // The options hold full years: 2012 to 2014 accepts seasons 12 to 14.
        if (season(r) < o.spnseason1 - 2000 || season(r) > o.spnseason2 - 2000) continue;
      } else {
        const Date first = o.optzile == 3 ? o.date0 : o.optzile == 4 ? o.date1 : today;
        const Date last = o.optzile == 1 ? today.addDays(7) : o.optzile == 2 ? today.addDays(3) : o.optzile == 3 ? o.date0 : o.date2;
        if (d < first || last < d || text::trim(m.raw(f.stare, r)) == "P") continue;
      }
      // Today's games need chktoday or a date option that names or spans today; those dates are
      // tested whichever optzile is chosen.
      const bool keepToday = o.chktoday || o.date0 == today || (o.date1 <= today && today <= o.date2);
      if (d == today && !keepToday) continue;
      bool unticked = false;
      // Each league takes four characters. A third character other than T means unticked and is
      // read as 0 in the code: "ABF1" drops league "AB01".
      for (size_t i = 0; i + 4 <= myLeagues.size(); i += 4)
        if (myLeagues[i + 2] != 'T' && code(r).substr(0, 4) == myLeagues.substr(i, 2) + "0" + myLeagues[i + 3])
          unticked = true;
      if (!unticked) out.push_back(r);
    }
    // The later stable sort decides, so this order by code only settles games of equal date and
    // time. Swapping the two would change the list.
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return code(a) < code(b); });
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
      const Date da = m.date(f.datameci, a), db = m.date(f.datameci, b);
      if (da != db) return da < db;
      return m.raw(f.orameci, a) < m.raw(f.orameci, b);
    });
    return out;
  }

  struct Figures {
    double totalh = 0, totala = 0, scoredh = 0, scoreda = 0, recvh = 0, recva = 0, ggh = 0, gga = 0, ngh = 0, nga = 0;
    SampleGoals similar;
  };

  Figures figures(int g) const {
    Figures out;
    const std::string league = code(g).substr(0, 4);
    const int s = season(g);
    const bool half = o.optftht == 1;
    const double eh = m.num(f.elohomeo, g), ea = m.num(f.eloawayo, g), w = o.spndifferenceelo;
    const std::string home(text::trim(m.raw(f.codechipa1, g))), away(text::trim(m.raw(f.codechipa2, g)));
    double nh = 0, na = 0;
    for (int r = 1; r <= m.recordCount(); ++r) {
      if (m.isDeleted(r) || !complete(r) || code(r).substr(0, 4) != league) continue;
      // For season 14 and spnLast 2, seasons from 12 on pass.
      if (o.cmbseason == 1 && season(r) < s - o.spnLast) continue;
      if (o.cmbseason == 3 && season(r) != s) continue;
      if (!(m.date(f.datameci, r) < m.date(f.datameci, g))) continue;
      const int x = int(m.num(half ? f.scorp1 : f.scor1, r)), y = int(m.num(half ? f.scorp2 : f.scor2, r));
      const std::string rh(text::trim(m.raw(f.codechipa1, r))), ra(text::trim(m.raw(f.codechipa2, r)));
      auto count = [&](const std::string& team, double& n, double& total, double& scored, double& recv, double& gg,
                       double& ng) {
        // Counts the team's games at either venue.
        if (rh != team && ra != team) return;
        n += 1;
        total += x + y;
        scored += rh == team ? x : y;
        recv += rh == team ? y : x;
        (x > 0 && y > 0 ? gg : ng) += 1;
      };
      count(home, nh, out.totalh, out.scoredh, out.recvh, out.ggh, out.ngh);
      count(away, na, out.totala, out.scoreda, out.recva, out.gga, out.nga);
      const double rh_ = m.num(f.elohomeo, r), ra_ = m.num(f.eloawayo, r);
      // These tests come after count(), so the rating windows narrow only the similar games, not
      // the teams' averages.
      if (o.opthomeelo && (rh_ < eh - w || rh_ > eh + w)) continue;
      if (o.optawayelo && (ra_ < ea - w || ra_ > ea + w)) continue;
      // A score of 10 or more has no slot, yet the game still counts in games.
      if (x < 10) ++out.similar.home[size_t(x)];
      if (y < 10) ++out.similar.away[size_t(y)];
      ++out.similar.games;
    }
    // No games gives 0; scale 100 makes a percentage, so 3 of 4 is 75.
    auto mean = [](double& v, double n, double scale) { v = n ? scale * v / n : 0; };
    for (double* v : {&out.totalh, &out.scoredh, &out.recvh}) mean(*v, nh, 1);
    for (double* v : {&out.ggh, &out.ngh}) mean(*v, nh, 100);
    for (double* v : {&out.totala, &out.scoreda, &out.recva}) mean(*v, na, 1);
    for (double* v : {&out.gga, &out.nga}) mean(*v, na, 100);
    return out;
  }
};

}  // namespace zelkor::valuerating
