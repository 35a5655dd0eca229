// The rating maker's engine over the full generated folder on 1 March
// 2025, for the coming week's games: a whole opening (load step, first
// sample, market table, Return) cold and warm, the sample of 50 coming
// games with the literal scan of the whole match table beside it, the
// market table's recompute with its writes, and the offered prices, the
// first lookup (the history read) and the later ones, with the per-change
// sort of the whole history beside them; an Apply of named events of 40
// presses with one recompute at its end, the recompute per press beside
// it; and the customer export's rows, appends and spreadsheet over an
// `imbrek` of 2,000 rows; and the rating systems: their storage, one
// side's rating, the next games of a week and of a season, the back-test.
//
// The work tables live in a temporary folder whose baze links the shared
// folder's match table and odds history, so nothing is written there.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <unistd.h>

#include "data/coretables.h"
#include "data/tableexport.h"
#include "platform/text.h"
#include "ratingmaker/backtest.h"
#include "ratingmaker/nextgames.h"
#include "ratingmaker/siderating.h"
#include "ratingmaker/ratingmaker.h"
#include "ratingmaker/systembook.h"
#include "support/democontext.h"
#include "support/ratingmakerreference.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::ratingmaker;

namespace {

using bench::msSince;

struct World {
  bench::BenchServices services{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  Path work;
  std::unique_ptr<Context> ctx;
  std::vector<OpeningArgs> coming;
  std::vector<std::string> codes;

  World() {
    demodata::Options d;
    d.today = services.clock.today();
    d.pictures = false;
    const Path shared = bench::fullDemoFolder("standings-demo", d);
    work = std::filesystem::temp_directory_path() / ("zk-bench-ratingmaker-" + std::to_string(getpid()));
    std::filesystem::remove_all(work);
    const Folders folders = Folders::under(work);
    std::filesystem::create_directories(folders.baze);
    for (const char* file : {"meciuri.dbf", "odds.dbf"})
      std::filesystem::create_symlink(Folders::under(shared).baze / file, folders.baze / file);
    ctx = std::make_unique<Context>(folders, services.services());
    registerCoreLayouts(ctx->layouts());
    registerRatingMakerLayouts(ctx->layouts());
    OpenOptions readOnly;
    readOnly.readOnly = true;
    ctx->tables().open(zelkor::slot::meciuri, "meciuri", false, readOnly);
    ctx->tables().put(zelkor::slot::settings, Table("settings", settingsSchema()));

    const Table& m = meciuri();
    football::MatchIndex index;
    for (const WeekGame& g : weekGames(m, index, services.clock.today())) {
      coming.push_back(matchArgs(m, g.record));
      codes.push_back(g.codmeci);
    }
    // 50 games spread over the week.
    if (coming.size() > 50) {
      std::vector<OpeningArgs> spread;
      for (size_t i = 0; i < 50; ++i) spread.push_back(coming[i * coming.size() / 50]);
      coming = spread;
    }
    std::printf("%zu coming games of the week, %d match records\n", codes.size(), m.recordCount());
  }
  ~World() {
    ctx.reset();
    std::filesystem::remove_all(work);
  }
  const Table& meciuri() { return ctx->tables().at(zelkor::slot::meciuri); }
};

World& world() {
  static World w;
  return w;
}

// The state as a window's first activation leaves it: the load step and
// Init, the first sample and the market table.
RatingMakerState openPriced(World& w, RatingMakerCache& cache, const OpeningArgs& a) {
  RatingMakerState s = openRatingMaker(*w.ctx, a);
  const SampleResult r = computeSample(w.meciuri(), cache.matches, sampleOptions(s, s.sample), w.services.progress);
  takeSample(s, r, s.sample.type);
  recomputeMarkets(*w.ctx, s, cache.offers);
  return s;
}

// One opening's engine work, then Return.
void openOnce(World& w, RatingMakerCache& cache, const OpeningArgs& a) {
  openPriced(w, cache, a);
  returnRatingMaker(*w.ctx);
}

void BM_RatingMakerOpen(benchmark::State& state) {
  World& w = world();
  const bool warm = state.range(0) == 1;
  RatingMakerCache kept;
  if (warm) openOnce(w, kept, w.coming[0]);
  size_t i = 0;
  for (auto _ : state) {
    if (warm) {
      openOnce(w, kept, w.coming[i++ % w.coming.size()]);
    } else {
      RatingMakerCache fresh;
      openOnce(w, fresh, w.coming[i++ % w.coming.size()]);
    }
  }
  state.SetLabel(warm ? "warm: index and history kept" : "cold: index built, history read");
}
BENCHMARK(BM_RatingMakerOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RatingMakerSample(benchmark::State& state) {
  World& w = world();
  RatingMakerCache cache;
  std::vector<SampleOptions> options;
  for (const OpeningArgs& a : w.coming) {
    RatingMakerState s;
    s.vpleague = a.vlcodmeci.substr(0, 4);
    s.vpsezonul = a.vlsezonul;
    s.vpdatameci = a.vldatameci;
    s.vpelohomeo = a.vlelohomeo;
    s.vpeloawayo = a.vleloawayo;
    SampleSettings settings;
    settings.eloWidth = 75;
    options.push_back(sampleOptions(s, settings));
  }
  // The index's cold build, apart.
  auto t0 = std::chrono::steady_clock::now();
  computeSample(w.meciuri(), cache.matches, options[0], w.services.progress);
  const double build = msSince(t0);
  int sampled = 0;
  size_t i = 0;
  for (auto _ : state) {
    const SampleResult r = computeSample(w.meciuri(), cache.matches, options[i++ % options.size()], w.services.progress);
    sampled += r.games;
  }
  // The literal scan of the whole table for a few of the same games.
  t0 = std::chrono::steady_clock::now();
  int same = 1;
  constexpr size_t kLiteral = 5;
  for (size_t k = 0; k < kLiteral; ++k) {
    const SampleOptions& o = options[k * options.size() / kLiteral];
    const SampleResult a = reference::sample(w.meciuri(), o);
    const SampleResult b = computeSample(w.meciuri(), cache.matches, o, w.services.progress);
    same &= a.home == b.home && a.away == b.away && a.played == b.played;
  }
  state.counters["literal_ms"] = msSince(t0) / kLiteral;
  state.counters["cold_build_ms"] = build;
  state.counters["games"] = double(options.size());
  state.counters["same"] = same;
  state.counters["mean_sample"] = double(sampled) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_RatingMakerSample)->Unit(benchmark::kMicrosecond);

void BM_RatingMakerRecompute(benchmark::State& state) {
  World& w = world();
  RatingMakerCache cache;
  RatingMakerState s = openPriced(w, cache, w.coming[0]);
  // As a user edits a spinner: one share moves and comes back.
  bool flip = false;
  const int k = s.vpgoals[0][0] > 0 ? 0 : 1;
  for (auto _ : state) {
    s.vpgoals[0][size_t(k)] += flip ? 1 : -1;
    s.vpgoals[0][size_t(k + 1)] -= flip ? 1 : -1;
    recomputeMarkets(*w.ctx, s, cache.offers);
    flip = !flip;
  }
  returnRatingMaker(*w.ctx);
}
BENCHMARK(BM_RatingMakerRecompute)->Unit(benchmark::kMicrosecond);

void BM_RatingMakerOfferedOdds(benchmark::State& state) {
  World& w = world();
  const bool first = state.range(0) == 0;
  const std::optional<Path> path = w.ctx->tables().locate("odds");
  OfferedOdds kept;
  for (const std::string& c : w.codes) kept.lookup(w.ctx->files(), path, c);
  size_t i = 0;
  double sink = 0;
  for (auto _ : state) {
    const std::string& code = w.codes[i++ % w.codes.size()];
    if (first) {
      OfferedOdds fresh;
      const MatchOffers* o = fresh.lookup(w.ctx->files(), path, code);
      sink += o ? offeredPrices(*o)[kHomeWin] : 0;
    } else {
      const MatchOffers* o = kept.lookup(w.ctx->files(), path, code);
      sink += o ? offeredPrices(*o)[kHomeWin] : 0;
    }
  }
  benchmark::DoNotOptimize(sink);
  if (first) {
    // The per-change snapshot: the whole history sorted, then searched.
    OpenOptions ro;
    ro.readOnly = true;
    const Table odds = Table::open(w.ctx->files(), *path, ro);
    const auto t0 = std::chrono::steady_clock::now();
    const std::vector<int> snapshot = reference::sortedSnapshot(odds);
    const auto literal = reference::offered(odds, snapshot, w.codes[0]);
    state.counters["sorted_snapshot_ms"] = msSince(t0);
    const MatchOffers* o = kept.lookup(w.ctx->files(), path, w.codes[0]);
    state.counters["same"] = o && offeredPrices(*o) == literal;
    state.counters["history_records"] = odds.count();
  }
  state.SetLabel(first ? "first lookup: the history read" : "later lookups: kept winners");
}
BENCHMARK(BM_RatingMakerOfferedOdds)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RatingMakerApply(benchmark::State& state) {
  World& w = world();
  RatingMakerCache cache;
  RatingMakerState s = openPriced(w, cache, w.coming[0]);
  // Every strength to its limit from normal: 40 presses.
  const std::vector<Effects> selection = {{30, -30, 30, -30}, {20, -20, 20, -20}};
  const Goals sample = s.vpgoals;
  int presses = 0;
  for (auto _ : state) {
    s.vpgoals = sample;
    resetLevels(s);
    presses = applyEvents(s, selection).changed;
    recomputeMarkets(*w.ctx, s, cache.offers);
  }
  const Table once = w.ctx->tables().at(ratingmaker::slot::rating).clone("once");
  // The per-press form: a recompute (and its writes) after every press.
  s.vpgoals = sample;
  resetLevels(s);
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kStrengths; ++i)
    while (strengthStep(s, Strength(i), i % 2 == 0 ? Direction::Plus : Direction::Minus))
      recomputeMarkets(*w.ctx, s, cache.offers);
  state.counters["per_press_ms"] = msSince(t0);
  const Table& rating = w.ctx->tables().at(ratingmaker::slot::rating);
  int same = 1;
  for (int r = 1; r <= rating.recordCount(); ++r)
    for (int f = 0; f < rating.fieldCount(); ++f) same &= rating.text(Field{f}, r) == once.text(Field{f}, r);
  state.counters["same"] = same;
  state.counters["presses"] = presses;
  returnRatingMaker(*w.ctx);
}
BENCHMARK(BM_RatingMakerApply)->Unit(benchmark::kMillisecond);

void BM_RatingMakerExport(benchmark::State& state) {
  World& w = world();
  RatingMakerCache cache;
  const RatingMakerState s = openPriced(w, cache, w.coming[0]);
  const Table& rating = w.ctx->tables().at(ratingmaker::slot::rating);
  // An imbrek of 2,000 rows, 1,000 exports before this one.
  ensureCustomerTable(w.ctx->tables());
  {
    const OpenFor imbrek(w.ctx->tables(), ratingmaker::slot::imbrek, ratingmaker::tbl::imbrek);
    Table filled = imbrek->emptyCopy("imbrek");
    const CustomerRows rows = buildExportRows(s, rating);
    for (int i = 0; i < 1000; ++i) appendExportRows(filled, rows);
    imbrek->replaceContent(std::move(filled));
  }
  const Path sheet = w.work / "ZelkorExportRating.xls";
  int count = 0;
  for (auto _ : state) {
    const CustomerRows rows = buildExportRows(s, rating);
    const OpenFor imbrek(w.ctx->tables(), ratingmaker::slot::imbrek, ratingmaker::tbl::imbrek);
    appendExportRows(imbrek.get(), rows);
    exportTable(w.ctx->files(), imbrek.get(), sheet);
    // Back to 2,000 rows for the next round, outside the figure.
    state.PauseTiming();
    count = imbrek->count();
    Table kept = imbrek->emptyCopy("imbrek");
    std::vector<int> first = imbrek->rows();
    first.resize(2000);
    kept.appendRecords(imbrek.get(), first);
    imbrek->replaceContent(std::move(kept));
    state.ResumeTiming();
  }
  state.counters["rows_written"] = count;
  returnRatingMaker(*w.ctx);
}
BENCHMARK(BM_RatingMakerExport)->Unit(benchmark::kMillisecond);

// The second page's storage over a `ratingsys` of 1,000 systems with every
// fifth one deleted: each round fills the list, loads a system, saves a
// new one, changes it and deletes it, timed apart. `same`: the list after
// the rounds is the rule applied by a plain scan of the record numbers,
// and every load gives back the rows saved.
SystemRows storageRows(int seed) {
  SystemRows s;
  for (int k = 0; k < kRowsPerSide; ++k) {
    s.home[size_t(k)] = {k % 2 == 0, 2 + (seed + k) % 5, 1 + (seed + k) % 8, 2, 1 + k, 200, 0, 1000};
    s.away[size_t(k)] = {k == 0, 18, 3, 5, 6, 1000, 10, 250};
  }
  return s;
}

void BM_RatingSystemStorage(benchmark::State& state) {
  const Path dir = std::filesystem::temp_directory_path() / ("zk-bench-ratingsys-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto files = makeRealFiles();
  Table t = Table::create(*files, dir / "ratingsys.dbf", ratingsysSchema());
  RatingSystemBook book(t);
  for (int i = 0; i < 1000; ++i) book.save("System " + std::to_string(i), storageRows(i));
  for (int i = 0; i < 1000; i += 5) book.remove("System " + std::to_string(i));

  double fill = 0, load = 0, save = 0, modify = 0, remove = 0;
  bool same = true;
  int round = 0;
  SystemRows got;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    std::vector<std::string> entries = book.entries();
    fill += msSince(t0);
    benchmark::DoNotOptimize(entries);
    const int pick = 1 + (round * 7) % 999;
    t0 = std::chrono::steady_clock::now();
    book.load("System " + std::to_string(pick), got);
    load += msSince(t0);
    if (pick % 5 != 0) same = same && got == storageRows(pick);
    const std::string name = "Round " + std::to_string(round);
    t0 = std::chrono::steady_clock::now();
    same = same && book.save(name, storageRows(round)) == SaveRefusal::None;
    save += msSince(t0);
    t0 = std::chrono::steady_clock::now();
    book.modify(name, storageRows(round + 1));
    modify += msSince(t0);
    book.load(name, got);
    same = same && got == storageRows(round + 1);
    t0 = std::chrono::steady_clock::now();
    book.remove(name);
    remove += msSince(t0);
    ++round;
  }
  // The rule by a plain scan: visible records numbered 5k + 1.
  std::vector<std::string> plain;
  const Field name = t.field("name");
  for (int r = 1; r <= t.recordCount(); ++r)
    if (!t.isDeleted(r) && r % 5 == 1) plain.push_back(t.str(name, r));
  same = same && plain == book.entries() && plain.size() == 800;
  const double n = double(std::max<int64_t>(1, state.iterations()));
  state.counters["fill_ms"] = fill / n;
  state.counters["load_ms"] = load / n;
  state.counters["save_ms"] = save / n;
  state.counters["modify_ms"] = modify / n;
  state.counters["delete_ms"] = remove / n;
  state.counters["records"] = t.recordCount();
  state.counters["same"] = same;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RatingSystemStorage)->Unit(benchmark::kMillisecond)->Iterations(200);

// ---- rating systems: the next games and the back-test ----
//
// Counters: ours_over_target below 1 meets the target; `same` is 1 when
// the ratings of a sample of the games equal the literal scan's (which
// walks the whole match table per sample); scan_s extrapolates that scan
// to the whole run.

// Two kinds of row a side: games won this season at home and away, goals
// scored over the last 2 seasons; five a side, so ten rows ticked.
SystemRows benchRows(int perSide) {
  SystemRows s;
  for (SideRows* side : {&s.home, &s.away})
    for (int k = 0; k < perSide; ++k) {
      ValueRow& r = (*side)[size_t(k)];
      r.ticked = true;
      r.value = k % 2 ? value::GoalsScored : 2;
      r.range = k % 2 ? range::FirstSeasons : 2 + k % 3;
      r.venue = 2 + k % 5;
      r.calculation = k % 2 ? calc::Average : calc::Percent;
      r.weight = 1000 / perSide;
      r.min = 0;
      r.max = k % 2 ? 60 : 1000;
    }
  return s;
}

void targetCounters(benchmark::State& state, double oursMs, double targetMs) {
  state.counters["target_ms"] = targetMs;
  state.counters["ours_over_target"] = oursMs / targetMs;
}

double meanMs(const benchmark::State& state, double totalMs) {
  return totalMs / double(std::max<int64_t>(1, state.iterations()));
}

void BM_RatingSystemIndexBuild(benchmark::State& state) {
  World& w = world();
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    football::LeagueTeamSeasons index;
    index.sync(w.meciuri());
    total += msSince(t0);
  }
  targetCounters(state, meanMs(state, total), 300);
}
BENCHMARK(BM_RatingSystemIndexBuild)->Unit(benchmark::kMillisecond);

// The request of one side of game `rec`: side 1 the home team, 2 the away.
SideRequest sideOf(const Table& m, int rec, int side) {
  const MatchFields f(m);
  SideRequest q;
  q.league = std::string(m.raw(f.codmeci, rec).substr(0, 4));
  q.date = m.date(f.datameci, rec);
  q.team = std::string(text::trim(m.raw(f.codechipa1, rec)));
  q.opponent = std::string(text::trim(m.raw(f.codechipa2, rec)));
  q.side = side;
  if (side == 2) std::swap(q.team, q.opponent);
  return q;
}

// The ratings of up to `sample` listed games, spread over the list, by the
// literal scan against the list's; the scan's time per side.
bool sameAsScan(World& w, const Table& list, const SystemRows& rows, std::string_view season, int sample,
                double* scanMsPerSide) {
  const Table& m = w.meciuri();
  const MatchFields f(m);
  std::unordered_map<std::string, int> byCode;
  m.forEach([&](int r) { byCode.emplace(std::string(m.raw(f.codmeci, r)), r); });
  const Field code = list.field("codmeci"), home = list.field("home"), away = list.field("away");
  bool same = true;
  int sides = 0;
  const int n = list.recordCount();
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 1, done = 0; i <= n && done < sample; i += std::max(1, n / sample), ++done) {
    const int rec = byCode[std::string(list.raw(code, i))];
    same = same && rateSideByScan(m, sideOf(m, rec, 1), rows.home, season).rating == int(list.num(home, i));
    ++sides;
    // A back-test game dropped on its home side has no away rating.
    if (list.isDeleted(i) && list.num(away, i) == 0) continue;
    same = same && rateSideByScan(m, sideOf(m, rec, 2), rows.away, season).rating == int(list.num(away, i));
    ++sides;
  }
  if (scanMsPerSide && sides) *scanMsPerSide = msSince(t0) / sides;
  return same && sides > 0;
}

