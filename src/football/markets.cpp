#include "football/markets.h"

#include "football/goalminutes.h"
#include "platform/text.h"

namespace zelkor::football {

namespace {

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

std::optional<StandardMarket> standardMarketAt(int index) {
  if (index < 1 || index > kStandardMarkets) return std::nullopt;
  return StandardMarket(index);
}

StandardMarketPrices::StandardMarketPrices(const Table& matches) {
  for (StandardMarket m : kAllStandardMarkets) {
    const StandardMarketInfo& i = standardMarketInfo(m);
    columns_[size_t(int(m) - 1)] = {matches.numbers(matches.field(i.homeOdds)),
                                    matches.numbers(matches.field(i.awayOdds))};
  }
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
  if (position >= 7 && position <= 11) return lineOutcome(a + b, 2 * (position - 7) + 1) == LineOutcome::Over;
  if (position >= 12 && position <= 16) return lineOutcome(a + b, 2 * (position - 12) + 1) == LineOutcome::Under;
  return false;
}

bool hasMinuteData(std::string_view mgol) { return text::trimRight(mgol) != "1"; }

std::optional<Side> firstScorer(std::string_view mgolh, std::string_view mgola, SameMinute tie) {
  const int h = goals::firstGoalMinute(mgolh), a = goals::firstGoalMinute(mgola);
  if (h == 0 && a == 0) return std::nullopt;
  if (a == 0 || (h != 0 && h < a)) return Side::Home;
  if (h == 0 || a < h) return Side::Away;
  return tie == SameMinute::HomeSide ? std::optional<Side>(Side::Home) : std::nullopt;
}

}  // namespace zelkor::football
