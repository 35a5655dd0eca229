// The selection filter: which games a selection and its options keep, and
// the scores it rewrites for a half, a minute window or a statistic.

#include <functional>

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "fixture.h"
#include "tables/filter.h"
#include "tables/periods.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

using Codes = std::vector<std::string>;

// One game of league 0101 on the 10th of every month of season 25, named
// by its month ("0101000008" is August 2024), a game of the second
// division and one of the cups, a week of games on every weekday in
// season 24, and three older seasons.
void calendar(Fixture& f) {
  // Teams are entered under a letter, which the game lines below use in pairings such as A-B.
  f.team('A', "Alder");
  f.team('B', "Birch");
  const char* months[] = {"2024-08", "2024-09", "2024-10", "2024-11", "2024-12", "2025-01",
                          "2025-02", "2025-03", "2025-04", "2025-05", "2025-06", "2025-07"};
  // The month digits end the game code: "2024-08" gives "0101000008". The games are added in
  // season order, August to July, and the expected lists follow that order.
  for (const char* m : months) {
    const std::string ym = m;
    f.game("25 " + ym + "-10 A-B 1-0", "0101", "01010000" + ym.substr(5, 2));
  }
  // 2023-10-01 is a Sunday.
  for (int d = 0; d < 7; ++d)
    f.game("24 2023-10-0" + std::to_string(d + 1) + " A-B 1-1", "0101", "010124000" + std::to_string(d + 1));
  // All three are dated May 2020 whatever their season, so the season must come from the leading
  // number and not from the date. The shared month lets one month filter keep them: season 21
  // becomes "0101021000".
  for (const char* s : {"20", "21", "23"}) f.game(std::string(s) + " 2020-05-05 A-B 0-0", "0101", std::string("01010") + s + "000");
  // This game and the cup game after it fall in August, like 0101000008, so a filter on August can
  // tell the leagues apart.
  f.game("25 2024-08-17 A-B 2-2", "0102", "0102000001");
  f.game("25 2024-08-17 A-B 2-2", "9001", "9001A10001");
}

// kept lists the game codes in the order of the filtered table, so a case also fails when the
// right games come out in another order.
struct Case {
  std::string name;
  std::function<void(TablesOptions&)> options;
  Codes kept;
};

// Month and weekday options are one higher than the number they select, and 1 means no limit.
// Month 6 is therefore May, and weekdays 7 to 3 run from Friday over the weekend to Monday, with
// Sunday as day 1. Month ranges follow the season from August to July, which is why March to
// October ends in July.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"OneSeason", [](TablesOptions&) {},
       {"0101000008", "0101000009", "0101000010", "0101000011", "0101000012", "0101000001", "0101000002",
        "0101000003", "0101000004", "0101000005", "0101000006", "0101000007"}},
      // May only, to keep the list short: seasons 21 to 25, not 20.
      {"LastFiveSeasonsFrom21", [](TablesOptions& o) { o.vpsezon = "55"; o.vpmonth1 = o.vpmonth2 = 6; },
       {"0101000005", "0101021000", "0101023000"}},
      {"MarchToOctoberStopsInJuly", [](TablesOptions& o) { o.vpmonth1 = 4; o.vpmonth2 = 11; },
       {"0101000003", "0101000004", "0101000005", "0101000006", "0101000007"}},
      {"OctoberToMarch", [](TablesOptions& o) { o.vpmonth1 = 11; o.vpmonth2 = 4; },
       {"0101000010", "0101000011", "0101000012", "0101000001", "0101000002", "0101000003"}},
      {"MayToMarchKeepsAugustToMarch", [](TablesOptions& o) { o.vpmonth1 = 6; o.vpmonth2 = 4; },
       {"0101000008", "0101000009", "0101000010", "0101000011", "0101000012", "0101000001", "0101000002",
        "0101000003"}},
      {"FridayToMonday", [](TablesOptions& o) { o.vpsezon = "24"; o.vpday1 = 7; o.vpday2 = 3; },
       {"0101240001", "0101240002", "0101240006", "0101240007"}},
      {"DecemberOfEveryYear",
       [](TablesOptions& o) { o.vpday11 = Date::fromYmd(2020, 12, 1); o.vpday12 = Date::fromYmd(2020, 12, 31); },
       {"0101000012"}},
      {"OverTheTurnOfTheYear",
       [](TablesOptions& o) { o.vpday11 = Date::fromYmd(2024, 11, 20); o.vpday12 = Date::fromYmd(2025, 2, 10); },
       {"0101000012", "0101000001", "0101000002"}},
      {"WholeDates",
       [](TablesOptions& o) {
         // With this set the years count as well. Without it a window compares day and month
         // alone, so the December 2020 window above still keeps the game of December 2024.
         o.vptablesyear = 1;
         // Both end dates are games of the calendar and both are expected, so the window includes
         // its ends.
         o.vpday11 = Date::fromYmd(2024, 9, 10);
         o.vpday12 = Date::fromYmd(2024, 10, 10);
       },
       {"0101000009", "0101000010"}},
      {"OneDateIsNoWindow", [](TablesOptions& o) { o.vpday11 = Date::fromYmd(2024, 9, 10); o.vpmonth1 = o.vpmonth2 = 9; },
       {"0101000008"}},
      {"Rounds", [](TablesOptions& o) { o.vpround1 = 2; }, {}},
      {"Cups", [](TablesOptions& o) { o.vptara = "90"; o.vpcampionat = "01"; o.vpuefatipmeci = "A"; o.vpuefagrupa = "1"; },
       {"9001A10001"}},
      {"CupsOtherGroup", [](TablesOptions& o) { o.vptara = "90"; o.vpcampionat = "01"; o.vpuefagrupa = "2"; }, {}},
      {"CupsAllSeasonsIgnoreTheGroup",
       [](TablesOptions& o) { o.vptara = "90"; o.vpcampionat = "01"; o.vpsezon = "99"; o.vpuefagrupa = "2"; },
       {"9001A10001"}},
      {"MyLeaguesTakeTheChosenOnly",
       [](TablesOptions& o) {
         // Country 81 reads the league list in vpmyleagues[0], in entries of four characters.
         // "0101" is unmarked and "01T2" has a T in third place, so league 0102 is the one chosen.
         o.vptara = "81";
         o.vpmyleagues[0] = "010101T2";
         o.vpmonth1 = o.vpmonth2 = 9;
       },
       {"0102000001"}},
      {"AllLeaguesLeaveTheCupsOut", [](TablesOptions& o) { o.vptara = "99"; o.vpmonth1 = o.vpmonth2 = 9; },
       {"0101000008", "0102000001"}},
  };
  return all;
}

