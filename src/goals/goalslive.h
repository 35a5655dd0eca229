#pragma once
// The Goals page's live matches: the live-score file turned into the live
// list `liveadv` and the pick list's entries, and the reading of one row
// when the user picks a match. The download itself is the page's (a
// transfer on a worker thread); it lands in a temporary file that replaces
// the old one only once `liveFileCheck` accepts it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/liveadvlist.h"
#include "data/livestate.h"  // liveSortKey
#include "platform/transfer.h"

namespace zelkor::goals {

inline constexpr std::string_view kLivePrompt = "Click the REFRESH button then select a game";
inline constexpr std::string_view kLiveUnavailable = "The live games are not available now. Please retry.";
inline constexpr std::string_view kLiveBadGame =
    "There is a problem with this game's data. Please refresh but if it happens again contact me with "
    "details about the game selected.";

// Throws a Failure unless `file` opens as a table with `codmeci`, `state`,
// `scor1` and `scor2`.
void liveFileCheck(Files& files, const Path& file);

// Where the live-score file comes from: the host and remote name of
// `vpsursalivegoals`, the account `vpliveuser` and the secret password.
// nullopt when the address gives no host.
std::optional<FtpServer> liveServer(Context& ctx, std::string* remoteName);

using LiveList = LiveListResult;
// Rebuilds `liveadv` from the live-score file `file` and lists its rows
// (data/liveadvlist.h): names from the match table, leagues at their
// record + 4, kick-off times as the file has them, `vpcodmecigoal`
// selected.
LiveList rebuildLiveList(Context& ctx, const Path& file);

struct LiveRow {
  std::string code;
  int league = 0;      // record of `campionate` of the code's league; 0 none
  int sortare = 200;   // minute, or 100 / 200
  int scoreHome = 0, scoreAway = 0;
  std::string homeName, awayName;  // as the row holds them
  std::string homeCode, awayCode;  // from the match table; empty when it lacks the game
};
// The row of `liveadv` with the code; nullopt when none.
std::optional<LiveRow> readLiveRow(Context& ctx, std::string_view code);

}  // namespace zelkor::goals
