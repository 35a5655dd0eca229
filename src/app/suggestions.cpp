#include "app/suggestions.h"

#include "app/serveraccount.h"
#include "data/table.h"

namespace zelkor::app {

namespace {

constexpr const char* kToday[] = {"sel_today.dbf", "sel_slip_today.dbf"};
// The click fetches in this order.
constexpr const char* kAll[] = {"sel_today.dbf", "sel_slip_today.dbf", "sel_arhiva.dbf", "sel_slip_arhive.dbf"};
// No time-outs of their own were asked for; these bound every wait, and
// the whole fetch of one table.
constexpr Timeouts kTimeouts{60, 60};
constexpr TransferLimits kLimits{600, 60, 1};
// The daily tables hold a few thousand rows: no honest one comes near this.
constexpr uint64_t kTableLimitKb = 64 * 1024;

}  // namespace

SuggestionsJob suggestionsJob(Context& ctx, bool click) {
  SuggestionsJob job;
  job.server = userServer(ctx);
  job.download = hasAccount(job.server);
  job.options.timeouts = kTimeouts;
  job.options.limits = kLimits;
  const Path& baze = ctx.folders().baze;
  auto add = [&](const char* name) {
    // An existing copy keeps its spelling; a new one is lower case.
    std::optional<Path> existing = ctx.files().find(baze, name);
    job.files.push_back({name, existing ? *existing : baze / name});
  };
  if (click) {
    for (const char* n : kAll) add(n);
  } else {
    for (const char* n : kToday) add(n);
  }
  return job;
}

SuggestionsFetch fetchSuggestions(Transfer& transfer, Files& files, const SuggestionsJob& job) {
  SuggestionsFetch out;
  if (!job.download) {
    for (const SuggestionFile& f : job.files) out.failed.push_back(f.remote + ": no account is set");
    return out;
  }
  DownloadOptions d;
  static_cast<TransferOptions&>(d) = job.options;
  d.limitKb = kTableLimitKb;
  d.check = [&files](const Path& temporary) { Table::open(files, temporary, OpenOptions{true, false}); };
  for (const SuggestionFile& f : job.files) {
    if (job.options.cancel && job.options.cancel->cancelled()) {
      out.cancelled = true;
      break;
    }
    try {
      transfer.download(job.server, f.remote, f.local, d);
      out.fetched.push_back(f.remote);
    } catch (const TransferFailure& e) {
      if (e.kind() == TransferError::Cancelled) {
        out.cancelled = true;
        break;
      }
      out.failed.push_back(e.message());
    } catch (const std::exception& e) {
      out.failed.push_back(f.remote + ": " + e.what());
    }
  }
  return out;
}

void emptyTodayTables(Context& ctx) {
  TableStore& tables = ctx.tables();
  for (const char* name : kToday) {
    try {
      if (!tables.locate(name)) continue;
      tables.open(kSuggestionsSlot, name, true);
      tables.close(kSuggestionsSlot);
    } catch (const Failure&) {
      tables.close(kSuggestionsSlot);
    }
  }
}

bool suggestionsReady(Context& ctx) {
  for (const char* name : {"sel_today", "sel_arhiva", "sel_slip_today"}) {
    if (!ctx.tables().locate(name)) {
      ctx.prompter().tell(Icon::Information, kSuggestionsTitle, kSuggestionsLater);
      return false;
    }
  }
  return true;
}

}  // namespace zelkor::app
