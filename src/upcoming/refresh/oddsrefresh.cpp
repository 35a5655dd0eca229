#include "upcoming/refresh/oddsrefresh.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "data/coretables.h"
#include "data/upcominglist.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::upcoming {

int oddsMovementCode(std::span<const double> prices) {
  std::array<double, 4> p = {1, 1, 1, 1};
  for (size_t i = 0; i < p.size() && i < prices.size(); ++i) p[i] = prices[i];
  if (!odds::usable(p[0])) return 0;
  // The length of the rising and the falling run from p0, every price usable.
  int rising = 0, falling = 0;
  for (size_t i = 1; i < p.size() && odds::usable(p[i]); ++i) {
    if (rising == int(i) - 1 && p[i] > p[i - 1]) rising = int(i);
    if (falling == int(i) - 1 && p[i] < p[i - 1]) falling = int(i);
  }
  if (rising) return 3 + rising;
  if (falling) return falling;
  return 0;
}

namespace {
// The copy of the records a prune keeps, cleaned; nothing when no record
// goes. The cleaning works on the copy, which then replaces the file in
// one write: the file ends as a prune followed by a cleaning in place
// leaves it, without a write for each changed price.
std::optional<Table> prunedAndCleaned(const Table& odds, Date today) {
  std::optional<Table> kept = odds::prunedCopy(odds, today);
  if (kept) odds::clearImplausibleTotals(*kept);
  return kept;
}
}  // namespace

void cleanOddsHistory(Table& odds, Date today) {
  // With nothing to prune the prices are cleaned in place.
  if (std::optional<Table> kept = prunedAndCleaned(odds, today))
    odds.replaceContent(std::move(*kept));
  else
    odds::clearImplausibleTotals(odds);
}

std::optional<Table> installCleanedOdds(Context& ctx, odds::OddsFetch& fetch) {
  const Date today = ctx.clock().today();
  return odds::installOdds(ctx, fetch, [today](const Table& staged) { return prunedAndCleaned(staged, today); });
}

std::string updatingGameText(int position, int total) {
  return "Updatating game no " + std::to_string(position) + " out of " + std::to_string(total);
}

std::string updatingListText(int position, int total) {
  return "Updatating upcoming table.." + std::to_string(position) + " out of " + std::to_string(total);
}

int copyOddsIntoMatches(Table& meciuri, const Table& odds, const odds::OddsIndex& index,
                        const OddsChoice& choice, Date today, const RefreshProgress& progress) {
  MatchFields f(meciuri);
  const Date from = today.addDays(-1), to = today.addDays(14);
  std::vector<int> recs;
  meciuri.forEach([&](int r) {
    Date d = meciuri.date(f.datameci, r);
    if (d.empty() || d - from < 0 || to - d < 0) return;
    if (football::isPostponed(meciuri.raw(f.stare, r))) return;
    recs.push_back(r);
  });
  const int total = int(recs.size()) + 1;
  // The prices of the records in a run of consecutive numbers go to the
  // file in one write (one step, as updateRecords promises), rather than a
  // write a field; a record without a price in the history keeps its values.
  size_t done = 0;
  while (done < recs.size()) {
    size_t end = done + 1;
    while (end < recs.size() && recs[end] == recs[end - 1] + 1) ++end;
    std::vector<int> run(recs.begin() + std::ptrdiff_t(done), recs.begin() + std::ptrdiff_t(end));
    std::vector<std::optional<odds::Prices>> prices(run.size());
    bool any = false;
    for (size_t k = 0; k < run.size(); ++k) {
      std::span<const int> rows = index.rows(meciuri.raw(f.codmeci, run[k]));
      if (rows.empty()) continue;
      prices[k] = odds::choosePrices(odds, rows, choice.bookie, choice.order);
      any = true;
    }
    if (any)
      meciuri.updateRecords(run, [&](Table& changed) {
        for (size_t k = 0; k < run.size(); ++k)
          if (prices[k]) odds::writePrices(changed, f, int(k) + 1, *prices[k]);
      });
    for (; done < end; ++done)
      if (progress) progress(int(done) + 1, total);
  }
  return int(recs.size());
}

