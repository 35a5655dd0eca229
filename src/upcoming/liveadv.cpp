/*
 * Adds the live list's layout to the given registry, under the name in `tbl::liveadv`.
 */
#include "upcoming/liveadv.h"

#include "data/coretables.h"
#include "data/shippedtables.h"

namespace zelkor::upcoming {

void registerLiveListLayout(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::liveadv), liveadvSchema(), freeFormat(), false});
}

}  // namespace zelkor::upcoming
