// A run over the small generated folder against the literal reference
// (support/agsreference.h), option set by option set: the rows of
// `goalspage3`, every row of `goalsintervalpage3` and the 135 tally rows
// of `goalspage7`, value for value, with the counts; and the histogram's
// counts equal to the reference's at every minute, exactly.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "advancedgoals/engine.h"
#include "advancedgoals/marketcatalogue.h"
#include "advancedgoals/tables.h"
#include "advancedgoals/tallies.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "data/release.h"
#include "football/instate.h"
#include "agsfixture.h"
#include "support/agsreference.h"

namespace zelkor::advancedgoals::testing {
namespace {

namespace ref = zelkor::testing::agsref;

// Holds one engine, one host and one program state for a whole test, so successive cases run on
// the same tables and whatever state the previous case left behind.
struct Folder : SmallFolderContext {
  // A team of the league with many games.
  std::string team(const std::string& league) {
    const Table& m = ctx().tables().at(zelkor::slot::meciuri);
    // Home games per team code. The league is the first four characters of the match code, and
    // only the home side is counted, so a team's away games don't add to its total.
    std::map<std::string, int> n;
    m.forEach([&](int r) {
      if (m.str(m.field("codmeci"), r).substr(0, 4) == league) ++n[ref::trimmed(m.str(m.field("codechipa1"), r))];
    });
    std::string best;
    // The strict comparison over an ordered map lets the lowest code win a tie, so the choice is
    // the same on every run. A league without games gives an empty string.
    for (const auto& [k, v] : n)
      if (best.empty() || v > n[best]) best = k;
    return best;
  }
  AgsHost host;
  AgsEngine engine;
};

ResultConditionOptions condition(int position, int start, int end, bool anytime) {
  return resultCondition(position, start, end, anytime);
}
GoalConditionOptions goal(int a, int b, GoalConditionOptions::Team team, GoalConditionOptions::Role role) {
  return goalBetween(a, b, team, role);
}

// Runs the engine first, since the reference is then fed the engine's own base set and kept
// records. The two are therefore compared on what is done with those games, not on which games
// were kept. Each ASSERT leaves only this function, and the caller goes on to its next case.
void compare(Folder& f, const AgsOptions& o, const std::string& name) {
  const AgsRunResult r = f.engine.calculate(f.ctx(), f.state, o, f.host);
  ASSERT_TRUE(r.ran) << name;
  const Table& base = f.engine.baseSet().table(f.ctx().tables());
  const AgsSource src = sourceAt(o.source.source, leagueCodesOf(f.ctx().tables().at(zelkor::slot::campionate)));
  // Stays empty unless the options amount to a one-team view; the reference then gets the home
  // team's code.
  const std::string team = o.source.oneTeamView(src) ? o.source.homeTeam : "";
  // The selected text lives in the state and outlasts a case, so it is handed over only for a
  // custom combination.
  const ref::Run want = ref::run(base, f.engine.baseSet().keptRecords(), o, f.state.vpfavodds2,
                                 o.combination == Combination::Custom ? f.state.vptxtselected : "", team);
  SCOPED_TRACE(name);
  // Guards against an empty pass: with no games searched, the comparisons below would mostly match
  // zero with zero.
  EXPECT_GT(want.searched, 0);
  EXPECT_EQ(r.counts.searched, want.searched);
  EXPECT_EQ(r.counts.inInitialState, want.inInitial);
  EXPECT_EQ(r.counts.afterGoals, want.afterGoals);
  EXPECT_EQ(r.counts.afterResults, want.afterResults);
  EXPECT_EQ(r.counts.holds, want.holds);
  EXPECT_EQ(r.counts.holdsThrough, want.holdsThrough);

  const Table& g = f.ctx().tables().at(slot::goalspage3);
  ASSERT_EQ(g.count(), int(want.rows.size()));
  auto n = [&](int row, const std::string& field) { return int(g.num(g.field(field), row)); };
  auto s = [&](int row, const char* field) { return g.str(g.field(field), row); };
  for (size_t i = 0; i < want.rows.size(); ++i) {
    const ref::Row& w = want.rows[i];
    // Table records count from 1, the reference's vector from 0.
    const int row = int(i) + 1;
    // Rows must come in the same order. Once the source record differs, the remaining fields
    // belong to another game, so the comparison stops here.
    ASSERT_EQ(n(row, "recsource"), w.record) << "row " << row;
    EXPECT_EQ(n(row, "cs0"), w.flags.cs0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(n(row, "cg" + std::to_string(k + 1)), w.flags.cg[size_t(k)]);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(n(row, "cc" + std::to_string(k + 1)), w.flags.cc[size_t(k)]);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(n(row, "co" + std::to_string(k + 1)), w.flags.co[size_t(k)]);
      EXPECT_EQ(n(row, "cs" + std::to_string(k + 1)), w.flags.cs[size_t(k)]);
      EXPECT_EQ(n(row, "stats" + std::to_string(k + 1)), w.stats[size_t(k)]);
    }
    EXPECT_EQ(s(row, "goalsh"), w.goalsh);
    EXPECT_EQ(s(row, "goalsa"), w.goalsa);
    EXPECT_EQ(s(row, "goalsha"), w.goalsha);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(n(row, "gh" + std::to_string(k + 1)), w.gh[size_t(k)]);
      EXPECT_EQ(n(row, "ga" + std::to_string(k + 1)), w.ga[size_t(k)]);
      EXPECT_EQ(n(row, "gt" + std::to_string(k + 1)), w.gt[size_t(k)]);
    }
    EXPECT_EQ(s(row, "place1"), w.place1);
    EXPECT_EQ(s(row, "place2"), w.place2);
    EXPECT_EQ(n(row, "scor1"), w.counted.h);
    EXPECT_EQ(n(row, "scor2"), w.counted.a);
    EXPECT_EQ(n(row, "scorp1"), w.counted.h1);
    EXPECT_EQ(n(row, "scorp2"), w.counted.a1);
    EXPECT_EQ(n(row, "scor1f"), w.f1);
    EXPECT_EQ(n(row, "scor2f"), w.f2);
    EXPECT_EQ(n(row, "scorp1f"), w.pf1);
    EXPECT_EQ(n(row, "scorp2f"), w.pf2);
    EXPECT_EQ(s(row, "result"), w.result);
    EXPECT_EQ(s(row, "mgolh"), w.mgolh);
    EXPECT_EQ(s(row, "mgola"), w.mgola);
    EXPECT_EQ(s(row, "sequence"), w.sequence);
    // Ends at the first bad row instead of repeating the mismatch for thousands of values.
    // HasFailure covers the whole test, so a wrong count above, or a failure in an earlier case,
    // also stops the comparison after one row.
    if (::testing::Test::HasFailure()) return;
  }

