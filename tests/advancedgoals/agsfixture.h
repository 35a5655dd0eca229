#pragma once
// A context over a temporary folder with the match table, the league table,
// the upcoming list and a value-rating list in memory (clock on 15 March
// 2024, a scripted prompter), a builder of games from a few fields, and
// the advanced goals engine's state, options and host for one run.

#include <map>
#include <string_view>
#include <string>
#include <vector>

#include "advancedgoals/baseset.h"
#include "advancedgoals/options.h"
#include "support/testcontext.h"

namespace zelkor::advancedgoals::testing {

// One game; what a test leaves out is a played game of league 0101,
// season 24, priced 2.00 / 3.20 / 3.50, without goals.
struct G {
  std::string league = "0101";
  std::string season = "24";
  std::string date = "2024-03-01";
  std::string round = "5";
  std::string state = "J";
  std::string home = "01001", away = "01002";
  std::vector<int> homeGoals, awayGoals;  // minutes; a minute twice is a "D"
  int ft1 = -1, ft2 = -1;                 // -1: the goals above
  std::string mgolh, mgola;               // written as they stand when not empty
  double h = 2.0, d = 3.2, a = 3.5;
  double eloHome = 1500, eloAway = 1500;
  std::string place1, place2, place1a, place2d;
  std::map<std::string, double> numbers;  // any other numeric field: "cotao0", "suth1", ...
  std::string redhm, redam;
};

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  Table& table(int slot) { return ctx().tables().at(slot); }
  void league(const std::string& cod, const std::string& tara = "England", const std::string& name = "Premier");
  // Appends the game to the table of `slot` (the match table by default);
  // its code is its league and a serial number. Its record.
  int game(const G& g, int slot = 1);
  std::string code(int slot, int rec);

  // One run of the base set with the fields below.
  BaseSetResult build() { return builder.build(ctx(), options, state, host); }
  // The codes of the base set in its order, and of its kept games.
  std::vector<std::string> all();
  std::vector<std::string> kept();
  const BaseSet& set() const { return builder.baseSet(); }

  BaseSetBuilder builder;
  AgsState state;
  AgsSourceOptions options;
  AgsHost host;

 private:
  int next_ = 1;
};

// A GoalMinuteString with goals at the minutes (a minute twice is a "D").
std::string goalString(const std::vector<int>& minutes);

// The position of an item of the initial-state or the result-condition
// list by its caption; -1 when there is none.
int initialStatePosition(std::string_view caption);
int resultConditionPosition(std::string_view caption);

// A ticked goal condition "Between minutes:" a to b.
GoalConditionOptions goalBetween(int a, int b, GoalConditionOptions::Team team = GoalConditionOptions::Team::Either,
                                 GoalConditionOptions::Role role = GoalConditionOptions::Role::Either);
// A ticked result condition at a list position, its text the caption.
ResultConditionOptions resultCondition(int position, int start, int end, bool anytime);

// A context over the small generated folder (dated 1 March 2025): its
// match and league tables in memory, its market table copied into the
// context's data folder, the window's state as it opens.
class SmallFolderContext : public zelkor::testing::TestContext {
 public:
  SmallFolderContext();
  Path folder;  // the generated folder
  AgsState state;
};

}  // namespace zelkor::advancedgoals::testing
