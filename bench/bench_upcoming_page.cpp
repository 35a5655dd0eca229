// The Upcoming page's list work in the main window over the full-size demo
// data folder, the grid bound:
// - BM_UpcomingSortSeason: a family header sort (the "1" odds) of the
//   season list (about 26,000 games) with half of it filtered out (target
//   30 ms), and of the seven-day list (2 ms);
// - BM_UpcomingCountsSeason: the counts switch from "ALL" to the counts
//   and back over the season list (10 ms).
// Each is timed to the repainted window; sort_ms and switch_ms are the
// part before the paint, copy_ms the same sort done by copying the rows
// out to a scratch table and back (without the paint), repaint_ms a
// repaint of the grid's two parts with nothing changed (the floor of any
// change that shows every cell anew).
// - BM_ChosenMatchAllLeagues / BM_ChosenMatchLeague: the chosen match's
//   similar games and their twelve counts over every league (target 2 ms)
//   or the match's league (0.3 ms), with the index kept; copy_ms beside
//   them is the plain way: every played earlier game copied out of the
//   match table in one pass, then twelve counts over the copy.
// The highlight tabs and the typed filter over the same lists:
// - BM_ApplyCriterionSeason: one apply of a criteria tab's switch with the
//   Filters refresh and the alert statistics (season 5 ms, seven days
//   0.5 ms); BM_MinimumChangeSeason: a minimum's five applies (25 ms);
// - BM_FilterCheck: one keystroke's check of the typed filter (0.2 ms);
// - BM_FreeTextApplySeason: a 150-character condition translated,
//   compiled and installed (5 ms), sqlite_ms the same WHERE run by
//   in-memory SQLite over a copy of the same rows;
// - BM_CustomColumnsSeason: four custom definitions filled (20 ms).
// - BM_OddsMovementDrawing: the odds chart's rows, list lines and axis of
//   a listed match from the odds history file, read and indexed each time
//   (Arg 0, target 15 ms) or kept while the file is the same (Arg 1, 1 ms);
//   records is the history's size.
// - BM_TeamTrendDrawing: the two teams' ELO trend of the season through
//   the team index (1 ms).
// - BM_LastFiveSeason / BM_LastFive7d: the last-five "W/D/L" codes of
//   every listed row over the season copy (season list of about 26,000
//   rows: 150 ms; seven days: 5 ms); scan_ms beside the seven-day figure
//   is the plain way, two passes over the season copy per row with the
//   team's matches sorted, measured over a few rows and counted for all.
// - BM_AlertStatisticsSeason: the Alerts tab's figures (`zz_upcoming_alerts`)
//   over the season list with every game carrying alerts, all alerts
//   (target 1 ms);
// - BM_AlertSlotSave: one alert stored through both tables, its note in the
//   memo file, as Modify and a slot's save write it (target 5 ms).
// - BM_OddsRefreshLocal: the odds refresh with the archive already in baze
//   (the demo's history packed once into odds.7z by the 7z program at its
//   defaults, as the server's archive comes): odds.dbf staged and
//   checked, pruned and cleaned into baze as the page's refresh does it
//   with its list open, and copied into the seven-day list
//   (Arg 1, target 150 ms), and also into the match table over 16 days
//   (Arg 2, "OddsRefreshButton" 2, target 250 ms);
// - BM_LiveScores: a 2,000-row live-score file, once downloaded, into the
//   live list and the list's results (target 30 ms).
// - BM_WessaExport: the private export with a value column on each side:
//   eight runs of the coming three days, the two tables and the two
//   spreadsheets (target 600 ms); rows is the first run's list.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <random>
#include <span>

#include "app/ui/application.h"
#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/odds.h"
#include "data/shippedtables.h"
#include "data/upcominglist.h"
#include "football/matchstate.h"
#include "football/teamgames.h"
#include "platform/archiver.h"
#include "platform/sevenzip.h"
#include "support/benchmain.h"
#include "support/sqlite.h"
#include "support/timing.h"
#include "support/upcomingwindow.h"
#include "upcoming/alerts/alerts.h"
#include "upcoming/builders/valuecolumns.h"
#include "upcoming/highlight/filtertext.h"
#include "upcoming/highlight/highlight.h"
#include "upcoming/panels/chosenmatch.h"
#include "upcoming/panels/lastfive.h"
#include "upcoming/panels/oddsmovement.h"
#include "upcoming/panels/trend.h"
#include "upcoming/refresh/livescores.h"
#include "upcoming/refresh/oddsrefresh.h"
#include "upcoming/ui/alerts/alertspanel.h"
#include "upcoming/ui/filters/filterbox.h"
#include "upcoming/ui/highlight/highlightframe.h"
#include "upcoming/ui/upcomingpage.h"

