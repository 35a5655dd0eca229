#pragma once
// The minute-window share filter (`frmjuvet`, and `frmexample04` for every
// user; zzcalculatejuvet, zzcalculateexample04): for every game of a
// period in a league scope, the share of each ticked side's games in which
// both teams together scored below (or above) a goal line in a window of
// minutes; one row of `juvet` per game:
//
//   MinuteShareOptions o = MinuteShareOptions::screen();   // or ::example()
//   o.from = today; o.to = today.addDays(3);
//   o.scope = LeagueScope::of(code, state);
//   MinuteShareRun run = minuteShare(index, meciuri, meciuricrt, campionate, o, *juvet, poll);
//
// One run:
// 1. the list: the period's games of any state in the scope, the cups and
//    tournaments ("90", "95") kept, in match-table order; the example then
//    drops the games whose price on the chosen market (`cmbodds`) lies
//    outside its bounds (both in) or is no price at all (0 or 1);
// 2. each row: the match fields by name, `codsteag`, `datamecic` (the
//    date; the example adds a blank and the stored `orameci`), `elodiff`,
//    `formadif`, `result` of a played game; the example rewrites `place1`
//    and `place2` as "12(7)" from the home (away) table place;
// 3. per row, `league`, then each ticked side's share: the club's played
//    games of the game's league as home side, away side or either side
//    (`venue`), of the screen's season of its country and at any date
//    (the screen: its look-ahead stands), or of the current-season copy
//    strictly before the game's day (the example); a history game whose
//    goal strings fail the check (`mgol` "1", or strings that do not add
//    up to the score) is left out; G = both sides' goals in minutes
//    first..last (none when last < first); good when G < line ("less
//    than") or G > line ("more than"); share = 100 x good / games, 0
//    without games; the side passes at share >= its minimum. An unticked
//    side passes with share 0;
// 4. with `keepOnly`, the rows of a failing side go, and after a stop the
//    rows the loop never reached go too; without it every row stays;
// 5. the example writes each side's goal minutes `goalsh`/`goalsa`
//    ("07,45,45").
// Each history game's G is counted once per window and run, and each
// (league, season, club, venue, day) history once per run. The table is
// rewritten in one go (CustomerRows).

#include <array>
#include <string>
#include <string_view>

#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "private/customertable.h"
#include "private/exportskeleton.h"
#include "private/leaguescope.h"
#include "private/oddsaverage.h"
#include "private/screencommon.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view juvet = "juvet";
}  // namespace tbl

// The first 25 fields in the grid's order, then the match fields the run
// and the date sort read.
Schema juvetSchema();

enum class GoalComparison { LessThan, MoreThan };  // `cmblessh`: "less than", "more than"
enum class ShareVenue { OwnVenue, EitherVenue };   // `cmbvenue`'s two items

struct SideRule {
  bool on = true;  // "Home teams" / "Away teams"
  GoalComparison comparison = GoalComparison::LessThan;
  double line = 2.5;  // 0.5 to 4.5
  int first = 1, last = 80;  // the counted minutes, both in
  int minimumShare = 75;     // 1 to 99
};

// Where a side's history comes from.
enum class ShareHistory {
  ScreenSeason,       // `meciuri`, the screen's season of the country, any date
  CurrentCopyBefore,  // `meciuricrt`, strictly before the game's day
};

struct MinuteShareOptions {
  Date from, to;  // the period, both days included
  LeagueScope scope = LeagueScope::allLeagues();
  ShareVenue venue = ShareVenue::EitherVenue;
  SideRule home, away;
  bool keepOnly = false;  // "Keep only records that meet the conditions."
  ShareHistory history = ShareHistory::ScreenSeason;
  ScreenSeasons seasons = ScreenSeasons::fixed("23", "22");
  // The example's odds filter: a position of football's odds-filter list
  // (2 "Home win odds" to 16 "Under 4.5 odds"), 1 none; both bounds in.
  int oddsPosition = 1;
  double oddsLow = 1.0, oddsHigh = 3.0;
  bool exampleRows = false;  // kick-off in `datamecic`, "12(7)" places, goal lists

  // `frmjuvet`'s defaults, and `frmexample04`'s.
  static MinuteShareOptions screen();
  static MinuteShareOptions example();
};

// The example's `cmbodds`: "Odds filter..." then the fifteen markets, in
// the order of football's odds-filter list (list index i is its position
// i + 1).
inline constexpr std::array<std::string_view, 16> kExampleOddsItems = {
    "Odds filter...", "Home win odds",  "Draw odds",      "Away win odds",  "Over 2.5 odds",  "Under 2.5 odds",
    "GG odds",        "NG odds",        "Over 0.5 odds",  "Under 0.5 odds", "Over 1.5 odds",  "Under 1.5 odds",
    "Over 3.5 odds",  "Under 3.5 odds", "Over 4.5 odds",  "Under 4.5 odds"};

struct MinuteShareRun {
  int listed = 0;  // games of the period (after the odds filter) before the loop
  int rated = 0;   // rows the loop reached
  bool stopped = false;
};

// One side's count over its history: good games and games.
struct ShareCount {
  int good = 0, games = 0;
  double share() const { return percentOf(good, games); }
};

// G against the line.
inline bool goodGame(int goals, GoalComparison c, double line) {
  return c == GoalComparison::LessThan ? goals < line : goals > line;
}

// Fills `rows` (an empty memory table of `juvet`'s layout), or rewrites
// `juvet` itself in one go. `current` is the current-season copy; only the
// example reads it.
MinuteShareRun minuteShare(football::MatchIndex& index, const Table& matches, const Table& current,
                           const Table& leagues, const MinuteShareOptions& options, CustomerRows& rows,
                           const RowPoll& poll = {});
MinuteShareRun minuteShare(football::MatchIndex& index, const Table& matches, const Table& current,
                           const Table& leagues, const MinuteShareOptions& options, Table& juvet,
                           const RowPoll& poll = {});

// The example's date sort: by `datameci` newest first (or oldest first),
// of one day by `orameci` earliest first, in one rewrite.
void sortJuvetByDate(Table& juvet, bool newestFirst);

}  // namespace zelkor::privatescreens
