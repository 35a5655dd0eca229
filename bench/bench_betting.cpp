// The bets tracker over the full-size demo folder with 10,000 generated
// bets: the settlement pass at opening (target 50 ms), the list rebuild
// with every filter in use (10 ms), the profit table with all three boxes
// (50 ms, beside the literal nested loops on 1,000 bets) and a backup with
// a restore (1 s). The bets live in a temporary folder; the demo folder is
// only read.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "betting/backup.h"
#include "betting/filters.h"
#include "betting/overview.h"
#include "betting/settle.h"
#include "betting/store.h"
#include "data/coretables.h"
#include "data/release.h"
#include "platform/archiver.h"
#include "platform/text.h"
#include "support/demofolder.h"
#include "support/services.h"
#include "support/timing.h"

using namespace zelkor;
using namespace zelkor::betting;

namespace {

// The World generates this many bets. The nested-loop benchmark cuts its row list to 1,000, so
// keep this at 1,000 or more: a shorter list would be padded with zeros instead of row numbers.
constexpr int kBets = 10000;

// One instance serves every benchmark here, so a change one of them makes to the tables is what
// the next one sees. The services are declared before `ctx`, which is handed pointers to them, so
// they are built first and destroyed last.
struct World {
  std::unique_ptr<Files> files = makeRealFiles();
  bench::StillClock clock{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  bench::SilentPrompter prompter{true};
  QuietProgress progress;
  std::unique_ptr<Archiver> archiver;
  std::unique_ptr<Context> ctx;
  Path work;
  int firstSettled = 0;
  double firstPassMs = 0;

  World() {
    demodata::Options d;
    d.today = clock.today();
    d.pictures = false;
    const Path demo = bench::fullDemoFolder("standings-demo", d);
    // The process id keeps two runs at the same time out of each other's folder. The removal below
    // clears what an earlier process with the same id may have left.
    work = std::filesystem::temp_directory_path() / ("zk-bench-bets-" + std::to_string(::getpid()));
    files->removeAll(work);
    files->createDirectories(work / "baze");
    archiver = std::make_unique<Archiver>(*files);
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    s.progress = &progress;
    s.archiver = archiver.get();
    ctx = std::make_unique<Context>(Folders::under(work), s);
    registerCoreLayouts(ctx->layouts());
    registerBetsLayouts(ctx->layouts());
    TableStore& store = ctx->tables();
    // These tables come from the demo folder, while the context's own folders lie under `work`.
    // Only the first pair is spelled out: it fixes the element type that the two braced ones take.
    for (auto [slot, name] : {std::pair{zelkor::slot::meciuri, "meciuri"}, {zelkor::slot::echipe, "echipe"},
                              {zelkor::slot::campionate, "campionate"}})
      store.put(slot, Table::open(*files, demo / "baze" / (std::string(name) + ".dbf"), OpenOptions{true, false}));
    ctx->state().begin(clock.today(), readRelease(*files, demo / "baze"));
    // Must come before fillBets, which reads the markets slot and replaces the content of the bets
    // slot.
    openBetsTables(store);
    fillBets();
    // The first pass settles the bets on played games and writes them;
    // the figures of the benchmark are the passes of later openings.
    const auto t0 = std::chrono::steady_clock::now();
    firstSettled = settleAll(store.at(betting::slot::mybets), store.at(betting::slot::markets),
                             store.at(zelkor::slot::meciuri))
                       .settled;
    firstPassMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  ~World() {
    // The context goes first, while its services still live and before the folder under it is
    // deleted.
    ctx.reset();
    files->removeAll(work);
  }

  // Bets on random games of the match table, in three accounts.
  void fillBets() {
    // The match, league and market tables must each have rows to draw from, since every pick is a
    // remainder by their size.
    TableStore& st = ctx->tables();
    const Table& m = st.at(zelkor::slot::meciuri);
    const Table& c = st.at(zelkor::slot::campionate);
    const MatchFields mf(m);
    std::vector<std::string> details;
    const Table& markets = st.at(betting::slot::markets);
    markets.forEach([&](int r) {
      if (markets.num(markets.field("type"), r) == 1) details.emplace_back(text::trim(markets.str(markets.field("name"), r)));
    });
    std::vector<std::string> leagues;
    for (int r : c.rows()) leagues.push_back(leagueText(c, r));
    Table memory("mybets", mybetsSchema());
    const BetFields b(memory);
    // A fixed seed gives the same bets on every run, so figures can be compared. Each draw depends
    // on those before it: adding, removing or moving one changes all the bets that follow.
    std::mt19937 rng(10000);
    const char* accounts[] = {"Default", "Second", "Third"};
    for (int k = 0; k < kBets; ++k) {
      const int g = 1 + int(rng() % uint32_t(m.recordCount()));
      const int r = memory.append();
      // The running number makes each id unique at a constant 14 digits: k = 42 gives
      // 10000000000042.
      memory.setStr(b.betid, r, std::to_string(10000000000000LL + k));
      memory.setStr(b.codmeci, r, m.raw(mf.codmeci, g));
      memory.setDate(b.datameci, r, m.date(mf.datameci, g));
      // Drawn apart from the game, so a bet's league need not be the one its match was played in.
      // The number is the 1-based place in `leagues`, hence the minus one when the text is taken.
      const int league = 1 + int(rng() % uint32_t(leagues.size()));
      memory.setStr(b.league, r, memory.fit(b.league, leagues[size_t(league - 1)]));
      memory.setNum(b.league_c, r, league);
      memory.setStr(b.hometeam, r, memory.fit(b.hometeam, m.str(mf.txtechipa1, g)));
      memory.setStr(b.awayteam, r, memory.fit(b.awayteam, m.str(mf.txtechipa2, g)));
      memory.setStr(b.market, r, "FT Result");
      memory.setStr(b.marketd, r, details[rng() % details.size()]);
      // Odds run from 1.20 to 5.19: a remainder of 250 gives 1.2 + 2.50 = 3.70.
      memory.setNum(b.odds, r, 1.2 + (rng() % 400) / 100.0);
      memory.setNum(b.stake, r, 1 + rng() % 100);
      // Name and number of the account go together: k = 4 leaves 1, so "Second" with number 2.
      memory.setStr(b.account_n, r, accounts[k % 3]);
      memory.setNum(b.account_c, r, 1 + k % 3);
      // Offsets 0 to 59 spread the bets from 1 January to 1 March 2025, the clock's own day.
      memory.setDateTime(b.databet, r, {Date::fromYmd(2025, 1, 1).addDays(int(rng() % 60)), 0});
      if (k % 7 == 0) memory.setStr(b.comments, r, "comment " + std::to_string(k));
    }
    st.at(betting::slot::mybets).replaceContent(memory);
  }
};

World& world() {
  // Built on the first call, which each benchmark makes before its loop, so the set-up stays out
  // of the timings.
  static World w;
  return w;
}

void BM_BetsSettlePass(benchmark::State& state) {
  World& w = world();
  TableStore& st = w.ctx->tables();
  for (auto _ : state) {
    // The constructor has already run the first pass, so each iteration goes over bets that pass
    // has dealt with.
    const SettlePassResult r = settleAll(st.at(betting::slot::mybets), st.at(betting::slot::markets), st.at(zelkor::slot::meciuri));
    benchmark::DoNotOptimize(r.settled);
  }
  state.counters["bets"] = kBets;
  state.counters["first_pass_settled"] = w.firstSettled;
  state.counters["first_pass_ms"] = w.firstPassMs;
  bench::meanAgainstTarget(state, 50);
}
BENCHMARK(BM_BetsSettlePass)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BetsTrackerRebuild(benchmark::State& state) {
  World& w = world();
  TableStore& st = w.ctx->tables();
  TrackerFilter f;
  f.accounts = {"Default", "Second"};
  f.period = Period::Range;
  f.date1 = Date::fromYmd(2025, 1, 10);
  f.date2 = Date::fromYmd(2025, 2, 20);
  f.allLeagues = false;
  for (int k = 1; k <= 60; ++k) f.leagues.push_back(k);
  f.allTeams = false;
  // Needs `f.leagues` filled first, as the teams are looked up from it.
  f.teams = teamsOfLeagues(st.at(zelkor::slot::campionate), st.at(zelkor::slot::echipe), f.leagues,
                           w.ctx->state().release());
  const Table& markets = st.at(betting::slot::markets);
  for (int g : marketGroups(markets)) {
    f.groups.emplace_back(text::trim(markets.str(markets.field("name"), g)));
    for (int d : detailsOf(markets, g)) f.details.emplace_back(text::trim(markets.str(markets.field("name"), d)));
  }
  // Keeps the first two thirds, so the detail filter has names to leave out. The multiplication
  // comes first because 2 / 3 alone is 0 in integers: 30 names give 60 / 3 = 20.
  f.details.resize(f.details.size() * 2 / 3);
  f.oddsFrom = 1.5;
  f.oddsTo = 4.0;
  int shown = 0;
  for (auto _ : state) {
    // Fills mybets0 from the full bets table; the overview then reads mybets0, so the order
    // matters and both steps are timed.
    rebuildShown(st.at(betting::slot::mybets0), st.at(betting::slot::mybets), f);
    const Overview o = overviewOf(st.at(betting::slot::mybets0));
    shown = o.total;
    benchmark::DoNotOptimize(o);
  }
  state.counters["shown"] = shown;
  state.counters["teams"] = double(f.teams.size());
  bench::meanAgainstTarget(state, 10);
}
BENCHMARK(BM_BetsTrackerRebuild)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ProfitTable(benchmark::State& state) {
  World& w = world();
  TableStore& st = w.ctx->tables();
  for (auto _ : state)
    buildProfitTable(st.at(betting::slot::allresults), st.at(betting::slot::mybets), st.at(betting::slot::accounts),
                     st.at(zelkor::slot::campionate), st.at(betting::slot::markets), {}, w.progress);
  state.counters["rows"] = st.at(betting::slot::allresults).count();
  bench::meanAgainstTarget(state, 50);
}
BENCHMARK(BM_ProfitTable)->UseRealTime()->Unit(benchmark::kMillisecond);

// The combinations visited one by one, each counting its bets: what the
// grouped pass replaces, on the first 1,000 bets only.
void BM_ProfitTableNestedLoops1000(benchmark::State& state) {
  World& w = world();
  TableStore& st = w.ctx->tables();
  const Table& all = st.at(betting::slot::mybets);
  std::vector<int> first = all.rows();
  first.resize(1000);
  // A table of its own, so that each count below scans 1,000 rows and not all the bets.
  const Table bets = all.copyRows("mybets", first);
  const Table& accounts = st.at(betting::slot::accounts);
  const Table& leagues = st.at(zelkor::slot::campionate);
  const Table& markets = st.at(betting::slot::markets);
  const BetFields b(bets);
  for (auto _ : state) {
    int rows = 0;
    accounts.forEach([&](int a) {
      const std::string an(text::trim(accounts.str(accounts.field("account_n"), a)));
      leagues.forEach([&](int l) {
        // Passed through the same field fit as the stored league text, so that the two can compare
        // equal.
        const std::string ln(text::trim(bets.fit(b.league, leagueText(leagues, l))));
        markets.forEach([&](int m) {
          // fillBets draws its market details from type 1 rows only, so other rows could match no
          // bet.
          if (markets.num(markets.field("type"), m) != 1) return;
          const std::string mn(text::trim(markets.str(markets.field("name"), m)));
          // A full scan for every account, league and detail, so the cost grows with the product
          // of the three counts and the bets.
          const int n = bets.countIf([&](int r) {
            return text::trim(bets.raw(b.account_n, r)) == an && text::trim(bets.raw(b.league, r)) == ln &&
                   text::trim(bets.raw(b.marketd, r)) == mn;
          });
          // Adds 1 for a combination with at least one bet and 0 for an empty one.
          rows += n > 0;
        });
      });
    });
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_ProfitTableNestedLoops1000)->Unit(benchmark::kMillisecond);

void BM_BetsBackupRestore(benchmark::State& state) {
  World& w = world();
  const Path archive = w.work / "copy.7z";
  for (auto _ : state) {
    // The time covers writing the archive, copying it into the work folder and restoring from that
    // copy.
    const Path made = writeBackupArchive(*w.ctx);
    w.files->copyFile(made, archive);
    const RestoreOutcome r = restoreFrom(*w.ctx, archive);
    if (!r.restored) state.SkipWithError(r.why.c_str());
  }
  state.counters["bets"] = kBets;
  bench::meanAgainstTarget(state, 1000);
}
// Registered last: in the default order the other benchmarks have finished before a restore works
// on the shared context.
BENCHMARK(BM_BetsBackupRestore)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
