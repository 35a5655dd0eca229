#pragma once
// The back-test of a rating system over past games: the played games of
// the picked game's league in the window's season, each rated again as it
// stood before its own day (siderating.h); a game whose home rating lies
// outside the home band is dropped before its away side is rated, one
// outside the away band after it. The figures count the games that stay:
// per outcome the count, its share and the yield of a flat stake at the
// recorded price (a price of 0 is a stake that returns nothing).

#include <array>
#include <string>
#include <vector>

#include "data/context.h"
#include "ratingmaker/ratingmaker.h"
#include "ratingmaker/systembook.h"

namespace zelkor::ratingmaker {

struct BackTestOptions {
  std::string picked;  // vlcodmeciselected
  int home = 0, away = 0;  // vphome, vpaway
  int homeMargin = 0, awayMargin = 0;  // tenths: spnhomepast, spnawaypast
  SystemRows rows;
};

// The season a back-test takes: `vpsezonulv` for a calendar-year country
// of the picked code, else `vpsezonul`.
std::string backTestSeason(const RatingMakerState& state, std::string_view picked);

struct BackTestRun {
  int tested = 0;   // N0
  int passed = 0;   // N
  bool readFailed = false;
};

// Empties `meciurigridrs22` and fills it: every collected game appended in
// one write, `home` and `away` in one write each, the games outside a band
// flagged deleted. Progress runs 0..N0 with the status line's count. A
// Failure of a write leaves the list empty (when it can) and goes on to the
// caller.
BackTestRun runBackTest(Context& ctx, RatingMakerCache& cache, const RatingMakerState& state,
                        const BackTestOptions& options, Progress& progress);

enum Outcome { HomeWin, Draw, AwayWin, Over, Under, BothScore, NotBoth, kOutcomes };

struct OutcomeFigure {
  int count = 0;
  double share = 0, yield = 0;
};
struct BackTestFigures {
  int games = 0;
  std::array<OutcomeFigure, kOutcomes> outcomes{};
};
// The figures over the visible records of a back-test list.
BackTestFigures backTestFigures(const Table& list);

// "Total no. games: " + N in four characters.
std::string totalGamesText(int n);
// "  5 (41.67%)/ 12.50%"; GG and NG end in "%)/ NA".
std::string outcomeText(Outcome o, const OutcomeFigure& f);

}  // namespace zelkor::ratingmaker
