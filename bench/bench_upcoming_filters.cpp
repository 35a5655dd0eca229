// The Upcoming page's filter tabs, saved filter slots and backtest in the
// main window over the full-size demo data folder (1366x768), the season
// list being the last complete season's games (about 26,000):
// - BM_FilterApply: the Odds tab with every box ticked, Apply to the
//   repainted grid (target 10 ms), at the start values (Arg 0: the round
//   1-1 keeps few games) and at wide bounds that most games pass (Arg 1);
//   apply_ms is the part before the paint, no_choice_ms the same without
//   the chosen match's figures that a new first row recomputes;
// - BM_ResetAllFilters: "Reset all filters" after a box on each tab was
//   applied, to the repainted grid (15 ms);
// - BM_FilterSlotLoad: a saved slot with boxes on all four tabs loaded
//   (four Resets, the controls set, four Applies) to the repainted grid
//   (30 ms). The slot tables are put back byte for byte afterwards;
// - BM_BacktestGridClick: a grid click in multi-selection with "Auto
//   refresh", the pick toggled, the chosen match and the backtest
//   computed, grid and Backtest tab repainted (16 ms);
// - BM_BacktestSeason: the backtest alone over the season list under a
//   four-tab filter, "Selected" and one league (5 ms);
// - BM_BacktestArchive: the backtest over every played match copied into
//   the list layout (about 700,000 rows, 150 ms); sqlite_ms beside it is
//   one in-memory SQLite query computing the same sixteen (B, H, R) sums
//   over a copy of the same rows, ratio = sqlite_ms / ours, and agree is 1
//   when the two sets of sums are the same.
// The folder is one of its own: the slot benchmark saves into it, and the
// page's other benchmarks may hold theirs open meanwhile.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSpinBox>

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/ui/application.h"
#include "data/coretables.h"
#include "data/upcominglist.h"
#include "football/matchstate.h"
#include "support/benchmain.h"
#include "support/sqlite.h"
#include "support/timing.h"
#include "support/upcomingwindow.h"
#include "upcoming/filters/backtest.h"
#include "upcoming/filters/filterslots.h"
#include "upcoming/filters/filterterms.h"
#include "upcoming/ui/filters/backtesttab.h"
#include "upcoming/ui/filters/filterstab.h"
#include "upcoming/ui/upcomingpage.h"

using namespace zelkor;
using upcoming::FilterTab;

namespace {

bench::UpcomingWindow& world() {
  static bench::UpcomingWindow w(1366, 768, "upcomingfilters-demo");
  return w;
}

upcoming::ui::FiltersTab& filters() { return *world().page().filtersTab(); }
Table& list() { return world().window->context().tables().at(upcoming::slot::meciuriupcoming); }
int shownRows() { return int(world().page().filter().view().rows.size()); }

// The season list on the page, with the Filters tab (or the Backtest tab)
// in front.
int seasonList(int tabIndex) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const int rows = w.runList(true);
  w.page().pgf2()->setCurrentIndex(tabIndex);
  QApplication::processEvents();
  return rows;
}

// Ticks every box of a tab (the spinners follow) without applying it.
void tickAll(FilterTab tab) {
  upcoming::ui::FiltersTab& t = filters();
  for (size_t i = 0; i < upcoming::filterTabLayout(tab).boxes.size(); ++i)
    if (!t.box(tab, int(i))->isChecked()) t.box(tab, int(i))->click();
}

// Wide bounds on the Odds tab: every price 1.00 up to `upper`, the rounds
// 1-50, so that a fair part of the season passes.
void oddsBounds(double upper) {
  upcoming::ui::FiltersTab& t = filters();
  for (int s = 0; s < 14; s += 2) {
    t.setSpinnerValue(FilterTab::Odds, s, 1);
    t.setSpinnerValue(FilterTab::Odds, s + 1, upper);
  }
  t.setSpinnerValue(FilterTab::Odds, 14, 1);
  t.setSpinnerValue(FilterTab::Odds, 15, 50);
}

// One box on each tab, wide enough that rows pass: the home place 1-24,
// home ELO 1000-3000, the home price 1.00-30.00, the home form -50 to 50.
void oneBoxEachTab() {
  upcoming::ui::FiltersTab& t = filters();
  for (FilterTab tab : upcoming::kAllFilterTabs)
    if (!t.box(tab, 0)->isChecked()) t.box(tab, 0)->click();
  t.setSpinnerValue(FilterTab::Place, 0, 1);
  t.setSpinnerValue(FilterTab::Place, 1, 24);
  t.setSpinnerValue(FilterTab::Odds, 1, 30);
  t.setSpinnerValue(FilterTab::Form, 0, -50);
  t.setSpinnerValue(FilterTab::Form, 1, 50);
}

