#pragma once
// The value of one side's column over its history sample: one view of
// each past game from the analysed team's side, its goals taken for the
// half mode, and one function per option for both sides (the away side's
// venue style 1 is the home side's style 3: the sample already holds the
// team's games at the style's venue). (`zz_upcomingcalcul_home`,
// `zz_upcomingcalcul_away`.)
//
// Half modes: 1 the first half, 2 the second, 3 full time, 4 the goals of
// the minute window counted on the goal strings (the half-time pair then
// counts the window too). A first minute above the last counts no goal.
// Options built here: 1-3 and 11-13 (results with the handicap, in half
// goals), 4 "Scored" and 5 "Conceded" (goals, games, first; "%ft"
// against the full-time goals), 6 "Ppg" (100 points / 3n), 7 "O",
// 8 "U" and 25 "E" (the goal count of the line owner, 1 the game, 2 the
// team, 3 the opponent, any other the game, against the line in half
// goals, so E is 0 on a half line), 9 "GG", 10 "NG", 14 "Total goals",
// 22 "Y%", 29 "PpgOpp" (the mean of the opponents' points per game
// before each meeting, an opponent without games left out), 15 "CS" (the chosen
// scores as the past game's home-away result), 16-19 (shots, shots on
// target, ball possession, corners: the team's or, for a custom term,
// the opponents' figure of the half mode's period; 0 in the minute mode),
// 21 "Custom" (the ratio of two terms), 23 "HT/FT" and 24 "1st/2nd" (the
// pair conditions on the past game's home and away counts, never
// mirrored), 26-28 (ratings), 30 and 31 (the constant terms 1 and 100).
// Option 20 gives 0. A half mode or venue style outside its list gives 0.
//
// League baselines (options 1-5, 7-10, 14, 16-19): the same statistic
// over the league's earlier games through the side's filter (every
// team's games with "All opponents"), per game or in percent, in the
// side's form (its own venue's figure) or the league's form (both teams',
// halved) as the venue style picks; 7-10 and 14 have one form, 7 and 8
// on the match total whatever the line owner; results only with "Avg". The deviation is 100 (v - b) / b, 0 unless b
// is above 0, or b itself with the average option 2.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <string_view>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"
#include "football/score.h"
#include "football/teamrecord.h"
#include "upcoming/settings.h"

namespace zelkor::upcoming {

// Shots, shots on target, ball possession, corners (options 16-19).
inline constexpr int kStatistics = 4;

// One past game of the sample from the team's side.
struct SampleRow {
  football::Side team = football::Side::Home;  // the side the team played on
  football::Score period;                      // the half mode's goals (home, away)
  football::Score half;                        // the half-time pair, rescored likewise
  football::Score fullTime, halfTime;          // as stored

  int record = 0;                              // of the match table
  Date day;                                    // datameci
  std::string_view homeCode, awayCode;         // codechipa1, codechipa2, trimmed
  std::string_view mgolh, mgola;
  double eloHome = 0, eloAway = 0, eloHomeAfter = 0, eloAwayAfter = 0;  // before and after
  // The statistics of the half mode's period (the match's in modes 3
  // and 4), home and away.
  std::array<double, kStatistics> statHome{}, statAway{};
  // The full-time prices: home win, draw, away win, over and under 2.5.
  std::array<double, 5> prices{};
};

// The row of record `r` of `matches` for `team`, under the half mode and
// minute window of `side`.
SampleRow sampleRow(const Table& matches, const MatchFields& f, int r, std::string_view team, const SideSettings& side);
// sampleRow over many records of one table under one half mode and minute
// window, its number fields resolved once to their columns (a team or
// season table reads a thousand records or more). Each row is the one
// sampleRow gives.
class SampleReader {
 public:
  SampleReader(const Table& matches, const MatchFields& f, const SideSettings& mode);
  SampleRow row(int r, std::string_view team) const;
  // row(r, team) of each of `records`, appended to `out` in their order.
  // The fields are read a field at a time over all the records: a team's
  // games lie scattered over the table, and the reads of one field do not
  // wait on each other, so many of them are under way at once.
  void rows(std::span<const int> records, std::string_view team, std::vector<SampleRow>& out) const;