// The case by its name in test listings, not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Selection : public ::testing::TestWithParam<Case> {};

// Each case gets its own Fixture and calendar, then applies its change to the default options
// before filtering.
TEST_P(Selection, KeepsTheseGames) {
  Fixture f;
  calendar(f);
  TablesOptions o = f.options();
  GetParam().options(o);
  filterSelection(f.ctx(), o);
  EXPECT_EQ(f.gameCodes(), GetParam().kept);
}

// The second argument names each test after its case, so case names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tables, Selection, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

TEST(Selection, LastDaysKeepTheLastMonthAndWhatIsToCome) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  // Dates are counted from the fixture's clock, so the result does not depend on the day the test
  // is run.
  const Date today = f.clock.at.date;
  auto at = [&](int daysAgo) { return "25 " + today.addDays(-daysAgo).toIso() + " A-B 1-0"; };
  f.game(at(31), "0101", "0101000031");
  // The limit lies between these two games: 31 days ago is kept, 32 is not.
  f.game(at(32), "0101", "0101000032");
  // A game still to be played is kept, since the period has no upper end.
  f.game("25 " + today.addDays(3).toIso() + " A-B -", "0101", "0101000003");
  TablesOptions o = f.options();
  o.period = football::Period::Last30Days;
  filterSelection(f.ctx(), o);
  EXPECT_EQ(f.gameCodes(), (Codes{"0101000031", "0101000003"}));
}

// Checks which teams each kind of selection puts in lechipe. The last argument of team() is a
// string with one digit per season, the digit being the league: 24 zeros and "1" mean league 1 in
// season 25, while 20 zeros and "10000" mean league 1 in season 21.
TEST(Selection, TeamSets) {
  Fixture f;
  f.team('A', "Alder", "01", std::string(24, '0') + "1");
  f.team('B', "Birch", "01", std::string(24, '0') + "2");
  f.team('C', "Cedar", "01", std::string(20, '0') + "10000");
  f.team('A', "Aspen", "02", std::string(24, '0') + "1");
  f.team('A', "Virtual", "66", std::string(25, '1'));
  auto teamsOf = [&](TablesOptions o) {
    filterSelection(f.ctx(), o);
    const Table& t = f.ctx().tables().at(slot::lechipe);
    std::vector<std::string> names;
    for (int r : t.rows()) names.push_back(t.str(t.field("nume"), r));
    return names;
  };
  using Names = std::vector<std::string>;
  TablesOptions o = f.options();
  EXPECT_EQ(teamsOf(o), (Names{"Alder"}));
  o.vpsezon = "55";
  // Season "55" spans 21 to 25, so Cedar's single season 21 is now enough to include it.
  EXPECT_EQ(teamsOf(o), (Names{"Alder", "Cedar"}));
  o.vptara = "99";
  o.vpsezon = "25";
  // Birch was added before Aspen but comes after it here: the set is ordered by name. Cedar has no
  // league in season 25, and Virtual belongs to country 66.
  EXPECT_EQ(teamsOf(o), (Names{"Alder", "Aspen", "Birch"}));
  o.vptara = "91";
  // 01001 lies only across the boundary of two entries.
  o.vpmyteams[0] = "01002x01001yyyy";
  EXPECT_EQ(teamsOf(o), (Names{"Birch"}));
  // Read in steps of five characters this is "02001" and "x0100", so the first entry matches
  // Aspen.
  o.vpmyteams[0] = "02001x0100";
  EXPECT_EQ(teamsOf(o), (Names{"Aspen"}));
  o.vptara = "90";
  EXPECT_EQ(teamsOf(o).size(), 5u);
  o.vptara = "82";
  // Country 82 uses the second list, where "01T1" and "02T1" both carry the T and select the first
  // leagues of two countries.
  o.vpmyleagues[1] = "01T102T1";
  EXPECT_EQ(teamsOf(o), (Names{"Alder", "Aspen"}));
  // An option change keeps the set built for the selection.
  o.rebuildTeams = false;
  // A rebuild for country 01 would leave Alder alone, so Aspen's presence shows that the old set
  // was kept.
  o.vptara = "01";
  EXPECT_EQ(teamsOf(o), (Names{"Alder", "Aspen"}));
}

