#pragma once
// A context with the core tables in memory and both head-to-head lists in
// their slots; teams by letter and games as one line of text each.

#include <initializer_list>
#include <string>
#include <utility>

#include "data/context.h"
#include "football/teamgames.h"
#include "headtohead/options.h"
#include "headtohead/sideload.h"
#include "support/testcontext.h"

namespace zelkor::headtohead::testing {

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  Table& matches();
  Table& teams();
  Table& list(football::Side side);

  // Team `letter` of country "01" (A = 01001), division 1 in every season.
  void team(char letter, const std::string& name, double rating = 1500, const std::string& country = "01");
  static std::string code(char letter, const std::string& country = "01");

  // "25 2024-08-10 A-B 2-1 1-0": season, date, host-guest, full time,
  // half time; "-" leaves it scheduled ("S"), "P" postponed.
  int game(const std::string& line, const std::string& country = "01");
  void prices(int game, double home, double draw, double away);
  void set(int game, std::string_view field, double value);
  void set(int game, std::string_view field, const std::string& text);
  // A GoalMinuteString with these minutes' characters ("1" or "D"), the
  // others "0"; and a game's two strings.
  static std::string minutes(std::initializer_list<std::pair<int, char>> goals);
  void goals(int game, std::initializer_list<std::pair<int, char>> home,
             std::initializer_list<std::pair<int, char>> away);

  // A load of Alder (home) against Birch (away) of league 0101, season
  // "25", statistics date 2025-06-01.
  LoadInput input() const;
  SideLoad load(football::Side side, const SideOptions& o = {}, LoadInput in = {});
  // The rows of a list as "date host-guest h-g mark".
  std::vector<std::string> rows(football::Side side);

  football::TeamIndex index;
};

}  // namespace zelkor::headtohead::testing
