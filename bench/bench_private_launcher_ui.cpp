// The examples' launcher and the advanced export window's live-file
// download in the main window over the full-size demo data folder:
// - BM_LauncherOpen: "Details and help here" to the launcher shown, over
//   a `quilp` of 16,000 rows that the launcher empties (one rewrite);
//   target 50 ms;
// - BM_RefreshLive: `refreshlive` fetching a 2 MB live-score file from the
//   loopback FTP server, checked and renamed into place; beside it the
//   timer ticks (every 10 ms) the window's event loop served meanwhile;
//   target 1 s. A run that does not end installed is an error.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

#include "app/ui/homepage.h"
#include "app/ui/navigationui.h"
#include "data/coretables.h"
#include "data/shippedtables.h"
#include "private/screentables.h"
#include "private/ui/exportadvwindow.h"
#include "private/ui/launcherwindow.h"
#include "support/benchmain.h"
#include "support/demowindow.h"
#include "support/loopbackftp.h"
#include "support/timing.h"

using namespace zelkor;

namespace {

// Drives the real main window of a demo world and times two user actions in it. The world builds a
// window, writes a DBF file, serves it over loopback FTP and points the window's services and
// settings at that server. Each benchmark times its action by hand, so refilling the table or
// closing a window stays out of the figure. Results come back through the window itself: the
// launcher is looked up after the click, and the download reports through a callback that the
// event loop waits for.
constexpr int kQuilpRows = 16000;

class BenchSecrets : public Secrets {
 public:
  std::optional<std::string> get(std::string_view key) override {
    // An absent key gives nullopt, while a key stored with an empty value still comes back as a
    // value.
    auto it = values.find(std::string(key));
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void set(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
  void remove(std::string_view key) override { values.erase(std::string(key)); }
  std::map<std::string, std::string> values;
};

struct World : bench::DemoWindow {
  World() : DemoWindow("private-launcher-demo", false) {
    Context& ctx = window->context();
    // `quilp` comes with its screen; a folder without one gets a layout of
    // its width here.
    if (!ctx.layouts().find("quilp")) {
      // By the declared widths a row takes 135 characters for the first five fields and 300 for f1
      // to f30.
      Schema s{C("codmeci", 10), C("txtechipa1", 30), C("txtechipa2", 30), C("league", 51), C("datamecic", 14)};
      for (int i = 1; i <= 30; ++i) s.push_back(N("f" + std::to_string(i), 10, 3));
      ctx.layouts().add("quilp", s);
    }
    // The live file on the server: about 2 MB of rows.
    served = Path("/tmp") / "zk-bench-refreshlive";
    // The error code keeps a failed removal from throwing; create_directories below has none and
    // does throw.
    std::error_code ec;
    std::filesystem::remove_all(served, ec);
    std::filesystem::create_directories(served);
    {
      const Schema schema = liveupdategoalsSchema();
      // Starts at 1 for the deletion flag that precedes the fields of each DBF record.
      int recordBytes = 1;
      for (const FieldDef& f : schema) recordBytes += f.width;
      Table t = Table::create(ctx.files(), served / "liveupdate.dbf", schema, freeFormat());
      // The division rounds down and the extra row lifts the data past 2 MiB: 100-byte records
      // would give 20971 + 1 = 20972 rows, or 2,097,200 bytes.
      const int rows = 2 * 1024 * 1024 / recordBytes + 1;
      t.appendBlank(rows);
      const Field code = t.field("codmeci"), state = t.field("state");
      for (int r = 1; r <= rows; ++r) {
        t.setStr(code, r, std::to_string(1000000000 + r));
        t.setStr(state, r, "45'");
      }
    }
    server.emplace(served, "live@zelkor.bench", "bench-live-secret");
    // The services keep a pointer to this member, so the world must outlive their use of it.
    ctx.services().secrets = &secrets;
    secrets.set(kSecretLivePassword, "bench-live-secret");
    ctx.state().server.vpliveuser = "live@zelkor.bench";
    // The port is read from the running server, so the server has to be created before this
    // address is built.
    ctx.state().server.vpsursalivegoals = "ftp://127.0.0.1:" + std::to_string(server->port()) + "/liveupdate.dbf";
  }

  void fillQuilp() {
    Context& ctx = window->context();
    Table& t = ctx.tables().open(privatescreens::slotOf("quilp"), "quilp", true);
    Table fresh = t.emptyCopy("quilp_fill");
    fresh.appendBlank(kQuilpRows);
    const Field code = fresh.field("codmeci");
    // The sum needs 64 bits, as 2500000000 does not fit a 32-bit int; the results stay ten digits
    // long, the width of `codmeci`.
    for (int r = 1; r <= kQuilpRows; ++r) fresh.setStr(code, r, std::to_string(2500000000LL + r));
    t.replaceContent(fresh);
    ctx.tables().close(privatescreens::slotOf("quilp"));
  }

  void release() {
    // Windows close and pending events run while the server still exists; its folder is removed
    // after it is gone.
    window->windows().closeAll();
    QApplication::processEvents();
    server.reset();
    std::error_code ec;
    std::filesystem::remove_all(served, ec);
  }

  Path served;
  BenchSecrets secrets;
  std::optional<bench::LoopbackServer> server;
};

World& world() {
  // Built at the first call rather than at load time, because Qt widgets need an application
  // object first.
  static World w;
  return w;
}

void BM_LauncherOpen(benchmark::State& state) {
  World& w = world();
  auto* details = qobject_cast<QAbstractButton*>(w.window->navigation().home()->control("cmdpeall"));
  int emptied = 0;
  for (auto _ : state) {
    w.fillQuilp();
    // Drains events left by the refill so that they are not charged to the click.
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    details->click();
    // Work the click has queued counts as part of opening, so it runs before the clock is read.
    QApplication::processEvents();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    auto* launcher = qobject_cast<privatescreens::ui::LauncherWindow*>(w.window->windows().find("frmsoftondemand"));
    if (!launcher || !launcher->quilp()) {
      state.SkipWithError("the launcher did not open");
      return;
    }
    // Adds 1 for a launcher whose table is empty, so 20 iterations that all emptied it report 20.
    emptied += launcher->quilp()->count() == 0;
    launcher->close();
    QApplication::processEvents();
  }
  state.counters["quilp_rows"] = kQuilpRows;
  state.counters["emptied"] = emptied;
  bench::meanAgainstTarget(state, 50);
}

void BM_RefreshLive(benchmark::State& state) {
  World& w = world();
  const zelkor::ui::OpenResult opened = w.window->windows().open("frmexportadv");
  auto* window = qobject_cast<privatescreens::ui::ExportAdvWindow*>(opened.window.data());
  if (!window) {
    state.SkipWithError("frmexportadv did not open");
    return;
  }
  window->refreshLiveOptions().waitMs = 5000;
  double ticks = 0;
  uint64_t bytes = 0;
  for (auto _ : state) {
    // Declared before the timer, whose handler refers to it, and so destroyed after it.
    int tick = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&tick] { ++tick; });
    // Empty until the callback fills it; the wait below ends on that alone, whether the callback
    // comes during the call or later.
    std::optional<privatescreens::RefreshLiveResult> result;
    QElapsedTimer t;
    t.start();
    timer.start();
    window->refreshlive([&](const privatescreens::RefreshLiveResult& r) { result = r; });
    while (!result) QApplication::processEvents(QEventLoop::AllEvents, 5);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    timer.stop();
    // A download that succeeded on a second attempt is refused too, since its time would cover
    // more than one fetch. The break still lets the window close below.
    if (!result->installed || result->attempts != 1) {
      state.SkipWithError(("not installed: " + result->cause).c_str());
      break;
    }
    ticks += tick;
    bytes = std::filesystem::file_size(w.window->context().folders().work /
                                       w.window->context().state().server.vpdestinlivegoals);
  }
  window->close();
  QApplication::processEvents();
  // The total is divided by the iterations: 150 ticks over 10 runs show as 15.
  state.counters["ticks_per_run"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
  state.counters["file_mb"] = double(bytes) / (1024.0 * 1024.0);
  bench::meanAgainstTarget(state, 1000);
}

BENCHMARK(BM_LauncherOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RefreshLive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::runInProgramWindow(argc, argv, world); }
