/*
 * Sums up the bets in two ways: overviewOf makes one set of totals, which overviewTexts turns into
 * captions, and buildProfitTable fills a result table with one row per combination of account,
 * league and market that has bets. Both rely on the stored highlight code, where 1 to 5 mean a
 * settled bet, so the bets should be settled before either is called. ProfitSorter reorders the
 * finished table and remembers the next direction for each column.
 */
#include "betting/overview.h"

#include <map>
#include <tuple>

#include "betting/figures.h"
#include "data/storednumber.h"
#include "platform/text.h"

namespace zelkor::betting {

using text::trim;

// ---- overview ----
Overview overviewOf(const Table& bets) {
  Overview o;
  const Field hl = bets.field("highlight"), stake = bets.field("stake"), odds = bets.field("odds"),
              profit = bets.field("profit");
  bets.forEach([&](int r) {
    ++o.total;
    const int code = storedInt(bets, hl, r);
    if (code >= 0 && code <= 5) ++o.counts[code];
    // Pending bets and codes outside 0 to 5 add to the total but not to the money, so stake, odds,
    // profit and the averages cover settled bets alone.
    if (code < 1 || code > 5) return;
    ++o.settled;
    o.stake += bets.num(stake, r);
    o.odds += bets.num(odds, r);
    o.profit += bets.num(profit, r);
  });
  if (o.settled) {
    o.averageStake = o.stake / o.settled;
    o.averageOdd = o.odds / o.settled;
  }
  // Three settled bets of 10 with a joint profit of 4.5 give 100 * 4.5 / 30 = 15 percent. With no
  // stake the division is skipped and roi keeps its default.
  if (o.stake != 0) o.roi = 100 * o.profit / o.stake;
  return o;
}

OverviewTexts overviewTexts(const Overview& o) {
  OverviewTexts t;
  auto count = [](int n) { return captionNumber(n, 4, 0); };
  auto money = [](double v) { return captionNumber(v, 7, 2); };
  t.total = count(o.total);
  t.pending = count(o.counts[Pending]);
  t.won = count(o.counts[Won]);
  t.halfwon = count(o.counts[HalfWon]);
  t.halflost = count(o.counts[HalfLost]);
  t.lost = count(o.counts[Lost]);
  t.voided = count(o.counts[Void]);
  t.stake = money(o.stake);
  t.averageStake = money(o.averageStake);
  t.averageOdd = money(o.averageOdd);
  t.profit = money(o.profit);
  t.roi = captionNumber(o.roi, 5, 2) + "%";
  return t;
}

// Zero counts as good here and gets the green, unlike profitRowColour, which has a yellow of its
// own for it.
Rgb figureColour(double v) { return v >= 0 ? Rgb{179, 255, 179} : Rgb{255, 159, 159}; }

Rgb profitRowColour(double profit) {
  if (profit > 0) return {70, 255, 70};
  if (profit == 0) return {255, 255, 128};
  return {255, 70, 70};
}

// ---- profit table ----
namespace {

struct Group {
  int total = 0;
  int counts[6] = {0, 0, 0, 0, 0, 0};
  double stake = 0, odds = 0, profit = 0;
};

using Key = std::tuple<std::string, std::string, std::string>;

}  // namespace

void buildProfitTable(Table& allresults, const Table& mybets, const Table& accounts, const Table& campionate,
                      const Table& markets, const ProfitOptions& opt, Progress& progress) {
  // Emptied before the check, so a call with no dimension ticked leaves an empty table rather than
  // the previous result.
  allresults.zap();
  if (!opt.account && !opt.league && !opt.market) return;

  // The items of each dimension in record order; an unticked one is
  // visited once, with its first item standing for all.
  const AccountFields af(accounts);
  std::vector<std::string> accountNames;
  accounts.forEach([&](int r) {
    if (accounts.flag(af.account_a, r)) accountNames.emplace_back(trim(accounts.raw(af.account_n, r)));
  });
  std::vector<std::string> leagues;
  const Field leagueField = mybets.field("league");
  // The league text is cut to the width of the bets' league field and trimmed, just as the stored
  // value is read. Without this a long league name would never equal the shortened one in a bet,
  // and its row would be missing.
  campionate.forEach([&](int r) { leagues.emplace_back(trim(mybets.fit(leagueField, leagueText(campionate, r)))); });
  const MarketFields mf(markets);
  std::vector<std::string> details;
  markets.forEach([&](int r) {
    if (storedInt(markets, mf.type, r) == 1) details.emplace_back(trim(markets.raw(mf.name, r)));
  });
  // Shrinks an unticked dimension to one pass. An empty list stays empty, and then the nested
  // loops below have nothing to visit and no row is made.
  auto once = [](std::vector<std::string>& v, bool ticked) {
    if (!ticked && v.size() > 1) v.resize(1);
  };
  once(accountNames, opt.account);
  once(leagues, opt.league);
  once(details, opt.market);

  // One pass over the bets, grouped by the ticked dimensions.
  const BetFields b(mybets);
  std::map<Key, Group, std::less<>> groups;
  mybets.forEach([&](int r) {
    // An unticked dimension gets an empty key part, so all its bets fall into the same group. The
    // lookup further down must build its key the same way.
    Key k{opt.account ? std::string(trim(mybets.raw(b.account_n, r))) : std::string(),
          opt.league ? std::string(trim(mybets.raw(b.league, r))) : std::string(),
          opt.market ? std::string(trim(mybets.raw(b.marketd, r))) : std::string()};
    Group& g = groups[k];
    ++g.total;
    const int code = storedInt(mybets, b.highlight, r);
    if (code >= 0 && code <= 5) ++g.counts[code];
    // Unlike overviewOf, this adds up every bet of the group, pending ones included, so the
    // averages and roi here can differ from the overview's.
    g.stake += mybets.num(b.stake, r);
    g.odds += mybets.num(b.odds, r);
    g.profit += mybets.num(b.profit, r);
  });

  // With 3 accounts, 40 leagues and 90 markets all ticked this is 10800 visits; with only the
  // leagues ticked it is 40. The progress run is given at least 1 even when a list is empty.
  const int combinations = int(accountNames.size() * leagues.size() * details.size());
  ProgressRun run(progress, std::max(1, combinations));
  const Field an = allresults.field("account_n"), ln = allresults.field("league_n"),
              mn = allresults.field("market_n"), total = allresults.field("total"),
              pending = allresults.field("pending"), won = allresults.field("won"),
              halfwon = allresults.field("halfwon"), voided = allresults.field("void"),
              halflost = allresults.field("halflost"), lost = allresults.field("lost"),
              stake = allresults.field("stake"), avgstake = allresults.field("avgstake"),
              avgodd = allresults.field("avgodd"), profit = allresults.field("profit"),
              roi = allresults.field("roi");
  // Rows are collected in a separate copy and put into allresults in one go at the end.
  Table rows = allresults.emptyCopy("allresults");
  int visited = 0;
  for (const std::string& a : accountNames)
    for (const std::string& l : leagues)
      for (const std::string& d : details) {
        if (++visited % 4096 == 0) run->step(visited);
        auto it = groups.find(Key{opt.account ? a : "", opt.league ? l : "", opt.market ? d : ""});
        // Combinations without a bet get no row. The reverse holds too: a group whose account,
        // league or market is not in the lists is never visited, so its bets do not appear.
        if (it == groups.end()) continue;
        const Group& g = it->second;
        const int r = rows.append();
        rows.setStr(an, r, rows.fit(an, opt.account ? a : "Any"));
        rows.setStr(ln, r, rows.fit(ln, opt.league ? l : "Any"));
        rows.setStr(mn, r, rows.fit(mn, opt.market ? d : "Any"));
        rows.setNum(total, r, g.total);
        rows.setNum(pending, r, g.counts[Pending]);
        rows.setNum(won, r, g.counts[Won]);
        rows.setNum(halfwon, r, g.counts[HalfWon]);
        rows.setNum(voided, r, g.counts[Void]);
        rows.setNum(halflost, r, g.counts[HalfLost]);
        rows.setNum(lost, r, g.counts[Lost]);
        rows.setNum(stake, r, g.stake);
        // total is at least 1, because a group exists only once a bet has been counted in it.
        rows.setNum(avgstake, r, g.stake / g.total);
        rows.setNum(avgodd, r, g.odds / g.total);
        rows.setNum(profit, r, g.profit);
        rows.setNum(roi, r, g.stake != 0 ? 100 * g.profit / g.stake : 0);
      }
  allresults.replaceContent(rows);
}

// Tells which way the next sort of this column will go, without changing it. It must stay the same
// test as in sort.
bool ProfitSorter::nextDescending(int column) const {
  return column >= 0 && column < 15 && !ascendingNext_[column];
}

bool ProfitSorter::sort(Table& allresults, int column) {
  // Indexed by grid column; nullptr marks the columns that cannot be sorted, 3 to 12, the counts
  // and averages between the names and profit.
  static constexpr const char* kFields[15] = {"account_n", "league_n", "market_n", nullptr, nullptr,
                                              nullptr,     nullptr,    nullptr,    nullptr, nullptr,
                                              nullptr,     nullptr,    nullptr,    "profit", "roi"};
  if (column < 0 || column >= 15 || !kFields[column]) return false;
  const bool descending = !ascendingNext_[column];
  allresults.sort({SortKey{allresults.field(kFields[column]), descending}});
  // Flipped only after a sort that took place, and only for this column, so repeated calls
  // alternate while the other columns keep their own next direction.
  ascendingNext_[column] = !ascendingNext_[column];
  return true;
}

}  // namespace zelkor::betting
