// The value rating list against a literal reference over the small
// generated folder: the games of the range and every game's figures found
// by plain scans of the match table, as a reader of the rules would write
// them, sharing nothing with the engine's samples but the market model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "fixture.h"
#include "pages/valuerating.h"
#include "pages/valueratinglist.h"
#include "platform/text.h"
#include "support/demotemplate.h"

namespace zelkor::pages {
namespace {

// Holds references only, so the table and the options must outlive it. The field lookup is built
// from m and has to stay declared after it.
struct Reference {
  const Table& m;
  const RatingvOptions& o;
  MatchFields f{m};

  std::string code(int r) const { return std::string(text::trim(m.raw(f.codmeci, r))); }
  // Seasons are two digits, so "24" gives 24; other text gives -1, which falls below the start of
  // a range such as 2024 to 2025.
  int season(int r) const {
    const std::string s(text::trim(m.raw(f.sezonul, r)));
    return s.size() == 2 && isdigit(s[0]) && isdigit(s[1]) ? std::stoi(s) : -1;
  }
  // Counts goals from a string with one character per position, of which the first 90 are read:
  // '1' is one goal and 'D' two, so "01D0" gives 3.
  static int goalsOf(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size() && i < 90; ++i) n += s[i] == '1' ? 1 : s[i] == 'D' ? 2 : 0;
    return n;
  }
  // A game counts as played only when its state is J and both goal strings add up to the final
  // score. This holds for half-time figures too.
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
      // A season range looks at neither the date window nor the state P. The options carry full
      // years, so 2024 is compared as 24.
      if (o.optzile == 5) {
        if (season(r) < o.spnseason1 - 2000 || season(r) > o.spnseason2 - 2000) continue;
      } else {
        // Both ends are included: with today at 1 March, optzile 1 takes games up to and including
        // 8 March, and optzile 2 up to 4 March.
        const Date first = o.optzile == 3 ? o.date0 : o.optzile == 4 ? o.date1 : today;
        const Date last = o.optzile == 1 ? today.addDays(7) : o.optzile == 2 ? today.addDays(3) : o.optzile == 3 ? o.date0 : o.date2;
        if (d < first || last < d || text::trim(m.raw(f.stare, r)) == "P") continue;
      }
      // Applies to season ranges as well: today's games drop out unless they are asked for, or
      // date0 or the span from date1 to date2 covers today.
      const bool keepToday = o.chktoday || o.date0 == today || (o.date1 <= today && today <= o.date2);
      if (d == today && !keepToday) continue;
      bool unticked = false;
      // The list is read in groups of four characters: two of the code, a tick, and the last
      // digit. "01F2" is not ticked, so games of league 0102 are left out; a league not in the
      // list stays, and an empty list drops nothing.
      for (size_t i = 0; i + 4 <= myLeagues.size(); i += 4)
        if (myLeagues[i + 2] != 'T' && code(r).substr(0, 4) == myLeagues.substr(i, 2) + "0" + myLeagues[i + 3])
          unticked = true;
      if (!unticked) out.push_back(r);
    }
    // The order of the two sorts matters: sorting by code first lets the stable sort by date and
    // hour leave games with the same start in code order.
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return code(a) < code(b); });
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
      const Date da = m.date(f.datameci, a), db = m.date(f.datameci, b);
      if (da != db) return da < db;
      return m.raw(f.orameci, a) < m.raw(f.orameci, b);
    });
    return out;
  }

  // The fields hold sums during the scan and become means or percentages at its end.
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
      // For a game of season 25 with spnLast 5, seasons from 20 on are kept. A cmbseason of 2
      // meets neither test and so takes every season; the date test below sets the upper end.
      if (o.cmbseason == 1 && season(r) < s - o.spnLast) continue;
      if (o.cmbseason == 3 && season(r) != s) continue;
      // Strictly earlier, so the game itself and others of the same day never enter its own
      // sample.
      if (!(m.date(f.datameci, r) < m.date(f.datameci, g))) continue;
      const int x = int(m.num(half ? f.scorp1 : f.scor1, r)), y = int(m.num(half ? f.scorp2 : f.scor2, r));
      const std::string rh(text::trim(m.raw(f.codechipa1, r))), ra(text::trim(m.raw(f.codechipa2, r)));
      // Counts a team's games at either side, seen from that team. If it lost 2-1 away, this adds
      // 3 to total, 1 to scored, 2 to recv and 1 to gg, since both sides scored.
      auto count = [&](const std::string& team, double& n, double& total, double& scored, double& recv, double& gg,
                       double& ng) {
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
      // The Elo windows narrow only the similar games, so these tests must stay after the two
      // counts above. Bounds are included: 1500 with a width of 50 takes 1450 to 1550, and a width
      // of 0 takes equal ratings only.
      if (o.opthomeelo && (rh_ < eh - w || rh_ > eh + w)) continue;
      if (o.optawayelo && (ra_ < ea - w || ra_ > ea + w)) continue;
      // A score of ten or more has no slot in the tally, yet the game still adds to the number of
      // games.
      if (x < 10) ++out.similar.home[size_t(x)];
      if (y < 10) ++out.similar.away[size_t(y)];
      ++out.similar.games;
    }
    // A team with no earlier games gets 0 instead of a division by zero. Scale 100 makes a
    // percentage: 3 games of 4 give 75.
    auto mean = [](double& v, double n, double scale) { v = n ? scale * v / n : 0; };
    for (double* v : {&out.totalh, &out.scoredh, &out.recvh}) mean(*v, nh, 1);
    for (double* v : {&out.ggh, &out.ngh}) mean(*v, nh, 100);
    for (double* v : {&out.totala, &out.scoreda, &out.recva}) mean(*v, na, 1);
    for (double* v : {&out.gga, &out.nga}) mean(*v, na, 100);
    return out;
  }
};

