#pragma once
// The odds-average filter (`frmvinsal`, and `frmexample01` for every
// user; zzcalculatevinsal): for every game of a period in a league scope,
// the home team's last N home games and the away team's last N away games
// of the same league, and the meetings of the two at the same venues, as
// counts, averages, per cent probabilities, fair prices and "true"
// figures (the mean of the form and meeting probabilities), one row of
// `vinsal` per game:
//
//   OddsAverageOptions o;
//   o.from = today; o.to = today.addDays(3);
//   o.scope = LeagueScope::of(code, state);
//   o.seasons = ScreenSeasons::globals(state);
//   OddsAverageRun run = oddsAverage(index, meciuri, campionate, o, *vinsal, poll);
//
// - the list: the period's games of any state in the scope, countries
//   "90" and "95" out, in match-table order;
// - a history is read from the team's games (TeamIndex, newest first; of
//   one day the later record first): played, same league, same venue;
//   with `lastTwoSeasons` seasons below S - 1 go; the first N stay;
// - meetings: the same home team at home against the same away team,
//   seasons from S - 9, never cut to N; a meeting with the venues swapped
//   is none;
// - `strictlyBefore` (the example) keeps only games dated before the
//   game's day; without it (the screen) every played game counts, the
//   game's own result and later games included;
// - a price is 100 / p for p above 1, else 0; a true price 100 / t for t
//   above 0;
// - after the loop, with `atLeast`, the rows with fewer than N home or
//   away games or fewer than 6 meetings go. A stop leaves the rows not
//   reached with zeros (so they go under `atLeast`).
// The table is rewritten in one go (CustomerRows).

#include <array>
#include <functional>
#include <string_view>

#include "data/context.h"
#include "data/programstate.h"
#include "data/store.h"
#include "data/table.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "private/customertable.h"
#include "private/leaguescope.h"
#include "private/screencommon.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view vinsal = "vinsal";
}  // namespace tbl

Schema vinsalSchema();

// Asked before each row (1-based) of `rows`; false stops the loop (a Yes
// at the Esc question).
using RowPoll = std::function<bool(int row, int rows)>;
// The screens' poll: the Esc question through the run's Progress, then
// "Processing.... game no.     7 out of    12    Press ESC key ...".
RowPoll stoppableRowPoll(Context& ctx);

struct OddsAverageOptions {
  Date from, to;  // the period, both days included
  LeagueScope scope = LeagueScope::allLeagues();
  ScreenSeasons seasons = ScreenSeasons::fixed("", "");  // S of each game's country
  int lastGames = 25;            // N, 1 to 99
  bool lastTwoSeasons = false;   // "Only last 2 seasons games."
  bool atLeast = true;           // "Show only if the teams have had the numbers of games and at least 6 games h2h"
  bool strictlyBefore = false;   // the example's cut
};

struct OddsAverageRun {
  int listed = 0;  // games of the period before the loop
  int rated = 0;   // rows the loop reached
  bool stopped = false;
};

// The 51 fields of the export, in its order: of the form and meeting
// figures the three results only, of the true ones all nine lines.
inline constexpr std::array<std::string_view, 51> kVinsalExportFields = {
    "league",     "datamecic",  "etapa",      "txtechipa1", "gamesh",     "txtechipa2", "gamesa",
    "result",     "winh",       "drawh",      "losth",      "wina",       "drawa",      "losta",
    "avgh",       "avgd",       "avga",       "probh",      "probd",      "proba",      "oddsh",
    "oddsd",      "oddsa",      "gamesh2h",   "h2hh",       "h2hd",       "h2ha",       "h2hprobh",
    "h2hprobd",   "h2hproba",   "h2hoddsh",   "h2hoddsd",   "h2hoddsa",   "avgtrueh",   "avgtrued",
    "avgtruea",   "avgtrueo15", "avgtrueu15", "avgtrueo25", "avgtrueu25", "avgtrueo35", "avgtrueu35",
    "oddstrueh",  "oddstrued",  "oddstruea",  "oddstrueo1", "oddstrueu1", "oddstrueo2", "oddstrueu2",
    "oddstrueo3", "oddstrueu3"};

// The nine true prices and the bookmaker's price of each one's own market:
// 1X2 with `cotaa`, `cotae`, `cotad`, each over/under line with its own
// line's price (1.5 `cotao1`/`cotau1`, 2.5 `cotao`/`cotau`, 3.5
// `cotao3`/`cotau3`).
struct TrueOddsPrice {
  std::string_view trueOdds, offered;
};
inline constexpr std::array<TrueOddsPrice, 9> kTrueOddsPrices = {{{"oddstrueh", "cotaa"},
                                                                  {"oddstrued", "cotae"},
                                                                  {"oddstruea", "cotad"},
                                                                  {"oddstrueo1", "cotao1"},
                                                                  {"oddstrueu1", "cotau1"},
                                                                  {"oddstrueo2", "cotao"},
                                                                  {"oddstrueu2", "cotau"},
                                                                  {"oddstrueo3", "cotao3"},
                                                                  {"oddstrueu3", "cotau3"}}};

// How `frmvinsal` paints a true price: above the offered price (green
// RGB(182,250,131)), not above it (orange RGB(250,167,131)), or not at all
// when the game has no price for that market (0 or 1).
enum class TrueOddsMark { None, Above, NotAbove };
inline TrueOddsMark trueOddsMark(double trueOdds, double offered) {
  if (offered <= 1) return TrueOddsMark::None;
  return trueOdds > offered ? TrueOddsMark::Above : TrueOddsMark::NotAbove;
}

// Fills `rows` (an empty memory table of `vinsal`'s layout, CustomerRows), or
// rewrites `vinsal` itself in one go.
OddsAverageRun oddsAverage(football::MatchIndex& index, const Table& matches, const Table& leagues,
                           const OddsAverageOptions& options, CustomerRows& rows, const RowPoll& poll = {});
OddsAverageRun oddsAverage(football::MatchIndex& index, const Table& matches, const Table& leagues,
                           const OddsAverageOptions& options, Table& vinsal, const RowPoll& poll = {});

}  // namespace zelkor::privatescreens
