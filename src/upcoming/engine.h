#pragma once
// The upcoming engine: one run builds or keeps the upcoming list (slot 37)
// for the page's range, weekdays, kick-off window and leagues, walks the
// listed games in game-code order computing each side's current value
// column, and leaves the list sorted by kick-off. (`zzupcomingcalcul_new`
// with its final step `zzupcomingcalculfinal`.)
//
// The page keeps one Engine for the session: the engine keeps what outlives
// a run, above all the match index of slot 1 (football/matchindex.h), which
// the list build and the per-game stages read and subsystems 7-10 reach
// through index().
//
// A run, in order:
// 1. The wait window opens, the grid is detached, the status text is kept.
// 2. The settings are taken and checked; a refused check, a highlight
//    condition that does not compile, or a user's input table that cannot
//    be read (a refusal) ends the run before the list is touched; a fault
//    (a table not open, a failed write) leaves the run for the error
//    handler, the view put back.
// 3. The list is built or kept; the progress runs 0..N + 1.
// 4. With N = 0: "No games for selected period". Otherwise the list is
//    sorted by game code (season descending), every row gets its shown
//    date and kick-off flag, and the rows the highlight condition keeps
//    are visited one by one: Esc is polled before each, the status line
//    reads "Processing game no k + 1 out of N + 1. Press ESC to cancel!",
//    the per-game stages run, the bar moves to k. Meanwhile the
//    head-to-head distributions are worked out on threads of their own
//    (they read rows' fields the walk does not write, and the match
//    table), for the step after the walk to write.
// 5. After the walk: "Show only my alerts", form or ELO, places of a
//    rebuilt list, the head-to-head step, the final order (stored date and
//    kick-off, then game code, season descending), the total-games text,
//    the beep; the grid is attached again and the wait window closed.
// Every end, the early ones too, closes the wait window before its
// message, attaches the grid, ends the progress and puts the kept status
// text back. The engine writes slot 37 and the program state, never the
// match table, a user's table or a file.
//
// What the page still does with the RunOutcome, since it owns the widgets:
// - for each computed side (homeComputed, awayComputed): enable and clear
//   the side's box on the highlight tab of the computed column and on the
//   summary tab, colour the column's header (home RGB(255,128,0), away
//   RGB(0,128,192)) with black cells, bring the tab to the front and run
//   the box's change; then the highlight refresh;
// - when "Show only my alerts" was on (myAlerts), recompute the alert
//   statistics;
// - the side labels "H " and "A ", the form/ELO headers ("Fo"/"rm" or
//   "EL"/"O" by formElo), the place columns' sort state "0", the
//   "Total games" label (totalGames), the column chooser "ALL" and
//   "Numbers", the advanced show list at "All games", enabled when
//   advancedFilterOn, the reset of the page filters, the summary labels of
//   the selected game, and the focus on the grid.

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/context.h"
#include "data/upcominglist.h"
#include "football/expression.h"
#include "football/history.h"
#include "football/similar.h"
#include "upcoming/controls.h"
#include "upcoming/listbuild.h"
#include "upcoming/matchsource.h"
#include "upcoming/samplememo.h"
#include "upcoming/scopetable.h"
#include "upcoming/teamtable.h"
#include "upcoming/settings.h"
#include "upcoming/values.h"