using namespace zelkor;

namespace {

bench::UpcomingWindow& world() {
  static bench::UpcomingWindow w;
  return w;
}

// The same sort the plain way, for the figure beside: the grid unbound and
// the filter lifted, the rows copied in their new order into a scratch
// table, the list emptied and filled again from it, the filter put back.
double copiedSortMs(bench::UpcomingWindow& w) {
  Table& list = w.window->context().tables().at(upcoming::slot::meciuriupcoming);
  const Field odds = list.field("cotaa");
  constexpr int kTimes = 3;
  QElapsedTimer t;
  t.start();
  for (int k = 0; k < kTimes; ++k) {
    w.grid().unbind();
    {
      auto lifted = w.page().filter().lift();
      const std::vector<int> order = list.sortedRows({{odds, k % 2 == 0}});
      Table scratch = list.copyRows("scratch", order);
      list.zap();
      list.appendFrom(scratch);
    }
    w.page().filter().refresh();
    w.grid().bind(w.page().filter().view());
  }
  return double(t.nsecsElapsed()) / 1e6 / kTimes;
}

double repaintMs(zelkor::ui::GridView& grid) {
  constexpr int kTimes = 10;
  QApplication::processEvents();
  QElapsedTimer t;
  t.start();
  for (int k = 0; k < kTimes; ++k) {
    grid.viewport()->update();
    grid.frozenView()->viewport()->update();
    QApplication::processEvents();
  }
  return double(t.nsecsElapsed()) / 1e6 / kTimes;
}

void BM_UpcomingSortSeason(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const bool season = state.range(0) == 1;
  w.runList(season);
  if (season) {
    w.page().filter().install([](const Table&, int rec) { return rec % 2 == 0; }, "half");
    w.page().filter().refresh();
  }
  // The chosen match's index of similar games is built at the first row
  // change of the session, not by a sort, and the Statistics tab is laid
  // out for its first figures then (a layout request climbs one widget per
  // pass of the event loop).
  emit w.grid().headerClicked(8);
  for (int pass = 0; pass < 8; ++pass) QApplication::processEvents();
  qint64 sortNs = 0;  // the sort and the binding, before the paint
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    emit w.grid().headerClicked(8);  // "1", a family sort
    sortNs += t.nsecsElapsed();
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["sort_ms"] = double(sortNs) / 1e6 / double(state.iterations());
  state.counters["copy_ms"] = copiedSortMs(w);
  state.counters["repaint_ms"] = repaintMs(w.grid());
  state.counters["rows"] = double(w.page().filter().view().rows.size());
  bench::meanAgainstTarget(state, season ? 30 : 2);
  w.page().filter().clear();
  w.runList(false);
}

void BM_UpcomingCountsSeason(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const int rows = w.runList(true);
  w.page().numbersChooser()->setCurrentIndex(0);  // "ALL"
  qint64 switchNs = 0;  // both clicks, before the paint
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    w.page().countsClicked();
    w.page().countsClicked();
    switchNs += t.nsecsElapsed();
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["switch_ms"] = double(switchNs) / 1e6 / double(state.iterations());
  state.counters["rows"] = rows;
  bench::meanAgainstTarget(state, 10);
  w.runList(false);
}

// Played matches of the last seasons with ratings, as chosen matches.
std::vector<upcoming::ChosenMatch> chosenMatches(const Table& m) {
  const MatchFields f(m);
  std::vector<upcoming::ChosenMatch> all;
  m.forEach([&](int r) {
    if (!football::isPlayed(m.raw(f.stare, r)) || m.num(f.elohomeo, r) <= 0) return;
    all.push_back({m.str(f.codmeci, r), m.date(f.datameci, r), m.num(f.elohomeo, r), m.num(f.eloawayo, r),
                   m.num(f.formah, r), m.num(f.formaa, r)});
  });
  std::mt19937 rng(3);
  std::vector<upcoming::ChosenMatch> out;
  for (int k = 0; k < 64 && !all.empty(); ++k) out.push_back(all[all.size() - 1 - rng() % (all.size() / 10 + 1)]);
  return out;
}

// The plain way, for the figure beside: one pass copying the earlier
// played games of the scope, then twelve counts over the copy.
upcoming::SimilarFigures copiedFigures(const Table& m, const upcoming::ChosenMatch& c, const upcoming::SimilarWindows& w) {
  const MatchFields f(m);
  struct Row {
    double eh, ea, fh, fa, a, e, d, o, u;
    int s1, s2;
  };
  std::vector<Row> copy;
  const std::string league = c.codmeci.substr(0, 4);
  m.forEach([&](int r) {
    if (!football::isPlayed(m.raw(f.stare, r)) || !(m.date(f.datameci, r) < c.date)) return;
    if (w.onlyLeague && m.raw(f.codmeci, r).substr(0, 4) != league) return;
    copy.push_back({m.num(f.elohomeo, r), m.num(f.eloawayo, r), m.num(f.formah, r), m.num(f.formaa, r),
                    m.num(f.cotaa, r), m.num(f.cotae, r), m.num(f.cotad, r), m.num(f.cotao, r), m.num(f.cotau, r),
                    int(m.num(f.scor1, r)), int(m.num(f.scor2, r))});
  });
  auto in = [&](const Row& x) {
    auto near = [](double v, double centre, double band) { return v >= centre - band && v <= centre + band; };
    return (!w.homeElo || near(x.eh, c.eloHome, w.eloBand)) && (!w.awayElo || near(x.ea, c.eloAway, w.eloBand)) &&
           (!w.homeForm || near(x.fh, c.formHome, w.formBand)) && (!w.awayForm || near(x.fa, c.formAway, w.formBand));
  };
  upcoming::SimilarFigures each[12];
  for (int pass = 0; pass < 12; ++pass) {  // the twelve counts, each its own pass over the copy
    for (const Row& x : copy)
      if (in(x)) upcoming::addGame(each[pass], x.s1, x.s2, x.a, x.e, x.d, x.o, x.u);
    benchmark::DoNotOptimize(each[pass]);
  }
  return each[0];
}

void chosenMatchBench(benchmark::State& state, bool onlyLeague) {
  bench::UpcomingWindow& w = world();
  const Table& m = w.window->context().tables().at(zelkor::slot::meciuri);
  const auto chosen = chosenMatches(m);
  upcoming::SimilarWindows windows;
  windows.onlyLeague = onlyLeague;
  upcoming::SimilarSample sample;
  sample.sync(m);
  size_t k = 0;
  int games = 0;
  for (auto _ : state) {
    const upcoming::SimilarFigures f = sample.figures(m, chosen[k++ % chosen.size()], windows);
    games += f.n1;
    benchmark::DoNotOptimize(f);
  }
  QElapsedTimer t;
  t.start();
  for (int j = 0; j < 4; ++j) benchmark::DoNotOptimize(copiedFigures(m, chosen[size_t(j)], windows));
  state.counters["copy_ms"] = double(t.nsecsElapsed()) / 1e6 / 4;
  state.counters["games"] = double(games) / double(state.iterations());
  bench::meanAgainstTarget(state, onlyLeague ? 0.3 : 2);
}

void BM_AlertStatisticsSeason(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const int rows = w.runList(true);
  Table& list = w.window->context().tables().at(upcoming::slot::meciuriupcoming);
  const Field alert = list.field("alert");
  const char* texts[] = {"1", "2;5", "1;3;10", "7"};
  int i = 0;
  list.forEach([&](int r) { list.setStr(alert, r, texts[i++ % 4]); });
  w.page().filter().refresh();
  for (auto _ : state) w.page().zz_upcoming_alerts();
  state.counters["rows"] = rows;
  state.counters["counted"] = w.page().alertsPanel()->totalGames()->text().toDouble();
  bench::meanAgainstTarget(state, 1);
  w.runList(false);
}

void BM_AlertSlotSave(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  TableStore& store = w.window->context().tables();
  football::AlertDefinition def;
  def.active = true;
  def.home = {true, 12, 1, 3, 330};
  def.away = {true, 22, 3, 1, 105};
  def.prices[0] = {true, 3, 1.5, 2.5};
  def.prices[4] = {true, 1, 1.8, 2.5};
  def.comments = std::string(300, 'n');
  int k = 0;
  for (auto _ : state) {
    def.comments[0] = char('a' + k % 26);
    upcoming::writeAlert(upcoming::alertTables(store), 1 + k++ % 10, def);
  }
  for (int n = 1; n <= 10; ++n) upcoming::clearAlert(upcoming::alertTables(store).alerts, n);
  bench::meanAgainstTarget(state, 5);
}

void BM_ChosenMatchAllLeagues(benchmark::State& state) { chosenMatchBench(state, false); }
void BM_ChosenMatchLeague(benchmark::State& state) { chosenMatchBench(state, true); }

template <class F>
void timed(benchmark::State& state, F&& body) {
  for (auto _ : state) {
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    body();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
}

void BM_ApplyCriterionSeason(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const bool season = state.range(0) == 1;
  const int rows = w.runList(season);
  auto& frame = *w.page().highlightFrame();
  frame.side(true, 1).chk->setChecked(true);
  frame.side(true, 1).cmbvalue->setCurrentIndex(9);
  // The chosen match's index of similar games is built at the first row
  // change of the session (as in BM_UpcomingSortSeason), not by an apply.
  frame.applyCriterion(true, 1);
  QApplication::processEvents();
  timed(state, [&] { frame.applyCriterion(true, 1); });
  // The part of the chosen match's figures, which every new current game
  // recomputes.
  auto chosen = std::move(w.page().zzupcomingselected);
  w.page().zzupcomingselected = nullptr;
  QElapsedTimer t;
  t.start();
  for (int k = 0; k < 10; ++k) frame.applyCriterion(true, 1);
  state.counters["no_choice_ms"] = double(t.nsecsElapsed()) / 1e6 / 10;
  w.page().zzupcomingselected = std::move(chosen);
  state.counters["rows"] = rows;
  bench::meanAgainstTarget(state, season ? 5 : 0.5);
  frame.side(true, 1).chk->setChecked(false);
  frame.applyCriterion(true, 1);
}

void BM_MinimumChangeSeason(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const int rows = w.runList(true);
  auto& frame = *w.page().highlightFrame();
  timed(state, [&] { frame.minimumChanged(true); });
  state.counters["rows"] = rows;
  bench::meanAgainstTarget(state, 25);
}

void BM_FilterCheck(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  QLineEdit* box = w.page().filterBox()->edit();
  const QString text = "odd1>2 and elo1>elo2 and placeht<10 or (colh1>=50 and swonh>=2)";
  int n = 0;
  timed(state, [&] { box->setText(text.left(text.size() - (n++ % 2))); });
  bench::meanAgainstTarget(state, 0.2);
}

// 150 characters of the typed filter and the same condition in SQL.
constexpr const char* kTyped150 =
    "(odd1>1.8 and odd1<3.2 and elo1>elo2) or (odd2<2.5 and placeat<placeht and goalshf+goalsaf>=0) "
    "or (oddo2<1.9 and swonh>=1 and formah>form2-5) or ng<=0";
constexpr const char* kWhere150 =
    "(cotaa>1.8 AND cotaa<3.2 AND elohomeo>eloawayo) OR (cotad<2.5 AND place2n<place1n AND scor1+scor2>=0) "
    "OR (cotao<1.9 AND swinhn>=1 AND formah>formaa-5) OR ng<=0";

void BM_FreeTextApplySeason(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const int rows = w.runList(true);
  Table& list = w.window->context().tables().at(upcoming::slot::meciuriupcoming);
  upcoming::ListFilter& filter = w.page().filter();
  int passing = 0;
  timed(state, [&] {
    expr::Compiled c = upcoming::compileFilter(kTyped150, list.schema());
    filter.install(std::move(*c.program), kTyped150);
    passing = filter.view().size();
  });
  // The yardstick: the same rows and WHERE in SQLite.
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  bench::sqliteExec(db,
                    "CREATE TABLE list (rec INTEGER, cotaa REAL, cotad REAL, cotao REAL, elohomeo REAL, eloawayo REAL, "
                    "place1n REAL, place2n REAL, scor1 REAL, scor2 REAL, swinhn REAL, formah REAL, formaa REAL, ng REAL)");
  {
    const upcoming::UpcomingFields f(list);
    const Field p1 = list.field("place1"), p2 = list.field("place2");
    bench::sqliteExec(db, "BEGIN");
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO list VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &ins, nullptr);
    for (int r : list.rows()) {
      const double v[] = {double(r), list.num(f.cotaa, r), list.num(f.cotad, r), list.num(f.cotao, r),
                          list.num(f.elohomeo, r), list.num(f.eloawayo, r), double(numfmt::integerOf(list.str(p1, r))),
                          double(numfmt::integerOf(list.str(p2, r))), list.num(f.scor1, r), list.num(f.scor2, r),
                          double(numfmt::integerOf(list.str(f.runs[0], r))), list.num(f.formah, r),
                          list.num(f.formaa, r), list.num(f.ng, r)};
      for (int i = 0; i < 14; ++i) sqlite3_bind_double(ins, i + 1, v[i]);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    bench::sqliteExec(db, "COMMIT");
  }
  int theirs = 0;
  QElapsedTimer t;
  t.start();
  constexpr int kRuns = 20;
  for (int k = 0; k < kRuns; ++k) {
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, (std::string("SELECT rec FROM list WHERE ") + kWhere150).c_str(), -1, &q, nullptr);
    std::vector<int> recs;
    while (sqlite3_step(q) == SQLITE_ROW) recs.push_back(sqlite3_column_int(q, 0));
    sqlite3_finalize(q);
    theirs = int(recs.size());
  }
  state.counters["sqlite_ms"] = double(t.nsecsElapsed()) / 1e6 / kRuns;
  sqlite3_close(db);
  state.counters["rows"] = rows;
  state.counters["passing"] = passing;
  state.counters["sqlite_passing"] = theirs;
  bench::meanAgainstTarget(state, 5);
  filter.clear();
}

void BM_CustomColumnsSeason(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  const int rows = w.runList(true);
  Table& list = w.window->context().tables().at(upcoming::slot::meciuriupcoming);
  const char* defs[] = {"odd1*odd2/(oddx+1)", "elo1-elo2+placeht*10", "colh1-cola1+swonh", "1/odd1+1/oddx+1/odd2"};
  timed(state, [&] {
    std::array<std::optional<expr::Program>, 4> programs;
    for (size_t c = 0; c < 4; ++c) programs[c] = upcoming::compileCustomColumn(defs[c], list.schema()).program;
    benchmark::DoNotOptimize(upcoming::fillCustomColumns(list, programs));
  });
  state.counters["rows"] = rows;
  bench::meanAgainstTarget(state, 20);
  upcoming::zeroCustomColumns(list);
}

BENCHMARK(BM_ApplyCriterionSeason)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MinimumChangeSeason)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FilterCheck)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_FreeTextApplySeason)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CustomColumnsSeason)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// A listed match with at least two price records at the user's bookmaker.
std::string pricedMatch(bench::UpcomingWindow& w, const odds::OddsIndex& index) {
  const Table& list = w.window->context().tables().at(upcoming::slot::meciuriupcoming);
  const Field code = list.field("codmeci");
  for (int rec : list.rows())
    if (index.rows(list.str(code, rec)).size() >= 4) return list.str(code, rec);
  return {};
}

