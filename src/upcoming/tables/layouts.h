#pragma once
// Every table of the upcoming page, declared for the store: the list itself
// (data/upcominglist.h), the free-text filter's history, the user's alerts,
// the saved filter slots and the exports' work tables.

#include "data/store.h"

namespace zelkor::upcoming {

void registerUpcomingLayouts(LayoutRegistry& registry);

}  // namespace zelkor::upcoming
