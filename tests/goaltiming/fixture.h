#pragma once
// A context with the core tables in memory and the goal-timing tables in
// their slots (its clock stands on 15 January 2025, the current seasons
// are 25 and 25), and builders of tiny data: leagues by code, teams by
// letter, games as one line of text each.

#include <string>
#include <vector>

#include "goaltiming/engine.h"
#include "support/goaltimingreference.h"
#include "support/testcontext.h"

namespace zelkor::goaltiming::testing {

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  Table& matches();
  Table& teams();
  Table& leagues();
  Table& bands();
  Table& next();

  // A league record, covered (`den3` "1") unless said otherwise.
  void league(const std::string& cod, const std::string& country, const std::string& name, const std::string& den3 = "1");
  // A team of `country`: its code is the country, "00" and the letter's
  // position (A = 001); division 1 in every season unless `sezoane` says
  // otherwise.
  void team(char letter, const std::string& name, double rating = 1500, const std::string& country = "01",
            const std::string& sezoane = {});
  std::string code(char letter, const std::string& country = "01") const;

  // One played game: "25 2024-08-10 A-B 3,44 90": season, date ("-" none
  // for either), home-away,
  // the home and the away goal minutes ("-" none; "5D" two goals in minute
  // 5). The stored score is the goals' count. Further words set the rest:
  // "score=2-1", "elo=1500-1450", "state=S", "league=0102" (the game's
  // league, whose country names the teams), "code=9001000001", and any
  // price field ("cotaa=2.00", "gg=1.80"). Its record.
  int game(const std::string& line);

  // The options of one league's first goals per team, as the window opens.
  GoalTimingOptions options(const std::string& league = "0101") const;
  // The rows of the goal band table (every row, shown or not).
  std::vector<ReferenceRow> rows();
  // The rows of the next-goals table.
  std::vector<ReferenceRow> nextRows();
  std::vector<std::string> kinds();  // `tip` of every row, in order

  GoalTimingEngine engine;

 private:
  int nextGame_ = 1;
};

// The three rows of a group, from its scored and conceded bands given as
// "band:count" words ("1:1 9:1"), in the table's order "To", "Sc", "Co".
std::vector<ReferenceRow> groupRows(const std::string& country, const std::string& label, const std::string& team,
                                    const std::string& league, int games, const std::string& scored,
                                    const std::string& conceded);
std::string describe(const std::vector<ReferenceRow>& rows);

}  // namespace zelkor::goaltiming::testing
