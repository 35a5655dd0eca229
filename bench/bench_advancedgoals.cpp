// The advanced goals engine over the full-size demo folder (about 800,000
// matches), nothing written to it:
// - BM_AgsConfigurationRoundTrip: a saved configuration encoded and
//   decoded (target 1 ms; it needs no folder);
// - BM_AgsBaseSetAllLeagues: the base set of "All leagues" over 2005-2025
//   with a home-price filter on (target 150 ms), beside a plain scan of
//   every record with the same tests;
// - BM_AgsBaseSetOneLeague: the largest league over every season (target
//   2 ms);
// - BM_AgsAnytimeStates: six anytime conditions over the played games of
//   2019-2025, each game's goal and card minutes read once, the event form
//   against the walk of every minute of each window (target: at least 5
//   times faster);
// - BM_AgsRunOneLeague: a whole run (base set, pass, tallies) over the
//   largest league with the window's defaults (target 20 ms);
// - BM_AgsRunAllSeasonsAnytime: a whole run over all leagues and every
//   season, six anytime conditions joined by OR, minutes 1-90 (target
//   1.5 s; the best of the timed runs, with the processor time of all
//   threads a run and the load beside it), with the memory the run adds
//   above the loaded match table at its peak and that of a second run
//   (target 500 MB each), and what it leaves (`added_after_MB`) beside
//   what its result tables hold (`result_tables_MB`: goalspage3,
//   goalspage7, goalsintervalpage3);
// - BM_AgsPerMinuteTallies: the tallies of minutes 1-90 over 250,000
//   played games (target 300 ms), beside the literal reference that judges
//   every game at every minute.
// The markets panel after a run over all leagues of 2019-2025 (and, for
// the click, over every season), each beside the literal per-game
// evaluation (`literal_ms`; estimated from a share of the rows where
// marked), with `target_ms` and `ours_over_target`:
// - BM_AgsEventMinute: the event search for six events in turn (target
//   0.5 s);
// - BM_AgsGoalCountMarkets: the 141 goal-count and goal-order rows (30 ms);
// - BM_AgsGoalBands: the 57 captions over every kept game (20 ms);
// - BM_AgsMarketClickAdvanced/250 and /800: a click with advanced info,
//   every row listed (100 ms and 300 ms);
// - BM_AgsSecondIntervalStep: one step of `spnmin2f` (100 ms).
// The views of a run over all leagues of 2016-2025 (about 250,000 kept
// games), each beside the literal per-item computation on one league
// (`literal_one_league_ms`) and the engine on that league
// (`ours_one_league_ms`):
// - BM_AgsBreakdownTeams (500 ms), BM_AgsBreakdownLeagues and
//   BM_AgsBreakdownSeasons (200 ms): one grouping pass against a count of
//   both sets per item;
// - BM_AgsGoalSequenceTable (0.5 s): `nappel` from every kept game;
// - BM_AgsExportGames (1 s): 16,383 rows of the games view written as an
//   Excel 2.0 sheet from the stored values, beside a cell made per value.
// The reference games:
// - BM_AgsLiveListBuild (50 ms): 500 rows of a local live-score file into
//   `liveadv` and the pick list;
// - BM_AgsPlayedList/7 and /30 (50 ms and 200 ms): the played list of the
//   last week and month;
// - BM_AgsLiveCycleOneLeague (100 ms): one "Auto refresh" tick with the
//   calculation: the list, the choice, a one-league run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

#include "advancedgoals/baseset.h"
#include "advancedgoals/breakdowns.h"
#include "advancedgoals/configuration.h"
#include "advancedgoals/exportcolumns.h"
#include "advancedgoals/goalsequence.h"
#include "export/service.h"
#include "platform/text.h"
#include <filesystem>
#include <functional>
#include "advancedgoals/engine.h"
#include "advancedgoals/eventminute.h"
#include "advancedgoals/goalcounts.h"
#include "advancedgoals/marketcatalogue.h"
#include "advancedgoals/marketpanel.h"
#include "advancedgoals/tables.h"
#include "football/expression.h"
#include "advancedgoals/tallies.h"
#include "advancedgoals/reference.h"
#include "data/liveadvlist.h"
#include "data/shippedtables.h"
#include "football/matchindex.h"
#include "data/context.h"
#include "data/coretables.h"
#include "data/release.h"
#include "football/instate.h"
#include "football/goalminutes.h"
#include "support/agsreference.h"
#include "support/democontext.h"
#include "support/instatereference.h"
#include "support/services.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::advancedgoals;

namespace {

struct World : bench::BenchServices {
  std::unique_ptr<Context> ctx;
  BaseSetBuilder builder;
  AgsState state;
  int leagues = 0;
  int largestLeague = kFirstLeaguePosition;  // the source position of the league with the most games
  std::vector<int> recent;                   // the played games of 2019-2025

