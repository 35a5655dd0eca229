#pragma once
// A context over a temporary folder for the customer screens' engines:
// the match, team and league tables in memory in their slots, the screens'
// layouts declared, a progress that keeps every status text; and builders
// of tiny worlds: leagues, teams with their divisions by season, and games
// by label.

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "data/context.h"
#include "football/matchindex.h"
#include "support/testcontext.h"

namespace zelkor::privatescreens::testing {

// Every status text, in order, and every run held to its end.
using RecordingProgress = zelkor::testing::RecordingProgress;

struct GameSpec {
  std::string label;     // how the tests name it
  std::string league;    // "0101"
  std::string season;    // "23"
  std::string day;       // "2022-09-10"
  std::string home, away;  // team codes
  int h = 0, a = 0;      // full-time score
  char stare = 'J';
  // cotaa, cotae, cotad, cotao, cotau
  double odds[5] = {2, 3, 4, 1.9, 1.9};
  // suth, suta, sutht, sutat, ballph, ballpa
  double stats[6] = {0, 0, 0, 0, 0, 0};
  // gg, ng
  double both[2] = {0, 0};
  // Any other price field by name ("cotao3", "cotau0" ...).
  std::vector<std::pair<std::string, double>> prices = {};
};

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  Table& matches();
  Table& teams();
  Table& leagues();

  void league(const std::string& cod, const std::string& tara, const std::string& denumire);
  // `divisions`: season number -> division digit; "0" elsewhere.
  void team(const std::string& code, const std::string& name, const std::map<int, char>& divisions);
  int game(const GameSpec& g);
  const std::string& labelOf(int rec) const { return labels_.at(rec); }

  RecordingProgress progress;
  football::MatchIndex index;

 private:
  std::map<int, std::string> labels_;
  int next_ = 1;
};

// A GoalMinuteString with the given characters ("1", "D") at the given
// minutes, "0" elsewhere, and the goals it holds.
std::string goalString(std::initializer_list<std::pair<int, char>> at);
int goalCount(const std::string& goals);

// A table's records as lines: the fields' texts joined by blanks.
std::vector<std::string> lines(const Table& t, std::initializer_list<const char*> fields);

}  // namespace zelkor::privatescreens::testing
