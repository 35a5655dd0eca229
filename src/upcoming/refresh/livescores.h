#pragma once
// The live-score refresh of the coming-matches list (`cmdrefreshresults`):
// the downloaded live-score file `baze/liveupdategoals.dbf` copied into the
// live list `liveadv` (slot 89) and each listed match's live state or score
// written into its result column. The download is the page's; the file is
// checked (pages' live check: a table with `codmeci`, `state`, `scor1`,
// `scor2`) before it replaces the old one.

#include <string>
#include <string_view>

#include "data/context.h"

namespace zelkor::upcoming {

inline constexpr std::string_view kLiveNotAvailable = "The live games are not available now. Please retry.";
inline constexpr std::string_view kLiveNotAvailableTitle = "Info.";

// The result text of one live row, by the first rule that matches, letter
// case ignored: ":" "Scheduled"; "Finished" "2-1(Fin)"; "Waiting"
// "Scheduled"; "Postp" "Postponed"; else goals and state, "1-0 HT". State
// and goals are taken trimmed.
std::string liveResultText(std::string_view state, std::string_view home, std::string_view away);

struct LiveScoresOutcome {
  bool readable = false;  // false: the file did not open as a live table; nothing changed
  int liveRows = 0;       // rows copied into liveadv
  int written = 0;        // listed matches whose result was written
};

// Empties `liveadv` and appends every row of `file`, then writes the result
// of every list row (slot 37) whose match the file holds; rows of matches
// not in the list are skipped. The list is neither sorted nor recomputed.
LiveScoresOutcome applyLiveScores(Context& ctx, const Path& file);

}  // namespace zelkor::upcoming
