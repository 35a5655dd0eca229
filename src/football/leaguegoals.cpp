/*
 * Answers how many games and goals a league had before a date, from running sums rather than by
 * scanning matches. Each query first goes through sync, which rebuilds the whole index when the
 * table's stamp has changed. The build groups played matches by day, then accumulates the days of
 * each season; a query adds up one such sum per season.
 */
#include "football/leaguegoals.h"

#include <algorithm>
#include <map>

#include "data/codes.h"
#include "data/storednumber.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::football {

void LeagueGoals::invalidate() {
  built_ = false;
  stamp_ = {};
  days_.clear();
}

void LeagueGoals::sync(const Table& matches) {
  const TableStamp now = stampOf(matches);
  // The flag is tested as well as the stamp, so invalidate forces a rebuild even for an unchanged
  // table.
  if (built_ && now == stamp_) return;
  build(matches);
  stamp_ = now;
  built_ = true;
}

void LeagueGoals::build(const Table& matches) {
  const Field codmeci = matches.field("codmeci"), sezonul = matches.field("sezonul");
  const Field stare = matches.field("stare"), datameci = matches.field("datameci");
  // The inner map is ordered by day, which both the running sums and the later binary search rely
  // on.
  const Field scor1 = matches.field("scor1"), scor2 = matches.field("scor2");
  // Each (league, season): its goals by day, then made running.
  std::unordered_map<std::string, std::unordered_map<int, std::map<int32_t, Totals>>> byDay;
  matches.forEach([&](int r) {
    if (!isPlayed(matches.raw(stare, r))) return;
    const std::string_view code = matches.raw(codmeci, r);
    const std::string league(code.substr(0, std::min<size_t>(4, code.size())));
    const int season = codes::value(text::trim(matches.raw(sezonul, r)));
    Totals& t = byDay[league][season][matches.date(datameci, r).julian()];
    ++t.games;
    t.homeGoals += storedInt(matches, scor1, r, kStoredGoals);
    t.awayGoals += storedInt(matches, scor2, r, kStoredGoals);
  });
  days_.clear();
  for (auto& [league, seasons] : byDay)
    for (auto& [season, days] : seasons) {
      std::vector<Day>& out = days_[league][season];
      out.reserve(days.size());
      // Starts from zero for each season, so sums of different seasons can be added without
      // counting a game twice.
      Totals run;
      for (const auto& [day, t] : days) {
        run.games += t.games;
        run.homeGoals += t.homeGoals;
        run.awayGoals += t.awayGoals;
        out.push_back({day, run});
      }
    }
}

LeagueGoals::Totals LeagueGoals::before(const Table& matches, std::string_view league, int firstSeason,
                                        int lastSeason, Date before) {
  sync(matches);
  Totals out;
  const auto lit = days_.find(std::string(league.substr(0, std::min<size_t>(4, league.size()))));
  if (lit == days_.end()) return out;
  for (int s = firstSeason; s <= lastSeason; ++s) {
    const auto sit = lit->second.find(s);
    if (sit == lit->second.end()) continue;
    const std::vector<Day>& days = sit->second;
    // The last day strictly before `before`.
    auto it = std::lower_bound(days.begin(), days.end(), before.julian(),
                               [](const Day& d, int32_t v) { return d.day < v; });
    // With days 10, 17 and 24 and a limit of 17, the search stops at 17 and the sum up to 10 is
    // taken; with a limit of 10 nothing lies before it and the season adds nothing.
    if (it == days.begin()) continue;
    const Totals& t = std::prev(it)->upTo;
    out.games += t.games;
    out.homeGoals += t.homeGoals;
    out.awayGoals += t.awayGoals;
  }
  return out;
}

}  // namespace zelkor::football
