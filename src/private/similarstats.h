#pragma once
// The similar-match value statistics of the venue-record filter
// (`frmpelmar`; zzratingv and zzgoalsstats): for one listed game, priced
// from earlier games.
//
//   SimilarStats stats(pool, teams, meciuri, o);     // o: D, the boxes, the season option, X, S
//   SimilarFigures f = stats.of(SimilarRow::ofMatch(meciuri, rec));
//
// - the sample table: played games of a country below 90, of the seasons
//   of the option (1: above S - X, S after it included; 2: every season;
//   3: S alone), read as numbers;
// - team rates `ggh`/`ngh`, `gga`/`nga`: a team's sample games of season S
//   (compared as text) dated before the row's day, any league, either
//   side: 100 x both scored / n and 100 x not both / n, 0 for n = 0;
// - the similar sample: the sample games of the row's league dated before
//   its day with `elohomeo` within Eh ± D and `eloawayo` within Ea ± D,
//   bounds included; an unticked box leaves its side's window out. N goes
//   to `validated`;
// - goal shares in tenths of a percent (football::goalTenths), the grid
//   of the two columns exact in millionths; home, draw, away and under 2.5
//   from the grid, both score (ph(1)+...+ph(4)) x (pa(1)+...+pa(4)), not
//   both and over 2.5 their complements, each priced 1 / p (0 for p = 0).
//   With N = 0 every probability and every price is 0 (no game prices
//   "not both" or "over" at 1.00);
// - the goal-market figures over the sample games that pass the
//   goal-string check (n of them; a game without minute data would read
//   0-0): full time and minutes 1-45 from the minute strings, percent =
//   100 x count / n, full-time odds n / count, 0 for a count of 0.
// The pool is a football::SimilarGames over every season, its league
// cells read for the sample; the rates come from the TeamIndex.

#include <array>
#include <cstdint>
#include <vector>
#include <string>
#include <string_view>

#include "data/table.h"
#include "football/similar.h"
#include "football/tablestamp.h"
#include "football/teamgames.h"
#include "platform/date.h"

namespace zelkor::privatescreens {

// `cmbseason`: "Last X seasons:", "All seasons", "Current season".
enum class SampleSeasons { LastX = 1, All = 2, Current = 3 };

struct SimilarOptions {
  int eloBand = 75;  // D, `spndifferenceelo`
  bool homeElo = true, awayElo = true;  // `opthomeelo`, `optawayelo`
  SampleSeasons seasons = SampleSeasons::LastX;
  int lastSeasons = 5;         // X, `spnLast`
  std::string currentSeason;   // S, `vpsezoncurent`
};

// A listed game's inputs.
struct SimilarRow {
  std::string league;  // the first four characters of `codmeci`
  Date day;
  std::string home, away;  // team codes, trimmed
  double eloHome = 0, eloAway = 0;
  static SimilarRow ofMatch(const Table& matches, int rec);
};

// The goal-market fields, in the table's order: the 12 full-time items
// (each a percent and an odds field), then the 7 first-half percents.
inline constexpr int kFullTimeItems = 12, kHalfTimeItems = 7;
inline constexpr std::array<std::string_view, kFullTimeItems> kFullTimeMarkets = {
    "home", "draw", "away", "o25", "u25", "o35", "u35", "cs11", "cs21", "cs12", "cs31", "cs13"};
inline constexpr std::array<std::string_view, kHalfTimeItems> kHalfTimeMarkets = {"home", "draw", "away", "o05",
                                                                                  "u05",  "o15",  "u15"};

struct SimilarFigures {
  double elodiff = 0;
  double ggh = 0, gga = 0, ngh = 0, nga = 0;
  double homeOdds = 0, drawOdds = 0, awayOdds = 0, overOdds = 0, underOdds = 0, ggOdds = 0, ngOdds = 0;
  int validated = 0;
  std::array<double, kFullTimeItems> fullTimePercent{}, fullTimeOdds{};
  std::array<double, kHalfTimeItems> halfTimePercent{};
  std::array<int, 10> homeTenths{}, awayTenths{};
};

// What a sample reads of each record beyond the pool's scores: its
// season's value and the goals of its minute strings (full time and
// minutes 1-45), with whether they add up to its score. One pass over the
// table, again when it changed.
class SampleColumns {
 public:
  struct Game {
    int16_t season = -1;  // the value of `sezonul`; -1 when it is no number
    uint8_t home = 0, away = 0, homeHalf = 0, awayHalf = 0;  // from `mgolh`, `mgola`
    bool checked = false;  // the strings add up to `scor1` and `scor2`
  };
  void sync(const Table& matches);
  const Game& at(int rec) const { return games_[size_t(rec - 1)]; }

 private:
  football::TableStamp stamp_;
  std::vector<Game> games_;
};

// The similar games over every season with their columns: what the screen
// keeps from one run to the next.
struct SimilarPool {
  football::SimilarGames games{0};
  SampleColumns columns;
};

// The goal counts of a sample's games, and the figures they give.
struct SampleGoals {
  int games = 0;                       // N
  std::array<int, 10> home{}, away{};  // games of k goals a side, 0 to 9
  int marketGames = 0;                 // games that pass the goal-string check
  std::array<int, kFullTimeItems> fullTime{};
  std::array<int, kHalfTimeItems> halfTime{};
  // One game: its scores and what its minute strings give.
  void add(int scor1, int scor2, const SampleColumns::Game& strings);
  // The prices and percentages of these counts into `f`.
  void priceInto(SimilarFigures& f) const;
};

class SimilarStats {
 public:
  SimilarStats(SimilarPool& pool, football::TeamIndex& teams, const Table& matches, const SimilarOptions& options);
  SimilarFigures of(const SimilarRow& row);

  // A season code's value is in the sample table.
  bool keepsSeason(std::string_view sezonul) const;
  bool keepsSeason(int season) const;

 private:
  void rates(std::string_view team, Date day, double& gg, double& ng);

  SimilarPool& pool_;
  football::TeamIndex& teams_;
  const Table& matches_;
  SimilarOptions options_;
  int current_ = -1;
  std::string currentText_;
  Field codmeci_, sezonul_, stare_, datameci_;
  NumberColumn scor1_, scor2_;
};

// Whether a game code's country, read as a number, is below 90.
bool sampleCountry(std::string_view codmeci);

}  // namespace zelkor::privatescreens
