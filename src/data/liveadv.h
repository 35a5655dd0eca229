#pragma once
// The live list `liveadv` (slot 89, baze/liveadv.dbf): the day's live
// matches from the server's live-score file, rewritten by the Upcoming
// page's score refresh, the Goals page's live list and the advanced goals
// window. Each of them opens it for the length of one handler and closes
// it again; a missing file is created empty from its layout
// (data/shippedtables: liveadvSchema).

#include <string_view>

#include "data/store.h"
#include "data/table.h"

namespace zelkor {

namespace slot {
inline constexpr int liveadv = 89;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view liveadv = "liveadv";
}  // namespace tbl

// Declares the live list as a table of the data folder.
void registerLiveListLayout(LayoutRegistry& registry);

}  // namespace zelkor
