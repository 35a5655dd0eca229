// File system service.
//
// Invariants of replacing files:
//  1. A whole file is replaced only by renaming a complete, synced
//     temporary file over it (AtomicFile).
//  2. Files that belong together (a table and its memo) are replaced
//     through AtomicGroup: after its marker exists every rename it lists
//     is finished, by commit() or, after a crash, by recover().
//  3. A temporary file that was not committed is removed by its owner's
//     destructor; a crash may leave one behind under a name no reader opens.
//  4. A marker is trusted only as far as our own writers make it: bare
//     names of its folder, members of its own group (or of a set whose
//     own marker points back at it), temporaries named as temporaryBeside()
//     names them, no links. Any other marker is refused whole, with
//     nothing changed.
//  5. A recovery renames first; a removal comes only after, and only when
//     the caller says the set as renamed does without the file. A reader
//     that may not write changes nothing: it reads the set as the recovery
//     would leave it (AtomicGroup::pending).
//  6. The temporaries a marker names outlive the sweep of stale ones.

#include "platform/files.h"
#include "platform/text.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <future>
#include <map>
#include <random>
#include <set>

#include "platform/failure.h"
#include "platform/parallel.h"
#include "platform/safepath.h"
#include "platform/writeback.h"

namespace zelkor {

namespace {

[[noreturn]] void fail(int number, const std::string& what, const Path& path, int e) {
  throw Failure(number, what + " " + path.string() + ": " + std::strerror(e));
}

int errnoNumber(int e) {
  switch (e) {
    case ENOENT: case ENOTDIR: return err::FileMissing;
    case EACCES: case EPERM: case EROFS: return err::AccessDenied;
    case EWOULDBLOCK: return err::FileInUse;
    case ENOSPC: case EDQUOT: return err::DiskFull;
    default: return err::General;
  }
}

class MappedView : public File::View {
 public:
  MappedView(void* data, size_t n) : data_(data), n_(n) {}
  ~MappedView() override {
    if (data_) munmap(data_, n_);
  }
  std::span<const char> bytes() const override { return {static_cast<const char*>(data_), n_}; }
  void release(uint64_t off, uint64_t n) override {
    // Whole pages inside the range only: the pages at its ends may still
    // be read for the neighbouring ranges.
    const uint64_t page = uint64_t(sysconf(_SC_PAGESIZE));
    uint64_t begin = (off + page - 1) / page * page;
    uint64_t end = std::min<uint64_t>(off + n, n_) / page * page;
    if (end > begin) madvise(static_cast<char*>(data_) + begin, end - begin, MADV_DONTNEED);
  }

 private:
  void* data_;
  size_t n_;
};

class BufferView : public File::View {
 public:
  explicit BufferView(std::string bytes) : bytes_(std::move(bytes)) {}
  std::span<const char> bytes() const override { return {bytes_.data(), bytes_.size()}; }

 private:
  std::string bytes_;
};

// Starts putting bytes [off, off + n) of a file on the disk. A hint only:
// the sync that follows tells of any failure.
void beginWriteback(int fd, uint64_t off, uint64_t n) {
#ifdef SYNC_FILE_RANGE_WRITE
  (void)::sync_file_range(fd, off_t(off), off_t(n), SYNC_FILE_RANGE_WRITE);
#else
  (void)fd, (void)off, (void)n;
#endif
}

class PosixFile : public File {
 public:
  PosixFile(int fd, Path path)
      : fd_(fd),
        path_(std::move(path)),
        writeback_([fd](uint64_t off, uint64_t n) { beginWriteback(fd, off, n); },
                   [fd] { return ::fdatasync(fd) == 0 ? 0 : errno; }) {}
  ~PosixFile() override {
    (void)writeback_.settle();  // before the descriptor goes
    ::close(fd_);
  }

  const Path& path() const override { return path_; }

  uint64_t size() override {
    struct stat st;
    if (fstat(fd_, &st) != 0) fail(errnoNumber(errno), "Cannot read the size of", path_, errno);
    return uint64_t(st.st_size);
  }

  void read(uint64_t off, void* buf, size_t n) override {
    if (readSome(off, buf, n) != n)
      throw Failure(err::TableCorrupted, "Unexpected end of file " + path_.string());
  }

