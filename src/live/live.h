#pragma once
// The live statistics engine (no Qt): the day's list of the live
// statistics window `frmlivestats` and the figures its refresh writes on
// each game, counted from similar past games of the game's league. It
// writes its memory work tables (slots 194-197) and the live variables,
// never the match table, My games or a data file.
//
//   live::LiveEngine engine;                       // kept by the window: its indexes
//   live::openLiveTables(ctx.tables());            // the window's load
//   live::resetLiveVariables(ctx);
//   live::LiveListResult list = engine.buildTodayList(ctx, live::LiveListOptions::of(ctx, position, picked));
//   for each row of meciurilive the refresh recomputes:
//     live::LiveGameFigures f = live::gameFigures(engine.history(), input, statsOptions);
//     live::writeFigures(games, fields, rec, f);
//
// Beside this header: livetables.h (the four memory layouts, the list's
// field handles, the 24 exported fields), leaguechoices.h (the 82 items of
// `cmbtara`), todaylist.h (the match day, My games' labels), forms.h
// (`liveform` and the forms of a row), history.h (the league's earlier
// games by band), statistics.h (one game's figures and where they go),
// panel.h (the option panel and its saved default `livesettingsdefault`),
// refresh.h (one refresh's steps), quickfilter.h, export.h; the window's
// variables are ProgramState::live (data/programstate.h). In ui/: the
// refresh runner (the download on a worker thread), the window
// `LiveWindow`, the form dialog `frmlivestatsform` and the Export, Save
// and timed save (livesaving.h).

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
  // `gamestoday`, in order:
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