class ValueRatingOracle : public ::testing::Test, public testing::Fixture {
 protected:
  ValueRatingOracle() {
    TableStore& s = ctx().tables();
    s.put(zelkor::slot::meciuri, zelkor::testing::smallDemoMatches());
    s.put(slot::ratingv, Table("ratingv", valueRatingSchema()));
    league("0101");
    world.today = Date::fromYmd(2025, 3, 1);
    // Three groups, with 0101 and 0201 ticked and 0102 not; check hands them to the reference when
    // cmbleagues is 3.
    world.myLeagues[0] = "01T101F202T1";
  }

  // Refreshes the list with the engine, then compares it row by row with the reference, so the
  // order of the games is tested along with the figures.
  void check(const RatingvOptions& o) {
    const Table& m = matches();
    Table& list = ctx().tables().at(slot::ratingv);
    const RatingvOutcome out = engine.refresh(o, world);
    const Reference ref{m, o};
    // From 13 on the reference keeps league 0101 alone, so the options have to pick that same
    // league in the engine.
    const std::string single = o.cmbleagues >= 13 ? "0101" : "";
    const std::vector<int> games = ref.games(world.today, single, o.cmbleagues == 3 ? world.myLeagues[0] : "");
    // Guards against a range so thin that the comparisons below would prove little.
    ASSERT_GT(games.size(), 5u);
    ASSERT_EQ(list.count(), int(games.size()));
    EXPECT_EQ(out.priced, int(games.size()));
    const ValueRatingFields f(list);
    // The model's rounding in the table, applied to the reference alike.
    Table expected = list.emptyCopy("expected");
    for (size_t i = 0; i < games.size(); ++i) {
      const int row = int(i) + 1, g = games[i];
      SCOPED_TRACE(ref.code(g));
      ASSERT_EQ(std::string(text::trim(list.raw(f.codmeci, row))), ref.code(g));
      const Reference::Figures x = ref.figures(g);
      const MarketFigures mk = priceSample(x.similar);
      const int e = expected.append();
      // The value goes through a field of the same definition before it is compared. If a field
      // kept two decimals, a third would read 0.33 on both sides and the narrow tolerance would
      // still hold.
      auto near = [&](Field fl, double v) {
        expected.setNum(fl, e, v);
        EXPECT_NEAR(list.num(fl, row), expected.num(fl, e), 1e-9) << list.def(fl).name;
      };
      near(f.totalgh, x.totalh);
      near(f.totalga, x.totala);
      near(f.scoredh, x.scoredh);
      near(f.scoreda, x.scoreda);
      near(f.receivedh, x.recvh);
      near(f.receiveda, x.recva);
      near(f.ggh, x.ggh);
      near(f.gga, x.gga);
      near(f.ngh, x.ngh);
      near(f.nga, x.nga);
      near(f.validated, x.similar.games);
      for (size_t k = 0; k < size_t(kValueMarkets); ++k) {
        near(f.prob[k], mk.prob[k]);
        near(f.fair[k], mk.fair[k]);
      }
      for (size_t k = 0; k < 5; ++k) {
        near(f.gh[k], mk.gh[k]);
        near(f.ga[k], mk.ga[k]);
      }
      EXPECT_EQ(std::string(list.str(f.score, row)), text::trim(mk.score));
      // Half-time lists are expected to carry no offered odds.
      if (o.optftht == 1) {
        for (size_t k = 0; k < size_t(kValueMarkets); ++k) EXPECT_EQ(list.num(f.offered[k], row), 0);
      }
    }
    // A pass of the highlight over the list gives the flags the refresh set.
    std::vector<double> flags;
    for (int r = 1; r <= list.recordCount(); ++r)
      for (size_t k = 0; k < size_t(kValueMarkets); ++k) flags.push_back(list.num(f.value[k], r) * 10 + list.num(f.probFlag[k], r));
    highlightList(list, o.highlightSettings());
    size_t at = 0;
    for (int r = 1; r <= list.recordCount(); ++r)
      for (size_t k = 0; k < size_t(kValueMarkets); ++k)
        EXPECT_EQ(list.num(f.value[k], r) * 10 + list.num(f.probFlag[k], r), flags[at++]);
  }

