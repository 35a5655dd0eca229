#pragma once
// Every table layout the program declares, registered before the store
// opens a table. Each subsystem owns its layouts; this is the one place
// that calls their registrations, so a new subsystem adds one line here.

#include "data/store.h"

namespace zelkor::app {

void registerAllLayouts(LayoutRegistry& registry);

}  // namespace zelkor::app
