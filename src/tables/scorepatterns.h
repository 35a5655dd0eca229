#pragma once
// The five score-pattern kinds of the statistic tables (correct score,
// goal difference, half-time/full-time, over and under a goal line): their
// parameters read from the texts of the sub-page's lists, and the test of
// one game, shared by the table and the team click.

#include <optional>
#include <string>
#include <string_view>

#include "data/table.h"
#include "football/markets.h"
#include "tables/clubgames.h"

namespace zelkor::tables {

enum class StatisticKind;
struct StatisticOptions;

// ---- the parameters, read from the list texts ----
// "a - b": a in the first character, b in the fifth.
struct CorrectScore {
  int home = 0, away = 0;
};
std::optional<CorrectScore> correctScoreOf(std::string_view text);
// "  0", "+ 1", "- 2": the third character of the trimmed text, negative
// after "-".
std::optional<int> goalDifferenceOf(std::string_view text);
// "1/X": the half-time sign, then the full-time one; nullopt for "-/-".
struct HalfTimeFullTime {
  football::Sign half = football::Sign::Home, full = football::Sign::Home;
  friend bool operator==(HalfTimeFullTime, HalfTimeFullTime) = default;
};
std::optional<HalfTimeFullTime> halfTimeFullTimeOf(std::string_view text);
// "2.5".
std::optional<double> goalLineOf(std::string_view text);
// The difference's caption: the number right-aligned in ten characters.
std::string differenceCaption(int difference);

// ---- a kind's test of a game ----
struct GamePattern {
  StatisticKind kind{};
  football::Half half = football::Half::Whole;  // the period of the goals
  CorrectScore score;
  int difference = 0;
  HalfTimeFullTime first;
  std::optional<HalfTimeFullTime> second;  // off, or the same as the first
  double line = 0;

  // The kind's parameters from the options' texts; nullopt when a text
  // the kind reads says nothing. Other kinds need none.
  static std::optional<GamePattern> of(const StatisticOptions& o);
  // The times game `rec`, played by a side on `side`, shows the pattern: 0
  // or 1, and for half-time/full-time one per pattern it meets. Kinds that
  // are no pattern count every game.
  int hits(const Table& games, const ScoreFields& f, int rec, football::Side side) const;
};

}  // namespace zelkor::tables
