// The last steps of a run and the markets panel over small fixtures: the
// event search, the goal-count and goal-order markets, the goal bands,
// the close-out, a click on a market, the marks and the second interval.

#include <gtest/gtest.h>

#include <algorithm>

#include "advancedgoals/closeout.h"
#include "advancedgoals/eventminute.h"
#include "advancedgoals/goalcounts.h"
#include "advancedgoals/goallists.h"
#include "advancedgoals/marketcatalogue.h"
#include "advancedgoals/marketpanel.h"
#include "advancedgoals/rules.h"
#include "advancedgoals/tallies.h"
#include "data/coretables.h"
#include "data/shippedtables.h"
#include "football/instate.h"
#include "runfixture.h"

namespace zelkor::advancedgoals::testing {
namespace {

int position(std::string_view caption) {
  const int p = resultConditionPosition(caption);
  EXPECT_GT(p, 0) << caption;
  return p;
}

// ---- the event search ----

TEST(AgsEventMinute, GoldenRows) {
  EXPECT_EQ(std::count_if(football::resultConditionList().begin(), football::resultConditionList().end(),
                          [&](const football::InPlayItem& i) {
                            return eventCanStart(int(&i - football::resultConditionList().data()) + 1);
                          }),
            82);
  struct Case {
    const char* event;
    int s, t, x;
    std::vector<int> home, away;
    int minute;
    int h, a;
    const char* sequence;
    int width;  // characters of the window
  };
  const Case cases[] = {
      {"H leads", 1, 90, 10, {10}, {11}, 10, 0, 1, "2", 10},
      {"Over 0.5", 1, 90, 10, {30}, {}, 30, 0, 0, "", 10},  // the event's goal is no goal of the window
      {"Over 0.5", 1, 90, 10, {30, 35}, {}, 30, 1, 0, "1", 10},
      {"Any score", 5, 60, 10, {5}, {}, 5, 0, 0, "", 10},
      {"0-0", 5, 60, 10, {5}, {}, 0, 1, 0, "1", 10},  // the goal of minute 5 breaks it at s
      {"H leads 2", 1, 90, 10, {40, 40}, {}, 40, 0, 0, "", 10},
      {"H leads 1", 1, 90, 10, {40, 40}, {}, 0, 0, 0, "", 10},  // the lead jumps from 0 to 2
      {"H scored first ", 1, 90, 10, {20}, {20}, 0, 0, 0, "", 10},
      {"A scored first", 1, 90, 5, {30}, {20}, 20, 0, 0, "", 5},
      {"Over 0.5", 1, 90, 10, {85}, {}, 85, 0, 0, "", 5},
      {"Over 0.5", 1, 90, 10, {90}, {}, 90, 0, 0, "", 0},
      {"Draw", 60, 30, 10, {}, {}, 0, 0, 0, "", 10},  // start after end: no minute walked
      {"H leads", 1, 90, 10, {2, 2}, {2}, 2, 0, 0, "", 10},
      {"H scored 1", 1, 90, 10, {}, {}, 0, 0, 0, "", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.s) + "-" + std::to_string(c.t));
    const std::string h = goalString(c.home), a = goalString(c.away);
    const int e = eventMinuteOf(position(c.event), c.s, c.t, h, a);
    EXPECT_EQ(e, c.minute);
    const EventWindow w = eventWindowOf(e, c.x, h, a);
    EXPECT_EQ(w.scor1e, c.h);
    EXPECT_EQ(w.scor2e, c.a);
    EXPECT_EQ(w.sequencee, c.sequence);
    EXPECT_EQ(int(w.mgolhe.size()), c.width);
  }
  // A window whose first two minutes read "0D" and "01".
  const EventWindow w = eventWindowOf(0, 10, goalString({2, 2}), goalString({2}));
  EXPECT_EQ(w.scor1e, 2);
  EXPECT_EQ(w.scor2e, 1);
  EXPECT_EQ(w.sequencee, "112");
  EXPECT_EQ(w.mgolhe.substr(0, 2), "0D");
  EXPECT_EQ(w.mgolae.substr(0, 2), "01");
}

// A next-10-minutes run whose latest anytime condition is `event` over
// minutes 1-50, keeping every game.
void eventRun(RunFixture& f, std::string_view event) {
  f.run.calculation = CalculationType::NextMinutes;
  f.run.windowTo = 10;
  f.run.results[0] = resultCondition(position(event), 1, 50, true);
  f.run.combination = Combination::Custom;
  f.run.customText = "c1 OR !c1";
}

TEST(AgsEventMinute, TalliesEveryFullTimeRow) {
  RunFixture f;
  for (int i = 0; i < 10; ++i) f.game(game({5}, {}));
  for (int i = 0; i < 30; ++i) f.game(game({}, {}));
  eventRun(f, "Any score");
  // "FT" with "Moneyline": the display filter does not limit the search.
  f.run.show = 2;
  f.run.showHtft = 2;
  const AgsRunResult r = f.calculate();
  ASSERT_TRUE(r.ran);
  EXPECT_TRUE(r.closeOut.eventMessage.empty());
  EXPECT_EQ(f.figure("FT Home win", "won"), 10);
  EXPECT_EQ(f.figure("FT Home win", "wonpr"), 25);
  EXPECT_EQ(f.figure("FT Home win", "odds"), 4);
  EXPECT_EQ(f.figure("FT Under 0.5", "won"), 30);  // not a moneyline row, computed all the same
  EXPECT_EQ(f.figure("FT 1--", "won"), 10);
  EXPECT_EQ(f.figure("1ST Home win", "won"), 0);  // the halves stay cleared
  EXPECT_EQ(f.num(1, "minevent"), 1);
  EXPECT_EQ(f.str(1, "mgolhe"), "0001000000");  // minutes 2-11
  EXPECT_EQ(f.str(1, "sequencee"), "1");
  // The flags of the full-time rows in table order: "FT Home win" first.
  const std::string flags = f.str(1, "resultse");
  EXPECT_EQ(flags.size(), size_t(kResultseRows));
  EXPECT_EQ(flags[0], '1');
  EXPECT_EQ(f.str(11, "resultse")[0], '0');
  EXPECT_EQ(r.closeOut.markets.size(), 3);  // the moneyline's FT rows listed
  EXPECT_EQ(f.markets().str(f.markets().field("market"), f.market("FT Home win")), "X+10 Home win");
}

TEST(AgsEventMinute, AnEventThatCannotStartAWindowIsToldOnce) {
  RunFixture f;
  f.game(game({5}, {}));
  eventRun(f, "H scored 1 goal since the last event");
  const AgsRunResult r = f.calculate();
  ASSERT_TRUE(r.ran);
  const std::string message = "The condition of row c1 cannot start the next 10 minutes.";
  EXPECT_EQ(r.closeOut.eventMessage, message);
  int told = 0;
  for (const zelkor::testing::Prompt& p : f.prompter.prompts)
    if (p.text == message && p.title == "Info." && p.icon == Icon::Information) ++told;
  EXPECT_EQ(told, 1);
  EXPECT_EQ(f.figure("FT Home win", "won"), 0);
  EXPECT_EQ(f.figure("FT Home win", "wonpr"), 0);
  EXPECT_EQ(f.figure("FT Home win", "odds"), 100);
  EXPECT_EQ(f.num(1, "minevent"), 0);
  EXPECT_EQ(f.str(1, "mgolhe"), "");
}

TEST(AgsEventMinute, StartAfterEndGivesMinuteZero) {
  RunFixture f;
  f.game(game({3}, {}));
  eventRun(f, "Any score");
  f.run.results[0].start = 60;
  f.run.results[0].end = 30;
  ASSERT_TRUE(f.calculate().ran);
  EXPECT_EQ(f.num(1, "minevent"), 0);
  EXPECT_EQ(f.num(1, "scor1e"), 1);  // the window is minutes 1-10
}

// ---- the goal-count and goal-order markets ----

class GoalCounts : public ::testing::Test {
 protected:
  GoalCounts() : games("goalspage3", goalspage3Schema()) {}
  Table& market() { return openMarketTable(f.ctx(), slot::goalspage7, tbl::goalspage7); }
  void add(const std::vector<int>& home, const std::vector<int>& away) {
    const std::string h = goalString(home), a = goalString(away);
    const int r = games.append();
    int h1 = 0, a1 = 0;
    for (int m : home) h1 += m <= 45;
    for (int m : away) a1 += m <= 45;
    games.setNum(games.field("scor1"), r, double(home.size()));
    games.setNum(games.field("scor2"), r, double(away.size()));
    games.setNum(games.field("scorp1"), r, h1);
    games.setNum(games.field("scorp2"), r, a1);
    games.setStr(games.field("mgolh"), r, h);
    games.setStr(games.field("mgola"), r, a);
    games.setStr(games.field("sequence"), r, goalSequence(h, a));
  }
  double won(const std::string& name) {
    Table& m = market();
    const int r = m.locate([&](int x) { return m.str(m.field("market0"), x) == name; });
    EXPECT_GT(r, 0) << name;
    return m.num(m.field("won"), r);
  }
  RunFixture f;
  Table games;
};

TEST_F(GoalCounts, EdgeCases) {
  add({1, 2, 3, 4, 5, 6}, {7, 8, 9, 10});  // ten goals
  add({30, 50}, {30});                    // "121"
  add({10, 10}, {20});                    // a "D" first: "112"
  add({40, 40}, {20, 20});                // two "D"s, the away one earlier: "2211"
  add({}, {});                            // goalless
  goalCountMarkets(market(), games, 5);
  int counted = 0;
  for (int k = 0; k <= 9; ++k) counted += int(won("FT " + std::to_string(k) + " goals"));
  EXPECT_EQ(counted, 4);  // the ten-goal game counts in none
  EXPECT_EQ(won("FT H Under 0.5"), won("FT H 0 goals"));
  EXPECT_EQ(won("FT H Over 0.5"), 4);
  EXPECT_EQ(won("FT H Sc 1st"), 3);  // ten goals, 30/30 and the "D" of minute 10
  EXPECT_EQ(won("FT A Sc 1st"), 1);
  EXPECT_EQ(won("FT 1XX"), won("FT H Sc 1st"));
  EXPECT_EQ(won("FT 2XX"), won("FT A Sc 1st"));
  EXPECT_EQ(won("FT 12X"), 1);
  EXPECT_EQ(won("FT 121"), 1);
  EXPECT_EQ(won("FT 12-"), 0);
  EXPECT_EQ(won("FT 112"), 1);
  EXPECT_EQ(won("FT 221"), 1);
  EXPECT_EQ(won("FT ---"), 1);
  EXPECT_EQ(won("FT 0 goals"), 1);
  EXPECT_EQ(won("1ST 0 goals"), 1);  // the goalless game; the others scored before 45
  EXPECT_EQ(won("2ND 0 goals"), 4);  // all but the game of a goal at 50
  EXPECT_EQ(won("2ND A Under 0.5"), 5);
}

TEST_F(GoalCounts, FiguresOverTwentyGames) {
  for (int i = 0; i < 5; ++i) add({10}, {});
  for (int i = 0; i < 15; ++i) add({}, {});
  goalCountMarkets(market(), games, 20);
  Table& m = market();
  const int r = m.locate([&](int x) { return m.str(m.field("market0"), x) == "FT 1--"; });
  EXPECT_EQ(m.num(m.field("won"), r), 5);
  EXPECT_EQ(m.num(m.field("wonpr"), r), 25);
  EXPECT_EQ(m.num(m.field("odds"), r), 4);  // the order rows get fair odds too
  // Five of a million: priced at the widest figure the table holds.
  goalCountMarkets(market(), games, 1000000);
  EXPECT_EQ(m.num(m.field("odds"), r), kMaxStoredOdds);
  goalCountMarkets(market(), Table("goalspage3", goalspage3Schema()), 0);
  EXPECT_EQ(m.num(m.field("won"), r), 0);
  EXPECT_EQ(m.num(m.field("odds"), r), 100);
}

TEST(AgsGoalCountMarkets, FirstScorerRowsAgreeOnGeneratedData) {
  SmallFolderContext small;
  AgsEngine engine;
  AgsHost host;
  AgsOptions o;
  o.source.source = 1;
  ASSERT_TRUE(engine.calculate(small.ctx(), small.state, o, host).ran);
  const Table& m = small.ctx().tables().at(slot::goalspage7);
  auto row = [&](const char* name) { return m.locate([&](int x) { return m.str(m.field("market0"), x) == name; }); };
  for (const char* field : {"won", "wonpr", "odds"}) {
    EXPECT_EQ(m.num(m.field(field), row("FT 1XX")), m.num(m.field(field), row("FT H Sc 1st")));
    EXPECT_EQ(m.num(m.field(field), row("FT 2XX")), m.num(m.field(field), row("FT A Sc 1st")));
  }
  EXPECT_GT(m.num(m.field("won"), row("FT H Sc 1st")), 100);
}

// ---- the goal bands ----

// Games of `goalspage3` with their goal strings alone (no lists): the
// home and the away goal minutes of each, a minute twice a "D".
using Minutes = std::vector<int>;
Table bandGames(const std::vector<std::pair<Minutes, Minutes>>& games) {
  Table t("goalspage3", goalspage3Schema());
  for (const auto& [home, away] : games) {
    const int r = t.append();
    t.setStr(t.field("mgolh"), r, goalString(home));
    t.setStr(t.field("mgola"), r, goalString(away));
  }
  return t;
}

// Minutes first, first + step, ... for n goals.
Minutes every(int first, int step, int n) {
  Minutes out;
  for (int k = 0; k < n; ++k) out.push_back(first + k * step);
  return out;
}

// The shown cells of a row, "band:text" joined.
std::string cells(const GoalBandTexts& t, int row) {
  std::string out;
  for (int b = 0; b < 18; ++b)
    if (!t.cells[size_t(row)][size_t(b)].empty())
      out += (out.empty() ? "" : " ") + std::to_string(b + 1) + ":" + t.cells[size_t(row)][size_t(b)];
  return out;
}

TEST(AgsGoalBands, KindsWindowsAndModes) {
  struct Case {
    const char* name;
    std::vector<std::pair<Minutes, Minutes>> games;
    GoalKind kind;
    int from, to;
    int row;  // 0 home, 1 away, 2 total
    const char* counts;
    const char* percents;
    const char* total;
  };
  using K = GoalKind;
  // A side of 20 goals in minutes 3, 6, .. 60 and 11 away goals in 62,
  // 64, .. 82: 31 in all, more than the lists hold.
  const std::pair<Minutes, Minutes> long31 = {every(3, 3, 20), every(62, 2, 11)};
  const std::vector<Case> cases = {
      {"band edges", {{{5, 6, 45, 46, 90}, {}}}, K::All, 1, 90, 0,
       "1:   1 2:   1 9:   1 10:   1 18:   1", "1:20.0 2:20.0 9:20.0 10:20.0 18:20.0", "    5"},
      {"a D at 12", {{{12, 12}, {}}}, K::All, 1, 90, 0, "3:   2", "3: 100", "    2"},
      {"a D is goals k and k+1", {{{12, 12}, {}}}, K::Second, 1, 90, 0, "3:   1", "3: 100", "    1"},
      {"next equals first over 1-90", {{{7, 30}, {}}, {{50}, {}}}, K::Next, 1, 90, 0, "2:   1 10:   1",
       "2:50.0 10:50.0", "    2"},
      {"first over 1-90", {{{7, 30}, {}}, {{50}, {}}}, K::First, 1, 90, 0, "2:   1 10:   1", "2:50.0 10:50.0",
       "    2"},
      {"2nd goal in 60-70", {{{10}, {65}}, {{61, 63}, {62}}, {{30}, {20}}}, K::Second, 60, 70, 2, "13:   2",
       "13: 100", "    2"},
      {"a home goal first within a minute", {{{40}, {40}}}, K::Second, 1, 90, 2, "8:   1", "8: 100", "    1"},
      {"first before the window, second inside", {{{20, 50}, {}}}, K::First, 46, 90, 0, "", "", "    0"},
      {"the second inside", {{{20, 50}, {}}}, K::Second, 46, 90, 0, "10:   1", "10: 100", "    1"},
      {"next is the first inside", {{{20, 50}, {}}}, K::Next, 46, 90, 0, "10:   1", "10: 100", "    1"},
      {"sixth goal under all only", {{{1, 2, 3, 4, 5, 6}, {}}}, K::Fifth, 1, 90, 0, "1:   1", "1: 100", "    1"},
      {"sixth goal under all", {{{1, 2, 3, 4, 5, 86}, {}}}, K::All, 1, 90, 0, "1:   5 18:   1", "1:83.3 18:16.7",
       "    6"},
      {"no away goal", {{{10}, {}}}, K::All, 1, 90, 1, "", "", "    0"},
      {"third and fourth", {{{10, 20, 30, 40}, {}}}, K::Third, 1, 90, 0, "6:   1", "6: 100", "    1"},
      {"fourth", {{{10, 20, 30, 40}, {}}}, K::Fourth, 1, 90, 0, "8:   1", "8: 100", "    1"},
      {"a side's twenty goals", {long31}, K::All, 1, 90, 0,
       "1:   1 2:   2 3:   2 4:   1 5:   2 6:   2 7:   1 8:   2 9:   2 10:   1 11:   2 12:   2",
       "1: 5.0 2:10.0 3:10.0 4: 5.0 5:10.0 6:10.0 7: 5.0 8:10.0 9:10.0 10: 5.0 11:10.0 12:10.0", "   20"},
      {"a game's thirty-one goals", {long31}, K::All, 1, 90, 2,
       "1:   1 2:   2 3:   2 4:   1 5:   2 6:   2 7:   1 8:   2 9:   2 10:   1 11:   2 12:   2 13:   2 "
       "14:   3 15:   2 16:   3 17:   1",
       "1: 3.2 2: 6.5 3: 6.5 4: 3.2 5: 6.5 6: 6.5 7: 3.2 8: 6.5 9: 6.5 10: 3.2 11: 6.5 12: 6.5 13: 6.5 "
       "14: 9.7 15: 6.5 16: 9.7 17: 3.2",
       "   31"},
      {"the next goal after the sixteenth", {long31}, K::Next, 49, 90, 0, "11:   1", "11: 100", "    1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Table t = bandGames(c.games);
    for (bool percent : {false, true}) {
      GoalBandSettings s;
      s.kinds = {K::All, K::All, K::All};
      s.kinds[size_t(c.row)] = c.kind;
      s.from = c.from;
      s.to = c.to;
      s.percent = percent;
      const GoalBandTexts out = goalBands(t, t.rows(), s);
      EXPECT_EQ(cells(out, c.row), percent ? c.percents : c.counts) << (percent ? "%" : "No.");
      EXPECT_EQ(out.totals[size_t(c.row)], c.total);
    }
  }
}

// A share of the row rounds half away from zero, as every rounded figure
// of the program: a home goal in band 1 in `first` games and in band 18
// in `last` others.
TEST(AgsGoalBands, SharesRoundHalfAwayFromZero) {
  const struct {
    int first, last;
    const char* percents;
  } cases[] = {
      {1, 15, "1: 6.3 18:93.8"},    // 6.25 and 93.75
      {3, 13, "1:18.8 18:81.3"},    // 18.75 and 81.25
      {9, 7, "1:56.3 18:43.8"},     // 56.25 and 43.75
      {1, 7, "1:12.5 18:87.5"},     // nothing to round
      {1, 1999, "1: 0.1 18: 100"},  // 0.05, and 99.95 rounds to a whole band
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percents);
    std::vector<std::pair<Minutes, Minutes>> games(size_t(c.first), {{3}, {}});
    games.resize(size_t(c.first + c.last), {{88}, {}});
    const Table t = bandGames(games);
    const GoalBandTexts out = goalBands(t, t.rows(), GoalBandSettings{});
    EXPECT_EQ(cells(out, 0), c.percents);
  }
}

// A run over a game of 31 goals, 20 of one side: its lists are cut to
// their fields, the bands count every goal, from the whole strings also
// when the run cut the games' own strings to its window, and the lists
// come back whole for the grid and the export.
TEST(AgsGoalBands, EveryGoalOfALongGameCounts) {
  RunFixture f;
  f.game(game(every(3, 3, 20), every(62, 2, 11)));
  f.run.bands.percent = false;
  for (int from : {1, 46}) {
    SCOPED_TRACE(from);
    f.run.windowFrom = from;
    const AgsRunResult r = f.calculate();
    ASSERT_TRUE(r.closedOut);
    EXPECT_EQ(r.closeOut.bands.totals, (std::array<std::string, 3>{"   20", "   11", "   31"}));
    EXPECT_EQ(f.str(1, "goalsh").substr(36), "39,42,45,");  // cut in its 45 characters
    const Table& g = f.games();
    const auto [h, a] = f.engine.markets().goalStrings(g).of(1);
    const GoalListTexts whole = goalListTexts(h, a, f.engine.markets().listForm());
    EXPECT_EQ(whole.home.size(), 20u * 3 - 1);
    EXPECT_TRUE(whole.home.ends_with(",45,48,51,54,57,60")) << whole.home;
    EXPECT_EQ(whole.away, "62,64,66,68,70,72,74,76,78,80,82");
    EXPECT_EQ(whole.merged.size(), 31u * 4 - 1);
    EXPECT_EQ(whole.merged.substr(0, 8), "H03,H06,");
    // A recount of the panel reads the same strings.
    EXPECT_EQ(f.engine.markets().bands(g, f.run.bands).totals, r.closeOut.bands.totals);
  }
}

TEST(AgsGoalBands, FirstGoalOnlyLeavesOneTotalGoalAGame) {
  RunFixture f;
  f.game(game({10, 20}, {15}));
  f.game(game({80}, {}));
  f.game(game({}, {}));
  f.run.onlyFirst = true;
  f.run.bands.kinds = {GoalKind::All, GoalKind::All, GoalKind::All};
  f.run.bands.percent = false;
  const AgsRunResult r = f.calculate();
  EXPECT_EQ(r.closeOut.bands.totals[2], "    2");
  EXPECT_EQ(r.closeOut.bands.totals[0], "    3");
  EXPECT_EQ(cells(r.closeOut.bands, 2), "2:   1 16:   1");
}

// ---- the close-out ----

TEST(AgsCloseOut, NamesAndYields) {
  RunFixture f;
  f.game(game({10}, {}));
  AgsRunResult r = f.calculate();
  EXPECT_TRUE(r.closedOut);
  const Table& m = f.markets();
  auto name = [&](const char* n) { return m.str(m.field("market"), f.market(n)); };
  EXPECT_EQ(name("FT Home win"), "FT Home win");
  EXPECT_EQ(f.figure("FT Home win", "yield"), 100);  // priced 2.00, won
  f.run.windowFrom = 46;
  r = f.calculate();
  EXPECT_EQ(name("FT Home win"), "46-90 Home win");
  EXPECT_EQ(name("1ST Home win"), "1ST Home win");
  EXPECT_EQ(f.figure("FT Home win", "yield"), 0);
  f.run.windowFrom = 1;
  f.run.windowTo = 45;
  r = f.calculate();
  EXPECT_EQ(name("FT Over 0.5"), " 1-45 Over 0.5");
  // A per-minute range ending at 35 names the minutes it counts.
  f.run.windowTo = 90;
  f.run.firstMinute = 30;
  f.run.lastMinute = 35;
  r = f.calculate();
  EXPECT_EQ(name("FT Home win"), " 1-35 Home win");
  f.run.firstMinute = f.run.lastMinute = 90;
  f.run.calculation = CalculationType::NextMinutes;
  f.run.windowTo = 5;
  r = f.calculate();
  EXPECT_EQ(name("FT Over 0.5"), "X+ 5 Over 0.5");
}

TEST(AgsCloseOut, RemembersCustomTexts) {
  RunFixture f;
  f.ctx().tables().put(zelkor::slot::settings, Table("settings", settingsSchema()));
  f.game(game({10}, {}));
  f.run.combination = Combination::Custom;
  auto runWith = [&](const std::string& text) {
    f.run.customText = text;
    return f.calculate();
  };
  runWith("c1 OR c2");
  EXPECT_EQ(f.state.vpcustomqueryavg[0], "c1 OR c2");
  const std::string stored = f.ctx().settings().settingsread("customqueryavg").value;
  // Five slots of 50 characters (the store trims the last blanks).
  EXPECT_EQ(stored.substr(0, 50), "c1 OR c2" + std::string(42, ' '));
  EXPECT_EQ(stored.substr(50), "c1 AND c2 AND c3 AND c4 AND c5 AND c6");
  for (int k = 0; k < 5; ++k) runWith("c" + std::to_string(k + 2));
  EXPECT_EQ(std::count(f.state.vpcustomqueryavg.begin(), f.state.vpcustomqueryavg.end(), "c1 OR c2"), 0);
  runWith("c3 AND c4");
  runWith("c3 AND c4");
  EXPECT_EQ(f.state.vpcustomqueryavg[0], "c3 AND c4");
  EXPECT_EQ(f.state.vpcustomqueryavg[1], "c3 AND c4");
  const AgsRunResult r = runWith("c1 AND c2 AND c3 AND c4 AND c5 AND c6 AND NOT c1 OR c2");
  EXPECT_FALSE(r.closeOut.status.empty());
  EXPECT_EQ(f.state.vpcustomqueryavg[0], "c3 AND c4");  // not remembered cut
  // An empty text is remembered as the default; a faulty one is not.
  std::array<std::string, 5> list{"a", "b", "c", "d", "e"};
  EXPECT_TRUE(rememberCustomText(list, "  ", nullptr));
  EXPECT_EQ(list[0], "c1 AND c2 AND c3 AND c4 AND c5 AND c6");
  EXPECT_EQ(list[4], "d");
  std::string reason;
  EXPECT_FALSE(rememberCustomText(list, "c1 AND", &reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(list[0], "c1 AND c2 AND c3 AND c4 AND c5 AND c6");
}

TEST(AgsCloseOut, MarksBaselineAndResets) {
  RunFixture f;
  f.game(game({10}, {}));
  f.game(game({}, {}));
  f.run.wonprMark = {true, 40, 60};
  f.run.showHtft = 3;  // "HT" shown
  f.state.vptxtselected = "c1";
  f.state.vpselectplayed = 1;
  f.state.vpgoalsdiff = 2;
  const AgsRunResult r = f.calculate();
  EXPECT_FALSE(r.closeOut.resetPlayedPrompt);  // started from a played game
  EXPECT_EQ(f.figure("FT Home win", "wonpr_h"), 1);  // 50
  EXPECT_EQ(f.figure("FT Draw", "wonpr_h"), 1);
  EXPECT_EQ(f.figure("FT GG", "wonpr_h"), 0);
  EXPECT_EQ(f.figure("FT Home win", "odds_h"), 0);  // "Odds" unticked
  EXPECT_EQ(f.figure("FT Home win", "wonpr2"), 50);  // the baseline on the FT rows too
  EXPECT_EQ(f.state.vpcalculatetype, 0);
  EXPECT_TRUE(f.state.vptxtselected.empty());
  EXPECT_EQ(f.state.vpselectplayed, 0);
  EXPECT_EQ(f.state.vpgoalsdiff, 0);
  EXPECT_EQ(r.lblwait, "All games");
  EXPECT_EQ(f.calculate().closeOut.resetPlayedPrompt, true);
}

TEST(AgsCloseOut, RuleFiguresGoToTheAppendedRow) {
  RunFixture f;
  Table rules("agsexcluded", agsexcludedSchema());
  for (int k = 0; k < 2; ++k) rules.append();
  rules.setNum(rules.field("marketinit"), 1, 70);
  rules.setNum(rules.field("marketinit"), 2, 48);
  f.ctx().tables().put(slot::agsexcluded, std::move(rules));
  for (int i = 0; i < 9; ++i) f.game(game({10}, {}));
  for (int i = 0; i < 11; ++i) f.game(game({}, {}));
  f.state.vpcalculatetype = mode::kCurrentRule;
  f.state.vpagsexcludedrecord = 2;  // the rule the menu just appended; row 1 is older
  f.calculate();
  const Table& t = f.ctx().tables().at(slot::agsexcluded);
  EXPECT_EQ(t.num(t.field("marketnew"), 2), 45);
  EXPECT_EQ(t.num(t.field("marketdiff"), 2), -3);
  EXPECT_EQ(t.num(t.field("marketnew"), 1), 0);
  EXPECT_EQ(f.state.vpcalculatetype, 0);
  EXPECT_EQ(f.state.vpagsexcludedrecord, 0);
}

// ---- the market click ----

class Click : public ::testing::Test {
 protected:
  Click() {
    f.game(game({10}, {}));      // 1-0
    f.game(game({}, {30}));      // 0-1
    f.game(game({20, 60}, {}));  // 2-0
    f.game(game({}, {}));        // 0-0
  }
  AgsRunResult run() { return f.calculate(); }
  Table& market() { return f.ctx().tables().at(slot::goalspage7); }
  Table& games() { return f.ctx().tables().at(slot::goalspage3); }
  MarketClickResult click(const char* name, MarketClickOptions o = {}) {
    return f.engine.markets().click(market(), games(), f.market(name), o);
  }
  RunFixture f;
};

TEST_F(Click, FilterHighlightAndReset) {
  run();
  MarketClickResult c = click("FT Home win");
  ASSERT_TRUE(c.done);
  EXPECT_EQ(c.games, 2);
  ASSERT_TRUE(c.filter);
  EXPECT_EQ(c.filter->rows, (std::vector<int>{1, 3}));
  EXPECT_TRUE(c.lblwait.empty());  // advanced info off: no caption, no bands, no columns
  EXPECT_FALSE(c.bands);
  EXPECT_FALSE(c.showAdvanced);
  MarketClickOptions o;
  o.style = 2;
  c = click("FT Home win", o);
  EXPECT_FALSE(c.filter);
  EXPECT_EQ(f.engine.markets().shownGames(games()).size(), 4u);
  EXPECT_EQ(f.num(1, "rowhigh"), 1);
  EXPECT_EQ(f.num(2, "rowhigh"), 0);
  EXPECT_EQ(f.engine.markets().resetFilters(), "All games");
  EXPECT_EQ(f.num(3, "rowhigh"), 1);  // the marks stay
  // A click without a valid row does nothing.
  EXPECT_FALSE(f.engine.markets().click(market(), games(), 0, o).done);
  EXPECT_FALSE(f.engine.markets().click(market(), games(), 9999, o).done);
}

TEST_F(Click, AdvancedFigures) {
  f.run.windowFrom = 46;
  run();
  MarketClickOptions o;
  o.advanced = true;
  o.spnmin1 = 46;
  o.spnmin2 = 90;
  o.bands.percent = false;
  MarketClickResult c = click("FT Over 0.5", o);  // over minutes 46-90: the 2-0 only
  EXPECT_EQ(c.games, 1);
  EXPECT_EQ(c.headerBefore, " 1-45");
  EXPECT_EQ(c.headerWindow, "46-90");
  EXPECT_EQ(c.spnmin2f, 45);
  EXPECT_EQ(c.lblwait, "46-90 Over 0.5");
  ASSERT_TRUE(c.bands);
  EXPECT_EQ(c.bands->totals[0], "    2");  // the 2-0's goals, as the filter shows it
  // Of the one game, the 2-0 led at half time: "FT Home win" before the
  // window has B = 1 of D = 2 (the 1-0 and the 2-0 led by 45).
  EXPECT_EQ(f.figure("FT Home win", "won_p1"), 1);
  EXPECT_EQ(f.figure("FT Home win", "wonpr_p1"), 50);
  EXPECT_EQ(f.figure("FT Home win", "won_p2"), 1);
  EXPECT_EQ(f.figure("FT Home win", "wonpr_p2"), 100);
  // A market no game won: N = 0 gives 0 everywhere.
  c = click("FT Over 3.5", o);
  EXPECT_EQ(c.games, 0);
  EXPECT_EQ(f.figure("FT Home win", "wonpr_p2"), 0);
  // spnmin1 at 1: " 1- 1".
  o.spnmin1 = 1;
  c = click("FT Home win", o);
  EXPECT_EQ(c.headerBefore, " 1- 1");
  EXPECT_EQ(c.spnmin1f, 1);
  EXPECT_EQ(c.spnmin2f, 1);
  EXPECT_EQ(f.num(1, "scor1f"), 0);  // minute 1 only
}

TEST_F(Click, EventFormInANextMinutesRun) {
  eventRun(f, "Any score");
  run();
  MarketClickOptions o;
  o.mode = CalculationType::NextMinutes;
  o.vpchkresultmax = f.state.vpchkresultmax;
  ASSERT_EQ(o.vpchkresultmax, 1);
  MarketClickResult c = click("FT Home win", o);  // minutes 2-11: the 1-0 only
  ASSERT_TRUE(c.filter);
  EXPECT_EQ(c.filter->rows, (std::vector<int>{1}));
  // A row without an event rule selects no game.
  c = click("1ST Home win", o);
  EXPECT_EQ(c.games, 0);
  // An empty rule selects none in either form.
  market().setStr(market().field("filtru"), f.market("FT Draw"), "");
  c = click("FT Draw");
  EXPECT_EQ(c.games, 0);
}

TEST_F(Click, HeaderSort) {
  run();
  AgsMarkets& p = f.engine.markets();
  Table& m = market();
  const Field sortField = m.field("marketsort"), won = m.field("won");
  click("FT Draw");
  const double drawSort = m.num(sortField, p.currentMarket());
  int current = p.sort(m, MarketColumn::Won);  // descending first
  EXPECT_EQ(m.str(m.field("market0"), current), "FT Draw");
  EXPECT_EQ(m.num(sortField, current), drawSort);
  std::vector<double> w;
  m.forEach([&](int r) { w.push_back(m.num(won, r)); });
  EXPECT_TRUE(std::is_sorted(w.rbegin(), w.rend()));
  current = p.sort(m, MarketColumn::Won);  // then ascending
  w.clear();
  m.forEach([&](int r) { w.push_back(m.num(won, r)); });
  EXPECT_TRUE(std::is_sorted(w.begin(), w.end()));
  // The hidden rows move too: widening the filter shows them in order.
  const TableView ft = marketView(m, 1, 2);
  EXPECT_LT(ft.size(), m.count());
  p.sort(m, MarketColumn::WonP1);  // the advanced columns ascending first
  p.sort(m, MarketColumn::Market);  // "Market" ascending by marketsort
  std::vector<double> s;
  m.forEach([&](int r) { s.push_back(m.num(sortField, r)); });
  EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
  EXPECT_EQ(m.str(m.field("market0"), p.currentMarket()), "FT Draw");
  // "Moneyline" with "FT": the nine rows... three, the FT moneyline.
  EXPECT_EQ(marketView(m, 2, 2).size(), 3);
}

// ---- the marks ----

TEST(AgsThresholds, ClampsBoundsAndHiddenRows) {
  EXPECT_EQ(clampMark(MarkKind::WonPr, 150), 100);
  EXPECT_EQ(clampMark(MarkKind::Odds, 120), 99);
  EXPECT_EQ(clampMark(MarkKind::Yield, -250), -100);
  RunFixture f;
  f.game(game({10}, {}));
  f.game(game({}, {}));
  f.run.showHtft = 3;  // only the halves listed
  f.calculate();
  Table& m = f.ctx().tables().at(slot::goalspage7);
  applyMarks(m, MarkKind::WonPr, true, 40, 150);
  EXPECT_EQ(f.figure("FT Home win", "wonpr_h"), 1);  // a hidden row, marked
  EXPECT_EQ(f.figure("FT Over 0.5", "wonpr_h"), 1);  // 50
  applyMarks(m, MarkKind::WonPr, true, 60, 40);      // inverted: none
  int marked = 0;
  m.forEach([&](int r) { marked += int(m.num(m.field("wonpr_h"), r)); });
  EXPECT_EQ(marked, 0);
  applyMarks(m, MarkKind::Odds, true, 1, 2);
  EXPECT_EQ(f.figure("FT Home win", "odds_h"), 1);
  applyMarks(m, MarkKind::Odds, false, 1, 2);
  EXPECT_EQ(f.figure("FT Home win", "odds_h"), 0);
}

TEST(AgsThresholds, AfterAPartialWindowRun) {
  RunFixture f;
  f.game(game({10}, {}));
  f.run.windowFrom = 46;
  f.run.yieldMark = {true, 1, 500};
  f.calculate();
  EXPECT_EQ(f.figure("FT Home win", "yield_h"), 0);
  f.run.yieldMark = {true, -100, 0};
  f.calculate();
  int marked = 0;
  const Table& m = f.markets();
  m.forEach([&](int r) { marked += int(m.num(m.field("yield_h"), r)); });
  EXPECT_EQ(marked, m.count());  // every yield is 0
}

// ---- the second interval ----

TEST_F(Click, SecondInterval) {
  f.game(game({50, 50}, {}));  // a "D" at 50
  f.run.windowFrom = 46;       // the strings are cut to 46-90
  run();
  AgsMarkets& p = f.engine.markets();
  MarketClickOptions o;
  o.spnmin1 = 46;
  click("FT Home win", o);  // over 46-90: the 2-0 and the "D"
  const std::vector<int> shown = p.gamesFilter()->rows;
  // One minute with a "D".
  SecondIntervalResult s = p.recountSecondInterval(market(), games(), 50, 50);
  EXPECT_EQ(s.header, "50-50");
  EXPECT_EQ(f.num(5, "scor1f"), 2);
  EXPECT_EQ(f.num(5, "scorp1f"), 0);  // 46 and on is no first-half minute
  EXPECT_EQ(f.figure("FT Over 1.5", "won_p1"), 1);
  EXPECT_EQ(f.figure("FT Over 1.5", "wonpr_p1"), 100);
  EXPECT_EQ(p.gamesFilter()->rows, shown);  // the games filter kept
  EXPECT_EQ(p.currentMarket(), f.market("FT Home win"));
  // Match minutes from the whole strings: the 1-0's goal at 10.
  s = p.recountSecondInterval(market(), games(), 1, 45);
  EXPECT_EQ(f.num(1, "scor1f"), 1);
  EXPECT_EQ(f.num(1, "scorp1f"), 1);
  EXPECT_EQ(f.figure("FT Home win", "won_p1"), 1);  // the 2-0 led by 45 too
  EXPECT_EQ(f.figure("FT Home win", "wonpr_p1"), 50);  // of the 1-0 and the 2-0
  // First after last, and clamps.
  s = p.recountSecondInterval(market(), games(), 120, 0);
  EXPECT_EQ(s.first, 90);
  EXPECT_EQ(s.last, 1);
  games().forEach([&](int r) { EXPECT_EQ(f.num(r, "scor1f") + f.num(r, "scor2f"), 0); });
  EXPECT_EQ(f.figure("FT Over 0.5", "won_p1"), 0);
  EXPECT_EQ(f.figure("FT Over 0.5", "wonpr_p1"), 0);  // no game meets: 0, no error
  // The market's own figures stay.
  EXPECT_EQ(f.figure("FT Home win", "won"), 2);
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