namespace zelkor::upcoming {

// What a run does to the page beyond the list: the wait window and the
// grid's binding. Tests record it.
class RunView {
 public:
  virtual ~RunView() = default;
  virtual void openWait() = 0;
  virtual void closeWait() = 0;
  virtual void detachGrid() = 0;
  virtual void attachGrid() = 0;
};

// A view that shows nothing (benchmarks, exports without a page).
class NoView : public RunView {
 public:
  void openWait() override {}
  void closeWait() override {}
  void detachGrid() override {}
  void attachGrid() override {}
};

struct RunOutcome {
  enum class End {
    Done,     // the walk ended
    Stopped,  // Esc, answered Yes: the games done keep their results
    NoGames,  // the list is empty
    Refused,  // a check of the settings stopped the run; nothing changed
    Failed,   // a user's table refused, or a value not stored
  };
  End end = End::Done;
  std::string message;        // what the run told the user, empty when nothing
  int n = 0;                  // rows after the list build
  int rows = 0;               // rows at the end
  bool rebuilt = false;       // the list was rebuilt (false: kept)
  bool homeComputed = false, awayComputed = false;
  int homeColumn = 1, awayColumn = 1;
  int formElo = 1;            // 1 form, 2 ELO
  HeadToHead headToHead = HeadToHead::None;
  bool advancedFilterOn = false;
  bool myAlerts = false;
  std::string totalGames;     // "Total games:     n/    n"
};

// One listed game as the per-game stages read it: the row, its teams,
// league, season, shown date and prices.
struct ListedGame {
  int row = 0;
  std::string code;           // codmeci, trimmed
  std::string home, away;     // codechipa1, codechipa2
  std::string league;         // the first four characters of codmeci
  std::string season;         // sezonul
  Date shownDate;             // the stored date after the time-zone shift
  double homeWin = 0, draw = 0, awayWin = 0, over = 0, under = 0;  // cotaa ... cotau
  int homeElo = 0, awayElo = 0;                                   // elohomeo, eloawayo
};

class Engine {
 public:
  explicit Engine(Context& ctx);
  ~Engine();

  // One run; `refresh` 0 computes both sides, 1 the home side, 2 the away
  // side (each only when its value switch is on).
  RunOutcome run(int refresh, const PageControls& controls, RunView& view);

  // The figures of one listed game under `settings`, for the sides asked:
  // its history samples (football/history.h) and value passes, and the
  // streak flags of the sides whose filter is on, asked or not. A pure
  // function of the settings, the game and the match table: the run calls
  // it for each visited row, a backtest or an export may call it without
  // a list. Nothing of it is kept across calls.
  GameFigures computeGame(const EngineSettings& settings, const ListedGame& game, bool home, bool away);
  // The records of one side's history sample, in (`datameci`, record)
  // order.
  std::vector<int> sample(const EngineSettings& settings, const ListedGame& game, bool homeSide);

  // The match table's view the list is built from: the index of slot 1.
  MatchSource& matches();
  // The match index of slot 1, kept for the session. Each part is brought
  // up to date by its own call (updateDated, update, updateColumns;
  // teamGames on its own), which builds nothing while the table stays as
  // it is.
  football::MatchIndex& index() { return index_; }
  // The season tables kept for the games' samples (their size and peak).
  const ScopeCache& scopes() const { return scopes_; }
  // The team tables kept for the samples over more seasons. Off, every
  // sample of a walk is read alone, as outside one: the plain path the
  // tables replace, which the tests hold them to.
  const TeamCache& teams() const { return teams_; }
  void useTeamTables(bool on) { teamTables_ = on; }

 private:
  struct Run;
  // The per-game stages; each side's stages run only when the side is
  // computed (or, for the streak filter, its filter applied).
  // The side's sample rows (and, when `leagueRows`, its league rows);
  // `everyVenue`: the team's games at every venue where the sample is a
  // season table; `widens` tells whether that gives other rows.
  struct LeagueRows {
    std::span<const SampleRow> rows;  // into a kept season table or `copy`, until the next sample
    std::vector<SampleRow> copy;
  };
  // The rows lie in a kept table or in `copy`, until the next sample;
  // `from` is told the team table the sample was selected from (nullptr
  // for none).
  std::span<const SampleRow> sideRows(const EngineSettings& s, const ListedGame& game, bool homeSide,
                                      std::vector<SampleRow>& copy, LeagueRows* leagueRows, bool everyVenue,
                                      bool* widens, const TeamTable** from = nullptr);
  // The queries of one side's rows: its sample's (every venue when
  // `everyVenue` and the sample `wider`, a season table's) and, when
  // `leagueRows` and its column has baselines, its league rows'; `none`
  // for a code that names no league.
  struct SideQueries {
    bool none = false, wider = false;
    football::HistoryQuery sample;
    std::optional<football::HistoryQuery> league;
  };
  SideQueries sideQueries(const EngineSettings& s, const ListedGame& game, bool homeSide, bool leagueRows,
                          bool everyVenue);
  // The query of `team`'s side reads its team table.
  bool readsTeamTable(const football::HistoryQuery& q, const std::string& team) const;
  // The keys of the team tables computeGame reads for the game.
  void teamTablesOf(const EngineSettings& s, const ListedGame& game, bool home, bool away,
                    std::vector<TeamKey>& keys);
  PointsPerGame pointsPerGame(const EngineSettings& s, const ListedGame& game);
  // The stored seasons of the game's league, or of every competition,
  // as the dated index has them (brought up to date by the caller); kept
  // while the match table's version stands.
  const std::vector<std::string>& storedSeasons(const ListedGame& game, bool everyLeague);
  void outputs(Run& run, const ListedGame& game);
  void alertText(Run& run, const ListedGame& game);
  // The step after the walk chosen by "Advanced stats".
  void headToHeadStep(Run& run);

