#pragma once
// The in-play scenarios of the "Goals" tab (`cnthome` the home team,
// `Container1` the away team): over the chosen team's played games of the
// season, how often a score (or a result condition) at one minute led to
// another at a second minute, and how often the team scored (conceded)
// between a lowest and a highest number of goals in a window of minutes.
//
// The games come from the team's games of the match index (TeamIndex),
// tested for the season, the state and the venue, so the figures equal a
// pass over the whole match table. A game whose goal strings do not add up
// to its score is left out: its minutes would read as goalless. Goals up
// to minute m count a goal of minute m; a "D" is two goals.

#include <array>
#include <string>
#include <string_view>

#include "data/release.h"
#include "data/table.h"
#include "football/savedcontrols.h"
#include "football/score.h"
#include "football/teamgames.h"

namespace zelkor::headtohead {

// The values of a container's controls, in the order of
// football::scenarioControls(); lists as item positions.
struct ScenarioOptions {
  enum Control {
    Venue, Score1, ScoreMinute1, Score2, ScoreMinute2, Result1, ResultMinute1, Result2, ResultMinute2,
    ScoredLow, ScoredHigh, ScoredFrom, ScoredTo, ConcededLow, ConcededHigh, ConcededFrom, ConcededTo,
    kControls
  };
  std::array<int, kControls> values;
  ScenarioOptions();  // the controls' start values
  int operator[](Control c) const { return values[size_t(c)]; }
  int& operator[](Control c) { return values[size_t(c)]; }
};

// Items of `cmbscore`/`cmbscore2` ("0-0", "1-0", ...) and of
// `cmbresult`/`cmbresult2` ("Won", "Draw", ...).
inline constexpr int kScoreItems = 16, kResultItems = 13;
const char* scenarioScore(int position);   // 1-16
const char* scenarioResult(int position);  // 1-13
// Whether condition `position` holds for the team's goals and its
// opponent's.
bool resultHolds(int position, int own, int against);

struct ScenarioCounts {
  int base = 0, firstScore = 0, bothScores = 0, firstCondition = 0, bothConditions = 0, scored = 0, conceded = 0;
  friend bool operator==(const ScenarioCounts&, const ScenarioCounts&) = default;
};

// The season of the scenarios: the calendar-year leagues' current season
// when the selected country is one of them, else the regular one.
std::string scenarioSeason(std::string_view vptara, const Release& release);

// The counts for `team` as the side's container reads it (the home
// container takes the team as host, the away container as visitor; the
// venue's second item adds the other games).
ScenarioCounts countScenario(const Table& meciuri, football::TeamIndex& games, football::Side side,
                             std::string_view team, std::string_view season, const ScenarioOptions& o);
// The same over every record of the table, for the oracle tests and the
// benchmark's yardstick.
ScenarioCounts countScenarioByScan(const Table& meciuri, football::Side side, std::string_view team,
                                   std::string_view season, const ScenarioOptions& o);

// `lblscoreresults`, `lblresultresults`, `lblscoredresults`,
// `lblconcededresults`.
struct ScenarioCaptions {
  std::string score = "No results", result = "No results", scored = "No results", conceded = "No results";
};
ScenarioCaptions scenarioCaptions(const ScenarioCounts& c);

}  // namespace zelkor::headtohead
