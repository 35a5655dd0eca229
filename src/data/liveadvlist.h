#pragma once
// The live list `liveadv` (slot 89) rebuilt from the live-score file, and
// the pick list's entries, for the Goals page and the advanced goals
// window (`zz_livegames`). One rebuild:
// 1. The file must open as a live-score table (checkLiveScoreFile);
//    otherwise nothing changes and the result is not readable.
// 2. Its rows, in memory: the team names from the names table (by code,
//    through a hash kept while that table's version stands); `league` the
//    league's `campionate` record + the offset, or its record count + 1 +
//    the offset; with a time zone, a kick-off state "hh:mm" moved to the
//    user's hour (matches::localHour; the date is not changed);
//    `sortare` from liveSortKey.
// 3. A stable ascending sort by `sortare`, put in place in one rewrite.
// 4. The entries: the prompt, then per row code, " |   ", state, " ",
//    home, " - ", away, "  ", `scor1`, " - ", `scor2` (state and names
//    trimmed, the scores as stored); the remembered game's entry selected.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/context.h"

namespace zelkor {

inline constexpr std::string_view kLiveListPrompt = "Click the REFRESH button then select a game";

struct LiveListOptions {
  int leagueOffset = 4;          // 4 the Goals page, 19 the advanced goals window
  int namesSlot = 1;             // the match table, or `meciuricrt` (1001)
  int timeZone = -1;             // `vptimezone` to shift kick-off times; -1 none
  std::string remembered;        // the game whose entry is selected
};

struct LiveListResult {
  bool readable = false;             // false: the file did not open; liveadv unchanged
  std::vector<std::string> entries;  // the prompt first
  int select = 1;                    // the entry of the remembered game, 1 the prompt
};

// A kick-off state "hh:mm" in the user's hour ("18:30" at zone 15 gives
// "20:30"); any other state as it stands.
std::string shiftedKickOff(std::string_view state, int vptimezone);

class LiveListBuilder {
 public:
  LiveListResult rebuild(Context& ctx, const Path& file, const LiveListOptions& options);

 private:
  const std::unordered_map<std::string, int>& names(const Table& t);
  const Table* namesTable_ = nullptr;
  uint64_t namesVersion_ = 0;
  std::unordered_map<std::string, int> byCode_;
};

}  // namespace zelkor
