#include "app/backup.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <future>
#include <set>

#include "app/text.h"
#include "platform/fileswap.h"
#include "platform/failure.h"
#include "platform/parallel.h"
#include "settings/tablecheck.h"

namespace zelkor::app {

namespace {

Path building(const Folders& f) { return f.work / "baze_bak.new"; }
Path ready(const Folders& f) { return f.work / "baze_bak.ready"; }
Path previous(const Folders& f) { return f.work / "baze_bak.old"; }

constexpr std::string_view kAsidePrefix = "baze_aside_";
constexpr std::string_view kPartSuffix = ".part";

void copyEntry(Files& files, const Path& from, const Path& to) {
  if (files.isDirectory(from)) copyFolder(files, from, to);
  else files.copyFile(from, to);
}

// Whether two files hold the same bytes. A large file is compared a
// range at a time on a few threads (a read of the page cache or of the
// disk, either way faster side by side), the first range first, where a
// table that changed usually differs (its header's date and count); the
// first difference found stops every range.
constexpr uint64_t kCompareRange = uint64_t(16) << 20;
constexpr unsigned kCompareThreads = 8;

bool sameBytes(Files& files, const Path& a, const Path& b) {
  const std::unique_ptr<File> x = files.open(a, Access::Read), y = files.open(b, Access::Read);
  const uint64_t size = x->size();
  if (y->size() != size) return false;
  std::atomic<bool> differ{false};
  auto compareRange = [&](uint64_t begin, uint64_t end) {
    std::vector<char> p(std::min<uint64_t>(end - begin, 1 << 20)), q(p.size());
    for (uint64_t off = begin; off < end && !differ;) {
      const size_t want = size_t(std::min<uint64_t>(end - off, p.size()));
      const size_t n = x->readSome(off, p.data(), want);
      if (n != want || y->readSome(off, q.data(), n) != n || std::memcmp(p.data(), q.data(), n) != 0) {
        differ = true;
        return;
      }
      off += n;
    }
  };
  const size_t ranges = size_t((size + kCompareRange - 1) / kCompareRange);
  if (ranges <= 1) compareRange(0, size);
  else
    parallelFor(ranges, threadsUpTo(kCompareThreads), [&](size_t k) {
      compareRange(k * kCompareRange, std::min<uint64_t>(size, (k + 1) * kCompareRange));
    });
  return !differ;
}

// An entry of the old backup taken into the new one. A file becomes a
// second name of the old backup's own file (a hard link) where the file
// system allows it, a copy elsewhere: backup files are never changed in
// place (a restore copies them out, the swaps rename whole files), so the
// two names hold the same bytes for as long as both stand, and removing
// the old backup then frees nothing the new one holds.
void takeOldEntry(Files& files, const Path& old, const Path& to) {
  if (files.isDirectory(old)) copyFolder(files, old, to);
  else if (!files.hardLink(old, to)) files.copyFile(old, to);
}

// A file of baze into the new backup: shared with the old backup's copy
// when that holds the same bytes (most tables do not change from one exit
// to the next), else copied.
struct FileJob {
  Path from;
  std::optional<Path> oldCopy;
  Path to;
  uint64_t size = 0;
};

void copyOrShare(Files& files, const FileJob& job) {
  if (job.oldCopy && !files.isDirectory(*job.oldCopy) && sameBytes(files, job.from, *job.oldCopy) &&
      files.hardLink(*job.oldCopy, job.to))
    return;
  files.copyFile(job.from, job.to);
}

// The files of one folder side by side on a few threads, the largest
// first so that it does not come last: each copy waits for its own sync
// and each compare for its reads, and these waits overlap. Every file is
// its own atomic copy, so the order they end in changes nothing.
constexpr unsigned kFileThreads = 4;

// The size of a file as far as the order of the work goes (0 when it
// cannot be told: the order is only a hint, so no failure comes of it).
uint64_t sizeHint(Files& files, const Path& p) {
  try {
    return files.open(p, Access::Read)->size();
  } catch (const Failure&) {
    return 0;
  }
}

void copyOrShareAll(Files& files, std::vector<FileJob>& jobs) {
  for (FileJob& j : jobs) j.size = sizeHint(files, j.from);
  std::stable_sort(jobs.begin(), jobs.end(), [](const FileJob& a, const FileJob& b) { return a.size > b.size; });
  parallelFor(jobs.size(), threadsUpTo(kFileThreads), [&](size_t k) { copyOrShare(files, jobs[k]); });
}

std::string stemOf(const std::string& lowerName) {
  const size_t dot = lowerName.rfind('.');
  return dot == std::string::npos ? lowerName : lowerName.substr(0, dot);
}
bool isTableOrMemo(const std::string& lowerName) {
  return lowerName.ends_with(".dbf") || lowerName.ends_with(".fpt") || lowerName.ends_with(".dbt");
}

constexpr unsigned kCheckThreads = 2;

// The new backup: the old backup's entries that baze no longer has, then
// everything of baze (sub-folders merged the same way). A table of baze
// that does not open keeps its old copy, memo file and all, when there is
// one; it is named in `kept` with the reason. Temporaries that a killed
// writer left are never copied.
//
// Whether a table opens is asked on a thread of its own (it reads the
// tables, nothing else) while the files are copied, since reading a large
// table takes about as long as copying it: each table of baze is copied
// first, and one found unusable is then taken out of the new folder again,
// its memo too, and its old copy put in its place. The folder ends as if
// the checks had come first.
void buildInto(Files& files, const Path* oldDir, const Path& current, const Path& out,
               std::vector<std::string>& kept) {
  files.createDirectories(out);
  std::vector<std::string> names;
  for (const std::string& n : files.list(current))
    if (!isStaleTemporaryName(n)) names.push_back(n);
  std::set<std::string> now;
  std::vector<std::string> checked;  // the tables of baze that have an old copy, in names' order
  for (const std::string& n : names) {
    const std::string low = lowered(n);
    now.insert(low);
    if (!oldDir || !low.ends_with(".dbf") || files.isDirectory(current / n)) continue;
    const std::optional<Path> old = files.find(*oldDir, n);
    if (!old || files.isDirectory(*old)) continue;
    checked.push_back(n);
  }
  std::future<std::vector<std::string>> verdicts;
  if (!checked.empty())
    verdicts = std::async(std::launch::async, [&files, &current, &checked] {
      // Two tables at a time, the largest first: the match table alone
      // takes most of the time, the others go beside it.
      std::vector<size_t> order(checked.size());
      std::vector<uint64_t> sizes;
      for (size_t i = 0; i < checked.size(); ++i) order[i] = i, sizes.push_back(sizeHint(files, current / checked[i]));
      std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a] > sizes[b]; });
      std::vector<std::string> why(checked.size());
      parallelFor(order.size(), threadsUpTo(kCheckThreads), [&](size_t k) {
        why[order[k]] = settings::whyTableUnusable(files, current / checked[order[k]]);
      });
      return why;
    });
  if (oldDir)
    for (const std::string& n : files.list(*oldDir))
      if (!isStaleTemporaryName(n) && !now.count(lowered(n))) takeOldEntry(files, *oldDir / n, out / n);
  // This folder's reasons come before those of its sub-folders.
  std::vector<std::string> deeper;
  std::set<std::string> bad;
  auto replacedByOld = [&](const std::string& low) { return isTableOrMemo(low) && bad.count(stemOf(low)); };
  auto copyFolderFrom = [&](const std::string& n) {
    std::optional<Path> sub;
    if (oldDir)
      if (auto found = files.find(*oldDir, n); found && files.isDirectory(*found)) sub = *found;
    buildInto(files, sub ? &*sub : nullptr, current / n, out / n, deeper);
  };
  // A folder named like a table or memo waits for the verdicts, as it is
  // left out with a table found unusable.
  std::vector<std::string> waiting, folders;
  std::vector<FileJob> jobs;
  for (const std::string& n : names) {
    if (!files.isDirectory(current / n))
      jobs.push_back({current / n, oldDir ? files.find(*oldDir, n) : std::nullopt, out / n});
    else if (verdicts.valid() && isTableOrMemo(lowered(n)))
      waiting.push_back(n);
    else
      folders.push_back(n);
  }
  copyOrShareAll(files, jobs);
  for (const std::string& n : folders) copyFolderFrom(n);
  if (verdicts.valid()) {
    const std::vector<std::string> why = verdicts.get();
    for (size_t i = 0; i < checked.size(); ++i)
      if (!why[i].empty()) {
        bad.insert(stemOf(lowered(checked[i])));
        kept.push_back(checked[i] + ": " + why[i]);
      }
    for (const std::string& n : names)
      if (replacedByOld(lowered(n)) && !files.isDirectory(current / n)) files.remove(out / n);
    for (const std::string& n : waiting)
      if (!replacedByOld(lowered(n))) copyFolderFrom(n);
    if (!bad.empty())
      for (const std::string& n : files.list(*oldDir)) {
        const std::string low = lowered(n);
        if (!isStaleTemporaryName(n) && now.count(low) && replacedByOld(low)) takeOldEntry(files, *oldDir / n, out / n);
      }
  }
  kept.insert(kept.end(), deeper.begin(), deeper.end());
  // The links are new names in this folder: durable with it.
  files.syncDirectory(out);
}

