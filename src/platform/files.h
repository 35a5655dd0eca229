#pragma once
// The file system as a service of the context. Every file the program reads
// or writes goes through `Files`, so a test can fail the Nth write or rename
// and check that nothing was half-replaced. `AtomicFile` and `AtomicGroup`
// are the only way to replace a whole file: write a temporary file beside
// it, check it, then rename it into place.
//
// The rest of the folder: FTP over libcurl; 7z over libarchive, the usual
// shape of archive decoded on several threads over liblzma (sevenzip.h);
// spreadsheets, read in a child process of their own; CSV, dates, colours,
// safe paths and text; `parallelFor` and `parallelStableSort`; the
// writeback of a large file kept off its writer's way (writeback.h); the
// allocator's free memory given back after a large run (memory.h); the
// service interfaces (services.h: a run of `Progress` begins only through
// the scoped `ProgressRun`); and `hookstates`, the fill state of a host's
// callbacks, listed beside each host so that a test of the real main window
// finds any left empty.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelkor {

using Path = std::filesystem::path;

// ---- one open file ----
class File {
 public:
  virtual ~File() = default;
  virtual const Path& path() const = 0;
  virtual uint64_t size() = 0;
  // Reads exactly n bytes at off; a short read is a Failure.
  virtual void read(uint64_t off, void* buf, size_t n) = 0;
  // Reads up to n bytes; returns how many were read.
  virtual size_t readSome(uint64_t off, void* buf, size_t n) = 0;
  virtual void write(uint64_t off, const void* buf, size_t n) = 0;
  virtual void truncate(uint64_t n) = 0;
  virtual void sync() = 0;
  // A hint that bytes [off, off + n) are written: the system may start
  // putting them on the disk, so that a sync to come waits less. Writers
  // of one file may call it at once; a real file past a few megabytes puts
  // them down on a thread of its own (writeback.h), and its sync() tells
  // any failure of that thread.
  virtual void startWriteback(uint64_t /*off*/, uint64_t /*n*/) {}
  // The whole content for reading; memory-mapped where the file allows it.
  // release() tells that a byte range will not be read again (a hint).
  class View {
   public:
    virtual ~View() = default;
    virtual std::span<const char> bytes() const = 0;
    virtual void release(uint64_t /*off*/, uint64_t /*n*/) {}
  };
  virtual std::unique_ptr<View> view() = 0;
};

enum class Access {
  Read,        // must exist
  ReadWrite,   // must exist
  Create,      // created or emptied, read and write
  OpenOrCreate,  // created when missing, never emptied, read and write
};

enum class Lock {
  None,
  Exclusive,   // an OS lock that a second process sees; refused when held
};

// ---- the file system ----
class Files {
 public:
  virtual ~Files() = default;
  // Throws Failure: err::FileMissing, err::FileInUse (lock held elsewhere),
  // err::AccessDenied.
  virtual std::unique_ptr<File> open(const Path& path, Access access, Lock lock = Lock::None) = 0;
  virtual bool exists(const Path& path) = 0;
  virtual bool isDirectory(const Path& path) = 0;
  virtual void rename(const Path& from, const Path& to) = 0;   // replaces `to`
  virtual void remove(const Path& path) = 0;                   // no error when absent
  virtual void removeAll(const Path& path) = 0;                // a folder and its content
  virtual void createDirectories(const Path& path) = 0;
  // Names (not paths) of the entries of a folder; empty when it is missing.
  virtual std::vector<std::string> list(const Path& dir) = 0;
  // Makes the renames and creations in a folder durable.
  virtual void syncDirectory(const Path& dir) = 0;
  // Gives the file `existing` the second name `to` (a hard link: one file,
  // no bytes written); false where that cannot be (no such links on the
  // file system, another device, `to` taken), and the caller copies.
  virtual bool hardLink(const Path& /*existing*/, const Path& /*to*/) { return false; }
  // Bytes that may still be written on the file system of `dir` (its
  // nearest existing folder); unknown is the largest number.
  virtual uint64_t freeSpace(const Path& dir);

  // The entry of `dir` named `name` whatever its letter case, exact
  // spelling first. Names as tables and pictures are stored may differ in
  // case from the names the program uses.
  std::optional<Path> find(const Path& dir, const std::string& name);
  // Copies one file through a temporary file beside the target (a large
  // one a range at a time on a few threads).
  void copyFile(const Path& from, const Path& to);
  std::string readAll(const Path& path);
  void writeAll(const Path& path, std::string_view bytes);  // atomic replace
};

// The real file system (POSIX). Exclusive locks are flock() locks.
std::unique_ptr<Files> makeRealFiles();

