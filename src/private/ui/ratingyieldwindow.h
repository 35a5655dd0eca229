#pragma once
// A rating-and-yield screen (`frmmarvok` with marvokParams()): the window
// of ScreenParams::window with its three pages, "My yield" (page 1), "My
// rating system" (page 2) and "H2H rating system" (page 3).
//
// - Load: the four result tables open in their slots, pages 1 and 2's
//   emptied and page 3's six rows reset (RatingYieldTables); a table that
//   does not open is told ("Info.", error icon) and the screen stays
//   closed. Unload, by Return or the window's close: the tables close.
// - A page computes only on Calculate, runs to its end on this thread
//   with its wait labels as its only feedback, and keeps its result until
//   the user changes one of its choices; the other pages keep theirs.
// - The match index is the caller's, kept for the session: a second
//   Calculate, or a second opening, reads no match record to group the
//   table again.

#include <memory>
#include <vector>

#include "football/matchindex.h"
#include "private/leaguechoice.h"
#include "private/ratingyieldparams.h"
#include "private/ratingyieldscreen.h"
#include "private/ui/screenwindow.h"

namespace zelkor::privatescreens::ui {

class MyYieldPage;
class MyRatingPage;

class RatingYieldWindow : public PrivateScreenWindow {
  Q_OBJECT

 public:
  RatingYieldWindow(Context& ctx, ScreenParams params, football::MatchIndex& index, QWidget* parent);
  ~RatingYieldWindow() override;

  const ScreenParams& params() const { return params_; }
  int currentSeason() const { return season_; }
  football::MatchIndex& index() const { return index_; }
  // The tables while the screen stands (null when the load failed).
  RatingYieldTables* tables() const { return tables_.get(); }
  const std::vector<LeagueChoice>& leagues() const { return leagues_; }

  MyYieldPage* yieldPage() const { return yield_; }
  MyRatingPage* ratingPage() const { return rating_; }

 private:
  ScreenParams params_;
  int season_;
  football::MatchIndex& index_;
  std::unique_ptr<RatingYieldTables> tables_;
  std::vector<LeagueChoice> leagues_;
  MyYieldPage* yield_ = nullptr;
  MyRatingPage* rating_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui
