/*
 * Turns match-table rows into bets: gamesOf picks a league's records, gameEntry writes one as a
 * line of text, and betFrom copies the chosen game, market and account into a BetData, settling it
 * if the game is played. openTracker takes a separate path over bets already stored: it opens the
 * tables, repairs account names and then settles. The functions keep no state of their own; they
 * work on the tables passed in and refer to games by record number.
 */
#include "betting/mybets.h"

#include <cstdio>
#include <map>

#include "betting/accounts.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/release.h"
#include "data/storednumber.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::betting {

using text::trim;

// Both ends of the date range count, so Next7Days asked on 14 March takes games from 14 to 21
// March. RestOfSeason is a plain range too, reaching 365 days ahead. CurrentSeason ignores dates
// and compares the season text, so it also lists games before today.
std::vector<int> gamesOf(const Table& meciuri, std::string_view cod, GamePeriod period, Date today,
                         const Release& release) {
  const MatchFields m(meciuri);
  const std::string season = currentSeasonOf(release, cod);
  Date from = today, to = today;
  if (period == GamePeriod::Next7Days) to = today.addDays(7);
  if (period == GamePeriod::RestOfSeason) to = today.addDays(365);
  return meciuri.select([&](int r) {
    if (!matches::ofLeague(meciuri.raw(m.codmeci, r), cod)) return false;
    if (period == GamePeriod::CurrentSeason) return trim(meciuri.raw(m.sezonul, r)) == season;
    const Date d = meciuri.date(m.datameci, r);
    return d >= from && d <= to;
  });
}

namespace {

Scores scoresOf(const Table& meciuri, const MatchFields& m, int r) {
  return {storedInt(meciuri, m.scor1, r), storedInt(meciuri, m.scor2, r), storedInt(meciuri, m.scorp1, r),
          storedInt(meciuri, m.scorp2, r)};
}

bool played(const Table& meciuri, const MatchFields& m, int r) { return football::isPlayed(meciuri.raw(m.stare, r)); }

// The blank form is eight characters long, like 14/03/25, which keeps undated entries in line with
// the others.
std::string shortDate(Date d) { return d.empty() ? "  /  /  " : d.toDmyShort(); }

}  // namespace

std::string gameEntry(const Table& meciuri, int r) {
  const MatchFields m(meciuri);
  std::string e = shortDate(meciuri.date(m.datameci, r)) + " : " + std::string(trim(meciuri.str(m.etapa, r))) +
                  " : " + std::string(trim(meciuri.str(m.txtechipa1, r))) + " - " +
                  std::string(trim(meciuri.str(m.txtechipa2, r)));
  if (played(meciuri, m, r)) e += " : " + resultText(scoresOf(meciuri, m, r));
  return e;
}

BetData betFrom(const Table& meciuri, const Table& markets, const Table& accounts, const BetChoice& c,
                std::string* problem) {
  const MatchFields m(meciuri);
  BetData b;
  b.codmeci = std::string(trim(meciuri.raw(m.codmeci, c.game)));
  b.datameci = meciuri.date(m.datameci, c.game);
  b.orameci = std::string(trim(meciuri.raw(m.orameci, c.game)));
  b.league = c.league;
  b.league_c = c.leaguePos;
  b.hometeam = std::string(trim(meciuri.str(m.txtechipa1, c.game)));
  b.awayteam = std::string(trim(meciuri.str(m.txtechipa2, c.game)));
  b.codechipa1 = std::string(trim(meciuri.raw(m.codechipa1, c.game)));
  b.codechipa2 = std::string(trim(meciuri.raw(m.codechipa2, c.game)));
  b.market = c.market;
  b.market_c = c.marketPos;
  b.marketd = c.detail;
  b.marketd_c = c.detailPos;
  b.odds = c.odds;
  b.stake = c.stake;
  b.comments = std::string(trim(c.comments));
  b.account_n = std::string(trim(c.account));
  // An account that is not found still leaves its name in the bet; only account_c stays at its
  // default.
  if (const int a = findAccount(accounts, c.account))
    b.account_c = storedInt(accounts, accounts.field("account_c"), a);
  // An unplayed game returns before any rule is looked up, so a market without a rule is reported
  // only once its game has a result.
  if (!played(meciuri, m, c.game)) return b;
  MarketRules rules(markets);
  const MarketRule* rule = rules.find(c.detail);
  if (!rule) {
    if (problem) *problem = rules.problems();
    return b;
  }
  const Scores s = scoresOf(meciuri, m, c.game);
  const Settlement st = settleBet(c.stake, c.odds, *rule, s);
  b.settled = true;
  b.outcome = st.outcome;
  b.profit = st.profit;
  b.result = st.result;
  b.scor1 = s.scor1;
  b.scor2 = s.scor2;
  b.scorp1 = s.scorp1;
  b.scorp2 = s.scorp2;
  return b;
}

int repairAccountNames(Table& mybets, const Table& accounts) {
  const AccountFields af(accounts);
  std::map<int, std::string> names;
  accounts.forEach([&](int r) {
    // emplace keeps the first name when two account records share a code.
    names.emplace(storedInt(accounts, af.account_c, r), std::string(trim(accounts.raw(af.account_n, r))));
  });
  const Field code = mybets.field("account_c"), name = mybets.field("account_n");
  int changed = 0;
  for (int r : mybets.rows()) {
    auto it = names.find(storedInt(mybets, code, r));
    // A bet whose code matches no account keeps its stored name. Equal names are skipped, so only
    // real differences cost a record write and are counted.
    if (it == names.end() || trim(mybets.raw(name, r)) == it->second) continue;
    mybets.updateRecord(r, [&](Table& t, int rec) { t.setStr(name, rec, it->second); });
    ++changed;
  }
  return changed;
}

std::string openTracker(Context& ctx) {
  TableStore& store = ctx.tables();
  openBetsTables(store);
  // Runs after the tables are open and before settling, so settleAll works on bets that already
  // carry their accounts' current names.
  repairAccountNames(store.at(slot::mybets), store.at(slot::accounts));
  return settleAll(store.at(slot::mybets), store.at(slot::markets), store.at(zelkor::slot::meciuri)).problems;
}

}  // namespace zelkor::betting