// One side rated by its five rows through the index, over the sides of the
// coming week's games; the target is the week's 100 ms shared by some
// 2,000 sides.
void BM_RatingSystemOneSide(benchmark::State& state) {
  World& w = world();
  const Table& m = w.meciuri();
  football::LeagueTeamSeasons index;
  index.sync(m);
  std::unordered_map<std::string, int> byCode;
  const MatchFields f(m);
  m.forEach([&](int r) { byCode.emplace(std::string(m.raw(f.codmeci, r)), r); });
  // Each side under its own game's season, as the window opened on it.
  std::vector<std::pair<SideRequest, std::string>> sides;
  for (const std::string& c : w.codes)
    for (int side : {1, 2})
      sides.emplace_back(sideOf(m, byCode[c], side), std::string(text::trim(m.raw(f.sezonul, byCode[c]))));
  const SystemRows rows = benchRows(5);
  size_t i = 0;
  double total = 0, sink = 0;
  for (auto _ : state) {
    const auto& [q, season] = sides[i % sides.size()];
    const auto t0 = std::chrono::steady_clock::now();
    sink += rateSide(index, m, q, q.side == 1 ? rows.home : rows.away, season).total;
    total += msSince(t0);
    ++i;
  }
  benchmark::DoNotOptimize(sink);
  const double ours = meanMs(state, total);
  // The literal scan for 20 sides.
  const auto t0 = std::chrono::steady_clock::now();
  int same = 1;
  for (size_t k = 0; k < 20; ++k) {
    const auto& [q, season] = sides[k * sides.size() / 20];
    const SideRows& r = q.side == 1 ? rows.home : rows.away;
    same &= rateSideByScan(m, q, r, season).total == rateSide(index, m, q, r, season).total;
  }
  state.counters["scan_ms"] = msSince(t0) / 20;
  state.counters["sides"] = double(sides.size());
  state.counters["same"] = same;
  state.counters["ours_us"] = ours * 1000;
  targetCounters(state, ours, 0.05);
}
BENCHMARK(BM_RatingSystemOneSide)->Unit(benchmark::kMicrosecond);