void BM_FilterApply(benchmark::State& state) {
  const int rows = seasonList(2);
  const bool wide = state.range(0) == 1;
  tickAll(FilterTab::Odds);
  QPushButton* apply = filters().applyButton(FilterTab::Odds);
  // The first row change of the session builds the chosen match's index:
  // not an Apply's work.
  oddsBounds(30);
  apply->click();
  filters().reset(FilterTab::Odds);
  tickAll(FilterTab::Odds);
  if (!wide) {
    const auto start = upcoming::FilterTabControls::start(FilterTab::Odds);
    for (size_t s = 0; s < start.values.size(); ++s) filters().setSpinnerValue(FilterTab::Odds, int(s), start.values[s]);
  }
  qint64 applyNs = 0;
  int n = 0, passing = 0;
  for (auto _ : state) {
    // A different filter at each Apply: the start values with the upper
    // home price moved, or wide bounds that most of the season passes.
    if (wide) oddsBounds(n++ % 2 == 0 ? 30 : 10);
    else filters().setSpinnerValue(FilterTab::Odds, 1, n++ % 2 == 0 ? 3 : 2.5);
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    apply->click();
    applyNs += t.nsecsElapsed();
    world().grid().viewport()->repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    passing = shownRows();
  }
  // The same Applies without the chosen match's figures, which a new
  // first row recomputes (the Statistics tab's part).
  auto chosen = std::move(world().page().zzupcomingselected);
  world().page().zzupcomingselected = nullptr;
  qint64 plainNs = 0;
  for (int k = 0; k < 10; ++k) {
    if (wide) oddsBounds(k % 2 == 0 ? 30 : 10);
    else filters().setSpinnerValue(FilterTab::Odds, 1, k % 2 == 0 ? 3 : 2.5);
    QElapsedTimer t;
    t.start();
    apply->click();
    plainNs += t.nsecsElapsed();
  }
  state.counters["no_choice_ms"] = double(plainNs) / 1e6 / 10;
  world().page().zzupcomingselected = std::move(chosen);
  filters().resetAll();
  state.counters["apply_ms"] = double(applyNs) / 1e6 / double(state.iterations());
  state.counters["rows"] = rows;
  state.counters["passing"] = passing;
  bench::meanAgainstTarget(state, 10);
}

void BM_ResetAllFilters(benchmark::State& state) {
  const int rows = seasonList(2);
  upcoming::ui::FiltersTab& t = filters();
  QPushButton* resetAll = world().page().resetAllButton();
  int filtered = 0;
  for (auto _ : state) {
    oneBoxEachTab();
    for (FilterTab tab : upcoming::kAllFilterTabs) t.apply(tab);
    filtered = shownRows();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    resetAll->click();
    world().grid().viewport()->repaint();
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
  }
  if (shownRows() != rows) state.SkipWithError("the reset left rows filtered");
  state.counters["rows"] = rows;
  state.counters["filtered"] = filtered;
  bench::meanAgainstTarget(state, 15);
}

// The slot tables as they were before the benchmark saved into them.
struct KeptFiles {
  Files& files;
  std::map<Path, std::string> bytes;
  KeptFiles(Files& f, std::initializer_list<Path> paths) : files(f) {
    for (const Path& p : paths) bytes[p] = files.readAll(p);
  }
  ~KeptFiles() {
    for (const auto& [p, b] : bytes) files.writeAll(p, b);
  }
};

void BM_FilterSlotLoad(benchmark::State& state) {
  const int rows = seasonList(2);
  Context& ctx = world().window->context();
  upcoming::ui::FiltersTab& t = filters();
  const Path baze = ctx.folders().baze;
  KeptFiles kept(ctx.files(), {baze / "filtersu.dbf", baze / "filtersuname.dbf"});
  oneBoxEachTab();
  tickAll(FilterTab::Odds);
  oddsBounds(30);
  constexpr int kSlot = 30;
  if (!upcoming::saveFilterSlot(ctx, kSlot, "Bench", [&] {
        upcoming::FilterTabsControls c;
        for (FilterTab tab : upcoming::kAllFilterTabs) c[size_t(tab)] = t.controlsOf(tab);
        return c;
      }()))
    return state.SkipWithError("the slot could not be saved");
  t.resetAll();
  t.loadSpinner()->setValue(kSlot);
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    t.loadButton()->click();
    world().grid().viewport()->repaint();
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
  }
  const int loaded = shownRows();
  t.resetAll();
  state.counters["rows"] = rows;
  state.counters["loaded"] = loaded;
  bench::meanAgainstTarget(state, 30);
}

