// The Team rating page's engine over the full generated folder, mid-season:
// the list refill and the rating of its rows for one league's season, the
// current season of every league, a past season, the next seven days with
// form marks, the current seasons from the shipped archive plus its tail
// with the factory settings, and the highlight with the settlement.
// Beside each calculation figure, `load_ms` (the list's refill in the best
// run; the rest is the rating of its rows) and `reference_league_season_s`:
// the literal reference's time on the biggest league's current season, extrapolated
// from a spread sample of its rows since each row is several full scans
// of the match table.
//
// The saved filters: the season backtest of 100 and 1000 filters over the
// archive's latest past season, with `literal_ms`, the time of one whole
// pass per condition over the archive for the same filters (measured on a
// sample and scaled); "Apply my filters" of 100 active filters over as many
// rows; the odds refresh after its downloads (the history ordered, the
// four days written, the list's prices); and a save and a load of 1,000
// filters through the exchange file.

#include <benchmark/benchmark.h>

#include <map>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "data/codes.h"
#include "data/context.h"
#include "data/coretables.h"
#include "data/odds.h"
#include "data/release.h"
#include "football/matchindex.h"
#include "platform/text.h"
#include "rating/ratingbacktest.h"
#include "rating/ratingcalc.h"
#include "rating/ratingfilter.h"
#include "rating/ratingfilterset.h"
#include "rating/ratingfiltersfile.h"
#include "rating/ratinghighlight.h"
#include "rating/ratinglist.h"
#include "rating/ratingload.h"
#include "rating/ratingodds.h"
#include "support/backtestreference.h"
#include "support/demofolder.h"
#include "support/ratingreference.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::rating;

namespace {

Path demoFolder(Date today) {
  demodata::Options d;
  d.today = today;
  d.pictures = false;
  return bench::fullDemoFolder("standings-demo", d);
}

struct World {
  std::unique_ptr<Files> files = makeRealFiles();
  Date today = Date::fromYmd(2025, 3, 1);
  Path folder = demoFolder(today);
  Table meciuri = openMatches();
  Table archive{"ratingarchive", ratingArchiveSchema()};
  Table shipped = openShipped("ratingarchive.dbf");  // the generated archive
  double referenceSeconds = -1;
  Table list{"meciurirating", ratingListSchema()};
  std::unique_ptr<RatingCalculator> calc;
  football::MatchIndex index;
  int season = 0;
  std::string biggest;

  Table openMatches() const {
    OpenOptions readOnly;
    readOnly.readOnly = true;
    return Table::open(*files, Folders::under(folder).baze / "meciuri.dbf", readOnly).clone("meciuri");
  }

  Table openShipped(const char* name) const {
    OpenOptions readOnly;
    readOnly.readOnly = true;
    return Table::open(*files, Folders::under(folder).baze / name, readOnly).clone("ratingarchive");
  }

  // The reference over a spread sample of the league season's rows,
  // scaled to all of them (measured once, the first time it is asked).
  double referenceLeagueSeason() {
    if (referenceSeconds >= 0) return referenceSeconds;
    const RatingLoad load = loadRatingList(list, meciuri, archive, choice(kSeasonNow, biggest), &index.dated());
    const std::vector<int> rows = list.rows();
    if (rows.empty()) return referenceSeconds = 0;
    const RatingListFields lf(list);
    RatingReference ref{meciuri};
    RatingSettings changed;
    changed.band = 60;
    const size_t step = std::max<size_t>(1, rows.size() / 4);
    size_t sampled = 0;
    double sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < rows.size(); i += step, ++sampled)
      sink += ref.rate(ratedGameOf(list, lf, rows[i]), changed, load.formMarks).p1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(sink);
    return referenceSeconds = seconds * double(rows.size()) / double(sampled);
  }

