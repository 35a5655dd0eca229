#pragma once
// Similar-match statistics by market (`similargames`, `calculstats`,
// `calculstatscs`): for one game of the live list, among its league's
// earlier games whose two ratings lie within a band of the game's
// (history.h), how many there are (`games0`), how many stood at the
// game's score at its minute (`games1`, the sample), and how those went
// on: home win, draw, away win, over and under a line (with a goal
// handicap), each side scoring next within a few minutes, and the three
// likeliest final scores; each count turned into a share, calculated odds
// or the count itself as the grid's text.
//
//   live::LiveStatsOptions o = panel.read();
//   live::LiveGameFigures f = live::gameFigures(engine.history(), input, o);
//   live::writeFigures(meciurilive, fields, rec, f);
//
// One pass over the league's games inside the band counts the sample, the
// markets and the final scores together; the source "all games if too
// few" counts once more over the whole league.
//
// The score of a past game at minute k is its goals in minutes 1 to k
// ("D" two goals), the whole match from k = 90 on and none for k <= 0. The
// sample by mode: "FT", "After .... min." and "HT" the games at the live
// score s1-s2 at the live minute m; "FT if H scores next ... min" those at
// s1+1 - s2 at m+N, "FT if A ..." at s1 - s2+1. The result markets judge
// the final score (the first three modes), the score at m+N ("After") or
// at N ("HT"), the handicap goals added to each side and to the total.
// The next-goal markets and the final scores read the games at s1-s2 at
// m: a side scores next when its first goal after m falls within m+1 to
// m+n+1 and the other side has none up to that minute (a shared minute
// counts for neither).
//
// Shares: 100 × count / sample. In the two "scores next" modes the sample
// counts other games than the ones the next-goal markets and the final
// scores look at, so those take the games at s1-s2 at m as their base:
// their shares stay within 100 % and their odds at 1 or above.

#include <array>
#include <string>
#include <string_view>

#include "data/table.h"
#include "football/scoregrid.h"
#include "live/history.h"
#include "live/livetables.h"
#include "platform/date.h"

namespace zelkor::live {

enum class StatsMode { FullTime = 1, HomeScoresNext = 2, AwayScoresNext = 3, After = 4, AtMinute = 5 };
enum class StatsDisplay { Percent = 1, Odds = 2, Count = 3 };
enum class StatsSource { EloBand = 1, WholeLeague = 2, WholeLeagueIfFew = 3 };

// The band that takes every game of a league.
inline constexpr double kWholeLeagueBand = 5000;

// The markets in the order of their boxes and of the types 1 to 7.
enum class Market { HomeWin, Draw, AwayWin, Over, Under, HomeNext, AwayNext };
inline constexpr int kMarkets = 7;

// The panel's values as the refresh reads them (their list positions).
struct LiveStatsOptions {
  int band = 100;  // spnELO, B
  StatsSource source = StatsSource::EloBand;  // Optsource
  int enoughGames = 100;                      // spnenoughgames
  StatsMode mode = StatsMode::FullTime;       // optstats
  int modeMinutes = 90;                       // spnminute, N
  StatsDisplay display = StatsDisplay::Odds;  // opttypestats
  int handicap = 1;     // cmbhandicap, 1 "No handicap" to 17 "A +4"
  int line = 3;         // cmboverunder, 1 "0.5" to 5 "4.5"
  int nextMinutes = 10;  // spnnextmin, n
  std::array<bool, kMarkets> markets = {true, true, true, true, true, true, true};  // chkhome .. chkawayscore
  bool correctScores = false;  // chkcorrectscore
  bool highlight = true;       // chkhighlight
  int highlightShare = 10;     // spnhighlight, T
  int highlightSample = 100;   // spnhighlighted, Q
};

// The goals a handicap entry adds to each side: 2-5 "H -1".."H -4", 6-9
// "H +1".."H +4", 10-13 "A -1".."A -4", 14-17 "A +1".."A +4".
struct Handicap {
  int home = 0, away = 0;
};
Handicap handicapOf(int entry);
// The over/under line of an entry: 1 gives 0.5, ... 5 gives 4.5.
double lineOf(int entry);
// The band a source starts from: 5000 for "From all games in the same
// league", else B.
double startBand(const LiveStatsOptions& o);

// One game of the list as the refresh hands it over.
struct LiveGameInput {
  std::string code;        // codmeci
  double homeElo = 0;      // elohomeo, moved by form and red cards
  double awayElo = 0;
  int s1 = 0, s2 = 0;      // the score now
  int minute = 0;          // 0 before kick-off ... 45 half time ... 91 finished
  Date day;                // datameci: the history ends before it
};

// The counts of one pass at one band.
struct LiveCounts {
  int games0 = 0;  // the league's games inside the band
  int games1 = 0;  // the sample (market type 0)
  int atScore = 0;  // of them at s1-s2 at m: the base of next goals and final scores
  std::array<int, kMarkets> markets{};
  // The final scores of the games at s1-s2 at m with at most four goals a
  // side (five or more never take a place).
  football::ScoreGrid finals;
};
LiveCounts countGames(LiveHistory& history, const LiveGameInput& in, const LiveStatsOptions& o, double band);

// The "zero text": 0 with two decimals in six characters.
inline constexpr std::string_view kZeroText = "  0.00";

struct MarketFigure {
  int count = 0;
  double share = 0;  // percent of its base
  double odds = 0;   // 100 / share; 0 for no share
  std::string text = std::string(kZeroText);
};

struct LiveGameFigures {
  int games0 = 0, games1 = 0;
  bool wholeLeague = false;  // selectat2: source 3 took the whole league
  int atScore = 0;           // the base of next goals and final scores
  std::array<MarketFigure, kMarkets> markets;
  std::string correctScores;  // correctsco; empty unless asked and games1 > 0
  bool highlightHome = false, highlightAway = false;
  const MarketFigure& operator[](Market m) const { return markets[size_t(m)]; }
};

// One game's figures (the refresh's steps for a recomputed game).
LiveGameFigures gameFigures(LiveHistory& history, const LiveGameInput& in, const LiveStatsOptions& o);
// The figures of a game the refresh does not recompute: zero texts, no
// odds, no scores, no highlight.
LiveGameFigures zeroFigures(int games0 = 0, int games1 = 0);
// games0, games1, selectat2, the calculated odds, the seven market texts,
// correctsco, highlighth and highlighta of record `rec`.
void writeFigures(Table& games, const LiveFields& f, int rec, const LiveGameFigures& figures);

// ---- texts ----
// v right-aligned in `width` with `decimals` places, fewer decimals when it
// needs the room; a whole part wider than `width` is written whole, never
// as asterisks.
std::string figureText(double v, int width, int decimals);
// A market's text by display: the share or the odds in six characters with
// two decimals, or the count in four.
std::string marketText(StatsDisplay d, int count, double share, double odds);
// share = 100 × count / base (0 for no base); odds = 100 / share (0 for 0).
MarketFigure marketFigure(StatsDisplay d, int count, int base);
// The three places of a final-score count: "1-0( 25.00)  2-1( 12.50)  (  0.00)".
// Of equal counts the score met first (0-0, 0-1, ... 4-4) keeps its place.
std::string correctScoreText(const football::ScoreGrid& finals, int base, StatsDisplay d);

}  // namespace zelkor::live