  const Table& m = f.ctx().tables().at(slot::goalsintervalpage3);
  ASSERT_EQ(m.count(), int(want.minutes.size()));
  // Pairs a column with its index among the outcomes. Each part of the match takes 45 places, so
  // over15_ht is 45 + 4 = 49. Correct scores start at 17 with five away scores per home score:
  // cs21 is 17 + 2*5 + 1 = 28.
  const std::pair<const char*, int> fields[] = {
      {"home_ft", 0},    {"draw_ft", 1},    {"away_ft", 2},     {"home_ht", 45},    {"draw_ht", 46},
      {"away_ht", 47},   {"over05_ft", 3},  {"over45_ft", 7},   {"under05_ft", 10}, {"under25_ft", 12},
      {"over15_ht", 49}, {"under25_ht", 57}, {"cs00", 17},      {"cs21", 28},       {"cs12", 24},
      {"cs33", 35},      {"btts", 43}};
  for (size_t i = 0; i < want.minutes.size(); ++i) {
    const ref::Minute& w = want.minutes[i];
    const int row = int(i) + 1;
    EXPECT_EQ(m.num(m.field("minute"), row), w.minute);
    EXPECT_EQ(m.num(m.field("sample"), row), w.n);
    for (auto [field, j] : fields) {
      // The same columns hold percentages or odds, depending on the table type.
      const double expected = o.tableType == TableType::Percent ? w.wonpr[size_t(j)] : w.odds[size_t(j)];
      EXPECT_NEAR(m.num(m.field(field), row), expected, 1e-7) << field << " at " << w.minute;
    }
  }

