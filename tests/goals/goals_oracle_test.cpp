// The goals computation over the small generated data folder against a
// literal reading: every record of the match table tested on every
// condition, the goals counted minute by minute from the strings and each
// line judged by its own definition.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/release.h"
#include "data/shippedtables.h"
#include "demodata/demodata.h"
#include "goalsfixture.h"
#include "support/demotemplate.h"

namespace zelkor::goals::testing {
namespace {

// The date is the one GoalsDemo also begins the state with. Change the two together, or the
// current season read from the state may no longer fit the generated matches.
const Path& folder() {
  demodata::Options d;
  d.today = Date::fromYmd(2025, 3, 1);
  d.pictures = false;
  return zelkor::testing::smallDemoTemplate(d);
}

class GoalsDemo : public GoalsFixture {
 protected:
  // Clones of the generated tables take the store's slots, so the engine and the literal reading
  // go over the same records.
  GoalsDemo() {
    const Path baze = Folders::under(folder()).baze;
    TableStore& store = ctx().tables();
    for (auto [slot, name] : {std::pair{zelkor::slot::meciuri, "meciuri"}, std::pair{zelkor::slot::echipe, "echipe"},
                              std::pair{zelkor::slot::campionate, "campionate"}})
      store.put(slot, Table::open(realFiles(), baze / (std::string(name) + ".dbf"), OpenOptions{true, false})
                          .clone(name));
    ctx().state().begin(Date::fromYmd(2025, 3, 1), readRelease(realFiles(), baze));
  }
};

// Character m - 1 stands for minute m: '1' is one goal, 'D' two, anything else none. "0D1" gives 2
// up to minute 2 and 3 up to minute 3. A minute past the end of the string counts what there is,
// and minute 0 gives 0.
int goalsUpTo(const std::string& s, int minute) {
  int n = 0;
  for (int m = 1; m <= minute && m <= int(s.size()); ++m) n += s[size_t(m - 1)] == '1' ? 1 : s[size_t(m - 1)] == 'D' ? 2 : 0;
  return n;
}

// The line of a row by its place in the shipped table, as the rows read.
bool holds(std::string_view label, int h, int a) {
  const std::string l(label);
  if (l == "Home") return h > a;
  if (l == "Draw") return h == a;
  if (l == "Away") return h < a;
  for (int x = 0; x <= 4; ++x) {
    // Goals are whole numbers, so beating x.5 is the same as being above x: 2-1 is over 2.5
    // because 3 > 2.
    if (l == "Over " + std::to_string(x) + ".5") return h + a > x;
    if (l == "Under " + std::to_string(x) + ".5") return h + a <= x;
  }
  if (l == "GG") return h > 0 && a > 0;
  if (l == "NG") return h == 0 || a == 0;
  for (int d = 1; d <= 4; ++d) {
    // The margin is exact, not a minimum: 3-1 is in "H +2g", 4-1 is not.
    if (l == "H +" + std::to_string(d) + "g") return h - a == d;
    if (l == "A +" + std::to_string(d) + "g") return a - h == d;
  }
  if (l == "DC 1X") return h >= a;
  if (l == "DC 12") return h != a;
  if (l == "DC X2") return h <= a;
  if (l == "Other") return h > 4 || a > 4;
  for (int n = 0; n <= 6; ++n) {
    if (l == "H Sco " + std::to_string(n)) return h == n;
    if (l == "A Sco " + std::to_string(n)) return a == n;
  }
  // Whatever is left is taken for a score line such as "2 - 1" and read by its first and last
  // character. A new kind of label needs its own test above, or it is compared as if it were a
  // score.
  return h == l.front() - '0' && a == l.back() - '0';
}

// h and a are the goals by the chosen minute; sh and sa matter to state 1 only.
bool stateHolds(int state, int h, int a, int sh, int sa) {
  switch (state) {
    case 1: return h == sh && a == sa;
    case 2: return h > a;
    case 3: return h == a;
    case 4: return h < a;
    // A home lead of exactly 1 to 3 goals; 8 to 10 are the same for the away side, so state 9
    // wants a == h + 2.
    case 5: case 6: case 7: return h == a + (state - 4);
    case 8: case 9: case 10: return a == h + (state - 7);
    case 21: return h > 0 && a > 0;
    case 22: return h == 0 || a == 0;
    default: {
      // Integer division gives each over/under pair one line: 15 and 16 both give 2, so 15 wants
      // three goals or more and 16 two or fewer.
      const int line = (state - 11) / 2;  // 11/12 0.5 ... 19/20 4.5
      return state % 2 == 1 ? h + a >= line + 1 : h + a <= line;
    }
  }
}

// Sixty rounds of drawn options go through the engine and through a plain loop over the match
// table. Both must agree on the number of candidates, the chosen records in order and the figures
// of the grid. The seed is fixed, but each draw depends on the pick calls before it, so a call
// added in the middle changes everything drawn later.
TEST_F(GoalsDemo, GoalsOracle) {
  const Table& m = matches();
  const Table& t = teams();
  const Table& lg = leagues();
  const MatchFields f(m);
  const TeamFields tf(t);
  std::mt19937 rng(20251227);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int counted = 0;
  for (int round = 0; round < 60; ++round) {
    GoalsOptions o;
    o.unit = pick(1, 2);
    o.range = pick(1, 6);
    o.league = pick(1, std::min(lg.recordCount(), 12));
    const std::string league = lg.str(lg.field("cod"), o.league);
    const auto items = goalsTeamList(t, league, ctx().state());
    // Entry 0 of the list is the line for any team, so the draw starts at 1 and needs a list
    // longer than one.
    if (pick(0, 2) == 0 && items.size() > 1) o.homeTeam = items[size_t(pick(1, int(items.size()) - 1))].code;
    if (pick(0, 2) == 0 && items.size() > 1) o.awayTeam = items[size_t(pick(1, int(items.size()) - 1))].code;
    if (round % 7 == 3) o.awayTeam = o.homeTeam;
    o.homeSelected = pick(0, 1);
    o.awaySelected = pick(0, 1);
    o.eloHomePlus = pick(10, 60) * 5;
    o.eloHomeMinus = pick(0, 40) * 5;
    o.eloAwayPlus = pick(10, 100) * 5;
    o.eloAwayMinus = pick(10, 40) * 5;
    o.homeGoals = {pick(0, 5) == 0, pick(0, 1), pick(2, 9)};
    o.awayGoals = {pick(0, 5) == 0, pick(0, 1), pick(2, 9)};
    o.totalGoals = {pick(0, 5) == 0, pick(0, 2), pick(3, 9)};
    for (auto& odds : o.odds) {
      // Market 1 means no odds filter; five draws in six give it, otherwise hardly a game would
      // pass all the filters.
      odds.market = pick(0, 5) ? 1 : pick(2, 16);
      odds.from = pick(100, 200) / 100.0;
      odds.to = odds.from + pick(50, 600) / 100.0;
    }
    o.minute = pick(0, 2) == 0 ? pick(0, 1) : pick(2, 90);
    o.scoreHome = pick(0, 2);
    o.scoreAway = pick(0, 2);
    o.state = pick(1, 22);

    // The literal reading.
    const bool calendar = codes::isCalendarYearLeague(league);
    const int current = calendar ? ctx().state().selection.vpsezoncurentnrv : ctx().state().selection.vpsezoncurentnr;
    // The bound itself is excluded. With a current season of 25, range 2 gives 20 and keeps 21 and
    // later; range 6 gives 24.
    const int bound = o.range == 1 ? 1 : current - (7 - o.range);
    auto rating = [&](const std::string& code) {
      const int r = t.locate([&](int rec) { return t.str(tf.codechipa, rec) == code; });
      return t.num(tf.rating, r);
    };
    const bool home = !o.homeTeam.empty(), away = !o.awayTeam.empty();
    const double hr = home ? rating(o.homeTeam) : 0, ar = away ? rating(o.awayTeam) : 0;
    int candidates = 0;
    std::vector<int> chosen;
    for (int r = 1; r <= m.recordCount(); ++r) {
      if (m.isDeleted(r) || m.str(f.stare, r) != "J") continue;
      const std::string season = m.str(f.sezonul, r);
      // The empty test must come first, as std::stoi throws on an empty string.
      if (season.empty() || std::stoi(season) <= bound) continue;
      const bool inLeague = m.str(f.codmeci, r).substr(0, 4) == league;
      const std::string c1 = m.str(f.codechipa1, r), c2 = m.str(f.codechipa2, r);
      const double eh = m.num(f.elohomeo, r), ea = m.num(f.eloawayo, r);
      const bool hw = eh >= hr - o.eloHomeMinus && eh <= hr + o.eloHomePlus;
      const bool aw = ea >= ar - o.eloAwayMinus && ea <= ar + o.eloAwayPlus;
      bool take = false;
      // A selected side asks for its own team in place of the league, so its games in other
      // leagues count too. The rating window of each named team applies either way.
      if (!home && !away) take = inLeague;
      else if (home && !away) take = (o.homeSelected ? c1 == o.homeTeam : inLeague) && hw;
      else if (!home && away) take = (o.awaySelected ? c2 == o.awayTeam : inLeague) && aw;
      else if (!o.homeSelected && !o.awaySelected) take = inLeague && hw && aw;
      else if (o.homeSelected && !o.awaySelected) take = c1 == o.homeTeam && hw && aw;
      else if (!o.homeSelected && o.awaySelected) take = c2 == o.awayTeam && hw && aw;
      else if (o.homeTeam != o.awayTeam) take = c1 == o.homeTeam && c2 == o.awayTeam && hw && aw;
      else take = (c1 == o.homeTeam || c2 == o.homeTeam) && hw && aw;
      if (!take) continue;
      // Candidates are counted before the goal strings, goal counts, odds and state are tested, as
      // the engine reports them.
      ++candidates;
      const std::string gh = m.str(f.mgolh, r), ga = m.str(f.mgola, r);
      const int s1 = int(m.num(f.scor1, r)), s2 = int(m.num(f.scor2, r));
      if (goalsUpTo(gh, 90) != s1 || goalsUpTo(ga, 90) != s2) continue;
      if (o.homeGoals.on && (s1 < o.homeGoals.from || s1 > o.homeGoals.to)) continue;
      if (o.awayGoals.on && (s2 < o.awayGoals.from || s2 > o.awayGoals.to)) continue;
      if (o.totalGoals.on && (s1 + s2 < o.totalGoals.from || s1 + s2 > o.totalGoals.to)) continue;
      bool priced = true;
      for (const auto& odds : o.odds) {
        if (odds.market == 1) continue;
        const double p = m.num(m.field(goalsOddsField(odds.market)), r);
        // The slack keeps a price equal to a bound inside despite binary fractions.
        if (p < odds.from - 1e-9 || p > odds.to + 1e-9) priced = false;
      }
      if (!priced) continue;
      if (o.minute > 1 && !stateHolds(o.state, goalsUpTo(gh, o.minute), goalsUpTo(ga, o.minute), o.scoreHome, o.scoreAway))
        continue;
      chosen.push_back(r);
    }

    // The engine may write its own league and teams into the options it is given, so it gets a
    // copy.
    GoalsOptions run = o;
    const GoalsRun r = engine.run(ctx(), run, nullptr);
    ASSERT_EQ(r.candidates, candidates) << round;
    ASSERT_EQ(r.games, chosen) << round;
    if (!chosen.empty()) ++counted;
    Table& g = grid();
    const Field result = g.field("result");
    for (int row : g.rows()) {
      const std::string label = g.str(result, row);
      for (int k = 1; k <= 18; ++k) {
        int n = 0;
        for (int rec : chosen) n += holds(label, goalsUpTo(m.str(f.mgolh, rec), 5 * k), goalsUpTo(m.str(f.mgola, rec), 5 * k));
        double want = chosen.empty() ? 0 : 100.0 * n / double(chosen.size());
        // A fair price is 100 over the percentage: 25 % gives 4. Zero stays 0 instead of dividing
        // by it.
        if (o.unit == 2 && want > 0) want = 100.0 / want;
        char field[8];
        std::snprintf(field, sizeof field, "m%02d", 5 * k);
        const double got = g.num(g.field(field), row);
        ASSERT_NEAR(got, want, 1e-6 * std::max(1.0, want)) << round << " " << label << " " << field;
        if (k == 18) {
          EXPECT_EQ(g.num(g.field("ft"), row), got);
        }
        if (k == 9) {
          EXPECT_EQ(g.num(g.field("ht"), row), got);
        }
      }
    }
  }
  // Rounds that select nothing compare only zeros, so enough of the others must have occurred for
  // the test to mean something.
  EXPECT_GT(counted, 15);
}

TEST_F(GoalsDemo, InvariantsOverTheFolder) {
  GoalsOptions o;
  o.range = 1;
  const GoalsRun r = engine.run(ctx(), o, nullptr);
  // With no game selected the figures would be 0 and no group below could reach 100.
  ASSERT_GT(r.selected, 100);
  Table& g = grid();
  const Field result = g.field("result");
  auto sum = [&](std::string_view field, auto keep) {
    double s = 0;
    for (int row : g.rows())
      if (keep(g.str(result, row))) s += g.num(g.field(field), row);
    return s;
  };
  for (const auto field : grdgoalsFigureFields()) {
    EXPECT_NEAR(sum(field, [](const std::string& l) { return l == "Home" || l == "Draw" || l == "Away"; }), 100, 1e-4);
    EXPECT_NEAR(sum(field, [](const std::string& l) { return l == "GG" || l == "NG"; }), 100, 1e-4);
    // Labels that start with a digit are the exact scores. Together with "Other" they cover each
    // game once, so the shares add up to 100.
    EXPECT_NEAR(sum(field, [](const std::string& l) {
                  return l == "Other" || (std::isdigit(static_cast<unsigned char>(l.front())) != 0);
                }),
                100, 1e-4);
    for (int x = 0; x <= 4; ++x) {
      const std::string over = "Over " + std::to_string(x) + ".5", under = "Under " + std::to_string(x) + ".5";
      EXPECT_NEAR(sum(field, [&](const std::string& l) { return l == over || l == under; }), 100, 1e-4);
    }
  }
}

}  // namespace
}  // namespace zelkor::goals::testing
