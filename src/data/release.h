#pragma once
// The data release: the five current-season constants that a release of
// the data folder fixes, and every season list, label and set that follows
// from them. The constants are read at start from the small table
// `baze/sezoncurent.dbf` that ships with the data, so a new season needs a
// new data release and no change of code. Nothing here compares with a
// fixed season number, except the first season with place data.

#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "platform/files.h"

namespace zelkor {

// The constants under the names every window knows them by.
struct Release {
  std::string vpsezoncurent = "25";  // current season, other leagues
  int vpsezoncurentnr = 25;
  std::string vpsezoncurentv = "25";  // current season, CalendarYearLeagues
  int vpsezoncurentnrv = 25;
  int vpsezoanediferite = 1;          // season pairing, 1 or 0

  // A release whose two current seasons are given by number.
  static Release of(int current, int currentCalendarYear, int pairing);
  friend bool operator==(const Release&, const Release&) = default;
};

// ---- the release table ----
inline constexpr std::string_view kReleaseTable = "sezoncurent";
// The table's layout: one row, the five constants by name (coretables.h
// registers it).
Schema releaseSchema();
// Reads the constants from baze/sezoncurent.dbf. A missing file, a missing
// row or values that do not agree (text against number, a season outside
// 1 to 49, a pairing other than 0 or 1) are a Failure naming the table:
// the data folder is then not a complete release.
Release readRelease(Files& files, const Path& dataFolder);
Release releaseFromTable(const Table& table);
// Writes the table (the demo data generator and tests).
void writeRelease(Files& files, const Path& dataFolder, const Release& release);

// ---- fixed facts of the data ----
// Place fields (`place1` ...) hold data from this season on.
inline constexpr int kFirstPlaceSeason = 14;
// The draws of goals from games between teams of similar ratings (the
// virtual league) look at played games from this season on.
inline constexpr int kFirstSimilarGamesSeason = 16;
// The highest season a single-season code may name: 50 and above are the
// selection codes "52" to "55" and "99".
inline constexpr int kLastSeasonNumber = 49;

// ---- current season of a code ----
// For a game, league, team code or `vptara`: the calendar-year current
// season for the CalendarYearLeagues, otherwise the ordinary one.
const std::string& currentSeasonOf(const Release& r, std::string_view code);
int currentSeasonNrOf(const Release& r, std::string_view code);
// The game's season is the current season of its own league (the rule of
// the current-season copy `meciuricrt`).
bool inCurrentSeason(const Release& r, std::string_view gameCode, std::string_view season);

// ---- season selection ----
// Whether a game of season `season` belongs to the SeasonSelectionCode
// `selection`: the one season ("05" and "5" differ), the last N counted
// back from `vpsezoncurent` for every league, or all. A malformed
// selection selects nothing.
bool seasonSelected(const Release& r, std::string_view selection, std::string_view season);
// The numeric season range of a selection: a single season gives (n, n),
// the last N (current - N + 1, unbounded), all seasons everything, a
// malformed selection nothing.
struct SeasonRange {
  int first = 0;
  int last = -1;
  bool contains(int n) const { return n >= first && n <= last; }
};
SeasonRange seasonRangeOf(const Release& r, std::string_view selection);

// ---- season pairing ----
// The season recorded when a coming game is right-clicked: its season plus
// 1 for a CalendarYearLeague while the pairing flag is 1, else its own.
std::string recordedSeason(const Release& r, std::string_view gameCode, std::string_view season);
// The season in which the head-to-head page looks up a league's teams:
// the recorded season minus 1 for a CalendarYearLeague while the flag is 1.
std::string lookupSeason(const Release& r, std::string_view countryCode, std::string_view recorded);

// ---- labels ----
// "2024/2025" for "25": the years 1999 + SS and 2000 + SS; "" for a code
// that is no single season.
std::string seasonYears(std::string_view code);
// A tree node's text: "2024/2025", "Last 2 seasons" ... "Last 5 seasons",
// "All seasons".
std::string seasonNodeText(std::string_view code);
// The selection caption's season part: "season 2024/2025", "last 2
// seasons" ... "last 5 seasons", "all seasons".
std::string seasonCaption(std::string_view code);
// "Season 2024/2025", the banner of the home page.
std::string bannerSeason(const Release& r);

// ---- season lists ----
struct SeasonItem {
  std::string label;
  std::string code;  // SeasonSelectionCode
};
// The league and season selector's 26 items: the current season and the
// 20 before it, the four last-N items and "All seasons".
std::vector<SeasonItem> selectorSeasons(const Release& r);

// The labels of the last `count` seasons up to the current one, oldest
// first: "2010/2011" ... "2024/2025" for 15 and "25". A label's last two
// digits are its season number.
std::vector<std::string> recentSeasonLabels(const Release& r, int count);

// A list of season codes written as tokens relative to the release:
// a number k is the season k before the current one ("0" current, "1" the
// one before), "L2" to "L5" the last-N codes, "ALL" all seasons; tokens are
// separated by blanks or commas. Unknown tokens are a Failure, so a typo in
// a table of lists is found at once.
std::vector<std::string> seasonList(const Release& r, std::string_view notation);
// The league tree's season sets A to F.
std::vector<std::string> treeSeasonSet(const Release& r, char set);
// The season codes, each followed by ":", of the upcoming calculation's
// season-range option (`vpsezoanetxt`).
std::string upcomingSeasonsText(const Release& r);

}  // namespace zelkor
