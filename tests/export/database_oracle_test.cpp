// The database exports against literal scans over the small generated
// folder: each row's goal figures from a pass over every earlier game of
// the history, and the customer's form fields from each team's games in
// date order, written from the rules without the team records.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "data/coretables.h"
#include "export/database.h"
#include "fixture.h"
#include "platform/text.h"
#include "support/demotemplate.h"

using namespace zelkor;
using namespace zelkor::exporting;
using zelkor::exporting::testing::Fixture;

namespace {

// Both tests work on the shared demo matches with the same selection: three leagues, every season.
// Each test then sets its own switches on the selection.
class DatabaseExportOracle : public ::testing::Test {
 protected:
  DatabaseExportOracle() {
    fx.ctx().tables().put(slot::meciuri, zelkor::testing::smallDemoMatches());
    s = DataSelection::initial(25, Date::fromYmd(2025, 3, 1));
    // The selection keeps one flag per league box, and leagueBoxOf turns a code into its index. It
    // is negative for an unknown code, so a league added here must be one that has a box.
    for (const char* l : {"0101", "0102", "0201"}) s.leagues[size_t(leagueBoxOf(l))] = true;
    s.seasons.assign(s.seasons.size(), true);
  }
  const Table& m() { return fx.table(slot::meciuri); }
  // Returns a copy without the padding, so that codes from different records compare as plain
  // strings and can serve as map keys.
  std::string str(Field f, int r) { return std::string(text::trim(m().raw(f, r))); }

