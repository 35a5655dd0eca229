// The Goals page's computation over the full-size demo folder, the market
// table in memory so that nothing writes the folder:
// - BM_GoalsLeagueLast5: the largest league over "Last 5 seasons", minute
//   60 " Select" 0-0 (target 3 ms);
// - BM_GoalsLeagueAllSeasons: the largest league over every season
//   (target 15 ms);
// - BM_GoalsTeamAllSeasons: one club of it as "Selected team " on both
//   sides (target 3 ms);
// and beside each a literal scan of the whole match table with the same
// counting, and the ratio of the two.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

#include "data/context.h"
#include "data/coretables.h"
#include "data/release.h"
#include "data/shippedtables.h"
#include "football/scorelines.h"
#include "goals/goals.h"
#include "support/democontext.h"
#include "support/services.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::football;
using namespace zelkor::goals;

namespace {

struct World : bench::BenchServices {
  std::unique_ptr<Context> ctx;
  GoalsEngine engine;
  int league = 1;          // list position of the largest league
  std::string club;        // a club of it

  World() : BenchServices({Date::fromYmd(2025, 3, 1), 12 * 3600000}) {
    ctx = bench::openDemoContext(*this, "goals-demo",
                                 {{zelkor::slot::meciuri, "meciuri"},
                                  {zelkor::slot::echipe, "echipe"},
                                  {zelkor::slot::campionate, "campionate"}});
    TableStore& store = ctx->tables();
    store.put(goals::slot::grdgoals, Table("grdgoals", grdgoalsSchema()));
    openGoalsTable(*ctx);
    ctx->state().begin(clock.today(), readRelease(*files, ctx->folders().baze));
    // The league with the most games, and its first club this season.
    const Table& m = store.at(zelkor::slot::meciuri);
    const Table& lg = store.at(zelkor::slot::campionate);
    const Field code = m.field("codmeci");
    std::map<std::string, int> games;
    m.forEach([&](int r) { ++games[std::string(m.raw(code, r).substr(0, 4))]; });
    std::string best;
    for (const auto& [k, n] : games)
      if (best.empty() || n > games[best]) best = k;
    const Field cod = lg.field("cod");
    league = lg.locate([&](int r) { return lg.str(cod, r) == best; });
    const auto items = goalsTeamList(store.at(zelkor::slot::echipe), best, ctx->state());
    if (items.size() > 1) club = items[1].code;
  }

  GoalsOptions last5() const {
    GoalsOptions o;
    o.league = league;
    o.range = 2;
    o.minute = 60;
    return o;
  }
  GoalsOptions allSeasons() const {
    GoalsOptions o;
    o.league = league;
    o.range = 1;
    return o;
  }
  GoalsOptions team() const {
    GoalsOptions o = allSeasons();
    o.homeTeam = o.awayTeam = club;
    o.homeSelected = o.awaySelected = true;
    o.eloHomePlus = o.eloHomeMinus = o.eloAwayPlus = o.eloAwayMinus = 500;
    return o;
  }

  // Every record of the match table tested as the page's rules read, the
  // goals counted minute by minute and every line judged at every
  // checkpoint: the selected count.
  int literalScan(const GoalsOptions& o) {
    const Table& m = ctx->tables().at(zelkor::slot::meciuri);
    const Table& lg = ctx->tables().at(zelkor::slot::campionate);
    const MatchFields f(m);
    const std::string code = lg.str(lg.field("cod"), o.league);
    const int bound = goalsSeasonBound(o.range, code, ctx->state());
    std::vector<football::MarketLine> lines;
    for (const GoalsRowLabel& row : grdgoalsRows()) lines.push_back(*football::marketLineOf(row.result));
    std::vector<uint32_t> counts(lines.size() * 18, 0);
    int selected = 0;
    for (int r = 1; r <= m.recordCount(); ++r) {
      if (m.isDeleted(r) || m.str(f.stare, r) != "J") continue;
      const std::string season = m.str(f.sezonul, r);
      if (season.empty() || std::stoi(season) <= bound) continue;
      if (o.homeSelected) {
        if (m.str(f.codechipa1, r) != o.homeTeam && m.str(f.codechipa2, r) != o.homeTeam) continue;
      } else if (m.str(f.codmeci, r).substr(0, 4) != code) {
        continue;
      }
      const std::string gh = m.str(f.mgolh, r), ga = m.str(f.mgola, r);
      auto upTo = [](const std::string& s, int minute) {
        int n = 0;
        for (int i = 0; i < minute && i < int(s.size()); ++i) n += s[size_t(i)] == '1' ? 1 : s[size_t(i)] == 'D' ? 2 : 0;
        return n;
      };
      if (upTo(gh, 90) != m.num(f.scor1, r) || upTo(ga, 90) != m.num(f.scor2, r)) continue;
      if (o.minute > 1 && (upTo(gh, o.minute) != o.scoreHome || upTo(ga, o.minute) != o.scoreAway)) continue;
      ++selected;
      for (int k = 1; k <= 18; ++k) {
        const football::Score s{double(upTo(gh, 5 * k)), double(upTo(ga, 5 * k))};
        for (size_t l = 0; l < lines.size(); ++l) counts[l * 18 + size_t(k - 1)] += football::lineHolds(lines[l], s);
      }
    }
    benchmark::DoNotOptimize(counts.data());
    return selected;
  }
};

World& world() {
  static World w;
  return w;
}

double scanMs(World& w, const GoalsOptions& o) {
  const auto t0 = std::chrono::steady_clock::now();
  w.literalScan(o);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void runEngine(benchmark::State& state, GoalsOptions (World::*make)() const) {
  World& w = world();
  GoalsRun r;
  for (auto _ : state) {
    GoalsOptions o = (w.*make)();
    r = w.engine.run(*w.ctx, o, nullptr);
  }
  state.counters["candidates"] = r.candidates;
  state.counters["selected"] = r.selected;
  // The engine again, timed here, against one literal scan.
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) {
    GoalsOptions o = (w.*make)();
    w.engine.run(*w.ctx, o, nullptr);
  }
  const double engineMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / 5;
  const double scan = scanMs(w, (w.*make)());
  state.counters["literal_ms"] = scan;
  state.counters["ratio"] = engineMs > 0 ? scan / engineMs : 0;
}

void BM_GoalsLeagueLast5(benchmark::State& state) {
  runEngine(state, &World::last5);
  bench::meanAgainstTarget(state, 3);
}
void BM_GoalsLeagueAllSeasons(benchmark::State& state) {
  runEngine(state, &World::allSeasons);
  bench::meanAgainstTarget(state, 15);
}
void BM_GoalsTeamAllSeasons(benchmark::State& state) {
  runEngine(state, &World::team);
  bench::meanAgainstTarget(state, 3);
}

}  // namespace

BENCHMARK(BM_GoalsLeagueLast5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoalsLeagueAllSeasons)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoalsTeamAllSeasons)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
