/*
 * Turns the market table and the window's state into a pair of rows and appends such pairs to a
 * table that can be cut back to its last rows. buildExportRows only reads: it checks the name of
 * each market row it relies on, then takes the figures by record number. Its result goes to
 * appendExportRows, which writes the home row and then the away row. When the file of imbrek may
 * be missing, ensureCustomerTable has to come before the export opens it.
 */
#include "ratingmaker/customerexport.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "football/matchstate.h"
#include "football/score.h"
#include "platform/text.h"
#include "ratingmaker/markets.h"
#include "ratingmaker/tables.h"

namespace zelkor::ratingmaker {

namespace {

// The records of the shipped rows that the export reads, and the market
// each must bear.
constexpr int kFirstScoreRecord = 62;
constexpr int kScoreRecords = kOtherScores - kScores + 1;  // 26, "x-x" the last

// Three blocks of markets map to three blocks of records: kAwayWin (2) gives 5, kUnder05 (3) gives
// 8, the last over line (12) gives 17, kScores (51) gives 62 and kOtherScores (76) gives 87. The
// markets from kGG up to the last handicap row have no record here and must not be passed.
int recordOf(int market) {
  if (market <= kAwayWin) return 3 + market;
  if (market < kGG) return 8 + (market - kUnder05);
  return kFirstScoreRecord + (market - kScores);
}

void checkRow(const Table& rating, const RatingFields& f, int market) {
  const int rec = recordOf(market);
  const std::string_view wanted = marketNames()[size_t(market)];
  // The count is tested first, so that a table that is too short is refused before the record's
  // deletion mark or name is read.
  if (rec > rating.recordCount() || rating.isDeleted(rec) || text::trim(rating.raw(f.market, rec)) != wanted)
    throw Failure::refusal(err::InvalidArgument,
                           "The market table's row " + std::to_string(rec) + " is not \"" + std::string(wanted) +
                               "\": the rating cannot be exported until the table holds its markets in their order.",
                           "buildExportRows");
}

}  // namespace

CustomerRows buildExportRows(const RatingMakerState& state, const Table& rating) {
  const RatingFields f(rating);
  // All 39 rows (3 + 10 + 26) are checked before the first figure is taken, since the reads below
  // go by record number alone and would pick up another market's figure from a shifted table.
  for (int m = kHomeWin; m <= kAwayWin; ++m) checkRow(rating, f, m);
  for (int m = kUnder05; m < kGG; ++m) checkRow(rating, f, m);
  for (int m = kScores; m <= kOtherScores; ++m) checkRow(rating, f, m);

  auto prob = [&](int m) { return rating.num(f.prob, recordOf(m)); };
  auto fair = [&](int m) { return rating.num(f.oddscalc, recordOf(m)); };
  CustomerRows out;
  CustomerRow& a = out.first;
  CustomerRow& b = out.second;
  a.date = state.vpdatameci;
  a.team = std::string(text::trim(state.home));
  b.team = std::string(text::trim(state.away));
  // The state keeps tenths of a percent, so 273 becomes 27.3. Only the first seven entries are
  // taken, and the shares of seven or more goals are left out.
  for (size_t k = 0; k < a.goals.size(); ++k) {
    a.goals[k] = state.vpgoals[0][k] / 10.0;
    b.goals[k] = state.vpgoals[1][k] / 10.0;
  }
  a.result = football::isPlayed(state.vpstare)
                 ? football::resultText(state.vpscor1, state.vpscor2, state.vpscorp1, state.vpscorp2)
                 : " ";
  a.home = prob(kHomeWin), a.oddsHome = fair(kHomeWin);
  a.draw = prob(kDraw), a.oddsDraw = fair(kDraw);
  a.away = prob(kAwayWin), a.oddsAway = fair(kAwayWin);
  for (int line = 0; line < 5; ++line) {
    a.under[size_t(line)] = prob(kUnder05 + line);
    a.over[size_t(line)] = prob(kOver05 + line);
  }
  // The likeliest scores; a stable order keeps equal ones in record order.
  std::vector<int> order(kScoreRecords);
  std::iota(order.begin(), order.end(), kFirstScoreRecord);
  // What is sorted are record numbers, so the loop below can read name and figure straight from
  // them. The "x-x" row takes part as well and can be among the three.
  std::stable_sort(order.begin(), order.end(),
                   [&](int x, int y) { return rating.num(f.prob, x) > rating.num(f.prob, y); });
  for (size_t i = 0; i < a.scores.size(); ++i) {
    a.scores[i] = std::string(text::trim(rating.raw(f.market, order[i])));
    a.percents[i] = rating.num(f.prob, order[i]);
  }
  a.games = state.vpgamesbune;
  return out;
}

void ensureCustomerTable(TableStore& store) {
  if (store.locate(tbl::imbrek)) return;
  // Opening is what creates the file; closing at once leaves the slot free for the export's own
  // open.
  store.open(slot::imbrek, tbl::imbrek);
  store.close(slot::imbrek);
}

void appendExportRows(Table& imbrek, const CustomerRows& rows) {
  struct Fields {
    explicit Fields(const Table& t) : date(t.field("date")), team(t.field("team")), result(t.field("result")),
          games(t.field("games")) {
      for (int k = 0; k < 7; ++k) g[size_t(k)] = t.field("g" + std::to_string(k));
      const char* sides[] = {"home", "draw", "away"};
      for (int i = 0; i < 3; ++i) {
        side[size_t(i)] = t.field(sides[i]);
        odds[size_t(i)] = t.field(std::string("odds_") + sides[i]);
        score[size_t(i)] = t.field("score" + std::to_string(i + 1));
        percent[size_t(i)] = t.field("percent" + std::to_string(i + 1));
      }
      for (int line = 0; line < 5; ++line) {
        under[size_t(line)] = t.field("under" + std::to_string(line) + "5");
        over[size_t(line)] = t.field("over" + std::to_string(line) + "5");
      }
    }
    Field date, team, result, games;
    std::array<Field, 7> g;
    std::array<Field, 3> side, odds, score, percent;
    std::array<Field, 5> under, over;
  };
  const Fields f(imbrek);
  const CustomerRow& a = rows.first;
  imbrek.appendFilled([&](Table& t, int r) {
    t.setDate(f.date, r, a.date);
    t.setStr(f.team, r, a.team);
    for (size_t k = 0; k < f.g.size(); ++k) t.setNum(f.g[k], r, a.goals[k]);
    t.setStr(f.result, r, a.result);
    const double sides[] = {a.home, a.draw, a.away}, odds[] = {a.oddsHome, a.oddsDraw, a.oddsAway};
    for (size_t i = 0; i < 3; ++i) {
      t.setNum(f.side[i], r, sides[i]);
      t.setNum(f.odds[i], r, odds[i]);
      t.setStr(f.score[i], r, a.scores[i]);
      t.setNum(f.percent[i], r, a.percents[i]);
    }
    for (size_t line = 0; line < 5; ++line) {
      t.setNum(f.under[line], r, a.under[line]);
      t.setNum(f.over[line], r, a.over[line]);
    }
    t.setNum(f.games, r, a.games);
  });
  const CustomerRow& b = rows.second;
  // Only the team and its shares are written, as these are the members buildExportRows fills in
  // the second row.
  imbrek.appendFilled([&](Table& t, int r) {
    t.setStr(f.team, r, b.team);
    for (size_t k = 0; k < f.g.size(); ++k) t.setNum(f.g[k], r, b.goals[k]);
  });
}

void keepLastRows(Table& imbrek, int keep) {
  const std::vector<int> rows = imbrek.rows();
  // Past this test the table has more than keep rows, so rows.end() - keep stays inside the
  // vector. With 10 rows and keep 2 the last two are copied; with keep 0 the table ends up empty.
  // keep must not be negative.
  if (int(rows.size()) <= keep) return;
  Table rest = imbrek.emptyCopy(imbrek.name());
  rest.appendRecords(imbrek, std::vector<int>(rows.end() - keep, rows.end()));
  imbrek.replaceContent(std::move(rest));
}

}  // namespace zelkor::ratingmaker
