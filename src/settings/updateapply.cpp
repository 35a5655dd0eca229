// The update's Apply.
//
//  1. Nothing outside the staging folder is written before every file has
//     arrived and passed its checks; a failure removes the staging folder
//     and the downloaded manifest, nothing else (no name from the server
//     ever deletes a file).
//  2. The install replaces the database files, the local manifest with the
//     new versions and the settings store with `Lastupdate` as one
//     FileSwap: all of them or none, by renames, rolled back by the next
//     start after a crash.
//  3. The shared tables are closed only for the install and opened again
//     after it, whatever happened.

#include "settings/updateapply.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include "data/coretables.h"
#include "data/servers.h"
#include "data/settings.h"
#include "data/slots.h"
#include "data/table.h"
#include "platform/fileswap.h"
#include "platform/safepath.h"
#include "platform/text.h"
#include "settings/backupset.h"
#include "settings/tablecheck.h"

namespace zelkor::settings {

namespace {

constexpr std::string_view kStagingPrefix = ".update.staged-";

std::string lowered(std::string_view s) { return text::lower(s); }

std::string quoted(const std::string& name) { return "\"" + printableName(name) + "\""; }

// Staging folders that an Apply cut short by a kill left behind; only the
// instance that holds the data folder's lock applies updates.
void removeLeftoverStaging(Files& files, const Path& updates) {
  for (const std::string& n : files.list(updates))
    if (n.rfind(kStagingPrefix, 0) == 0) {
      try {
        files.removeAll(updates / n);
      } catch (const std::exception&) {
      }
    }
}

Path freshStaging(Files& files, const Path& updates) {
  static std::atomic<unsigned> counter{0};
  for (;;) {
    Path p = updates / (std::string(kStagingPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    if (!files.exists(p)) return p;
  }
}

bool isTableName(const std::string& name) {
  const std::string low = lowered(name);
  return low.ends_with(".dbf") || isMemoName(low);
}

// Why a waiting row may not be applied; empty when it may.
std::string rowRefusal(const ManifestRow& row) {
  const std::string shown = quoted(row.name);
  if (std::string why = unsafeReason(row.name); !why.empty()) return shown + ": " + why;
  // Whatever is not installed in baze is kept in updates under its name.
  if (text::equalsIgnoreCase(safeRelativePath(row.name), kServerManifest))
    return shown + ": it would replace the update information itself";
  if (row.archived) {
    if (row.transport.empty()) return shown + " travels in an archive that the update information does not name";
    if (std::string why = unsafeReason(row.transport, true); !why.empty())
      return shown + ", archive " + quoted(row.transport) + ": " + why;
    if (std::string why = unsafeReason(row.name, true); !why.empty()) return shown + ": " + why;
  }
  if (!row.database()) return {};
  const std::string dest = row.dest;
  if (std::string why = unsafeReason(dest); !why.empty()) return shown + ", destination " + quoted(dest) + ": " + why;
  const std::string rel = safeRelativePath(dest);
  const size_t slash = rel.find('/');
  if (slash == std::string::npos || !text::equalsIgnoreCase(rel.substr(0, slash), "baze") ||
      rel.find('/', slash + 1) != std::string::npos)
    return shown + ", destination " + quoted(dest) + ": a database file goes directly into baze";
  const std::string file = rel.substr(slash + 1);
  if (!isTableName(file)) return shown + ", destination " + quoted(dest) + ": it is no table";
  if (inBackupSet(file) || inBackupSet(tableOfMemo(file)))
    return shown + ", destination " + quoted(dest) + ": it is one of your own tables, which an update never replaces";
  for (std::string_view own : {"fupdate.dbf", "start.dbf"})
    if (text::equalsIgnoreCase(tableOfMemo(file), own))
      return shown + ", destination " + quoted(dest) + ": the program keeps that table itself";
  return {};
}

// Two rows for one destination (or one program file): the higher version
// wins, the later row on a tie; the winner keeps the first row's place.
std::vector<ManifestRow> withoutRepeats(std::vector<ManifestRow> rows) {
  std::vector<ManifestRow> kept;
  std::map<std::string, size_t> byKey;
  for (ManifestRow& row : rows) {
    const std::string key = row.database() ? "db " + lowered(ApplyJob::destinationName(row))
                                           : "file " + lowered(safeRelativePath(row.name));
    auto [it, fresh] = byKey.emplace(key, kept.size());
    if (fresh)
      kept.push_back(std::move(row));
    else if (row.version >= kept[it->second].version)
      kept[it->second] = std::move(row);
  }
  return kept;
}

// One fetch per transfer name, in the order rows first need them.
std::string planFetches(ApplyJob& job) {
  std::map<std::string, size_t> byName;
  for (size_t i = 0; i < job.rows.size(); ++i) {
    const ManifestRow& row = job.rows[i];
    const std::string remote = safeRelativePath(row.transferName());
    auto [it, fresh] = byName.emplace(lowered(remote), job.fetches.size());
    if (fresh) job.fetches.push_back(UpdateFetch{remote, row.archived, 0, {}});
    UpdateFetch& f = job.fetches[it->second];
    if (f.archived != row.archived)
      return quoted(remote) + " is named both as an archive and as a file of its own";
    if (!f.size) f.size = row.filesize;
    f.rows.push_back(i);
  }
  // A memo file is only ever replaced together with its table.
  std::set<std::string> tables;
  for (const ManifestRow& row : job.rows)
    if (row.database() && !isMemoName(row.dest)) tables.insert(lowered(ApplyJob::destinationName(row)));
  for (const ManifestRow& row : job.rows)
    if (row.database() && isMemoName(row.dest) && !tables.count(lowered(tableOfMemo(ApplyJob::destinationName(row)))))
      return quoted(row.name) + ": the memo file " + quoted(row.dest) + " comes without its table";
  return {};
}

// The staging folder's paths mean nothing to the user: a message names the
// files alone.
std::string withoutStagingPaths(std::string text, const Path& staging) {
  if (staging.empty()) return text;
  for (const char* sub : {"fetched", "baze", "program"}) {
    const std::string prefix = (staging / sub).string() + "/";
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
      text.erase(at, prefix.size());
  }
  return text;
}

// The failure's end: the staging folder and the downloaded manifest go,
// the box tells (unless the user stopped it), the home page is shown.
ApplyResult failed(Context& ctx, const Path& staging, std::string why, bool cancelled) {
  ApplyResult r;
  r.outcome = cancelled ? ApplyResult::Outcome::Cancelled : ApplyResult::Outcome::Failed;
  r.status = updatetext::problems;
  r.error = cancelled ? std::string(applytext::stopped) : withoutStagingPaths(std::move(why), staging);
  r.home = true;
  Files& files = ctx.files();
  try {
    if (!staging.empty()) files.removeAll(staging);
  } catch (const std::exception&) {
  }
  try {
    files.remove(serverManifestPath(ctx));
  } catch (const std::exception&) {
  }
  if (!cancelled) ctx.prompter().tell(Icon::Error, updatetext::notOkTitle, updatetext::notOk);
  return r;
}

// The rows left in the downloaded manifest: the program files, whose
// versions are recorded; an empty manifest is deleted.
void reduceServerManifest(Files& files, const Path& manifest) {
  if (!files.exists(manifest)) return;
  bool empty = false;
  {
    Table t = Table::open(files, manifest);
    std::vector<int> keep;
    for (const ManifestRow& row : manifestRows(t))
      if (!row.database()) keep.push_back(row.rec);
    empty = keep.empty();
    if (!empty && int(keep.size()) != t.count()) t.replaceContent(t.copyRows("fupdateu", keep));
  }
  if (empty) files.remove(manifest);
}

// The new versions, in a copy of the local manifest that the swap puts in
// place.
void recordVersions(Files& files, const Path& stagedManifest, const std::vector<ManifestRow>& rows) {
  Table t = Table::open(files, stagedManifest);
  const ManifestFields lf(t);
  std::unordered_map<std::string, int> first;
  t.forEach([&](int r) { first.emplace(std::string(text::trim(t.str(lf.name, r))), r); });
  for (const ManifestRow& row : rows) {
    auto found = first.find(row.name);
    if (found == first.end()) {
      const int added = t.appendFilled([&](Table& rec, int r) {
        rec.setStr(lf.name, r, row.name);
        if (lf.kind) rec.setStr(*lf.kind, r, rec.fit(*lf.kind, row.kind));
        if (lf.dest) rec.setStr(*lf.dest, r, rec.fit(*lf.dest, row.dest));
        if (lf.transport) rec.setStr(*lf.transport, r, rec.fit(*lf.transport, row.transport));
      });
      found = first.emplace(row.name, added).first;
    }
    t.setNum(lf.version, found->second, row.version);
  }
}

struct Installed {
  std::vector<std::string> installed, notInstalled, programFiles;
};

// Everything between zzclosetables and zzopentables. Throws; then baze is
// as it was (the program files kept in updates may have moved already).
Installed install(Context& ctx, const ApplyJob& job) {
  Files& files = ctx.files();
  const Path baze = ctx.folders().baze, updates = ctx.folders().updates;
  Installed out;

  std::vector<std::string> destinations;
  for (const ManifestRow& row : job.rows)
    if (row.database()) destinations.push_back(ApplyJob::destinationName(row));
  if (std::vector<int> held = slotsHolding(ctx.tables(), baze, destinations); !held.empty())
    throw Failure(err::FileInUse, "The table " + ctx.tables().slotName(held.front()) +
                                      " is in use and cannot be replaced now.");

  // A database file is installed only over an existing table; its memo
  // file goes with it.
  std::set<std::string> present;
  for (const std::string& d : destinations)
    if (!isMemoName(d))
      if (auto found = files.find(baze, d); found && !files.isDirectory(*found)) present.insert(lowered(d));

  FileSwap swap(files, baze);
  std::vector<ManifestRow> arrived;  // the rows whose versions are recorded
  auto keepInUpdates = [&](size_t i) {
    const Path target = safePathInside(updates, job.rows[i].name);
    files.createDirectories(target.parent_path());
    files.rename(job.stagedFile(i), target);
  };
  for (size_t i = 0; i < job.rows.size(); ++i) {
    const ManifestRow& row = job.rows[i];
    if (!row.database()) {
      keepInUpdates(i);
      out.programFiles.push_back(row.name);
      arrived.push_back(row);
      continue;
    }
    const std::string dest = ApplyJob::destinationName(row);
    if (!present.count(lowered(tableOfMemo(dest)))) {
      keepInUpdates(i);
      out.notInstalled.push_back(row.dest);
      continue;
    }
    const std::optional<Path> existing = files.find(baze, dest);
    files.rename(job.stagedFile(i), swap.stage(existing ? existing->filename().string() : dest));
    out.installed.push_back(row.dest);
    arrived.push_back(row);
  }

  const std::optional<Path> local = files.find(baze, "fupdate.dbf");
  if (!local) throw Failure(err::FileMissing, "The list of installed files baze/fupdate.dbf is missing.");
  const Path stagedLocal = swap.stage(local->filename().string());
  files.copyFile(*local, stagedLocal);
  // A file kept in updates for want of its table was never installed: its
  // old version stays, so a later check offers it again.
  recordVersions(files, stagedLocal, arrived);

  if (const std::string_view last = text::trim(job.lastUpdate); !last.empty() && last != "unknown") {
    const std::optional<Path> settings = files.find(baze, "settings.dbf");
    if (!settings) throw Failure(err::FileMissing, "The settings table baze/settings.dbf is missing.");
    const Path stagedSettings = swap.stage(settings->filename().string());
    files.copyFile(*settings, stagedSettings);
    ctx.tables().put(slot::settings, Table::open(files, stagedSettings));
    try {
      ctx.settings().settingswrite("Lastupdate", job.lastUpdate);
    } catch (...) {
      ctx.tables().close(slot::settings);
      throw;
    }
    ctx.tables().close(slot::settings);
  }
  swap.commit();
  return out;
}

}  // namespace

std::string ApplyJob::destinationName(const ManifestRow& row) {
  const std::string rel = safeRelativePath(row.dest);
  return rel.substr(rel.rfind('/') + 1);
}

Path ApplyJob::stagedFile(size_t row) const {
  const ManifestRow& r = rows.at(row);
  if (r.database()) return staging / "baze" / destinationName(r);
  return staging / "program" / safeRelativePath(r.name);
}

std::string downloadStatus(std::string_view transferName, int row, int rows) {
  const size_t dot = transferName.find('.');
  auto two = [](int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? " " + s : s;
  };
  return "Downloading files..." + std::string(dot == std::string_view::npos ? std::string_view() : transferName.substr(0, dot)) +
         " (" + two(row) + " out of " + two(rows) + ")";
}

// ---- step 1 ----

ApplyStart beginApply(Context& ctx, const ApplyOptions& options) {
  ApplyStart start;
  ProgramState& state = ctx.state();
  if (const SettingsStore::Read r = ctx.settings().settingsread("Tipupdate"); r.found)
    state.display.vptipupdate = settingInt(r.value).value_or(0);

  TableStore& tables = ctx.tables();
  Files& files = ctx.files();
  if (!tables.locate(std::string(kLocalManifest))) {
    ctx.prompter().okCancel(applytext::missingTitle, applytext::localMissing, Icon::Error);
    start.outcome = ApplyStart::Outcome::ManifestMissing;
    return start;
  }
  const Path server = serverManifestPath(ctx);
  if (!files.exists(server)) {
    ctx.prompter().okCancel(applytext::missingTitle, applytext::serverMissing, Icon::Error);
    start.outcome = ApplyStart::Outcome::ManifestMissing;
    return start;
  }
  std::vector<ManifestRow> rows;
  try {
    tables.open(kApplyLocalSlot, kLocalManifest, false, OpenOptions{true, false});
    rows = manifestRows(tables.open(kApplyServerSlot, server.string(), false, OpenOptions{true, false}));
  } catch (...) {
    tables.close(kApplyServerSlot);
    tables.close(kApplyLocalSlot);
    throw;
  }
  tables.close(kApplyServerSlot);
  tables.close(kApplyLocalSlot);

  ApplyJob& job = start.job;
  job.options = options;
  job.lastUpdate = state.display.vplastupdatecar;  // right-aligned in 10 characters
  const int t = state.display.vptipupdate;
  job.tipupdate = t >= 1 && t <= 4 ? t : 2;
  job.server = updateServer(ctx, job.tipupdate);
  removeLeftoverStaging(files, ctx.folders().updates);
  job.staging = freshStaging(files, ctx.folders().updates);

  for (const ManifestRow& row : rows)
    if (std::string why = rowRefusal(row); !why.empty()) {
      start.outcome = ApplyStart::Outcome::Refused;
      start.problem = "The update information names a file that cannot be applied: " + why + ".";
      return start;
    }
  job.rows = withoutRepeats(std::move(rows));
  if (std::string why = planFetches(job); !why.empty()) {
    start.outcome = ApplyStart::Outcome::Refused;
    start.problem = "The update information cannot be applied: " + why + ".";
  }
  return start;
}

// ---- step 2 ----

namespace {

// The failure that fetching one file after another would have met first:
// the downloads and extractions in fetch order, then the tables' checks in
// row order, whatever order the threads meet them in.
class FirstFailure {
 public:
  void note(size_t rank, std::exception_ptr e) {
    std::lock_guard<std::mutex> g(lock_);
    if (rank < rank_) {
      rank_ = rank;
      failure_ = std::move(e);
    }
    any_ = true;
  }
  bool any() const { return any_; }
  size_t rank() {
    std::lock_guard<std::mutex> g(lock_);
    return rank_;
  }
  void rethrow() {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  std::mutex lock_;
  std::exception_ptr failure_;
  size_t rank_ = SIZE_MAX;
  std::atomic<bool> any_{false};
};

}  // namespace

void fetchUpdates(const ApplyJob& job, Transfer& transfer, Files& files, Archiver& archiver,
                  const TransferOptions& transferOptions, const ApplyStatus& status) {
  auto say = [&](std::string_view text) {
    if (status) status(std::string(text));
  };
  auto stopIfCancelled = [&] {
    if (transferOptions.cancel && transferOptions.cancel->cancelled())
      throw TransferFailure(TransferError::Cancelled, "The update was stopped.");
  };
  say(applytext::downloading);
  files.createDirectories(job.staging / "fetched");
  files.createDirectories(job.staging / "baze");
  files.createDirectories(job.staging / "program");

  std::vector<size_t> fetchOf(job.rows.size());
  for (size_t f = 0; f < job.fetches.size(); ++f)
    for (size_t r : job.fetches[f].rows) fetchOf[r] = f;
  std::vector<bool> fetched(job.fetches.size(), false);
  // Puts the file of a fetch in place for each of its rows: moved for the
  // last one, copied for any before it (one file named by two rows).
  auto place = [&](const Path& from, const std::vector<size_t>& rows) {
    for (size_t k = 0; k < rows.size(); ++k) {
      const Path to = job.stagedFile(rows[k]);
      files.createDirectories(to.parent_path());
      if (k + 1 < rows.size())
        files.copyFile(from, to);
      else
        files.rename(from, to);
    }
  };

  // Every database file must open as a table, with its memo file. Beside
  // the downloads a table is checked as soon as its fetch is in, unless its
  // memo comes in another one; checkAfter holds the fetch it waits for.
  constexpr size_t kNoCheck = SIZE_MAX, kAtTheEnd = SIZE_MAX - 1;
  std::vector<size_t> checkAfter(job.rows.size(), kNoCheck);
  for (size_t i = 0; i < job.rows.size(); ++i) {
    const ManifestRow& row = job.rows[i];
    if (!row.database() || isMemoName(row.dest)) continue;
    checkAfter[i] = fetchOf[i];
    const std::string table = lowered(ApplyJob::destinationName(row));
    for (size_t m = 0; m < job.rows.size(); ++m)
      if (job.rows[m].database() && isMemoName(job.rows[m].dest) &&
          lowered(tableOfMemo(ApplyJob::destinationName(job.rows[m]))) == table && fetchOf[m] != fetchOf[i])
        checkAfter[i] = kAtTheEnd;
  }
  const bool beside = job.options.overlap;
  auto checkTable = [&](size_t i) {
    stopIfCancelled();
    if (std::string why = whyTableUnusable(files, job.stagedFile(i)); !why.empty())
      throw Failure(err::TableCorrupted,
                    "The new table " + quoted(job.rows[i].dest) + " from the server does not open: " + why);
  };

  // Extracts an archive that has arrived and puts its files in place.
  auto unpack = [&](size_t f, const Path& got) {
    const UpdateFetch& fetch = job.fetches[f];
    // Each row's file by its bare name; a file named by two rows of the
    // archive is taken once.
    std::vector<std::string> wanted;
    std::map<std::string, std::vector<size_t>> rowsOf;
    for (size_t r : fetch.rows) {
      auto [it, fresh] = rowsOf.emplace(lowered(job.rows[r].name), std::vector<size_t>{});
      if (fresh) wanted.push_back(job.rows[r].name);
      it->second.push_back(r);
    }
    const Path out = job.staging / ("archive-" + std::to_string(f));
    const ExtractResult x = archiver.stage(got, out, ExtractMode::Flat, wanted, job.options.extract);
    if (!x.missing.empty()) {
      std::string names;
      for (const std::string& m : x.missing) names += (names.empty() ? "" : ", ") + quoted(m);
      throw Failure(err::FileMissing, "The archive " + quoted(fetch.remote) + " does not hold " + names + ".");
    }
    files.remove(got);
    for (const std::string& name : wanted) place(out / name, rowsOf[lowered(name)]);
    files.removeAll(out);
  };

  FirstFailure failure;
  std::vector<std::thread> tasks;
  // An archive extracted, then the tables that wait for the fetch checked.
  auto besideTheDownloads = [&](size_t f, Path got) {
    tasks.emplace_back([&, f, got] {
      try {
        if (job.fetches[f].archived) unpack(f, got);
      } catch (...) {
        failure.note(f, std::current_exception());
        return;
      }
      for (size_t i : job.fetches[f].rows)
        if (checkAfter[i] == f) {
          try {
            checkTable(i);
          } catch (...) {
            failure.note(job.fetches.size() + i, std::current_exception());
            return;
          }
        }
    });
  };

  const size_t checks = job.fetches.size();  // the ranks of the checks start here
  auto noteCheck = [&](size_t i) {
    try {
      checkTable(i);
    } catch (...) {
      failure.note(checks + i, std::current_exception());
    }
  };
  const int count = int(job.rows.size());
  for (size_t i = 0; i < job.rows.size() && !failure.any(); ++i) {
    const size_t f = fetchOf[i];
    try {
      stopIfCancelled();
      const UpdateFetch& fetch = job.fetches[f];
      say(downloadStatus(fetch.remote, int(i) + 1, count));
      if (fetched[f]) continue;
      fetched[f] = true;

      const Path got = job.staging / "fetched" / fetch.remote;
      DownloadOptions d;
      static_cast<TransferOptions&>(d) = transferOptions;
      d.timeouts = job.options.timeouts;
      d.limits = job.options.limits;
      if (fetch.size) d.expectedSize = fetch.size;
      d.limitKb = job.options.downloadLimitKb;
      transfer.download(job.server, fetch.remote, got, d);
      stopIfCancelled();

      if (!fetch.archived) {
        place(got, fetch.rows);
        if (beside) besideTheDownloads(f, got);
        continue;
      }
      say(applytext::extracting);
      if (beside)
        besideTheDownloads(f, got);
      else
        unpack(f, got);
    } catch (...) {
      failure.note(f, std::current_exception());
    }
  }
  for (std::thread& t : tasks) t.join();
  // The checks left: all of them one after another, or those whose table
  // and memo came apart.
  if (failure.rank() >= checks)
    for (size_t i = 0; i < job.rows.size(); ++i)
      if (checkAfter[i] != kNoCheck && (!beside || checkAfter[i] == kAtTheEnd)) {
        if (!beside && failure.any()) break;
        noteCheck(i);
      }
  failure.rethrow();
}

// ---- step 3 ----

ApplyResult refuseApply(Context& ctx, const ApplyStart& start) {
  return failed(ctx, start.job.staging, start.problem, false);
}

ApplyResult finishApply(Context& ctx, const ApplyJob& job, std::exception_ptr failure) {
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const TransferFailure& f) {
      return failed(ctx, job.staging, f.message(), f.kind() == TransferError::Cancelled);
    } catch (const std::exception& e) {
      return failed(ctx, job.staging, e.what(), false);
    }
  }

  zzclosetables(ctx.tables());
  Installed done;
  std::string problem;
  try {
    done = install(ctx, job);
  } catch (const std::exception& e) {
    problem = e.what();
  }
  zzopentables(ctx.tables());
  if (!problem.empty()) return failed(ctx, job.staging, problem + " Nothing was installed.", false);

  ApplyResult r;
  r.outcome = ApplyResult::Outcome::Installed;
  r.status = applytext::allOk;
  r.installed = std::move(done.installed);
  r.notInstalled = std::move(done.notInstalled);
  r.programFiles = std::move(done.programFiles);
  try {
    ctx.files().removeAll(job.staging);
    reduceServerManifest(ctx.files(), serverManifestPath(ctx));
  } catch (const std::exception&) {
    // The versions are recorded: the next check drops the rows that stay.
  }
  r.notice = applytext::restart;
  if (!r.notInstalled.empty()) {
    r.notice += "\n\nNot installed, since this installation has no such table (the file was kept in updates):";
    for (const std::string& d : r.notInstalled) r.notice += "\n" + d;
  }
  return r;
}

ApplyResult applyUpdates(Context& ctx, const ApplyOptions& options, const CancelToken* cancel,
                    const TransferProgress& progress) {
  ApplyStart start = beginApply(ctx, options);
  if (start.outcome == ApplyStart::Outcome::ManifestMissing) {
    ApplyResult r;
    r.outcome = ApplyResult::Outcome::Stopped;
    return r;
  }
  if (start.outcome == ApplyStart::Outcome::Refused) return refuseApply(ctx, start);
  TransferOptions t;
  t.cancel = cancel;
  t.progress = progress;
  std::exception_ptr failure;
  try {
    fetchUpdates(start.job, ctx.transfer(), ctx.files(), ctx.archiver(), t,
                 [&ctx](const std::string& text) { ctx.progress().status(text); });
  } catch (...) {
    failure = std::current_exception();
  }
  return finishApply(ctx, start.job, failure);
}

}  // namespace zelkor::settings
