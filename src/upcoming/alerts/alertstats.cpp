#include "upcoming/alerts/alertstats.h"

#include <algorithm>
#include <charconv>

#include "data/numfmt.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::upcoming {

bool alertSelects(std::string_view alert, int n) {
  // Any alert: a text that is not all blanks, seen from its first
  // characters rather than by trimming a wide field's padding.
  if (n == 0) return std::any_of(alert.begin(), alert.end(), [](char c) { return !text::isPad(c); });
  alert = text::trim(alert);
  if (alert.empty()) return false;
  while (true) {
    const size_t sep = alert.find(';');
    const std::string_view part = text::trim(alert.substr(0, sep));
    int v = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    if (ec == std::errc() && end == part.data() + part.size() && !part.empty() && v == n) return true;
    if (sep == std::string_view::npos) return false;
    alert.remove_prefix(sep + 1);
  }
}

AlertStats countAlertStats(const Table& list, const TableView& rows, const AlertStatsChoice& choice) {
  AlertStats s;
  // The columns read in place, each record's state first: most rows of a
  // list are no played game carrying an alert.
  const TextColumn stare = list.textColumn(list.field("stare")), codmeci = list.textColumn(list.field("codmeci")),
                   alert = list.textColumn(list.field("alert"));
  const NumberColumn scor1 = list.numberColumn(list.field("scor1")), scor2 = list.numberColumn(list.field("scor2"));
  const std::array<NumberColumn, kAlertStatMarkets> prices = {
      list.numberColumn(list.field("cotaa")), list.numberColumn(list.field("cotae")),
      list.numberColumn(list.field("cotad")), list.numberColumn(list.field("cotao")),
      list.numberColumn(list.field("cotau"))};
  for (int r : rows.rows) {
    if (list.isDeleted(r)) continue;
    const size_t k = size_t(r - 1);
    if (!football::isPlayed(stare[k])) continue;
    if (!choice.league.empty() && codmeci[k].substr(0, 4) != choice.league) continue;
    if (!alertSelects(alert[k], choice.alert)) continue;
    ++s.games;
    const double h = scor1[k], a = scor2[k];
    const football::Sign sign = football::resultSign(h, a);
    const std::array<bool, kAlertStatMarkets> won = {sign == football::Sign::Home, sign == football::Sign::Draw,
                                                     sign == football::Sign::Away, football::isOver(h + a, 2.5),
                                                     football::isUnder(h + a, 2.5)};
    for (size_t m = 0; m < won.size(); ++m) {
      if (won[m]) ++s.hits[m];
      s.stakes[m].bet(prices[m][k], won[m]);
    }
  }
  return s;
}

namespace {

// A count in four characters; one of five digits or more (a season of
// alerted games) is written whole rather than as asterisks.
std::string count(int n) { return n < 10000 ? numfmt::str(n, 4) : std::to_string(n); }

}  // namespace

AlertStatsCaptions alertStatsCaptions(const AlertStats& s) {
  AlertStatsCaptions c;
  c.games = count(s.games);
  for (int m = 0; m < kAlertStatMarkets; ++m)
    c.markets[size_t(m)] = count(s.hits[size_t(m)]) + ", (" + numfmt::str(s.rate(m), 5, 2) + "%)," +
                           "     " + numfmt::str(s.profit(m), 5, 2) + "% profit";
  return c;
}

}  // namespace zelkor::upcoming
