#pragma once
// One refresh of the live list (`refreshgames`), as plain steps over the
// context and the panel: the window's runner (ui/liverefreshrunner.h)
// calls them in order, downloading the live-score file between the first
// and the second on a worker thread.
//
//   live::LiveRefresh r(ctx, engine, panel, beep);
//   r.buildList();                              // list rebuilt when asked, the history
//   r.begin();                                  // red-card checks, live odds, captions
//   r.useScores(live::readLiveScores(files, path));   // current date: the downloaded file (or none)
//   r.compute(stop, bar);                       // `goal` 0, team texts, then per game; `stop` is Esc before each row
//   r.finish();                                 // sort, collection, the next interval
//
// Until compute() the rows keep what the last refresh wrote, so a grid
// may go on showing them while the live scores download.
//
// What a refresh writes on a game, in order: live odds and red cards from
// `oddslive` (current date only), both ratings moved 5 points a form
// point, red cards for a side whose `liveform` check is set (rating -50
// and form -10 a new card, form at most 150), the state, minute and order
// key by the state table (data/livestate.h), the similar-game figures,
// the value flags and percents. A game missing from the live scores keeps
// its earlier values, and so does a game whose row the list cannot take
// (a score outside 0-99, a state, minute or key too wide for its field):
// the live-score fields are checked and written as one record write
// before the game's figures, so one odd row never ends a refresh nor
// leaves a half-written game. A goal is a goal once (LiveEngine::newGoal):
// the same state read again marks its row in play, not green. Sounds: the
// goal beep (1500 Hz, 300 ms) for a new goal while "Beep on goal" is set;
// the alert (1500, 800, 1500, 800, 1500 Hz,
// 100 ms each) for a marked game whose value flag turned from 0 to above 0.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "data/context.h"
#include "live/live.h"
#include "live/panel.h"

namespace zelkor::live {

inline constexpr std::string_view kLiveRefreshing = "Refreshing....press the ESC key to stop the current refresh";
inline constexpr std::string_view kLiveRestart = "Something happened. Please restart the live module.";
inline constexpr std::string_view kLiveNotLoaded = "Some files can not be loaded. Please restart the software.";
inline constexpr std::string_view kLiveNotUpdated = "Live scores not updated";
// The live odds file, the user's own; read when present, never downloaded.
inline constexpr std::string_view kOddsLiveFile = "oddslive.csv";
inline constexpr uint64_t kOddsLiveLimit = 1024 * 1024;
// The sounds.
inline constexpr int kGoalTone = 1500, kGoalToneMs = 300;
inline constexpr std::array<int, 5> kAlertTones = {1500, 800, 1500, 800, 1500};
inline constexpr int kAlertToneMs = 100;
// The pause added to a refresh's length before the next one.
inline constexpr int64_t kRefreshPauseMs = 3000;

// The window's load (`Load`): the live variables at their start values
// and slots 196, 195 and 194 opened emptied. A failure tells "Some files
// can not be loaded. Please restart the software." (title "Info") and the
// window opens all the same; false then.
bool openLive(Context& ctx);

// ---- the live scores ----
struct LiveScore {
  std::string state;
  int s1 = 0, s2 = 0, p1 = 0, p2 = 0;
};
using LiveScores = std::unordered_map<std::string, LiveScore>;  // by trimmed game code
struct LiveScoresRead {
  std::optional<LiveScores> scores;  // none: the file does not open or lacks a field the check asks for
  bool cut = false;                  // it held more games than are read (data/shippedtables.h)
};
// The live-score file's first 20,000 rows (readLiveScoreTable); scores by
// the number at their start, no `scorp1`/`scorp2` read 0, a number field's
// score outside 0-99 as kNoScore (the refresh takes a game whose score is
// not 0-99 for one without a live score).
inline constexpr int kNoScore = -1;
LiveScoresRead readLiveScores(Files& files, const Path& file);
// The time of the last good download of the live-score file, kept beside
// it ("liveupdate.time" beside "liveupdate.dbf", "YYYYMMDD hh:mm:ss"), so
// that a window opened later still says since when its scores stand.
// None when it was never noted or does not read.
Path liveScoresTimeFile(const Path& file);
void noteLiveScoresTime(Files& files, const Path& file, DateTime when);
std::optional<DateTime> liveScoresTime(Files& files, const Path& file);
// "Live scores not updated", and " since hh:mm" when the time is known
// (" since dd/mm/yyyy hh:mm" when it is of a day before `today`).
std::string notUpdatedText(const std::optional<DateTime>& since, Date today);
// Another date's scores from the list: replay (`vpcurrentdate` -1) the
// goals of minutes 1 to m and half time by m <= 45; what-if (1) the two
// spinners, half time 0. Every state the minute right-aligned in two.
LiveScores listScores(const Table& games, int mode, int minute, int score1, int score2);

// ---- live odds ----
// `baze/oddslive.csv` into `oddslive`: code, home, draw, away, red home,
// red away; a header or malformed line skipped, a file above 1 MB (or one
// that does not read) gives no odds. The table is emptied either way; the
// lines kept.
int loadOddsLive(Files& files, const Path& csv, Table& oddslive);

// ---- captions ----
struct LiveCaptions {
  std::string infoTop;        // lblinfotop
  std::string overUnderInfo;  // lbloverunderinfo
  std::array<std::string, 5> headers;  // Home, Draw, Away, Over, Under
};
LiveCaptions captionsOf(const LivePanel& p);

// `scrieechipele`: txthome/txtaway of every row by "Show the place" and
// "Show the ELO rating".
void writeTeamTexts(Table& games, const LiveFields& f, bool place, bool elo);

// ---- value ----
// The value flag of live odds O against calculated odds C with the band
// P1..P2 percent, in hundredths: 0 when O <= 1 or C <= 1; 1 within
// C(1 + P1/100) .. C(1 + P2/100); 2 below C(1 - P1/100); else 0.
int valueFlag(double live, double calculated, int p1, int p2);
// 100 (O - C) / C to two decimals; -1000 without C.
double valuePercent(double live, double calculated);

// ---- the refresh ----
struct LiveRefreshCounts {
  int rows = 0;        // rows of the list
  int done = 0;        // rows processed
  int recomputed = 0;  // of them with figures
  bool stopped = false;
};

class LiveRefresh {
 public:
  LiveRefresh(Context& ctx, LiveEngine& engine, const LivePanel& panel, bool beepOnGoal);