void BM_OddsMovementDrawing(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.runList(false);
  Context& ctx = w.window->context();
  const auto path = ctx.tables().locate(zelkor::tbl::odds);
  upcoming::OddsHistory kept;
  const Table* odds = kept.load(ctx.files(), path);
  if (!odds) return state.SkipWithError("no odds history");
  const std::string code = pricedMatch(w, kept.index());
  const bool keep = state.range(0) == 1;
  size_t lines = 0;
  for (auto _ : state) {
    upcoming::OddsHistory fresh;
    upcoming::OddsHistory& h = keep ? kept : fresh;
    const Table* t = h.load(ctx.files(), path);
    const upcoming::OddsMovement m = upcoming::oddsMovement(*t, h.index(), code, ctx.state().upcoming.vpbookie, 1,
                                                            ctx.state().display.vptimezone);
    lines = m.lines.size();
    benchmark::DoNotOptimize(m);
  }
  state.counters["records"] = odds->count();
  state.counters["lines"] = double(lines);
  state.counters["reads"] = kept.reads();
  bench::meanAgainstTarget(state, keep ? 1 : 15);
}

void BM_TeamTrendDrawing(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.runList(false);
  Context& ctx = w.window->context();
  const Table& list = ctx.tables().at(upcoming::slot::meciuriupcoming);
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  football::TeamIndex teams;
  teams.sync(m);
  const upcoming::UpcomingFields f(list);
  const std::vector<int> rows = list.rows();
  size_t k = 0, points = 0;
  for (auto _ : state) {
    const int rec = rows[k++ % rows.size()];
    const std::string code = list.str(f.codmeci, rec);
    const upcoming::Trend t = upcoming::teamTrend(
        m, teams,
        {list.str(f.codechipa1, rec), list.str(f.codechipa2, rec),
         upcoming::trendSeason(ctx.state().release(), code.substr(0, 2)), 'E', true});
    points += t.rows.size();
    benchmark::DoNotOptimize(t);
  }
  state.counters["rows"] = double(points) / double(state.iterations());
  bench::meanAgainstTarget(state, 1);
}

