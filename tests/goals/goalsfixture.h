#pragma once
// A context over a temporary folder with the core tables in memory, the
// market table as a file of its data folder, and builders of teams and
// played games with their goal minutes (current season 25, the
// calendar-year leagues 26).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "goals/goals.h"
#include "support/testcontext.h"

namespace zelkor::goals::testing {

struct GameSpec {
  std::string league = "0101";
  std::string season = "25";
  std::string home = "01001", away = "01002";
  std::vector<int> homeGoals{}, awayGoals{};  // minutes; a minute twice is a "D"
  int scoreHome = -1, scoreAway = -1;     // -1: the goals of the strings
  double eloHome = 1500, eloAway = 1500;
  std::string state = "J";
  double cotaa = 2.0, cotao1 = 1.3;
};

class GoalsFixture : public ::testing::Test, public zelkor::testing::TestContext {
 public:
  GoalsFixture();
  Table& matches();
  Table& teams();
  Table& leagues();
  Table& grid();

  void league(const std::string& cod, const std::string& country, const std::string& name);
  void team(const std::string& code, const std::string& name, double rating, const std::string& sezoane = {});
  int game(const GameSpec& g);
  std::string code(int rec);

  // The figure of the row labelled `result` in field `field`.
  double figure(std::string_view result, std::string_view field);
  GoalsRun run(GoalsOptions o = {});

  GoalsEngine engine;
};

// A goal string of 90 minutes.
std::string goalString(const std::vector<int>& minutes);

}  // namespace zelkor::goals::testing
