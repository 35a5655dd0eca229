#include "app/layouts.h"

#include "app/errorlog.h"
#include "data/coretables.h"
#include "data/gamelists.h"
#include "headtohead/gamelist.h"
#include "pages/goals.h"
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
  pages::registerGoalsLayouts(registry);
}

}  // namespace zelkor::app