  // The list rebuilt when `vpgamestoday` is set and the history brought
  // up to the match table (false: the build failed and said so).
  bool buildList();
  // buildList() unless it ran, then the red-card checks, the live odds
  // (current date), the captions and another date's scores. The rows are
  // not written.
  bool begin();
  const LiveCaptions& captions() const { return captions_; }
  bool currentDate() const { return mode_ == 0; }

  // The scores the games read: the downloaded file's for the current date
  // (nullopt: none usable), the list's otherwise (made by begin()).
  void useScores(std::optional<LiveScores> scores) { scores_ = std::move(scores); }

  // `goal` 0 and the team texts on every row, then every row in table
  // order; `stop()` before each row ends the loop (the rows done keep
  // their values), `bar(rec)` after each.
  LiveRefreshCounts compute(const std::function<bool()>& stop, const std::function<void(int)>& bar);
  // One row (for tests and the loop).
  void refreshRow(int rec);

  // The end: another date's minute as the state and `sortgames` 0; the
  // sort by `vpsortmeciurilive`; the collection while "Auto save" is set.
  void finish();

 private:
  Context& ctx_;
  LiveEngine& engine_;
  LivePanel panel_;
  LiveStatsOptions stats_;
  bool beep_;
  int mode_ = 0;
  int zone_ = 13;
  std::optional<bool> listed_;
  bool redHome_ = false, redAway_ = false;
  std::unordered_map<std::string, int> odds_;  // oddslive record by code
  std::optional<LiveScores> scores_;
  LiveCaptions captions_;
  LiveRefreshCounts counts_;
};

// The sort of the list by `vpsortmeciurilive`, stable (1 and any other
// value `sortgames` ascending; 2 `codsteag`; 3-7 `games0`, `games1`,
// `homeval`, `drawval`, `awayval` descending).
void sortLiveGames(Table& games, int order);

// `zz_autosave`: every `selectat1` row, whatever the filter shows,
// appended to `meciuriliveexp` with `time` now; `vpexportsaved` 0. The
// rows appended.
int collectRows(Context& ctx);

// The interval of the refresh timer: (end - start) + 3 s on the steady
// clock while auto refresh is on and nothing stopped, else 0.
int64_t nextInterval(int64_t startMs, int64_t endMs, bool autoRefresh, bool stopped);

}  // namespace zelkor::live
