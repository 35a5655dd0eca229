// The goal strips of a side's list and the shares caption.

#include <gtest/gtest.h>

#include "fixture.h"
#include "headtohead/gamelist.h"
#include "headtohead/strips.h"

namespace zelkor::headtohead::testing {
namespace {

using football::Side;

// Goal strings of 90 minutes with the given characters set.
std::string minutes(std::initializer_list<std::pair<int, char>> goals) {
  std::string s(90, '0');
  // Minute m sits at index m - 1, so minutes must lie between 1 and 90; the subscript itself isn't
  // checked.
  for (auto [m, c] : goals) s[size_t(m - 1)] = c;
  return s;
}

// Each case rebuilds the home list with a single Alder game, lets drawGoalStrips write its markers
// into that row, and reads them back as a string of 90 digits to compare with the expected strip.
class GoalStrips : public ::testing::Test {
 protected:
  GoalStrips() {
    f.team('A', "Alder");
    f.team('B', "Birch");
  }
  // One game of Alder, hosting or guest, with the host's and guest's strings.
  void game(bool alderHosts, const std::string& host, const std::string& guest) {
    // Removing the previous case's game keeps the new one in row 1, the row that strip() reads.
    f.matches().zap();
    // Whichever team hosts, the scores stay 0-0, so every marker must come from the goal strings
    // set below.
    const int g = f.game(alderHosts ? "25 2024-08-10 A-B 0-0 0-0" : "25 2024-08-10 B-A 0-0 0-0");
    f.set(g, "mgolh", host);
    f.set(g, "mgola", guest);
    f.load(Side::Home);
  }
  // The markers of row 1 as 90 digits.
  std::string strip() {
    const Table& t = f.list(Side::Home);
    const GameListFields g(t);
    std::string s;
    for (Field m : g.minutes) s += char('0' + int(t.num(m, 1)));
    return s;
  }
  // Both ends are included: run(31, 45, '1') is 15 characters long.
  static std::string run(int from, int to, char c) { return std::string(size_t(to - from + 1), c); }
  Fixture f;
};

TEST_F(GoalStrips, CellsMarkersAndWhoseGoalsTheyShow) {
  // A goal marks every minute of its cell: 1 for Alder's goals, 2 for the opponent's, 3 for both.
  // One-minute cells have no 3, and Alder's goal wins there. Shares are taken over the goals
  // selected, so "scored only" shows 100% for one goal of two. With a "D" in minute 20 and a
  // single goal in minute 70, the thirds hold 2, 0 and 1 of 3 goals: 66.7%, 0.0%, 33.3%. One- and
  // five-minute cells return an empty caption.
  struct Case {
    const char* what;
    bool alderHosts;
    std::string host, guest;
    StripCells cells;
    StripGoals goals;
    std::string strip, caption;
  } cases[] = {
      {"45-minute cells", true, minutes({{45, '1'}}), minutes({{46, '1'}}), StripCells::FortyFive, StripGoals::Both,
       run(1, 45, '1') + run(46, 90, '2'), " 50.0% | 50.0% |"},
      {"15-minute cells", true, minutes({{45, '1'}}), minutes({{46, '1'}}), StripCells::Fifteen, StripGoals::Both,
       run(1, 30, '0') + run(31, 45, '1') + run(46, 60, '2') + run(61, 90, '0'),
       "  0.0% |  0.0% | 50.0% | 50.0% |  0.0% |  0.0% |"},
      {"both in minute 90, one-minute cells", true, minutes({{90, '1'}}), minutes({{90, '1'}}), StripCells::Minute,
       StripGoals::Both, run(1, 89, '0') + "1", ""},
      {"both in minute 90, five-minute cells", true, minutes({{90, '1'}}), minutes({{90, '1'}}), StripCells::Five,
       StripGoals::Both, run(1, 85, '0') + run(86, 90, '3'), ""},
      {"a D counts two goals", true, minutes({{20, 'D'}}), minutes({{70, '1'}}), StripCells::Thirty,
       StripGoals::Both, run(1, 30, '1') + run(31, 60, '0') + run(61, 90, '2'), " 66.7% |  0.0% | 33.3% |"},
      {"the guest's own goals", false, minutes({{10, '1'}}), minutes({{80, '1'}}), StripCells::FortyFive,
       StripGoals::Both, run(1, 45, '2') + run(46, 90, '1'), " 50.0% | 50.0% |"},
      {"scored only", true, minutes({{10, '1'}}), minutes({{80, '1'}}), StripCells::FortyFive, StripGoals::Scored,
       run(1, 45, '1') + run(46, 90, '0'), " 100.0% |  0.0% |"},
      {"conceded only", true, minutes({{10, '1'}}), minutes({{80, '1'}}), StripCells::FortyFive,
       StripGoals::Conceded, run(1, 45, '0') + run(46, 90, '2'), "  0.0% | 100.0% |"},
      {"no goals", true, minutes({}), minutes({}), StripCells::Thirty, StripGoals::Both, run(1, 90, '0'),
       "  0.0% |  0.0% |  0.0% |"},
      // Only "1" and "D" are goals.
      {"other characters", true, minutes({{5, '2'}, {6, 'x'}}), minutes({{50, ' '}}), StripCells::FortyFive,
       StripGoals::Both, run(1, 90, '0'), "  0.0% |  0.0% |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game(c.alderHosts, c.host, c.guest);
    // The call both changes the list and returns the caption, so it has to run before strip().
    const std::string caption = drawGoalStrips(f.list(Side::Home), "01001", c.cells, c.goals);
    EXPECT_EQ(strip(), c.strip);
    EXPECT_EQ(caption, c.caption);
  }
}

}  // namespace
}  // namespace zelkor::headtohead::testing
