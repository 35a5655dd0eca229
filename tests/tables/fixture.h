#pragma once
// A context over a temporary folder with the core tables in memory and the
// standings work tables in their slots (its clock stands on 15 January
// 2025, its prompter answers Yes, its progress can press Esc); and builders
// of tiny leagues: teams by letter, games as one line of text each.

#include <array>
#include <string>
#include <vector>

#include "data/context.h"
#include "support/testcontext.h"
#include "tables/options.h"

namespace zelkor::tables::testing {

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  Table& matches();
  Table& teams();
  Table& events();
  Table& leagues();

  // A team of league country `country`: its code is the country and
  // "00" followed by the letter's position (A = 001), its division 1 in
  // every season unless `sezoane` says otherwise.
  void team(char letter, std::string name, std::string country = "01", std::string sezoane = {});
  std::string code(char letter, std::string country = "01") const;

  // One game: "25 2024-08-10 A-B 2-1 1-0" (season, date, home-away,
  // full time, half time); a score of "-" leaves it scheduled ("S").
  // The game code is the league followed by a running number unless given;
  // both clubs stand first in their tables before the game.
  int game(const std::string& line, std::string league = "0101", std::string codmeci = {});
  void goal(int game, const std::string& codevent, int minute);
  // Four clubs (Alder, Birch, Cedar, Dogwood), four rounds of season 25
  // played and one game (A-D) left: the rows of the nine games, in order.
  std::vector<int> fourClubSeason();
  // Five clubs (Alder, Birch, Cedar, Dogwood, Elm) of league 0101: seven
  // games of season 25 with their goal events and statistics, one left
  // (A-B), Elm without a game. The rows of the eight games, in order.
  std::vector<int> statisticLeague();
  // A game's whole-match statistics, home then away: shots, shots on
  // target, corners, fouls, possession.
  void statistics(int game, std::array<int, 10> values);
  // A league record with its zone ranges (loc1_1 .. loc2_2).
  void league(const std::string& cod, std::vector<std::string> zones = {});

  // The options of a plain view of a league and season.
  TablesOptions options(const std::string& league = "0101", const std::string& season = "25") const;

  // The standings as lines "place name played won drawn lost scored
  // conceded points", one block.
  enum class Block { Total, Home, Away };
  std::vector<std::string> standings(Block b);
  std::vector<std::string> gameCodes();  // codmeci of lmeciuri, in order

 private:
  int nextGame_ = 1;
};

}  // namespace zelkor::tables::testing
