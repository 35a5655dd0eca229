#pragma once
// The small tables an installation ships beside the match database: the
// settings store with the rows of the keys that have no default, the
// release table, the lock table, the database container's catalogue, the
// local update manifest, the translations, the error log and the user's
// team names (one default row per team), and an empty file for every other
// declared layout.

#include <functional>
#include <string>

#include "data/release.h"
#include "data/shippedtables.h"
#include "data/store.h"
#include "platform/files.h"
#include "world.h"

namespace zelkor::demodata {

// The layouts of every shipped table: all that the program declares, and
// those it opens without declaring them (the local update manifest, the
// translations, the user's team names, ...).
void declareShippedLayouts(LayoutRegistry& registry);

// `copies`: the codes the virtual league's teams were copied from, run
// together; written to the store only when they are not the default list.
void writeShippedTables(const World& w, const Release& release, Files& files, const Path& out,
                        const std::function<void(LayoutRegistry&)>& moreLayouts, const std::string& copies);

// The codes the virtual teams copy, in team order.
std::string virtualCopies(const World& w);

}  // namespace zelkor::demodata
