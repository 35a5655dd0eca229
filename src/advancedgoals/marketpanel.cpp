/*
 * Carries the market grid's work on two tables: it lists, marks and sorts the markets, and applies
 * a clicked market's rule to the games. A click picks the games that satisfy the rule, turns them
 * into a filter or highlights, and can then count every listed market among them, with the goals
 * before the window as a second basis. Compiled rules are cached by their text, and a counter
 * bound to the games table evaluates them. afterRun must be called for each new run, since the
 * filter, the current row and the counter refer to that run's games. Whenever the pre-window
 * scores are rewritten, the counter is attached again before it counts.
 */
#include "advancedgoals/marketpanel.h"

#include <algorithm>
#include <cstdio>

#include "data/storednumber.h"
#include "football/goalminutes.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

// Choices of 1 or less mean no restriction. `vpshowhtft` is one higher than the stored part: 2
// selects part 1, 4 selects part 3.
TableView marketView(const Table& market, int vpshow, int vpshowhtft) {
  TableView v;
  v.table = &market;
  const Field fShow = market.field("showmarket"), fPart = market.field("showhtft");
  market.forEach([&](int r) {
    if (vpshow > 1 && storedInt(market, fShow, r) != vpshow) return;
    if (vpshowhtft > 1 && storedInt(market, fPart, r) != vpshowhtft - 1) return;
    v.rows.push_back(r);
  });
  return v;
}

// Yield may go down to -100, the others stop at 0. The upper limits are 100 for a percentage, 99
// for odds and 999 for yield.
double clampMark(MarkKind kind, double value) {
  const double lo = kind == MarkKind::Yield ? -100 : 0;
  const double hi = kind == MarkKind::WonPr ? 100 : kind == MarkKind::Odds ? 99 : 999;
  return std::clamp(value, lo, hi);
}

void applyMarks(Table& market, MarkKind kind, bool on, double low, double high) {
  const char* figure = kind == MarkKind::WonPr ? "wonpr" : kind == MarkKind::Odds ? "odds" : "yield";
  const char* mark = kind == MarkKind::WonPr ? "wonpr_h" : kind == MarkKind::Odds ? "odds_h" : "yield_h";
  const Field fFigure = market.field(figure), fMark = market.field(mark);
  // Both limits are clamped first and are inclusive: 60 to 150 on a percentage marks 60 to 100. If
  // low exceeds high, no row is marked.
  low = clampMark(kind, low);
  high = clampMark(kind, high);
  const std::vector<int> all = market.rows();
  // Starts as all zeros and is written in either case, so switching marks off clears the earlier
  // ones.
  std::vector<double> marks(all.size(), 0.0);
  if (on)
    for (size_t i = 0; i < all.size(); ++i) {
      const double v = market.num(fFigure, all[i]);
      marks[i] = v >= low && v <= high ? 1 : 0;
    }
  market.setNums(fMark, all, marks);
}

std::string intervalText(int first, int last) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d-%2d", first, last);
  return buf;
}

// The interval passed in is the one whose goals the games' `f` fields already hold; click compares
// against it to avoid a recount. Sort directions and compiled rules are left alone, as neither
// depends on a games table.
void AgsMarkets::afterRun(const Table* source, int storedFirst, int storedLast, GoalListForm lists) {
  source_ = source;
  lists_ = lists;
  intervalFirst_ = storedFirst;
  intervalLast_ = storedLast;
  filter_.reset();
  current_ = 0;
  // A new run's table may stand where the last one stood: no group of it
  // is kept.
  counter_ = GameRuleCounter{};
}

std::vector<int> AgsMarkets::shownGames(const Table& games) const {
  // The filter holds record numbers, which mean something in its own table alone; for another
  // table all rows are returned.
  if (filter_ && filter_->table == &games) return filter_->rows;
  return games.rows();
}

GoalBandTexts AgsMarkets::bands(const Table& games, GoalBandSettings settings) const {
  // `settings` is a copy, so the run's own choice can replace the caller's flag without changing
  // the caller's settings.
  settings.firstGoalOnly = lists_.onlyFirst;
  return goalBands(games, shownGames(games), settings, source_);
}