  size_t readSome(uint64_t off, void* buf, size_t n) override {
    size_t done = 0;
    while (done < n) {
      ssize_t r = ::pread(fd_, static_cast<char*>(buf) + done, n - done, off_t(off + done));
      if (r < 0) {
        if (errno == EINTR) continue;
        fail(errnoNumber(errno), "Cannot read", path_, errno);
      }
      if (r == 0) break;
      done += size_t(r);
    }
    return done;
  }

  void write(uint64_t off, const void* buf, size_t n) override {
    size_t done = 0;
    while (done < n) {
      ssize_t r = ::pwrite(fd_, static_cast<const char*>(buf) + done, n - done, off_t(off + done));
      if (r < 0) {
        if (errno == EINTR) continue;
        fail(errnoNumber(errno), "Cannot write", path_, errno);
      }
      done += size_t(r);
    }
  }

  void truncate(uint64_t n) override {
    if (::ftruncate(fd_, off_t(n)) != 0) fail(errnoNumber(errno), "Cannot truncate", path_, errno);
  }

  void sync() override {
    const int early = writeback_.settle();
    if (::fdatasync(fd_) != 0) fail(errnoNumber(errno), "Cannot sync", path_, errno);
    if (early != 0) fail(errnoNumber(early), "Cannot sync", path_, early);
  }

  void startWriteback(uint64_t off, uint64_t n) override { writeback_.hand(off, n); }

  std::unique_ptr<View> view() override {
    uint64_t n = size();
    if (n == 0) return std::make_unique<BufferView>(std::string());
    void* p = mmap(nullptr, n, PROT_READ, MAP_PRIVATE, fd_, 0);
    if (p == MAP_FAILED) {
      std::string bytes(n, '\0');
      bytes.resize(readSome(0, bytes.data(), n));
      return std::make_unique<BufferView>(std::move(bytes));
    }
    madvise(p, n, MADV_SEQUENTIAL);
    return std::make_unique<MappedView>(p, n);
  }

 private:
  int fd_;
  Path path_;
  Writeback writeback_;
};

class RealFiles : public Files {
 public:
  std::unique_ptr<File> open(const Path& path, Access access, Lock lock) override {
    int flags = O_CLOEXEC;
    switch (access) {
      case Access::Read: flags |= O_RDONLY; break;
      case Access::ReadWrite: flags |= O_RDWR; break;
      case Access::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
      case Access::OpenOrCreate: flags |= O_RDWR | O_CREAT; break;
    }
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) fail(errnoNumber(errno), "Cannot open", path, errno);
    if (lock == Lock::Exclusive && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      int e = errno;
      ::close(fd);
      fail(e == EWOULDBLOCK ? err::FileInUse : errnoNumber(e), "Cannot lock", path, e);
    }
    return std::make_unique<PosixFile>(fd, path);
  }

  bool exists(const Path& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
  }

  bool isDirectory(const Path& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

  void rename(const Path& from, const Path& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0)
      fail(errnoNumber(errno), "Cannot rename " + from.string() + " to", to, errno);
  }

  void remove(const Path& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
      fail(errnoNumber(errno), "Cannot delete", path, errno);
  }

  void removeAll(const Path& path) override {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (ec) throw Failure(err::AccessDenied, "Cannot delete " + path.string() + ": " + ec.message());
  }

  void createDirectories(const Path& path) override {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw Failure(err::AccessDenied, "Cannot create the folder " + path.string() + ": " + ec.message());
  }

