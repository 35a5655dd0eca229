#pragma once
// Market outcomes of a score (score.h): the result sign, the win, draw or
// loss of a side, over and under a goal line, both teams scored, a side
// scored or conceded, the correct score, the goal difference and half
// time/full time. Every page that judges a market on a game asks these,
// so that "over 2.5" or "GG" means one thing across the program.
//
// Goal lines are half goals (0.5, 1.5, ...): a total is over a line when
// it exceeds it and under when it stays below; no count equals a line.

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "data/table.h"
#include "football/counting.h"
#include "football/score.h"

namespace zelkor::football {

// ---- goals by period ----
// The goals of a half from a game's full-time and half-time scores: the
// first half is the half-time score, the second what full time added.
inline Score goalsInPeriod(Score fullTime, Score halfTime, Half half) {
  switch (half) {
    case Half::First: return halfTime;
    case Half::Second: return {fullTime.home - halfTime.home, fullTime.away - halfTime.away};
    case Half::Whole: break;
  }
  return fullTime;
}

// ---- result ----
// 1 X 2: the home side won, drew, the away side won. The sign of two
// counts, home first, serves a caller that keeps a score in a struct of
// its own.
enum class Sign { Home, Draw, Away };
inline constexpr Sign resultSign(double home, double away) {
  switch (resultFrom(home, away)) {
    case SideResult::Won: return Sign::Home;
    case SideResult::Drawn: return Sign::Draw;
    case SideResult::Lost: break;
  }
  return Sign::Away;
}
inline constexpr Sign resultSign(Score s) { return resultSign(s.home, s.away); }

inline SideResult sideResult(Score s, Side side) { return resultFrom(s.of(side), s.against(side)); }

// The favourite of a match by its win prices: the side with the lower
// price; of equal prices the home side. The draw price plays no part.
inline Side favouriteSide(double homeWinPrice, double awayWinPrice) {
  return homeWinPrice <= awayWinPrice ? Side::Home : Side::Away;
}

// The side's count minus its opponent's.
inline double goalDifference(Score s, Side side) { return s.of(side) - s.against(side); }

// ---- goal lines ----
// A goal count (the match total, or one side's) above or below a line.
// A count read as a fraction (a stored number, expected goals) is judged
// against the half-goal line too: 2.7 is over 2.5, 2.3 under it.
inline constexpr bool isOver(double goals, double line) { return goals > line; }
inline constexpr bool isUnder(double goals, double line) { return goals < line; }
inline bool isOver(Score s, double line) { return isOver(s.total(), line); }
inline bool isUnder(Score s, double line) { return isUnder(s.total(), line); }
// The lines of the standard over/under markets, in their order.
inline constexpr double kGoalLines[] = {0.5, 1.5, 2.5, 3.5, 4.5};

// Both sides scored ("GG"; its negation "NG"), from the two counts.
inline constexpr bool bothScored(double home, double away) { return home > 0 && away > 0; }

// ---- handicaps and lines in half goals ----
// A handicap or a goal line as a whole number of half goals (+1.5 is 3,
// -0.5 is -1, a line of 2.0 is 4): a count compared with it in half goals
// never becomes a draw or an exact line by rounding.
inline int halfGoals(double goals) { return int(std::lround(goals * 2)); }

// The side's result once `handicap` half goals are added to its count.
inline SideResult handicapResult(Score s, Side side, int handicap) {
  return resultFrom(2 * s.of(side) + handicap, 2 * s.against(side));
}

// A goal count (a side's, its opponent's or the total, as the caller
// chooses) against a line of half goals.
enum class LineOutcome { Under, Exactly, Over };
inline LineOutcome lineOutcome(double goals, int line) {
  const double g = 2 * goals;
  return g > line ? LineOutcome::Over : g == line ? LineOutcome::Exactly : LineOutcome::Under;
}

// ---- conditions on a pair of counts ----
// The sixteen conditions of the half-time/full-time and half-by-half
// lists, on the home count a and the away count b of a past game (never
// mirrored for the side a team played on): 1 "1", 2 "X", 3 "2", 4 "1X",
// 5 "12", 6 "X2", 7-11 "O0.5" to "O4.5" on a + b, 12-16 "U0.5" to "U4.5".
inline constexpr int kPairConditions = 16;
inline constexpr std::array<std::string_view, kPairConditions> kPairConditionItems = {
    "1", "X", "2", "1X", "12", "X2", "O0.5", "O1.5", "O2.5", "O3.5", "O4.5", "U0.5", "U1.5", "U2.5", "U3.5", "U4.5"};
// A position outside 1-16 holds for no pair.
bool pairCondition(int position, double a, double b);

// ---- early-alert conditions ----
// The nine conditions of an early alert on a team's past game, numbered
// 1 won, 2 draw, 3 lost, 4 over, 5 under, 6 scored, 7 conceded, 8 both
// teams scored, 9 not both, each with its list of variants (the position
// of the chosen item, 1-based), judged on the team's goals t and its
// opponent's o. Won and lost: 1 the result, 2 its negation, 3-6 by
// exactly 1 to 4 goals, 7-9 by at least 2 to 4; draw: 1 level, 2 not;
// over and under: t + o reaches the variant / stays below it (2.5 is
// variant 3); scored and conceded (of o): 1 some, 2 none, 3-6 exactly 1
// to 4, 7-9 more than 1 to 3; both scored and not both: variant 1 only.
// A variant its list lacks counts nothing, but over and under apply
// their rule to any number (over 0 counts every game, under 0 none). A
// condition outside 1-9 holds for nothing.
inline constexpr int kAlertConditions = 9;
bool alertVariantHolds(int condition, int variant, int t, int o);

// ---- streak outcomes ----
// The seventeen outcomes of the advanced streak filter's list, numbered
// from 1 as it shows them, each judged on a team's goals t and its
// opponent's o for one owner: "Team" from the team's side, "Opponent"
// from the opponent's (its "Won" is the team's defeat), "Game" from the
// team's side for the results, scored and conceded, and on the match
// total for the goal lines. "GG" and "NG" look at both counts whatever
// the owner.
enum class StreakOwner { Game = 1, Team = 2, Opponent = 3 };
inline constexpr int kStreakOutcomes = 17;
struct StreakOutcome {
  enum class Kind { Won, Draw, Lost, Scored, Conceded, Over, Under, BothScored, NotBothScored };
  std::string_view item;
  Kind kind;
  double line = 0;  // Over and Under only
};
inline constexpr std::array<StreakOutcome, kStreakOutcomes> kStreakOutcomeTable = {{
    {"Won", StreakOutcome::Kind::Won},
    {"Draw", StreakOutcome::Kind::Draw},
    {"Lost", StreakOutcome::Kind::Lost},
    {"Scored", StreakOutcome::Kind::Scored},
    {"Conceded", StreakOutcome::Kind::Conceded},
    {"O 2.5", StreakOutcome::Kind::Over, 2.5},
    {"U 2.5", StreakOutcome::Kind::Under, 2.5},
    {"GG", StreakOutcome::Kind::BothScored},
    {"NG", StreakOutcome::Kind::NotBothScored},
    {"O 0.5", StreakOutcome::Kind::Over, 0.5},
    {"U 0.5", StreakOutcome::Kind::Under, 0.5},
    {"O 1.5", StreakOutcome::Kind::Over, 1.5},
    {"U 1.5", StreakOutcome::Kind::Under, 1.5},
    {"O 3.5", StreakOutcome::Kind::Over, 3.5},
    {"U 3.5", StreakOutcome::Kind::Under, 3.5},
    {"O 4.5", StreakOutcome::Kind::Over, 4.5},
    {"U 4.5", StreakOutcome::Kind::Under, 4.5},
}};
// Whether outcome `position` (1-17) holds for the owner; nullopt for a
// position outside the list.
inline std::optional<bool> streakOutcomeHolds(int position, StreakOwner owner, double t, double o) {
  if (position < 1 || position > kStreakOutcomes) return std::nullopt;
  const StreakOutcome& e = kStreakOutcomeTable[size_t(position - 1)];
  const double a = owner == StreakOwner::Opponent ? o : t, b = owner == StreakOwner::Opponent ? t : o;
  const double counted = owner == StreakOwner::Game ? t + o : a;
  using K = StreakOutcome::Kind;
  switch (e.kind) {
    case K::Won: return a > b;
    case K::Draw: return a == b;
    case K::Lost: return a < b;
    case K::Scored: return a > 0;
    case K::Conceded: return b > 0;
    case K::Over: return counted > e.line;
    case K::Under: return counted < e.line;
    case K::BothScored: return bothScored(t, o);
    case K::NotBothScored: return !bothScored(t, o);
  }
  return std::nullopt;
}

// ---- who scored first ----
// Whether a game has minute data: its `mgol` is not "1".
bool hasMinuteData(std::string_view mgol);
// First goals of both sides in one minute: the home side's counts first
// (the goal order's rule), or neither side scored first.
enum class SameMinute { HomeSide, Neither };
// The side that scored first by the goal strings ("1" and "D" minutes)
// within minutes `from` to `to`; none when no goal fell there, or when
// both first goals share a minute under SameMinute::Neither.
std::optional<Side> firstScorer(std::string_view mgolh, std::string_view mgola, SameMinute tie, int from = 1,
                                int to = 90);

// ---- who scored ----
inline bool bothScored(Score s) { return bothScored(s.home, s.away); }
inline bool scored(Score s, Side side) { return s.of(side) > 0; }
inline bool conceded(Score s, Side side) { return s.against(side) > 0; }

// ---- exact outcomes ----
inline bool isCorrectScore(Score s, int home, int away) { return s.home == home && s.away == away; }
// The sign at half time and the sign at full time.
inline bool isHalfTimeFullTime(Score half, Score full, Sign atHalf, Sign atFull) {
  return resultSign(half) == atHalf && resultSign(full) == atFull;
}

// ---- the seven standard markets (StandardMarketIndex) ----
// Numbered as the yield table, the upcoming page's yield column and the
// stored options number them: 1 the team wins, 2 draw, 3 the team loses,
// 4 over 2.5 goals, 5 under 2.5, 6 both teams score, 7 not both. Judged
// on the full-time score from the side of the team the bet is about.
enum class StandardMarket { Won = 1, Draw, Lost, Over25, Under25, BothScore, NotBothScore };
inline constexpr int kStandardMarkets = 7;
inline constexpr std::array<StandardMarket, kStandardMarkets> kAllStandardMarkets = {
    StandardMarket::Won,     StandardMarket::Draw,      StandardMarket::Lost,        StandardMarket::Over25,
    StandardMarket::Under25, StandardMarket::BothScore, StandardMarket::NotBothScore};

struct StandardMarketInfo {
  std::string_view listText;   // the market lists' item: "Won", "Over 2.5" ...
  std::string_view homeOdds;   // the odds field of the team's price when it plays at home
  std::string_view awayOdds;   // ... and away
  std::string_view yieldField; // its column of the yield table
  std::string_view header;     // that column's grid header
};
const StandardMarketInfo& standardMarketInfo(StandardMarket m);
// Index 1 to 7; nullopt for any other number.
std::optional<StandardMarket> standardMarketAt(int index);
inline int indexOf(StandardMarket m) { return int(m); }

// A bet on `m` for the team on `side` won with the full-time score `s`.
inline bool standardMarketWon(StandardMarket m, Score s, Side side) {
  switch (m) {
    case StandardMarket::Won: return sideResult(s, side) == SideResult::Won;
    case StandardMarket::Draw: return sideResult(s, side) == SideResult::Drawn;
    case StandardMarket::Lost: return sideResult(s, side) == SideResult::Lost;
    case StandardMarket::Over25: return isOver(s, 2.5);
    case StandardMarket::Under25: return isUnder(s, 2.5);
    case StandardMarket::BothScore: return bothScored(s);
    case StandardMarket::NotBothScore: return !bothScored(s);
  }
  return false;
}

// The team's price on each standard market, read from a table with the
// match record's odds fields (`meciuri`, a copy of it) through its
// columns, resolved once: valid while the table gains no records.
class StandardMarketPrices {
 public:
  explicit StandardMarketPrices(const Table& matches);
  double price(int rec, StandardMarket m, Side teamSide) const {
    const auto& c = columns_[size_t(int(m) - 1)];
    return (teamSide == Side::Home ? c[0] : c[1])[rec - 1];
  }

