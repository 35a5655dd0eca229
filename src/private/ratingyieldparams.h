#pragma once
// The screen parameters of the rating-and-yield screens: the values in
// which the screens that hold the three pages ("My yield", "My rating
// system", "H2H rating system") differ, as data. Each screen states its
// own (`frmmarvok`: marvokParams()); the pages read nothing else.
//
// The season list of pages 1 and 2 counts back from the current-season
// number C: entry k names season s = C - k + 1 ("Season 2022/2023" for
// C = 23, k = 1) and its match set takes
// - entry 1: every game of season C, then the CalendarYearLeagues' games
//   of C - 1 (those countries have both seasons);
// - entries 2 to 5: the games of season s but the CalendarYearLeagues',
//   then theirs of s - 1.
// A league's teams are those whose division in the roster season is the
// league's: page 1 keeps C (C - 1 for a CalendarYearLeagues country)
// whatever the entry, page 2 takes the entry's s (s - 1).
//
// `frmsappol` (sappolParams()), the extended copy of `frmmarvok`: page 1
// keeps C = 23 with a roster of 21 whatever the entry and fifteen
// markets; page 2 reads C from `vpsezoncurentnr` at every Calculate and
// filters by a market's odds range, yield and games; both lists show fixed
// captions, which need not name the seasons they compute
// (yieldSeasonPlan(), ratingSeasonPlan()); page 3 counts its rows from the
// release's season, the CalendarYearLeagues one season back.
//
// `frmtessin` (tessinParams()) reads C from `vpsezoncurentnr` at every
// Calculate and lists on page 1 the single seasons C to C - 6 and "Last 2
// seasons" to "Last 5 seasons", the union of entries 1 to n, each taken in
// one append of the match table (record order); its page 1 walks the
// rosters of C, and of V (`vpsezoncurentnrv`) for a CalendarYearLeagues
// country, whatever the entry (sevenYieldPlan()).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "football/markets.h"
#include "private/windowoptions.h"

namespace zelkor::privatescreens {

// One pass over the match table: the games of one season of some
// countries, in record order.
struct MatchSetPass {
  enum class Countries { All, Ordinary, CalendarYear };
  int season = 0;
  Countries countries = Countries::All;
};

struct SeasonEntry {
  std::string caption;              // "Season 2022/2023"
  std::vector<MatchSetPass> passes;  // the match set, pass after pass
  // The passes' games merged in record order, as one append of the match
  // table takes them; otherwise pass after pass.
  bool recordOrder = false;
  int roster = 0;                   // roster season of a league of any other country
  int rosterCalendar = 0;           // ... of a CalendarYearLeagues country
};

enum class Roster {
  CurrentSeason,  // C (C - 1), whatever the entry
  EntrySeason,    // the entry's season s (s - 1)
};

// Page 1 of a screen: "My yield" of one market, or the seven markets at
// once with season ranges, months and game counts (`frmtessin`).
enum class YieldPage { OneMarket, SevenMarkets };

struct ScreenParams {
  ScreenWindowOptions window;
  YieldPage yieldPage = YieldPage::OneMarket;
  // The result tables: page 1, page 2 (every rated team, and those inside
  // the ranges) and page 3.
  std::string yieldTable, ratingTable, shownTable, headToHeadTable;
  // C: a number of the screen's own, or the release's current season
  // (`vpsezoncurentnr`) when none.
  std::optional<int> fixedSeason;
  int seasonEntries = 5;
  int yieldOpening = 1, ratingOpening = 2;  // the entries the pages open on
  Roster yieldRoster = Roster::CurrentSeason;
  Roster ratingRoster = Roster::EntrySeason;
  // Countries whose games never count (the European cups, the World Cup).
  std::vector<std::string> excludedCountries;
  // Page 3: the season of its first row, and the season whose divisions
  // fill its team boxes (another for the CalendarYearLeagues); none: the
  // release's current season (`vpsezoncurentnr`, `vpsezoncurentnrv`).
  int h2hSeason = 19;
  std::optional<int> h2hTeamList = 19, h2hTeamListCalendar = 18;