// ---- atomic replace of one file ----
// Writes go to a temporary file beside the target; commit() syncs it and
// renames it over the target. Without a commit the destructor removes the
// temporary file, so a failure anywhere leaves the old file as it was. A
// failure of the temporary (here and in AtomicGroup) names the target.
class AtomicFile {
 public:
  AtomicFile(Files& files, Path target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  File& file() { return *file_; }
  const Path& target() const { return target_; }
  const Path& temporary() const { return temp_; }
  void write(std::string_view bytes);  // appends at the current end
  void commit();

 private:
  Files& files_;
  Path target_;
  Path temp_;
  std::unique_ptr<File> file_;
  uint64_t end_ = 0;
  bool committed_ = false;
};

// ---- atomic replace of files that belong together ----
// A table and its memo file must change together. The temporaries are
// written first; commit() then writes a marker listing the renames (itself
// atomically), renames every temporary into place and removes the marker.
// recover() finishes the renames that a crash interrupted, so a reader sees
// the old set or the new set, never a mix.
//
// One group may replace the files of several sets of its folder (two
// tables that must change together): each other set's own marker then
// holds one line naming the group's marker, written before it and removed
// after it, so that whichever set is opened first finishes the whole group,
// and a line alone, with no group's marker beside it, is a group that
// never reached its marker (or finished) and is dropped.
class AtomicGroup {
 public:
  AtomicGroup(Files& files, Path marker);
  ~AtomicGroup();
  AtomicGroup(const AtomicGroup&) = delete;
  AtomicGroup& operator=(const AtomicGroup&) = delete;

  const Path& marker() const { return marker_; }
  File& add(const Path& target);  // the temporary file for `target`
  void removeOnCommit(const Path& target);  // a file the new set does not have
  // The group also replaces files of the set whose own marker is `marker`
  // (t.dbf.swap for t.dbf and its memo), in the same folder.
  void cover(const Path& marker);
  // Syncs every temporary (side by side), then renames them all. A
  // failure before the marker stands leaves every old file as it was; one
  // after it leaves the marker for recover().
  void commit();

  // Whether recover() removes a file that a marker lists for removal, given
  // that file and the table of its set (the target the set's marker is
  // named after). Only the caller can tell whether the set, as the renames
  // left it, still needs the file: without a predicate nothing is removed.
  using MayRemove = std::function<bool(const Path& file, const Path& table)>;
  // Finishes an interrupted commit described by `marker`; true when there
  // was one. The marker "<name>.swap" may touch only files of its own
  // folder whose stem is that of <name> (t.dbf.swap: t.dbf, t.fpt, t.dbt),
  // or of a set it covers, and their temporaries; a marker naming anything
  // else, or a link, is a Failure naming it, and nothing is changed.
  // Every rename comes before any removal.
  static bool recover(Files& files, const Path& marker, const MayRemove& mayRemove = {});
  // The commit `marker` describes as recover() would finish it, for a
  // reader that may change nothing: each target whose rename is still to
  // come with the temporary that holds its new bytes, and the files listed
  // for removal. Nothing when there is no marker; a marker recover() would
  // refuse is the same Failure.
  struct Pending {
    std::vector<std::pair<Path, Path>> renames;  // target, temporary
    std::vector<Path> removals;
  };
  static std::optional<Pending> pending(Files& files, const Path& marker);

 private:
  struct Entry {
    Path target;
    Path temp;
    std::unique_ptr<File> file;
  };
  Files& files_;
  Path marker_;
  std::vector<Entry> entries_;
  std::vector<Path> removals_;
  std::vector<Path> covers_;
  bool committed_ = false;
};

// A failure's text with the hidden temporary's name (its path, then its
// bare name) replaced by the name of the file it stands for, which is the
// one the user knows: the temporary is gone by the time the text is read.
std::string namingTarget(std::string text, const Path& temporary, const Path& target);

// A fresh name beside `target` for a temporary file:
// "." + name + ".tmp" + process + "-" + salt + "-" + counter, and a download
// adds the target's extension.
Path temporaryBeside(const Path& target);
// Whether a name is of that form (a temporary a writer left behind).
bool isStaleTemporaryName(std::string_view name);
// Removes the files of `dir` whose names are of that form; only the
// process that owns the data folder may call it, before it writes. Returns
// how many went; a file that cannot be removed is left.
// Temporaries that a marker of the folder still names are left for its
// recovery.
int removeStaleTemporaries(Files& files, const Path& dir);

// Makes a write past the process's file-size limit (ulimit -f) fail with
// its message, as a full disk does, instead of ending the program by
// SIGXFSZ. The start calls it before any file is written; a child process
// started afterwards inherits it.
void failWritesPastTheSizeLimit();

}  // namespace zelkor
