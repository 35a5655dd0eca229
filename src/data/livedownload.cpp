/*
 * Works out the server, remote name and target of the live-score file, then fetches it in one
 * checked attempt.
 */
#include "data/livedownload.h"

#include "data/servers.h"
#include "data/shippedtables.h"

namespace zelkor {

LiveGoalsSource liveGoalsSource(Context& ctx) {
  LiveGoalsSource out;
  out.server = liveDataServer(ctx, &out.remote);
  if (!hasAccount(out.server))
    throw TransferFailure(TransferError::NotConfigured, "The live data account is not set.");
  out.target = ctx.folders().work / ctx.state().server.vpdestinlivegoals;
  return out;
}

void fetchLiveGoals(Transfer& transfer, Files& files, const LiveGoalsSource& source, const TransferOptions& options,
                    uint64_t limitKb) {
  DownloadOptions d;
  // Assigns just the shared base part, before the limit and the check are set for this file.
  static_cast<TransferOptions&>(d) = options;
  d.limitKb = limitKb;
  d.check = [&files](const Path& temporary) { checkLiveScoreFile(files, temporary); };
  transfer.download(source.server, source.remote, source.target, d);
}

}  // namespace zelkor
