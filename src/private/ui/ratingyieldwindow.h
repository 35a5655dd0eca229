#pragma once
// A rating-and-yield screen (`frmmarvok` with marvokParams(), `frmtessin`
// with tessinParams(), `frmsappol` with sappolParams()): the window of
// ScreenParams::window with its three
// pages, "My yield" (page 1: MyYieldPage, or TessinYieldPage's seven
// markets), "My rating system" (page 2) and "H2H rating system" (page 3).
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

class H2HRatingPage;
class MyYieldPage;
class MyRatingPage;
class TessinYieldPage;

class RatingYieldWindow : public PrivateScreenWindow {
  Q_OBJECT

 public:
  RatingYieldWindow(Context& ctx, ScreenParams params, football::MatchIndex& index, QWidget* parent);
  ~RatingYieldWindow() override;

  const ScreenParams& params() const { return params_; }
  // C, as the screen reads it now (a fixed number, or the release's).
  int currentSeason() const;
  football::MatchIndex& index() const { return index_; }
  // The tables while the screen stands (null when the load failed).
  RatingYieldTables* tables() const { return tables_.get(); }
  const std::vector<LeagueChoice>& leagues() const { return leagues_; }

  // Page 1 of the screen's kind (the other null).
  MyYieldPage* yieldPage() const { return yield_; }
  TessinYieldPage* sevenYieldPage() const { return sevenYield_; }
  MyRatingPage* ratingPage() const { return rating_; }
  H2HRatingPage* h2hPage() const { return h2h_; }

 private:
  ScreenParams params_;
  football::MatchIndex& index_;
  std::unique_ptr<RatingYieldTables> tables_;
  std::vector<LeagueChoice> leagues_;
  MyYieldPage* yield_ = nullptr;
  TessinYieldPage* sevenYield_ = nullptr;
  MyRatingPage* rating_ = nullptr;
  H2HRatingPage* h2h_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui
