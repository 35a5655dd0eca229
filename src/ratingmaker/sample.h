#pragma once
// The past-game sample and the goal distributions of the rating maker
// (`zzprobtoscore`), and the total check that decides whether the market
// table can be priced (`zzverifica`).
//
// The candidates are the played games of the match's league dated
// strictly before its day (the league's dated list of the match index, so
// a sample reads some thousands of records, not the table), in the season
// range, whose goal-minute strings agree with their score: N1. The ELO
// windows, bounds included, leave the sample: N2. Each side's goals of the
// chosen kind (half time, full time or a minute window a..b) are counted
// over 0 to 9 goals, 10 or more in no column, and become shares in tenths
// of a percent (football::goalTenths).

#include <array>
#include <string>

#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "platform/services.h"

namespace zelkor::ratingmaker {

// `opthtft`: which goals a distribution counts.
enum class GoalsType { HalfTime = 1, FullTime = 2, Minutes = 3 };
// `cmbseason`: the season range.
enum class SeasonRange { LastSeasons = 1, All = 2, Current = 3 };

// The sample panel's settings, as its controls hold them.
struct SampleSettings {
  bool homeElo = true, awayElo = true;  // opthomeelo, optawayelo
  int eloWidth = 50;                    // spndifferenceelo, 0 to 100: D
  SeasonRange range = SeasonRange::LastSeasons;
  int seasonsBack = 5;  // spnLast, 0 to 15: X
  GoalsType type = GoalsType::FullTime;
  int firstMinute = 1, lastMinute = 90;  // spnmin, spnmin1: a <= b
};

struct SampleOptions {
  std::string league;  // vpleague: four characters of the game code
  std::string season;  // vpsezonul: S
  Date before;         // vpdatameci
  int eloHome = 0, eloAway = 0;
  SampleSettings settings;
};

struct SampleResult {
  int played = 0;  // N1
  int games = 0;   // N2
  std::array<int, 10> homeCounts{}, awayCounts{};
  std::array<int, 10> home{}, away{};  // tenths of a percent
};

// The season of a code as the ranges read it: the value of a text of
// digits (blanks around it aside); -1 for anything else, which no range
// but "All seasons" admits.
int seasonValue(std::string_view code);

// Progress runs 0..100 with the steps 10 .. 60 and 100, and ends at 0; it
// is not asked to stop (Esc does not interrupt the rating maker).
SampleResult computeSample(const Table& meciuri, football::MatchIndex& index, const SampleOptions& options,
                           Progress& progress);

// ---- the total check ----
struct TotalCheck {
  int home = 0, away = 0;  // tenths
  bool balanced() const { return home == 1000 && away == 1000; }
};
TotalCheck checkTotals(const std::array<int, 10>& home, const std::array<int, 10>& away);
// A total as `lblHomeTotal` shows it: two decimals in six characters.
std::string totalText(int tenths);

// ---- the panel's texts ----
// "Games played in the league: " and "Games that meet the requirements: "
// with the count right-aligned in four characters; a wider count is
// written in full.
std::string playedText(int n);
std::string sampleText(int n);
// A count below 10 is shown in red.
inline bool smallSample(int n) { return n < 10; }

}  // namespace zelkor::ratingmaker
