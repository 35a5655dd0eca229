#pragma once
// The export skeleton of the customer export screens: what every one of
// them does between its Export button and the spreadsheet, built once and
// called by each member with its own parameters.
//
// - The season choice (`cmbseason`): "Current season" S, "Last 2 seasons"
//   S and S - 1, "Last 3 seasons", "All seasons", counted back from the
//   member's fixed season number S by the numeric value of `sezonul`; or a
//   member's fixed set (SeasonSet).
// - The history set: the played games of those seasons in the league
//   scope, the cups and tournaments ("90", "95") out unless kept, newest
//   first (of one day the later record first) for the per-game screens or
//   in record order for the per-team pages (historyGames). Read from the
//   match index's season groups as row ids; no table is copied.
// - HistoryByTeam: each team's rows of the set at home, away and on either
//   side, in the set's order, from one grouping pass; on them newest(n),
//   before(date) and meetings(home, away).
// - The per-team league walk (leagueTeams): the leagues the scope walks in
//   `campionate` order, each with its teams of `echipe` by a fixed
//   team-list season (TeamListSeason), in `echipe` order.
// - LeagueNames: "tara-denumire" of the first league record of a code,
//   "-" when none.
// - percentOf: 100 x count / games, 0 without games.
//
// The coming games of a window of days are datedGames (datedgames.h); the
// fixture of a game is the record GameCodeIndex finds (gamecodeindex.h);
// the rows go into their customer table through CustomerRows
// (customertable.h). The screens' controls and their Export step are
// ui/exportscreen.h.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/context.h"
#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "private/leaguescope.h"

namespace zelkor::privatescreens {

// ---- seasons ----
enum class SeasonChoice { Current, LastTwo, LastThree, All };
// The season combo's items, in order.
inline constexpr std::string_view kSeasonItems[] = {"Current season", "Last 2 seasons", "Last 3 seasons",
                                                    "All seasons"};

// The seasons an export counts, by the numeric value of `sezonul`.
struct SeasonSet {
  bool all = false;
  std::vector<int> seasons;  // when not all

  // The combo's item counted back from S.
  static SeasonSet of(SeasonChoice range, int s);
  static SeasonSet fixed(std::vector<int> seasons) { return SeasonSet{false, std::move(seasons)}; }
  // `sezonul` as stored ("23"); a season that is not a number only under
  // "All seasons".
  bool keeps(std::string_view sezonul) const;
};

// ---- history ----
enum class HistoryOrder { RecordOrder, NewestFirst };

struct HistoryOptions {
  SeasonSet seasons;
  HistoryOrder order = HistoryOrder::RecordOrder;
  bool keepCups = false;  // keep "90" and "95"
};

// The played games ("J") of the seasons in the scope.
std::vector<int> historyGames(football::MatchIndex& index, const Table& matches, const LeagueScope& scope,
                              const HistoryOptions& options);

// Each team's rows of a history set, in the set's order.
class HistoryByTeam {
 public:
  enum class Side { Home, Away, Either };

  // `newestFirst`: the set is newest first (historyGames' NewestFirst),
  // which lets before() search instead of sorting.
  HistoryByTeam(const Table& matches, std::span<const int> rows, bool newestFirst);

  // The team's rows (`codechipa1` for Home, `codechipa2` for Away, either
  // for Either), in the set's order; empty for a team without games.
  std::span<const int> games(std::string_view team, Side side) const;
  // The n newest of them, newest first (of one day the later record
  // first); all of them when n is negative.
  std::vector<int> newest(std::string_view team, Side side, int n) const;
  // Those dated strictly before the day, newest first.
  std::vector<int> before(std::string_view team, Side side, Date day) const;
  // The games with `home` at home and `away` away, in the set's order.
  std::vector<int> meetings(std::string_view home, std::string_view away) const;

 private:
  std::vector<int> newestOf(std::span<const int> rows, int n) const;
  const Table& matches_;
  Field away_;
  const int32_t* days_;
  bool newestFirst_;
  football::TeamIds ids_;
  std::vector<std::vector<int>> home_, awayRows_, either_;
};

// ---- leagues and teams ----
// The season of `sezoane` by whose character a page lists a league's
// teams, another one for some countries.
struct TeamListSeason {
  int season = 18;
  int otherSeason = 17;
  std::vector<std::string> otherCountries = {"14", "16", "25", "30", "31", "32", "33", "34", "35", "36"};
  int of(std::string_view country) const;
};

struct LeagueTeams {
  int league = 0;           // record of `campionate`
  std::string code;         // its `cod`
  std::string name;         // "tara-denumire"
  std::vector<int> teams;   // records of `echipe`
};

// The leagues the scope walks, in record order, each with its teams: those
// whose `codechipa` starts with the league's country and whose `sezoane`
// character at the team-list season is the league's level digit (and that
// the scope lets through), in record order.
std::vector<LeagueTeams> leagueTeams(const Table& leagues, const Table& teams, const LeagueScope& scope,
                                     const TeamListSeason& season);

// League names by code, the first record of each code.
class LeagueNames {
 public:
  explicit LeagueNames(const Table& leagues);
  // "tara-denumire", or "-" for a code without a record.
  const std::string& of(std::string_view code) const;

 private:
  std::unordered_map<std::string, std::string> names_;
  std::string none_ = "-";
};

inline double percentOf(int count, int games) { return games == 0 ? 0.0 : 100.0 * count / games; }

// ---- one export's choices ----
// What the controls of a page hold when Export is pressed; each member
// reads the ones it has.
struct ExportChoices {
  std::string leagueCode = "9999";
  int nextDays = 3;                       // `spnnext`
  SeasonChoice season = SeasonChoice::Current;  // `cmbseason`
  int style = 0;                          // `cmbstyle`, the item's index
  bool lastGames = false;                 // `chklast`
  int lastCount = 10;                     // `spnlast`
  Date first, last;                       // `date1`, `date2`
  // The last-games cut applies: the box ticked under "Current season".
  bool cut() const { return lastGames && season == SeasonChoice::Current; }
};

}  // namespace zelkor::privatescreens