std::string reasonOf(const std::exception& e) { return e.what(); }

}  // namespace

void copyFolder(Files& files, const Path& from, const Path& to) {
  files.createDirectories(to);
  for (const std::string& n : files.list(from)) copyEntry(files, from / n, to / n);
}

namespace {

// The old backup removed once the new one stands: its files on a few
// threads, the largest first, since a file system that frees (or
// discards) a large file's blocks makes each removal wait; then the rest.
void removeOldBackup(Files& files, const Path& dir) {
  std::vector<std::pair<uint64_t, Path>> plain;
  for (const std::string& n : files.list(dir))
    if (!files.isDirectory(dir / n)) plain.emplace_back(sizeHint(files, dir / n), dir / n);
  std::stable_sort(plain.begin(), plain.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  parallelFor(plain.size(), threadsUpTo(kFileThreads), [&](size_t k) { files.remove(plain[k].second); });
  files.removeAll(dir);
}

}  // namespace

void recoverBackup(Files& files, const Folders& f) {
  const Path bak = f.bazeBak;
  if (files.exists(building(f))) files.removeAll(building(f));
  if (files.isDirectory(ready(f))) {
    if (files.isDirectory(bak)) {
      if (files.exists(previous(f))) files.removeAll(previous(f));
      files.rename(bak, previous(f));
    }
    files.rename(ready(f), bak);
    files.syncDirectory(f.work);
  }
  if (files.isDirectory(previous(f))) {
    if (files.isDirectory(bak)) removeOldBackup(files, previous(f));
    else files.rename(previous(f), bak);
    files.syncDirectory(f.work);
  }
}

BackupResult backupData(Files& files, const Folders& f) {
  BackupResult result;
  try {
    recoverBackup(files, f);
    const bool hadBackup = files.isDirectory(f.bazeBak);
    buildInto(files, hadBackup ? &f.bazeBak : nullptr, f.baze, building(f), result.kept);
    files.syncDirectory(building(f));
  } catch (const std::exception& e) {
    try {
      files.removeAll(building(f));
    } catch (const std::exception&) {
    }
    result.ok = false;
    result.message = "The copy of your data into baze_bak could not be made (" + reasonOf(e) + ").";
    // Said only of a backup there is: the first exit of an installation
    // has none to keep.
    if (hasBackup(files, f)) result.message += " The previous backup was kept.";
    return result;
  }
  try {
    files.rename(building(f), ready(f));
    files.syncDirectory(f.work);
    recoverBackup(files, f);
  } catch (const std::exception& e) {
    result.ok = false;
    result.message = "The new copy of your data could not replace the old one in baze_bak (" + reasonOf(e) +
                     "). The next start finishes the swap.";
  }
  return result;
}

// ---- set aside and restore ----

std::string asideName(const DateTime& now) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "_%02d%02d%02d", now.hour() % 100, now.minute(), now.second());
  return std::string(kAsidePrefix) + now.date.toDbf() + buf;
}

