// The update's Apply, the backup and the restore of the user's tables and
// the file swap under them, over the full-size demo folder:
// - BM_UpdateApplyFull: every shipped table as a 7z archive (made once by
//   the 7z program) fetched from a loopback FTP server, extracted, checked
//   and installed: target 3 s in all; the install alone (tables closed,
//   swap, manifests) 500 ms; the window's loop, ticking every 10 ms while
//   the downloads run on a worker, at most 100 ms without a turn. Printed:
//   MB/s of the tables, the parts' times and the worst gap.
// - BM_PersonalBackup (150 ms) and BM_PersonalRestore (250 ms) with 10,000
//   picked games and 1,000 rating filters.
// - BM_FileSwapCommit: six files of 700 MB in all replaced by one swap
//   (50 ms).
// The folders are copies, so the runs leave the demo folder as made.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "data/context.h"
#include "data/coretables.h"
#include "data/release.h"
#include "data/shippedtables.h"
#include "data/slots.h"
#include "data/table.h"
#include "platform/archiver.h"
#include "platform/fileswap.h"
#include "platform/transfer.h"
#include "settings/personalbackup.h"
#include "settings/updateapply.h"
#include "support/demofolder.h"
#include "support/loopbackftp.h"
#include "support/services.h"
#include "support/timing.h"

using namespace zelkor;
namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

