/*
 * Registers the live list as a free-format table with the fields of liveadvSchema.
 */
#include "data/liveadv.h"

#include "data/coretables.h"
#include "data/shippedtables.h"

namespace zelkor {

void registerLiveListLayout(LayoutRegistry& registry) {
  registry.add(Layout{std::string(zelkor::tbl::liveadv), liveadvSchema(), freeFormat(), false});
}

}  // namespace zelkor
