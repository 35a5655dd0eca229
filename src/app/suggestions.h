#pragma once
// The daily suggestions: four tables that the maker's server publishes in
// the folder where the user's login starts, fetched into baze for the
// daily suggestions window `frmtoday`.
//
// The button's set-up (when the main window is built) fetches today's two
// tables and empties the local copies; its click fetches all four. A fetch
// that fails is not reported and the next file follows: each file lands in
// a temporary file and replaces its local copy only when it opens as a
// table, so a failed or cut-off download leaves the old table in baze.
//
// As with the update check, the work comes in steps: the job is built on
// the window's thread, fetchSuggestions() runs on a worker thread, and the
// table work after it on the window's thread again.

#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "platform/transfer.h"

namespace zelkor::app {

inline constexpr int kSuggestionsSlot = 200;
inline constexpr std::string_view kSuggestionsTitle = "Info,";
inline constexpr std::string_view kSuggestionsLater = "Sorry, please try again later!";

struct SuggestionFile {
  std::string remote;  // the server's file name
  Path local;          // its copy in baze
};

struct SuggestionsJob {
  bool download = false;       // an account is set
  FtpServer server;
  std::vector<SuggestionFile> files;
  TransferOptions options;
};

// sel_today.dbf and sel_slip_today.dbf; on a click also sel_arhiva.dbf
// and sel_slip_arhive.dbf, in that order.
SuggestionsJob suggestionsJob(Context& ctx, bool click);

struct SuggestionsFetch {
  std::vector<std::string> fetched;  // server names that replaced their copy
  std::vector<std::string> failed;   // why the others did not (no password in them)
  bool cancelled = false;            // the rest was not tried
};

// Fetches the job's files one after the other (any thread). Never throws.
SuggestionsFetch fetchSuggestions(Transfer& transfer, Files& files, const SuggestionsJob& job);

// The set-up's second step: each of today's two local copies that exists
// is opened in slot 200, emptied and closed; a missing one is left alone.
// Reports nothing.
void emptyTodayTables(Context& ctx);

// The click's test before `frmtoday` opens: sel_today, sel_arhiva and
// sel_slip_today must be in baze (sel_slip_arhive need not). Otherwise
// shows "Sorry, please try again later!" and gives false.
bool suggestionsReady(Context& ctx);

}  // namespace zelkor::app
