#pragma once
// A context over a temporary folder with the match, team, league and
// settings tables and both game lists in memory (its clock stands on
// 15 January 2025, its prompter answers Yes, its progress can press Esc),
// and a builder of matches from a few fields.

#include <string>
#include <vector>

#include "football/matchindex.h"
#include "football/teamgames.h"
#include "support/testcontext.h"

namespace zelkor::testing {

// One match; what a test leaves out is a plain played match of league
// 0101, season 25.
struct Game {
  std::string league = "0101";
  std::string season = "25";
  std::string date = "2024-09-01";
  std::string time = "1500";
  std::string home = "01001", away = "01002";
  std::string state = "J";  // "S" scheduled, "P" postponed
  int ft1 = 0, ft2 = 0, ht1 = 0, ht2 = 0;
  double h = 0, d = 0, a = 0;  // 1X2 prices
  double over = 0, under = 0;
  std::string round = "1";
  double eloHome = 1500, eloAway = 1500;
  std::string mgolh, mgola;  // goal strings; empty: none written
};

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  Table& matches();
  Table& list(int slot);
  // A league record: code, country, name.
  void league(const std::string& cod, const std::string& tara = "England", const std::string& denumire = "Premier");
  int game(const Game& g);
  // The codes (codmeci) of a game list, in order, and its flags.
  std::vector<std::string> codes(int slot);
  std::vector<int> flags(int slot);

  football::MatchIndex index;
  football::TeamIndex teams;

 private:
  int next_ = 1;
};

}  // namespace zelkor::testing
