#pragma once
// The refill of the rating list for a league and a period (zzrating
// without its window): which games, from the match table or rated from the
// archive, in date and kick-off order, with their flag, league name and
// result columns, and whether the rows still need the calculation.

#include <string>

#include "data/table.h"
#include "platform/date.h"

namespace zelkor::football {
class DatedRecords;
}

namespace zelkor::rating {

// The eleven periods of the period list.
enum RatingPeriod {
  kToday = 1, kTomorrow, kNext3Days, kNext7Days, kPlayedYesterday, kPlayedLast3Days, kPlayedLast30Days,
  kSeasonNow, kSeasonBack1, kSeasonBack2, kSeasonBack3
};

struct RatingChoice {
  int period = kToday;
  // Every league of a country below 50 when empty, else this league's code.
  std::string league;
  // "My leagues": the leagues whose entry in `myLeagues` (a selection
  // string of four-character entries) is not ticked are dropped.
  bool onlyMyLeagues = false;
  std::string myLeagues;
  int leagueEntries = 89;
  std::string leaguesType = "1";  // `vpleaguestype`
  Date today;
  int currentSeason = 0;  // the release's current season number
  bool factorySettings = true;
};

// "2026/2027 Today" ... "2023/2024": the period's caption for a current
// season that starts in `firstYear`.
std::string ratingPeriodCaption(int period, int firstYear);

// The season number of a season period.
inline int seasonOfPeriod(int period, int currentSeason) { return currentSeason - (period - kSeasonNow); }

// "2-1 (1-0)"; scores of ten or more in full.
std::string ratingResultText(int home, int away, int homeHalf, int awayHalf);

struct RatingLoad {
  bool formMarks = false;      // periods up to "Played last 30 days"
  bool highlightOnly = false;  // every row came rated from the archive
};
// Empties `list` and fills it for `choice`. `dated`, when it holds the
// date lists of `meciuri` as it stands, serves the periods of days
// without a pass over the whole match table.
RatingLoad loadRatingList(Table& list, const Table& meciuri, const Table& archive, const RatingChoice& choice,
                          const football::DatedRecords* dated = nullptr);

}  // namespace zelkor::rating
