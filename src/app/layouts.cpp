/*
 * Gathers the table layouts of the whole program into the registry the caller passes in, by
 * handing that registry to one registration function after another. The load step runs this with
 * the instance lock already held and before it checks the shipped tables, opens the container and
 * opens the two slot groups. Nothing is kept here: the registry carries the whole result.
 */
#include "app/layouts.h"

#include "advancedgoals/tables.h"
#include "alerts/earlyalerts.h"
#include "app/errorlog.h"
#include "betting/store.h"
#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/upcominglist.h"
#include "export/database.h"
#include "export/privateexport.h"
#include "goals/goals.h"
#include "goaltiming/bandtable.h"
#include "headtohead/gamelist.h"
#include "live/livetables.h"
#include "private/screentables.h"
#include "rating/ratinglist.h"
#include "ratingmaker/tables.h"
#include "statistics/statistics.h"
#include "tables/subpagetables.h"
#include "tables/worktables.h"
#include "upcoming/tables/layouts.h"
#include "valuerating/valueratinglist.h"

namespace zelkor::app {

void registerAllLayouts(LayoutRegistry& registry) {
  registerCoreLayouts(registry);
  registerGameListLayouts(registry);
  // The error log hands over its layout as a value, so it is added to the registry here directly.
  registry.add(errorLogLayout());
  tables::registerTablesLayouts(registry);
  tables::registerSubPageLayouts(registry);
  headtohead::registerHeadToHeadLayouts(registry);
  upcoming::registerUpcomingLayouts(registry);
  betting::registerBetsLayouts(registry);
  goals::registerGoalsLayouts(registry);
  statistics::registerStatisticsLayouts(registry);
  rating::registerRatingLayouts(registry);
  valuerating::registerValueRatingLayouts(registry);
  exporting::registerPrivateExportLayouts(registry);
  exporting::registerExportLayouts(registry);
  goaltiming::registerGoalTimingLayouts(registry);
  privatescreens::registerPrivateLayouts(registry);
  ratingmaker::registerRatingMakerLayouts(registry);
  advancedgoals::registerAdvancedGoalsLayouts(registry);
  alerts::registerEarlyAlertLayouts(registry);
  live::registerLiveLayouts(registry);
}

}  // namespace zelkor::app