  Fixture fx;
  DataSelection s;
};

// Tries the four combinations of totals or averages, and of games at both venues or at the side's
// own venue, and recomputes sampled rows by a plain scan.
TEST_F(DatabaseExportOracle, GoalFiguresOfEveryModeAndStyle) {
  DatabaseExporter x(fx.ctx());
  const MatchFields f(m());
  for (const bool average : {false, true})
    for (const bool split : {false, true}) {
      SCOPED_TRACE(std::string(average ? "average" : "total") + (split ? " home/away" : " home+away"));
      s.average = average;
      s.homeAwaySplit = split;
      const DatabaseRows set = x.databaseRows(s);
      // Makes sure the selection is not nearly empty, as the loop below would then prove little.
      ASSERT_GT(set.rows.size(), 1000u);
      const std::vector<GoalFigures> got = *x.goalFigures(set.rows, set.history, s, nullptr);
      // Figures never cross a season, so grouping the played games by season keeps each scan short
      // without changing its result.
      std::map<std::string, std::vector<int>> bySeason;
      for (int r : set.history)
        if (str(f.stare, r) == "J") bySeason[str(f.sezonul, r)].push_back(r);
      int checked = 0;
      // Every sampled row scans its whole season, so one row in seven is checked. The index steps
      // over positions, since got runs parallel to set.rows.
      for (size_t i = 0; i < set.rows.size(); i += 7) {
        const int r = set.rows[i];
        const std::string home = str(f.codechipa1, r), away = str(f.codechipa2, r);
        const Date day = m().date(f.datameci, r);
        double hs = 0, hc = 0, as = 0, ac = 0;
        int hn = 0, an = 0;
        for (int e : bySeason[str(f.sezonul, r)]) {
          // Strictly earlier days only: the row's own game and other games of the same day do not
          // count.
          if (!(m().date(f.datameci, e) < day)) continue;
          const double g1 = m().num(f.scor1, e), g2 = m().num(f.scor2, e);
          const std::string eh = str(f.codechipa1, e), ea = str(f.codechipa2, e);
          // Goals are added from the team's point of view, so the scores swap when it played away.
          // If the row's home team won 2-1 as a visitor, g1 is 1 and g2 is 2, and hs gains 2 and
          // hc gains 1. With the split on, such a game is left out.
          if (eh == home) hs += g1, hc += g2, ++hn;
          if (ea == home && !split) hs += g2, hc += g1, ++hn;
          if (ea == away) as += g2, ac += g1, ++an;
          if (eh == away && !split) as += g1, ac += g2, ++an;
        }
        GoalFigures want{hs, hc, as, ac};
        if (average) {
          // Rounded to two decimals, and 0 when there was no earlier game: 5 goals in 3 games give
          // 1.67.
          auto avg = [](double v, int n) { return n == 0 ? 0.0 : std::round(v / n * 100) / 100; };
          want = {avg(hs, hn), avg(hc, hn), avg(as, an), avg(ac, an)};
        }
        // Compared without a tolerance, so the exporter must round in the same way as the scan.
        ASSERT_EQ(got[i], want) << "record " << r;
        ++checked;
      }
      EXPECT_GT(checked, 100);
    }
}

// Rebuilds the form of both teams of every fifth row from lists of their games and compares it
// with the fields of the customer table.
TEST_F(DatabaseExportOracle, FormFieldsOfTheCustomerExport) {
  s.text = true;
  fx.saveAs("felk.txt");
  ASSERT_EQ(DatabaseExporter(fx.ctx()).exportFelk(s).outcome, Outcome::Written);
  // The table is opened from the disk, so this checks what the export really saved and not
  // something left in memory.
  const Table felk = Table::open(fx.realFiles(), fx.ctx().tables().pathFor("felk"));
  const MatchFields f(m());

  // Every played game of the three leagues, by team, newest first (of one
  // day the later record first).
  struct Played {
    int rec;
    Date day;
    std::string season;
    bool home;
    int scored, conceded;
  };
  std::map<std::string, std::vector<Played>> games;
  m().forEach([&](int r) {
    if (str(f.stare, r) != "J") return;
    const std::string league = str(f.codmeci, r).substr(0, 4);
    if (league != "0101" && league != "0102" && league != "0201") return;
    const int g1 = int(m().num(f.scor1, r)), g2 = int(m().num(f.scor2, r));
    const Date day = m().date(f.datameci, r);
    // One match enters the lists twice, once per team, with the goals turned round, so scored and
    // conceded can be read without asking who was at home.
    games[str(f.codechipa1, r)].push_back({r, day, str(f.sezonul, r), true, g1, g2});
    games[str(f.codechipa2, r)].push_back({r, day, str(f.sezonul, r), false, g2, g1});
  });
  for (auto& [team, list] : games)
    std::sort(list.begin(), list.end(), [](const Played& a, const Played& b) {
      // The record number settles games of one day, which would otherwise be left in no fixed
      // order by the sort.
      return a.day == b.day ? a.rec > b.rec : b.day < a.day;
    });
  auto letter = [](const Played& p) { return p.scored > p.conceded ? "W" : p.scored == p.conceded ? "D" : "L"; };
  auto two = [](int k) { return (k < 10 ? "0" : "") + std::to_string(k); };

  const Field stare = felk.field("stare"), home = felk.field("codechipa1"), away = felk.field("codechipa2");
  const Field season = felk.field("sezonul"), day = felk.field("datameci");
  int checked = 0;
  for (int r = 1; r <= felk.recordCount(); r += 5) {
    if (text::trim(felk.raw(stare, r)) != "J") {
      // A game not yet played gets no form, and an empty first field stands for that.
      EXPECT_EQ(felk.str(felk.field("home_01"), r), "");
      continue;
    }
    const Date d = felk.date(day, r);
    const std::string s(text::trim(felk.raw(season, r)));
    for (const bool isHome : {true, false}) {
      const std::string side = isHome ? "home" : "away";
      const std::string team(text::trim(felk.raw(isHome ? home : away, r)));
      const std::string venue = isHome ? "h" : "a";
      int counts[2][5] = {};
      std::string last, ou, lastVenue;
      std::vector<double> win;
      int k = 0, kv = 0;
      for (const Played& p : games[team]) {
        // The list runs from newest to oldest, so the games of this day and later are skipped
        // first and the ones that follow are the latest before it.
        if (!(p.day < d)) continue;
        if (k < 10) {
          last += letter(p);
          // Three goals or more are O: a 2-1 gives O, a 1-1 gives U.
          ou += p.scored + p.conceded > 2 ? "O" : "U";
          // The odds are those of the team's own side in that earlier game, cotaa at home and
          // cotad away, whatever side it has in this row.
          win.push_back(m().num(p.home ? f.cotaa : f.cotad, p.rec));
          ++k;
        }
        if (p.home == isHome && kv < 5) lastVenue += letter(p), ++kv;
        // The last ten and the last five at the venue reach back over seasons, but the totals do
        // not. This check therefore has to stay below the two lists.
        if (p.season != s) continue;
        for (int v = 0; v < 2; ++v) {
          // Index 0 counts games at both venues, index 1 only those at the venue of this row.
          if (v == 1 && p.home != isHome) continue;
          counts[v][0] += p.scored > p.conceded, counts[v][1] += p.scored == p.conceded;
          counts[v][2] += p.scored < p.conceded, counts[v][3] += p.scored, counts[v][4] += p.conceded;
        }
      }
      std::string gotLast, gotOu, gotVenue;
      for (int n = 1; n <= 10; ++n) {
        // Fields past the number of games are empty and add nothing, so a team with three earlier
        // games gives three letters on both sides of the comparison.
        gotLast += felk.str(felk.field(side + "_" + two(n)), r);
        gotOu += felk.str(felk.field(side + "_ou_" + two(n)), r);
        // The odds are compared just for the places that have a game behind them.
        if (n <= int(win.size())) {
          ASSERT_EQ(felk.num(felk.field(side + "_w_" + two(n)), r), win[size_t(n - 1)]);
        }
      }
      for (int n = 1; n <= 5; ++n) gotVenue += felk.str(felk.field(side + "_" + venue + "_" + two(n)), r);
      // The bars keep the three lists apart, so a letter that slipped from one list into the next
      // would still be noticed.
      ASSERT_EQ(gotLast + "|" + gotOu + "|" + gotVenue, last + "|" + ou + "|" + lastVenue) << "row " << r << " " << side;
      static constexpr const char* kWhat[5] = {"w", "d", "l", "gs", "gc"};
      for (int v = 0; v < 2; ++v)
        for (int q = 0; q < 5; ++q)
          ASSERT_EQ(felk.num(felk.field(side + "_" + (v == 0 ? "t" : venue) + "_" + kWhat[q]), r), counts[v][q])
              << "row " << r << " " << side << " " << kWhat[q];
    }
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
