#pragma once
// The day's list (`gamestoday`): which of the match table's games the live
// list holds, by the league list's position and the picked date, and what
// the build writes on each row before any refresh.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/context.h"
#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"

namespace zelkor::live {

// What the build reads of the window and of the program.
struct LiveListOptions {
  int position = 1;        // cmbtara's list index
  std::string leagueCode;  // a league row's code (its last four characters)
  Date picked;             // date0
  DateTime now;            // the machine's date and time
  int vptimezone = 13;
  std::array<std::string, 3> myLeagues;  // vpmyleagues, vpmyleagues1, vpmyleagues2

  // The options of list position `position` and date `picked`: the row's
  // code from the list's own item, the clock's time, the zone and the
  // three lists from the program's state.
  static LiveListOptions of(Context& ctx, int position, Date picked);
};

// The day whose games are listed: the current GMT date (now moved back by
// vptimezone - 13 hours) when the picked date is the machine's date, else
// the picked date.
Date matchDay(Date picked, DateTime now, int vptimezone);

// My games' table, read by its field names only.
inline constexpr int kMyGamesSlot = 128;

// My games' labels (`mygames`, slot 128, read by its field names `codmeci`
// and `verif`): the trimmed label by trimmed game code; a label that is
// blank after trimming is none. A missing table or field gives none.
std::unordered_map<std::string, std::string> myGamesLabels(const Table* mygames);

// The records of the day that the position lists, in record order,
// postponed games left out. `labels` is My games' (position 5 only).
std::vector<int> listedGames(const Table& matches, football::MatchIndex& index, const LiveListOptions& o, Date day,
                             const std::unordered_map<std::string, std::string>& labels);

// The league shown for a game code: the display name of its country and
// division; "European cups" for country 90, "World Cup" for 95,
// "European Championship" for 96; blank outside those.
std::string liveLeagueName(std::string_view gameCode);

}  // namespace zelkor::live
