#pragma once
// The download of the shared live-score file: the file that the address
// `vpsursalivegoals` names, fetched from the live-data account
// (data/servers.h: host and file from the address, the login and the
// secret password apart from it) into a temporary file beside
// `vpdestinlivegoals`, checked as a live-score table (checkLiveScoreFile)
// and only then renamed over it. A download or check that fails leaves the
// old file as it was. One call is one attempt, meant for a worker thread
// (ui/backgroundtransfer.h); no message names the password.

#include <cstdint>

#include "data/context.h"
#include "platform/transfer.h"

namespace zelkor {

// The most the live-score file may hold: a few thousand rows of a few
// dozen bytes are the most the server publishes.
inline constexpr uint64_t kLiveGoalsLimitKb = 16 * 1024;

struct LiveGoalsSource {
  FtpServer server;
  std::string remote;  // the file on the server
  Path target;         // the working folder's `vpdestinlivegoals`
};

// Where the file comes from and where it goes. A missing live account or
// host is a TransferFailure (NotConfigured): nothing is tried.
LiveGoalsSource liveGoalsSource(Context& ctx);

// One attempt; throws TransferFailure (BadFile for a file that is no
// live-score table or passes `limitKb`).
void fetchLiveGoals(Transfer& transfer, Files& files, const LiveGoalsSource& source, const TransferOptions& options,
                    uint64_t limitKb = kLiveGoalsLimitKb);

}  // namespace zelkor
