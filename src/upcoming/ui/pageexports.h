#pragma once
// The Upcoming page's two exports made for single customers and open to
// every user: the similar-games profits (`cmdexportkuvret`, in the
// Statistics tab's `cntselected`, with the windows shown there) into
// "ZelkorExport.xls", and the goal timing (`cmdprivateimbrek`, with the
// home Range tab's venue and seasons) into "ZelkorToImbrek.xls". Each
// keeps what it reads of the match table between runs.

#include "data/context.h"
#include "upcoming/exports/goaltimingexport.h"
#include "upcoming/exports/similargamesexport.h"

namespace zelkor::upcoming::ui {

class UpcomingPage;

class PageExports {
 public:
  PageExports(Context& ctx, UpcomingPage& page) : ctx_(ctx), page_(page) {}
  void similarGames();  // `cmdexportkuvret`
  void goalTiming();    // `cmdprivateimbrek`

 private:
  Context& ctx_;
  UpcomingPage& page_;
  SimilarMarkets markets_;
  GoalTimingIndex timing_;
};

}  // namespace zelkor::upcoming::ui
