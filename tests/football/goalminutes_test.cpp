// GoalMinuteString readers and the goal-string check.

#include <gtest/gtest.h>

#include <algorithm>

#include <random>

#include "data/coretables.h"
#include "football/goalminutes.h"

using namespace zelkor;
using namespace zelkor::football;

namespace {

// Minute m is stored at index m - 1, and the index is not checked, so the marks must stay within 1
// to 90. Minutes without a mark hold "0".
std::string goalsAt(std::initializer_list<std::pair<int, char>> marks) {
  std::string s(90, '0');
  for (auto [minute, c] : marks) s[size_t(minute - 1)] = c;
  return s;
}

TEST(GoalMinutes, GoalsInAWindow) {
  std::string s = goalsAt({{1, '1'}, {45, 'D'}, {46, '1'}, {90, 'D'}});
  struct {
    int a, b, goals;
  } cases[] = {{1, 90, 6}, {1, 45, 3}, {46, 90, 3}, {45, 45, 2}, {2, 44, 0},
               {0, 1, 1},  {90, 95, 2}, {50, 40, 0}};
  // Both ends of a window count, so 45-45 sees the "D" as two goals. Windows reaching past either
  // end of the game are clipped, and a reversed one such as 50-40 holds nothing.
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + "-" + std::to_string(c.b));
    EXPECT_EQ(goalsInWindow(s, c.a, c.b), c.goals);
  }
  EXPECT_EQ(goalsInWindow("0001", 1, 90), 1);  // a short string holds no more
  EXPECT_EQ(goalsInWindow("", 1, 90), 0);
}

// The goal order: by minute, the home side first within a minute, a "D"
// twice; other characters are no goals.
TEST(GoalMinutes, GoalOrder) {
  using football::Side;
  // The away marks are given out of order on purpose; only the position in the string decides. In
  // minute 10 both home goals come before the away goal.
  const std::string h = goalsAt({{10, 'D'}, {30, '1'}, {50, 'x'}}), a = goalsAt({{10, '1'}, {3, '1'}});
  EXPECT_EQ(goalOrder(h, a), (std::vector<GoalEvent>{
                                 {3, Side::Away}, {10, Side::Home}, {10, Side::Home}, {10, Side::Away}, {30, Side::Home}}));
  EXPECT_TRUE(goalOrder(std::string(90, '0'), "").empty());
  EXPECT_EQ(goalOrder("D", "").size(), 2u);  // a single "D" is two goals
  // The opening goals are the order's first ones.
  const std::vector<GoalEvent> all = goalOrder(h, a);
  // The match has five goals, so asking for 9 must return 5 and leave the rest of the buffer
  // alone, and asking for 0 returns 0.
  for (size_t n : {0u, 1u, 2u, 3u, 9u}) {
    GoalEvent first[9];
    const size_t got = openingGoals(h, a, first, n);
    ASSERT_EQ(got, std::min(n, all.size()));
    EXPECT_TRUE(std::equal(first, first + got, all.begin()));
  }
  EXPECT_EQ(firstGoalMinute(h), 10);
  EXPECT_EQ(firstGoalMinute(goalsAt({})), 0);
  struct {
    int minute;
    double home, away;
  } upTo[] = {{0, 0, 0}, {3, 0, 1}, {9, 0, 1}, {10, 2, 2}, {89, 3, 2}, {120, 3, 2}};
  // The minute itself is included: the score is 0-1 through 9 and 2-2 through 10. A minute past
  // the end, such as 120, gives the final count.
  for (auto& c : upTo) {
    SCOPED_TRACE(c.minute);
    EXPECT_EQ(goalsUpTo(h, a, c.minute).home, c.home);
    EXPECT_EQ(goalsUpTo(h, a, c.minute).away, c.away);
  }
}

// The vector path against a plain count, over every window of random
// strings (blanks and other characters count nothing).
TEST(GoalMinutes, EveryWindowAgreesWithAPlainCount) {
  std::mt19937 rng(3);
  const char alphabet[] = "0000000001D 2d";
  for (int round = 0; round < 20; ++round) {
    std::string s(90, '0');
    // sizeof counts the terminating zero of the literal, so the 1 taken off keeps that character
    // out of the strings. The "2" and the small "d" look like goal marks but must count nothing.
    for (char& c : s) c = alphabet[rng() % (sizeof alphabet - 1)];
    for (int a = 1; a <= 90; ++a)
      for (int b = a; b <= 90; ++b) {
        int plain = 0;
        // The reference reads one character at a time and shares no code with the reader under
        // test.
        for (int m = a; m <= b; ++m) plain += s[size_t(m - 1)] == '1' ? 1 : s[size_t(m - 1)] == 'D' ? 2 : 0;
        ASSERT_EQ(goalsInWindow(s, a, b), plain) << s << " " << a << "-" << b;
      }
  }
}

// The opening goals and the walk of every goal, both found from the goal
// minutes' bits, against the plain order, over strings of every length
// around 90 (characters past minute 90 are no goal) with goals late in
// the game.
TEST(GoalMinutes, OpeningGoalsAgreeWithTheOrderOverRandomStrings) {
  std::mt19937 rng(5);
  const char alphabet[] = "000000000000001D x";
  for (int round = 0; round < 400; ++round) {
    // Lengths run from 0 to 99, so the two sides usually differ in length and some strings reach
    // past minute 90.
    std::string h(size_t(rng() % 100), '0'), a(size_t(rng() % 100), '0');
    for (std::string* s : {&h, &a})
      for (size_t i = 0; i < s->size(); ++i)
        (*s)[i] = i < 60 && round % 2 ? '0' : alphabet[rng() % (sizeof alphabet - 1)];
    std::vector<GoalEvent> all = goalOrder(h, a);
    // 40 is the size of the buffer below; a larger count here would need a larger buffer.
    for (size_t n : {1u, 2u, 5u, 40u}) {
      GoalEvent first[40];
      const size_t got = openingGoals(h, a, first, n);
      ASSERT_EQ(got, std::min(n, all.size())) << h << " / " << a;
      ASSERT_TRUE(std::equal(first, first + got, all.begin())) << h << " / " << a;
    }
    std::vector<GoalEvent> walked;
    // The callback runs once for each goal, so a "D" calls it twice with the same minute and side,
    // as the order lists it.
    forEachGoalInOrder(h, a, [&](int m, bool home) { walked.push_back({m, home ? Side::Home : Side::Away}); });
    ASSERT_EQ(walked, all) << h << " / " << a;
  }
}

TEST(GoalMinutes, GoalStringCheck) {
  std::string none(90, '0');
  struct {
    const char* name;
    std::string home, away;
    int s1, s2;
    bool passes;
  } cases[] = {
      {"goalless 0-0", none, none, 0, 0, true},
      {"goalless strings of a 1-0", none, none, 1, 0, false},
      {"2-1 with a single home goal", goalsAt({{10, '1'}}), goalsAt({{80, '1'}}), 2, 1, false},
      {"2-1 with a D", goalsAt({{10, 'D'}}), goalsAt({{80, '1'}}), 2, 1, true},
      {"3-2", goalsAt({{5, '1'}, {60, 'D'}}), goalsAt({{12, '1'}, {89, '1'}}), 3, 2, true},
  };
  // The check compares the goals counted in each string with that side's final score. For 2-1, a
  // home string with one "1" counts 1 and fails, while one "D" counts 2 and passes.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(goalStringCheck(c.home, c.away, c.s1, c.s2), c.passes);
  }
}

// Goalless through a minute means a "0" in every minute up to it: a goal,
// a blank or a string too short is not.
TEST(GoalMinutes, GoallessThroughAMinute) {
  const std::string late = goalsAt({{61, '1'}});
  struct {
    const char* name;
    std::string s;
    int m;
    bool goalless;
  } cases[] = {
      {"goal in 61, through 60", late, 60, true},  {"goal in 61, through 61", late, 61, false},
      {"through 90 of no goal", std::string(90, '0'), 90, true}, {"a blank in minute 3", "00 " + std::string(87, '0'), 60, false},
      {"shorter than the minute", "0000", 5, false}, {"through 0", "", 0, true},
  };
  // Through 0 holds even for an empty string, as there is no minute to test. "0000" fails through
  // 5 because minute 5 is absent, though none of its characters is a goal.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(goallessThrough(c.s, c.m), c.goalless);
  }
}

TEST(GoalMinutes, ColumnsOverATableAgreeWithTheRowReaders) {
  Table m("meciuri", meciuriSchema());
  MatchFields f(m);
  auto game = [&](std::string h, std::string a, int s1, int s2) {
    // append returns the record number that the setters below need. Records count from 1 and the
    // column vectors from 0, so record r is found at r - 1.
    int r = m.append();
    m.setStr(f.mgolh, r, h);
    m.setStr(f.mgola, r, a);
    m.setNum(f.scor1, r, s1);
    m.setNum(f.scor2, r, s2);
    return r;
  };
  game(goalsAt({{10, 'D'}}), goalsAt({{80, '1'}}), 2, 1);
  game(goalsAt({{10, '1'}}), goalsAt({{80, '1'}}), 2, 1);
  game("", "", 0, 0);  // blank strings of a goalless match
  int gone = game(goalsAt({{3, '1'}}), "", 1, 0);
  // The removed record keeps its place in the columns, so the later vectors still have four
  // entries.
  m.remove(gone);
  std::vector<uint8_t> check = goalCheckColumn(m);
  // Record 2 fails with one home goal against a score of 2. Record 4 would pass as 1-0 but was
  // removed, and a removed record reads 0.
  EXPECT_EQ(check, (std::vector<uint8_t>{1, 0, 1, 0}));
  std::vector<uint8_t> window = goalsInWindowColumn(m, f.mgolh, 1, 15);
  // The "D" in minute 10 counts 2. The goal in minute 3 of the removed record lies in the window
  // and still gives 0.
  EXPECT_EQ(window, (std::vector<uint8_t>{2, 1, 0, 0}));
  EXPECT_EQ(goalsInWindowColumn(m, f.mgola, 76, 90), (std::vector<uint8_t>{1, 1, 0, 0}));
}

}  // namespace

