#pragma once
// The live statistics engine (no Qt): the day's list of the live
// statistics window `frmlivestats` and the figures its refresh writes on
// each game, counted from similar past games of the game's league.
//
// What it offers the window, its refresh and its dialogs:
// - livetables.h: the four memory layouts `meciurilive` (196, the list),
//   `meciuriliveexp` (194, the auto-save rows), `oddslive` (195) and
//   `liveupdate` (197, the downloaded live scores); `openLiveTables` /
//   `closeLiveTables` for the window's load and unload; `LiveFields`, the
//   handles of every field of the list; `kExportFields`, the 24 fields
//   the exports and the auto-save write.
// - leaguechoices.h: the 82 items of `cmbtara` and what a position
//   chooses (`scopeOf`, `leagueCodeOfItem`), the 76 leagues of "All
//   leagues".
// - todaylist.h and `LiveEngine::buildTodayList` below: `gamestoday`,
//   the match day (`matchDay`), My games' labels, the league shown.
// - forms.h: `liveform` as `LiveFormRules` (read and written through one
//   `SlotCodec`: the team's form dialog and the refresh's red-card
//   checks share it), `vpformstats`, the forms of a row (`applyForms`),
//   `formText`/`formMark` for the grid's form lists.
// - history.h: `LiveHistory`, the league's earlier played games by band,
//   kept by the engine (`LiveEngine::history`).
// - statistics.h: `gameFigures`, one game's counts, shares, texts and
//   likeliest final scores; `zeroFigures` for a game not recomputed;
//   `writeFigures`, the fields they go to; the panel's values as
//   `LiveStatsOptions` (list positions as the controls hold them).
// - ProgramState::live (data/programstate.h): the window's variables.
// - panel.h: the option panel as `LivePanel` and its saved default.
// - refresh.h: one refresh's steps (`openLive`, `LiveRefresh`: live
//   scores and odds, ratings by form and red cards, states by
//   data/livestate.h, value flags, sounds, the sort, `collectRows`).
// - quickfilter.h: `LiveQuickFilter`, the rows the grid shows.
// - ui/liverefreshrunner.h: the refresh as the window runs it, the
//   download on a worker thread.
// What it leaves to the window: its controls, timers and the exports.
//
//   live::LiveEngine engine;                       // kept by the window: its indexes
//   live::openLiveTables(ctx.tables());            // the window's load
//   live::resetLiveVariables(ctx);
//   live::LiveListResult list = engine.buildTodayList(ctx, live::LiveListOptions::of(ctx, position, picked));
//   for each row of meciurilive the refresh recomputes:
//     live::LiveGameFigures f = live::gameFigures(engine.history(), input, statsOptions);
//     live::writeFigures(games, fields, rec, f);
//
// One build of the list (`gamestoday`), in order:
//  1. `vpdate` becomes the picked date and `vpdateu` the match day
//     (todaylist.h: the GMT date of now when the picked date is today).
//  2. `meciurilive` (slot 196) is emptied and gets the day's games of the
//     list position, found through the match index's date lists (never a
//     pass over the match table), in record order: the 76 covered leagues
//     (leaguechoices.h), every league but those a My leagues list leaves
//     unticked, the games My games labels ("M" too; `verif` takes the
//     label), or one league; postponed games never.
//  3. Each row gets its flag code, league name, forms "100%" and stored
//     result "2-1 (1-0)"; with the `liveform` key, the forms of its
//     conditions (forms.h), each game named in the status text.
//  4. The history is brought up to the match table's version (history.h):
//     nothing is copied; a table that did not change costs nothing.
//  5. `vpgamestoday` is cleared.
// The status texts are those of the window's wait label ("Please wait a
// few seconds.....updating form...", per game "...Updating form:    Home -
// Away", then "...updating tables...."). A failure tells "Something
// happened. Please close the module and try again. If the error continues
// please contact me." (title "Error.") and leaves `vpgamestoday` set.
// The build writes `meciurilive` and the live variables only, never the
// match table, My games or a file.
//
// Beside these: the memory work tables sit in slots 194-197; the saved panel
// is `livesettingsdefault`; the quick filters and what the exports write
// (export.h: columns, source, save names). In ui/: the refresh runner (the
// download on a worker thread, the games on the window's thread, through
// `LiveRefreshView`); the window `LiveWindow` (its activation, its grid of
// 24 columns, the panel `cntmeciurilive`, the refresh timer and the busy
// guard); the team's form dialog `frmlivestatsform` (formdialog.h); and the
// Export, Save and timed save (livesaving.h).

#include <functional>
#include <string>
#include <unordered_map>

#include "data/context.h"
#include "football/matchindex.h"
#include "live/forms.h"
#include "live/history.h"
#include "live/leaguechoices.h"
#include "live/livetables.h"
#include "live/statistics.h"
#include "live/todaylist.h"

namespace zelkor::live {

// The live variables as the window's load sets them: the start values of
// ProgramState::Live, the picked date today and the match day the current
// GMT date.
void resetLiveVariables(Context& ctx);

struct LiveListResult {
  bool built = false;
  int games = 0;  // rows listed
  Date vpdate, vpdateu;
};

// "liveupdate.readings" beside "liveupdate.dbf": one game a line, its
// code, 1 or 0 for a goal state, and the score, tab-separated.
Path liveReadingsFile(const Path& scoresFile);

class LiveEngine {
 public:
  // `gamestoday`.
  LiveListResult buildTodayList(Context& ctx, const LiveListOptions& o);

  LiveHistory& history() { return history_; }
  football::MatchIndex& index() { return index_; }

  // Whether a game's live state brings a goal not told yet. The server's
  // file reports a goal for as long as it keeps the state, and the same
  // file is read again at every refresh while downloads fail and after
  // every rebuild of the list; a goal is told once: when the game's state
  // turns to a goal, or its score changes under one. The refresh notes
  // each reading it wrote, so this lasts as long as the engine, through
  // rebuilds of the list.
  bool newGoal(const std::string& code, bool goalState, int s1, int s2) const;
  void noteReading(const std::string& code, bool goalState, int s1, int s2);
  // The readings outlive the window beside the live-score file
  // (liveReadingsFile): a window opened again while downloads fail reads
  // the last good file again, and its goals were told. Saved whole (an
  // atomic replace, a Failure when it cannot be written) for the games
  // `keep` names; loaded when the window opens, never over a reading of
  // this engine's own. A line that does not read is left out; a file that
  // does not read, or larger than any list makes, gives none.
  void saveReadings(Files& files, const Path& scoresFile, const std::function<bool(const std::string&)>& keep) const;
  void loadReadings(Files& files, const Path& scoresFile);

 private:
  void fillRows(Context& ctx, Table& games, const std::unordered_map<std::string, std::string>& labels);
  struct Reading {
    bool goal = false;
    int s1 = 0, s2 = 0;
  };
  football::MatchIndex index_;
  LiveHistory history_;
  std::unordered_map<std::string, Reading> readings_;  // the last live state of each game, by code
};

}  // namespace zelkor::live