  // ---- what the extended screen `frmsappol` changes ----
  // Page 1's C when it is not the screen's (23 while page 2 follows the
  // release), and its roster season whatever the entry (21; one before
  // for a CalendarYearLeagues country).
  std::optional<int> yieldSeason, yieldRosterSeason;
  // Fixed captions of the season lists in place of the seasons' own
  // (entry by entry; none: seasonCaption()).
  std::vector<std::string> yieldSeasonCaptions, ratingSeasonCaptions;
  // Page 1's market list; page 2 filters by a market, its odds range, a
  // yield and a games threshold (and shows the yield).
  std::vector<football::SideMarket> yieldMarkets{football::kFiveSideMarkets.begin(), football::kFiveSideMarkets.end()};
  bool ratingMarketFilter = false;
  // Page 3: S is the release's current season (not h2hSeason), the
  // CalendarYearLeagues' games taken one season back, and a typed team
  // name looked up in each row's roster.
  bool h2hSeasonOfRelease = false;
  bool h2hCalendarShift = false;
  bool h2hTypedTeams = false;
  // The tab of page 1 ("My yield"); pages 2 and 3 follow it. A screen
  // with pages of its own before them (`frmdrevan2`) moves it.
  int firstPageTab = 0;
  // Page 2's grid shows its rated teams; hidden, they reach the user only
  // through its Export.
  bool ratingGridShown = true;
};

// `frmmarvok`: caption "Hi, this is your private export!  ", maximised,
// on top; C = 23; "90" and "95" out; page 3 on season 19 (team lists 19,
// 18).
ScreenParams marvokParams();
// `frmtessin`: the window as `frmmarvok`'s, its tables `tessin` to
// `tessin2`, C the release's; page 1 the seven yields, page 2 eight
// seasons opening on the first, page 3 on season 19 with its team lists
// of the release's current seasons.
ScreenParams tessinParams();
// `frmdrevan2`: caption as `frmmarvok`'s, centred at its normal size, not
// on top; tabs "My Poisson" (`Page4`), "My filters" (`Page5`), "My yield"
// (`Page1`) and two without captions (`Page2`, `Page3`); the `marvok`
// tables; C = 22; page 2's grid hidden.
ScreenParams drevan2Params();

// `frmsappol`: the window as `frmmarvok`'s, on its tables; page 1 the
// fifteen markets at C = 23 with the roster of 21 and the captions
// "Season 2021/2022" to "Season 2017/2018"; page 2 on the release's C,
// opening on its first entry, with the market filter and the captions
// "Season 2022/2023" to "Season 2018/2019"; page 3 on the release's S with
// the CalendarYearLeagues one season back and typed team names, its team
// lists of 19 (18).
ScreenParams sappolParams();

// C of the screen.
int currentSeasonOf(const ScreenParams& p, const ProgramState& state);
// The season lists of pages 1 and 2 over the screen's C: seasonPlan() with
// page 1's own C, roster and captions where the screen fixes them.
std::vector<SeasonEntry> yieldSeasonPlan(const ScreenParams& p, int currentSeason);
std::vector<SeasonEntry> ratingSeasonPlan(const ScreenParams& p, int currentSeason);
// S of page 3: h2hSeason, or the release's current season.
int h2hSeasonOf(const ScreenParams& p, const ProgramState& state);
// The season list of a page, entries 1 to `seasonEntries`.
std::vector<SeasonEntry> seasonPlan(const ScreenParams& p, int currentSeason, Roster roster);
// `frmtessin`'s page 1: the eleven entries over C and V.
std::vector<SeasonEntry> sevenYieldPlan(int currentSeason, int currentSeasonCalendar);
// The season whose divisions fill page 3's team boxes for a league.
int h2hTeamListSeason(const ScreenParams& p, std::string_view leagueCode, const ProgramState& state);

}  // namespace zelkor::privatescreens
