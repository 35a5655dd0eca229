/*
 * Turns list positions and entry texts of the window's controls into engine values: a price field
 * name, a day count, a league code and a rating.
 */
#include "goaltiming/options.h"

#include "data/codes.h"
#include "platform/text.h"

namespace zelkor::goaltiming {

std::string_view oddsField(OddsMarket market) {
  switch (market) {
    case OddsMarket::None: return {};
    case OddsMarket::HomeWin: return "cotaa";
    case OddsMarket::Draw: return "cotae";
    case OddsMarket::AwayWin: return "cotad";
    case OddsMarket::Over25: return "cotao";
    case OddsMarket::Under25: return "cotau";
    case OddsMarket::BothScore: return "gg";
    case OddsMarket::NotBothScore: return "ng";
  }
  return {};
}

int lastDaysOfEntry(int entry) {
  static constexpr int kDays[] = {0, 7, 15, 30, 60, 90, 120};
  // Entries count from 1, so entry 3 reads kDays[2], which is 15 days.
  return entry >= 1 && entry <= 7 ? kDays[entry - 1] : 0;
}

std::string leagueCodeOfEntry(std::string_view entry) {
  entry = text::trim(entry);
  return std::string(entry.size() <= 4 ? entry : entry.substr(entry.size() - 4));
}

int likeRatingOfEntry(std::string_view entry) {
  entry = text::trimRight(entry);
  // "Luton, ELO: 980" ends in " 980", so the second trim is needed to leave "980".
  const std::string_view last = text::trim(entry.size() <= 4 ? entry : entry.substr(entry.size() - 4));
  const int v = codes::value(last);
  // A negative value means no number was read, and 0 stands for it.
  return v < 0 ? 0 : v;
}

}  // namespace zelkor::goaltiming