  World() : BenchServices({Date::fromYmd(2025, 3, 1), 12 * 3600000}) {
    ctx = bench::openDemoContext(*this, "ags-demo",
                                 {{zelkor::slot::meciuri, "meciuri"},
                                  {zelkor::slot::campionate, "campionate"},
                                  {zelkor::slot::echipe, "echipe"}});
    ctx->state().begin(clock.today(), readRelease(*files, ctx->folders().baze));
    state = AgsState::opening(clock.today());
    const Table& m = ctx->tables().at(zelkor::slot::meciuri);
    const Table& lg = ctx->tables().at(zelkor::slot::campionate);
    const MatchFields f(m);
    std::map<std::string, int> games;
    m.forEach([&](int r) {
      ++games[std::string(m.raw(f.codmeci, r).substr(0, 4))];
      const int season = std::atoi(m.str(f.sezonul, r).c_str());
      if (season >= 19 && season <= 25 && m.str(f.stare, r) == "J") recent.push_back(r);
    });
    std::string best;
    for (const auto& [k, n] : games)
      if (best.empty() || n > games[best]) best = k;
    const Field cod = lg.field("cod");
    leagues = lg.count();
    largestLeague = kFirstLeaguePosition + lg.locate([&](int r) { return lg.str(cod, r) == best; }) - 1;
  }

  AgsSourceOptions allLeagues() const {
    AgsSourceOptions o;
    o.source = 1;
    o.seasonFrom = 5;
    o.seasonTo = 25;
    o.odds[0] = {2, 1.5, 2.5};
    return o;
  }
  AgsSourceOptions oneLeague() const {
    AgsSourceOptions o;
    o.source = largestLeague;
    o.seasonFrom = 1;
    o.seasonTo = 30;
    return o;
  }

  // Every record tested in order with the same tests as allLeagues(), by
  // handle: the yardstick of the indexed build.
  size_t plainScan() const {
    const Table& m = ctx->tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    size_t n = 0, checked = 0;
    for (int r = 1; r <= m.recordCount(); ++r) {
      if (m.isDeleted(r) || m.str(f.stare, r) != "J") continue;
      const int season = std::atoi(m.str(f.sezonul, r).c_str());
      const int round = std::atoi(m.str(f.etapa, r).c_str());
      const std::string country = m.str(f.codmeci, r).substr(0, 2);
      if (season < 5 || season > 25) continue;
      if (country == "33" || country == "34" ? round > 50 : round < 1 || round > 50) continue;
      const double p = m.num(f.cotaa, r);
      if (p <= 1 || p < 1.5 || p > 2.5) continue;
      ++n;
      checked += football::goalStringCheck(m.str(f.mgolh, r), m.str(f.mgola, r), m.num(f.scor1, r), m.num(f.scor2, r));
    }
    return n + checked;
  }
};

World& world() {
  static World w;
  return w;
}

template <class F> double msOf(F&& f, int times = 1) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / times;
}

void runBaseSet(benchmark::State& st, AgsSourceOptions (World::*make)() const, double target) {
  World& w = world();
  const AgsSourceOptions o = (w.*make)();
  w.builder.build(*w.ctx, o, w.state, AgsHost{});  // the index, built once for the session
  for (auto _ : st) benchmark::DoNotOptimize(w.builder.build(*w.ctx, o, w.state, AgsHost{}).goesOn);
  st.counters["games"] = double(w.builder.baseSet().size());
  st.counters["kept"] = w.builder.baseSet().kept();
  bench::meanAgainstTarget(st, target);
  const double engine = msOf([&] { w.builder.build(*w.ctx, o, w.state, AgsHost{}); }, 3);
  st.counters["engine_ms"] = engine;
  st.counters["plain_scan_ms"] = msOf([&] { benchmark::DoNotOptimize(w.plainScan()); });
}

void BM_AgsBaseSetAllLeagues(benchmark::State& st) { runBaseSet(st, &World::allLeagues, 150); }
void BM_AgsBaseSetOneLeague(benchmark::State& st) { runBaseSet(st, &World::oneLeague, 2); }

// Six conditions as the window passes them (the previous end minute of c2
// to c6 is the end of the one before).
struct Condition {
  int position;
  int s, e;
};
const Condition kConditions[6] = {{2, 1, 90}, {13, 46, 90}, {73, 1, 75}, {50, 1, 60}, {61, 1, 90}, {20, 10, 80}};

int previousEnd(int i) { return i == 0 ? 0 : kConditions[i - 1].e; }

// The walk of every minute of a window: at each minute k the window's
// counts so far (the minute's goals added) and the item tested.
bool minuteWalk(const Condition& c, int q, std::string_view text, std::string_view h, std::string_view a,
                const std::vector<int>& cardsH, const std::vector<int>& cardsA) {
  namespace ref = zelkor::testing::instate;
  ref::Counts n{0, 0, ref::goals(h, q, c.s - 1), ref::goals(a, q, c.s - 1), 0, 0};
  for (int k = c.s; k <= c.e; ++k) {
    const int gh = ref::goals(h, k, k), ga = ref::goals(a, k, k);
    n.h += gh;
    n.a += ga;
    if (k >= q) {
      n.hs += gh;
      n.as += ga;
    }
    n.ch = ref::cardsBy(cardsH, k);
    n.ca = ref::cardsBy(cardsA, k);
    if (ref::resultItem(c.position, text, n, h, a, c.s, c.e)) return true;
  }
  return false;
}

