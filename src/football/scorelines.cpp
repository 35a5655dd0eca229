/*
 * Turns what a market table shows into values the inline judges of the header can test: a row
 * label becomes a MarketLine, a list position a ScoreState. Both work on plain text or numbers and
 * keep no state. An unknown label gives nullopt, while an unknown position falls back to Chosen.
 */
#include "football/scorelines.h"

#include "platform/text.h"

namespace zelkor::football {

// The caption at index i belongs to position i + 1, so this order and the enumerators of
// ScoreState must change together: index 10, "Over 0.5", is position 11, Over05.
const std::array<std::string_view, kScoreStates> kScoreStateCaptions = {
    " Select",      "Home leads",   "Draw",         "Away leads",   "Home 1 ahead", "Home 2 ahead",
    "Home 3 ahead", "Away 1 ahead", "Away 2 ahead", "Away 3 ahead", "Over 0.5",     "Under 0.5",
    "Over 1.5",     "Under 1.5",    "Over 2.5",     "Under 2.5",    "Over 3.5",     "Under 3.5",
    "Over 4.5",     "Under 4.5",    "GG",           "NG"};

ScoreState scoreStateAt(int position) {
  return position >= 1 && position <= kScoreStates ? ScoreState(position) : ScoreState::Chosen;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "x.5" with one digit before the point: the line x.5.
std::optional<double> halfLine(std::string_view s) {
  // "2.5" gives 2.5, while "10.5" and "2.0" are refused.
  if (s.size() != 3 || !isDigit(s[0]) || s[1] != '.' || s[2] != '5') return std::nullopt;
  return (s[0] - '0') + 0.5;
}

// One digit: its value.
std::optional<int> digit(std::string_view s) {
  if (s.size() != 1 || !isDigit(s[0])) return std::nullopt;
  return s[0] - '0';
}

}  // namespace

std::optional<MarketLine> marketLineOf(std::string_view label) {
  using K = MarketLine::Kind;
  const std::string_view t = text::trim(label);
  auto plain = [](K k) { return MarketLine{k, 0, 0, 0}; };
  if (t == "Home") return plain(K::Home);
  if (t == "Draw") return plain(K::Draw);
  if (t == "Away") return plain(K::Away);
  if (t == "GG") return plain(K::BothScore);
  if (t == "NG") return plain(K::NotBothScore);
  if (t == "DC 1X") return plain(K::HomeOrDraw);
  if (t == "DC 12") return plain(K::HomeOrAway);
  if (t == "DC X2") return plain(K::DrawOrAway);
  if (t == "Other") return plain(K::OtherScore);
  // What follows the prefix, never empty: a label that is the prefix alone gives nullopt.
  auto after = [&](std::string_view prefix) -> std::optional<std::string_view> {
    if (t.size() <= prefix.size() || t.substr(0, prefix.size()) != prefix) return std::nullopt;
    return t.substr(prefix.size());
  };
  // A prefix whose rest does not parse falls through to the later tests, so "Over 2" ends as
  // nullopt.
  if (auto rest = after("Over "))
    if (auto l = halfLine(*rest)) return MarketLine{K::Over, *l, 0, 0};
  if (auto rest = after("Under "))
    if (auto l = halfLine(*rest)) return MarketLine{K::Under, *l, 0, 0};
  // "H +2g" leaves "2g", read as n = 2.
  if (auto rest = after("H +"); rest && rest->size() == 2 && (*rest)[1] == 'g')
    if (auto n = digit(rest->substr(0, 1))) return MarketLine{K::HomeBy, 0, *n, 0};
  if (auto rest = after("A +"); rest && rest->size() == 2 && (*rest)[1] == 'g')
    if (auto n = digit(rest->substr(0, 1))) return MarketLine{K::AwayBy, 0, *n, 0};
  if (auto rest = after("H Sco "))
    if (auto n = digit(*rest)) return MarketLine{K::HomeGoals, 0, *n, 0};
  if (auto rest = after("A Sco "))
    if (auto n = digit(*rest)) return MarketLine{K::AwayGoals, 0, *n, 0};
  // Tried last, as the loosest pattern: "2-1" gives n = 2, m = 1. The empty test must come first,
  // since front() and back() need a character.
  if (!t.empty() && isDigit(t.front()) && isDigit(t.back()))
    return MarketLine{K::CorrectScore, 0, t.front() - '0', t.back() - '0'};
  return std::nullopt;
}

}  // namespace zelkor::football