// Presses and releases the left button on the grid's row `k` from the
// top, right of the frozen columns, as a user's click.
void clickRow(ui::GridView& grid, int k) {
  QWidget* port = grid.viewport();
  const QPoint at(port->width() - 40, grid.rowHeight(0) * k + grid.rowHeight(0) / 2);
  const QPointF local(at), global(port->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(port, &press);
  QApplication::sendEvent(port, &release);
}

void BM_BacktestGridClick(benchmark::State& state) {
  const int rows = seasonList(3);
  bench::UpcomingWindow& w = world();
  ProgramState& s = w.window->context().state();
  upcoming::ui::BacktestTab& b = *w.page().backtestTab();
  if (!b.autoRefresh()->isChecked()) b.autoRefresh()->click();
  b.rows(2)->click();  // "Selected"
  s.upcoming.vpmultiselection = true;
  const Field pick = list().field("lineselect");
  int picked = 0, k = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    const int before = w.grid().currentRecord();
    QElapsedTimer t;
    t.start();
    clickRow(w.grid(), 1 + k++ % 8);
    w.grid().viewport()->repaint();
    b.repaint();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (w.grid().currentRecord() == before) state.SkipWithError("the click chose no row");
  }
  list().forEach([&](int rec) { picked += list().flag(pick, rec) ? 1 : 0; });
  s.upcoming.vpmultiselection = false;
  b.autoRefresh()->click();
  b.rows(1)->click();
  state.counters["rows"] = rows;
  state.counters["picked"] = picked;
  state.counters["games"] = b.games()->text().toDouble();
  bench::meanAgainstTarget(state, 16);
}

void BM_BacktestSeason(benchmark::State& state) {
  const int rows = seasonList(3);
  upcoming::ui::FiltersTab& t = filters();
  oneBoxEachTab();
  for (FilterTab tab : upcoming::kAllFilterTabs) t.apply(tab);
  Table& l = list();
  const Field pick = l.field("lineselect"), code = l.field("codmeci");
  std::mt19937 rng(28);
  std::map<std::string, int> byLeague;
  for (int rec : l.rows()) {
    l.setFlag(pick, rec, rng() % 3 != 0);
    ++byLeague[l.str(code, rec).substr(0, 4)];
  }
  upcoming::BacktestOptions o;
  o.selectedOnly = true;
  o.league = std::max_element(byLeague.begin(), byLeague.end(), [](auto& a, auto& b) { return a.second < b.second; })
                 ->first;
  const std::vector<int> shown = world().page().filter().view().rows;
  int played = 0;
  for (auto _ : state) {
    const upcoming::BacktestResult r = upcoming::backtest(l, shown, o);
    played = r.played;
    benchmark::DoNotOptimize(r);
  }
  for (int rec : l.rows()) l.setFlag(pick, rec, false);
  t.resetAll();
  state.counters["rows"] = rows;
  state.counters["shown"] = double(shown.size());
  state.counters["played"] = played;
  bench::meanAgainstTarget(state, 5);
}

// ---- the archive, beside SQLite ----

// Each of the sixteen rows in SQL: the condition its bet is placed on, the
// price it pays and the goals that win it (h, a the full-time goals).
struct SqlMarket {
  std::string placed, price, wins;
};
std::vector<SqlMarket> sqlMarkets() {
  auto back = [](const char* p, const char* win) { return SqlMarket{std::string(p) + ">1", p, win}; };
  auto cover = [](const char* x, const char* y, const char* win) {
    return SqlMarket{std::string(x) + ">1 AND " + y + ">1", std::string(x) + "*" + y + "/(" + x + "+" + y + ")", win};
  };
  return {back("pa", "h>a"),           back("pe", "h=a"),          back("pd", "h<a"),
          back("po", "h+a>2"),         back("pu", "h+a<3"),        cover("pe", "pd", "h<=a"),
          cover("pa", "pd", "h<>a"),   cover("pa", "pe", "h>=a"),  back("gg", "h>0 AND a>0"),
          back("ng", "h=0 OR a=0"),    back("o0", "h+a>0"),        back("u0", "h+a=0"),
          back("o1", "h+a>1"),         back("u1", "h+a<2"),        back("o3", "h+a>3"),
          back("u3", "h+a<4")};
}

