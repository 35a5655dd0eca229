/*
 * Builds an export job for one table, replacing its column count and writer when particular fields
 * are named, then runs it and returns the outcome.
 */
#include "private/ui/privateexport.h"

#include "data/tableexport.h"

namespace zelkor::privatescreens::ui {

exporting::Outcome exportPrivateTable(Context& ctx, const Table& table, const std::vector<std::string>& fields,
                                      XlsFormat form) {
  exporting::ExportJob job = exporting::tableJob(table, "ZelkorExport.xls");
  job.xlsFormat = form;
  if (!fields.empty()) {
    std::vector<Field> chosen;
    for (const std::string& name : fields) chosen.push_back(table.field(name));
    job.columns = int(chosen.size());
    // The table is held by reference, which is enough because the run ends within this function;
    // each record reuses the one cells buffer, sized to the chosen fields.
    job.write = [&table, chosen, fields](exporting::Sheet& sheet) {
      sheet.header(fields);
      std::vector<Cell> cells(chosen.size());
      table.forEach([&](int r) {
        for (size_t i = 0; i < chosen.size(); ++i) cells[i] = tableCell(table, chosen[i], r);
        sheet.row(cells);
      });
    };
  }
  job.textFormAllowed = true;
  job.noticeTitle = "Export.";
  job.noticeText = "Seems to be OK!";
  job.noticeIcon = Icon::Information;
  return exporting::runExport(ctx.prompter(), ctx.files(), std::move(job)).outcome;
}

}  // namespace zelkor::privatescreens::ui