// The plain way for one team: a pass over the season copy for its played
// earlier matches at the venue, sorted by date, five kept.
int scannedCodes(const Table& crt, const MatchFields& f, Field side, std::string_view team, Date before) {
  std::vector<std::pair<int32_t, int>> found;
  crt.forEach([&](int r) {
    if (crt.str(side, r) != team || !football::isPlayed(crt.raw(f.stare, r))) return;
    if (crt.date(f.datameci, r) < before) found.push_back({crt.date(f.datameci, r).julian(), r});
  });
  std::sort(found.begin(), found.end(), std::greater<>());
  int code = 0;
  for (size_t i = 0; i < found.size() && i < 5; ++i)
    code = code * 4 + (crt.num(f.scor1, found[i].second) > crt.num(f.scor2, found[i].second) ? 1 : 2);
  return code;
}

void lastFiveBench(benchmark::State& state, bool season) {
  bench::UpcomingWindow& w = world();
  const int shown = w.runList(season);
  Context& ctx = w.window->context();
  Table& list = ctx.tables().at(upcoming::slot::meciuriupcoming);
  const Table& crt = ctx.tables().at(zelkor::slot::meciuricrt);
  const std::vector<int> rows = w.page().filter().view().rows;
  upcoming::LastFive five;
  five.index().sync(crt);
  upcoming::LastFiveOptions o;
  o.kind = 3;
  for (auto _ : state) benchmark::DoNotOptimize(five.compute(list, rows, crt, o, ctx.prompter(), ctx.progress()));
  state.counters["rows"] = shown;
  bench::meanAgainstTarget(state, season ? 150 : 5);
  if (!season) {
    const MatchFields f(crt);
    const upcoming::UpcomingFields u(list);
    const size_t sample = std::min<size_t>(rows.size(), 8);
    QElapsedTimer t;
    t.start();
    for (size_t i = 0; i < sample; ++i) {
      const Date day = list.date(u.datameci, rows[i]);
      benchmark::DoNotOptimize(scannedCodes(crt, f, f.codechipa1, list.str(u.codechipa1, rows[i]), day));
      benchmark::DoNotOptimize(scannedCodes(crt, f, f.codechipa2, list.str(u.codechipa2, rows[i]), day));
    }
    if (sample) state.counters["scan_ms"] = double(t.nsecsElapsed()) / 1e6 / double(sample) * double(rows.size());
  }
  w.runList(false);
}