std::string sqlSums() {
  std::string q = "SELECT ";
  bool first = true;
  for (const SqlMarket& m : sqlMarkets()) {
    if (!first) q += ", ";
    first = false;
    q += "SUM(" + m.placed + "), SUM(" + m.placed + " AND (" + m.wins + ")), TOTAL(CASE WHEN " + m.placed +
         " AND (" + m.wins + ") THEN " + m.price + " END)";
  }
  return q + " FROM list WHERE stare = 'J'";
}

void BM_BacktestArchive(benchmark::State& state) {
  Context& ctx = world().window->context();
  const Table& matches = ctx.tables().at(zelkor::slot::meciuri);
  Table archive("meciuriupcoming", upcoming::meciuriupcomingSchema());
  const Field stare = matches.field("stare");
  archive.appendFrom(matches, [&](int r) { return football::isPlayed(matches.raw(stare, r)); });
  const std::vector<int> all = archive.rows();
  const upcoming::BacktestOptions o;  // full time, every row, every league, "Yield" on
  upcoming::BacktestResult ours;
  for (auto _ : state) {
    ours = upcoming::backtest(archive, all, o);
    benchmark::DoNotOptimize(ours);
  }
  QElapsedTimer ownTimer;
  ownTimer.start();
  constexpr int kOwnRuns = 3;
  for (int k = 0; k < kOwnRuns; ++k) benchmark::DoNotOptimize(upcoming::backtest(archive, all, o));
  const double ownMs = double(ownTimer.nsecsElapsed()) / 1e6 / kOwnRuns;

  // The yardstick: the same rows' goals and prices in SQLite, one query.
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  bench::sqliteExec(db,
                    "CREATE TABLE list (stare TEXT, h REAL, a REAL, pa REAL, pe REAL, pd REAL, po REAL, pu REAL, "
                    "gg REAL, ng REAL, o0 REAL, u0 REAL, o1 REAL, u1 REAL, o3 REAL, u3 REAL)");
  {
    const char* names[] = {"scor1", "scor2", "cotaa", "cotae", "cotad", "cotao", "cotau",
                           "gg",    "ng",    "cotao0", "cotau0", "cotao1", "cotau1", "cotao3", "cotau3"};
    std::vector<Field> fields;
    for (const char* n : names) fields.push_back(archive.field(n));
    const Field st = archive.field("stare");
    bench::sqliteExec(db, "BEGIN");
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO list VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &ins, nullptr);
    for (int r : all) {
      const std::string s(archive.raw(st, r));
      sqlite3_bind_text(ins, 1, s.c_str(), -1, SQLITE_TRANSIENT);
      for (size_t i = 0; i < fields.size(); ++i) sqlite3_bind_double(ins, int(i) + 2, archive.num(fields[i], r));
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    bench::sqliteExec(db, "COMMIT");
  }
  const std::string query = sqlSums();
  std::vector<double> theirs(16 * 3);
  constexpr int kRuns = 3;
  QElapsedTimer t;
  t.start();
  for (int k = 0; k < kRuns; ++k) {
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, query.c_str(), -1, &q, nullptr);
    if (sqlite3_step(q) == SQLITE_ROW)
      for (int c = 0; c < 48; ++c) theirs[size_t(c)] = sqlite3_column_double(q, c);
    sqlite3_finalize(q);
  }
  const double sqliteMs = double(t.nsecsElapsed()) / 1e6 / kRuns;
  sqlite3_close(db);
  bool agree = true;
  for (int m = 0; m < 16; ++m) {
    const upcoming::BacktestRow& row = ours.rows[size_t(m)];
    agree = agree && row.bets == int(theirs[size_t(3 * m)]) && row.hits == int(theirs[size_t(3 * m + 1)]) &&
            std::abs(row.returns - theirs[size_t(3 * m + 2)]) < 1e-6 * std::max(1.0, row.returns);
  }
  state.counters["rows"] = double(all.size());
  state.counters["played"] = ours.played;
  state.counters["sqlite_ms"] = sqliteMs;
  state.counters["ratio"] = sqliteMs / ownMs;
  state.counters["agree"] = agree ? 1 : 0;
  bench::meanAgainstTarget(state, 150);
}

BENCHMARK(BM_FilterApply)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ResetAllFilters)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FilterSlotLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BacktestGridClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_BacktestSeason)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_BacktestArchive)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return zelkor::bench::runInProgramWindow(argc, argv, world);
}
