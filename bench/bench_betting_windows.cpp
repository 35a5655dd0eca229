// The betting windows over the full-size demo folder: one recomputation of
// the Poisson calculator with every figure formatted (target 0.2 ms), a
// My games save that writes `verif` into a 700-row upcoming list and the
// value-rating list (5 ms), and the suggestions archive view over 10,000
// archive rows (20 ms). The user tables live in a temporary folder; the
// demo folder is only read.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include "betting/mygames.h"
#include "betting/poisson.h"
#include "betting/suggestions.h"
#include "data/coretables.h"
#include "data/release.h"
#include "platform/text.h"
#include "support/demofolder.h"
#include "support/services.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::betting;

namespace {

constexpr int kUpcoming = 700;
constexpr int kArchive = 10000;

struct World {
  std::unique_ptr<Files> files = makeRealFiles();
  bench::StillClock clock{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  bench::SilentPrompter prompter{true};
  QuietProgress progress;
  std::unique_ptr<Context> ctx;
  Path work;
  std::vector<std::string> codes;  // the upcoming list's games

  World() {
    demodata::Options d;
    d.today = clock.today();
    d.pictures = false;
    const Path demo = bench::fullDemoFolder("betwin-demo", d);
    work = std::filesystem::temp_directory_path() / ("zk-bench-betwin-" + std::to_string(::getpid()));
    files->removeAll(work);
    files->createDirectories(work / "baze");
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    s.progress = &progress;
    ctx = std::make_unique<Context>(Folders::under(work), s);
    registerCoreLayouts(ctx->layouts());
    registerMyGamesLayouts(ctx->layouts());
    registerSuggestionLayouts(ctx->layouts());
    TableStore& store = ctx->tables();
    store.put(zelkor::slot::meciuri,
              Table::open(*files, demo / "baze" / "meciuri.dbf", OpenOptions{true, false}));
    store.open(betting::slot::mygames, betting::tbl::mygames);
    fillLists();
    fillArchive();
  }
  ~World() {
    ctx.reset();
    files->removeAll(work);
  }

  // The last 700 games of the match table as the upcoming list, the same
  // games in the value-rating list.
  void fillLists() {
    const Table& m = ctx->tables().at(zelkor::slot::meciuri);
    const Field codmeci = m.field("codmeci");
    Table up("meciuriupcoming", {C("codmeci", 10), C("league", 30), C("datamecic", 21), C("verif", 40)});
    Table rv("ratingv", {C("codmeci", 10), C("verif", 20)});
    for (int r = m.recordCount() - kUpcoming + 1; r <= m.recordCount(); ++r) {
      const std::string code(text::trim(m.raw(codmeci, r)));
      codes.push_back(code);
      up.setStr(up.field("codmeci"), up.append(), code);
      rv.setStr(rv.field("codmeci"), rv.append(), code);
    }
    ctx->tables().put(betting::slot::upcomingList, std::move(up));
    ctx->tables().put(betting::slot::ratingvList, std::move(rv));
  }

  // 10,000 archive rows over the last 400 days, played and postponed.
  void fillArchive() {
    Table t = Table::create(*files, ctx->folders().baze / "sel_arhiva.dbf", suggestionSchema());
    Table memory("sel_arhiva", suggestionSchema());
    for (int k = 0; k < kArchive; ++k) {
      const int r = memory.append();
      memory.setStr(memory.field("league"), r, "Premier L");
      memory.setStr(memory.field("txtechipa1"), r, "Home " + std::to_string(k % 97));
      memory.setStr(memory.field("txtechipa2"), r, "Away " + std::to_string(k % 89));
      memory.setDate(memory.field("datameci"), r, clock.today().addDays(-1 - (k * 400 / kArchive)));
      memory.setStr(memory.field("stare"), r, k % 23 == 0 ? "P" : "J");
      memory.setNum(memory.field("scor1"), r, k % 4);
      memory.setNum(memory.field("scor2"), r, k % 3);
      memory.setNum(memory.field(k % 2 ? "mcotaa" : "mcotao"), r, 1);
      if (k % 5 == 0) memory.setNum(memory.field("mcotae"), r, 1);
      for (const char* p : {"cotaa", "cotae", "cotad", "cotao", "cotau"})
        memory.setNum(memory.field(p), r, 1.5 + (k % 13) / 10.0);
    }
    t.replaceContent(memory);
  }
};

World& world() {
  static World w;
  return w;
}

void BM_PoissonRecompute(benchmark::State& state) {
  double x = 1.8;
  for (auto _ : state) {
    const PoissonView v = computePoisson({x, 1.1, 20, -10});
    benchmark::DoNotOptimize(v.scores[19].odds.data());
    x = x < 3 ? x + 0.01 : 1.8;
  }
  bench::meanAgainstTarget(state, 0.2);
}
BENCHMARK(BM_PoissonRecompute)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_MyGamesSave(benchmark::State& state) {
  World& w = world();
  BetSelection s;
  s.result = BetSelection::Result::Home;
  s.goals = BetSelection::Goals::Over;
  size_t k = 0;
  for (auto _ : state) {
    // A game of the middle of the list, saved anew each time.
    const std::string& code = w.codes[(k++ * 37) % w.codes.size()];
    MyGames(*w.ctx, code).save(s, "a note");
  }
  state.counters["rows"] = double(w.ctx->tables().at(betting::slot::mygames).count());
  bench::meanAgainstTarget(state, 5);
}
BENCHMARK(BM_MyGamesSave)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SuggestionsArchive(benchmark::State& state) {
  World& w = world();
  Suggestions engine(*w.ctx);
  SuggestionFilter f;
  for (auto _ : state) {
    const SuggestionPage page = engine.archive(f);
    benchmark::DoNotOptimize(page.lines.size());
  }
  bench::meanAgainstTarget(state, 20);
}
BENCHMARK(BM_SuggestionsArchive)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