  const Table& mk = f.ctx().tables().at(slot::goalspage7);
  const std::span<const MarketRow> cat = marketCatalogue();
  for (int j = 0; j < kTallyMarkets; ++j) {
    // Rows are found by their market text, so the table's own order doesn't matter.
    const int r = mk.locate([&](int x) { return mk.str(mk.field("market0"), x) == cat[size_t(j)].market0; });
    ASSERT_GT(r, 0);
    // Without a tally, the won count must be zero, and no last minute is read.
    if (!want.tallied) {
      EXPECT_EQ(mk.num(mk.field("won"), r), 0);
      continue;
    }
    // The market table carries the figures of the last minute in the range: for minutes 60-75,
    // those of minute 75.
    const ref::Minute& last = want.minutes.back();
    EXPECT_EQ(mk.num(mk.field("won"), r), last.won[size_t(j)]) << cat[size_t(j)].market0;
    EXPECT_NEAR(mk.num(mk.field("wonpr"), r), last.wonpr[size_t(j)], 1e-7) << cat[size_t(j)].market0;
    EXPECT_NEAR(mk.num(mk.field("odds"), r), last.odds[size_t(j)], 1e-7) << cat[size_t(j)].market0;
    // Only the full-time part has yields; every later row must hold 0.
    const double y = j < kOutcomesPerPart ? want.yields[size_t(j)] : 0;
    EXPECT_NEAR(mk.num(mk.field("yield"), r), y, 1e-7) << cat[size_t(j)].market0;
  }
}

TEST(AgsTalliesOracle, OptionSets) {
  Folder f;
  const std::string team = f.team("0101");
  using T = GoalConditionOptions::Team;
  using R = GoalConditionOptions::Role;
  struct Case {
    const char* name;
    std::function<void(AgsOptions&, AgsState&)> set;
  };
  const std::vector<Case> cases = {
      {"defaults, one league", [](AgsOptions&, AgsState&) {}},
      {"all leagues, 1-0 at 30, a home favourite's goal 31-60, H leads at 60, window 46-90",
       [](AgsOptions& o, AgsState&) {
         o.source.source = 1;
         o.initialPosition = initialStatePosition("1-0");
         o.initialText = "1-0";
         o.initialMinute = 30;
         o.goals[0] = goal(31, 60, T::Either, R::Favourite);
         o.results[0] = condition(1, 1, 60, false);
         o.windowFrom = 46;
         o.windowTo = 90;
         // The result text then follows the counted window. Goals at 5, 55 and 80 with window
         // 46-90 read "2-0 (0-0)" instead of the stored "3-0 (1-0)".
         o.fullResults = false;
       }},
      {"every season, six anytime conditions, minutes 1-90 as odds",
       [](AgsOptions& o, AgsState&) {
         o.source.seasonFrom = 5;
         o.results[0] = condition(46, 1, 30, true);   // Over 0.5
         o.results[1] = condition(14, 1, 90, true);   // Draw
         o.results[2] = condition(57, 20, 80, true);  // GG
         o.results[3] = condition(1, 1, 45, true);    // H leads
         o.results[4] = condition(59, 46, 90, true);
         o.results[5] = condition(48, 1, 90, true);
         o.combination = Combination::Or;
         o.firstMinute = 1;
         o.lastMinute = 90;
         o.tableType = TableType::Odds;
       }},
      {"custom with odds and statistics joined by Or, a selected part",
       [](AgsOptions& o, AgsState& st) {
         o.source.source = 1;
         o.source.oddsJoin = OddsJoin::Or;
         o.source.odds[0] = {2, 1.2, 2.2};
         o.source.odds[1] = {5, 1.5, 2.5};
         o.source.statistics[0] = {17, 15, 40};
         o.results[0] = condition(1, 1, 70, false);
         o.results[1] = condition(57, 1, 90, true);
         o.combination = Combination::Custom;
         o.customText = "(c1 OR c2) AND (o1 OR !s1)";
         // The selected part is the first bracket of the custom text.
         st.vptxtselected = "c1 OR c2";
         o.onlyMinutes = true;
       }},
      {"next 20 minutes after 60, minutes 60-75",
       [](AgsOptions& o, AgsState& st) {
         // Removes the selection left in the shared state by the custom case.
         st.vptxtselected.clear();
         // Tested at its end minute: an anytime condition would pass a next-minutes run to the
         // event search and leave the minute table empty.
         o.results[0] = condition(14, 1, 60, false);  // a draw at 60
         o.calculation = CalculationType::NextMinutes;
         o.windowTo = 20;
         o.firstMinute = 60;
         o.lastMinute = 75;
       }},
      {"next 20 minutes after 60, the window only",
       [](AgsOptions& o, AgsState&) {
         o.results[0] = condition(14, 1, 60, false);
         o.calculation = CalculationType::NextMinutes;
         // Here a length, not an end minute: after a condition ending at 60, the window is 61-80.
         // It is cut at 90 when it would run over.
         o.windowTo = 20;
       }},
      {"minutes 40-50 across the break, an away goal's window",
       [](AgsOptions& o, AgsState&) {
         o.source.source = 1;
         o.goals[0] = goal(1, 40, T::Away, R::Either);
         // Crosses minute 45, so the half-time columns are also checked at minutes past the break.
         o.firstMinute = 40;
         o.lastMinute = 50;
         o.onlyFirst = true;
       }},
      {"one team, last games 2, OR with the odds join Or",
       [&](AgsOptions& o, AgsState&) {
         o.source.seasonFrom = 5;
         o.source.elo = EloFilter::Teams;
         // The same team on both sides, taken from the league that the loop below selects.
         o.source.homeTeam = o.source.awayTeam = team;
         o.source.lastGamesType = LastGames::AfterConditions;
         o.source.lastGames = 12;
         o.source.oddsJoin = OddsJoin::Or;
         o.source.odds[0] = {2, 1.01, 3.0};
         o.results[0] = condition(1, 1, 90, false);
         o.results[1] = condition(14, 1, 90, false);
         o.combination = Combination::Or;
       }},
  };
  for (const Case& c : cases) {
    // Options start from their defaults in each case, while the state is carried over.
    AgsOptions o;
    o.source.source = kFirstLeaguePosition;  // "0101"
    c.set(o, f.state);
    compare(f, o, c.name);
  }
}

// The histogram against the reference, minute by minute, count for count.
TEST(AgsTalliesOracle, HistogramIsExact) {
  Folder f;
  AgsOptions o;
  o.source.source = 1;
  o.source.seasonFrom = 5;
  ASSERT_TRUE(f.engine.calculate(f.ctx(), f.state, o, f.host).ran);
  const Table& t = f.engine.baseSet().table(f.ctx().tables());
  std::vector<ref::Game> games;
  std::vector<TallyGame> walk;
  for (int r : f.engine.baseSet().keptRecords()) games.push_back(ref::readGame(t, r));
  // Built only after the games vector is complete, so its strings no longer move. Every seventh
  // game carries the away flag, mixing both kinds in one tally.
  for (size_t i = 0; i < games.size(); ++i)
    walk.push_back({games[i].mgolh, games[i].mgola, games[i].sp1, games[i].sp2, i % 7 == 0});
  std::vector<ref::Score> scores(games.size());
  std::vector<bool> away(games.size());
  for (size_t i = 0; i < games.size(); ++i) {
    scores[i] = {0, 0, games[i].sp1, games[i].sp2};
    away[i] = i % 7 == 0;
  }
  int checked = 0;
  // The reference relies on minutes arriving in ascending order, because its first-half score is
  // carried from one call to the next.
  Tallies::walk(walk, 1, 90, [&](int k, const TallyCounts& c) {
    for (size_t i = 0; i < games.size(); ++i) {
      // Recounts from minute 1 each time, sharing no running total with the walk under test.
      scores[i].h = ref::goals(games[i].mgolh, 1, k);
      scores[i].a = ref::goals(games[i].mgola, 1, k);
      // The first-half score freezes after 45: with home goals at 40 and 60, minute 60 has h = 2
      // and h1 = 1.
      if (k <= 45) scores[i].h1 = scores[i].h, scores[i].a1 = scores[i].a;
    }
    const ref::Minute w = ref::tally(k, scores, away);
    // A failed ASSERT leaves only this callback, skipping the increment below, so the final count
    // of minutes falls short too.
    ASSERT_EQ(c.won, w.won) << "minute " << k;
    const OutcomeFigures fig = figuresOf(c);
    for (int j = 0; j < kOutcomes; ++j) {
      // Compared without tolerance, as both sides are computed directly and not read back from a
      // table.
      ASSERT_EQ(fig.wonpr[size_t(j)], w.wonpr[size_t(j)]);
      ASSERT_EQ(fig.odds[size_t(j)], w.odds[size_t(j)]);
    }
    ++checked;
  }, nullptr);
  // Shows that the callback ran through for each minute, since a walk that never called it would
  // otherwise pass.
  EXPECT_EQ(checked, 90);
  EXPECT_GT(games.size(), 1000u);
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
