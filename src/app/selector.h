#pragma once
// The league and season selector above the league tree: a quick way to the
// leagues of My leagues list 9. Its league list holds the leagues of the
// leagues table `campionate` that list 9 flags, in record order, then the
// virtual league (which has no record there); its season list is the
// release's 26 season items (release.h, selectorSeasons).

#include <string>
#include <string_view>
#include <vector>

namespace zelkor {
class Table;
struct ProgramState;
}

namespace zelkor::app {

struct SelectorLeague {
  std::string text;  // `tara`, a blank and `denumire`: "England Premier League"
  int record = 0;    // its record in `campionate`; 0 the virtual league
};

// The league list: every record of `campionate` flagged in `vpmyleagues8`,
// then "Virtual League"; empty when list 9 flags none (the selector is then
// hidden, and the league tree's root opens the virtual league).
std::vector<SelectorLeague> selectorLeagues(const Table& campionate, std::string_view vpmyleagues8);

struct SelectorChoice {
  bool applied = false;  // false: the leagues table is empty, nothing set
  std::string league;    // the league code of the record taken
};

// Sets the selection of a choice: the record whose text equals
// `leagueText` (the table's first record when none does) and the season
// `seasonCode`; a new, complete selection with every page to compute
// again and the opponent places 1 to 24. "Virtual League" selects the
// virtual league ("66", "01") in the current season, the only one it has.

SelectorChoice applySelectorChoice(ProgramState& state, const Table& campionate,
                                   std::string_view leagueText, std::string_view seasonCode);

}  // namespace zelkor::app