void BM_AgsAnytimeStates(benchmark::State& st) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const auto list = football::resultConditionList();
  auto eventForm = [&] {
    int holds = 0;
    for (int r : w.recent) {
      const std::string_view h = m.raw(f.mgolh, r), a = m.raw(f.mgola, r);
      const football::InPlayGame game(h, a, m.raw(*f.redhm, r), m.raw(*f.redam, r));
      for (int i = 0; i < 6; ++i) {
        const Condition& c = kConditions[i];
        const football::InPlayCondition condition{c.position, list[size_t(c.position - 1)].caption, previousEnd(i),
                                                  c.s, c.e};
        holds += football::resultConditionTestAnytime(condition, game) == football::kStateHolds;
      }
    }
    return holds;
  };
  auto walk = [&] {
    int holds = 0;
    for (int r : w.recent) {
      const std::string_view h = m.raw(f.mgolh, r), a = m.raw(f.mgola, r);
      const std::vector<int> ch = zelkor::testing::instate::cards(m.raw(*f.redhm, r));
      const std::vector<int> ca = zelkor::testing::instate::cards(m.raw(*f.redam, r));
      for (int i = 0; i < 6; ++i)
        holds += minuteWalk(kConditions[i], previousEnd(i), list[size_t(kConditions[i].position - 1)].caption, h, a,
                            ch, ca);
    }
    return holds;
  };
  int holds = 0;
  for (auto _ : st) benchmark::DoNotOptimize(holds = eventForm());
  const double event = msOf([&] { benchmark::DoNotOptimize(eventForm()); }, 3);
  int walked = 0;
  const double minutes = msOf([&] { benchmark::DoNotOptimize(walked = walk()); });
  st.counters["games"] = double(w.recent.size());
  st.counters["holds"] = holds;
  st.counters["same"] = holds == walked ? 1 : 0;
  st.counters["event_ms"] = event;
  st.counters["minute_walk_ms"] = minutes;
  st.counters["speedup"] = event > 0 ? minutes / event : 0;
  st.counters["target_speedup"] = 5;
  // For a speed-up, the target over ours: 1 or less meets.
  st.counters["ours_over_target"] = event > 0 && minutes > 0 ? 5 / (minutes / event) : 1e9;
}

// ---- whole runs ----

AgsOptions runOptions(int source, int seasonFrom, int seasonTo) {
  AgsOptions o;
  o.source.source = source;
  o.source.seasonFrom = seasonFrom;
  o.source.seasonTo = seasonTo;
  return o;
}

void BM_AgsRunOneLeague(benchmark::State& st) {
  World& w = world();
  AgsEngine engine;
  AgsHost host;
  AgsState state = w.state;
  const AgsOptions o = runOptions(w.largestLeague, 19, 25);
  AgsRunResult r = engine.calculate(*w.ctx, state, o, host);  // the index, built once for the session
  for (auto _ : st) benchmark::DoNotOptimize((r = engine.calculate(*w.ctx, state, o, host)).ran);
  const double ours = msOf([&] { engine.calculate(*w.ctx, state, o, host); }, 5);
  st.counters["searched"] = r.counts.searched;
  st.counters["kept"] = r.counts.afterResults;
  st.counters["ours_ms"] = ours;
  st.counters["target_ms"] = 20;
  st.counters["ours_over_target"] = ours / 20;
}

void BM_AgsRunAllSeasonsAnytime(benchmark::State& st) {
  World& w = world();
  AgsEngine engine;
  AgsHost host;
  AgsState state = w.state;
  AgsOptions o = runOptions(1, 1, 30);
  const auto list = football::resultConditionList();
  for (int i = 0; i < 6; ++i) {
    ResultConditionOptions& c = o.results[size_t(i)];
    c.on = true;
    c.anytime = true;
    c.position = kConditions[i].position;
    c.text = std::string(list[size_t(c.position - 1)].caption);
    c.start = kConditions[i].s;
    c.end = kConditions[i].e;
  }
  o.combination = Combination::Or;
  o.firstMinute = 1;
  o.lastMinute = 90;
  // Memory: what the first run adds above the loaded match table, at its
  // peak and once it has ended (the tables it leaves, beside what they
  // hold); and the peak of a second run, which lets the first run's
  // tables go before it builds its own.
  const long before = bench::statusKb("VmRSS:");
  bench::resetPeakMemory();
  AgsRunResult r = engine.calculate(*w.ctx, state, o, host);
  const long peak = bench::statusKb("VmHWM:"), after = bench::statusKb("VmRSS:");
  const TableStore& store = w.ctx->tables();
  const size_t games = store.at(advancedgoals::slot::goalspage3).bytesHeld();
  const size_t tables = games + store.at(advancedgoals::slot::goalspage7).bytesHeld() +
                        store.at(advancedgoals::slot::goalsintervalpage3).bytesHeld();
  bench::resetPeakMemory();
  engine.calculate(*w.ctx, state, o, host);
  const long peakAgain = bench::statusKb("VmHWM:");
  // The machine may be shared: the best wall time of the timed runs, and
  // the processor time of all threads per run beside it.
  double best = 1e18;
  const double load = bench::loadAverage();
  const double cpu0 = bench::processCpuMs();
  int runs = 0;
  for (auto _ : st) {
    best = std::min(best, msOf([&] { benchmark::DoNotOptimize((r = engine.calculate(*w.ctx, state, o, host)).ran); }));
    ++runs;
  }
  const double ours = runs ? best : 0;
  st.counters["cpu_ms_per_run"] = runs ? (bench::processCpuMs() - cpu0) / runs : 0;
  st.counters["load"] = load;
  st.counters["searched"] = r.counts.searched;
  st.counters["kept"] = r.counts.afterResults;
  st.counters["ours_ms"] = ours;
  st.counters["target_ms"] = 1500;
  st.counters["ours_over_target"] = ours / 1500;
  st.counters["added_peak_MB"] = double(peak - before) / 1024;
  st.counters["added_peak_again_MB"] = double(peakAgain - before) / 1024;
  st.counters["target_MB"] = 500;
  st.counters["peak_over_target"] = double(peak - before) / 1024 / 500;
  st.counters["peak_again_over_target"] = double(peakAgain - before) / 1024 / 500;
  st.counters["added_after_MB"] = double(after - before) / 1024;
  st.counters["result_tables_MB"] = double(tables) / (1024.0 * 1024.0);
  st.counters["goalspage3_MB"] = double(games) / (1024.0 * 1024.0);
}

