/*
 * Gathers the upcoming page's table declarations into one registry by calling each feature's own
 * register function, and adds the `upcomingfilters` table here directly from its schema.
 */
#include "upcoming/tables/layouts.h"

#include <string>

#include "data/upcominglist.h"
#include "upcoming/alerts/alerts.h"
#include "upcoming/exports/exporttables.h"
#include "upcoming/filters/filterslots.h"
#include "upcoming/highlight/highlight.h"

namespace zelkor::upcoming {

void registerUpcomingLayouts(LayoutRegistry& registry) {
  registerUpcomingListLayout(registry);
  registry.add(std::string(tbl::upcomingfilters), upcomingfiltersSchema(), false);
  registerAlertLayouts(registry);
  registerFilterSlotLayouts(registry);
  registerExportTableLayouts(registry);
}

}  // namespace zelkor::upcoming