  World() {
    season = readRelease(*files, Folders::under(folder).baze).vpsezoncurentnr;
    const MatchFields f(meciuri);
    std::map<std::string, int> games;
    const std::string code = codes::twoDigits(season);
    meciuri.forEach([&](int r) {
      if (text::trim(meciuri.raw(f.sezonul, r)) == code) ++games[std::string(meciuri.raw(f.codmeci, r).substr(0, 4))];
    });
    int most = 0;
    for (const auto& [l, n] : games)
      if (n > most) most = n, biggest = l;
    calc = std::make_unique<RatingCalculator>(meciuri);
    // The indexes are built once; the figures time the refill and the rating.
    calc->rate({biggest + "000000", season, today, "00000", "00000", 1500, 1500}, {}, true);
    index.updateDated(meciuri);
  }
  RatingChoice choice(int period, std::string league = "") const {
    RatingChoice c;
    c.period = period;
    c.league = std::move(league);
    c.today = today;
    c.currentSeason = season;
    c.factorySettings = false;
    return c;
  }
  // Changed settings rate every row; the factory settings take the
  // shipped archive's rows as they stand and rate the tail.
  void refresh(benchmark::State& state, const RatingChoice& c, double targetMs) {
    RatingSettings changed;
    changed.band = 60;
    const RatingSettings settings = c.factorySettings ? RatingSettings{} : changed;
    const Table& from = c.factorySettings ? shipped : archive;
    int rows = 0, worked = 0;
    double best = 1e18, loadOfBest = 0;
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      const RatingLoad load = loadRatingList(list, meciuri, from, c, &index.dated());
      const double loaded = bench::msSince(t0);
      rows = list.count();
      worked = load.highlightOnly ? 0 : rateRows(list, *calc, settings, load.formMarks);
      benchmark::DoNotOptimize(worked);
      const double ms = bench::msSince(t0);
      if (ms < best) best = ms, loadOfBest = loaded;
    }
    state.counters["rows"] = rows;
    if (c.factorySettings) state.counters["rated"] = worked;
    state.counters["ours_ms"] = best;
    state.counters["load_ms"] = loadOfBest;  // the list's refill in that best run
    state.counters["target_ms"] = targetMs;
    state.counters["ours_over_target"] = best / targetMs;
    state.counters["reference_league_season_s"] = referenceLeagueSeason();
  }
};

World& world() {
  static World w;
  return w;
}

void BM_RatingLeagueSeasonChanged(benchmark::State& state) {
  World& w = world();
  w.refresh(state, w.choice(kSeasonNow, w.biggest), 10);
}
BENCHMARK(BM_RatingLeagueSeasonChanged)->Unit(benchmark::kMillisecond);

void BM_RatingPeriod8AllChanged(benchmark::State& state) {
  World& w = world();
  w.refresh(state, w.choice(kSeasonNow), 400);
}
BENCHMARK(BM_RatingPeriod8AllChanged)->Unit(benchmark::kMillisecond);

void BM_RatingSeasonAllLeaguesChanged(benchmark::State& state) {
  World& w = world();
  w.refresh(state, w.choice(kSeasonBack1), 150);
}
BENCHMARK(BM_RatingSeasonAllLeaguesChanged)->Unit(benchmark::kMillisecond);

void BM_RatingPeriod8AllFactory(benchmark::State& state) {
  World& w = world();
  RatingChoice c = w.choice(kSeasonNow);
  c.factorySettings = true;
  w.refresh(state, c, 100);
}
BENCHMARK(BM_RatingPeriod8AllFactory)->Unit(benchmark::kMillisecond);

void BM_RatingNext7Days(benchmark::State& state) {
  World& w = world();
  w.refresh(state, w.choice(kNext7Days), 15);
}
BENCHMARK(BM_RatingNext7Days)->Unit(benchmark::kMillisecond);

void BM_RatingHighlightResult(benchmark::State& state) {
  World& w = world();
  const RatingLoad load = loadRatingList(w.list, w.meciuri, w.archive, w.choice(kSeasonBack1));
  rateRows(w.list, *w.calc, {}, load.formMarks);
  RatingControls c;
  c.period = kSeasonBack1;
  c.probabilities = true;
  c.probabilityLow = 50;
  c.value = true;
  c.valueLow = 5;
  c.valueHigh = 50;
  c.betType = 2;
  for (auto _ : state) {
    highlightRatings(w.list, c);
    benchmark::DoNotOptimize(settleRatings(w.list, c));
  }
  state.counters["rows"] = w.list.count();
  bench::meanAgainstTarget(state, 5);
}
BENCHMARK(BM_RatingHighlightResult)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- the saved filters ----

