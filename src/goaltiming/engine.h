#pragma once
// The goal-timing engine: when goals fall, per team or per league, in the
// eighteen five-minute bands of the ninety minutes, for all goals or for
// each game's first goal (`frmgoals`'s REFRESH), and the goals after a
// first goal of a pressed band (its drill-down).
//
//   goaltiming::GoalTimingEngine engine;           // kept by the window: its indexes
//   goaltiming::GoalTimingOptions o = readControls();
//   goaltiming::GoalTimingResult result = engine.refresh(ctx, o);
//   grid.bind(goaltiming::shownRecords(goaltiming::bandTable(ctx)), result.captions);
//   ...
//   if (auto press = goaltiming::pressAt(bands, o.display.rows, o.display.interval, row, column))
//     engine.nextGoalsAfterFirst(ctx, result, *press, readControls());
//
// One computation, in order:
//  1. With "All leagues" the question "Please be aware! ... Continue?"
//     (title "Info", Yes/No); No returns NotRun and leaves the result
//     table as it was. The caller hears the answer before either result
//     table is written (`BeforeWriting`): its grids stand as they are
//     while the question is on screen.
//  2. `goalspage1g` (slot 70) is emptied; the covered leagues and listed
//     teams are taken (selection.h); the progress runs over the teams (the
//     leagues at league level).
//  3. The games are selected (selection.h, with its status texts) and
//     counted: without ELO in one pass with counters per team; with
//     similar ELO each venue's counted sides sorted once by rating and one
//     sweep with running band sums serving the teams in rating order; per
//     league in one pass grouped by league. The rows are those of the
//     literal team-by-team loop over every selected game.
//  4. Team by team (league by league), keepGoing() first and the status
//     "Processing.... league: <country>-<league> , team: <name>  ( Click
//     ESC key to cancel! )": three rows "To", "Sc", "Co" each. A confirmed
//     stop keeps the rows made so far.
//  5. The display steps (bandtable.h: finishDisplay): every row regrouped,
//     the threshold and the rows shown set, `goalsnextpage1` emptied.
// Every row carries its team code (blank for a league row) and the code
// of its league, and the result hands back its selection: a press on any
// result drills down into that result's own games. The engine writes the
// two result tables only, never the match table or a file.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "data/context.h"
#include "goaltiming/bandtable.h"
#include "goaltiming/options.h"
#include "goaltiming/selection.h"

namespace zelkor::goaltiming {

struct GoalTimingResult {
  enum class Outcome { NotRun, Complete, Stopped };
  Outcome outcome = Outcome::NotRun;
  Level level = Level::Teams;
  GoalKind kind = GoalKind::FirstGoal;
  Selection selection;   // the games counted
  int groups = 0;        // teams or leagues with rows
  std::array<std::string, football::kBands> captions;  // the band headers after the display steps
};

// ---- the press on a band cell ----
// What a press hands the drill-down: the pressed record of `goalspage1g`
// and its band, first and last minute.
struct BandPress {
  int record = 0;
  int firstMinute = 0, lastMinute = 0;
};
// The press on shown row `shownRow` (1 = the first row shown) at band
// column `bandColumn` (1 = the first band column, "00-05" under five
// minutes); nullopt when no row is there or the column holds no interval
// of `interval`.
std::optional<BandPress> pressAt(const Table& bands, int interval, int shownRow, int bandColumn);
// "Goals scored and conceded by <name> after scored first goal between  1- 5 minutes"
// (the phrase by the row kind, each minute right-aligned in two).
std::string explanationText(std::string_view tip, std::string_view name, int firstMinute, int lastMinute);

struct NextGoalsRun {
  enum class Outcome { Counted, UnderConstruction, HomeOnly, NoRow };
  Outcome outcome = Outcome::NoRow;
  std::string explanation;  // for `lblexplanations`
};

// Runs once a computation knows whether it goes on (the all-leagues
// question answered, or not asked), before it writes a result table:
// `computes` true, `goalspage1g` is emptied and filled next; false, only
// REFRESH's emptying of `goalsnextpage1` follows. A window unbinds what
// will change here, so that nothing leaves the screen before the answer.
using BeforeWriting = std::function<void(bool computes)>;

class GoalTimingEngine {
 public:
  // REFRESH: the computation of the options' level and kind; then
  // `goalsnextpage1` is emptied, also when the computation did not run.
  GoalTimingResult refresh(Context& ctx, const GoalTimingOptions& o, const BeforeWriting& beforeWriting = {});
  // `zz_allgoalsteams`: the goals scored and conceded in the counted games
  // of every listed team.
  GoalTimingResult allGoalsPerTeam(Context& ctx, const GoalTimingOptions& o, const BeforeWriting& beforeWriting = {});
  // `zz_firstgoalsteams`: each counted game's first goal, scored first
  // ("Sc") or conceded first ("Co"), at its band; goalless games count as
  // games only.
  GoalTimingResult firstGoalsPerTeam(Context& ctx, const GoalTimingOptions& o, const BeforeWriting& beforeWriting = {});
  // `zz_allgoalsleagues`: the goals of the venue's sides of every league's
  // games, the opponent condition comparing the two ratings.
  GoalTimingResult allGoalsPerLeague(Context& ctx, const GoalTimingOptions& o, const BeforeWriting& beforeWriting = {});
  // `zz_firstgoalsleagues`: the first-goal rule over the venue's sides of
  // every league's games, with no opponent condition.
  GoalTimingResult firstGoalsPerLeague(Context& ctx, const GoalTimingOptions& o,
                                       const BeforeWriting& beforeWriting = {});

  // The selection alone (selection.h), over this engine's indexes.
  Selection selectGames(Context& ctx, const GoalTimingOptions& o, Date today);

  // `zz_firstnextgoalsteams` / `zz_firstnextgoalsleagues`: the press on a
  // band cell of `result`. `goalsnextpage1` gets the pressed row's two
  // rows, "Sc" and "Co", at zero; then the level "leagues" is told "Under
  // construction." and a venue other than "Home" "Will be available soon"
  // (title "Info."), leaving them so. Otherwise, over the home sides of
  // the result's games that meet the side conditions with the pressed
  // team and its current rating (`controls` as they stand at the press):
  // a game whose first goal of the row's kind ("To" the game's, "Sc" the
  // home side's, "Co" the away side's) fell in the band adds 1 at the band
  // of the next goal after it (the home side's on a shared minute, a "D"
  // adding 1), scored or conceded; a game without a goal after the band
  // counts nowhere. Always five-minute bands, as counts or percentages.
  // `rowsWritten` runs once the two zero rows and the explanation stand,
  // before a message or the count: the window shows them there, so they
  // are on screen while a refusal is read.
  NextGoalsRun nextGoalsAfterFirst(Context& ctx, const GoalTimingResult& result, const BandPress& press,
                                   const GoalTimingOptions& controls,
                                   const std::function<void(const NextGoalsRun&)>& rowsWritten = {});

  MatchData& data() { return data_; }

 private:
  MatchData data_;
};

}  // namespace zelkor::goaltiming
