/*
 * Runs the page's two exports over the whole upcoming list, each filling an export table and then
 * handing a job to the export service. Both return silently when the list is not open and refuse
 * one that is too long before the filling starts. Filling and writing happen inside one guarded
 * call, with the page's progress passed to the fill. The market and timing members are passed to
 * each fill, so they outlive a single run.
 */
#include "upcoming/ui/pageexports.h"

#include "data/coretables.h"
#include "data/shippedtables.h"
#include "data/upcominglist.h"
#include "export/service.h"
#include "upcoming/exports/exporttables.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/panels/selectedpanel.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::ui {

namespace {

// A list longer than a sheet is refused before anything is computed.
bool fitsSheet(Prompter& p, const Table& list) {
  // A list of exactly kSheetGames games still passes; one more is refused with a message giving
  // the count.
  if (list.count() <= kSheetGames) return true;
  p.tell(Icon::Warning, "Export", tooManyGamesMessage(list.count()));
  return false;
}

}  // namespace

void PageExports::similarGames() {
  Prompter& p = ctx_.prompter();
  if (!ctx_.tables().isOpen(slot::meciuriupcoming)) return;
  if (!p.okCancel("Hi!",
                  "Hi,\n\nthis will export all UPCOMING table, including profit calculation.\n"
                  "Please be aware that this can take a while..",
                  Icon::Information))
    return;
  SelectedPanel& panel = *page_.selectedPanel();
  const SimilarWindows windows = panel.windows();
  if (!windows.anyTicked()) {
    p.tell(Icon::Warning, "Info", "Please select at least one button!");
    // Ticking the home Elo window does not resume the export: the user has to start it again.
    panel.tickHomeElo();
    return;
  }
  const Table& list = ctx_.tables().at(slot::meciuriupcoming);
  if (!fitsSheet(p, list)) return;
  exporting::guarded(p, [&] {
    Table kuvret = openExportTable(ctx_.tables(), "kuvret");
    fillKuvret(list, ctx_.tables().at(zelkor::slot::meciuri), page_.similarSample(), markets_, windows, kuvret,
               &ctx_.progress());
    if (kuvret.empty()) {
      p.tell(Icon::Information, "Info.", "No games to export!");
      // Leaves only the lambda, before a job exists, so no file is proposed for an empty result.
      return;
    }
    exporting::ExportJob job;
    job.proposedName = "ZelkorExport.xls";
    job.rows = kuvret.count();
    job.columns = int(kuvretSheetColumns().size());
    // The writer holds `kuvret` by reference, so the job has to run while this lambda's table is
    // alive. The header takes its names from the same column list that gave the job its column
    // count, and comes on top of `rows`.
    job.write = [&kuvret](exporting::Sheet& sheet) {
      std::vector<std::string> names;
      for (std::string_view n : kuvretSheetColumns()) names.emplace_back(n);
      sheet.header(names);
      kuvretSheetRows(kuvret, [&](const std::vector<Cell>& cells) { sheet.row(cells); });
    };
    exporting::runExport(p, ctx_.files(), std::move(job));
  });
}

void PageExports::goalTiming() {
  Prompter& p = ctx_.prompter();
  if (!ctx_.tables().isOpen(slot::meciuriupcoming)) return;
  const Table& list = ctx_.tables().at(slot::meciuriupcoming);
  if (!fitsSheet(p, list)) return;
  // The home side's Range tab (Page1).
  const BuilderSide& home = page_.builders()->model().side(true);
  // Venue, season scope and both "last" limits are copied from the home side, and this one set
  // serves every game in the list.
  GoalTimingOptions o;
  o.venue = home.venue.value;
  o.seasons = home.scope.value;
  o.lastSeasons = home.lastSeasons.value;
  o.lastGames = home.lastGames.value;
  exporting::guarded(p, [&] {
    Table out = openExportTable(ctx_.tables(), "imbrekexport");
    fillImbrekexport(list, ctx_.tables().at(zelkor::slot::meciuri), ctx_.tables().at(zelkor::slot::campionate),
                     timing_, o, out, &ctx_.progress());
    exporting::ExportJob job = exporting::tableJob(out, "ZelkorToImbrek.xls");
    // The notice has to be set before the job is moved into runExport.
    job.noticeTitle = "Export";
    job.noticeText = "Done without errors!";
    exporting::runExport(p, ctx_.files(), std::move(job));
  });
}

}  // namespace zelkor::upcoming::ui
