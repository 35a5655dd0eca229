#pragma once
// The context of the engine benchmarks over the full-size demo folder
// "standings-demo" (generated once, see demofolder.h): its core tables
// opened read-only, the Tables page's work tables, and the yield and form
// chart tables in memory, so that a benchmark never writes the shared
// folder. A benchmark that writes the matches (the virtual league's play)
// asks for them detached: read from the file, then kept in memory only.

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "data/context.h"
#include "data/coretables.h"
#include "support/demofolder.h"
#include "support/services.h"
#include "tables/subpagetables.h"
#include "tables/worktables.h"

namespace zelkor::bench {

// The services of an engine benchmark's context: real files, a clock that
// stands still at `now`, a prompter that shows nothing and answers Yes.
struct BenchServices {
  std::unique_ptr<Files> files = makeRealFiles();
  StillClock clock;
  SilentPrompter prompter{true};
  QuietProgress progress;

  explicit BenchServices(DateTime now) : clock(now) {}
  Services services() {
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    s.progress = &progress;
    return s;
  }
};

// A context over the full-size demo folder `name` (generated once for the
// clock's day), with the core layouts and those `layouts` adds, and the
// core tables `tables` opened read-only.
inline std::unique_ptr<Context> openDemoContext(BenchServices& services, const char* name,
                                                std::initializer_list<std::pair<int, const char*>> tables,
                                                const std::function<void(LayoutRegistry&)>& layouts = {}) {
  demodata::Options d;
  d.today = services.clock.today();
  d.pictures = false;
  const Path folder = fullDemoFolder(name, d);
  auto ctx = std::make_unique<Context>(Folders::under(folder), services.services());
  registerCoreLayouts(ctx->layouts());
  if (layouts) layouts(ctx->layouts());
  OpenOptions readOnly;
  readOnly.readOnly = true;
  for (auto [slot, table] : tables) ctx->tables().open(slot, table, false, readOnly);
  return ctx;
}

struct DemoContext : BenchServices {
  std::unique_ptr<Context> ctx;

  explicit DemoContext(bool matchesInMemory = false) : BenchServices({Date::fromYmd(2025, 3, 1), 12 * 3600000}) {
    ctx = openDemoContext(*this, "standings-demo",
                          {{zelkor::slot::meciuri, "meciuri"},
                           {zelkor::slot::echipe, "echipe"},
                           {zelkor::slot::evenimente, "evenimente"},
                           {zelkor::slot::campionate, "campionate"}},
                          tables::registerTablesLayouts);
    TableStore& store = ctx->tables();
    if (matchesInMemory) store.at(zelkor::slot::meciuri).detach();
    tables::openTablesWorkTables(store);
    store.put(tables::slot::yield, Table("yield", tables::yieldSchema()));
    store.put(tables::slot::graficelo, Table("graficelo", tables::graficeloSchema()));
  }
};

}  // namespace zelkor::bench