void BM_LastFiveSeason(benchmark::State& state) { lastFiveBench(state, true); }
void BM_LastFive7d(benchmark::State& state) { lastFiveBench(state, false); }

// The odds archive as the server hands it out: packed by the 7z program at
// its defaults (an LZMA2 block, as the download tests' server makes it).
// The program itself never writes odds.7z (its own writer, LZMA at the
// fast level, makes the user's backups), so an archive an earlier run of
// this benchmark packed that way is packed again, from the same odds.dbf
// it holds; a folder without one packs its history. An error text when
// the 7z program fails.
std::string serversOddsArchive(Context& ctx, const Path& archive) {
  Files& files = ctx.files();
  if (files.exists(archive)) {
    const std::string bytes = files.readAll(archive);
    if (sevenzip::readLayout(std::span<const char>(bytes.data(), bytes.size()))) return {};
  }
  const Path from = temporaryBeside(archive.parent_path() / "odds-pack");
  if (files.exists(archive))
    ctx.archiver().stage(archive, from, ExtractMode::Flat, {"odds.dbf"});
  else {
    files.createDirectories(from);
    files.copyFile(archive.parent_path() / "odds.dbf", from / "odds.dbf");
  }
  const Path packed = from / "odds.7z";
  const std::string command = "cd '" + from.string() + "' && 7z a -bd -y '" + packed.string() + "' odds.dbf >/dev/null";
  const bool made = std::system(command.c_str()) == 0;
  if (made) files.rename(packed, archive);
  files.removeAll(from);
  return made ? std::string() : "the 7z program could not pack odds.7z: " + command;
}

