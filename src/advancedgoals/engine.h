#pragma once
// The calculation run of the advanced goals window: one press of
// "Calculate" (`pgf.Pageags1.cmdCalculate.Click`), from the options read
// off the controls (options.h) to the work tables the window shows:
// `goalspage3` (slot 94, one row per kept game), `goalsintervalpage3`
// (slot 87, one row per tallied minute) and `goalspage7` (slot 82, the
// window's copy of the market table), and an AgsRunResult of the captions
// and counts the window shows. AgsEngine::calculate below gives the steps
// in order and what each table holds.
//
// Decisions a caller should know:
// - A side priced 1 or less is no favourite and no underdog; a yield
//   stakes only prices above 1.
// - "OR" with the odds join "Or": at least one selected condition holds,
//   at least one active odds filter holds (or none is active), and every
//   statistics filter holds.
// - `result` is football::resultText ("*" for a count of 10 or more).
// - A goal is a "1" or a "D" of a string; any other character is none.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "advancedgoals/baseset.h"
#include "advancedgoals/closeout.h"
#include "advancedgoals/customexpression.h"
#include "advancedgoals/host.h"
#include "advancedgoals/marketpanel.h"
#include "advancedgoals/options.h"
#include "advancedgoals/state.h"
#include "data/context.h"
#include "platform/parallel.h"

namespace zelkor::advancedgoals {

struct AgsCounts {
  int searched = 0;        // games of the base set the pass looked at
  int inInitialState = 0;  // of them, in the initial state
  int afterGoals = 0;      // of those, kept by the goal conditions
  int afterResults = 0;    // kept at the end, after "Last games 2"
  std::array<int, 6> holds{};         // condition N selected and holding, over the games in the initial state
  std::array<int, 6> holdsThrough{};  // rows whose cc1..ccN are all 1
};

struct AgsRunResult {
  // false: ended early (the source told why); every table, caption and
  // value as the last run left them. A custom expression that does not
  // compile ("Unknown word 'C1' at position 1") refuses the run instead:
  // a Failure of the kind Refusal in the compiler's words, thrown before
  // anything changed, which the window tells (ui/refusals.h).
  bool ran = false;
  AgsCounts counts;
  // Captions: the summary line, "Total games: " twice, the counters
  // `lblcond0`..`lblcond6` and `lblcond1t`..`lblcond6t`, `lblwait`.
  std::string lbltotalgames, lblt0, lblt01;
  std::array<std::string, 7> lblcond;   // [0] in initial state, [N] holds N
  std::array<std::string, 6> lblcondt;  // [N-1] holds 1 to N
  std::string lblwait;
  // The market rows whose rules do not compile, as the run named them:
  // "Market rule of 'FT GG' is not valid: ... at position n".
  std::vector<std::string> invalidRules;
  // The score window S..E of the tallies, and whether the event search
  // (type 2 with a latest anytime condition) is left to take the
  // per-minute loop's place.
  int windowFrom = 1, windowTo = 90;
  // The match minute of position 1 of `goalspage3`'s goal strings: the
  // window's first minute where the run cut them to it, else 1.
  int stringsFrom = 1;
  bool eventSearchPending = false;
  bool closedOut = false;  // the close-out steps ran
  AgsCloseOut closeOut;    // what the close-out leaves for the window (closeout.h)
  // The buttons a completed run enables: "Leagues", "Teams", "Seasons",
  // "Goals" and the list `cmbteams`.
  bool enableBreakdowns = false;
};

// The summary line of `lbltotalgames` and the captions of the counters,
// from the counts (the formats the window shows).
std::string summaryLine(const AgsCounts& c);
std::string totalGamesCaption(int searched);  // "Total games: " and six characters
std::string counterCaption(int n);            // six characters
// "Processing.... game no. " with the position in seven characters and its
// share of `searched` in three.
std::string gameCaption(int position, int searched);

class AgsEngine {
 public:
  // One run. The steps, in order: the custom expression is checked first
  // (a fault refuses the run: a Failure of the kind Refusal, nothing
  // changes); the latest anytime condition into `vpchkresultmax`,
  // `vpshow`/`vpshowhtft`; the base set (baseset.h; a source that ends the
  // run leaves every table as it was); one pass over the base set's kept
  // games: the initial state, the five goal conditions, the six result
  // conditions, the odds and statistics filters and their combination; the
  // goal-minute lists, "Last games 2", the counts and the summary; the
  // score window and the market tallies (tallies.h); in a next-X-minutes
  // run with a latest event the event search (eventminute.h); then the
  // close-out (closeout.h): the custom text remembered, the goal-count
  // markets, names, highlights, display filter, goal timing, rule
  // bookkeeping and reset (`closedOut`).
  //
  // What it leaves:
  // - `goalspage3` (memory, layout in tables.h): one row per kept game, in
  //   base-set order (newest first after "Last games 2"), removed games
  //   taking no row: the match fields a run reads, the condition flags
  //   (cs0, cg1-5, cc1-6, co1-3, cs1-3), the goal-minute lists, the stored
  //   scores (scormin*), the counted scores of the last tally (scor1,
  //   scor2, scorp1, scorp2), the goals before the window (scor*f), the
  //   strings cut to the window, `sequence`, `result`, and `recsource`: the
  //   game's record in the base set's table (baseSet().table(store)),
  //   through which a later step reads the whole goal strings.
  //   `minevent`..`resultse` and `rowhigh` are left 0/empty for the event
  //   search and the grid. Its texts are compact: the match fields refer
  //   to the base set's table, each working text is kept once.
  // - `goalspage7` (marketcatalogue.h): every row's figures and marks
  //   cleared (`wonpr2` stays), the 135 tally rows of the last minute
  //   written.
  //
  // Memory: once its base set is built the run lets the last run's
  // `goalspage3` and `goalsintervalpage3` go, so it never holds two runs'
  // games; the prices and the walk's games go before the scores are
  // stored; and after the run the allocator gives back what its scratch
  // lists took (platform/memory.h).
  AgsRunResult calculate(Context& ctx, AgsState& state, const AgsOptions& options, AgsHost& host);

