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

#include <optional>
#include <string>
#include <vector>

#include "data/programstate.h"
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
  int roster = 0;                   // roster season of a league of any other country
  int rosterCalendar = 0;           // ... of a CalendarYearLeagues country
};

enum class Roster {
  CurrentSeason,  // C (C - 1), whatever the entry
  EntrySeason,    // the entry's season s (s - 1)
};

struct ScreenParams {
  ScreenWindowOptions window;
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
  // fill its team boxes (another for the CalendarYearLeagues).
  int h2hSeason = 19;
  int h2hTeamList = 19, h2hTeamListCalendar = 18;
};

// `frmmarvok`: caption "Hi, this is your private export!  ", maximised,
// on top; C = 23; "90" and "95" out; page 3 on season 19 (team lists 19,
// 18).
ScreenParams marvokParams();

// C of the screen.
int currentSeasonOf(const ScreenParams& p, const ProgramState& state);
// The season list of a page, entries 1 to `seasonEntries`.
std::vector<SeasonEntry> seasonPlan(const ScreenParams& p, int currentSeason, Roster roster);

}  // namespace zelkor::privatescreens