 private:
  std::array<std::array<NumberColumn, 2>, kStandardMarkets> columns_{};
};

// ---- the fifteen side markets (the customer screens' market lists) ----
// The three results from the team's side, over and under 0.5 to 4.5
// goals, both teams score and not, numbered as the lists show them:
// 1 "Won", 2 "Draw", 3 "Lost", 4 "Over 0.5", 5 "Under 0.5", ... 8 "Over
// 2.5", 9 "Under 2.5", ... 13 "Under 4.5", 14 "GG", 15 "NG". "Won" and
// "Lost" take the price of the team's own win and of its opponent's
// (`cotaa` and `cotad` swapped for an away team); the others one price
// for both sides. The shorter lists are subsets of it (kFiveSideMarkets,
// kSevenSideMarkets), so one table serves every screen.
enum class SideMarket {
  Won = 1, Draw, Lost, Over05, Under05, Over15, Under15, Over25, Under25, Over35, Under35, Over45, Under45,
  BothScore, NotBothScore
};
inline constexpr int kSideMarkets = 15;

struct SideMarketInfo {
  std::string_view listText;  // "Won", "Over 0.5" ...
  std::string_view homeOdds;  // the price field when the team plays at home
  std::string_view awayOdds;  // ... and away
};
const SideMarketInfo& sideMarketInfo(SideMarket m);
// Position 1 to 15; nullopt for any other number.
std::optional<SideMarket> sideMarketAt(int position);
inline int positionOf(SideMarket m) { return int(m); }
// Every market in list order, and the lists of the first screens.
const std::array<SideMarket, kSideMarkets>& allSideMarkets();
inline constexpr std::array<SideMarket, 5> kFiveSideMarkets = {SideMarket::Won, SideMarket::Draw, SideMarket::Lost,
                                                               SideMarket::Over25, SideMarket::Under25};
inline constexpr std::array<SideMarket, 7> kSevenSideMarkets = {
    SideMarket::Won, SideMarket::Draw, SideMarket::Lost, SideMarket::Over25, SideMarket::Under25,
    SideMarket::BothScore, SideMarket::NotBothScore};
// The standard market of the same bet (the seven of kSevenSideMarkets);
// nullopt for the other goal lines.
std::optional<StandardMarket> standardMarketOf(SideMarket m);

// A bet on `m` for the team on `side` won with the full-time score `s`.
inline bool sideMarketWon(SideMarket m, Score s, Side side) {
  switch (m) {
    case SideMarket::Won: return sideResult(s, side) == SideResult::Won;
    case SideMarket::Draw: return sideResult(s, side) == SideResult::Drawn;
    case SideMarket::Lost: return sideResult(s, side) == SideResult::Lost;
    case SideMarket::Over05: return isOver(s, kGoalLines[0]);
    case SideMarket::Under05: return isUnder(s, kGoalLines[0]);
    case SideMarket::Over15: return isOver(s, kGoalLines[1]);
    case SideMarket::Under15: return isUnder(s, kGoalLines[1]);
    case SideMarket::Over25: return isOver(s, kGoalLines[2]);
    case SideMarket::Under25: return isUnder(s, kGoalLines[2]);
    case SideMarket::Over35: return isOver(s, kGoalLines[3]);
    case SideMarket::Under35: return isUnder(s, kGoalLines[3]);
    case SideMarket::Over45: return isOver(s, kGoalLines[4]);
    case SideMarket::Under45: return isUnder(s, kGoalLines[4]);
    case SideMarket::BothScore: return bothScored(s);
    case SideMarket::NotBothScore: return !bothScored(s);
  }
  return false;
}

// The team's price on each side market, read through the table's columns
// resolved once (as StandardMarketPrices): valid while the table gains no
// records.
class SideMarketPrices {
 public:
  explicit SideMarketPrices(const Table& matches);
  double price(int rec, SideMarket m, Side teamSide) const {
    const auto& c = columns_[size_t(int(m) - 1)];
    return (teamSide == Side::Home ? c[0] : c[1])[rec - 1];
  }

