#pragma once
// The download of the shared live-goals file (`refreshlive` of the
// advanced database export window): the file that the address
// `vpsursalivegoals` names, fetched from the live-data account
// (data/servers.h: host and file from the address, the login and the
// secret password apart from it) into a temporary file beside
// `vpdestinlivegoals`, checked as a live-score table and only then renamed
// over it. A download or check that fails leaves the old file as it was.
//
// One call is one attempt, meant for a worker thread; the window makes at
// most a few, waiting between them on a timer (ui/refreshliverun.h), and
// keeps no table open. No message names the password.

#include <cstdint>
#include <exception>
#include <string>

#include "data/context.h"
#include "data/livedownload.h"
#include "platform/transfer.h"

namespace zelkor::privatescreens {

// The download itself is the shared one (data/livedownload.h).
using zelkor::fetchLiveGoals;
using zelkor::kLiveGoalsLimitKb;
using zelkor::LiveGoalsSource;
using zelkor::liveGoalsSource;

// What a run of attempts ended with.
struct RefreshLiveResult {
  bool installed = false;
  bool cancelled = false;  // Esc, or the window closed
  int attempts = 0;
  std::string cause;       // of the last failure; empty when installed
};

// The text of a failed attempt: the transfer's message (host and file,
// never the login or the password).
std::string failureText(std::exception_ptr failure);

}  // namespace zelkor::privatescreens