void BM_RatingSystemNextGames(benchmark::State& state) {
  World& w = world();
  RatingMakerCache cache;
  RatingMakerState s = openRatingMaker(*w.ctx, w.coming[0]);
  NextGamesOptions o;
  const bool week = state.range(0) == 0;
  o.period = week ? period::Next7 : period::CurrentSeason;
  o.league = leaguechoice::All;
  o.rows = benchRows(5);
  w.ctx->state().selection.vpsezoncurent = s.vpsezonul;
  w.ctx->state().selection.vpsezoncurentv = s.vpsezonulv;
  cache.teams.sync(w.meciuri());
  cache.matches.updateDated(w.meciuri());
  int games = 0;
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    games = buildNextGames(*w.ctx, cache, s, o, w.services.progress).games;
    total += msSince(t0);
  }
  double scan = 0;
  const bool same = sameAsScan(w, w.ctx->tables().at(ratingmaker::slot::meciurigridrs21), o.rows, s.vpsezonul, 20, &scan);
  state.counters["games"] = games;
  state.counters["same"] = same ? 1 : 0;
  state.counters["scan_ms_per_side"] = scan;
  state.counters["scan_s"] = scan * 2 * games / 1000;
  targetCounters(state, meanMs(state, total), week ? 100 : 2000);
  state.SetLabel(week ? "Next 7 days, ten rows" : "Current season, all leagues, ten rows");
  returnRatingMaker(*w.ctx);
}
BENCHMARK(BM_RatingSystemNextGames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One league's season: the league of the week's first game.
void BM_RatingSystemBackTest(benchmark::State& state) {
  World& w = world();
  RatingMakerCache cache;
  RatingMakerState s = openRatingMaker(*w.ctx, w.coming[0]);
  BackTestOptions o;
  o.picked = s.vpcodmeci;
  o.rows = benchRows(5);
  o.home = 50;
  o.away = 50;
  o.homeMargin = o.awayMargin = 200;
  cache.teams.sync(w.meciuri());
  BackTestRun run;
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    run = runBackTest(*w.ctx, cache, s, o, w.services.progress);
    total += msSince(t0);
  }
  double scan = 0;
  // The list keeps every tested game (the failures flagged).
  const bool same = sameAsScan(w, w.ctx->tables().at(ratingmaker::slot::meciurigridrs22), o.rows, s.vpsezonul, 20, &scan);
  state.counters["games"] = run.tested;
  state.counters["passed"] = run.passed;
  state.counters["same"] = same ? 1 : 0;
  state.counters["scan_s"] = scan * 2 * run.tested / 1000;
  targetCounters(state, meanMs(state, total), 50);
  returnRatingMaker(*w.ctx);
}
BENCHMARK(BM_RatingSystemBackTest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
