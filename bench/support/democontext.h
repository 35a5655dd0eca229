#pragma once
// The context of the engine benchmarks over the full-size demo folder
// "standings-demo" (generated once, see demofolder.h): its core tables
// opened read-only, the Tables page's work tables, and the yield and form
// chart tables in memory, so that a benchmark never writes the shared
// folder. A benchmark that writes the matches (the virtual league's play)
// asks for them detached: read from the file, then kept in memory only.

#include <memory>

#include "data/context.h"
#include "data/coretables.h"
#include "support/demofolder.h"
#include "support/services.h"
#include "tables/subpagetables.h"
#include "tables/worktables.h"

namespace zelkor::bench {

struct DemoContext {
  std::unique_ptr<Files> files = makeRealFiles();
  StillClock clock{{Date::fromYmd(2025, 3, 1), 12 * 3600000}};
  SilentPrompter prompter{true};
  QuietProgress progress;
  std::unique_ptr<Context> ctx;

  explicit DemoContext(bool matchesInMemory = false) {
    demodata::Options d;
    d.today = clock.today();
    d.pictures = false;
    const Path folder = fullDemoFolder("standings-demo", d);
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    s.progress = &progress;
    ctx = std::make_unique<Context>(Folders::under(folder), s);
    registerCoreLayouts(ctx->layouts());
    tables::registerTablesLayouts(ctx->layouts());
    TableStore& store = ctx->tables();
    OpenOptions readOnly;
    readOnly.readOnly = true;
    for (auto [slot, name] : {std::pair{zelkor::slot::meciuri, "meciuri"}, {zelkor::slot::echipe, "echipe"},
                              {zelkor::slot::evenimente, "evenimente"}, {zelkor::slot::campionate, "campionate"}})
      store.open(slot, name, false, readOnly);
    if (matchesInMemory) store.at(zelkor::slot::meciuri).detach();
    tables::openTablesWorkTables(store);
    store.put(tables::slot::yield, Table("yield", tables::yieldSchema()));
    store.put(tables::slot::graficelo, Table("graficelo", tables::graficeloSchema()));
  }
};

}  // namespace zelkor::bench
