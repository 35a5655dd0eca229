#pragma once
// One condition of an early alert judged for one team as things stood
// before a day (`zz_calculate`): 1 met, 2 not met, 3 not enough data.
//
//   alerts::AlertEvaluator evaluator(ctx.tables(), ctx.state().release(), alerts::SourceRule::BySeason);
//   ConditionResult r = evaluator.evaluate(3, "1324690060100150", "0101250001", "01001", "25", day);
//   if (evaluator.badVenueSeen()) ...   // tell "Something went wrong here." once per run
//
// The steps, in order:
//  1. The source: `meciuricrt` (slot 1001) when the season is the current
//     season of the game's country (the calendar-year one for the
//     CalendarYearLeagues), else `meciuri` (slot 1) under
//     SourceRule::BySeason (the test run); `meciuricrt` whatever the season
//     under SourceRule::CurrentSeasonCopy (the check), so a game of an
//     older season finds nothing there and gives 3.
//  2. A venue outside 1-3 gives 3 and is noted (badVenueSeen()).
//  3. The team's played games of that season dated strictly before the
//     day, at the venue (1 all, 2 its home games, 3 its away games), in
//     any competition: its N latest, and every further one of the N-th
//     latest one's day (football::HistorySampler, LastCut::Games); N = 50
//     is cut the same way.
//  4. Fewer than N gives 3, except for N = 50, which has no minimum;
//     N = 0 (or less) gives 3.
//  5. A selected game whose goal strings do not add up to its score
//     gives 3.
//  6. The goals of each side inside the minute window, from the compact
//     goal record (football::GoalSummary); 1-90 keeps the full-time score,
//     and a window whose first minute lies after its last counts no goal.
//  7. T and O from the team's side of each game; c is the number of games
//     for which football::alertVariantHolds(condition, variant, T, O).
//  8. No game (only N = 50 comes this far with none) gives 3.
//  9. p = 100 · c / n, cut to a whole number (2 of 3 is 66).
// 10. Count mode 1 compares p, any other mode c, with the range, both
//     bounds inside; a range whose low bound lies above its high bound is
//     never met.
//
// For each source the evaluator keeps the match index (the games by date
// and by team) and the goal summary while the table's version stands, and
// the last row's selections per (team, venue, N): the conditions of one
// game share them. It reads the tables and writes nothing.

#include <memory>
#include <string_view>
#include <vector>

#include "data/release.h"
#include "data/store.h"
#include "platform/date.h"

namespace zelkor::alerts {

// A condition's result as the result fields store it; 0 is the callers':
// a condition switched off, or a game the run did not reach.
enum class ConditionResult { NotEvaluated = 0, Met = 1, NotMet = 2, NotEnoughData = 3 };
inline int stored(ConditionResult r) { return int(r); }

enum class SourceRule {
  BySeason,           // the current-season copy for a current-season game, else every season
  CurrentSeasonCopy,  // the current-season copy whatever the game's season
};

class AlertEvaluator {
 public:
  AlertEvaluator(TableStore& store, Release release, SourceRule rule);
  ~AlertEvaluator();
  AlertEvaluator(const AlertEvaluator&) = delete;
  AlertEvaluator& operator=(const AlertEvaluator&) = delete;

  // Condition `number` (1-9) of `code` for `team` (a code of five
  // characters) before `day`, for the game `gameCode` (its country chooses
  // the current season) of `season`.
  ConditionResult evaluate(int number, std::string_view code, std::string_view gameCode, std::string_view team,
                           std::string_view season, Date day);

  // A code with a venue outside 1-3 was judged since the last
  // clearBadVenue(): the run tells the user once.
  bool badVenueSeen() const { return badVenue_; }
  void clearBadVenue() { badVenue_ = false; }

 private:
  struct Source;
  struct Selection;
  Source& sourceFor(std::string_view gameCode, std::string_view season);
  const std::vector<int>& select(Source& s, std::string_view team, std::string_view season, Date day, int venue,
                                 int last);

  TableStore& store_;
  Release release_;
  SourceRule rule_;
  std::unique_ptr<Source> current_, all_;
  std::vector<Selection> kept_;
  bool badVenue_ = false;
};

}  // namespace zelkor::alerts
