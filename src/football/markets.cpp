#include "football/markets.h"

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

}  // namespace zelkor::football