void BM_OddsRefreshLocal(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.runList(false);
  Context& ctx = w.window->context();
  const Path baze = ctx.folders().baze;
  const Path archive = baze / "odds.7z";
  if (std::string why = serversOddsArchive(ctx, archive); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  int history = 0;
  {
    const Table t = Table::open(ctx.files(), baze / "odds.dbf", OpenOptions{true, false});
    history = t.count();
  }
  ctx.state().upcoming.vpoddsrefreshbutton = int(state.range(0));
  upcoming::OddsTablesOutcome out;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    odds::OddsFetch fetch = odds::prepareOddsFetch(ctx);
    fetch.reuse = true;  // the archive is in place: no download
    fetch.rewriteOnInstall = true;  // as the page with its list open
    odds::fetchOdds(ctx.files(), ctx.transfer(), ctx.archiver(), fetch, {});
    out = upcoming::refreshOddsTables(ctx, upcoming::installCleanedOdds(ctx, fetch));
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  ctx.state().upcoming.vpoddsrefreshbutton = 1;
  state.counters["history"] = history;
  state.counters["list"] = out.listRows;
  state.counters["matches"] = out.matches;
  bench::meanAgainstTarget(state, state.range(0) == 2 ? 250 : 150);
}

void BM_LiveScores(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.runList(false);
  Context& ctx = w.window->context();
  const Table& list = ctx.tables().at(upcoming::slot::meciuriupcoming);
  const Field code = list.field("codmeci");
  const Path file = ctx.folders().baze / "liveupdategoals.dbf";
  {
    Table live = Table::create(ctx.files(), file, liveupdategoalsSchema(), freeFormat());
    std::vector<std::string> codes;
    for (int rec : list.rows()) codes.push_back(list.str(code, rec));
    for (int i = 0; i < 2000; ++i)
      live.appendFilled([&](Table& t, int r) {
        t.setStr(t.field("codmeci"), r, i < int(codes.size()) ? codes[size_t(i)] : "99" + std::to_string(10000000 + i));
        t.setStr(t.field("state"), r, i % 3 == 0 ? "Finished" : (i % 3 == 1 ? "67'" : "15:00"));
        t.setStr(t.field("scor1"), r, "1");
        t.setStr(t.field("scor2"), r, "0");
      });
  }
  upcoming::LiveScoresOutcome out;
  for (auto _ : state) out = upcoming::applyLiveScores(ctx, file);
  state.counters["rows"] = out.liveRows;
  state.counters["written"] = out.written;
  bench::meanAgainstTarget(state, 30);
}

BENCHMARK(BM_OddsRefreshLocal)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LiveScores)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(50);
void BM_WessaExport(benchmark::State& state) {
  bench::UpcomingWindow& w = world();
  w.visit();
  ProgramState& s = w.window->context().state();
  upcoming::PageControls& pc = w.page().controls();
  pc = upcoming::startValues(s, w.demo.clock.today());
  pc.home.value = pc.away.value = true;
  s.upcomingColumns.vpcolumnsh = s.upcomingColumns.vpcolumnsa = "10000";
  const Path file = w.window->context().folders().work / "wessa-bench.xls";
  w.demo.prompter.saveTo = file.string();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    if (!w.page().offerPrivateExport(false)) state.SkipWithError("the export did not run");
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  w.demo.prompter.saveTo.clear();
  s.upcomingColumns.vpcolumnsh = s.upcomingColumns.vpcolumnsa = "00000";
  state.counters["rows"] = double(w.page().filter().view().rows.size());
  bench::meanAgainstTarget(state, 600);
  w.runList(false);
}

BENCHMARK(BM_ChosenMatchAllLeagues)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ChosenMatchLeague)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_UpcomingSortSeason)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UpcomingCountsSeason)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OddsMovementDrawing)->UseRealTime()->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TeamTrendDrawing)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_LastFiveSeason)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LastFive7d)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_AlertStatisticsSeason)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_AlertSlotSave)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_WessaExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::runInProgramWindow(argc, argv, world); }
