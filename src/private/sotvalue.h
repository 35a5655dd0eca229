#pragma once
// The shots-on-target value screen's calculation (`frmulbrot`,
// zzcalculate of its Calculate button): for every game of a period in a
// league choice, expected goals from shots on target over up to four
// weighted day-periods, Poisson prices of five markets beside the offered
// ones, value markers inside the chosen bounds; one row of `ulbrot` per
// game.
//
//   SotOptions o;
//   o.window = PeriodWindow::of(Period::Next3Days, today);
//   o.scope = LeagueScope::of(code, state);
//   SotRun run = sotValues(index, meciuri, o, rows, poll);
//
// - the pool the samples come from: a single league's whole country
//   (every game, any division or state); otherwise every game but those of
//   unflagged My-leagues entries. Under "All leagues" a team's samples may
//   so hold its cup games; under a single league they cannot;
// - the list: the window's games in the scope, in match-table order,
//   without the cups ("90", "95") and postponed games;
// - per game (D its day, L its league, V its division, S its season):
//   the league conversion sample (L's played games: the last N months
//   from the same calendar day N months before, the month's last day when
//   shorter, to D - 1; of season S before D; or, under "the last N games",
//   from the earlier of the two team samples' first days to D - 1, none
//   when both are empty) gives `leagueavg` and the change flags; each
//   team's conversion sample (its played home, away, games: the last N
//   months with division V; its last N games with division V, of one day
//   the later record first; or season S before D whatever the division);
//   each switched-on period of P days (L's played games of D - P to D - 1
//   and the team's part of them); every quotient with divisor 0 is 0;
// - each figure is rounded to its field as stored, and the weighted
//   expected goals add the stored period figures (weights as they stand),
//   the Poisson step starts from the stored expected goals, the markers
//   from the stored prices. Both expected goals 0 (no data) price nothing.
//   A price too large for its field (a chance of almost nothing) is stored
//   as the field's largest value;
// - an offered price of 0 or 1 (no price) gives no value and no marker;
// - a stop (the poll answers false) leaves the games not reached with their
//   copied and display fields, zeros and a blank result.
//
// The samples come from a per-run index (per league and per team, played
// games by date with running sums: a date window is two binary searches),
// which selects the same games as the literal passes over the pool; the
// literal passes stay as an option (`literalPasses`) for the oracle and
// the benchmark.

#include <array>
#include <functional>
#include <string_view>

#include "data/store.h"
#include "data/table.h"
#include "football/matchindex.h"
#include "private/customertable.h"
#include "private/leaguescope.h"
#include "private/oddsaverage.h"
#include "private/periods.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view ulbrot = "ulbrot";
inline constexpr std::string_view ulbrotm = "ulbrotm";
inline constexpr std::string_view ulbrots = "ulbrots";
}  // namespace tbl

Schema ulbrotSchema();
// `ulbrot`, `ulbrotm` and `ulbrots`.
void registerSotLayouts(LayoutRegistry& registry);

// The five markets in the order of `ulbrotm`'s rows and of the screen's
// highlight switches.
enum class SotMarket { Home, Draw, Away, Over, Under };
inline constexpr int kSotMarkets = 5;
// "Home", "Draw", "Away", "Over 2.5", "Under 2.5".
std::string_view sotMarketName(SotMarket m);

// A market's highlight: its switch and its value bounds in percent.
struct MarketHighlight {
  bool on = true;
  int low = 10, high = 50;
};
using SotHighlights = std::array<MarketHighlight, kSotMarkets>;

enum class ConversionBasis { LastMonths = 1, LastGames = 2, CurrentSeason = 3 };

struct SotPeriod {
  bool on = true;
  int days = 365;
  int weight = 50;
};

struct SotOptions {
  PeriodWindow window;
  LeagueScope scope = LeagueScope::allLeagues();
  ConversionBasis basis = ConversionBasis::LastMonths;
  int months = 12, games = 10;
  std::array<SotPeriod, 4> periods = {SotPeriod{true, 365, 50}, {true, 180, 30}, {true, 120, 15}, {true, 60, 5}};
  SotHighlights highlights;
  bool literalPasses = false;  // the literal passes over the pool
  // The first n games of the list only (0: all), for setting the literal
  // passes beside the index on a part of a long list.
  int firstGames = 0;
};

struct SotRun {
  int listed = 0;    // games of the list
  int computed = 0;  // rows the loop reached
  bool stopped = false;
};

// The figures of one game's prices: calculated odds 1 / p of home, draw,
// away, over 2.5 and under 2.5 from the two expected goals (ten goals a
// side, a third of each side's shortfall on 0, 1 and 2 goals); 0 for a
// chance of 0, and all 0 when both expected goals are 0.
std::array<double, kSotMarkets> sotPrices(double homeXg, double awayXg);

// A market's value: 100 x (offered - calculated) / calculated, when the
// calculated price is above 0, the switch on and the offer a price (above
// 1); none otherwise.
std::optional<double> sotValue(double offered, double calculated, bool on);
// The marker of a value: 1 for low <= value <= high, else 2 for -high <=
// value <= -low, else 0; 0 without a value.
int sotMarker(std::optional<double> value, const MarketHighlight& h);

// Fills `rows` (an empty memory table of `ulbrot`'s layout). `live`, when
// set, is called after each game (the screen repaints its grid).
SotRun sotValues(football::MatchIndex& index, const Table& matches, const SotOptions& options, CustomerRows& rows,
                 const RowPoll& poll = {}, const std::function<void()>& live = {});

}  // namespace zelkor::privatescreens