// Keyed by rule text rather than record number, so sorting the market table invalidates nothing.
// Callers hold references to several results while asking for more, so `rules_` has to be a
// container whose elements stay put on insertion.
const AgsMarkets::RowRules& AgsMarkets::rulesOf(const Table& market, int record) {
  const std::string_view u = market.raw(market.field("filtru"), record);
  const std::string_view f = market.raw(market.field("filtruf"), record);
  const std::string_view e = market.raw(market.field("filtrue"), record);
  // The separator keeps different splits apart: without it "ab" + "c" and "a" + "bc" would share
  // an entry.
  std::string key = std::string(u) + '\x1f' + std::string(f) + '\x1f' + std::string(e);
  auto at = rules_.find(key);
  if (at == rules_.end()) {
    RowRules r{compileGameRule(u, RuleForm::Games), compileGameRule(f, RuleForm::Games),
               compileGameRule(e, RuleForm::Event)};
    at = rules_.emplace(std::move(key), std::move(r)).first;
  }
  return at->second;
}

int AgsMarkets::sort(Table& market, MarketColumn column) {
  // Both arrays are indexed by MarketColumn and must follow its order.
  static const char* kFields[] = {"marketsort", "won", "wonpr", "won_p1", "wonpr_p1", "won_p2", "wonpr_p2", "odds",
                                  "yield"};
  static const bool kFirstDescending[] = {false, true, true, false, false, false, false, true, true};
  const int c = int(column);
  // An even click count uses the column's first direction, an odd one the reverse. For "won" the
  // first click sorts descending, the second ascending, the third descending again.
  const bool descending = kFirstDescending[c] != (toggles_[size_t(c)] % 2 == 1);
  ++toggles_[size_t(c)];
  const Field fSort = market.field("marketsort");
  // Reordering changes record numbers, so the current row is remembered by its `marketsort` and
  // looked up again afterwards; -1 stands for no current row.
  const double currentSort = current_ > 0 && current_ <= market.recordCount() ? market.num(fSort, current_) : -1;
  // Every record, deleted ones too, so that reorder takes them all.
  std::vector<int> order(static_cast<size_t>(market.recordCount()));
  for (int r = 1; r <= market.recordCount(); ++r) order[size_t(r - 1)] = r;
  const Field f = market.field(kFields[c]);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const double va = market.num(f, a), vb = market.num(f, b);
    return descending ? va > vb : va < vb;
  });
  market.reorder(order);
  current_ = 0;
  if (currentSort >= 0) current_ = market.locate([&](int r) { return market.num(fSort, r) == currentSort; });
  return current_;
}

// `order` lists old record numbers by new position, so the filter needs the inverse. With order
// {3, 1, 2} old record 3 becomes 1 and old 1 becomes 2; a filter of {1, 3} turns into {2, 1} and
// is sorted to {1, 2}.
void AgsMarkets::gamesReordered(const std::vector<int>& order) {
  if (!filter_) return;
  std::vector<int> newOf(order.size() + 1, 0);
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] >= 1 && size_t(order[i]) <= order.size()) newOf[size_t(order[i])] = int(i) + 1;
  for (int& r : filter_->rows) r = r >= 1 && size_t(r) < newOf.size() ? newOf[size_t(r)] : 0;
  // 0 marks a record with no new position, and such entries drop out of the filter.
  std::erase(filter_->rows, 0);
  std::sort(filter_->rows.begin(), filter_->rows.end());
}

