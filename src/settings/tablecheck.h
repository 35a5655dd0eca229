#pragma once
// Checks shared by every replace of tables in baze (an update's install,
// a restore of the user's tables): whether a file is a table that opens,
// and which shared slots hold a file that is about to be replaced.

#include <string>
#include <vector>

#include "data/store.h"
#include "platform/files.h"

namespace zelkor::settings {

// Why a table file would make a bad table: it does not open (its header
// against its size, its memo file missing or its memo pointers outside
// it). Empty when it opens.
std::string whyTableUnusable(Files& files, const Path& dbf);

// The open slots whose table is a file of `folder` named, letter case
// ignored, as one of `names` (plain names; a memo file names its table).
std::vector<int> slotsHolding(TableStore& store, const Path& folder, const std::vector<std::string>& names);

// "a.dbf" for "a.fpt", "a.dbt" and "a.tbk"; the name itself otherwise.
std::string tableOfMemo(const std::string& name);
bool isMemoName(const std::string& name);  // .fpt or .dbt

}  // namespace zelkor::settings
