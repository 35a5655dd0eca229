#pragma once
// A context over a temporary folder with the match table and the settings
// store in memory (its clock stands on 1 March 2025), the rating maker's
// layouts declared and its work tables found in baze; and builders of tiny
// match tables, one game at a time.

#include <string>

#include "data/context.h"
#include "ratingmaker/ratingmaker.h"
#include "support/testcontext.h"

namespace zelkor::ratingmaker::testing {

// One game; goal strings left empty are made from the scores (the
// first-half goals from minute 10 on, the second-half ones from minute 50
// on, one a minute).
struct Game {
  std::string season = "25";
  std::string date = "2025-02-01";
  int scor1 = 0, scor2 = 0, scorp1 = 0, scorp2 = 0;
  int elohome = 1500, eloaway = 1500;
  std::string league = "0101";
  std::string stare = "J";
  std::string mgolh = {}, mgola = {};
  std::string home = "Alder", away = "Birch";
  std::string codmeci = {};  // empty: the league and a running number
  // Team codes; empty: the league's country and "001" / "002".
  std::string homeCode = {}, awayCode = {};
};

std::string goalString(int firstHalf, int secondHalf);

// What an outside reader (a python3 script of this folder) prints, and
// whether it ended well.
struct OracleRun {
  std::string output;
  bool ok = false;
};
OracleRun runOracle(const std::string& command);

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  Table& matches();
  int add(const Game& g);
  // The arguments of an opening for game `rec` of the match table, as the
  // upcoming grid passes them (flag 1).
  OpeningArgs argsFor(int rec, int upcoming = 1) const;
  // A sample's options over the state's match.
  SampleOptions options(const RatingMakerState& s, SampleSettings settings = {}) const;

  RatingMakerCache cache;

 private:
  int next_ = 1;
};

}  // namespace zelkor::ratingmaker::testing