void copyOddsIntoList(Table& list, const Table& odds, const odds::OddsIndex& index, const OddsChoice& choice,
                      const RefreshProgress& progress) {
  UpcomingFields u(list);
  OddsFields of(odds);
  list.forEach([&](int r) {
    for (Field m : u.movement) list.setNum(m, r, 0);
  });
  const int total = list.count() + 1;
  int position = 0;
  list.forEach([&](int r) {
    // p0-p3 of the five prices: home, draw, away, over 2.5, under 2.5.
    std::array<std::array<double, 4>, 5> p;
    for (auto& a : p) a = {1, 1, 1, 1};
    int lines = 0, totals = 0;
    std::span<const int> rows = index.rows(list.raw(u.codmeci, r));
    for (int o : odds::orderedRows(odds, rows, choice.bookie, choice.order)) {
      std::string_view market = text::trim(odds.raw(of.bettype, o));
      if (market == "line" && lines < 4) {
        p[0][size_t(lines)] = odds.num(of.oddhome, o);
        p[1][size_t(lines)] = odds.num(of.odddraw, o);
        p[2][size_t(lines)] = odds.num(of.oddaway, o);
        ++lines;
      } else if (market == "totals" && totals < 4 && std::abs(odds.num(of.odddraw, o) - 2.5) < 1e-6) {
        p[3][size_t(totals)] = odds.num(of.oddhome, o);
        p[4][size_t(totals)] = odds.num(of.oddaway, o);
        ++totals;
      }
      if (lines == 4 && totals == 4) break;
    }
    const std::array<Field, 5> price = {u.cotaa, u.cotae, u.cotad, u.cotao, u.cotau};
    for (size_t k = 0; k < price.size(); ++k) {
      if (!odds::usable(p[k][0])) continue;
      list.setNum(price[k], r, p[k][0]);
      list.setNum(u.movement[k], r, oddsMovementCode(p[k]));
    }
    if (progress) progress(++position, total);
  });
}

OddsChoice oddsChoiceOf(const ProgramState& state) {
  return OddsChoice{std::string(text::trim(state.upcoming.vpbookie)), odds::orderOf(text::trim(state.upcoming.vpoddsorder))};
}

OddsTablesOutcome refreshOddsTables(Context& ctx, std::optional<Table> cleaned) {
  TableStore& store = ctx.tables();
  Progress& progress = ctx.progress();
  OddsTablesOutcome out;
  const Date today = ctx.clock().today();
  // The slot holds the history for the copies and is closed again on
  // every way out; a cleaned table goes there as it is.
  const bool toClean = !cleaned;
  Table& history = toClean ? store.open(zelkor::slot::odds, std::string("baze/") + std::string(zelkor::tbl::odds))
                           : store.put(zelkor::slot::odds, std::move(*cleaned));
  struct Closer {
    TableStore& s;
    ~Closer() { s.close(zelkor::slot::odds); }
  } closer{store};
  if (toClean) cleanOddsHistory(history, today);
  const odds::OddsIndex index(history);
  const OddsChoice choice = oddsChoiceOf(ctx.state());

  // One copy with the bar from 0 to its count plus one and its own status
  // texts; the status line shows what it showed before once it ends. The
  // bar takes its length at the first game, as a run inside the copy's own
  // that ends with it.
  auto copy = [&](auto&& body, std::string (*text)(int, int)) {
    const std::string kept = progress.statusText();
    ProgressRun run(progress, 1);
    std::optional<ProgressRun> counted;
    body([&](int position, int total) {
      if (!counted) counted.emplace(progress, total);
      progress.status(text(position, total));
      progress.step(position);
    });
    progress.step(0);
    counted.reset();
    progress.status(kept);
  };
  if (ctx.state().upcoming.vpoddsrefreshbutton == 2) {
    copy([&](const RefreshProgress& p) {
      out.matches = copyOddsIntoMatches(store.at(zelkor::slot::meciuri), history, index, choice, today, p);
    }, updatingGameText);
  }
  Table& list = store.at(slot::meciuriupcoming);
  out.listRows = list.count();
  copy([&](const RefreshProgress& p) { copyOddsIntoList(list, history, index, choice, p); }, updatingListText);
  return out;
}

}  // namespace zelkor::upcoming