// A scratch folder of the benchmark, removed at its end.
struct Scratch {
  Path path;
  explicit Scratch(const char* tag)
      : path(std::filesystem::temp_directory_path() / (std::string(tag) + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Scratch() { std::filesystem::remove_all(path); }
  Path operator/(const char* name) const { return path / name; }
};

struct FilterWorld {
  World& w = world();
  std::string season;
  int seasonGames = 0;
  FilterWorld() {
    const std::vector<std::string> seasons = archiveSeasons(w.shipped, codes::twoDigits(w.season));
    season = seasons.empty() ? "" : seasons.front();
    seasonGames = BacktestSeason(w.shipped, season).games();
  }
  // The literal pass's time for `filters`, from the first `sample` of them.
  double literalMs(const Table& filters, int sample) const {
    const std::vector<int> rows = filters.rows();
    const int n = std::min<int>(sample, int(rows.size()));
    int sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) sink += literalBacktest(w.shipped, filters, rows[size_t(i)], season).games;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(sink);
    return n ? ms * double(rows.size()) / n : 0;
  }
};

FilterWorld& filterWorld() {
  static FilterWorld f;
  return f;
}

void backtest(benchmark::State& state, int filters, double targetMs) {
  FilterWorld& f = filterWorld();
  Table saved = randomSavedFilters(f.w.shipped, filters, 40, false);
  QuietProgress quiet;
  for (auto _ : state) benchmark::DoNotOptimize(runBacktest(saved, f.w.shipped, f.season, quiet));
  state.counters["season_games"] = f.seasonGames;
  bench::meanAgainstTarget(state, targetMs);
  state.counters["literal_ms"] = f.literalMs(saved, 5);
}

void BM_RatingBacktest100(benchmark::State& state) { backtest(state, 100, 20); }
BENCHMARK(BM_RatingBacktest100)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RatingBacktest1000(benchmark::State& state) { backtest(state, 1000, 150); }
BENCHMARK(BM_RatingBacktest1000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RatingFiltersPass100(benchmark::State& state) {
  FilterWorld& f = filterWorld();
  const Table saved = randomSavedFilters(f.w.shipped, 100, 40, true);
  // The season's games as the rating list holds them.
  Table list("meciurirating", ratingListSchema());
  const Field sezonul = f.w.shipped.field("sezonul");
  list.appendFrom(f.w.shipped, [&](int r) { return text::trim(f.w.shipped.raw(sezonul, r)) == f.season; });
  int marked = 0;
  for (auto _ : state) benchmark::DoNotOptimize(marked = applySavedFilters(list, saved, true));
  state.counters["rows"] = list.count();
  state.counters["marked"] = marked;
  bench::meanAgainstTarget(state, 15);
}
BENCHMARK(BM_RatingFiltersPass100)->UseRealTime()->Unit(benchmark::kMillisecond);

// Everything after the downloads: the history ordered newest first (a
// rewrite of its file), mapped, the four days written and the list priced.
void BM_RatingOddsRefreshLocal(benchmark::State& state) {
  World& w = world();
  Scratch dir("zk-bench-ratingodds");
  std::filesystem::copy_file(Folders::under(w.folder).baze / "odds.dbf", dir / "odds.dbf");
  Table odds = Table::open(*w.files, dir / "odds.dbf");
  // The list of the next seven days, rated.
  const RatingLoad load = loadRatingList(w.list, w.meciuri, w.archive, w.choice(kNext7Days), &w.index.dated());
  rateRows(w.list, *w.calc, {}, load.formMarks);
  const std::vector<int> shown = w.list.rows();
  QuietProgress quiet;
  int games = 0;
  double ordered = 0, mapped = 0, written = 0;
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
  };
  for (auto _ : state) {
    const auto t0 = Clock::now();
    orderOddsNewestFirst(odds);
    const auto t1 = Clock::now();
    const odds::OddsIndex index(odds);
    const auto t2 = Clock::now();
    games = refreshMatchOdds(w.meciuri, odds, index, w.today, true, quiet);
    benchmark::DoNotOptimize(refreshListOdds(w.list, shown, odds, index));
    const auto t3 = Clock::now();
    ordered += ms(t0, t1), mapped += ms(t1, t2), written += ms(t2, t3);
  }
  const double n = double(state.iterations());
  state.counters["order_ms"] = ordered / n;
  state.counters["map_ms"] = mapped / n;
  state.counters["write_ms"] = written / n;
  state.counters["odds_rows"] = odds.count();
  state.counters["games"] = games;
  state.counters["list_rows"] = double(shown.size());
  bench::meanAgainstTarget(state, 100);
}
BENCHMARK(BM_RatingOddsRefreshLocal)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RatingFiltersFile(benchmark::State& state) {
  World& w = world();
  Scratch dir("zk-bench-ratingfilters");
  Table saved = randomSavedFilters(w.shipped, 1000, 40, false);
  // Every league code is one of the loaded file's leagues.
  std::vector<std::string> codes;
  saved.forEach([&](int r) { codes.push_back(std::string(text::trim(saved.str(saved.field("codleague"), r)))); });
  Table loaded("filterrating", filterratingSchema());
  for (auto _ : state) {
    saveFiltersFile(*w.files, dir / "ZelkorFilters.xls", saved);
    benchmark::DoNotOptimize(loadFiltersFile(loaded, dir / "ZelkorFilters.xls", codes));
  }
  state.counters["filters"] = loaded.count();
  bench::meanAgainstTarget(state, 150);
}
BENCHMARK(BM_RatingFiltersFile)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