void BM_AgsPerMinuteTallies(benchmark::State& st) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  // The newest 250,000 played games with goals that add up.
  std::vector<int> played;
  for (int r = m.recordCount(); r >= 1 && played.size() < 250000; --r)
    if (!m.isDeleted(r) && m.raw(f.stare, r)[0] == 'J' &&
        football::goalStringCheck(m.raw(f.mgolh, r), m.raw(f.mgola, r), m.num(f.scor1, r), m.num(f.scor2, r)))
      played.push_back(r);
  std::vector<TallyGame> games;
  for (size_t i = 0; i < played.size(); ++i) {
    const int r = played[i];
    games.push_back({m.raw(f.mgolh, r), m.raw(f.mgola, r), int(m.num(f.scorp1, r)), int(m.num(f.scorp2, r)), false});
  }
  int64_t sum = 0;
  auto engine = [&] {
    int64_t s = 0;
    Tallies::walk(games, 1, 90, [&](int, const TallyCounts& c) { s += c.won[size_t(outcome::kOver + 2)]; }, nullptr);
    return s;
  };
  for (auto _ : st) benchmark::DoNotOptimize(sum = engine());
  const double ours = msOf([&] { benchmark::DoNotOptimize(engine()); }, 5);
  namespace ref = zelkor::testing::agsref;
  int64_t literal = 0;
  const double reference = msOf([&] {
    std::vector<ref::Score> scores(games.size());
    const std::vector<bool> away(games.size(), false);
    std::vector<std::string> h, a;
    for (const TallyGame& g : games) h.emplace_back(g.mgolh), a.emplace_back(g.mgola);
    for (size_t i = 0; i < games.size(); ++i) scores[i] = {0, 0, games[i].storedHalfHome, games[i].storedHalfAway};
    for (int k = 1; k <= 90; ++k) {
      for (size_t i = 0; i < games.size(); ++i) {
        scores[i].h = ref::goals(h[i], 1, k);
        scores[i].a = ref::goals(a[i], 1, k);
        if (k <= 45) scores[i].h1 = scores[i].h, scores[i].a1 = scores[i].a;
      }
      literal += ref::tally(k, scores, away).won[size_t(outcome::kOver + 2)];
    }
  });
  st.counters["games"] = double(games.size());
  st.counters["same"] = sum == literal ? 1 : 0;
  st.counters["literal_ms"] = reference;
  st.counters["ours_ms"] = ours;
  st.counters["target_ms"] = 300;
  st.counters["ours_over_target"] = ours / 300;
}

// ---- the markets panel ----

// A plain run over all leagues, seasons from..to, kept for the panel's
// benchmarks.
struct PanelRun {
  AgsEngine engine;
  AgsState state;
  AgsRunResult result;
  Table& games(World& w) { return w.ctx->tables().at(advancedgoals::slot::goalspage3); }
  Table& market(World& w) { return w.ctx->tables().at(advancedgoals::slot::goalspage7); }
};

PanelRun& panelRun(int seasonFrom) {
  static std::map<int, std::unique_ptr<PanelRun>> runs;
  auto& p = runs[seasonFrom];
  if (!p) {
    // One run at a time: the earlier one's tables go first.
    runs.clear();
    auto& q = runs[seasonFrom];
    q = std::make_unique<PanelRun>();
    World& w = world();
    q->state = w.state;
    AgsHost host;
    q->result = q->engine.calculate(*w.ctx, q->state, runOptions(1, seasonFrom, 25), host);
    return *q;
  }
  return *p;
}

void report(benchmark::State& st, double oursMs, double target, double literalMs, int games) {
  st.counters["games"] = games;
  st.counters["target_ms"] = target;
  st.counters["ours_ms"] = oursMs;
  st.counters["ours_over_target"] = oursMs / target;
  st.counters["literal_ms"] = literalMs;
}

// Evaluates rule texts per game, each compiled once: the literal form.
struct Literal {
  std::vector<expr::Program> programs;
  Literal(const Table& market, const char* field, bool event, const std::vector<int>& rows) {
    const expr::TableNames names(goalspage3Schema());
    const Field f = market.field(field);
    for (int r : rows) {
      const std::string text = market.str(f, r);
      if (text.empty()) continue;
      expr::Compiled c = event ? expr::compile(text, eventRuleNames(), expr::Type::Logical)
                               : expr::compile(text, names, expr::Type::Logical);
      if (c) programs.push_back(std::move(*c.program));
    }
  }
  int64_t over(const Table& games) const {
    int64_t n = 0;
    for (const expr::Program& p : programs) games.forEach([&](int r) { n += p.passes(games, r); });
    return n;
  }
};

