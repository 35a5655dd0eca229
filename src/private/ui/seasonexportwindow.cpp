/*
 * Makes the date-range export window by describing its page to ExportWindow and giving it a
 * callback, which turns the user's choices into SeasonExportOptions and has seasonExport() fill
 * the rows.
 */
#include "private/ui/seasonexportwindow.h"

#include "data/coretables.h"
#include "private/seasonexport.h"

namespace zelkor::privatescreens::ui {

ExportWindow* makeKuvretWindow(Context& ctx, football::MatchIndex& index, QWidget* parent) {
  ExportPageSpec s;
  s.instruction = "Select the league and the range then click EXPORT button!";
  s.table = std::string(tbl::kuvret1);
  s.datesCaption = "Games between";
  // The callback holds a reference to the match index, so the index must outlive the window.
  auto* w = new ExportWindow(
      ctx, "Hi !  This is your private feature! ", s,
      [&index](Context& c, const ExportChoices& choices, CustomerRows& rows) {
        const SeasonExportOptions o{choices.first, choices.last, LeagueScope::of(choices.leagueCode, c.state())};
        seasonExport(index, c.tables().at(slot::meciuri), c.tables().at(slot::echipe), c.tables().at(slot::campionate),
                     o, rows, c.progress());
      },
      parent);
  w->setObjectName("frmkuvret");
  return w;
}

}  // namespace zelkor::privatescreens::ui