 private:
  const Table& t_;
  const MatchFields& f_;
  SideSettings mode_;
  NumberColumn scor1_, scor2_, scorp1_, scorp2_, eloHome_, eloAway_, eloHomeAfter_, eloAwayAfter_;
  std::array<NumberColumn, kStatistics> statHome_, statAway_;
  std::array<NumberColumn, 5> prices_;
};
// The goals of record `r` in the half mode's period (home, away); 0-0
// for a half mode outside 1-4.
football::Score periodGoals(const Table& matches, const MatchFields& f, int r, const SideSettings& side);
// The same with the record's full-time and half-time scores already read.
football::Score periodGoals(const Table& matches, const MatchFields& f, int r, const SideSettings& side,
                            football::Score fullTime, football::Score halfTime);

// Option 29's lookup: a team's points per game (0 to 3) over its games
// in the home season table dated before `day`, at `venue` (the run's
// venue and games settings already applied); nullopt when it has none.
// `record` is the meeting's record, by which a caller may keep answers.
using PointsPerGame =
    std::function<std::optional<double>(int record, std::string_view team, Date day, football::TeamVenue venue)>;

// One row's step of option 29's loop: the opponent's answer added to the
// total and counted, when it has one. Every sum of option 29 is made of
// these steps, left to right, so a running sum gives the loop's bits.
void addOpponentPoints(const SampleRow& row, const PointsPerGame& pointsPerGame, double& total, int& count);
// Option 29's running sums: for rows that are the first n rows of a kept
// table (teamtable.h), the loop's total and count over them, read whole;
// nullopt for any other rows, which are then summed one by one.
using OpponentSums = std::function<std::optional<std::pair<double, int>>(std::span<const SampleRow> rows)>;

struct SideValue {
  double value = 0;
  int games = 0;  // the sample size; for 30 and 31 none is counted
  bool counted = true;  // false for the constant terms, which leave the size alone
};

// The value of `option` over the rows. `side` gives the handicap, the
// scored mode, "%ft", the two condition positions and the score slots;
// `opponent`: the statistics options measure the opponents.
// `pointsPerGame` serves option 29, which gives 0 without it; `sums`, when
// given, its running sums.
SideValue sideValue(int option, std::span<const SampleRow> rows, const SideSettings& side, bool opponent = false,
                    const PointsPerGame* pointsPerGame = nullptr, const OpponentSums* sums = nullptr);

// The league baseline of `option` over the league rows for the home or
// the away side of the listed game; 0 for an option without one.
double leagueBaseline(int option, std::span<const SampleRow> league, const SideSettings& side, bool homeSide);

// One term of a value column: its option, opponent flag and scored mode.
struct Term {
  int option = 0;
  bool opponent = false;
  int scoredMode = 1;
};
// The term of custom list position p (1-28; separators and others none).
std::optional<Term> customTerm(int position, int columnScoredMode);
// A term used as it is in a ratio (the others are percentages, / 100).
bool numberTerm(const Term& t);

// What the per-game stage computes for one side of a listed game.
struct SideFigures {
  double value = 0, baseline = 0, deviation = 0;
  int games = 0;
  bool operator==(const SideFigures&) const = default;
};
struct GameFigures {
  SideFigures home, away;
  // The advanced streak flags (4 met, 0 not), of the sides whose filter
  // is on.
  int homeStreak = 0, awayStreak = 0;
};

// The figures of a side's column: its passes (two for a custom ratio),
// baselines and deviations, and the sample size.
SideFigures sideFigures(std::span<const SampleRow> rows, std::span<const SampleRow> league, const SideSettings& side,
                        bool homeSide, int averageOption, const PointsPerGame* pointsPerGame = nullptr,
                        const OpponentSums* sums = nullptr);
// The column needs the league rows (some term of it has a baseline).
bool needsLeague(const SideSettings& side);

}  // namespace zelkor::upcoming
