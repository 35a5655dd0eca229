// The backup and the restore of the user's own tables.
//
//  1. The archive the backup copies is always this backup's: written anew
//     through a temporary file and renamed into place only when whole, so
//     a failure keeps the old one and no stale entry survives.
//  2. The restore reads and checks everything before it closes a table;
//     what it writes into baze (and baze_bak) goes in by one FileSwap
//     each, so a failure leaves the old files.
//  3. Every slot closed for the work is opened again on every way out.

#include "settings/personalbackup.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <set>

#include "data/settings.h"
#include "data/slots.h"
#include "data/table.h"
#include "platform/archiver.h"
#include "platform/failure.h"
#include "platform/fileswap.h"
#include "platform/safepath.h"
#include "platform/text.h"
#include "settings/backupset.h"
#include "settings/tablecheck.h"

namespace zelkor::settings {

namespace {

constexpr std::string_view kRestoreStagingPrefix = ".restore.staged-";

std::string lowered(std::string_view s) { return text::lower(s); }

// The shared slots closed for the work and opened again, each on the file
// it held.
class ClosedSlots {
 public:
  ClosedSlots(TableStore& store, std::vector<int> slots) : store_(store) {
    for (int s : slots) {
      if (const Table* t = store.find(s); t && t->onDisk()) closed_.emplace_back(s, t->path());
      store.close(s);
    }
  }
  ~ClosedSlots() {
    try {
      reopen();
    } catch (...) {
    }
  }
  ClosedSlots(const ClosedSlots&) = delete;
  ClosedSlots& operator=(const ClosedSlots&) = delete;
  // Opens them again; a table that does not open is a Failure (the error
  // handler's: the program cannot go on without it).
  void reopen() {
    std::vector<std::pair<int, Path>> left;
    left.swap(closed_);
    for (const auto& [slot, path] : left) store_.open(slot, path.string());
  }