void BM_AgsEventMinute(benchmark::State& st) {
  World& w = world();
  PanelRun& p = panelRun(19);
  Table& games = p.games(w);
  Table& market = p.market(w);
  const Table& source = p.engine.baseSet().table(w.ctx->tables());
  const int n = games.recordCount();
  std::vector<std::string_view> h(static_cast<size_t>(n)), a(static_cast<size_t>(n));
  const Field rec = games.field("recsource"), sh = source.field("mgolh"), sa = source.field("mgola");
  for (int r = 1; r <= n; ++r) {
    const int src = int(games.num(rec, r));
    h[size_t(r - 1)] = source.raw(sh, src);
    a[size_t(r - 1)] = source.raw(sa, src);
  }
  auto six = [&] {
    for (const Condition& c : kConditions) {
      if (!eventCanStart(c.position)) continue;
      eventMinute(games, h, a, market, EventSearch{c.position, 1, c.s, c.e, 10});
    }
  };
  for (auto _ : st) six();
  const double ours = msOf(six);
  // Literal: every full-time event rule on every game's window values.
  std::vector<int> ft;
  market.forEach([&](int r) {
    if (int(market.num(market.field("showhtft"), r)) == 1) ft.push_back(r);
  });
  const Literal lit(market, "filtrue", true, ft);
  int64_t sum = 0;
  const double literal = msOf([&] {
    std::vector<Value> values(5);
    const Field f[5] = {games.field("scor1e"), games.field("scor2e"), games.field("mgolhe"), games.field("mgolae"),
                        games.field("sequencee")};
    for (int k = 0; k < 6; ++k)
      games.forEach([&](int r) {
        values[0] = Value(games.num(f[0], r));
        values[1] = Value(games.num(f[1], r));
        values[2] = Value(games.str(f[2], r));
        values[3] = Value(games.str(f[3], r));
        values[4] = Value(games.str(f[4], r));
        for (const expr::Program& prog : lit.programs) sum += prog.passes(values);
      });
  });
  benchmark::DoNotOptimize(sum);
  report(st, ours, 500, literal, n);
}

void BM_AgsGoalCountMarkets(benchmark::State& st) {
  World& w = world();
  PanelRun& p = panelRun(19);
  Table& games = p.games(w);
  Table& market = p.market(w);
  const int n = games.recordCount();
  for (auto _ : st) goalCountMarkets(market, games, n);
  const double ours = msOf([&] { goalCountMarkets(market, games, n); }, 5);
  std::vector<int> rows;
  market.forEach([&](int r) {
    if (int(market.num(market.field("marketsort"), r)) > kTallyMarkets) rows.push_back(r);
  });
  const Literal lit(market, "filtru", false, rows);
  const double literal = msOf([&] { benchmark::DoNotOptimize(lit.over(games)); });
  report(st, ours, 30, literal, n);
}

void BM_AgsGoalBands(benchmark::State& st) {
  World& w = world();
  PanelRun& p = panelRun(19);
  const Table& games = p.games(w);
  const std::vector<int> rows = games.rows();
  GoalBandSettings s;
  for (auto _ : st) benchmark::DoNotOptimize(goalBands(games, rows, s));
  const double ours = msOf([&] { benchmark::DoNotOptimize(goalBands(games, rows, s)); }, 5);
  // Literal: each of the seven kinds of the three rows parsed anew.
  const double literal = msOf([&] {
    for (int k = 1; k <= 7; ++k) {
      GoalBandSettings one = s;
      one.kinds = {GoalKind(k), GoalKind(k), GoalKind(k)};
      benchmark::DoNotOptimize(goalBands(games, rows, one));
    }
  });
  report(st, ours, 20, literal, int(rows.size()));
}

void BM_AgsMarketClickAdvanced(benchmark::State& st) {
  World& w = world();
  const bool all = st.range(0) == 800;
  PanelRun& p = panelRun(all ? 1 : 19);
  Table& games = p.games(w);
  Table& market = p.market(w);
  AgsMarkets& panel = p.engine.markets();
  MarketClickOptions o;
  o.advanced = true;
  o.vpshowhtft = 1;  // every row listed
  const int home = market.locate([&](int r) { return market.str(market.field("market0"), r) == "FT Home win"; });
  const int over = market.locate([&](int r) { return market.str(market.field("market0"), r) == "FT Over 2.5"; });
  panel.click(market, games, home, o);  // the groups of the run, built once
  bool flip = false;
  for (auto _ : st) benchmark::DoNotOptimize(panel.click(market, games, (flip = !flip) ? over : home, o).games);
  const double ours = msOf([&] { panel.click(market, games, over, o); }, 3);
  // Literal: three rules of every tenth row on every game, times ten.
  std::vector<int> rows;
  int k = 0;
  market.forEach([&](int r) {
    if (k++ % 10 == 0) rows.push_back(r);
  });
  const Literal u(market, "filtru", false, rows), f(market, "filtruf", false, rows);
  const double literal = 10 * msOf([&] { benchmark::DoNotOptimize(u.over(games) + 2 * f.over(games)); });
  report(st, ours, all ? 300 : 100, literal, games.recordCount());
}

