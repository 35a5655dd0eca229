#include "tables/scorepatterns.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text.h"
#include "tables/statistictables.h"

namespace zelkor::tables {

// ---- list texts ----

namespace {

int digitAt(std::string_view s, size_t at) {
  return at < s.size() && s[at] >= '0' && s[at] <= '9' ? s[at] - '0' : -1;
}

std::optional<football::Sign> signOf(char c) {
  switch (c) {
    case '1': return football::Sign::Home;
    case 'X': return football::Sign::Draw;
    case '2': return football::Sign::Away;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<CorrectScore> correctScoreOf(std::string_view text) {
  const std::string_view t = text::trim(text);
  const int a = digitAt(t, 0), b = digitAt(t, 4);
  if (a < 0 || b < 0) return std::nullopt;
  return CorrectScore{a, b};
}

std::optional<int> goalDifferenceOf(std::string_view text) {
  const std::string_view t = text::trim(text);
  // "  0" trims to the number alone.
  if (t == "0") return 0;
  const int d = digitAt(t, 2);
  if (d < 0 || (t[0] != '+' && t[0] != '-')) return std::nullopt;
  return t[0] == '-' ? -d : d;
}

std::optional<HalfTimeFullTime> halfTimeFullTimeOf(std::string_view text) {
  const std::string_view t = text::trim(text);
  if (t.size() < 3) return std::nullopt;
  const auto half = signOf(t[0]), full = signOf(t[2]);
  if (!half || !full) return std::nullopt;
  return HalfTimeFullTime{*half, *full};
}

std::optional<double> goalLineOf(std::string_view text) {
  const std::string t(text::trim(text));
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  const double line = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || line < 0) return std::nullopt;
  return line;
}

std::string differenceCaption(int difference) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%10d", difference);
  return buf;
}

// ---- a kind's test of a game ----

std::optional<GamePattern> GamePattern::of(const StatisticOptions& o) {
  GamePattern p;
  p.kind = o.kind;
  p.half = o.half;
  switch (o.kind) {
    case StatisticKind::CorrectScore: {
      const auto s = correctScoreOf(o.cmbscore);
      if (!s) return std::nullopt;
      p.score = *s;
      break;
    }
    case StatisticKind::GoalDifference: {
      const auto d = goalDifferenceOf(o.cmbdifference);
      if (!d) return std::nullopt;
      p.difference = *d;
      break;
    }
    case StatisticKind::HalfTimeFullTime: {
      const auto first = halfTimeFullTimeOf(o.cmbhtft);
      if (!first) return std::nullopt;
      p.first = *first;
      // The same pattern twice counts each game once.
      if (const auto second = halfTimeFullTimeOf(o.cmbhtft2); second && *second != *first) p.second = second;
      break;
    }
    case StatisticKind::Over:
    case StatisticKind::Under: {
      const auto l = goalLineOf(o.cmbOver);
      if (!l) return std::nullopt;
      p.line = *l;
      break;
    }
    default: break;
  }
  return p;
}

int GamePattern::hits(const Table& games, const ScoreFields& f, int rec, football::Side side) const {
  using football::isHalfTimeFullTime;
  switch (kind) {
    case StatisticKind::CorrectScore: {
      const football::Score s = periodGoals(games, f, rec, half);
      return football::isCorrectScore(s, score.home, score.away) ? 1 : 0;
    }
    case StatisticKind::GoalDifference:
      return football::goalDifference(periodGoals(games, f, rec, half), side) == difference ? 1 : 0;
    case StatisticKind::HalfTimeFullTime: {
      // Judged on the half-time and full-time scores, whatever the period.
      const football::Score ht = halfTime(games, f, rec), ft = fullTime(games, f, rec);
      return (isHalfTimeFullTime(ht, ft, first.half, first.full) ? 1 : 0) +
             (second && isHalfTimeFullTime(ht, ft, second->half, second->full) ? 1 : 0);
    }
    case StatisticKind::Over: return football::isOver(periodGoals(games, f, rec, half), line) ? 1 : 0;
    case StatisticKind::Under: return football::isUnder(periodGoals(games, f, rec, half), line) ? 1 : 0;
    default: break;
  }
  return 1;
}

}  // namespace zelkor::tables
