#include "upcoming/ui/poissonaction.h"

#include "data/slots.h"
#include "data/store.h"
#include "data/tableexport.h"
#include "platform/failure.h"
#include "upcoming/poissonexport.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::ui {

void poissonExport(Context& ctx, UpcomingPage& page) {
  Prompter& p = ctx.prompter();
  if (!ctx.tables().isOpen(slot::meciuriupcoming)) return;
  if (!p.ask("Info.", "This feature will export Poisson values for all games.\n\nContinue?")) return;
  const Table& list = ctx.tables().at(slot::meciuriupcoming);
  const std::vector<int> rows = page.filter().view().rows;
  // A sheet of Excel 5 holds the header and 16,383 games; a longer list is
  // refused before anything is computed or written.
  constexpr int kSheetGames = 16383;
  if (int(rows.size()) > kSheetGames) {
    p.tell(Icon::Warning, "Export",
           "The list holds " + std::to_string(rows.size()) +
               " games; an Excel 5 sheet holds at most 16,383. Narrow the list and export again.");
    return;
  }
  Table poisson("poisson", poissonSchema());
  fillPoisson(list, rows, poisson);
  const std::optional<std::string> file = p.saveFile("Excel file:", "ZelkorPoisson.xls", "XLS");
  if (!file || file->empty()) return;
  try {
    exportTable(ctx.files(), poisson, Path(*file));
  } catch (const Failure& f) {
    p.tell(Icon::Error, "Export", std::string("Please be sure the file where you want to export is not opened!\n") + f.what());
    return;
  }
  p.tell(Icon::Information, "Info", "It seems to be OK.");
}

}  // namespace zelkor::upcoming::ui