void BM_AgsSecondIntervalStep(benchmark::State& st) {
  World& w = world();
  PanelRun& p = panelRun(19);
  Table& games = p.games(w);
  Table& market = p.market(w);
  AgsMarkets& panel = p.engine.markets();
  const int home = market.locate([&](int r) { return market.str(market.field("market0"), r) == "FT Home win"; });
  panel.click(market, games, home, MarketClickOptions{});
  int last = 30;
  for (auto _ : st) benchmark::DoNotOptimize(panel.recountSecondInterval(market, games, 1, last = last % 89 + 1).done);
  const double ours = msOf([&] { panel.recountSecondInterval(market, games, 1, last = last % 89 + 1); }, 3);
  std::vector<int> rows;
  int k = 0;
  market.forEach([&](int r) {
    if (k++ % 10 == 0) rows.push_back(r);
  });
  const Literal f(market, "filtruf", false, rows);
  const double literal = 10 * msOf([&] { benchmark::DoNotOptimize(f.over(games)); });
  report(st, ours, 100, literal, games.recordCount());
}

}  // namespace

// ---- the views ----

// The largest league's code among the kept games.
std::string busiestLeague(const Table& games) {
  std::map<std::string, int> n;
  const Field code = games.field("codmeci");
  games.forEach([&](int r) { ++n[std::string(games.raw(code, r).substr(0, 4))]; });
  std::string best;
  for (const auto& [k, v] : n)
    if (best.empty() || v > n[best]) best = k;
  return best;
}

// The per-item computation as written: for each item a scan of the kept
// games and of the base set, every outcome counted by its own pass.
double literalItem(const Table& games, const Table& base, const std::vector<int>& baseRecs,
                   const std::function<bool(const Table&, int)>& inItem) {
  double sum = 0;
  int kept = 0, all = 0;
  games.forEach([&](int r) { kept += inItem(games, r); });
  for (int r : baseRecs) all += inItem(base, r);
  for (const char* f : {"scor1", "scor2"})
    for (int k = 0; k < 14; ++k)
      games.forEach([&](int r) {
        if (inItem(games, r)) sum += games.num(games.field(f), r) > k % 5;
      });
  return sum + kept + all;
}

void runBreakdown(benchmark::State& st, BreakdownKind kind, double target) {
  World& w = world();
  PanelRun& p = panelRun(16);
  Table& games = p.games(w);
  const BaseSet& set = p.engine.baseSet();
  const Table& base = set.table(w.ctx->tables());
  Table out(std::string(advancedgoals::tbl::goalsleaguepage3), goalsleaguepage3Schema());
  BreakdownOptions o;
  o.kind = kind;
  o.type = BreakdownType::Yield;
  for (auto _ : st) benchmark::DoNotOptimize(breakdown(*w.ctx, o, games, set, base, out).rows);
  const double ours = msOf([&] { breakdown(*w.ctx, o, games, set, base, out); }, 3);
  st.counters["rows"] = out.count();
  // One league: the engine over its games, and the literal items.
  const std::string league = busiestLeague(games);
  const Field code = games.field("codmeci");
  Table one = games.copyRows("one", games.select([&](int r) { return games.raw(code, r).substr(0, 4) == league; }));
  const double oursOne = msOf([&] { breakdown(*w.ctx, o, one, set, base, out); }, 3);
  const Table& teams = w.ctx->tables().at(zelkor::slot::echipe);
  const Field team = teams.field("codechipa");
  const double literal = msOf([&] {
    double sum = 0;
    if (kind == BreakdownKind::Leagues) {
      sum += literalItem(one, base, set.records, [&](const Table& t, int r) {
        return t.raw(t.field("codmeci"), r).substr(0, 4) == league;
      });
    } else if (kind == BreakdownKind::Seasons) {
      for (int s = 5; s <= 30; ++s)
        sum += literalItem(one, base, set.records,
                           [&](const Table& t, int r) { return std::atoi(t.str(t.field("sezonul"), r).c_str()) == s; });
    } else {
      teams.forEach([&](int tr) {
        const std::string c(text::trim(teams.raw(team, tr)));
        if (c.compare(0, 2, league, 0, 2) != 0) return;
        sum += literalItem(one, base, set.records, [&](const Table& t, int r) {
          return text::trim(t.raw(t.field("codechipa1"), r)) == c || text::trim(t.raw(t.field("codechipa2"), r)) == c;
        });
      });
    }
    benchmark::DoNotOptimize(sum);
  });
  st.counters["ours_one_league_ms"] = oursOne;
  st.counters["literal_one_league_ms"] = literal;
  report(st, ours, target, literal, games.count());
}

void BM_AgsBreakdownTeams(benchmark::State& st) { runBreakdown(st, BreakdownKind::Teams, 500); }
void BM_AgsBreakdownLeagues(benchmark::State& st) { runBreakdown(st, BreakdownKind::Leagues, 200); }
void BM_AgsBreakdownSeasons(benchmark::State& st) { runBreakdown(st, BreakdownKind::Seasons, 200); }

