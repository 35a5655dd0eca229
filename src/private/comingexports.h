#pragma once
// Five one-page customer exports of the coming games, on the export
// skeleton (exportskeleton.h). Each takes the games of today to today + N
// in the league scope (the cups and tournaments out), its history set of
// played games newest first grouped by team (HistoryByTeam: every window
// and cut below is a slice of a team's rows), and writes one row per game
// into its own customer table with the game's fields by name:
//
// - `frmpirol` (pirolExport, zzexportpirol): `pirol`, odds, the places of
//   the game and before each team's five newest history games, records
//   overall and at the venue with points, form, ELO, clean-sheet and
//   failure-to-score rates, the league's team count at the team-list
//   season (19, or 18 for the calendar-year countries), then a second pass
//   for the attack and defence ranks in that list (memoised per league).
//   History: season 23 only.
// - `frmdwint` (dwintExport, zzexportdwint): `dwint`, 33 goal figures per
//   side over the team's last 5, last 10, season 22 and season 23 games
//   of seasons 22 and 23, by the style "Home vs Away" (home team at home,
//   away team away) or "All games - home&away".
// - `frmfarnel` (farnelExport, zzexportfarnel): `farnel`, the games with
//   more than two goals among each team's newest L games and the pair's
//   newest D meetings either way round, of the program's current season;
//   postponed fixtures out; after the walk every row gets the export's
//   moment and the rows below the threshold P go.
// - `frmhadrix` (hadrixExport, zzexporthadrix): `hadrix`, result rates at
//   the venue and overall, goal differences, the pair's meetings over the
//   whole match table (every season and competition) and the streak gaps
//   of runs of 3 and 5 wins (football/runs.h). Seasons from S = 23.
// - `frmgossup` (gossupExport, zzexportgossup): `gossup`, over-2.5 rates
//   and goal averages of each team, by "All games" or "Home/Away".
//   Seasons from S = 23.
//
// Every statistic is counted over the whole history set, not only the
// games before the coming one: a game of today already played counts
// where its season is counted.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/store.h"
#include "football/leaguetable.h"
#include "private/brask.h"
#include "private/customertable.h"
#include "private/exportskeleton.h"
#include "private/progresscaptions.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view pirol = "pirol";
inline constexpr std::string_view dwint = "dwint";
inline constexpr std::string_view farnel = "farnel";
inline constexpr std::string_view hadrix = "hadrix";
inline constexpr std::string_view gossup = "gossup";
}  // namespace tbl

Schema pirolSchema();
Schema dwintSchema();
Schema farnelSchema();
Schema hadrixSchema();
Schema gossupSchema();
void registerComingExportLayouts(LayoutRegistry& registry);

// ---- the walk shared by the five ----
// A coming game of the window: its record, the record its code finds (the
// fixture's own data), its trimmed codes.
struct ComingGame {
  int rec = 0;
  int fixture = 0;
  std::string code, league, home, away;
};

// The coming games and the history of one export, with the skeleton's
// captions; each() walks the games with "Processing game no n out of m".
class ComingGames {
 public:
  ComingGames(Context& ctx, ExportIndexes ix, const ExportChoices& choices, const SeasonSet& seasons,
              bool withoutPostponed = false);

  const std::vector<int>& games() const { return coming_; }
  const std::vector<int>& history() const { return history_; }
  const HistoryByTeam& byTeam() const { return byTeam_; }
  const LeagueNames& names() const { return names_; }
  ComingGame game(size_t i) const;

  template <class F>
  void each(Context& ctx, F perGame) const {
    const int m = int(coming_.size());
    for (int i = 0; i < m; ++i) {
      ctx.progress().status(gameCaption(i + 1, m));
      perGame(game(size_t(i)));
    }
  }

 private:
  const Table& m_;
  GameCodeIndex& codes_;
  Field code_, home_, away_;
  std::vector<int> coming_, history_;
  HistoryByTeam byTeam_;
  LeagueNames names_;
};

// The scores of the match table, read at their width.
struct ScoreColumns {
  explicit ScoreColumns(const Table& m);
  NumberColumn s1, s2, p1, p2;
  Field home;
  const Table& m;
  // The team's side in game r: at home when `codechipa1` is it.
  bool atHome(int r, std::string_view team) const;
  double h(int r) const { return s1[r - 1]; }
  double a(int r) const { return s2[r - 1]; }
};

// A team's results over a set of its games.
struct TeamRecord {
  int games = 0, won = 0, drawn = 0, lost = 0, scored = 0, conceded = 0;
  int clean = 0, failed = 0, over = 0;  // conceded none, scored none, more than two goals
  int points() const { return football::pointsOf(won, drawn); }
};
TeamRecord recordOf(const ScoreColumns& s, std::span<const int> rows, std::string_view team);

// ---- the five exports ----
struct PirolParams {
  int season = 23;
  TeamListSeason teamList{19, 18, {"14", "16", "25", "30", "31", "32", "33", "34", "35", "36", "38", "39", "42"}};
};
void pirolExport(Context& ctx, ExportIndexes ix, const ExportChoices& choices, CustomerRows& rows,
                 const PirolParams& params = {});
// The second pass's orders of a league's teams, from each team's goals for
// and against: attack (more for first, then more against, then list
// order) and defence (from the attack order: fewer against first, then
// fewer for; stable). Indexes into `goals`.
struct TeamGoals {
  int scored = 0, conceded = 0;
};
std::vector<size_t> attackOrder(const std::vector<TeamGoals>& goals);
std::vector<size_t> defenceOrder(const std::vector<TeamGoals>& goals, const std::vector<size_t>& attack);

// The 33 figure fields of one side ("h" or "a"), in the table's order.
std::vector<std::string> dwintSideFields(std::string_view side);
inline constexpr std::string_view kDwintStyles[] = {"Home vs Away", "All games - home&away"};
struct DwintParams {
  int lastSeason = 22, currentSeason = 23;
};
void dwintExport(Context& ctx, ExportIndexes ix, const ExportChoices& choices, CustomerRows& rows,
                 const DwintParams& params = {});

// The three spinners of `frmfarnel`.
struct FarnelOptions {
  int lastGames = 5;    // `spnlast`, L
  int directGames = 1;  // `spndirect`, D
  int threshold = 7;    // `spnpoints`, P
  // The highest total, 2L + D, and the threshold a change of L (7/10 of
  // it) or of D (6/10) sets; in whole numbers.
  static int highest(int last, int direct) { return 2 * last + direct; }
  static int afterLastChange(int last, int direct) { return 7 * highest(last, direct) / 10; }
  static int afterDirectChange(int last, int direct) { return 6 * highest(last, direct) / 10; }
};
// The export's moment as `date_exp` holds it: "dd/mm/yy hh:mm:ss AM".
std::string farnelStamp(const DateTime& at);
// The season is the program's current one (vpsezoncurentnr).
void farnelExport(Context& ctx, ExportIndexes ix, const ExportChoices& choices, const FarnelOptions& options,
                  CustomerRows& rows);

struct HadrixParams {
  int season = 23;
};
void hadrixExport(Context& ctx, ExportIndexes ix, const ExportChoices& choices, CustomerRows& rows,
                  const HadrixParams& params = {});

inline constexpr std::string_view kGossupStyles[] = {"All games", "Home/Away"};
inline constexpr int kGossupHomeAway = 1;  // the style at opening
struct GossupParams {
  int season = 23;
};
void gossupExport(Context& ctx, ExportIndexes ix, const ExportChoices& choices, CustomerRows& rows,
                  const GossupParams& params = {});

}  // namespace zelkor::privatescreens
