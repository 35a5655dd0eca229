#pragma once
// A context with the match table, its current-season copy, the upcoming
// list and the alert tables in their slots (the clock on 1 March 2025 at
// noon, the current seasons 25 and, for the calendar-year leagues, 25),
// and builders of tiny data: teams by letter, games as one line of text,
// alerts by name and codes.

#include <string>
#include <vector>

#include "alerts/check.h"
#include "alerts/earlyalerts.h"
#include "alerts/evaluation.h"
#include "support/testcontext.h"

namespace zelkor::alerts::testing {

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  Table& matches();
  Table& current();
  Table& upcoming();
  Table& alerts();
  Table& check();

  // Team `letter` of `country`: the country, "00" and the letter's
  // position (A = 001).
  static std::string team(char letter, const std::string& country = "01");

  // One game: "25 2025-02-10 A-B 2-1", season, date, home-away and the
  // full-time score ("-" for an unplayed game, stored 0-0). The goal
  // strings agree with the score unless said otherwise: home goals at
  // minutes 10, 11 ..., away goals at 50, 51 .... Further words:
  // "h=10,20D" and "a=-" the goal minutes of a side as given ("D" two
  // goals in that minute, "-" none, whatever the score), "state=S",
  // "time=2300", "league=0102" (the teams of its country, unless
  // "teams=01" names theirs: a cup game), "code=..."
  // (else league, season and a running number), "round=7", a price
  // "cotaa=2.10", and "only=all" or "only=crt" to write the game into one
  // of the two tables (by default the match table, and the copy too when
  // its season is the current one of its league). Its record in the table
  // written first.
  int game(const std::string& line);
  // The same game as a row of the upcoming list.
  int upcomingGame(const std::string& line);

  // A new alert: its codes (home then away, 18 of them; missing ones the
  // defaults, off) and its scope.
  int alert(const std::string& name, const std::vector<std::string>& codes = {},
            const std::string& leagues = "All leagues");

  // Condition `number` of `code` for team `letter` before `date`, the game
  // of `season` in league `league`, read as the test run reads.
  ConditionResult evaluate(int number, const std::string& code, char letter, const std::string& date,
                           const std::string& season = "25", const std::string& league = "0101",
                           SourceRule rule = SourceRule::BySeason);

  // The check over the fixture's tables; the found rows as
  // "name: home-away datamecic".
  CheckResult check(CheckSource source, CheckOptions options = {});
  std::vector<std::string> found();

  Release release;

 private:
  int write(Table& t, const std::string& line);
  int next_ = 1;
};

// A code from its parts: "on" or "off", variant, venue, minutes, values,
// mode, last games.
std::string code(bool on, int variant, int venue, int from, int to, int low, int high, int mode, int last);

}  // namespace zelkor::alerts::testing
