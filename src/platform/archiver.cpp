// 7z archives over libarchive.
//
//  1. add() never writes into the archive it reads: the new archive goes to
//     an AtomicFile beside it (old entries copied, same-name entries left
//     out, new files after them) and replaces the old one only when
//     libarchive closed it without error.
//  2. Entry names are untrusted. Backslashes count as separators; a name
//     that safepath refuses, a link, a device or a fifo is never written.
//     Only expected names are written, under the caller's spelling, inside
//     a staging folder that did not exist before, so nothing in it can be a
//     planted link.
//  3. Sizes are untrusted too: an entry's stored size is checked against the
//     limits and the free space before its data are read, and the bytes
//     that actually come out are counted against the same limits as they
//     are written.
//  4. An entry whose data do not check (its checksum) is a failure: none of
//     it is extracted, and an archive holding it is not rewritten.
//  5. Extraction reads the usual shape of archive (sevenzip.h) on several
//     threads and any other the plain way; both hand the same entries and
//     bytes to the same checks, and either reports a damaged entry so.

#include "platform/archiver.h"
#include "platform/text.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "platform/failure.h"
#include "platform/parallel.h"
#include "platform/safepath.h"
#include "platform/sevenzip.h"

namespace zelkor {

namespace {

using text::lower;

std::string slashes(std::string s) {
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

std::string entryName(archive_entry* e) {
  const char* n = archive_entry_pathname_utf8(e);
  if (!n) n = archive_entry_pathname(e);
  std::string name = slashes(n ? n : "");
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  return name;
}

std::string baseName(const std::string& name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

ArchiveEntry::Kind kindOf(archive_entry* e) {
  if (archive_entry_hardlink(e) || archive_entry_symlink(e)) return ArchiveEntry::Kind::Link;
  switch (archive_entry_filetype(e)) {
    case AE_IFREG: return ArchiveEntry::Kind::File;
    case AE_IFDIR: return ArchiveEntry::Kind::Directory;
    case AE_IFLNK: return ArchiveEntry::Kind::Link;
    default: return ArchiveEntry::Kind::Other;
  }
}

[[noreturn]] void failArchive(archive* a, const Path& path, const char* what) {
  const char* msg = a ? archive_error_string(a) : nullptr;
  throw Failure(err::General, std::string(what) + " " + path.string() + ": " + (msg ? msg : "unknown error"));
}

std::string damagedEntry(const std::string& entry, const Path& archive, const std::string& why) {
  return "The entry " + printableName(entry) + " of the archive " + printableName(archive.filename().string()) +
         " is damaged (" + printableName(why) + ").";
}

class Reader {
 public:
  Reader(Files& files, const Path& path) : path_(path) {
    if (!files.exists(path)) throw Failure(err::FileMissing, "The archive " + path.string() + " does not exist.");
    a_ = archive_read_new();
    archive_read_support_format_7zip(a_);
    if (archive_read_open_filename(a_, path.c_str(), 1 << 16) != ARCHIVE_OK) failArchive(a_, path, "Cannot open the archive");
  }
  ~Reader() { archive_read_free(a_); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  archive* get() { return a_; }
  // The next entry, or null at the end.
  archive_entry* next() {
    archive_entry* e = nullptr;
    int r = archive_read_next_header(a_, &e);
    if (r == ARCHIVE_EOF) return nullptr;
    if (r < ARCHIVE_WARN) failArchive(a_, path_, "Cannot read the archive");
    return e;
  }
  // Hands the current entry's data to `sink` in chunks. A warning on the
  // data is a damaged entry: libarchive reports a wrong checksum so, on its
  // last block, after the sink took the others, so the caller must use
  // nothing of the entry when this throws.
  template <class Sink>
  void data(const std::string& entry, Sink&& sink) {
    const void* buf = nullptr;
    size_t n = 0;
    la_int64_t off = 0;
    for (;;) {
      int r = archive_read_data_block(a_, &buf, &n, &off);
      if (r == ARCHIVE_EOF) return;
      if (r == ARCHIVE_WARN) {
        const char* msg = archive_error_string(a_);
        throw Failure(err::General, damagedEntry(entry, path_, msg ? msg : "a warning"));
      }
      if (r < ARCHIVE_WARN) failArchive(a_, path_, "Cannot read the archive");
      sink(uint64_t(off), buf, n);
    }
  }

 private:
  Path path_;
  archive* a_ = nullptr;
};

la_ssize_t writeToAtomic(archive* a, void* ctx, const void* buf, size_t n) {
  try {
    static_cast<AtomicFile*>(ctx)->write(std::string_view(static_cast<const char*>(buf), n));
    return la_ssize_t(n);
  } catch (const std::exception& e) {
    archive_set_error(a, EIO, "%s", e.what());
    return -1;
  }
}

struct Writer {
  archive* a = archive_write_new();
  ~Writer() { archive_write_free(a); }
};

// Removes a folder on every way out unless released.
class FolderGuard {
 public:
  FolderGuard(Files& files, Path dir) : files_(files), dir_(std::move(dir)) {}
  ~FolderGuard() {
    if (armed_) {
      try {
        files_.removeAll(dir_);
      } catch (...) {
      }
    }
  }
  void release() { armed_ = false; }

 private:
  Files& files_;
  Path dir_;
  bool armed_ = true;
};

// The entries of an archive one after another with their data, read the
// plain way or the quick way.
class EntrySource {
 public:
  struct Info {
    std::string name;
    ArchiveEntry::Kind kind = ArchiveEntry::Kind::File;
    uint64_t stated = 0;  // the size the archive states
  };
  using Sink = std::function<void(uint64_t, const void*, size_t)>;
  virtual ~EntrySource() = default;
  virtual bool next(Info& info) = 0;
  // The data of the entry next() gave last.
  virtual void data(const std::string& name, const Sink& sink) = 0;
};

class PlainEntries : public EntrySource {
 public:
  PlainEntries(Files& files, const Path& path) : r_(files, path) {}
  bool next(Info& info) override {
    archive_entry* e = r_.next();
    if (!e) return false;
    info.name = entryName(e);
    info.kind = kindOf(e);
    info.stated = archive_entry_size_is_set(e) ? uint64_t(archive_entry_size(e)) : 0;
    return true;
  }
  void data(const std::string& name, const Sink& sink) override { r_.data(name, sink); }

 private:
  Reader r_;
};

class QuickEntries : public EntrySource {
 public:
  QuickEntries(const Path& path, std::unique_ptr<File> file, std::unique_ptr<File::View> view,
               sevenzip::Layout layout, unsigned threads)
      : path_(path),
        file_(std::move(file)),
        view_(std::move(view)),
        layout_(std::move(layout)),
        decoder_(view_->bytes(), layout_, threads) {}
  bool next(Info& info) override {
    if (++at_ >= layout_.entries.size()) return false;
    const sevenzip::Entry& e = layout_.entries[at_];
    std::string name = slashes(e.name);
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    info.name = std::move(name);
    info.kind = e.directory ? ArchiveEntry::Kind::Directory : ArchiveEntry::Kind::File;
    info.stated = e.size;
    return true;
  }
  void data(const std::string& name, const Sink& sink) override {
    try {
      decoder_.entryData(at_, sink);
    } catch (const std::runtime_error& e) {
      throw Failure(err::General, damagedEntry(name, path_, e.what()));
    }
  }

 private:
  Path path_;
  std::unique_ptr<File> file_;
  std::unique_ptr<File::View> view_;
  sevenzip::Layout layout_;
  sevenzip::ParallelDecoder decoder_;
  size_t at_ = size_t(-1);
};

std::unique_ptr<EntrySource> openEntries(Files& files, const Path& path, unsigned threads) {
  if (threads != kPlainDecode && files.exists(path) && !files.isDirectory(path)) {
    auto file = files.open(path, Access::Read);
    auto view = file->view();
    if (std::optional<sevenzip::Layout> layout = view ? sevenzip::readLayout(view->bytes()) : std::nullopt)
      return std::make_unique<QuickEntries>(path, std::move(file), std::move(view), std::move(*layout), threads);
  }
  return std::make_unique<PlainEntries>(files, path);
}

}  // namespace

// Every core but one, which the window keeps for its turns: an Apply or a
// restore is all the program does meanwhile.
unsigned defaultDecodeThreads() { return std::max(1u, threadsUpTo(64) - 1); }

Archiver::Archiver(Files& files, unsigned decodeThreads) : files_(files), decodeThreads_(decodeThreads) {}

Archiver::~Archiver() = default;

std::vector<std::string> Archiver::add(const Path& archivePath, const Path& base,
                                       const std::vector<std::string>& relativePaths) {
  // The files to add, each once (the last mention wins), keyed without case.
  std::vector<std::string> names;
  std::map<std::string, size_t> byKey;
  for (const std::string& rel : relativePaths) {
    std::string name = safeRelativePath(rel);
    Path p = base / name;
    if (!files_.exists(p) || files_.isDirectory(p)) continue;
    auto [it, fresh] = byKey.emplace(lower(name), names.size());
    if (fresh)
      names.push_back(name);
    else
      names[it->second] = name;
  }
  if (names.empty()) return {};

  AtomicFile out(files_, archivePath);
  Writer w;
  archive_write_set_format_7zip(w.a);
  // The fast level: the tables archived here are small and the user waits
  // for them; the files stay readable by any 7z program.
  archive_write_set_format_option(w.a, "7zip", "compression-level", "1");
  // Written through callbacks, libarchive would pad the file to 10 KB
  // blocks; a 7z file must end where its header ends.
  archive_write_set_bytes_in_last_block(w.a, 1);
  if (archive_write_open2(w.a, &out, nullptr, &writeToAtomic, nullptr, nullptr) != ARCHIVE_OK)
    failArchive(w.a, archivePath, "Cannot write the archive");

  auto putData = [&](const void* buf, size_t n) {
    if (n && archive_write_data(w.a, buf, n) < 0) failArchive(w.a, archivePath, "Cannot write the archive");
  };

  if (files_.exists(archivePath)) {
    Reader old(files_, archivePath);
    while (archive_entry* e = old.next()) {
      if (byKey.count(lower(entryName(e)))) continue;
      if (archive_write_header(w.a, e) < ARCHIVE_WARN) failArchive(w.a, archivePath, "Cannot write the archive");
      // 7z data blocks come in order; holes of sparse entries are not kept.
      old.data(entryName(e), [&](uint64_t, const void* buf, size_t n) { putData(buf, n); });
    }
  }

  std::vector<char> buf(1 << 20);
  for (const std::string& name : names) {
    Path p = base / name;
    auto in = files_.open(p, Access::Read);
    uint64_t size = in->size();
    struct stat st {};
    time_t mtime = ::stat(p.c_str(), &st) == 0 ? st.st_mtime : 0;

    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname_utf8(e, name.c_str());
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0644);
    archive_entry_set_size(e, la_int64_t(size));
    archive_entry_set_mtime(e, mtime, 0);
    int r = archive_write_header(w.a, e);
    archive_entry_free(e);
    if (r < ARCHIVE_WARN) failArchive(w.a, archivePath, "Cannot write the archive");
    uint64_t off = 0;
    while (off < size) {
      size_t n = in->readSome(off, buf.data(), buf.size());
      if (n == 0) throw Failure(err::General, "The file " + p.string() + " shrank while it was archived.");
      putData(buf.data(), n);
      off += n;
    }
  }
  if (archive_write_close(w.a) != ARCHIVE_OK) failArchive(w.a, archivePath, "Cannot write the archive");
  out.commit();
  return names;
}

std::vector<ArchiveEntry> Archiver::list(const Path& archivePath) {
  Reader r(files_, archivePath);
  std::vector<ArchiveEntry> entries;
  while (archive_entry* e = r.next()) {
    ArchiveEntry entry;
    entry.name = entryName(e);
    entry.kind = kindOf(e);
    entry.size = archive_entry_size_is_set(e) ? uint64_t(archive_entry_size(e)) : 0;
    entries.push_back(std::move(entry));
  }
  return entries;
}

namespace {
std::string megabytes(uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }
}  // namespace

ExtractResult Archiver::stage(const Path& archivePath, const Path& staging, ExtractMode mode,
                              const std::vector<std::string>& expected, const ExtractLimits& limits,
                              StagedFiles staged) {
  const bool durable = staged == StagedFiles::Durable;
  // Our own expected names must be safe too; keyed without case.
  std::map<std::string, std::string> wanted;
  std::vector<std::string> order;
  for (const std::string& name : expected) {
    std::string safe = mode == ExtractMode::Flat ? safePlainName(name) : safeRelativePath(name);
    if (wanted.emplace(lower(safe), safe).second) order.push_back(safe);
  }

  if (files_.exists(staging))
    throw Failure(err::InvalidArgument, "The folder " + staging.string() + " for extracting already exists.");
  std::unique_ptr<EntrySource> source = openEntries(files_, archivePath, decodeThreads_);
  files_.createDirectories(staging);
  FolderGuard guard(files_, staging);

  ExtractResult result;
  std::set<std::string> written;
  const uint64_t entryCap = limits.entryKb * 1024u, totalCap = limits.totalKb * 1024u,
                 reserve = limits.reserveKb * 1024u;
  uint64_t total = 0;  // bytes written so far
  auto tooLarge = [&](const std::string& name, uint64_t bytes) -> std::string {
    if (bytes > entryCap)
      return "The entry " + printableName(name) + " of the archive " + archivePath.filename().string() +
             " holds more than " + megabytes(entryCap) + ", more than any file it should hold; nothing was extracted.";
    if (total + bytes > totalCap)
      return "The archive " + archivePath.filename().string() + " holds more than " + megabytes(totalCap) +
             " in all, more than it should; nothing was extracted.";
    return {};
  };
  for (EntrySource::Info info; source->next(info);) {
    const std::string& name = info.name;
    const ArchiveEntry::Kind kind = info.kind;
    if (kind == ArchiveEntry::Kind::Directory) continue;
    if (kind != ArchiveEntry::Kind::File || !unsafeReason(name).empty()) {
      result.refused.push_back(printableName(name));
      continue;
    }
    auto it = wanted.find(lower(mode == ExtractMode::Flat ? baseName(name) : name));
    if (it == wanted.end()) {
      result.skipped.push_back(name);
      continue;
    }
    const uint64_t stated = info.stated;
    if (std::string why = tooLarge(name, stated); !why.empty()) throw Failure(err::General, why);
    const uint64_t free = files_.freeSpace(staging);
    if (free < reserve || free - reserve < stated)
      throw Failure(err::General, "There is not enough free space on the disk of " + staging.parent_path().string() +
                                      " to extract " + printableName(name) + " (" + megabytes(stated) + " needed, " +
                                      megabytes(free) + " free); nothing was extracted.");
    Path out = staging / it->second;
    files_.createDirectories(out.parent_path());
    auto file = files_.open(out, Access::Create);
    uint64_t end = 0, handed = 0;
    source->data(name, [&](uint64_t off, const void* buf, size_t n) {
      const uint64_t reach = std::max(end, off + n);
      if (std::string why = tooLarge(name, reach); !why.empty()) throw Failure(err::General, why);
      file->write(off, buf, n);
      end = reach;
      // Handed to the writeback every few megabytes as they are written,
      // so that the sync below waits for the last ones only.
      if (durable && end - handed >= (uint64_t(8) << 20)) {
        file->startWriteback(handed, end - handed);
        handed = end;
      }
    });
    file->truncate(end);
    if (durable) file->sync();
    total += end;
    written.insert(it->second);
  }
  for (const std::string& name : order) {
    if (written.count(name))
      result.written.push_back(name);
    else
      result.missing.push_back(name);
  }
  guard.release();
  return result;
}

ExtractResult Archiver::extract(const Path& archivePath, const Path& dest, ExtractMode mode,
                                const std::vector<std::string>& expected, const ExtractLimits& limits) {
  files_.createDirectories(dest);
  Path staging = temporaryBeside(dest / "extract");
  ExtractResult result = stage(archivePath, staging, mode, expected, limits);
  FolderGuard guard(files_, staging);
  for (const std::string& name : result.written) {
    Path target = dest / name;
    files_.createDirectories(target.parent_path());
    files_.rename(staging / name, target);
  }
  for (const std::string& name : result.written) {
    Path dir = (dest / name).parent_path();
    files_.syncDirectory(dir);
  }
  return result;
}

}  // namespace zelkor
