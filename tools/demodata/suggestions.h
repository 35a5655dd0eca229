#pragma once
// The daily suggestions as the server would publish them, made from the
// demo matches so the window works without a server: today's suggested
// games (every kind of text at least once) and an accumulator of three
// legs, the archive of the last 40 days (wins, losses and postponed
// games) and the archive of the accumulators of the last 20 days.

#include "platform/date.h"
#include "platform/files.h"

namespace zelkor::demodata {

// Reads the written `meciuri` of `baze`; writes sel_today, sel_slip_today,
// sel_arhiva and sel_slip_arhive there.
void writeSuggestions(Files& files, const Path& baze, Date today);

}  // namespace zelkor::demodata
