#pragma once
// "H2H rating system", page 3 of the rating-and-yield screens: a home and
// an away team of one league, each measured by football::TeamRatioSet over
// six ranges of the league's played games, the home team over its home
// games and the away team over its away games, into the six rows of the
// screen's head-to-head table (`marvok2`, `tessin2`):
//
// | row  | games                                              | roster season |
// |------|----------------------------------------------------|---------------|
// | 1..4 | season S - k + 1 (k the row), in record order        | that season   |
// | 5    | the meetings, home team at home against the away    | S             |
// |      | team, every season, the newest N (`spnh2h`)          |               |
// | 6    | the team's last N league games at its venue, every  | S             |
// |      | season (`spnlast`)                                   |               |
//
// S is the screen's (h2hSeasonOf: 19, or the release's current season).
// With H2HChoice::calendarShift a CalendarYearLeagues league's rows take
// their games and rosters one season back (row 1 both S and S - 1).
// A typed name takes the role of the first team of the country, in table
// order, of that name and the league's division at the row's roster
// season; as the other side of the meetings, the team so found at row
// 5's roster season, else the first of the country of that name.
// - The teams go by code (the boxes' items carry them): a team takes its
//   role in a row when its code is one of the league country's teams whose
//   `sezoane` holds the league's division at the row's roster season. A
//   team not found there leaves its half of the row as it was (0 after a
//   reset); one found without games gets 0 games and the empty set's
//   figures. The same team in both boxes fills the home half only.
// - The newest N: by date, of one day the later record first; the sums
//   run over the games in that order (rows 5 and 6) or in record order
//   (rows 1 to 4). Both halves of row 5 see the same meetings.
// - Games of the countries "90" and "95" never count; the xTGR curve is the
//   league's.
// - Rows 5 and 6 are captioned "H2H last %2d games" and "League last %2d
//   games" whenever one of their halves is written.
// - The league's games come from MatchIndex::games() by season and from
//   its lists in date order (football::HistorySampler): no pass over the
//   match table.
//
// Progress: "Processing...create the database", then for each row
// "Processing...delete the unnecessary games." and "Processing...".

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "football/matchindex.h"
#include "football/teamratios.h"

namespace zelkor::privatescreens {

// An entry of the team boxes `Combo1` and `Combo2`.
struct H2HTeam {
  std::string name;  // `nume`, trimmed
  std::string code;  // `codechipa`, trimmed
};

// The teams of the league's country whose division at `season` is the
// league's, by name (their stored bytes), namesakes in table order.
std::vector<H2HTeam> h2hTeamList(const Table& echipe, std::string_view leagueCode, int season);

// What Calculate reads of the page.
struct H2HChoice {
  std::string leagueCode;          // the chosen league's `cod`; empty: "Please select"
  std::string homeTeam, awayTeam;  // team codes of chosen items; empty: a typed name or "Please select"
  // A typed name (trimmed) where no item was chosen: looked up by `nume`
  // in each row's roster (`frmsappol`).
  std::string homeName, awayName;
  int lastMeetings = 3;            // `spnh2h`
  int lastGames = 3;               // `spnlast`
  // The CalendarYearLeagues one season back (`frmsappol`): row 1 takes
  // their seasons S and S - 1 with the roster of S - 1, row k their season
  // S - k, rows 5 and 6 the roster of S - 1.
  bool calendarShift = false;
  bool complete() const {
    return !leagueCode.empty() && (!homeTeam.empty() || !homeName.empty()) && (!awayTeam.empty() || !awayName.empty());
  }
};

struct H2HHalf {
  int games = 0;
  football::TeamRatios ratios;
};

struct H2HRow {
  std::optional<H2HHalf> home, away;   // none: the half keeps its value
  std::optional<std::string> caption;  // rows 5 and 6, when a half is written
};
inline constexpr int kH2HRows = 6;
using H2HRows = std::array<H2HRow, kH2HRows>;

// "H2H last  3 games", "League last 15 games".
std::string h2hMeetingsCaption(int n);
std::string h2hLastGamesCaption(int n);

// The six rows (`zz_marvok3_meciuri` for rows 1 to 4, `zz_marvok3_h2h`,
// `zz_marvok3_last`) of a complete choice.
H2HRows computeH2HRating(Context& ctx, int h2hSeason, const H2HChoice& choice, football::MatchIndex& index);
// The rows written into the table's records by position, each record in
// one write; halves without a value are left as they are.
void writeH2HRating(Table& headToHead, const H2HRows& rows);

// Calculate of page 3: an incomplete choice is told ("Please select the
// league and the both teams!", title "Incorrect selection", stop icon) and
// changes nothing (false); otherwise the rows are computed and written.
bool calculateH2HRating(Context& ctx, int h2hSeason, const H2HChoice& choice, football::MatchIndex& index,
                        Table& headToHead);

}  // namespace zelkor::privatescreens
