#pragma once
// The league selector and the exclusion selector of the Upcoming page,
// applied to the upcoming list once per engine run, and the My-teams flags
// of the listed games (`zzupcomingcalcul_myleagues`).
//
// The page's two lists are read as typed choices. Their positions follow
// from the league table's row count L (89): the league selector has its
// fixed entries at 1 to 30 (separators 2, 4, 14, 19, 28 and 30), the
// leagues at 31 to 30 + L and "StatisticLeagues" after them; the exclusion
// selector its fixed entries at 1 to 18, the leagues at 19 to 18 + L and
// "StatisticLeagues" after them. A position that names nothing does
// nothing.
//
// Choices of a team list also remove every game of the European cups
// ("90") and of the tournament "95", after the list is applied; an empty
// team list tells "You did not define your teams!" and keeps no game (in
// the league selector) or removes none (in the exclusion selector). An
// empty league code keeps no game and removes none; a rule with an empty
// code does nothing.

#include <string>
#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "data/store.h"
#include "data/table.h"
#include "data/upcominglist.h"
#include "football/exclusionrules.h"
#include "platform/services.h"

namespace zelkor::upcoming {

// The fixed league set of "StatisticLeagues".
inline constexpr std::string_view kStatisticLeagues =
    "2801-1801-0602-1901-0302-3801-0202-3001-3501-1701-2701-2401-0502-2201-0601-2001-2101-"
    "0301-0401-2601-0201-0102-3301-1601-3401-1501-1101-0501-0101-2501-1001-3201-0701-1201";

struct LeagueChoice {
  enum class Kind {
    Nothing,           // a separator, "Nothing" or an unknown position
    All,               // every game
    Selected,          // the selected league (vptara + vpcampionat)
    ExclusionRules,    // the stored rules of the advanced goals window
    MyLeagues,         // list `list` (0-8) of the My leagues lists
    TeamsAny,          // a team of team list `list` (0-7; 8 the virtual league's) plays
    TeamsBetween,      // both teams in list 1
    TeamsHome,         // the home team in list 1
    TeamsAway,         // the away team in list 1
    MyGames,           // the games with a label
    League,            // the league of league table row `row` (1-based)
    StatisticLeagues,  // the fixed league set
  };
  Kind kind = Kind::Nothing;
  int list = 0;
  int row = 0;
  friend bool operator==(const LeagueChoice&, const LeagueChoice&) = default;
};

// The choice of a league selector position / of an exclusion position.
LeagueChoice keepChoiceAt(int position, int leagueRows);
LeagueChoice excludeChoiceAt(int position, int leagueRows);

// One stored exclusion or keep rule (`agsexcluded`), codes trimmed; the
// page applies kinds 13 to 17 (exclude) and 18 to 22 (keep) and nothing
// else (football/exclusionrules.h).
using ExclusionRule = football::ExclusionRule;
// The rules of `baze/agsexcluded`, in table order; none when the table is
// missing. A table that cannot be read, or lacks a field the rules need,
// is refused (a Failure of the kind Refusal) naming it.
std::vector<ExclusionRule> readExclusionRules(TableStore& store);

struct SelectionInputs {
  std::string selectedLeague;            // vptara + vpcampionat
  std::vector<std::string> leagueCodes;  // `cod` of the league table, in record order
  int leagueCount = 89;                  // vpnrcampionate: entries of a My leagues list
  const ProgramState::Lists* lists = nullptr;
  std::vector<ExclusionRule> rules;      // read when the exclusion asks for them
};

// Removes the games that the two selectors leave out (marked removed),
// then sets `myteams1` / `myteams2` from team lists 1 to 3 on the games
// left (cleared first, so a kept list follows the lists as they are now).
void applySelection(Table& list, const UpcomingFields& f, const SelectionInputs& in, int keepPosition,
                    int excludePosition, Prompter& prompter);

}  // namespace zelkor::upcoming