void BM_AgsGoalSequenceTable(benchmark::State& st) {
  World& w = world();
  PanelRun& p = panelRun(16);
  Table& games = p.games(w);
  Table nappel("nappel", nappelSchema());
  const GoalSequenceInput in{&games, &p.engine.baseSet().table(w.ctx->tables()), p.result.stringsFrom};
  for (auto _ : st) buildGoalSequence(in, nappel);
  const double ours = msOf([&] { buildGoalSequence(in, nappel); }, 2);
  // The literal numbering of one league: every count walks every minute of
  // both strings, each field found by its name.
  const std::string league = busiestLeague(games);
  const Field code = games.field("codmeci");
  Table one = games.copyRows("one", games.select([&](int r) { return games.raw(code, r).substr(0, 4) == league; }));
  Table lit("nappel", nappelSchema());
  const double literal = msOf([&] {
    lit.zap();
    lit.appendRecords(one, one.rows());
    for (int r = 1; r <= lit.recordCount(); ++r)
      for (const char* count : {"tg", "hg", "ag"}) {
        int n = 0;
        for (int m = 1; m <= 90 && n < 10; ++m)
          for (const char* side : {"mgolh", "mgola"}) {
            const bool home = side[4] == 'h';
            if ((count[0] == 'h' && !home) || (count[0] == 'a' && home)) continue;
            const std::string s = lit.str(lit.field(side), r);
            const int goals = m <= int(s.size()) ? (s[size_t(m - 1)] == '1' ? 1 : s[size_t(m - 1)] == 'D' ? 2 : 0) : 0;
            for (int k = 0; k < goals && n < 10; ++k) {
              ++n;
              lit.setStr(lit.field(count + std::to_string(n)), r, std::to_string(m));
              lit.setNum(lit.field(count + std::to_string(n) + "h"), r, home ? 1 : 2);
            }
          }
      }
  });
  st.counters["ours_one_league_ms"] = msOf([&] { buildGoalSequence({&one, nullptr, 1}, lit); });
  st.counters["literal_one_league_ms"] = literal;
  report(st, ours, 500, literal, games.count());
}

void BM_AgsExportGames(benchmark::State& st) {
  World& w = world();
  PanelRun& p = panelRun(16);
  const Table& games = p.games(w);
  std::vector<int> recs = games.rows();
  recs.resize(std::min<size_t>(recs.size(), 16383));
  std::vector<std::string> fields;
  for (const char* f : gamesExportFields()) fields.emplace_back(f);
  const Path file = std::filesystem::temp_directory_path() / "zk-bench-agsexport.xls";
  auto job = [&](bool stored) {
    exporting::ExportJob j;
    j.xlsFormat = XlsFormat::Excel2;
    j.rows = int(recs.size());
    j.columns = int(fields.size());
    j.write = [&, stored](exporting::Sheet& sheet) {
      sheet.header(fields);
      if (stored) {
        std::vector<exporting::SheetColumn> columns;
        for (const std::string& f : fields) columns.push_back({exporting::StoredField(games, games.field(f)), {}, {}});
        sheet.records(columns, recs);
        return;
      }
      for (int r : recs) {
        std::vector<Cell> cells;
        for (const std::string& f : fields) cells.push_back(exporting::cellOf(games, games.field(f), r));
        sheet.row(cells);
      }
    };
    return j;
  };
  for (auto _ : st) exporting::writeJob(*w.files, job(true), file);
  const double ours = msOf([&] { exporting::writeJob(*w.files, job(true), file); }, 2);
  const double literal = msOf([&] { exporting::writeJob(*w.files, job(false), file); });
  std::filesystem::remove(file);
  report(st, ours, 1000, literal, int(recs.size()));
}

// ---- reference games ----

// A day's live-score file of `rows` games of the match table (every
// `step`-th record from `first`), states spread over kick-off times,
// minutes, half-time and finished, as the server writes it.
Path writeBenchLiveFile(Files& files, const Table& m, int rows, int first, int step) {
  const Path file = std::filesystem::temp_directory_path() / "zk-bench-c7-live.dbf";
  const MatchFields f(m);
  Table t = Table::create(files, file,
                          {C("codmeci", 10), C("state", 10), C("scor1", 2), C("scor2", 2), C("scorp1", 2), C("scorp2", 2)},
                          freeFormat());
  const char* states[] = {"12'", "18:30", "HT", "45+2'", "67'", "FT", "88'", "20:45"};
  for (int i = 0, r = first; i < rows && r <= m.recordCount(); ++i, r += step) {
    const int n = t.append();
    t.setStr(t.field("codmeci"), n, m.str(f.codmeci, r));
    const std::string state = states[i % 8];
    t.setStr(t.field("state"), n, state);
    if (state.find(':') == std::string::npos) {
      t.setStr(t.field("scor1"), n, std::to_string(i % 3));
      t.setStr(t.field("scor2"), n, std::to_string(i % 2));
    }
  }
  return file;
}

LiveListOptions benchLiveOptions(Context& ctx) {
  LiveListOptions o;
  o.leagueOffset = 19;
  o.namesSlot = ctx.tables().find(zelkor::slot::meciuricrt) ? zelkor::slot::meciuricrt : zelkor::slot::meciuri;
  o.timeZone = 15;
  return o;
}