void AgsMarkets::storeInterval(Table& games, int first, int last) {
  const int n = games.recordCount();
  std::vector<int> rows(static_cast<size_t>(n));
  std::vector<double> h(static_cast<size_t>(n)), a(static_cast<size_t>(n)), h1(static_cast<size_t>(n)), a1(static_cast<size_t>(n));
  const GameGoalStrings strings(games, source_);
  // The first-half counts stop at minute 45. An interval of 1 to 60 counts 1 to 45 for them; one
  // of 50 to 60 leaves first > last1, which gives 0.
  const int last1 = std::min(last, 45);
  for (int r = 1; r <= n; ++r) {
    rows[size_t(r - 1)] = r;
    const auto [mh, ma] = strings.of(r);
    h[size_t(r - 1)] = first <= last ? football::goalsInWindow(mh, first, last) : 0;
    a[size_t(r - 1)] = first <= last ? football::goalsInWindow(ma, first, last) : 0;
    h1[size_t(r - 1)] = first <= last1 ? football::goalsInWindow(mh, first, last1) : 0;
    a1[size_t(r - 1)] = first <= last1 ? football::goalsInWindow(ma, first, last1) : 0;
  }
  games.setNums(games.field("scor1f"), rows, h);
  games.setNums(games.field("scor2f"), rows, a);
  games.setNums(games.field("scorp1f"), rows, h1);
  games.setNums(games.field("scorp2f"), rows, a1);
  // Remembered so that a later click on the same interval can skip the recount.
  intervalFirst_ = first;
  intervalLast_ = last;
}

MarketClickResult AgsMarkets::click(Table& market, Table& games, int record, const MarketClickOptions& o) {
  MarketClickResult out;
  // An invalid or deleted record returns with `done` false and changes neither table nor the
  // current row.
  if (record < 1 || record > market.recordCount() || market.isDeleted(record)) return out;
  out.done = true;
  current_ = record;
  counter_.attach(games);
  const RowRules& clicked = rulesOf(market, record);
  const bool eventForm = o.mode == CalculationType::NextMinutes && o.vpchkresultmax != 0;
  const GameRule& c = eventForm ? clicked.filtrue : clicked.filtru;

  // The games of C, and the filter or the marks.
  const int n = games.recordCount();
  std::vector<uint8_t> mark(static_cast<size_t>(n), 0);
  std::vector<int> chosen;
  // A rule that selects nothing skips the evaluation and leaves all marks at 0.
  if (!c.selectsNone()) {
    const GameRuleCounter::Verdicts v = counter_.verdicts(c);
    for (int i = 0; i < n; ++i)
      if ((*v.pass)[v.index->id[size_t(i)]]) {
        mark[size_t(i)] = 1;
        chosen.push_back(i + 1);
      }
  }
  out.games = int(chosen.size());
  {
    std::vector<int> rows(static_cast<size_t>(n));
    std::vector<double> high(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
      rows[size_t(i)] = i + 1;
      if (o.style == 2) high[size_t(i)] = mark[size_t(i)];
    }
    // Written for all styles: outside style 2 the values are zeros, which clears the highlights of
    // an earlier click.
    games.setNums(games.field("rowhigh"), rows, high);
  }
  if (o.style == 2) {
    filter_.reset();
  } else {
    // Set even when no game was chosen; the view is then empty rather than absent, and shownGames
    // returns no rows.
    filter_ = TableView{&games, chosen};
    out.filter = filter_;
  }

  // The minutes before the window: a window from 46 gives 1 to 45. A window from 1 has none before
  // it, and the max keeps the interval at 1 to 1 instead of ending at 0.
  const int b = std::max(o.spnmin1 - 1, 1);
  out.spnmin1f = 1;
  out.spnmin2f = b;
  out.headerBefore = intervalText(1, b);
  out.headerWindow = intervalText(o.spnmin1, o.spnmin2);
  if (!o.advanced) return out;

  // The goals before the window hold 1..b, as the header says.
  if (intervalFirst_ != 1 || intervalLast_ != b) storeInterval(games, 1, b);
  // `filtruf` reads the score fields that storeInterval may just have rewritten.
  counter_.attach(games);

  const TableView listed = marketView(market, o.vpshow, o.vpshowhtft);
  std::vector<const GameRule*> marked, all;
  std::vector<const RowRules*> rows;
  for (int r : listed.rows) rows.push_back(&rulesOf(market, r));
  // Two rules per listed market go in, so counts[2k] belongs to its `filtru` and counts[2k + 1] to
  // its `filtruf`.
  for (const RowRules* r : rows) {
    marked.push_back(&r->filtru);
    marked.push_back(&r->filtruf);
  }
  const std::vector<int> counts = counter_.countMarked(marked, mark);
  const Field fWonP1 = market.field("won_p1"), fWonprP1 = market.field("wonpr_p1"), fWonP2 = market.field("won_p2"),
              fWonprP2 = market.field("wonpr_p2");
  const int N = out.games;
  // A and B count among the chosen games, D among all games. With 40 chosen, A = 30 gives 75
  // percent. If 50 games fit the market before the window and 20 of them were chosen, `wonpr_p1`
  // is 100 * 20 / 50 = 40. A zero base gives 0 instead of a division by zero.
  for (size_t k = 0; k < listed.rows.size(); ++k) {
    const int r = listed.rows[k];
    const int A = counts[2 * k], B = counts[2 * k + 1];
    const int D = counter_.count(rows[k]->filtruf);
    market.setNum(fWonP2, r, A);
    market.setNum(fWonprP2, r, N > 0 ? 100.0 * A / N : 0.0);
    market.setNum(fWonP1, r, B);
    market.setNum(fWonprP1, r, D > 0 ? 100.0 * B / D : 0.0);
  }
  out.showAdvanced = true;
  out.lblwait = std::string(text::trim(market.str(market.field("market"), record)));
  // Comes after the filter is set, because bands() reads the shown games: the chosen ones under a
  // filter, all of them when style 2 highlights.
  out.bands = bands(games, o.bands);
  return out;
}

