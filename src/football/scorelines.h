#pragma once
// The lines an in-play market table counts, and the states a game can
// stand in at a minute, judged on the goals of each side up to that minute
// with the market outcomes of markets.h, so that "Over 2.5" or "Home 1
// ahead" mean here what they mean on every other page.
//
// A market line is read from its row label: "Home", "Draw", "Away",
// "Over x.5" / "Under x.5", "GG", "NG", "H +ng" / "A +ng" (won by exactly
// n goals), "DC 1X", "DC 12", "DC X2", "H Sco n" / "A Sco n" (that side
// has exactly n goals), "Other" (a side has more than four), and a correct
// score: any other label whose first and last characters are digits, the
// home goals first and the away goals last, whatever stands between.

#include <array>
#include <optional>
#include <string_view>

#include "football/markets.h"

namespace zelkor::football {

// ---- the lines of the market table ----
struct MarketLine {
  enum class Kind {
    Home, Draw, Away,
    Over, Under,              // `line` goals (0.5 ... 4.5)
    BothScore, NotBothScore,
    HomeBy, AwayBy,           // won by exactly `n` goals
    HomeOrDraw, HomeOrAway, DrawOrAway,
    CorrectScore,             // `n` home, `m` away
    OtherScore,               // a side has more than four
    HomeGoals, AwayGoals,     // that side has exactly `n`
  };
  Kind kind = Kind::Home;
  double line = 0;
  int n = 0;
  int m = 0;
};

// The line a row label names (trimmed, compared exactly); nullopt when it
// names none.
std::optional<MarketLine> marketLineOf(std::string_view label);

inline bool lineHolds(const MarketLine& l, Score s) {
  using K = MarketLine::Kind;
  switch (l.kind) {
    case K::Home: return resultSign(s) == Sign::Home;
    case K::Draw: return resultSign(s) == Sign::Draw;
    case K::Away: return resultSign(s) == Sign::Away;
    case K::Over: return isOver(s, l.line);
    case K::Under: return isUnder(s, l.line);
    case K::BothScore: return bothScored(s);
    case K::NotBothScore: return !bothScored(s);
    case K::HomeBy: return goalDifference(s, Side::Home) == l.n;
    case K::AwayBy: return goalDifference(s, Side::Away) == l.n;
    case K::HomeOrDraw: return resultSign(s) != Sign::Away;
    case K::HomeOrAway: return resultSign(s) != Sign::Draw;
    case K::DrawOrAway: return resultSign(s) != Sign::Home;
    case K::CorrectScore: return isCorrectScore(s, l.n, l.m);
    case K::OtherScore: return s.home > 4 || s.away > 4;
    case K::HomeGoals: return s.home == l.n;
    case K::AwayGoals: return s.away == l.n;
  }
  return false;
}

// ---- the state of a game at a minute ----
// The 22 entries of the state list, in list order (position 1 is
// Chosen: the score the user gives).
enum class ScoreState {
  Chosen = 1,
  HomeLeads, Level, AwayLeads,
  HomeAhead1, HomeAhead2, HomeAhead3,
  AwayAhead1, AwayAhead2, AwayAhead3,
  Over05, Under05, Over15, Under15, Over25, Under25, Over35, Under35, Over45, Under45,
  BothScored, NotBothScored,
};
inline constexpr int kScoreStates = 22;
// The list's captions: " Select", "Home leads", ... "GG", "NG".
extern const std::array<std::string_view, kScoreStates> kScoreStateCaptions;
// Position 1 to 22; Chosen for any other.
ScoreState scoreStateAt(int position);

// The game stands in `state` with `s` goals so far; `chosen` is the score
// the Chosen state asks for, and no other state reads it.
inline bool scoreStateHolds(ScoreState state, Score s, Score chosen) {
  using S = ScoreState;
  switch (state) {
    case S::Chosen: return isCorrectScore(s, int(chosen.home), int(chosen.away));
    case S::HomeLeads: return resultSign(s) == Sign::Home;
    case S::Level: return resultSign(s) == Sign::Draw;
    case S::AwayLeads: return resultSign(s) == Sign::Away;
    case S::HomeAhead1: return goalDifference(s, Side::Home) == 1;
    case S::HomeAhead2: return goalDifference(s, Side::Home) == 2;
    case S::HomeAhead3: return goalDifference(s, Side::Home) == 3;
    case S::AwayAhead1: return goalDifference(s, Side::Away) == 1;
    case S::AwayAhead2: return goalDifference(s, Side::Away) == 2;
    case S::AwayAhead3: return goalDifference(s, Side::Away) == 3;
    case S::Over05: return isOver(s, 0.5);
    case S::Under05: return isUnder(s, 0.5);
    case S::Over15: return isOver(s, 1.5);
    case S::Under15: return isUnder(s, 1.5);
    case S::Over25: return isOver(s, 2.5);
    case S::Under25: return isUnder(s, 2.5);
    case S::Over35: return isOver(s, 3.5);
    case S::Under35: return isUnder(s, 3.5);
    case S::Over45: return isOver(s, 4.5);
    case S::Under45: return isUnder(s, 4.5);
    case S::BothScored: return bothScored(s);
    case S::NotBothScored: return !bothScored(s);
  }
  return false;
}

}  // namespace zelkor::football