  std::vector<std::string> list(const Path& dir) override {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
      if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
      names.emplace_back(e->d_name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
  }

  // Only a plain file of one name is linked: a symbolic link, or a file
  // that has other names whose places are not known, is copied instead.
  bool hardLink(const Path& existing, const Path& to) override {
    struct stat st {};
    if (::lstat(existing.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return false;
    return ::link(existing.c_str(), to.c_str()) == 0;
  }

  void syncDirectory(const Path& dir) override {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
  }

  uint64_t freeSpace(const Path& dir) override {
    Path p = dir.empty() ? Path(".") : dir;
    for (;;) {
      struct statvfs st;
      if (::statvfs(p.c_str(), &st) == 0) return uint64_t(st.f_bavail) * uint64_t(st.f_frsize);
      if (!p.has_parent_path() || p.parent_path() == p) return UINT64_MAX;
      p = p.parent_path();
    }
  }
};

}  // namespace

std::unique_ptr<Files> makeRealFiles() { return std::make_unique<RealFiles>(); }

uint64_t Files::freeSpace(const Path&) { return UINT64_MAX; }

std::optional<Path> Files::find(const Path& dir, const std::string& name) {
  Path exact = dir / name;
  if (exists(exact)) return exact;
  std::string want = text::lower(name);
  for (const std::string& entry : list(dir))
    if (text::lower(entry) == want) return dir / entry;
  return std::nullopt;
}

namespace {

// Bytes [begin, end) of `src` into `out` at the same places, a megabyte at
// a time, each handed to the writeback as it is written so that the sync
// of the commit waits for the last ones only. False when the source ended
// early.
bool copyRange(File& src, File& out, uint64_t begin, uint64_t end, std::vector<char>& buf) {
  for (uint64_t off = begin; off < end;) {
    const size_t want = size_t(std::min<uint64_t>(end - off, buf.size()));
    const size_t n = src.readSome(off, buf.data(), want);
    if (n == 0) return false;
    out.write(off, buf.data(), n);
    out.startWriteback(off, n);
    off += n;
  }
  return true;
}

// A large file is copied a range at a time by a few threads, which keeps
// more writes under way at once.
constexpr uint64_t kCopyRange = uint64_t(16) << 20;
constexpr unsigned kCopyThreads = 4;

}  // namespace

void Files::copyFile(const Path& from, const Path& to) {
  auto src = open(from, Access::Read);
  AtomicFile out(*this, to);
  uint64_t off = 0;
  const uint64_t size = src->size();
  if (const size_t ranges = size_t(size / kCopyRange); ranges >= 2) {
    std::atomic<bool> shortRead{false};
    parallelFor(ranges, threadsUpTo(kCopyThreads), [&](size_t k) {
      std::vector<char> buf(1 << 20);
      if (!copyRange(*src, out.file(), k * kCopyRange, (k + 1) * kCopyRange, buf)) shortRead = true;
    });
    // A source that shrank meanwhile is copied again from its start, the
    // plain way.
    if (shortRead) out.file().truncate(0);
    else off = ranges * kCopyRange;
  }
  // The rest to the source's end, as far as it goes.
  std::vector<char> buf(1 << 20);
  (void)copyRange(*src, out.file(), off, UINT64_MAX, buf);
  out.commit();
}

std::string Files::readAll(const Path& path) {
  auto f = open(path, Access::Read);
  std::string bytes(f->size(), '\0');
  bytes.resize(f->readSome(0, bytes.data(), bytes.size()));
  return bytes;
}

void Files::writeAll(const Path& path, std::string_view bytes) {
  AtomicFile out(*this, path);
  out.write(bytes);
  out.commit();
}

Path temporaryBeside(const Path& target) {
  static std::atomic<unsigned> counter{0};
  static const unsigned salt = std::random_device{}();
  Path dir = target.parent_path();
  // Appended piece by piece: GCC 12 warns wrongly about "." + string.
  std::string name = ".";
  name += target.filename().string();
  name += ".tmp";
  name += std::to_string(::getpid());
  name += "-";
  name += std::to_string(salt % 100000);
  name += "-";
  name += std::to_string(counter++);
  return dir / name;
}

bool isStaleTemporaryName(std::string_view name) {
  // "." <name> ".tmp" <digits> "-" <digits> "-" <digits> [ "." <extension> ]
  if (name.size() < 10 || name[0] != '.') return false;
  const size_t tmp = name.rfind(".tmp");
  if (tmp == std::string_view::npos || tmp < 2) return false;
  size_t i = tmp + 4;
  for (int group = 0; group < 3; ++group) {
    const size_t start = i;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
    if (i == start) return false;
    if (group < 2) {
      if (i >= name.size() || name[i] != '-') return false;
      ++i;
    }
  }
  if (i == name.size()) return true;
  if (name[i] != '.' || i + 1 == name.size()) return false;
  for (size_t k = i + 1; k < name.size(); ++k) {
    const char c = name[k];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

namespace {
// The lines of a marker's text, empty ones left out.
std::vector<std::string> markerLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    if (end > pos) lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

// The temporaries that the markers of `dir` name: an interrupted commit
// still needs them. A marker that cannot be read spares nothing.
std::set<std::string> heldByMarkers(Files& files, const Path& dir, const std::vector<std::string>& names) {
  std::set<std::string> held;
  for (const std::string& name : names) {
    if (!name.ends_with(".swap") || files.isDirectory(dir / name)) continue;
    try {
      for (const std::string& line : markerLines(files.readAll(dir / name)))
        if (const size_t tab = line.find('\t'); line.starts_with("R ") && tab != std::string::npos)
          held.emplace(line.substr(2, tab - 2));
    } catch (const Failure&) {
    }
  }
  return held;
}
}  // namespace

int removeStaleTemporaries(Files& files, const Path& dir) {
  int n = 0;
  const std::vector<std::string> names = files.list(dir);
  const std::set<std::string> held = heldByMarkers(files, dir, names);
  for (const std::string& name : names) {
    if (!isStaleTemporaryName(name) || held.count(name) || files.isDirectory(dir / name)) continue;
    try {
      files.remove(dir / name);
      ++n;
    } catch (const Failure&) {
    }
  }
  return n;
}

std::string namingTarget(std::string text, const Path& temporary, const Path& target) {
  auto replaceAll = [&text](const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
      text.replace(pos, what.size(), with);
  };
  replaceAll(temporary.string(), target.string());
  replaceAll(temporary.filename().string(), target.filename().string());
  return text;
}

void failWritesPastTheSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

namespace {

// A temporary whose failures name the file it becomes.
class TemporaryFile : public File {
 public:
  TemporaryFile(std::unique_ptr<File> file, Path target) : file_(std::move(file)), target_(std::move(target)) {}

  const Path& path() const override { return file_->path(); }
  uint64_t size() override {
    return named([&] { return file_->size(); });
  }
  void read(uint64_t off, void* buf, size_t n) override {
    named([&] { file_->read(off, buf, n); });
  }
  size_t readSome(uint64_t off, void* buf, size_t n) override {
    return named([&] { return file_->readSome(off, buf, n); });
  }
  void write(uint64_t off, const void* buf, size_t n) override {
    named([&] { file_->write(off, buf, n); });
  }
  void truncate(uint64_t n) override {
    named([&] { file_->truncate(n); });
  }
  void sync() override {
    named([&] { file_->sync(); });
  }
  void startWriteback(uint64_t off, uint64_t n) override { file_->startWriteback(off, n); }
  std::unique_ptr<View> view() override {
    return named([&] { return file_->view(); });
  }

 private:
  template <class Step>
  auto named(Step step) -> decltype(step()) {
    try {
      return step();
    } catch (const Failure& f) {
      throw Failure(f.number(), namingTarget(f.message(), file_->path(), target_), f.statement(), f.procedure(),
                    f.kind());
    }
  }

  std::unique_ptr<File> file_;
  Path target_;
};

std::unique_ptr<File> openTemporary(Files& files, const Path& temp, const Path& target) {
  return std::make_unique<TemporaryFile>(files.open(temp, Access::Create), target);
}

}  // namespace

// ---- AtomicFile ----

AtomicFile::AtomicFile(Files& files, Path target)
    : files_(files), target_(std::move(target)), temp_(temporaryBeside(target_)) {
  file_ = openTemporary(files_, temp_, target_);
}

AtomicFile::~AtomicFile() {
  if (committed_) return;
  file_.reset();
  try {
    files_.remove(temp_);
  } catch (...) {
  }
}

void AtomicFile::write(std::string_view bytes) {
  file_->write(end_, bytes.data(), bytes.size());
  end_ += bytes.size();
}

void AtomicFile::commit() {
  file_->sync();
  file_.reset();
  files_.rename(temp_, target_);
  committed_ = true;
  files_.syncDirectory(target_.parent_path().empty() ? Path(".") : target_.parent_path());
}

// ---- AtomicGroup ----

AtomicGroup::AtomicGroup(Files& files, Path marker) : files_(files), marker_(std::move(marker)) {}

AtomicGroup::~AtomicGroup() {
  if (committed_) return;
  for (Entry& e : entries_) {
    e.file.reset();
    try {
      files_.remove(e.temp);
    } catch (...) {
    }
  }
}

File& AtomicGroup::add(const Path& target) {
  Entry e{target, temporaryBeside(target), nullptr};
  e.file = openTemporary(files_, e.temp, target);
  entries_.push_back(std::move(e));
  return *entries_.back().file;
}

void AtomicGroup::removeOnCommit(const Path& target) { removals_.push_back(target); }

void AtomicGroup::cover(const Path& marker) {
  if (marker != marker_ && std::find(covers_.begin(), covers_.end(), marker) == covers_.end())
    covers_.push_back(marker);
}

namespace {
// Marker lines: "R <temp>\t<target>" renames, "D <target>" removals,
// "C <marker>" the markers of the other sets the group covers. Names are
// bare file names of the marker's folder, where every member lies. The
// marker of a covered set holds the one line "G <marker>", naming the
// group's marker.
std::string markerText(const std::vector<std::pair<Path, Path>>& renames, const std::vector<Path>& removals,
                       const std::vector<Path>& covers) {
  std::string text;
  for (const auto& [temp, target] : renames)
    text += "R " + temp.filename().string() + "\t" + target.filename().string() + "\n";
  for (const Path& p : removals) text += "D " + p.filename().string() + "\n";
  for (const Path& p : covers) text += "C " + p.filename().string() + "\n";
  return text;
}

std::string pointerText(const Path& marker) { return "G " + marker.filename().string() + "\n"; }

struct MarkerStep {
  bool rename = false;
  std::string temp, target;  // bare names; temp only for a rename
  std::string table;         // for a removal: the table of its set
};

struct MarkerSteps {
  std::vector<MarkerStep> steps;
  std::vector<std::string> covers;  // the covered sets' markers
  std::string group;                // a covered set's marker: the group's marker
};

// The part of a name before its last dot, in lower case.
std::string stemOf(const std::string& name) { return text::lower(name.substr(0, name.rfind('.'))); }

bool bareName(const std::string& n) {
  if (n.empty() || n == "." || n == "..") return false;
  for (unsigned char c : n)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  return true;
}

// The name temporaryBeside() gives a temporary file for `target`.
bool temporaryOf(const std::string& temp, const std::string& target) {
  const std::string head = "." + target + ".tmp";
  if (temp.size() <= head.size() || temp.compare(0, head.size(), head) != 0) return false;
  return temp.find_first_not_of("0123456789-", head.size()) == std::string::npos;
}

// A plain file, or nothing: never a link, whose rename or removal would
// reach what it points at once it stands under a table's name.
bool plainOrAbsent(const Path& p) {
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  return S_ISREG(st.st_mode);
}

constexpr std::string_view kSwap = ".swap";

// "t.dbf" for the marker "t.dbf.swap".
std::string setOf(const std::string& markerName) {
  std::string own = markerName;
  if (own.size() > kSwap.size() && own.ends_with(kSwap)) own.resize(own.size() - kSwap.size());
  return own;
}

// The steps of a marker, checked: every name a bare file name of the
// marker's folder, every member of the marker's own set (the stem of the
// name before ".swap": "t.dbf.swap" holds t.dbf and its memo t.fpt) or of
// a set it covers whose own marker points back at it, every temporary
// named as our writers name them, a removal only beside the rename of its
// set's table, and no link anywhere. Anything else is refused whole,
// before any step is taken. A covered set's marker holds only the name of
// its group's marker.
MarkerSteps checkedSteps(Files& files, const std::string& text, const Path& marker) {
  const std::string ownName = marker.filename().string();
  const Path dir = marker.parent_path();
  // Names from the file are quoted as printable text: a planted one may
  // carry control characters into the log and the dialogs.
  auto refuse = [&](const std::string& why) {
    throw Failure(err::TableCorrupted, "The recovery file " + printableName(marker.string()) + " was not used: " +
                                           why + ". Nothing was changed; remove it once the table is checked.");
  };
  auto quoted = [](const std::string& name) { return "\"" + printableName(name) + "\""; };
  auto markerName = [&](const std::string& name) {
    if (!bareName(name) || name.size() <= kSwap.size() || !name.ends_with(kSwap) ||
        text::lower(name) == text::lower(ownName))
      refuse(quoted(name) + " is not the recovery file of another table of its folder");
    if (!plainOrAbsent(dir / name)) refuse(quoted(name) + " is not a plain file");
  };
  const std::vector<std::string> lines = markerLines(text);
  MarkerSteps out;
  if (!lines.empty() && lines[0].compare(0, 2, "G ") == 0) {
    if (lines.size() != 1) refuse("it names its group and has steps of its own");
    out.group = lines[0].substr(2);
    markerName(out.group);
    return out;
  }
  // The sets the marker may touch: its own, then each it covers.
  std::map<std::string, std::string> sets = {{stemOf(setOf(ownName)), setOf(ownName)}};
  for (const std::string& line : lines)
    if (line.compare(0, 2, "C ") == 0) {
      const std::string cover = line.substr(2);
      markerName(cover);
      if (!files.exists(dir / cover) || files.readAll(dir / cover) != pointerText(marker))
        refuse(quoted(cover) + " does not name it as its group");
      sets[stemOf(setOf(cover))] = setOf(cover);
      out.covers.push_back(cover);
    }
  auto member = [&](const std::string& name) {
    if (!bareName(name)) refuse(quoted(name) + " is not a file name of its folder");
    if (!sets.count(stemOf(name))) refuse(quoted(name) + " does not belong to " + printableName(setOf(ownName)));
    if (!plainOrAbsent(dir / name)) refuse(quoted(name) + " is not a plain file");
  };
  for (const std::string& line : lines) {
    MarkerStep step;
    if (line.compare(0, 2, "R ") == 0) {
      size_t tab = line.find('\t');
      if (tab == std::string::npos) refuse("a line is not a rename");
      step.rename = true;
      step.temp = line.substr(2, tab - 2);
      step.target = line.substr(tab + 1);
      member(step.target);
      if (!bareName(step.temp) || !temporaryOf(step.temp, step.target))
        refuse(quoted(step.temp) + " is not a temporary file of " + printableName(step.target));
      if (!plainOrAbsent(dir / step.temp)) refuse(quoted(step.temp) + " is not a plain file");
    } else if (line.compare(0, 2, "D ") == 0) {
      step.target = line.substr(2);
      member(step.target);
      step.table = sets[stemOf(step.target)];
      // Our writers remove only a memo file of another layout, never the
      // table a set stands for.
      if (text::lower(step.target) == text::lower(step.table)) refuse(quoted(step.target) + " is the table itself");
    } else if (line.compare(0, 2, "C ") == 0) {
      continue;
    } else {
      refuse("a line is neither a rename nor a removal");
    }
    out.steps.push_back(std::move(step));
  }
  // A memo of another layout is removed only as its table is written anew
  // without it: a removal alone would cost the memos of a table that stays,
  // on any open, reading ones included.
  for (const MarkerStep& s : out.steps) {
    if (s.rename) continue;
    const bool tableRenamed = std::any_of(out.steps.begin(), out.steps.end(), [&](const MarkerStep& r) {
      return r.rename && text::lower(r.target) == text::lower(s.table);
    });
    if (!tableRenamed) refuse(quoted(s.target) + " is removed without its table written anew");
  }
  return out;
}

// The steps of `marker` and the marker they are read from: a covered set's
// marker gives its group's, when that still stands (else nullopt: the
// group never reached its marker, or finished).
std::optional<std::pair<MarkerSteps, Path>> markerSteps(Files& files, const Path& marker) {
  if (!plainOrAbsent(marker))
    throw Failure(err::TableCorrupted, "The recovery file " + printableName(marker.string()) +
                                           " was not used: it is not a plain file. Nothing was changed.");
  if (!files.exists(marker)) return std::nullopt;
  MarkerSteps steps = checkedSteps(files, files.readAll(marker), marker);
  if (steps.group.empty()) return std::pair(std::move(steps), marker);
  const Path group = marker.parent_path() / steps.group;
  if (!files.exists(group)) return std::nullopt;
  MarkerSteps groupSteps = checkedSteps(files, files.readAll(group), group);
  // A group's marker that does not cover this set is a later one: this
  // line was left by a group that finished.
  if (!groupSteps.group.empty() ||
      std::none_of(groupSteps.covers.begin(), groupSteps.covers.end(),
                   [&](const std::string& c) { return text::lower(c) == text::lower(marker.filename().string()); }))
    return std::nullopt;
  return std::pair(std::move(groupSteps), group);
}

// Takes the steps of a group's marker: the renames, then the removals the
// caller allows; then the marker goes, and the covered sets' markers after
// it (a covered marker left alone is dropped by the next recovery).
void finish(Files& files, const Path& marker, const MarkerSteps& m, const AtomicGroup::MayRemove& mayRemove) {
  const Path dir = marker.parent_path();
  for (const MarkerStep& step : m.steps)
    // A rename already done leaves no temporary behind.
    if (step.rename && files.exists(dir / step.temp)) files.rename(dir / step.temp, dir / step.target);
  for (const MarkerStep& step : m.steps)
    if (!step.rename && mayRemove && mayRemove(dir / step.target, dir / step.table)) files.remove(dir / step.target);
  files.syncDirectory(dir.empty() ? Path(".") : dir);
  files.remove(marker);
  for (const std::string& cover : m.covers) files.remove(dir / cover);
}
}  // namespace

void AtomicGroup::commit() {
  // Every temporary synced before the first rename; side by side, so that
  // the tables of a group wait for their disks together.
  {
    std::vector<std::future<void>> syncs;
    std::exception_ptr failed;
    for (size_t i = 1; i < entries_.size(); ++i)
      syncs.push_back(std::async(std::launch::async, [this, i] { entries_[i].file->sync(); }));
    try {
      if (!entries_.empty()) entries_[0].file->sync();
    } catch (...) {
      failed = std::current_exception();
    }
    for (std::future<void>& f : syncs) {
      try {
        f.get();
      } catch (...) {
        if (!failed) failed = std::current_exception();
      }
    }
    if (failed) std::rethrow_exception(failed);
  }
  for (Entry& e : entries_) e.file.reset();
  // A folder in a target's place would stop the renames half-way.
  for (const Entry& e : entries_)
    if (files_.isDirectory(e.target))
      throw Failure(err::AccessDenied, "Cannot replace " + e.target.string() + ": a folder has its name");
  if (entries_.size() == 1 && removals_.empty() && covers_.empty()) {
    files_.rename(entries_[0].temp, entries_[0].target);
    committed_ = true;
    files_.syncDirectory(marker_.parent_path().empty() ? Path(".") : marker_.parent_path());
  } else {
    std::vector<std::pair<Path, Path>> renames;
    for (const Entry& e : entries_) renames.emplace_back(e.temp, e.target);
    const std::string text = markerText(renames, removals_, covers_);
    // The covered sets' markers first: the group's marker is taken only
    // beside them. One that holds steps of its own is never written over.
    std::vector<Path> written;
    MarkerSteps steps;
    auto unwrite = [&] {
      for (const Path& p : written) {
        try {
          files_.remove(p);
        } catch (...) {
        }
      }
    };
    try {
      for (const Path& cover : covers_) {
        if (files_.exists(cover) && files_.readAll(cover).compare(0, 2, "G ") != 0)
          throw Failure(err::FileInUse, "The table of " + cover.string() + " has a change to finish first");
        AtomicFile pointer(files_, cover);
        pointer.write(pointerText(marker_));
        pointer.commit();
        written.push_back(cover);
      }
      // A marker that the next open would refuse is never written.
      steps = checkedSteps(files_, text, marker_);
      AtomicFile marker(files_, marker_);
      marker.write(text);
      marker.commit();
    } catch (...) {
      unwrite();
      throw;
    }
    // From here the marker owns the temporaries: a failure below leaves
    // them for recover() to finish, never removed.
    committed_ = true;
    // The renames are made durable before the marker goes; a marker whose
    // removal a power cut undoes only finds its renames done.
    finish(files_, marker_, steps, [](const Path&, const Path&) { return true; });
  }
}

bool AtomicGroup::recover(Files& files, const Path& marker, const MayRemove& mayRemove) {
  std::optional<std::pair<MarkerSteps, Path>> m = markerSteps(files, marker);
  if (!m) {
    // A covered set's marker whose group is gone.
    if (files.exists(marker)) files.remove(marker);
    return false;
  }
  finish(files, m->second, m->first, mayRemove);
  return true;
}

std::optional<AtomicGroup::Pending> AtomicGroup::pending(Files& files, const Path& marker) {
  std::optional<std::pair<MarkerSteps, Path>> m = markerSteps(files, marker);
  if (!m) return std::nullopt;
  const Path dir = m->second.parent_path();
  Pending p;
  for (const MarkerStep& step : m->first.steps) {
    if (!step.rename) p.removals.push_back(dir / step.target);
    else if (files.exists(dir / step.temp)) p.renames.emplace_back(dir / step.target, dir / step.temp);
  }
  return p;
}

}  // namespace zelkor