 private:
  TableStore& store_;
  std::vector<std::pair<int, Path>> closed_;
};

std::vector<int> personalSlots() {
  std::vector<int> out;
  for (const PersonalSlot& p : kPersonalSlots) out.push_back(p.slot);
  return out;
}

Path freshFolder(Files& files, const Path& parent, std::string_view prefix) {
  static std::atomic<unsigned> counter{0};
  for (;;) {
    Path p = parent / (std::string(prefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    if (!files.exists(p)) return p;
  }
}

void removeLeftovers(Files& files, const Path& dir, std::string_view prefix) {
  for (const std::string& n : files.list(dir))
    if (n.rfind(prefix, 0) == 0) {
      try {
        files.removeAll(dir / n);
      } catch (const std::exception&) {
      }
    }
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n" + l;
  return out;
}

}  // namespace

// ---- backup ----

std::vector<std::string> writePersonalArchive(Context& ctx) {
  Files& files = ctx.files();
  const Folders& f = ctx.folders();
  const std::string folder = f.baze.filename().string();
  std::vector<std::string> entries;
  std::vector<std::string> added;
  {
    ClosedSlots closed(ctx.tables(), personalSlots());
    for (std::string_view name : kBackupSet)
      if (auto found = files.find(f.baze, std::string(name)); found && !files.isDirectory(*found))
        entries.push_back(folder + "/" + found->filename().string());
    if (entries.empty()) throw Failure(err::FileMissing, "None of your own tables is in " + f.baze.string() + ".");
    // A fresh archive: the name beside the working archive is new, so the
    // archiver starts it empty.
    const Path fresh = temporaryBeside(f.work / std::string(kWorkingArchive));
    try {
      added = ctx.archiver().add(fresh, f.work, entries);
      files.rename(fresh, f.work / std::string(kWorkingArchive));
    } catch (...) {
      files.remove(fresh);
      throw;
    }
    closed.reopen();
  }
  return added;
}

BackupResult backupPersonalTables(Context& ctx) {
  BackupResult r;
  Prompter& prompter = ctx.prompter();
  auto fail = [&](const std::string& why) {
    r.outcome = BackupResult::Outcome::Failed;
    r.problem = why;
    prompter.tell(Icon::Error, backuptext::failedTitle, std::string(backuptext::failed) + "\n\n" + why);
    return r;
  };
  try {
    r.files = writePersonalArchive(ctx);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  const std::optional<std::string> target = prompter.saveFile(backuptext::savePrompt, backuptext::offeredName, "7z");
  if (!target || target->empty()) {
    r.outcome = BackupResult::Outcome::Cancelled;
    return r;
  }
  r.target = *target;
  try {
    ctx.files().copyFile(ctx.folders().work / std::string(kWorkingArchive), Path(*target));
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  r.outcome = BackupResult::Outcome::Saved;
  prompter.tell(Icon::Information, backuptext::okTitle, backuptext::ok);
  return r;
}

// ---- restore ----

namespace {

// The files of the set that an archive holds, and why the rest is left.
struct Sorted {
  std::vector<std::string> wanted;  // "baze/<name>", the set's spelling
  std::vector<std::string> refused;
};

Sorted sortEntries(const std::vector<ArchiveEntry>& entries) {
  Sorted s;
  std::set<std::string> seen;
  for (const ArchiveEntry& e : entries) {
    if (e.kind == ArchiveEntry::Kind::Directory) continue;
    const std::string shown = printableName(e.name);
    if (e.kind != ArchiveEntry::Kind::File) {
      s.refused.push_back(shown + ": a link or a device, not a file");
      continue;
    }
    if (std::string why = unsafeReason(e.name); !why.empty()) {
      s.refused.push_back(shown + ": " + why);
      continue;
    }
    const std::string rel = safeRelativePath(e.name);
    const size_t slash = rel.find('/');
    std::string set;
    if (slash != std::string::npos && rel.find('/', slash + 1) == std::string::npos &&
        text::equalsIgnoreCase(rel.substr(0, slash), "baze"))
      for (std::string_view n : kBackupSet)
        if (text::equalsIgnoreCase(n, rel.substr(slash + 1))) set = std::string(n);
    if (set.empty()) {
      s.refused.push_back(shown + ": not one of your own tables");
      continue;
    }
    if (e.size > kRestoreEntryLimitKb * 1024) {
      s.refused.push_back(shown + ": larger than " + std::to_string(kRestoreEntryLimitKb / 1024) +
                          " MB, more than any of your tables holds");
      continue;
    }
    if (seen.insert(set).second) s.wanted.push_back("baze/" + set);
  }
  return s;
}

// Drops the staged files that may not go in, with the reason: a table
// that does not open (with its memo file), a memo file without its table,
// a settings store without its two fields.
std::vector<std::string> checkStaged(Files& files, const Path& dir, std::vector<std::string>& refused) {
  std::set<std::string> staged;
  for (const std::string& n : files.list(dir)) staged.insert(lowered(n));
  std::set<std::string> bad;  // tables (.dbf names) refused with every file of theirs
  for (const std::string& name : staged) {
    if (!name.ends_with(".dbf")) {
      if (!staged.count(tableOfMemo(name)))
        refused.push_back("baze/" + name + ": it comes without its table " + tableOfMemo(name));
      continue;
    }
    std::string why = whyTableUnusable(files, dir / name);
    if (why.empty() && name == "settings.dbf") {
      const Table t = Table::open(files, dir / name, OpenOptions{true, false});
      if (!t.findField("nume") || !t.findField("valoare")) why = "it is no settings table (no nume and valoare)";
    }
    if (!why.empty()) {
      bad.insert(name);
      // The staging folder's path means nothing to the user.
      for (size_t at = why.find(dir.string() + "/"); at != std::string::npos; at = why.find(dir.string() + "/"))
        why.erase(at, dir.string().size() + 1);
      refused.push_back("baze/" + name + ": " + why);
    }
  }
  std::vector<std::string> accepted;
  for (std::string_view n : kBackupSet) {
    const std::string name(n);
    if (!staged.count(name)) continue;
    const std::string table = tableOfMemo(name);
    if (!staged.count(table) || bad.count(table)) continue;
    accepted.push_back(name);
  }
  return accepted;
}

// One FileSwap of `names` from `from` into `target`, each under the
// spelling the target has.
void swapInto(Files& files, const Path& target, const Path& from, const std::vector<std::string>& names,
              bool copy) {
  files.createDirectories(target);
  FileSwap swap(files, target);
  for (const std::string& n : names) {
    const std::optional<Path> existing = files.find(target, n);
    const Path staged = swap.stage(existing ? existing->filename().string() : n);
    const Path source = files.find(from, n).value_or(from / n);
    if (copy)
      files.copyFile(source, staged);
    else
      files.rename(source, staged);
  }
  swap.commit();
}

}  // namespace

RestoreResult restoreFromArchive(Context& ctx, const std::string& archive) {
  RestoreResult r;
  Files& files = ctx.files();
  const Folders& f = ctx.folders();
  Prompter& prompter = ctx.prompter();
  auto nothing = [&](const std::string& why) {
    r.outcome = RestoreResult::Outcome::Nothing;
    r.problem = why;
    std::string text(backuptext::nothing);
    if (!why.empty()) text += ": " + why;
    text += joined(r.refused);
    prompter.tell(Icon::Warning, backuptext::okTitle, text);
    return r;
  };

  // 1. Read and check, with every table still open.
  removeLeftovers(files, f.work, kRestoreStagingPrefix);
  const Path staging = freshFolder(files, f.work, kRestoreStagingPrefix);
  struct Cleanup {
    Files& files;
    Path dir;
    ~Cleanup() {
      try {
        files.removeAll(dir);
      } catch (...) {
      }
    }
  } cleanup{files, staging};
  std::vector<std::string> accepted;
  try {
    Sorted sorted = sortEntries(ctx.archiver().list(Path(archive)));
    r.refused = std::move(sorted.refused);
    if (sorted.wanted.empty()) return nothing("the archive holds none of your tables.");
    ExtractLimits limits;
    limits.entryKb = kRestoreEntryLimitKb;
    limits.totalKb = kRestoreEntryLimitKb * kBackupSet.size();
    ctx.archiver().stage(Path(archive), staging, ExtractMode::WithPaths, sorted.wanted, limits);
    accepted = checkStaged(files, staging / "baze", r.refused);
  } catch (const std::exception& e) {
    return nothing(std::string("the archive could not be read (") + e.what() + ").");
  }
  if (accepted.empty()) return nothing("the archive holds none of your tables that could be used.");

  // 2. baze, with every slot that holds a file of the set closed.
  {
    std::vector<int> slots = personalSlots();
    const std::vector<std::string> set(kBackupSet.begin(), kBackupSet.end());
    for (int s : slotsHolding(ctx.tables(), f.baze, set))
      if (std::find(slots.begin(), slots.end(), s) == slots.end()) slots.push_back(s);
    ClosedSlots closed(ctx.tables(), slots);
    try {
      swapInto(files, f.baze, staging / "baze", accepted, false);
    } catch (const std::exception& e) {
      closed.reopen();
      return nothing(std::string("your tables could not be replaced (") + e.what() + ").");
    }
    r.restored = accepted;
    // 3. The backup copy, so that the error path does not undo the restore.
    try {
      swapInto(files, f.bazeBak, f.baze, accepted, true);
      r.backupUpdated = true;
    } catch (const std::exception& e) {
      r.problem = std::string("The copy in baze_bak could not be brought up to date (") + e.what() +
                  "); the next normal exit makes it.";
    }
    closed.reopen();
  }
  // 4. The program's state from the restored settings.
  ctx.settings().readAtStart(ctx.state());

  r.outcome = RestoreResult::Outcome::Restored;
  std::string text(backuptext::restored);
  text += "\n\nRestored:";
  for (const std::string& n : r.restored) text += " " + n;
  if (!r.refused.empty()) text += "\n\nLeft out:" + joined(r.refused);
  if (!r.problem.empty()) text += "\n\n" + r.problem;
  prompter.tell(Icon::Information, backuptext::okTitle, text);
  return r;
}

RestoreResult restorePersonalTables(Context& ctx) {
  const std::optional<std::string> archive =
      ctx.prompter().openFile(backuptext::openPrompt, backuptext::openButton, backuptext::openTitle, "7z");
  if (!archive || archive->empty()) {
    RestoreResult r;
    r.outcome = RestoreResult::Outcome::Cancelled;
    return r;
  }
  return restoreFromArchive(ctx, *archive);
}

}  // namespace zelkor::settings
