#pragma once
// The rating of one game: its home, draw, away, over 2.5 and under 2.5
// chances from a Poisson model of the league's and both teams' scoring,
// blended with the outcomes of the league's earlier games between sides of
// similar ELO; with the trust count (how many such games there were) and,
// when asked, each team's form marks. Every figure uses only games dated
// before the rated game's day. (zzratingcalcul, one row.)
//
// The calculator keeps its indexes of the match table (a team's record,
// the similar games, the league goals) between rows and runs; each is
// built again when the table changed.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "data/table.h"
#include "football/leaguegoals.h"
#include "football/similar.h"
#include "football/teamgames.h"
#include "football/teamrecord.h"
#include "platform/date.h"

namespace zelkor::rating {

// The rating settings, as the settings panel keeps them.
struct RatingSettings {
  double band = 50;          // W: the ELO window of a similar game
  int minSimilar = 10;       // similar games count only when there are more
  int seasonsBack = 1;       // seasons before the game's in the league averages
  int gamesBack = 10;        // K: a team's latest home (away) games in its means
  double eloWeight = 0.75;   // W1, of the similar games' outcome rates
  double formWeight = 0.25;  // W2, of the Poisson figures
  double formLarge = 30, formMiddle = 15, formSmall = 5;  // T1 > T2 > T3
};

// The six settings as their spinners hold them, in the order of the
// spinners and keys (RatingSetting, ratingrun.h): the ELO window, the
// minimum of similar games, the seasons and the games back, the two
// influences in percent. A stored value outside its range (a planted or
// damaged settings table) is held to it wherever it is read, before it
// becomes an int: a seasons-back of two billion would make a refresh take
// hours.
struct SettingRange {
  int low, high;
};
inline constexpr std::array<SettingRange, 6> kRatingSettingRanges = {{{10, 150}, {5, 200}, {0, 2}, {5, 20}, {0, 100}, {0, 100}}};
// The value of setting `setting` (0-5) held to its range; not a number
// reads as the range's low end.
int clampedRatingSetting(int setting, double value);

// The settings in force (the `vp…` rating variables), each held to its
// range.
RatingSettings ratingSettingsOf(const ProgramState::Rating& r);

// What the rating reads of a game.
struct RatedGame {
  std::string codmeci;  // its league is the first four characters
  int season = 0;       // the season's number
  Date day;
  std::string home, away;  // team codes
  double eloHome = 0, eloAway = 0;
};

struct RatingFigures {
  double p1 = 0, px = 0, p2 = 0, po = 0, pu = 0;  // percentages
  int trust = 0;                                  // the similar games found
  std::array<int, 5> homeForm{}, awayForm{};       // latest first; 0 for none
};

// The form mark of an ELO change: 1 a large gain .. 4 a small change
// either way .. 7 a large loss.
int formMark(double change, const RatingSettings& s);

class RatingCalculator {
 public:
  // Similar games are those of a season above 8.
  static constexpr int kFirstSimilarSeason = 9;

  explicit RatingCalculator(const Table& meciuri);
  RatingFigures rate(const RatedGame& game, const RatingSettings& settings, bool formMarks);
  // rate() of each game, in their order, the same figures: the similar
  // games of all of them are counted first, on several threads when they
  // are many (a season's list), the rest game by game. While the threads
  // count, this one reads each game's league and team figures, which do
  // not depend on the similar games.
  std::vector<RatingFigures> rateAll(const std::vector<RatedGame>& games, const RatingSettings& settings,
                                     bool formMarks);
  // The table changed under the calculator in a way its version misses.
  void invalidate();

 private:
  // What a rating reads besides the similar games: the league's totals
  // over its season window and both teams' latest games of their venue.
  struct Sides {
    football::LeagueGoals::Totals league;
    football::TeamTotals home, away;
    std::array<int, 5> homeForm{}, awayForm{};
  };
  Sides sidesOf(const RatedGame& game, const RatingSettings& s, bool formMarks);
  static RatingFigures rateWith(const RatingSettings& s, const Sides& sides,
                                const football::SimilarGames::Counts& similar);
  static std::string_view leagueOf(const RatedGame& game);
  static constexpr unsigned kRateThreads = 8;
  // Games from which the counting runs beside the league and team figures.
  static constexpr size_t kOverlapFrom = 512;
  std::array<int, 5> formOf(const std::string& team, Date day, const RatingSettings& s);

  const Table& meciuri_;
  Field elohomeo_, eloawayo_, elohomen_, eloawayn_;
  football::TeamIndex teams_;
  football::TeamRecord played_;
  football::SimilarGames similar_{kFirstSimilarSeason};
  football::LeagueGoals leagues_;
};

}  // namespace zelkor::rating