namespace {

TEST(GoalMinutes, FirstGoalFromAMinuteToTheEnd) {
  const std::string home = goalsAt({{12, '1'}, {50, 'D'}}), away = goalsAt({{30, '1'}});
  struct Case {
    const char* name;
    int from, own, either;
  };
  // The starting minute is included: from 12 finds 12, and from 13 the home string moves on to 50
  // while the away goal of 30 is the first of either side. 0 means that no goal is left.
  for (const Case& c : {Case{"whole match", 1, 12, 12}, Case{"at the goal", 12, 12, 12}, Case{"after it", 13, 50, 30},
                        Case{"a D counts", 31, 50, 50}, Case{"none left", 51, 0, 0}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(firstGoalMinute(home, c.from), c.own);
    EXPECT_EQ(firstGoalMinute(home, away, c.from), c.either);
  }
  EXPECT_EQ(firstGoalMinute(std::string(90, ' '), 1), 0);  // a blank string holds no goal
  EXPECT_EQ(firstGoalMinute("", "", 1), 0);
}

TEST(GoalMinutes, RoundedMeanAndDeviationFromTheRoundedMean) {
  struct Case {
    std::vector<int> minutes;
    int mean, deviation;
  };
  // Deviations are taken from the rounded mean and divided by the count. For 10, 20, 31 the mean
  // 20.33 becomes 20, the squares 100 + 0 + 121 give 221 / 3 = 73.7, and the root 8.6 rounds to 9;
  // dividing by the count less one would give 11. An empty list gives 0 and 0 and must not divide.
  for (const Case& c : {Case{{10, 20, 31}, 20, 9}, Case{{12, 30, 51}, 31, 16}, Case{{}, 0, 0}, Case{{45}, 45, 0},
                        Case{{1, 2}, 2, 1}}) {  // 1.5 rounds up; deviations 1 and 0 give sqrt(0.5)
    const auto r = roundedMeanDeviation(c.minutes);
    EXPECT_EQ(r.mean, c.mean);
    EXPECT_EQ(r.deviation, c.deviation);
  }
}

}  // namespace

namespace {

TEST(GoalMinuteLists, ReadableListWithItsSeparator) {
  const std::string s = goalsAt({{7, '1'}, {23, 'D'}, {88, '1'}});
  // Minutes below ten are padded with a blank to two characters, also at the start of the list,
  // and no separator follows the last one.
  EXPECT_EQ(goalMinuteList(s, ","), " 7,23,23,88");
  EXPECT_EQ(goalMinuteList(s, ";"), " 7;23;23;88");
  EXPECT_EQ(goalMinuteList(goalsAt({{1, 'D'}}), ","), " 1, 1");
  EXPECT_EQ(goalMinuteList(goalsAt({}), ","), "");
  EXPECT_EQ(goalMinuteList("", ","), "");
  EXPECT_EQ(goalMinuteList(std::string(90, ' '), ","), "");  // a game without minute data
}

TEST(GoalMinuteLists, ZeroPaddedList) {
  // Here the padding is a zero, so the text has no blanks at all.
  EXPECT_EQ(zeroPaddedGoalMinuteList(goalsAt({{7, '1'}, {45, 'D'}})), "07,45,45");
  EXPECT_EQ(zeroPaddedGoalMinuteList(goalsAt({{1, '1'}, {90, '1'}})), "01,90");
  EXPECT_EQ(zeroPaddedGoalMinuteList(goalsAt({})), "");
  EXPECT_EQ(zeroPaddedGoalMinuteList(std::string(90, ' ')), "");
}

TEST(GoalMinuteLists, ExportListAndItsMinuteColumns) {
  using Nine = std::array<std::string, 9>;
  const std::string ten = goalsAt({{3, '1'}, {7, 'D'}, {20, '1'}, {30, '1'}, {41, '1'},
                                   {45, 'D'}, {60, '1'}, {75, '1'}});  // ten goals, two of them "D"
  struct {
    std::string goals, list;
    Nine columns;
  } cases[] = {
      {goalsAt({{3, '1'}, {7, '1'}, {20, '1'}}), "3; 7;20;", {"3", " 7", "20"}},
      {goalsAt({{45, 'D'}}), "45;45;", {"45", "45"}},
      {goalsAt({{9, '1'}}), "9;", {"9"}},
      {ten, "3; 7; 7;20;30;41;45;45;60;75;", {"3", " 7", " 7", "20", "30", "41", "45", "45", "60"}},
      {goalsAt({}), "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    // Unlike the readable list, the first minute has no padding, later ones below ten do, and
    // every minute is followed by "; " or ";" as the padding falls: 3, 7, 20 give "3; 7;20;".
    EXPECT_EQ(exportGoalMinuteList(c.goals), c.list);
    // The list is split as it stands, so " 7" keeps its blank. Columns without a minute stay
    // empty, and the tenth goal, in minute 75, is dropped.
    EXPECT_EQ(firstNineMinutes(c.list), c.columns);
  }
}

}  // namespace
