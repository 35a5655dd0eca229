#pragma once
// The rating of one side of a game under a rating system (`zz_calculchk`):
// each ticked value row of the side takes a sample of the rated team's
// earlier played games of the game's league, reads one statistic of it,
// maps it onto 0-100 through its band and adds its weighted share; the
// side's rating is the total cut toward zero.
//
// The sample: the league's played games in which the team played, whose
// season lies in the row's range, at the row's venue, strictly before the
// rated game's day; "Last 5 games" and "Last 10 games" keep the latest (of
// one day the later record first). The seasons count from the window's
// season, one less for a calendar-year country, for every rated game: the
// back-test of such a league rates its games of season 25 from season 24.
//
// rateSide reads the groups of football::LeagueTeamSeasons; rateSideByScan
// walks the whole table as the literal rule says, for the tests and the
// benchmark to compare.

#include <string>
#include <string_view>

#include "data/table.h"
#include "football/teamgames.h"
#include "platform/date.h"
#include "ratingmaker/valuerows.h"

namespace zelkor::ratingmaker {

struct SideRequest {
  std::string league;    // vpcodliga: the first four characters of the rated game's code
  Date date;             // vpdatameci_1
  std::string team;      // vpcodechipa, trimmed
  std::string opponent;  // vpcodechipaadv, trimmed
  int side = 1;          // 1 home rows, 2 away rows (the rows are passed apart)
};

struct SideRating {
  double total = 0;  // vpvaloaretotala after the five rows
  int rating = 0;    // the total cut toward zero
};

// The season base S of a league under the window's season: its value, one
// less for a calendar-year country; -1 when the season is no number.
int seasonBase(std::string_view league, std::string_view windowSeason);

// The total cut toward zero after rounding to nine decimals, so that a
// total whole in exact arithmetic (33.3 + 33.3 + 33.4 of 60) stays whole.
int cutTotal(double total);

SideRating rateSide(football::LeagueTeamSeasons& index, const Table& meciuri, const SideRequest& request,
                    const SideRows& rows, std::string_view windowSeason);
SideRating rateSideByScan(const Table& meciuri, const SideRequest& request, const SideRows& rows,
                          std::string_view windowSeason);

}  // namespace zelkor::ratingmaker