  const BaseSet& baseSet() const { return builder_.baseSet(); }

  // Empties `goalspage3` and `goalsintervalpage3` in place (the objects the
  // store keeps stay, with their fields), so that their memory is free
  // before the next run. A run does it itself once it is sure to go on
  // (its input accepted and its base set built), so that it never holds
  // two runs' tables at once: a refused run, or one its source ends, keeps
  // the last tables. A caller of either keeps nothing bound to those
  // tables across the call (the window unbinds its grids first).
  static void releaseWorkTables(Context& ctx);

  // How a run shares its per-game work out: chunks of `chunkRows` games on
  // up to `threads` threads, when there are at least two chunks; the
  // working columns are computed and stored a round of `chunksPerThread`
  // chunks a thread at a time (a larger round waits for its threads fewer
  // times and holds more rows in its buffers). The results never depend
  // on it; tests make chunks small to run the threaded path over a small
  // folder. `texts` is how `goalspage3` keeps its texts (tables.h): the
  // same bytes either way, compact by default.
  struct Tuning {
    int chunkRows = 4096;
    unsigned threads = 8;
    int chunksPerThread = 1;
    TextStorage texts = TextStorage::Compact;
  };
  void setTuning(Tuning t) { tuning_ = t; }
  // The markets panel over the last run's tables (marketpanel.h).
  AgsMarkets& markets() { return markets_; }

 private:
  // The run itself (calculate() gives its scratch memory back after it).
  AgsRunResult run(Context& ctx, AgsState& state, const AgsOptions& options, AgsHost& host);
  // Steps 20-29: the event search when due, then the close-out.
  AgsCloseOut closeOut(Context& ctx, AgsState& state, const AgsOptions& options, const AgsRunResult& run);

  BaseSetBuilder builder_;
  AgsMarkets markets_;
  Tuning tuning_{4096, threadsUpTo(8), 1, TextStorage::Compact};
  // The market rules last checked: the rule fields' versions and the bad
  // rows' messages, so that an unchanged table is not compiled again.
  struct RuleCheck {
    uint64_t versions[3] = {0, 0, 0};
    int records = -1;
    const Table* table = nullptr;
    std::vector<uint8_t> bad;  // by record
    std::vector<std::string> messages;
  } rules_;
};

}  // namespace zelkor::advancedgoals