std::string AgsMarkets::resetFilters() {
  // Drops the filter alone; highlights and the current market stay.
  filter_.reset();
  return "All games";
}

SecondIntervalResult AgsMarkets::recountSecondInterval(Table& market, Table& games, int first, int last) {
  SecondIntervalResult out;
  // Each end is limited on its own and they are not swapped. If first still exceeds last,
  // storeInterval stores zero goals.
  out.first = std::clamp(first, 1, 90);
  out.last = std::clamp(last, 1, 90);
  out.header = intervalText(out.first, out.last);
  int record = current_;
  // Without a usable current row the first record that locate finds is taken. On an empty table it
  // returns 0, and the result carries the limits and header with `done` false.
  if (record < 1 || record > market.recordCount() || market.isDeleted(record)) record = market.locate([](int) { return true; });
  if (record == 0) return out;
  out.done = true;
  out.current = record;
  current_ = record;
  // The filter is the engine's own view of record numbers; the recount
  // reads every game and leaves it as it was.
  storeInterval(games, out.first, out.last);
  counter_.attach(games);
  // Uses `filtru` whatever form the last click used. The marks stay local here, so `rowhigh` is
  // not changed.
  const GameRule& c = rulesOf(market, record).filtru;
  const int n = games.recordCount();
  std::vector<uint8_t> mark(static_cast<size_t>(n), 0);
  if (!c.selectsNone()) {
    const GameRuleCounter::Verdicts v = counter_.verdicts(c);
    for (int i = 0; i < n; ++i) mark[size_t(i)] = (*v.pass)[v.index->id[size_t(i)]];
  }
  std::vector<int> records;
  std::vector<const GameRule*> rules;
  // Covers the whole market table, not just the listed part as click does, and refreshes the two
  // `p1` figures while the `p2` ones keep their values.
  market.forEach([&](int r) {
    records.push_back(r);
    rules.push_back(&rulesOf(market, r).filtruf);
  });
  const std::vector<int> won = counter_.countMarked(rules, mark);
  const Field fWonP1 = market.field("won_p1"), fWonprP1 = market.field("wonpr_p1");
  for (size_t k = 0; k < records.size(); ++k) {
    const int base = counter_.count(*rules[k]);
    market.setNum(fWonP1, records[k], won[k]);
    market.setNum(fWonprP1, records[k], base > 0 ? 100.0 * won[k] / base : 0.0);
  }
  return out;
}

}  // namespace zelkor::advancedgoals