namespace {

// The FullUpdate constructor splits this at the "@" for the program's state, while the loopback
// server takes it whole.
const char* const kLogin = "bench@zelkor.test";
const char* const kPassword = "bench-password";
// Every row of the served manifest carries this version. The text that reset() puts in
// vplastupdatecar repeats the same digits, so change the two together.
constexpr double kNewVersion = 29991231;
// The shipped tables that updates replace (those the demo folder has).
const char* const kShipped[] = {"meciuri", "meciuricrt", "echipe",   "evenimente",    "campionate", "jucatori",
                                "odds",    "oddsupd",    "oddslast", "customfilters", "langres"};

double seconds(Steady::duration d) { return std::chrono::duration<double>(d).count(); }
double millis(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The archives stay under this folder from one run to the next, unlike the folders of freshTemp.
// An unset ZK_BENCH_DIR means /tmp.
Path benchRoot() {
  const char* d = std::getenv("ZK_BENCH_DIR");
  return Path(d ? d : "/tmp");
}

// The process id keeps two runs at the same time apart: tag "swap" in process 4242 gives
// zk-bench-swap-4242. A second call with the same tag in one process wipes the first folder, so
// each user needs a tag of its own.
Path freshTemp(const std::string& tag) {
  Path p = fs::temp_directory_path() / ("zk-bench-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// Holds the secrets in memory for the life of one Program. A key that was never set gives nullopt,
// while a stored empty value comes back as an empty string.
class MemorySecrets : public Secrets {
 public:
  std::optional<std::string> get(std::string_view key) override {
    auto it = values.find(std::string(key));
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  void set(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
  void remove(std::string_view key) override { values.erase(std::string(key)); }
  std::map<std::string, std::string> values;
};

// Answers the file questions with fixed paths.
class FilePrompter : public bench::SilentPrompter {
 public:
  FilePrompter() : SilentPrompter(true) {}
  std::optional<std::string> saveFile(std::string_view, std::string_view, std::string_view) override { return save; }
  std::optional<std::string> openFile(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return open;
  }
  // Returned as they stand at the time of the question. Until Personal fills them in, the answer
  // is an empty string, not nullopt.
  std::string save, open;
};

// A program folder, its context and the services it needs.
struct Program {
  // Must stay above transfer and archiver: members are built in the order of declaration, and both
  // take *files when they are built.
  std::unique_ptr<Files> files = makeRealFiles();
  bench::StillClock clock{{Date::fromYmd(2025, 3, 1), 0}};
  FilePrompter prompter;
  QuietProgress progress;
  MemorySecrets secrets;
  Transfer transfer{*files};
  Archiver archiver{*files};
  Path work;
  std::unique_ptr<Context> ctx;

  // The context is given plain pointers to this object's members, so a Program has to stay at one
  // address; its users hold it through a unique_ptr.
  explicit Program(Path w) : work(std::move(w)) {
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    s.progress = &progress;
    s.secrets = &secrets;
    s.transfer = &transfer;
    s.archiver = &archiver;
    ctx = std::make_unique<Context>(Folders::under(work), s);
    registerCoreLayouts(ctx->layouts());
  }
  ~Program() {
    // Members are destroyed only after this body, so without the reset the folder would be removed
    // while the context still stood over it.
    ctx.reset();
    fs::remove_all(work);
  }
};

// ---- the full update ----

struct FullUpdate {
  Path demo, served;
  std::unique_ptr<Program> program;
  std::unique_ptr<bench::LoopbackServer> server;
  // tableBytes counts the tables unpacked and archiveBytes the 7z files that are fetched; MB/s is
  // worked out from the first.
  uint64_t tableBytes = 0, archiveBytes = 0;
  std::vector<std::string> files;  // the shipped files that travel

  // The order matters: makeArchives() writes one manifest row for each entry of `files` and sets
  // `served`, which the server then needs; the server has to exist before its port can go into the
  // state.
  FullUpdate() {
    demodata::Options d;
    d.today = Date::fromYmd(2025, 3, 1);
    d.pictures = false;
    demo = bench::fullDemoFolder("updates-demo", d);
    for (const char* t : kShipped)
      for (const char* ext : {".dbf", ".fpt"})
        if (fs::exists(demo / "baze" / (std::string(t) + ext))) {
          files.push_back(std::string(t) + ext);
          tableBytes += fs::file_size(demo / "baze" / (std::string(t) + ext));
        }
    makeArchives();
    program = std::make_unique<Program>(freshTemp("updates"));
    fs::copy(demo / "baze", program->work / "baze", fs::copy_options::recursive);
    // Only baze is copied from the demo folder, so the other folders are made here, empty.
    for (const char* sub : {"updates", "erori", "baze_bak"}) fs::create_directories(program->work / sub);
    server = std::make_unique<bench::LoopbackServer>(served, kLogin, kPassword);

    Context& ctx = *program->ctx;
    zzopentables(ctx.tables());
    ctx.state().begin(program->clock.today(), readRelease(*program->files, program->work / "baze"));
    ctx.settings().settingswrite("Tipupdate", "2");
    ProgramState::Server& s = ctx.state().server;
    const std::string login = kLogin;
    s.vpusername = login.substr(0, login.find('@'));
    s.vpsiteftp = login.substr(login.find('@'));
    s.vpsiteurl = "127.0.0.1:" + std::to_string(server->port());
    program->secrets.set(kSecretPassword, kPassword);
  }

  // The archives and the server's manifest, made once for each demo folder.
  void makeArchives() {
    served = benchRoot() / "updates-served";
    // A local one, because the program with its own Files is made only after this method. It hides
    // the member `files`, hence this->files in the loop below.
    auto files = makeRealFiles();
    const std::string stamp = files->readAll(demo / "VERSION");
    // The served VERSION is a copy of the demo folder's, so a demo folder with another stamp
    // causes all archives to be made again, and an equal stamp skips the slow packing.
    if (!fs::exists(served / "VERSION") || files->readAll(served / "VERSION") != stamp) {
      fs::remove_all(served);
      fs::create_directories(served);
      for (const char* t : kShipped) {
        if (!fs::exists(demo / "baze" / (std::string(t) + ".dbf"))) continue;
        // Packing from inside baze stores bare file names without a folder. A table and its memo
        // file share one archive, and -mx1 picks the fastest compression.
        std::string cmd = "cd '" + (demo / "baze").string() + "' && 7z a -bd -y -mx1 -mmt=on '" +
                          (served / (std::string(t) + ".7z")).string() + "' " + t + ".dbf";
        if (fs::exists(demo / "baze" / (std::string(t) + ".fpt"))) cmd += std::string(" ") + t + ".fpt";
        if (std::system((cmd + " >/dev/null").c_str()) != 0) throw std::runtime_error("7z failed: " + cmd);
      }
      // Written last: if a 7z call fails, the folder has no VERSION and the next run starts the
      // archives over instead of using half a set.
      files->writeAll(served / "VERSION", stamp);
    }
    // Made again in every run, even when the archives are reused.
    Table m = Table::create(*files, served / "fupdateu.dbf", fupdateSchema(), freeFormat());
    for (const std::string& f : this->files) {
      const std::string stem = f.substr(0, f.find('.'));
      // The size of the archive, not of the table. A table with a memo file gets two rows, such as
      // odds.dbf and odds.fpt, which both name odds.7z and carry its size.
      const uint64_t size = fs::file_size(served / (stem + ".7z"));
      const int r = m.append();
      m.setStr(m.field("fsursa"), r, f);
      m.setNum(m.field("fversion"), r, kNewVersion);
      m.setStr(m.field("tipfisier"), r, "2");
      m.setStr(m.field("fdestin"), r, "baze/" + f);
      m.setStr(m.field("ftransp"), r, stem + ".7z");
      m.setStr(m.field("transp"), r, "1");
      m.setNum(m.field("filesize"), r, double(size));
    }
    // Summed by table and not by manifest row, so an archive named by two rows counts once.
    archiveBytes = 0;
    for (const char* t : kShipped)
      if (fs::exists(served / (std::string(t) + ".7z"))) archiveBytes += fs::file_size(served / (std::string(t) + ".7z"));
  }

  // The installed tables as they were, and the work list as a check leaves it.
  void reset() {
    Context& ctx = *program->ctx;
    // The tables are closed while their files are overwritten and opened again only when all
    // copies are in place.
    zzclosetables(ctx.tables());
    for (const std::string& f : files)
      fs::copy_file(demo / "baze" / f, program->work / "baze" / f, fs::copy_options::overwrite_existing);
    // This file is not among the shipped tables in `files`, so the loop above does not bring it
    // back.
    fs::copy_file(demo / "baze" / "fupdate.dbf", program->work / "baze" / "fupdate.dbf",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(served / "fupdateu.dbf", program->work / "updates" / "fupdateu.dbf",
                  fs::copy_options::overwrite_existing);
    zzopentables(ctx.tables());
    ctx.state().display.vplastupdatecar = "  29991231";
  }
};

// Built at the first call, so a run that filters this benchmark out does not pay for the archives
// and the copy. All iterations share the one folder, which is why each begins with reset().
FullUpdate& fullUpdate() {
  static FullUpdate f;
  return f;
}

void BM_UpdateApplyFull(benchmark::State& state) {
  FullUpdate& f = fullUpdate();
  if (!f.server->ok()) {
    state.SkipWithError("the loopback FTP server did not start");
    return;
  }
  Context& ctx = *f.program->ctx;
  double total = 0, fetch = 0, install = 0, reopen = 0, worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();

    const auto t0 = Steady::now();
    settings::ApplyStart start = settings::beginApply(ctx);
    // Returning here is possible without a join, as the worker has not been started yet.
    if (start.outcome != settings::ApplyStart::Outcome::Ready) {
      state.SkipWithError(("the Apply did not start: " + start.problem).c_str());
      return;
    }
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread worker([&] {
      try {
        settings::fetchUpdates(start.job, ctx.transfer(), ctx.files(), ctx.archiver(), {}, {});
      } catch (...) {
        // An exception that left the thread's function would end the whole program; kept here, it
        // reaches finishApply on the main thread.
        failure = std::current_exception();
      }
      // Stands after the try block so that a failed download also ends the waiting loop.
      done = true;
    });
    // The window's loop: a turn every 10 ms while the worker works.
    auto last = Steady::now();
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const auto now = Steady::now();
      // The gap includes the 10 ms sleep itself, so about 10 ms is the floor: a gap of 35 ms means
      // that the loop was held up for 25.
      worst = std::max(worst, millis(now - last));
      last = now;
    }
    // `failure` is a plain variable written by the worker, so it is read only after the join.
    worker.join();
    const auto t1 = Steady::now();
    const settings::ApplyResult r = settings::finishApply(ctx, start.job, failure);
    const auto t2 = Steady::now();
    if (r.outcome != settings::ApplyResult::Outcome::Installed) {
      state.SkipWithError(("the Apply failed: " + r.error).c_str());
      return;
    }
    // What opening the tables again costs of the install's time.
    const auto t3 = Steady::now();
    // A second close and open, timed alone and taken off the install: if finishApply takes 620 ms
    // and this takes 150, install counts 470. total_s leaves this step out, but the library's own
    // time for the iteration includes it.
    zzclosetables(ctx.tables());
    zzopentables(ctx.tables());
    const auto t4 = Steady::now();
    total += seconds(t2 - t0);
    fetch += seconds(t1 - t0);
    reopen += millis(t4 - t3);
    install += millis(t2 - t1) - millis(t4 - t3);
  }
  const double n = double(state.iterations());
  state.counters["total_s"] = total / n;
  state.counters["fetch_s"] = fetch / n;
  state.counters["install_ms"] = install / n;
  state.counters["reopen_ms"] = reopen / n;
  // The largest gap over all iterations, not a mean like the times above.
  state.counters["worst_gap_ms"] = worst;
  state.counters["tables_MB"] = double(f.tableBytes) / 1e6;
  state.counters["archives_MB"] = double(f.archiveBytes) / 1e6;
  state.counters["MB/s"] = double(f.tableBytes) / 1e6 / (total / n);
  state.counters["target_ms"] = 3000;
  // The total is in seconds, so the divisor 3 is the target of 3 s: a mean of 2.4 s gives 0.8, and
  // anything above 1 misses it.
  state.counters["ours_over_target"] = total / n / 3;
  state.counters["install_target_ms"] = 500;
  state.counters["install_over_target"] = install / n / 500;
  state.counters["gap_target_ms"] = 100;
  state.counters["gap_over_target"] = worst / 100;
}
// Real time is needed because the downloads run on another thread, whose work the main thread's
// CPU time would not show.
BENCHMARK(BM_UpdateApplyFull)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// ---- the user's tables ----

void writeMemoTable(Files& files, const Path& dbf, const Schema& schema, int rows, size_t memoBytes) {
  // The schema passed in must have the fields "nume" and "notes", which every row fills.
  Table t = Table::create(files, dbf, schema, freeFormat());
  const Field memo = t.field("notes");
  // One text shared by all rows: 10,000 games of 40 letters make 400,000 bytes of notes, and 1,000
  // filters of 600 letters make 600,000.
  const std::string text(memoBytes, 'm');
  for (int i = 0; i < rows; ++i)
    t.appendFilled([&](Table& rec, int r) {
      rec.setStr(rec.field("nume"), r, "row " + std::to_string(i));
      rec.setStr(memo, r, text);
    });
}

// The user's tables in a program folder of their own, apart from FullUpdate's, though both copy
// from the same demo folder. The backup and the restore share this one object and its archive.
struct Personal {
  std::unique_ptr<Program> program;
  Path archive;

  Personal() {
    demodata::Options d;
    d.today = Date::fromYmd(2025, 3, 1);
    d.pictures = false;
    const Path demo = bench::fullDemoFolder("updates-demo", d);
    program = std::make_unique<Program>(freshTemp("personal"));
    const Path baze = program->work / "baze";
    fs::create_directories(baze);
    fs::create_directories(program->work / "baze_bak");
    for (const char* f : {"settings.dbf", "echipeuser.dbf", "echipeuser.fpt", "sezoncurent.dbf"})
      fs::copy_file(demo / "baze" / f, baze / f);
    Files& files = *program->files;
    const Schema games = {C("codmeci", 10), D("datameci"), C("nume", 30), C("echipa2", 30), C("label", 20),
                          N("cota", 7, 3), M("notes")};
    writeMemoTable(files, baze / "mygames.dbf", games, 10000, 40);
    writeMemoTable(files, baze / "filterrating.dbf", {C("nume", 25), M("notes")}, 1000, 600);
    writeMemoTable(files, baze / "alerts.dbf", {C("nume", 20), M("notes")}, 10, 200);
    writeMemoTable(files, baze / "earlyalerts.dbf", {C("nume", 20), M("notes")}, 50, 200);
    // Has to follow the writing of the four tables above, so that baze_bak also gets a copy of
    // them.
    for (const std::string& f : files.list(baze)) fs::copy_file(baze / f, program->work / "baze_bak" / f);
    Context& ctx = *program->ctx;
    TableStore& t = ctx.tables();
    t.open(43, "settings");
    t.open(47, "filterrating");
    t.open(123, "alerts");
    t.open(128, "mygames");
    ctx.state().begin(program->clock.today(), readRelease(files, baze));
    ctx.settings().readAtStart(ctx.state());
    archive = program->work / "copy of the backup.7z";
    // The prompter gives this same answer each time, so every backup pass saves to one path, the
    // one that the restore reads.
    program->prompter.save = archive.string();
    program->prompter.open = archive.string();
  }
};

Personal& personal() {
  static Personal p;
  return p;
}

void BM_PersonalBackup(benchmark::State& state) {
  Personal& p = personal();
  for (auto _ : state) {
    const settings::BackupResult r = settings::backupPersonalTables(*p.program->ctx);
    if (r.outcome != settings::BackupResult::Outcome::Saved) {
      state.SkipWithError(("the backup failed: " + r.problem).c_str());
      return;
    }
  }
  // Read after the loop, when at least one pass has saved the archive.
  state.counters["archive_KB"] = double(fs::file_size(p.archive)) / 1024;
  bench::meanAgainstTarget(state, 150);
}
BENCHMARK(BM_PersonalBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_PersonalRestore(benchmark::State& state) {
  Personal& p = personal();
  // When the restore is run alone no backup has come before it, so the archive is made here,
  // outside the timed loop.
  if (!fs::exists(p.archive)) settings::backupPersonalTables(*p.program->ctx);
  for (auto _ : state) {
    const settings::RestoreResult r = settings::restoreFromArchive(*p.program->ctx, p.archive.string());
    if (r.outcome != settings::RestoreResult::Outcome::Restored) {
      state.SkipWithError(("the restore failed: " + r.problem).c_str());
      return;
    }
  }
  bench::meanAgainstTarget(state, 250);
}
BENCHMARK(BM_PersonalRestore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// ---- the swap ----

void BM_FileSwapCommit(benchmark::State& state) {
  const Path dir = freshTemp("swap");
  const Path target = dir / "baze";
  fs::create_directories(target);
  // The sizes of the six largest shipped tables, 700 MB in all; the files
  // are sparse, as renames never read them.
  const std::pair<const char*, uint64_t> members[] = {{"meciuri.dbf", 585}, {"evenimente.dbf", 63},
                                                      {"meciuricrt.dbf", 24}, {"odds.dbf", 14},
                                                      {"jucatori.dbf", 8},   {"oddsupd.dbf", 6}};
  auto files = makeRealFiles();
  for (const auto& [name, mb] : members) {
    // resize_file needs an existing file, so a few bytes are written first and the file is then
    // stretched: 585 << 20 gives 613,416,960 bytes.
    files->writeAll(target / name, "old");
    fs::resize_file(target / name, mb << 20);
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Held by pointer so that the swap can be destroyed at a chosen point, while the clock is
    // stopped; a plain local would go at the end of the body, with the clock running.
    auto swap = std::make_unique<FileSwap>(*files, target);
    for (const auto& [name, mb] : members) {
      // The swap names the place and the benchmark fills it; every member has to be staged before
      // commit().
      const Path staged = swap->stage(name);
      files->writeAll(staged, "new");
      fs::resize_file(staged, mb << 20);
    }
    state.ResumeTiming();
    // The only step under the clock; staging, stretching and the swap's destructor all fall in the
    // pauses.
    swap->commit();
    state.PauseTiming();
    swap.reset();
    state.ResumeTiming();
  }
  fs::remove_all(dir);
  // Typed in by hand as the sum of the sizes above (585 + 63 + 24 + 14 + 8 + 6), so it must change
  // with them.
  state.counters["MB"] = 700;
  bench::meanAgainstTarget(state, 50);
}
BENCHMARK(BM_FileSwapCommit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

// Defines main, so it has to stay outside the unnamed namespace.
BENCHMARK_MAIN();
