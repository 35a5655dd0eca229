/*
 * Asks for consent, copies the row numbers the list shows, fills the work table from them and
 * hands that table to the shared export as a job. A failed check ends it before the export starts.
 */
#include "upcoming/ui/poissonaction.h"

#include "data/slots.h"
#include "data/store.h"
#include "data/upcominglist.h"
#include "export/service.h"
#include "platform/failure.h"
#include "upcoming/exports/exporttables.h"
#include "upcoming/exports/poissonexport.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::ui {

void poissonExport(Context& ctx, UpcomingPage& page) {
  Prompter& p = ctx.prompter();
  // This also keeps page.filter() below from throwing for a missing list, which would happen
  // outside the try block.
  if (!ctx.tables().isOpen(slot::meciuriupcoming)) return;
  if (!p.ask("Info.", "This feature will export Poisson values for all games.\n\nContinue?")) return;
  const Table& list = ctx.tables().at(slot::meciuriupcoming);
  const std::vector<int> rows = page.filter().view().rows;
  // Tested before the work table is opened or refilled; exactly kSheetGames rows still pass.
  if (int(rows.size()) > kSheetGames) {
    p.tell(Icon::Warning, "Export", tooManyGamesMessage(int(rows.size())));
    return;
  }
  TableStore& store = ctx.tables();
  Table* poisson = nullptr;
  try {
    poisson = store.isOpen(slot::poisson) ? &store.at(slot::poisson) : &store.open(slot::poisson, "poisson");
    fillPoisson(list, rows, *poisson, &ctx.progress());
  } catch (const Failure&) {
    // The table keeps its last content: the refill is one rewrite.
    p.tell(Icon::Error, "Info.", "Something went wrong. Please try again!");
    return;
  }
  exporting::ExportJob job = exporting::tableJob(*poisson, "ZelkorPoisson.xls");
  job.noticeTitle = "Info";
  job.noticeText = "It seems to be OK.";
  exporting::runExport(p, ctx.files(), std::move(job));
}

}  // namespace zelkor::upcoming::ui
