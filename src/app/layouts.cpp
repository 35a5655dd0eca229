#include "app/layouts.h"

#include "app/errorlog.h"
#include "betting/store.h"
#include "data/coretables.h"
#include "data/gamelists.h"
#include "export/database.h"
#include "export/privateexport.h"
#include "headtohead/gamelist.h"
#include "pages/goals.h"
#include "pages/ratinglist.h"
#include "pages/statistics.h"
#include "pages/valueratinglist.h"
#include "private/screentables.h"
#include "tables/subpagetables.h"
#include "tables/worktables.h"
#include "upcoming/upcominglist.h"

namespace zelkor::app {

void registerAllLayouts(LayoutRegistry& registry) {
  registerCoreLayouts(registry);
  registerGameListLayouts(registry);
  registry.add(errorLogLayout());
  tables::registerTablesLayouts(registry);
  tables::registerSubPageLayouts(registry);
  headtohead::registerHeadToHeadLayouts(registry);
  upcoming::registerUpcomingLayouts(registry);
  betting::registerBetsLayouts(registry);
  pages::registerGoalsLayouts(registry);
  pages::registerStatisticsLayouts(registry);
  pages::registerRatingLayouts(registry);
  pages::registerValueRatingLayouts(registry);
  exporting::registerPrivateExportLayouts(registry);
  exporting::registerExportLayouts(registry);
  privatescreens::registerPrivateLayouts(registry);
}

}  // namespace zelkor::app
