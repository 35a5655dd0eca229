/*
 * Works out how fifteen bets would have paid on the earlier games similar to each listed game, and
 * lays the result out as table and sheet rows. fillKuvret copies the list's visible rows into an
 * empty copy of the target, asks SimilarMarkets::count for the counts of each rated game and puts
 * the finished copy in place at the end. count first tries the running sums; when they cannot
 * serve the table it walks the sample, reading outcomes that sync keeps by sample position.
 * kuvretSheetRows reads the filled table back as cells.
 */
#include "upcoming/exports/similargamesexport.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/tableexport.h"
#include "data/upcominglist.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

// The first bet of each group, one more at the end.
constexpr std::array<int, kKuvretGroups + 1> kFirstBet = {0, 3, 5, 7, 9, 11, 13, kKuvretBets};

}  // namespace

// The divisor is the games of the bet's whole group, lost ones included: 5 wins in 20 games give
// 25.
double SimilarMarketCounts::rate(int bet) const {
  const int g = games[size_t(groupOfBet(bet))];
  return g == 0 ? 0 : 100.0 * wins[size_t(bet)] / g;
}

// One unit is staked per game and returns are in thousandths: 20 games returning 21500 give 21.5 -
// 20 = 1.5, so 7.5 percent.
double SimilarMarketCounts::profit(int bet) const {
  const int g = games[size_t(groupOfBet(bet))];
  return g == 0 ? 0 : 100.0 * (double(returns[size_t(bet)]) / 1000 - g) / g;
}

// Searched from the last group down, so the first start not above the bet is its group: bet 6 is
// below 7 but not below 5, which gives group 2.
int groupOfBet(int bet) {
  for (int g = kKuvretGroups - 1; g >= 0; --g)
    if (bet >= kFirstBet[size_t(g)]) return g;
  return 0;
}

// Outcomes are indexed by sample position, so they hold only for the build they were made from,
// and the caller must bring the sample up to date first. The size is compared as well because
// builds_ starts at 0 before anything is made.
void SimilarMarkets::sync(const Table& matches, SimilarSample& sample, SimilarSample::Order order) {
  std::vector<Outcome>& outcomes = outcomes_[size_t(order)];
  if (builds_[size_t(order)] == sample.builds() && outcomes.size() == sample.positions(order)) return;
  const std::array<NumberColumn, kKuvretBets> price = betPriceColumns(matches);
  const NumberColumn scor1 = matches.numberColumn(matches.field("scor1"));
  const NumberColumn scor2 = matches.numberColumn(matches.field("scor2"));
  outcomes.resize(sample.positions(order));
  for (size_t pos = 0; pos < outcomes.size(); ++pos)
    outcomes[pos] = similarOutcome(price, scor1, scor2, sample.recordAt(order, pos));
  builds_[size_t(order)] = sample.builds();
}

SimilarMarketCounts SimilarMarkets::count(const Table& matches, SimilarSample& sample, const ChosenMatch& m,
                                          const SimilarWindows& w) {
  SimilarMarketCounts c;
  if (sums_.prepare(matches, w.onlyLeague)) {
    std::array<int64_t, SimilarSums::kLanes> lanes;
    sums_.count(m, w, lanes);
    for (int b = 0; b < kKuvretBets; ++b) {
      c.wins[size_t(b)] = int(lanes[size_t(b)]);
      c.returns[size_t(b)] = lanes[size_t(kKuvretBets + b)];
      // A priced group has exactly one winning bet per game, so its games are the sum of its bets'
      // wins: 5 home wins, 3 draws and 2 away wins make 10.
      c.games[size_t(groupOfBet(b))] += c.wins[size_t(b)];
    }
    return c;
  }
  sample.sync(matches);
  sync(matches, sample, SimilarSample::Order::Leagues);
  // The Cells order is prepared only for all leagues with both rating windows on. The walk below
  // reads outcomes_ for whichever order it is given, so an order must be synced before it is
  // walked.
  if (!w.onlyLeague && w.homeElo && w.awayElo) {
    sample.prepareCells(matches);
    sync(matches, sample, SimilarSample::Order::Cells);
  }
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
  // The copy starts empty, so rows[i] becomes its record i + 1, the number each query carries.
  out.appendRecords(list, rows);
  // The games with both ratings, counted in the order the sums lie in
  // (league, form values, home rating), so that neighbours read the same
  // stretch of them; the rows are written in the list's order after.
  struct Query {
    ChosenMatch match;
    int row;  // of `out`
  };
  std::vector<Query> queries;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = rows[i];
    ChosenMatch m{std::string(text::trim(list.raw(f.codmeci, r))), list.date(f.datameci, r), list.num(f.elohomeo, r),
                  list.num(f.eloawayo, r),  list.num(f.formah, r),  list.num(f.formaa, r)};
    if (m.eloHome != 0 && m.eloAway != 0) queries.push_back({std::move(m), int(i) + 1});
  }
  std::sort(queries.begin(), queries.end(), [&](const Query& a, const Query& b) {
    if (w.onlyLeague) {
      // The league is the code's first four characters, as in SimilarSums. This order affects only
      // speed, since each result is written to the query's own row.
      const int c = a.match.codmeci.compare(0, 4, b.match.codmeci, 0, 4);
      if (c != 0) return c < 0;
    }
    const ChosenMatch &x = a.match, &y = b.match;
    if (x.formHome != y.formHome) return x.formHome < y.formHome;
    if (x.formAway != y.formAway) return x.formAway < y.formAway;
    if (x.eloHome != y.eloHome) return x.eloHome < y.eloHome;
    return a.row < b.row;
  });
  int done = 0;
  for (const Query& q : queries) {
    // A rated game without similar games gets zeros here, while an unrated one never becomes a
    // query and keeps its statistics empty.
    const SimilarMarketCounts c = markets.count(matches, sample, q.match, w);
    const int n = q.row;
    for (int g = 0; g < kKuvretGroups; ++g) out.setNum(games[size_t(g)], n, c.games[size_t(g)]);
    for (int b = 0; b < kKuvretBets; ++b) {
      out.setNum(bets[size_t(b)][0], n, c.wins[size_t(b)]);
      out.setNum(bets[size_t(b)][1], n, c.rate(b));
      out.setNum(bets[size_t(b)][2], n, c.profit(b));
    }
    bar->step(++done);
  }
  kuvret.replaceContent(out);
}

void kuvretSheetRows(const Table& kuvret, const std::function<void(const std::vector<Cell>&)>& row) {
  const std::span<const std::string_view> names = kuvretSheetColumns();
  std::vector<Field> fields;
  for (std::string_view n : names) fields.push_back(kuvret.field(n));
  constexpr size_t kIdentityColumns = 18;  // the statistics follow
  const Field elohomeo = kuvret.field("elohomeo"), eloawayo = kuvret.field("eloawayo");
  // One buffer serves every row, so a callback that wants to keep a row must copy it.
  std::vector<Cell> cells(fields.size());
  kuvret.forEach([&](int r) {
    // This must stay the same test that keeps a game out of fillKuvret's queries, or its missing
    // statistics would be shown as figures.
    const bool passedOver = kuvret.num(elohomeo, r) == 0 || kuvret.num(eloawayo, r) == 0;
    for (size_t i = 0; i < fields.size(); ++i) {
      cells[i] = passedOver && i >= kIdentityColumns ? Cell::empty() : tableCell(kuvret, fields[i], r);
    }
    row(cells);
  });
}

}  // namespace zelkor::upcoming