 private:
  std::array<std::array<NumberColumn, 2>, kSideMarkets> columns_{};
};

// ---- the odds filters' markets ----
// The sixteen positions of an odds filter's list and the match record's
// price field of each, in the order of a reference game's prices (the
// advanced goals window's `vpgameodds` holds positions 2 to 16): 1 no
// filter, 2 home win, 3 draw, 4 away win, 5 over 2.5, 6 under 2.5, 7 GG,
// 8 NG, 9-16 over and under 0.5, 1.5, 3.5 and 4.5. The Goals page's and
// the advanced goals window's odds filters read it.
inline constexpr int kOddsFilterPositions = 16;
inline constexpr std::array<std::string_view, kOddsFilterPositions> kOddsFilterFields = {
    "",       "cotaa",  "cotae",  "cotad",  "cotao",  "cotau",  "gg",     "ng",
    "cotao0", "cotau0", "cotao1", "cotau1", "cotao3", "cotau3", "cotao4", "cotau4"};
// The price field of a position; empty for 1 and outside 1-16.
inline std::string_view oddsFilterField(int position) {
  return position >= 1 && position <= kOddsFilterPositions ? kOddsFilterFields[size_t(position - 1)] : "";
}

// ---- score states before a window ----
// The 72 entries of the statistics' score-state list (the goals page's
// shorter state list is scorelines.h), numbered from 1 as the list
// shows them: leads, exact scores, draws, goal counts of a side, goal
// lines, both scored, and "Any score" last. Ten entries are divider
// lines; they keep no score (a divider can never be chosen).
inline constexpr int kScoreStateEntries = 72;
inline constexpr int kAnyScoreState = 72;
// The entry's caption ("1-0", "H leads 2", ...); a row of dashes for a
// divider; empty outside 1-72.
std::string_view scoreStateCaption(int entry);
bool scoreStateIsDivider(int entry);
// The score h-a before a window opens fits the entry. False for a divider
// and for a number outside 1-72.
bool scoreStateKeeps(int entry, int h, int a);

}  // namespace zelkor::football
