#pragma once
// The rating maker: one match priced from the goal distributions of
// similar past games of its league, market by market, beside the
// bookmaker's prices kept for it. The window `frmrating` is its only user;
// this engine holds everything that window computes and writes, without a
// widget. It writes its six work tables, `imbrek`, `ratingsys`, the
// strength-effect rows of the settings store and the program-wide last
// choices and open flag; it reads the match table and the odds history, and
// never writes them.
//
//   openRatingMaker(...)            // opening.h: the load step, the tables, the state
//   computeSample(...)              // sample.h (takeSample, opening.h): first activation, "Refresh "
//   recomputeMarkets(...)           // markettable.h, after every change of a distribution
//   returnRatingMaker(ctx)          // opening.h: Return
//
// Each header beside this one opens with its part of that run: the 77
// markets (markets.h), the offered prices (offeredodds.h), the strength
// steps and named events (strength.h, eventsbook.h, vectorset.h), the
// customer export (customerexport.h); and the second page's rating
// systems (valuerows.h, systembook.h), their next games (nextgames.h,
// siderating.h) and back-test (backtest.h). In ui/ the window, its dialogs
// `frmsetrating1` and `frmsetrating2`, and page 2 (systemspage.h).

#include "football/matchindex.h"
#include "ratingmaker/chooser.h"
#include "ratingmaker/customerexport.h"
#include "ratingmaker/eventsbook.h"
#include "ratingmaker/markets.h"
#include "ratingmaker/markettable.h"
#include "ratingmaker/offeredodds.h"
#include "ratingmaker/opening.h"
#include "ratingmaker/sample.h"
#include "ratingmaker/state.h"
#include "ratingmaker/strength.h"
#include "ratingmaker/systembook.h"
#include "ratingmaker/tables.h"
#include "ratingmaker/valuerows.h"
#include "ratingmaker/vectors.h"
#include "ratingmaker/vectorset.h"

namespace zelkor::ratingmaker {

// What outlives a window, kept by its registration for the program's run:
// the match index (built again only when `meciuri` moves) and the offered
// prices of the odds history (read again only when its file changes).
struct RatingMakerCache {
  football::MatchIndex matches;
  // The played games of each team by league and season, for the ratings
  // of the second page (siderating.h).
  football::LeagueTeamSeasons teams;
  OfferedOdds offers;
};

}  // namespace zelkor::ratingmaker
