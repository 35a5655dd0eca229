#pragma once
// The rating maker: one match priced from the goal distributions of
// similar past games of its league, market by market, beside the
// bookmaker's prices kept for it. The window `frmrating` is its only user;
// this engine holds everything that window computes and writes, without a
// widget.
//
// A window's life, step by step:
// 1. openRatingMaker (opening.h): the load step and `Init` in one call;
//    the vectors and six work tables (tables.h), the state (state.h).
// 2. The first activation: the page's controls reset; for a played match
//    its score is marked; computeSample (sample.h) over the match index
//    the registration keeps (RatingMakerCache), takeSample into the state;
//    then recomputeMarkets (markettable.h).
// 3. Every change of a distribution (a spinner, the strength steps) runs
//    recomputeMarkets again: the total check, and either the 77 markets
//    (markets.h) with the offered prices (offeredodds.h) or zeros written
//    to `rating`, `rating0` refilled. "Refresh " and a choice in the game
//    chooser (chooser.h) run the sample again.
// 4. A click on a header row folds or unfolds its group (tables.h).
//    The strength buttons step a level and add its vector to one row
//    (strength.h); the preset list's Apply presses them for the selected
//    named events (eventsbook.h); both end in one recomputeMarkets. The
//    strength-effect dialog edits the vectors (vectorset.h), the events
//    dialog the events; "Export" appends the rating to the customer table
//    `imbrek` (customerexport.h), which the window writes as a
//    spreadsheet.
// 5. Return (returnRatingMaker): the tables closed, the two lists left
//    empty in their files, the open flag cleared.
//
// The second page (created disabled) defines rating systems in ten value
// rows whose rules and weight check are pure transitions (valuerows.h),
// kept by name in `ratingsys` (systembook.h). "Calculate" rates both sides
// of the games of a period (nextgames.h) with the rating of one side
// (siderating.h); a picked game's ratings are the targets of the
// back-test over its league's season (backtest.h).
//
// It writes the six work tables, `imbrek`, `ratingsys`, the strength-effect rows of
// the settings store (to repair them, and the dialog's save) and the program-wide last choices and open
// flag; it reads the match table and the odds history, and never writes
// them.
//
// Also in the folder: the market rows of the work tables, the 77 markets in
// whole millionths, the strength steps and their levels, the vector set of
// the strength-effect dialog. In ui/: the window with its sample panel,
// spinners, adjustment panel, preset list and market grid; the dialogs
// `frmsetrating1` and `frmsetrating2`; page 2 (systemspage.h: the value
// rows, storage, next-games controls and back-test panel; its runs in
// nextgamesactions.h and backtestrun.h).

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
