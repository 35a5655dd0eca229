// The settings subsystem over the full-size demo data folder (about
// 716,000 matches and 3,100 teams):
// - BM_TeamRenamesAtStart: the start's renames with 300 applied names
//   (target 60 ms) and with every team renamed (150 ms), the names already
//   in the match table as they are at every start but the first; and
//   BM_TeamRenamesAfterUpdate, the first start after a data update brought
//   the shipped names back, which writes them all again.
// - BM_TeamNamesSearch: one keystroke of the editor's search over every
//   row (2 ms).
// - BM_TeamCandidatesAllLeagues: the team candidates of all 89 leagues
//   (5 ms).
// - BM_VirtualTeamsSave: the twenty virtual teams and the reset of their
//   league's games (20 ms).
// The tables are a copy of the folder's, so the writes leave it as made.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data/context.h"
#include "data/coretables.h"
#include "settings/listseditor.h"
#include "settings/teamnames.h"
#include "settings/virtualteams.h"
#include "support/demofolder.h"
#include "support/services.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::settings;

namespace {

struct World {
  std::unique_ptr<Files> files = makeRealFiles();
  bench::StillClock clock{{Date::fromYmd(2025, 3, 1), 0}};
  bench::SilentPrompter prompter{true};
  QuietProgress progress;
  Path work;
  std::unique_ptr<Context> ctx;

  World() {
    demodata::Options d;
    d.today = clock.today();
    d.pictures = false;
    const Path folder = bench::fullDemoFolder("settings-demo", d);
    work = std::filesystem::temp_directory_path() / ("zk-bench-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work / "baze");
    for (const char* f : {"meciuri.dbf", "echipe.dbf", "campionate.dbf", "settings.dbf", "sezoncurent.dbf",
                          "echipeuser.dbf", "echipeuser.fpt"})
      std::filesystem::copy_file(folder / "baze" / f, work / "baze" / f);
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    s.progress = &progress;
    ctx = std::make_unique<Context>(Folders::under(work), s);
    registerCoreLayouts(ctx->layouts());
    TableStore& store = ctx->tables();
    for (auto [slotNo, name] : {std::pair{zelkor::slot::meciuri, "meciuri"}, std::pair{zelkor::slot::echipe, "echipe"},
                                std::pair{zelkor::slot::campionate, "campionate"},
                                std::pair{zelkor::slot::settings, "settings"}})
      store.open(slotNo, name);
    ctx->state().begin(clock.today(), readRelease(*files, work / "baze"));
    ctx->settings().readAtStart(ctx->state());
  }
  ~World() {
    ctx.reset();
    std::filesystem::remove_all(work);
  }

  // Gives the first `count` teams of `echipeuser` (0: all) a name of their
  // own, as the editor and a start leave them.
  void ownNames(int count) {
    Table& u = ctx->tables().open(kTeamNamesSlot, "echipeuser");
    const Field teamname = u.field("teamname"), nume = u.field("nume");
    int n = 0;
    u.forEach([&](int r) {
      const bool own = count == 0 || n++ < count;
      const std::string want = own ? u.fit(teamname, "My " + u.str(nume, r)) : u.str(nume, r);
      if (u.str(teamname, r) != want) u.setStr(teamname, r, want);
    });
    ctx->tables().close(kTeamNamesSlot);
  }
  // What a data update does: the shipped names back in both tables.
  void shippedNames() {
    Table& u = ctx->tables().open(kTeamNamesSlot, "echipeuser");
    std::map<std::string, std::string> shipped;
    u.forEach([&](int r) { shipped[u.str(u.field("teamid"), r)] = u.str(u.field("nume"), r); });
    ctx->tables().close(kTeamNamesSlot);
    Table& m = ctx->tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    m.forEach([&](int r) {
      for (auto [code, name] : {std::pair{f.codechipa1, f.txtechipa1}, std::pair{f.codechipa2, f.txtechipa2}}) {
        auto it = shipped.find(m.str(code, r));
        if (it != shipped.end() && m.str(name, r) != it->second) m.setStr(name, r, it->second);
      }
    });
  }
};

World& world() {
  static World w;
  return w;
}

void BM_TeamRenamesAtStart(benchmark::State& state) {
  World& w = world();
  w.ownNames(int(state.range(0)));
  int renamed = applyTeamNames(w.ctx->tables());  // the names reach the tables once
  for (auto _ : state) renamed = applyTeamNames(w.ctx->tables());
  state.counters["teams"] = renamed;
  state.counters["matches"] = w.ctx->tables().at(zelkor::slot::meciuri).count();
  bench::meanAgainstTarget(state, state.range(0) == 0 ? 150 : 60);
}
// Argument: the teams with a name of their own, 0 for every team.
BENCHMARK(BM_TeamRenamesAtStart)->UseRealTime()->ArgName("named")->Arg(300)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_TeamRenamesAfterUpdate(benchmark::State& state) {
  World& w = world();
  w.ownNames(int(state.range(0)));
  int renamed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.shippedNames();
    state.ResumeTiming();
    renamed = applyTeamNames(w.ctx->tables());
  }
  state.counters["teams"] = renamed;
}
BENCHMARK(BM_TeamRenamesAfterUpdate)->Arg(300)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_TeamNamesSearch(benchmark::State& state) {
  World& w = world();
  TeamNamesEditor editor(*w.ctx);
  const char* keystrokes[] = {"w", "wo", "woo", "wood", "woo", "wo"};
  size_t k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(editor.search(keystrokes[k++ % 6]));
  editor.search("wo");
  state.counters["rows"] = double(editor.table().count());
  state.counters["listed_wo"] = double(editor.view().rows.size());
  bench::meanAgainstTarget(state, 2);
}
BENCHMARK(BM_TeamNamesSearch)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_TeamCandidatesAllLeagues(benchmark::State& state) {
  World& w = world();
  MyListsEditor editor(*w.ctx);
  std::vector<int> all;
  for (int i = 0; i < int(editor.allLeagues().size()); ++i) all.push_back(i);
  for (auto _ : state) editor.chooseCandidateLeagues(all);
  state.counters["leagues"] = double(all.size());
  state.counters["candidates"] = double(editor.candidates().size());
  bench::meanAgainstTarget(state, 5);
}
BENCHMARK(BM_TeamCandidatesAllLeagues)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_VirtualTeamsSave(benchmark::State& state) {
  World& w = world();
  const std::vector<std::string> clubs = TeamList(*w.ctx, TeamList::kVirtual).codes();
  for (auto _ : state) {
    const auto teams = virtualTeamsFor(*w.ctx, clubs);
    if (!teams) {
      state.SkipWithError("a virtual club is missing from echipe");
      break;
    }
    writeVirtualTeams(*w.ctx, *teams);
  }
  state.counters["teams"] = double(clubs.size());
  bench::meanAgainstTarget(state, 20);
}
BENCHMARK(BM_VirtualTeamsSave)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
