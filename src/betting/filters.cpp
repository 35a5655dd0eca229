/*
 * Selects the bets the tracker shows and supplies the choices its filter offers. filteredBets
 * tests each bet against the filter and returns sorted record numbers, which rebuildShown copies
 * into the table of shown bets. The team list is derived from league codes and the seasons stored
 * with each team, and the market lists come from a two-level table of groups and details with the
 * favourites in front. Apart from the refill of `mybets0`, the tables are only read.
 */
#include "betting/filters.h"

#include <algorithm>
#include <unordered_set>

#include "data/coretables.h"
#include "data/matches.h"
#include "data/storednumber.h"
#include "platform/text.h"

namespace zelkor::betting {

using text::trim;

namespace {

using NameSet = std::unordered_set<std::string_view>;

// The set holds views into `names`, not copies, so the strings must outlive it and stay unmoved.
NameSet setOf(const std::vector<std::string>& names) {
  NameSet s;
  for (const std::string& n : names) s.insert(trim(n));
  return s;
}

}  // namespace

std::vector<int> filteredBets(const Table& mybets, const TrackerFilter& flt) {
  const BetFields b(mybets);
  const NameSet accounts = setOf(flt.accounts);
  const NameSet groups = setOf(flt.groups);
  const NameSet details = setOf(flt.details);
  // Team names compare by their first 15 characters, the width of the bet's
  // team fields (the same cut as the bet was written with).
  std::vector<std::string> cutTeams;
  for (const std::string& t : flt.teams) cutTeams.emplace_back(trim(mybets.fit(b.hometeam, t)));
  // Built only after `cutTeams` is complete: the views point into its strings, and a growing
  // vector would move them and leave the views dangling.
  const NameSet teams(cutTeams.begin(), cutTeams.end());
  const std::set<int> leagues(flt.leagues.begin(), flt.leagues.end());

  Date from, to;
  if (flt.period == Period::Range) {
    from = flt.date1;
    to = flt.date2;
  } else if (flt.period == Period::LastDays) {
    // Both ends are included: with today 10 March and `days` 7, bets from 3 March to 10 March are
    // kept.
    from = flt.today.addDays(-flt.days);
    to = flt.today;
  }
  const double* odds = mybets.numbers(b.odds);
  std::vector<int> kept = mybets.select([&](int r) {
    // Accounts, groups and details have no "all" switch as leagues and teams do, so an empty list
    // of any of them keeps no bet.
    if (!accounts.contains(trim(mybets.raw(b.account_n, r)))) return false;
    if (flt.period != Period::All) {
      const Date d = mybets.date(b.databet, r);
      if (d < from || d > to) return false;
    }
    if (!flt.allLeagues && !leagues.contains(storedInt(mybets, b.league_c, r))) return false;
    // One chosen team on either side of the match is enough.
    if (!flt.allTeams && !teams.contains(trim(mybets.raw(b.hometeam, r))) &&
        !teams.contains(trim(mybets.raw(b.awayteam, r))))
      return false;
    if (!groups.contains(trim(mybets.raw(b.market, r)))) return false;
    if (!details.contains(trim(mybets.raw(b.marketd, r)))) return false;
    // Record numbers start at 1, the column array at 0.
    const double o = odds[r - 1];
    // The small margin keeps odds that equal a bound but differ in the last binary digits, such as
    // 1.1 + 2.2 against a limit of 3.3.
    return o >= flt.oddsFrom - 1e-9 && o <= flt.oddsTo + 1e-9;
  });
  return mybets.sortedRows({SortKey{b.datameci, false}}, kept);
}

void rebuildShown(Table& mybets0, const Table& mybets, const TrackerFilter& filter) {
  // The rows are worked out before the table is emptied, so if the filter throws, the earlier
  // contents remain. The records are then appended in the sorted order.
  std::vector<int> rows = filteredBets(mybets, filter);
  mybets0.zap();
  mybets0.appendRecords(mybets, rows);
}

std::vector<std::string> teamsOfLeagues(const Table& campionate, const Table& echipe,
                                        const std::vector<int>& leagues, const Release& release) {
  const LeagueFields lf(campionate);
  const TeamFields tf(echipe);
  const std::vector<int> leagueRecs = campionate.rows();
  std::vector<std::string> out;
  for (int pos : leagues) {
    // `leagues` holds positions counted from 1 in the table's row list, not league codes;
    // positions outside it are skipped.
    if (pos < 1 || pos > int(leagueRecs.size())) continue;
    const std::string cod(trim(campionate.raw(lf.cod, leagueRecs[size_t(pos - 1)])));
    // The fourth character is read below, so shorter codes are passed over. A code "XX02" gives
    // country "XX" and division 2.
    if (cod.size() < 4) continue;
    const std::string_view country = std::string_view(cod).substr(0, 2);
    const int division = cod[3] - '0';
    const int current = currentSeasonNrOf(release, cod);
    echipe.forEach([&](int r) {
      if (echipe.raw(tf.codechipa, r).substr(0, 2) != country) return;
      if (!matches::inDivisionLast(echipe.raw(tf.sezoane, r), division, 3, current)) return;
      // Names are not made unique: a team that qualifies for two chosen leagues is listed twice.
      // The order is that of `leagues`, then that of the team records.
      out.emplace_back(trim(echipe.raw(tf.nume, r)));
    });
  }
  return out;
}

namespace {

std::vector<int> favouritesFirst(const Table& markets, const std::vector<int>& recs) {
  const MarketFields f(markets);
  std::vector<int> out;
  // The first pass takes the favourites and the second the rest, each in the order given: records
  // 1, 2, 3, 4 with 2 and 4 as favourites come out as 2, 4, 1, 3.
  for (int pass = 0; pass < 2; ++pass)
    for (int r : recs)
      if ((storedInt(markets, f.favourite, r) == 1) == (pass == 0)) out.push_back(r);
  return out;
}

}  // namespace

std::vector<int> marketGroups(const Table& markets) {
  const MarketFields f(markets);
  // Type 0 marks a group and type 1 a detail, which names its group's `marketc` in `marketcsup`.
  return favouritesFirst(markets, markets.select([&](int r) { return storedInt(markets, f.type, r) == 0; }));
}

std::vector<int> detailsOf(const Table& markets, int groupRec) {
  const MarketFields f(markets);
  // `groupRec` must be an existing record, such as one returned by marketGroups. The code is
  // copied and trimmed once, then compared with every detail; a group without details gives an
  // empty list.
  const std::string code(trim(markets.raw(f.marketc, groupRec)));
  return favouritesFirst(markets, markets.select([&](int r) {
    return storedInt(markets, f.type, r) == 1 && trim(markets.raw(f.marketcsup, r)) == code;
  }));
}

}  // namespace zelkor::betting