std::vector<Path> asideFolders(Files& files, const Folders& f) {
  std::vector<std::string> names;
  for (const std::string& n : files.list(f.work))
    if (n.rfind(kAsidePrefix, 0) == 0 && !n.ends_with(kPartSuffix) && files.isDirectory(f.work / n))
      names.push_back(n);
  // The names carry the date and time, so their order is the age order; a
  // second folder within the same second carries "-2", which sorts after.
  std::sort(names.begin(), names.end(), std::greater<>());
  std::vector<Path> out;
  for (const std::string& n : names) out.push_back(f.work / n);
  return out;
}

Path freshAsideFolder(Files& files, const Folders& f, const DateTime& now) {
  std::string name = asideName(now);
  for (int k = 2; files.exists(f.work / name); ++k) name = asideName(now) + "-" + std::to_string(k);
  return f.work / name;
}

void pruneAsideFolders(Files& files, const Folders& f) {
  try {
    std::vector<Path> all = asideFolders(files, f);
    for (size_t i = kAsidesKept; i < all.size(); ++i) files.removeAll(all[i]);
    // The remains of the copies older versions made.
    for (const std::string& n : files.list(f.work))
      if (n.rfind(kAsidePrefix, 0) == 0 && n.ends_with(kPartSuffix)) files.removeAll(f.work / n);
  } catch (const std::exception&) {
  }
}

bool hasBackup(Files& files, const Folders& f) {
  return files.isDirectory(f.bazeBak) && !files.list(f.bazeBak).empty();
}

RestoreResult restoreBackup(Files& files, const Folders& f, const Path& aside, const std::vector<std::string>& keep) {
  RestoreResult r;
  recoverBackup(files, f);
  if (!hasBackup(files, f)) return r;
  std::set<std::string> kept;
  for (const std::string& k : keep) kept.insert(lowered(k));
  try {
    FileSwap swap(files, f.baze, {.aside = aside, .keepAside = true});
    for (const std::string& n : files.list(f.bazeBak)) {
      // The spelling baze has, for a name that differs only in case.
      const std::optional<Path> found = files.find(f.baze, n);
      const std::string name = found ? found->filename().string() : n;
      if (kept.count(lowered(n)) && found) continue;
      const Path from = f.bazeBak / n;
      if (files.isDirectory(from))
        copyFolder(files, from, swap.stage(name));
      else
        files.copyFile(from, swap.stage(name));
    }
    swap.commit();
    r.files = int(swap.names().size());
    r.restored = true;
  } catch (const std::exception& e) {
    r.message = std::string("Your data could not be put back from baze_bak (") + e.what() +
                "). They stay as they were at the error.";
    return r;
  }
  pruneAsideFolders(files, f);
  return r;
}

}  // namespace zelkor::app
