#pragma once
// The first-goal window filter (`frmquilp`; zzcalculatequilp): the played
// games of the screen's past seasons whose first goal fell in a window of
// minutes, by either side or the side named, with how they went on; one
// row of `quilp` per kept game and the figures of the statistics panel:
//
//   FirstGoalOptions o;
//   o.scope = LeagueScope::of(code, state);
//   o.first = 1; o.last = 15;
//   FirstGoalRun run = firstGoalWindow(index, meciuri, campionate, o, *quilp, status);
//   run.figures.count(FirstGoalFigure::Home) ...
//
// One run:
// 1. candidates, from the match index's league-season groups merged in
//    record order: seasons 5 to 19 for the first two divisions of the
//    countries "01" to "05", 10 to 19 for every other league, nothing from
//    season 20 on (constants of the screen); with `ranks`, `place1` and
//    `place2` (as numbers, an empty place 0) inside their windows; then
//    the scope, the chosen team on either side (none: every team),
//    played games only, countries "90" and "95" out, and the goal strings
//    adding up to the score;
// 2. per game: H1, A1 the first minutes with a goal of each side (none:
//    100); F the smaller ("H or  A"), H1 when H1 <= A1 ("H"), A1 when
//    A1 <= H1 ("A"), else 100; kept when first <= F <= last (a goalless
//    game never is); with `scoreAt` the goals up to `scoreMinute` must be
//    `score1`-`score2`; the next goal after R (the score minute, else F)
//    to 90: home when only the home side or it earlier, away otherwise,
//    none when neither side scored again;
// 3. the kept games' rows (the match fields, `codsteag`, `datamecic`,
//    `elodiff`, `formadif`, `result`, `league`) in one rewrite, and the
//    counts of every label of the panel over them.
// The run cannot be stopped; `status` hears the stage captions and
// "Processing.... game no.     7" per game.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "data/table.h"
#include "football/matchindex.h"
#include "private/customertable.h"
#include "private/leaguescope.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view quilp = "quilp";
}  // namespace tbl

// The match fields the screen reads and shows, then its own.
Schema quilpSchema();

// `optteam`: "H or  A", "H", "A".
enum class FirstScorer { Either, Home, Away };

struct FirstGoalOptions {
  LeagueScope scope = LeagueScope::allLeagues();
  std::string team;  // a team code of `cmbteam`; empty "All teams"
  FirstScorer scorer = FirstScorer::Either;
  int first = 1, last = 15;  // `spnmin1`, `spnmin2`
  bool scoreAt = false;      // "Then score is"
  int score1 = 0, score2 = 0, scoreMinute = 90;
  bool ranks = false;  // "Teams rank"
  int homeRankFrom = 1, homeRankTo = 24, awayRankFrom = 1, awayRankTo = 24;
};

// The labels of the statistics panel, in the panel's order.
enum class FirstGoalFigure {
  Home, Draw, Away, HomeHt, DrawHt, AwayHt,
  Under05, Under15, Under25, Under35, Under45, Over05, Over15, Over25, Over35, Over45,
  Under15Ht, Under25Ht, Over15Ht, Over25Ht,
  Cs10, Cs20, Cs21, Cs30, Cs31, Cs32, Cs01, Cs02, Cs12, Cs03, Cs13, Cs23, Cs00, Cs11, Cs22, Cs33,
  CsOther, BothScore, NextHome, NextAway
};
inline constexpr int kFirstGoalFigures = 40;

struct FirstGoalLabel {
  std::string_view name;         // `lblhome`
  std::string_view text;         // "Home win: "
  std::string_view placeholder;  // before the first run: "Home win:  999 (100%)"
};
const FirstGoalLabel& firstGoalLabel(FirstGoalFigure f);

struct FirstGoalFigures {
  int total = 0;
  std::array<int, kFirstGoalFigures> counts{};
  int count(FirstGoalFigure f) const { return counts[size_t(f)]; }
  double percent(FirstGoalFigure f) const { return total == 0 ? 0.0 : 100.0 * count(f) / total; }
};

// A label's caption: its text, the count right-aligned in five characters
// (a larger count written whole), " (", the percentage in five with two
// decimals, "%)".
std::string firstGoalCaption(FirstGoalFigure f, const FirstGoalFigures& figures);
// "Statistics: " + the count in five + " games.".
std::string totalGamesCaption(int total);

// The colour band of a percentage: below 50 plain black, then from 50,
// 60 and 70 yellow, orange and green, bold.
enum class FigureBand { Plain, Yellow, Orange, Green };
inline FigureBand figureBand(double p) {
  return p >= 70 ? FigureBand::Green : p >= 60 ? FigureBand::Orange : p >= 50 ? FigureBand::Yellow : FigureBand::Plain;
}

struct FirstGoalRun {
  int candidates = 0;  // games after the thinning, before the per-game loop
  FirstGoalFigures figures;
};

using StatusSink = std::function<void(const std::string&)>;

// Fills `rows` (an empty memory table of `quilp`'s layout), or rewrites
// `quilp` itself in one go.
FirstGoalRun firstGoalWindow(football::MatchIndex& index, const Table& matches, const Table& leagues,
                             const FirstGoalOptions& options, CustomerRows& rows, const StatusSink& status = {});
FirstGoalRun firstGoalWindow(football::MatchIndex& index, const Table& matches, const Table& leagues,
                             const FirstGoalOptions& options, Table& quilp, const StatusSink& status = {});

// The teams of `cmbteam` under the league `cod`: the records of `echipe`,
// in record order, whose code begins with the league's country and whose
// `sezoane` holds the league's division digit at position 19.
struct TeamChoice {
  std::string code, name;  // name trimmed
};
std::vector<TeamChoice> firstGoalTeams(const Table& teams, std::string_view cod);

}  // namespace zelkor::privatescreens