// ---- scores ----

struct Scores {
  int scor1, scor2, scorp1, scorp2;
  friend bool operator==(const Scores&, const Scores&) = default;
};

// Reads record 1 of the filtered games, so a test using it must make sure that its game comes
// first.
Scores firstGame(Fixture& f) {
  const Table& g = f.ctx().tables().at(slot::lmeciuri);
  const MatchFields m(g);
  return {int(g.num(m.scor1, 1)), int(g.num(m.scor2, 1)), int(g.num(m.scorp1, 1)), int(g.num(m.scorp2, 1))};
}

TEST(Scores, HalvesAndMinuteWindows) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  const int g = f.game("25 2024-08-10 A-B 3-1 1-1");
  // Codes starting with 1 are goals of the home team and those starting with 2 of the away team.
  // The four events make 1-1 at half-time and 3-1 at the end.
  f.goal(g, "101", 5);
  f.goal(g, "203", 12);
  f.goal(g, "101", 60);
  f.goal(g, "102", 80);
  f.game("25 2024-08-17 B-A 2-0 1-0");  // no events stored
  f.game("25 2024-08-24 A-B 0-0 0-0");  // none to store
  // second is checked for the cases without a window. Under a window the game in that position is
  // left out and the goalless one moves up.
  struct Case { const char* name; int half, window; Scores first, second; };
  const Case cases[] = {
      {"FullTime", 0, 0, {3, 1, 1, 1}, {2, 0, 1, 0}},
      {"FirstHalf", 1, 0, {1, 1, 1, 1}, {1, 0, 1, 0}},
      {"SecondHalf", 2, 0, {2, 0, 1, 1}, {1, 0, 1, 0}},
      {"Minutes0to15", 0, 11, {1, 1, 1, 1}, {}},
      {"Minutes46to60", 0, 14, {1, 0, 0, 0}, {}},
      {"WindowOverridesTheHalf", 1, 16, {1, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TablesOptions o = f.options();
    o.half = football::halfFromCode(c.half);
    o.minuteWindow = c.window;
    const FilterResult r = filterSelection(f.ctx(), o);
    EXPECT_EQ(firstGame(f), c.first);
    const Table& lm = f.ctx().tables().at(slot::lmeciuri);
    const MatchFields m(lm);
    if (c.window == 0) {
      // Record 2 is the 2-0 game without events; its halves come from the stored scores, so it
      // still counts 1-0 in each half.
      EXPECT_EQ((Scores{int(lm.num(m.scor1, 2)), int(lm.num(m.scor2, 2)), int(lm.num(m.scorp1, 2)),
                        int(lm.num(m.scorp2, 2))}),
                c.second);
      EXPECT_EQ(r.withoutMinutes, 0);
    } else {
      // The 2-0 without a goal minute would count 0-0 in any window: it is
      // left out and counted; the goalless game has nothing to miss.
      EXPECT_EQ(r.withoutMinutes, 1);
      EXPECT_EQ(f.gameCodes(), (std::vector<std::string>{"0101000001", "0101000003"}));
    }
    // The window's events only.
    const auto w = minuteWindow(c.window);
    // Choosing a half leaves all four events in place; a window removes those outside it. Minutes
    // 0 to 15 hold the goals at 5 and 12, the other two windows one goal each.
    EXPECT_EQ(f.ctx().tables().at(slot::levenimente).count(), w ? (c.window == 11 ? 2 : 1) : 4);
  }
}

// The statistic takes over scor1 and scor2, while scorp1 and scorp2 receive the final goals, 1-2,
// in place of the half-time 0-1.
TEST(Scores, StatisticInPlaceOfGoals) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  const int g = f.game("25 2024-08-10 A-B 1-2 0-1");
  Table& m = f.matches();
  const MatchFields mf(m);
  m.setNum(mf.suth, g, 17);
  m.setNum(mf.suta, g, 9);
  m.setNum(mf.corh1, g, 4);
  m.setNum(mf.cora1, g, 7);
  m.setNum(mf.ballph, g, 55);
  m.setNum(mf.ballpa, g, 45);
  TablesOptions o = f.options();
  o.counted = football::CountedStatistic::Shots;
  filterSelection(f.ctx(), o);
  EXPECT_EQ(firstGame(f), (Scores{17, 9, 1, 2}));
  o.counted = football::CountedStatistic::Corners;
  o.statisticHalf = football::Half::First;
  filterSelection(f.ctx(), o);
  EXPECT_EQ(firstGame(f), (Scores{4, 7, 1, 2}));
  // The statistic texts follow the half chosen for them.
  const Table& lm = f.ctx().tables().at(slot::lmeciuri);
  const WorkMatchFields w(lm);
  EXPECT_EQ(lm.raw(w.cor, 1), " 4- 7");
  // Possession was entered for the whole game alone, so with the first half chosen its text shows
  // zeros.
  EXPECT_EQ(lm.raw(w.ballp, 1), " 0- 0");
  o.statisticHalf = football::Half::Whole;
  filterSelection(f.ctx(), o);
  EXPECT_EQ(lm.raw(w.ballp, 1), "55-45");
}

