/*
 * Settles the bets of each sampled game and adds them up over the games similar to each listed
 * one, giving wins, rate and profit per bet. SimilarMarkets::sync() stores the outcomes by sample
 * position, one table per order, and count() sums them at the positions the sample reports.
 * fillKuvret() does this for the rows of the list, and kuvretSheetRows() passes the filled table
 * on as cells.
 */
#include "upcoming/similargamesexport.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/tableexport.h"
#include "football/stakes.h"
#include "platform/text.h"
#include "upcoming/upcominglist.h"

namespace zelkor::upcoming {

namespace {

// The groups: their first bet and their prices, one per bet.
struct Group {
  int firstBet;
  int bets;
  int line;  // over/under: the total's goals that are still under; -1 1X2, -2 both score
};
// The groups cover bets 0 to 14 without gaps, in rising order of first bet, which groupOfBet()
// relies on. Bet numbers also index kBetPrices, so the two tables must change together.
constexpr std::array<Group, kKuvretGroups> kGroups = {{
    {0, 3, -1}, {3, 2, 2}, {5, 2, 0}, {7, 2, 1}, {9, 2, 3}, {11, 2, 4}, {13, 2, -2}}};
constexpr std::array<const char*, kKuvretBets> kBetPrices = {"cotaa",  "cotae",  "cotad",  "cotao",  "cotau",
                                                             "cotao0", "cotau0", "cotao1", "cotau1", "cotao3",
                                                             "cotau3", "cotao4", "cotau4", "gg",     "ng"};

// The bet of the group that the score wins, counted from the group's first.
int winnerOf(const Group& g, int home, int away) {
  if (g.line == -1) return home > away ? 0 : home == away ? 1 : 2;
  if (g.line == -2) return home > 0 && away > 0 ? 0 : 1;
  return home + away > g.line ? 0 : 1;
}

}  // namespace

// Games are counted per group, because a game enters for all bets of a group or for none. A group
// without games gives 0.
double SimilarMarketCounts::rate(int bet) const {
  const int g = games[size_t(groupOfBet(bet))];
  return g == 0 ? 0 : 100.0 * wins[size_t(bet)] / g;
}

// The profit in percent of one unit staked per game. Four games with wins at 2.10 and 1.95 return
// 4050 thousandths, so 4.05 less 4 over 4 gives 1.25.
double SimilarMarketCounts::profit(int bet) const {
  const int g = games[size_t(groupOfBet(bet))];
  return g == 0 ? 0 : 100.0 * (double(returns[size_t(bet)]) / 1000 - g) / g;
}

// Searches from the last group down: bet 8 lies below 13, 11 and 9 but not below 7, so it is in
// group 3.
int groupOfBet(int bet) {
  for (int g = kKuvretGroups - 1; g >= 0; --g)
    if (bet >= kGroups[size_t(g)].firstBet) return g;
  return 0;
}

void SimilarMarkets::sync(const Table& matches, SimilarSample& sample, SimilarSample::Order order) {
  std::vector<Outcome>& outcomes = outcomes_[size_t(order)];
  // Outcomes are reused only while both the sample's build number and the number of positions
  // still match.
  if (builds_[size_t(order)] == sample.builds() && outcomes.size() == sample.positions(order)) return;
  std::array<const double*, kKuvretBets> price{};
  for (int b = 0; b < kKuvretBets; ++b) price[size_t(b)] = matches.numbers(matches.field(kBetPrices[size_t(b)]));
  const double* scor1 = matches.numbers(matches.field("scor1"));
  const double* scor2 = matches.numbers(matches.field("scor2"));
  outcomes.assign(sample.positions(order), Outcome{});
  for (size_t pos = 0; pos < outcomes.size(); ++pos) {
    // Record numbers start at 1, the column arrays at 0.
    const size_t r = size_t(sample.recordAt(order, pos) - 1);
    const int home = int(scor1[r]), away = int(scor2[r]);
    Outcome& o = outcomes[pos];
    for (int g = 0; g < kKuvretGroups; ++g) {
      const Group& group = kGroups[size_t(g)];
      // One missing price drops the whole group for this game: its bit stays clear and count()
      // passes over it.
      bool priced = true;
      for (int b = group.firstBet; b < group.firstBet + group.bets; ++b)
        priced = priced && football::hasPrice(price[size_t(b)][r]);
      if (!priced) continue;
      const int bet = group.firstBet + winnerOf(group, home, away);
      o.priced = uint8_t(o.priced | (1u << g));
      o.winner[size_t(g)] = uint8_t(bet);
      // Prices are kept in thousandths, 1.85 as 1850, and profit() divides by 1000 again.
      o.price[size_t(g)] = int32_t(std::llround(price[size_t(bet)][r] * 1000));
    }
  }
  builds_[size_t(order)] = sample.builds();
}

SimilarMarketCounts SimilarMarkets::count(const Table& matches, SimilarSample& sample, const ChosenMatch& m,
                                          const SimilarWindows& w) {
  // The sample comes first, since outcomes are stored by its positions and build number.
  sample.sync(matches);
  sync(matches, sample, SimilarSample::Order::Leagues);
  // This condition has to cover each case in which the sample reports positions in Cells order, or
  // the lookup below would meet outcomes not yet prepared.
  if (!w.onlyLeague && w.homeElo && w.awayElo) {
    sample.prepareCells(matches);
    sync(matches, sample, SimilarSample::Order::Cells);
  }
  SimilarMarketCounts c;
  sample.forEachSimilarPosition(matches, m, w, [&](SimilarSample::Order order, size_t pos) {
    const Outcome& o = outcomes_[size_t(order)][pos];
    for (int g = 0; g < kKuvretGroups; ++g) {
      if (!(o.priced >> g & 1u)) continue;
      ++c.games[size_t(g)];
      ++c.wins[o.winner[size_t(g)]];
      c.returns[o.winner[size_t(g)]] += o.price[size_t(g)];
    }
  });
  return c;
}

void fillKuvret(const Table& list, const Table& matches, SimilarSample& sample, SimilarMarkets& markets,
                const SimilarWindows& w, Table& kuvret, Progress* progress) {
  // Filled apart and swapped in at the end, so kuvret keeps its old content until all rows are
  // done.
  Table out = kuvret.emptyCopy("kuvret");
  QuietProgress quiet;
  ProgressRun bar(progress ? *progress : quiet, std::max(1, list.count()));
  const UpcomingFields f(list);
  std::array<Field, kKuvretGroups> games{};
  for (int g = 0; g < kKuvretGroups; ++g) games[size_t(g)] = out.field(kKuvretGamesFields[size_t(g)]);
  std::array<std::array<Field, 3>, kKuvretBets> bets{};
  for (int b = 0; b < kKuvretBets; ++b) {
    const KuvretBetFields& n = kKuvretBetFields[size_t(b)];
    bets[size_t(b)] = {out.field(n.wins), out.field(n.rate), out.field(n.profit)};
  }
  // The list's fields copied in one pass, matched by name once.
  const std::vector<int> rows = list.rows();
  out.appendRecords(list, rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    // r is the record in the list, n the one in the new table: list records 2 and 5 become 1 and
    // 2.
    const int r = rows[i], n = int(i) + 1;
    const ChosenMatch m{std::string(text::trim(list.raw(f.codmeci, r))), list.date(f.datameci, r),
                        list.num(f.elohomeo, r), list.num(f.eloawayo, r), list.num(f.formah, r),
                        list.num(f.formaa, r)};
    // A zero rating on either side means no count.
    if (m.eloHome != 0 && m.eloAway != 0) {
      const SimilarMarketCounts c = markets.count(matches, sample, m, w);
      for (int g = 0; g < kKuvretGroups; ++g) out.setNum(games[size_t(g)], n, c.games[size_t(g)]);
      for (int b = 0; b < kKuvretBets; ++b) {
        out.setNum(bets[size_t(b)][0], n, c.wins[size_t(b)]);
        out.setNum(bets[size_t(b)][1], n, c.rate(b));
        out.setNum(bets[size_t(b)][2], n, c.profit(b));
      }
    }
    bar->step(r);
  }
  kuvret.replaceContent(out);
}

void kuvretSheetRows(const Table& kuvret, const std::function<void(const std::vector<Cell>&)>& row) {
  const std::span<const std::string_view> names = kuvretSheetColumns();
  std::vector<Field> fields;
  for (std::string_view n : names) fields.push_back(kuvret.field(n));
  constexpr size_t kIdentityColumns = 18;  // the statistics follow
  const Field elohomeo = kuvret.field("elohomeo"), eloawayo = kuvret.field("eloawayo");
  std::vector<Cell> cells(fields.size());
  kuvret.forEach([&](int r) {
    // Mirrors the rating test in fillKuvret(), so an uncounted game shows blanks and a counted one
    // without similar games shows zeros.
    const bool passedOver = kuvret.num(elohomeo, r) == 0 || kuvret.num(eloawayo, r) == 0;
    for (size_t i = 0; i < fields.size(); ++i) {
      cells[i] = passedOver && i >= kIdentityColumns ? Cell::empty() : tableCell(kuvret, fields[i], r);
    }
    row(cells);
  });
}

}  // namespace zelkor::upcoming
