#pragma once
// A file system that fails on purpose: the Nth write, rename, remove or sync throws
// (and, for a write, writes only part of its bytes first), so a test can
// check that every step of a replacement leaves the old data or the new.
// A kill is harsher: from the Nth operation on nothing reaches the disk,
// as when the process ends there, so no clean-up of the failing code runs.
// Its counts may be kept by several threads at once (a writer that works
// side by side), the Nth operation being the Nth to arrive.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/files.h"

namespace zelkor::testing {

class FaultyFiles : public Files {
 public:
  explicit FaultyFiles(Files& real) : real_(real) {}

  // Fail the nth operation of its kind from now on (1 = the next); 0 = never.
  void failWrite(int nth) { writesLeft_ = nth; }
  void failRename(int nth) { renamesLeft_ = nth; }
  void failSync(int nth) { syncsLeft_ = nth; }
  void failRemove(int nth) { removesLeft_ = nth; }
  // Every write from the nth on fails, as on a device that stopped taking
  // them.
  void failWritesFrom(int nth) { failWrite(nth); failingOn_ = true; }
  // The process "dies" at the nth write (which tears half-way), sync or
  // rename: that one and every later change throw and leave the disk alone.
  void killWrite(int nth) { failWrite(nth); killing_ = true; }
  void killSync(int nth) { failSync(nth); killing_ = true; }
  void killRename(int nth) { failRename(nth); killing_ = true; }
  bool dead() const { return dead_; }
  int writes() const { return writes_; }
  int renames() const { return renames_; }
  int syncs() const { return syncs_; }
  int removes() const { return removes_; }
  bool failed() const { return failed_; }

  std::unique_ptr<File> open(const Path& path, Access access, Lock lock) override;
  bool exists(const Path& path) override { return real_.exists(path); }
  bool isDirectory(const Path& path) override { return real_.isDirectory(path); }
  void rename(const Path& from, const Path& to) override;
  void remove(const Path& path) override;
  void removeAll(const Path& path) override { alive(); real_.removeAll(path); }
  void createDirectories(const Path& path) override { alive(); real_.createDirectories(path); }
  std::vector<std::string> list(const Path& dir) override { return real_.list(dir); }
  void syncDirectory(const Path& dir) override { alive(); real_.syncDirectory(dir); }
  bool hardLink(const Path& existing, const Path& to) override {
    alive();
    {
      std::lock_guard<std::mutex> g(lock_);
      ++links_;
    }
    return !noLinks_ && real_.hardLink(existing, to);
  }
  // Links refused, as on a file system without them.
  void refuseLinks() { noLinks_ = true; }
  int links() const { return links_; }
  // The real free space unless a test set a figure of its own.
  uint64_t freeSpace(const Path& dir) override { return freeSpace_ ? *freeSpace_ : real_.freeSpace(dir); }
  void setFreeSpace(uint64_t bytes) { freeSpace_ = bytes; }

  // Called by the files it opened.
  void beforeWrite(size_t& n);
  void beforeSync();
  void alive() const;  // throws after a kill

 private:
  Files& real_;
  std::mutex lock_;  // the counts below
  int writesLeft_ = 0, renamesLeft_ = 0, syncsLeft_ = 0, removesLeft_ = 0;
  int writes_ = 0, renames_ = 0, syncs_ = 0, removes_ = 0;
  std::atomic<bool> failed_ = false, dead_ = false;
  bool killing_ = false, failingOn_ = false;
  bool noLinks_ = false;
  int links_ = 0;
  std::optional<uint64_t> freeSpace_;
};

}  // namespace zelkor::testing