// A home team with 30 shots and 6 goals in its earlier games and 12 shots
// in the game is given 12 / 5 = 2.4, so 2 goals; games of the same day, and
// games without shots, do not count towards the rate.
TEST(Scores, ExpectedGoalsFromEarlierGamesOnly) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  f.team('C', "Cedar");
  Table& m = f.matches();
  const MatchFields mf(m);
  auto shots = [&](int r, int h, int a) {
    m.setNum(mf.suth, r, h);
    m.setNum(mf.suta, r, a);
  };
  shots(f.game("25 2024-08-01 A-C 3-0 1-0"), 15, 5);
  shots(f.game("25 2024-08-08 C-A 1-3 0-2"), 8, 15);
  // Counting these 4 goals would make 10 from 30 shots, or 3 shots a goal, and 12 / 3 = 4 in place
  // of 2.
  f.game("25 2024-08-09 A-C 4-0 2-0");  // no shots recorded
  const int g = f.game("25 2024-08-15 A-B 1-1 0-1");
  shots(g, 12, 6);
  // Counting this game would raise the rate to 11 goals from 31 shots, and 12 shots would then
  // give about 4.3.
  shots(f.game("25 2024-08-15 A-C 5-0 5-0"), 1, 1);  // the same day
  TablesOptions o = f.options();
  o.counted = football::CountedStatistic::Shots;
  o.expectedResults = true;
  filterSelection(f.ctx(), o);
  const Table& lm = f.ctx().tables().at(slot::lmeciuri);
  const MatchFields w(lm);
  // The game is found by its code because its record number in the work table need not be the one
  // it has in the source table.
  const int r = lm.locate([&](int rec) { return lm.str(w.codmeci, rec) == m.str(mf.codmeci, g); });
  ASSERT_GT(r, 0);
  // Birch has no earlier games: its score is the half-time value it held.
  EXPECT_EQ(lm.num(w.scor1, r), 2);
  EXPECT_EQ(lm.num(w.scor2, r), 1);
  EXPECT_EQ(lm.num(w.scorp1, r), 1);
  EXPECT_EQ(lm.num(w.scorp2, r), 1);
}

TEST(Periods, Windows) {
  EXPECT_EQ(minuteWindow(1)->last, 10);
  EXPECT_EQ(minuteWindow(16)->first, 76);
  // 0 is the value for no window and 17 lies past the last one; both give an empty result, which
  // callers test before reading the minutes.
  EXPECT_FALSE(minuteWindow(0));
  EXPECT_FALSE(minuteWindow(17));
  // A first bound of 1 lifts the limit altogether, even though the second bound is 5.
  const auto all = monthsKept(1, 5);
  EXPECT_TRUE(all[1] && all[12]);
  // The result is indexed by the real weekday, one below the option, so option 4 keeps day 3
  // alone.
  const auto one = weekdaysKept(4, 4);
  EXPECT_TRUE(one[3]);
  EXPECT_FALSE(one[4]);
}

}  // namespace
}  // namespace zelkor::tables::testing