// 500 live rows into `liveadv` and the pick list (target 50 ms).
void BM_AgsLiveListBuild(benchmark::State& st) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const Path file = writeBenchLiveFile(*w.files, m, 500, m.recordCount() - 5000, 10);
  LiveListBuilder builder;
  const LiveListOptions o = benchLiveOptions(*w.ctx);
  LiveListResult r = builder.rebuild(*w.ctx, file, o);  // the names hash, built once while the table stands
  for (auto _ : st) benchmark::DoNotOptimize((r = builder.rebuild(*w.ctx, file, o)).select);
  const double ours = msOf([&] { builder.rebuild(*w.ctx, file, o); }, 5);
  std::filesystem::remove(file);
  st.counters["entries"] = double(r.entries.size());
  st.counters["ours_ms"] = ours;
  st.counters["target_ms"] = 50;
  st.counters["ours_over_target"] = ours / 50;
}

// The played list of the last week (Arg 7, target 50 ms) or month (Arg
// 30, target 200 ms) of the played games, the period index kept as the
// window keeps it.
void BM_AgsPlayedList(benchmark::State& st) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  Date last;
  m.forEach([&](int r) {
    if (m.str(f.stare, r) == "J" && m.date(f.datameci, r) > last) last = m.date(f.datameci, r);
  });
  const int days = int(st.range(0));
  const Date first = last.addDays(-(days - 1));
  football::DatedRecords dated;
  auto list = [&] {
    dated.update(m, f.codmeci, f.sezonul, f.datameci);
    return playedGamesList(m, dated, first, last, 45);
  };
  std::vector<PlayedListItem> items = list();
  for (auto _ : st) benchmark::DoNotOptimize((items = list()).size());
  const double ours = msOf(list, 3);
  const double target = days <= 7 ? 50 : 200;
  st.counters["items"] = double(items.size());
  st.counters["ours_ms"] = ours;
  st.counters["target_ms"] = target;
  st.counters["ours_over_target"] = ours / target;
}

// One tick of "Auto refresh" with "Calculate after refresh ": the live
// list from the local file, the choice of a game of the largest league
// (its row c1 at the score and minute) and the one-league run (target
// 100 ms, so the 30 s timer never queues work).
void BM_AgsLiveCycleOneLeague(benchmark::State& st) {
  World& w = world();
  const Table& m = w.ctx->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const Table& lg = w.ctx->tables().at(zelkor::slot::campionate);
  const std::string league(text::trim(lg.str(lg.field("cod"), w.largestLeague - kFirstLeaguePosition + 1)));
  int game = 0;
  for (int r = m.recordCount(); r >= 1 && !game; --r)
    if (!m.isDeleted(r) && m.raw(f.codmeci, r).substr(0, 4) == league) game = r;
  const Path file = writeBenchLiveFile(*w.files, m, 500, game, 1);  // the game first, at 12'
  const std::string code(text::trim(m.str(f.codmeci, game)));
  LiveListBuilder builder;
  LiveListOptions o = benchLiveOptions(*w.ctx);
  o.remembered = code;
  AgsEngine engine;
  AgsHost host;
  AgsState state = w.state;
  AgsRunResult run;
  LiveReference g;
  auto cycle = [&] {
    const LiveListResult list = builder.rebuild(*w.ctx, file, o);
    g = liveReference(*w.ctx, list.entries.at(size_t(list.select - 1)).substr(0, 10));
    state.vpgameodds = g.odds;
    AgsOptions a = runOptions(g.leaguePlace, 19, 25);
    const auto texts = scoreStateTexts(g.home, g.away);
    a.results[0] = {true, scoreStatePosition(texts[0]), texts[0], 1, g.minute, false};
    run = engine.calculate(*w.ctx, state, a, host);
  };
  cycle();
  for (auto _ : st) cycle();
  const double ours = msOf(cycle, 5);
  std::filesystem::remove(file);
  st.counters["minute"] = g.minute;
  st.counters["kept"] = run.counts.afterResults;
  st.counters["ours_ms"] = ours;
  st.counters["target_ms"] = 100;
  st.counters["ours_over_target"] = ours / 100;
}

BENCHMARK(BM_AgsLiveListBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsPlayedList)->Arg(7)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsLiveCycleOneLeague)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_AgsRunOneLeague)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsRunAllSeasonsAnytime)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AgsPerMinuteTallies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsBaseSetAllLeagues)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsBaseSetOneLeague)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AgsAnytimeStates)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_AgsEventMinute)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AgsGoalCountMarkets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsGoalBands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsSecondIntervalStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsMarketClickAdvanced)->Arg(250)->Arg(800)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_AgsBreakdownTeams)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsBreakdownLeagues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsBreakdownSeasons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsGoalSequenceTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgsExportGames)->Unit(benchmark::kMillisecond);

// A saved configuration written and read back (target 1 ms); no folder.
static void BM_AgsConfigurationRoundTrip(benchmark::State& state) {
  using namespace zelkor::advancedgoals;
  const AgsConfiguration c = *decodeConfiguration(kAgsDefaultConfiguration);
  for (auto _ : state) {
    const auto text = encodeConfiguration(c);
    benchmark::DoNotOptimize(decodeConfiguration(*text));
  }
  bench::meanAgainstTarget(state, 1);
}
BENCHMARK(BM_AgsConfigurationRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
