/*
 * Holds the tables behind the market and score-state lists and the rules that need more than an
 * inline comparison. List numbers start at 1 and index the arrays at number minus 1, so the order
 * of a table and its enum must stay in step. The price classes resolve the odds fields named in
 * those tables to columns once, in their constructors. The condition functions answer false for a
 * number outside their lists, and firstScorer searches goal strings by minute.
 */
#include "football/markets.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "football/goalminutes.h"
#include "platform/text.h"

namespace zelkor::football {

namespace {

// Rows follow StandardMarket's values. Won and Lost swap their two price fields, because an away
// team's own win is priced in cotad; the remaining rows name one field twice.
constexpr std::array<StandardMarketInfo, kStandardMarkets> kInfo = {{
    {"Won", "cotaa", "cotad", "yield1", "Yield (%) team"},
    {"Draw", "cotae", "cotae", "yieldx", "Yield (%) draw"},
    {"Lost", "cotad", "cotaa", "yield2", "Yield (%) opponent"},
    {"Over 2.5", "cotao", "cotao", "yieldo", "Yield (%) over"},
    {"Under 2.5", "cotau", "cotau", "yieldu", "Yield (%) under"},
    {"GG", "gg", "gg", "yieldgg", "Yield (%) GG"},
    {"NG", "ng", "ng", "yieldng", "Yield (%) NG"},
}};

}  // namespace

const StandardMarketInfo& standardMarketInfo(StandardMarket m) { return kInfo[size_t(int(m) - 1)]; }

// Checks a plain number before it becomes an enum value, since standardMarketInfo indexes without
// a check of its own.
std::optional<StandardMarket> standardMarketAt(int index) {
  if (index < 1 || index > kStandardMarkets) return std::nullopt;
  return StandardMarket(index);
}

StandardMarketPrices::StandardMarketPrices(const Table& matches) {
  for (StandardMarket m : kAllStandardMarkets) {
    const StandardMarketInfo& i = standardMarketInfo(m);
    // The slot order is home, then away, as price() picks them. A market with one price for both
    // sides simply reads the same field twice.
    columns_[size_t(int(m) - 1)] = {matches.numberColumn(matches.field(i.homeOdds)),
                                    matches.numberColumn(matches.field(i.awayOdds))};
  }
}

namespace {

// Rows follow SideMarket's values. The 2.5 line uses the fields without a digit, cotao and cotau,
// unlike the other goal lines.
constexpr std::array<SideMarketInfo, kSideMarkets> kSideInfo = {{
    {"Won", "cotaa", "cotad"},       {"Draw", "cotae", "cotae"},       {"Lost", "cotad", "cotaa"},
    {"Over 0.5", "cotao0", "cotao0"}, {"Under 0.5", "cotau0", "cotau0"}, {"Over 1.5", "cotao1", "cotao1"},
    {"Under 1.5", "cotau1", "cotau1"}, {"Over 2.5", "cotao", "cotao"},   {"Under 2.5", "cotau", "cotau"},
    {"Over 3.5", "cotao3", "cotao3"}, {"Under 3.5", "cotau3", "cotau3"}, {"Over 4.5", "cotao4", "cotao4"},
    {"Under 4.5", "cotau4", "cotau4"}, {"GG", "gg", "gg"},               {"NG", "ng", "ng"},
}};

constexpr std::array<SideMarket, kSideMarkets> kSideOrder = [] {
  std::array<SideMarket, kSideMarkets> out{};
  // Relies on the enum running from 1 to 15 without a gap.
  for (int i = 0; i < kSideMarkets; ++i) out[size_t(i)] = SideMarket(i + 1);
  return out;
}();

}  // namespace

const SideMarketInfo& sideMarketInfo(SideMarket m) { return kSideInfo[size_t(int(m) - 1)]; }

std::optional<SideMarket> sideMarketAt(int position) {
  if (position < 1 || position > kSideMarkets) return std::nullopt;
  return SideMarket(position);
}

const std::array<SideMarket, kSideMarkets>& allSideMarkets() { return kSideOrder; }

// The two enums number the same bet differently (Over25 is 8 here and 4 there), so a cast between
// them would give the wrong market.
std::optional<StandardMarket> standardMarketOf(SideMarket m) {
  switch (m) {
    case SideMarket::Won: return StandardMarket::Won;
    case SideMarket::Draw: return StandardMarket::Draw;
    case SideMarket::Lost: return StandardMarket::Lost;
    case SideMarket::Over25: return StandardMarket::Over25;
    case SideMarket::Under25: return StandardMarket::Under25;
    case SideMarket::BothScore: return StandardMarket::BothScore;
    case SideMarket::NotBothScore: return StandardMarket::NotBothScore;
    default: return std::nullopt;
  }
}

SideMarketPrices::SideMarketPrices(const Table& matches) {
  for (SideMarket m : kSideOrder) {
    const SideMarketInfo& i = sideMarketInfo(m);
    columns_[size_t(int(m) - 1)] = {matches.numberColumn(matches.field(i.homeOdds)),
                                    matches.numberColumn(matches.field(i.awayOdds))};
  }
}

namespace {

// One entry of the score-state list: how it judges h-a and its numbers.
struct StateEntry {
  // The kind decides what x and y mean: both sides' goals for Exact, the lead for HomeBy and
  // AwayBy, one side's goals for HomeGoals and AwayGoals, and the whole part of the line for Over
  // and Under. Other kinds ignore them.
  enum Kind : uint8_t { Divider, HomeLeads, Exact, Draw, AwayLeads, HomeBy, AwayBy, HomeNotLeading, NotDraw,
                        AwayNotLeading, HomeGoals, AwayGoals, Over, Under, Both, NotBoth, Any };
  const char* caption;
  Kind kind;
  int x = 0, y = 0;
};

constexpr const char* kDividerCaption = "----------";

// An entry's number is its position here, dividers included, so inserting a row renumbers all that
// follow. "Any score" has to stay at 72 to match kAnyScoreState. With fewer rows than the declared
// size, the rest would be zero-filled and have a null caption.
constexpr StateEntry kStates[kScoreStateEntries] = {
    {"H leads", StateEntry::HomeLeads},
    {"1-0", StateEntry::Exact, 1, 0}, {"2-0", StateEntry::Exact, 2, 0}, {"2-1", StateEntry::Exact, 2, 1},
    {"3-0", StateEntry::Exact, 3, 0}, {"3-1", StateEntry::Exact, 3, 1}, {"3-2", StateEntry::Exact, 3, 2},
    {"4-0", StateEntry::Exact, 4, 0}, {"4-1", StateEntry::Exact, 4, 1}, {"4-2", StateEntry::Exact, 4, 2},
    {"4-3", StateEntry::Exact, 4, 3},
    {kDividerCaption, StateEntry::Divider},
    {"Draw", StateEntry::Draw},
    {"0-0", StateEntry::Exact, 0, 0}, {"1-1", StateEntry::Exact, 1, 1}, {"2-2", StateEntry::Exact, 2, 2},
    {"3-3", StateEntry::Exact, 3, 3}, {"4-4", StateEntry::Exact, 4, 4},
    {kDividerCaption, StateEntry::Divider},
    {"A leads", StateEntry::AwayLeads},
    {"0-1", StateEntry::Exact, 0, 1}, {"0-2", StateEntry::Exact, 0, 2}, {"1-2", StateEntry::Exact, 1, 2},
    {"0-3", StateEntry::Exact, 0, 3}, {"1-3", StateEntry::Exact, 1, 3}, {"2-3", StateEntry::Exact, 2, 3},
    {"0-4", StateEntry::Exact, 0, 4}, {"1-4", StateEntry::Exact, 1, 4}, {"2-4", StateEntry::Exact, 2, 4},
    {"3-4", StateEntry::Exact, 3, 4},
    {kDividerCaption, StateEntry::Divider},
    {"H leads 1", StateEntry::HomeBy, 1}, {"H leads 2", StateEntry::HomeBy, 2},
    {"H leads 3", StateEntry::HomeBy, 3}, {"H leads 4", StateEntry::HomeBy, 4},
    {kDividerCaption, StateEntry::Divider},
    {"A leads 1", StateEntry::AwayBy, 1}, {"A leads 2", StateEntry::AwayBy, 2},
    {"A leads 3", StateEntry::AwayBy, 3}, {"A leads 4", StateEntry::AwayBy, 4},
    {kDividerCaption, StateEntry::Divider},
    {"H doesn-t lead", StateEntry::HomeNotLeading}, {"Not draw", StateEntry::NotDraw},
    {"A doesn-t lead", StateEntry::AwayNotLeading},
    {kDividerCaption, StateEntry::Divider},
    {"H 0 goals", StateEntry::HomeGoals, 0}, {"H 1 goal", StateEntry::HomeGoals, 1},
    {"H 2 goals", StateEntry::HomeGoals, 2}, {"H 3 goals", StateEntry::HomeGoals, 3},
    {"H 4 goal", StateEntry::HomeGoals, 4},
    {kDividerCaption, StateEntry::Divider},
    {"A 0 goals", StateEntry::AwayGoals, 0}, {"A 1 goal", StateEntry::AwayGoals, 1},
    {"A 2 goals", StateEntry::AwayGoals, 2}, {"A 3 goals", StateEntry::AwayGoals, 3},
    {"A 4 goal", StateEntry::AwayGoals, 4},
    {kDividerCaption, StateEntry::Divider},
    {"Over 0.5", StateEntry::Over, 0}, {"Under 0.5", StateEntry::Under, 0},
    {"Over 1.5", StateEntry::Over, 1}, {"Under 1.5", StateEntry::Under, 1},
    {"Over 2.5", StateEntry::Over, 2}, {"Under 2.5", StateEntry::Under, 2},
    {"Over 3.5", StateEntry::Over, 3}, {"Under 3.5", StateEntry::Under, 3},
    {"Over 4.5", StateEntry::Over, 4}, {"Under 4.5", StateEntry::Under, 4},
    {kDividerCaption, StateEntry::Divider},
    {"GG", StateEntry::Both}, {"NG", StateEntry::NotBoth},
    {kDividerCaption, StateEntry::Divider},
    {"Any score", StateEntry::Any},
};

// The one place where entry numbers are range-checked; the three functions below rely on its null
// for anything outside 1 to 72.
const StateEntry* stateAt(int entry) { return entry >= 1 && entry <= kScoreStateEntries ? &kStates[entry - 1] : nullptr; }

}  // namespace

std::string_view scoreStateCaption(int entry) {
  const StateEntry* s = stateAt(entry);
  return s ? s->caption : std::string_view();
}

bool scoreStateIsDivider(int entry) {
  const StateEntry* s = stateAt(entry);
  return s && s->kind == StateEntry::Divider;
}

bool scoreStateKeeps(int entry, int h, int a) {
  const StateEntry* s = stateAt(entry);
  if (!s) return false;
  // Over and under take the line x + 0.5: above it is more than x goals.
  switch (s->kind) {
    case StateEntry::Divider: return false;
    case StateEntry::HomeLeads: return h > a;
    case StateEntry::Exact: return h == s->x && a == s->y;
    case StateEntry::Draw: return h == a;
    case StateEntry::AwayLeads: return h < a;
    // The lead must be exact: 3-1 fits "H leads 2", 3-0 does not.
    case StateEntry::HomeBy: return h - a == s->x;
    case StateEntry::AwayBy: return a - h == s->x;
    case StateEntry::HomeNotLeading: return h <= a;
    case StateEntry::NotDraw: return h != a;
    case StateEntry::AwayNotLeading: return h >= a;
    // Exact as well, so the entry for 4 goals does not take in 5.
    case StateEntry::HomeGoals: return h == s->x;
    case StateEntry::AwayGoals: return a == s->x;
    case StateEntry::Over: return h + a > s->x;
    // For "Under 2.5" x is 2, so 1-1 is kept and 2-1 is not. The comparison includes x because the
    // line lies half a goal above it.
    case StateEntry::Under: return h + a <= s->x;
    case StateEntry::Both: return bothScored(h, a);
    case StateEntry::NotBoth: return !bothScored(h, a);
    case StateEntry::Any: return true;
  }
  return false;
}

bool pairCondition(int position, double a, double b) {
  switch (position) {
    case 1: return a > b;
    case 2: return a == b;
    case 3: return a < b;
    case 4: return a >= b;
    case 5: return a != b;
    case 6: return a <= b;
    default: break;
  }
  // The line is passed in half goals: position 9 gives 2 * 2 + 1 = 5, that is 2.5. Three goals are
  // 6 half goals and so over it.
  if (position >= 7 && position <= 11) return lineOutcome(a + b, 2 * (position - 7) + 1) == LineOutcome::Over;
  // The same five lines counted from 12, so position 14 is under 2.5.
  if (position >= 12 && position <= 16) return lineOutcome(a + b, 2 * (position - 12) + 1) == LineOutcome::Under;
  return false;
}

bool alertVariantHolds(int condition, int variant, int t, int o) {
  // Won and lost share one rule, lost from the opponent's side; so do
  // scored and conceded.
  auto margin = [variant](int own, int other) {
    switch (variant) {
      case 1: return own > other;
      case 2: return own <= other;
      // Variants 3 to 6 are a lead of exactly 1 to 4: variant 4 holds for 3-1.
      case 3: case 4: case 5: case 6: return own == other + (variant - 2);
      // Variants 7 to 9 are a lead of at least 2 to 4: variant 7 holds for 3-1 and 4-1 alike.
      case 7: case 8: case 9: return own >= other + (variant - 5);
      default: return false;
    }
  };
  auto goals = [variant](int g) {
    switch (variant) {
      case 1: return g > 0;
      case 2: return g == 0;
      case 3: case 4: case 5: case 6: return g == variant - 2;
      // Variants 7 to 9 mean more than 1, 2 or 3 goals, so variant 7 needs at least two.
      case 7: case 8: case 9: return g > variant - 6;
      default: return false;
    }
  };
  switch (condition) {
    case 1: return margin(t, o);
    // A variant other than 1 or 2 fails both halves of this test and gives false.
    case 2: return variant == 1 ? t == o : variant == 2 && t != o;
    case 3: return margin(o, t);
    // Variant 3 stands for the 2.5 line: three goals or more are over it, and condition 5 takes
    // the rest.
    case 4: return t + o >= variant;
    case 5: return t + o < variant;
    case 6: return goals(t);
    case 7: return goals(o);
    case 8: return variant == 1 && t > 0 && o > 0;
    case 9: return variant == 1 && (t == 0 || o == 0);
    default: return false;
  }
}

// Trailing blanks are dropped before the comparison, so a padded "1" still means no minute data.
// An empty value counts as having data.
bool hasMinuteData(std::string_view mgol) { return text::trimRight(mgol) != "1"; }

std::optional<Side> firstScorer(std::string_view mgolh, std::string_view mgola, SameMinute tie, int from, int to) {
  // Only the window is looked at, a "1" first and a "D" only before it:
  // a backtest asks this of every game of the archive.
  const size_t lo = size_t(std::max(from, 1) - 1);
  // Gives the minute of a side's first goal mark in the window, or 0 for none. Minutes start at 1
  // and offsets at 0, so 0 can't be mistaken for a minute.
  auto first = [&](std::string_view s) {
    // The window ends at the earliest of `to`, kMinutes and the string's own length; a negative
    // `to` becomes 0 before the cast to an unsigned type.
    const size_t hi = std::min({size_t(std::max(to, 0)), size_t(football::kMinutes), s.size()});
    // Also covers a `from` beyond `to` or past the end of a short string, where hi - lo would wrap
    // around.
    if (lo >= hi) return 0;
    const char* b = s.data() + lo;
    const size_t n = hi - lo;
    const void* one = std::memchr(b, '1', n);
    const size_t upTo = one ? size_t(static_cast<const char*>(one) - b) : n;
    // Stopping at the "1" already found is enough, since a later "D" could not be the first goal.
    const void* d = std::memchr(b, 'D', upTo);
    const size_t at = d ? size_t(static_cast<const char*>(d) - b) : upTo;
    // With `from` 46, lo is 45; a mark 3 characters further on gives minute 45 + 3 + 1 = 49. When
    // neither mark was found, at equals n.
    return at < n ? int(lo + at + 1) : 0;
  };
  const int h = first(mgolh), a = first(mgola);
  if (h == 0 && a == 0) return std::nullopt;
  // The zeros are tested apart from the order, because 0 means no goal and would otherwise compare
  // as the earliest minute.
  if (a == 0 || (h != 0 && h < a)) return Side::Home;
  if (h == 0 || a < h) return Side::Away;
  // Reached only when both sides have the same first minute, so `tie` alone decides.
  return tie == SameMinute::HomeSide ? std::optional<Side>(Side::Home) : std::nullopt;
}

}  // namespace zelkor::football