  // Built before the constructor body puts the tables in place, so the tables are there only by
  // the time refresh runs.
  ValueRatingEngine engine{ctx()};
  RatingvWorld world;
};

RatingvOptions sevenDays() {
  RatingvOptions o;
  o.optzile = 1;
  o.chktoday = true;
  return o;
}

TEST_F(ValueRatingOracle, SevenDaysAcrossTheDataSettings) {
  struct Case {
    const char* name;
    int cmbseason, lastX;
    bool h, a;
    int w, ftht;
  };
  // Together these cover the three cmbseason choices, each Elo window on and off, and both full
  // and half time. In the reference lastX matters only where cmbseason is 1.
  const Case cases[] = {
      {"last 5 seasons, both windows of 50", 1, 5, true, true, 50, 2},
      {"last season, no window", 1, 1, false, false, 50, 2},
      {"all seasons, home window of 0", 2, 5, true, false, 0, 2},
      {"current season, away window of 100, half time", 3, 5, false, true, 100, 1},
      {"all seasons, both windows of 100, half time", 2, 5, true, true, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatingvOptions o = sevenDays();
    o.cmbseason = c.cmbseason, o.spnLast = c.lastX, o.opthomeelo = c.h, o.optawayelo = c.a;
    o.spndifferenceelo = c.w, o.optftht = c.ftht;
    check(o);
  }
}

TEST_F(ValueRatingOracle, ASeasonOfOneLeagueAndOfAList) {
  RatingvOptions o;
  o.optzile = 5;
  o.spnseason1 = o.spnseason2 = 2024;
  o.cmbleagues = 13;
  o.spnLast = 1;
  check(o);
  // The same options object goes on, so what is not set again carries over; spnLast stays 1 but
  // has no effect on the reference once cmbseason is 2.
  o.cmbleagues = 3;
  o.spnseason1 = o.spnseason2 = 2025;
  o.cmbseason = 2;
  o.optftht = 1;
  o.opthomeelo = false;
  check(o);
}

// A league's whole history is priced in one sweep per league (the look-back
// path); it must give what the walk and the plain scan give.
TEST_F(ValueRatingOracle, TheWholeHistoryOfOneLeague) {
  struct Case {
    const char* name;
    bool h, a;
    int w;
  };
  const Case cases[] = {{"both windows of 50", true, true, 50}, {"away window of 30", false, true, 30}, {"home window of 0", true, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatingvOptions o;
    o.optzile = 5;
    // Compared as 5 to 25. With cmbseason 2 each game draws on all earlier complete games of its
    // league, so the samples grow along the list.
    o.spnseason1 = 2005;
    o.spnseason2 = 2025;
    o.cmbleagues = 13;
    o.cmbseason = 2;
    o.opthomeelo = c.h, o.optawayelo = c.a, o.spndifferenceelo = c.w;
    check(o);
  }
}

}  // namespace
}  // namespace zelkor::pages