  void walk(Run& run);
  void afterWalk(Run& run);

  // The sampler and the fields of the match table, resolved once per
  // table object.
  struct MatchReader;
  MatchReader& reader();

  Context& ctx_;
  football::MatchIndex index_;
  // Every played game of the match table, by the ratings of both sides.
  football::SimilarGames similar_{INT_MIN};
  std::unique_ptr<MatchReader> reader_;
  ScopeCache scopes_;
  TeamCache teams_;
  // The listed games of each team during a walk (none outside one), and
  // how many make its team table worth building.
  std::unordered_map<std::string, int> listedGames_;
  static constexpr int kTeamTableGames = 4;
  // The walk builds the team tables of this many games at a time.
  static constexpr size_t kPreparedGames = 768;
  bool teamTables_ = true;
  SampleMemo samples_;
  // Option 29's team records over the home season table of `key`, and
  // the answers given, by meeting record and the opponent's venue in it
  // (kUnknown: not asked yet; below 0: no earlier game).
  static constexpr double kUnknown = -2.0;
  // `tag` names the answers for the team tables' running sums: a new set
  // of records gives new answers.
  // The set of a key: which records are in it, and their goals.
  struct OpponentSet;
  struct Opponents {
    uint64_t tag = 0;
    ScopeKey key;
    football::TableStamp stamp;
    int venueSetting = 1, lastN = -1;
    football::TeamRecord record;
    std::array<std::vector<double>, 2> memo;
    std::vector<std::pair<size_t, int>> given;  // (venue, record) of each answer kept
    struct TextHash {
      using is_transparent = void;
      size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // By team: the lines (bit per TeamVenue) answered whole.
    std::unordered_map<std::string, uint8_t, TextHash, std::equal_to<>> filledLines;
  };
  // Keeps the answer before each game of a team's line (its games of the
  // set at one venue, oldest first) that is not kept yet.
  static void fillLine(Opponents& o, std::span<const football::TeamRecord::Game> games);
  // The key of option 29's set for the listed game.
  ScopeKey opponentKey(const EngineSettings& s, const ListedGame& game);
  // The team records of the sets the walk's `visits` read (but the one
  // kept already), made on up to `threads` threads before the visits.
  void planOpponents(const EngineSettings& s, const Table& list, const UpcomingFields& f, std::span<const int> visits,
                     const std::vector<Date>& shown, unsigned threads);
  std::unique_ptr<Opponents> opponents_;
  struct PlannedSet {
    ScopeKey key;
    std::optional<football::TeamRecord> record;
  };
  std::vector<std::unique_ptr<PlannedSet>> plannedSets_;  // during a walk; each taken by its first use
  football::TableStamp seasonsStamp_;
  std::unordered_map<int, std::vector<std::string>> seasons_;  // by league key, INT_MIN every competition
  uint64_t opponentTags_ = 0;
  std::unique_ptr<MatchSource> matches_;
  const Table* matchesOf_ = nullptr;
};

// The listed game of row `r` of the list, shown on `shownDate`.
ListedGame listedGame(const Table& list, const UpcomingFields& f, int r, Date shownDate);

// "Total games: " and n twice, each right-aligned in five characters.
std::string totalGamesText(int n);
// The shown date and time of a row: "24/25 23/12/25 01:30".
std::string shownKickOffText(std::string_view season, Date shownDate, int hour, int minute);
// The kick-off flag of a game shown on `shownDay` at `kickOff` (hour ×
// 100 + minutes) at the local time `now`: 1 started, 2 within the hour
// (hour-and-minute arithmetic), nullopt to keep the flag.
std::optional<int> kickOffFlag(Date shownDay, int kickOff, DateTime now);

}  // namespace zelkor::upcoming
