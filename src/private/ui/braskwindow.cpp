/*
 * Builds the dialog's four export pages and ties each to the function that fills its rows. Every
 * page gets an ExportScreen made from a page spec and a callback, which receives the context, the
 * user's choices and the rows to fill. Three pages share one shape of spec, with a season and last
 * games, while the third asks for coming days instead.
 */
#include "private/ui/braskwindow.h"

#include <QTabWidget>

namespace zelkor::privatescreens::ui {

namespace {

constexpr const char* kInstruction = "Select the season and the leagues then click EXPORT button!";

ExportPageSpec perTeamPage(std::string_view table) {
  ExportPageSpec s;
  s.instruction = kInstruction;
  s.table = std::string(table);
  s.seasonLabel = "Season:";
  s.lastGames = true;
  return s;
}

ExportPageSpec comingGamesPage() {
  ExportPageSpec s;
  s.instruction = kInstruction;
  s.table = std::string(tbl::brask1);
  s.nextDays = true;
  return s;
}

}  // namespace

BraskWindow::BraskWindow(Context& ctx, football::MatchIndex& index, GameCodeIndex& codes, QWidget* parent,
                         const BraskParams& params)
    : PrivateScreenWindow(ctx, exportWindowOptions("Hi Brask!", {"FHG", "SHG", "Morvane 1", "Morvane 2"}), parent) {
  pgf()->setObjectName("pgfbrask");
  const ExportIndexes ix{index, codes};
  // Makes the callback for one half: the first two pages name the same table and differ only in
  // this argument. The captures are copies, because the callback outlives the constructor's
  // locals.
  auto halfGoals = [ix, params](football::Half half) {
    return [ix, params, half](Context& c, const ExportChoices& choices, CustomerRows& rows) {
      braskHalfGoals(c, ix, choices, half, rows, params);
    };
  };
  screens_[0] = new ExportScreen(ctx, page(0), perTeamPage(tbl::brask), halfGoals(football::Half::First));
  screens_[1] = new ExportScreen(ctx, page(1), perTeamPage(tbl::brask), halfGoals(football::Half::Second));
  screens_[2] = new ExportScreen(ctx, page(2), comingGamesPage(),
                                 [ix, params](Context& c, const ExportChoices& choices, CustomerRows& rows) {
                                   braskComingGames(c, ix, choices, rows, params);
                                 });
  screens_[3] = new ExportScreen(ctx, page(3), perTeamPage(tbl::brask3),
                                 [ix, params](Context& c, const ExportChoices& choices, CustomerRows& rows) {
                                   braskTeamRates(c, ix, choices, rows, params);
                                 });
  // Cancel on one page closes the whole dialog, not just that page.
  for (ExportScreen* s : screens_) connect(s, &ExportScreen::cancelClicked, this, &QDialog::reject);
  pgf()->setCurrentIndex(0);
}

}  // namespace zelkor::privatescreens::ui
