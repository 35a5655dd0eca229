/*
 * Opens the screen's tables and builds its three pages on consecutive tabs over them. Tables and
 * leagues come first because the pages are handed this window and read from it while they are
 * constructed. Each page's Return leads to reject().
 */
#include "private/ui/ratingyieldwindow.h"

#include <QTabWidget>

#include "data/coretables.h"
#include "private/ui/h2hratingpage.h"
#include "private/ui/myratingpage.h"
#include "private/ui/myyieldpage.h"
#include "private/ui/tessinyieldpage.h"

namespace zelkor::privatescreens::ui {

// The base takes the window name from params before params_ moves it away, as bases are
// initialised before members.
RatingYieldWindow::RatingYieldWindow(Context& ctx, ScreenParams params, football::MatchIndex& index, QWidget* parent)
    : PrivateScreenWindow(ctx, params.window, parent),
      params_(std::move(params)),
      index_(index) {
  try {
    tables_ = std::make_unique<RatingYieldTables>(ctx.tables(), params_, &ctx.state());
  } catch (const Failure& f) {
    // On failure the constructor ends here, so no page is ever built without its tables.
    ctx.prompter().error("The tables of this screen could not be opened.\n" + f.message());
    refuseToOpen();
    return;
  }
  leagues_ = leagueChoices(ctx.tables().at(slot::campionate), kLeagueChoiceList);
  RatingYieldPage* first = nullptr;
  const int tab = params_.firstPageTab;
  // Just one of sevenYield_ and yield_ is assigned; first stands for either when Return is
  // connected.
  if (params_.yieldPage == YieldPage::SevenMarkets) first = sevenYield_ = new TessinYieldPage(*this, page(tab));
  else first = yield_ = new MyYieldPage(*this, page(tab));
  rating_ = new MyRatingPage(*this, page(tab + 1));
  h2h_ = new H2HRatingPage(*this, page(tab + 2));
  connect(first, &RatingYieldPage::returnClicked, this, &QDialog::reject);
  connect(rating_, &MyRatingPage::returnClicked, this, &QDialog::reject);
  connect(h2h_, &H2HRatingPage::returnClicked, this, &QDialog::reject);
}

int RatingYieldWindow::currentSeason() const { return currentSeasonOf(params_, context().state()); }

RatingYieldWindow::~RatingYieldWindow() {
  // The pages' grids let go of the tables before they close.
  delete pgf();
  // Left to the base class, the child pages would be destroyed only after the members, tables_
  // among them.
  tables_.reset();
}

}  // namespace zelkor::privatescreens::ui
