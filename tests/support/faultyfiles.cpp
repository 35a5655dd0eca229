/*
 * Wraps a real file system so that chosen operations throw instead of running. Every opened file
 * forwards to its real counterpart but keeps a reference to the FaultyFiles that opened it, so all
 * open files share one set of counts and that object must outlive them. A change passes alive()
 * first, then the countdown if its kind has one, and only then reaches the disk. Reads skip both
 * and go on working after a kill.
 */
#include "support/faultyfiles.h"

#include "platform/failure.h"

namespace zelkor::testing {

namespace {
class FaultyFile : public File {
 public:
  FaultyFile(std::unique_ptr<File> real, FaultyFiles& owner) : real_(std::move(real)), owner_(owner) {}
  const Path& path() const override { return real_->path(); }
  uint64_t size() override { return real_->size(); }
  void read(uint64_t off, void* buf, size_t n) override { real_->read(off, buf, n); }
  size_t readSome(uint64_t off, void* buf, size_t n) override { return real_->readSome(off, buf, n); }
  void write(uint64_t off, const void* buf, size_t n) override {
    size_t allowed = n;
    // Stays outside the try: inside it, a write after a kill would reach the catch with allowed
    // still n and put all its bytes on the disk.
    owner_.alive();
    try {
      owner_.beforeWrite(allowed);
    } catch (...) {
      // A torn write: part of the bytes reach the disk before the failure.
      if (allowed > 0) real_->write(off, buf, allowed);
      throw;
    }
    real_->write(off, buf, n);
  }
  void truncate(uint64_t n) override {
    owner_.alive();
    real_->truncate(n);
  }
  void sync() override {
    owner_.alive();
    owner_.beforeSync();
    real_->sync();
  }
  std::unique_ptr<View> view() override { return real_->view(); }

 private:
  std::unique_ptr<File> real_;
  FaultyFiles& owner_;
};
}  // namespace

std::unique_ptr<File> FaultyFiles::open(const Path& path, Access access, Lock lock) {
  if (access == Access::Create) alive();
  return std::make_unique<FaultyFile>(real_.open(path, access, lock), *this);
}

void FaultyFiles::alive() const {
  if (dead_) throw Failure(err::AccessDenied, "the process was killed");
}

void FaultyFiles::rename(const Path& from, const Path& to) {
  alive();
  {
    std::lock_guard<std::mutex> g(lock_);
    ++renames_;
    // Fires once: after failRename(2) the first call leaves 1, the second reaches 0 and throws
    // before the disk is touched, and a third passes unless this was a kill.
    if (renamesLeft_ > 0 && --renamesLeft_ == 0) {
      failed_ = true;
      dead_ = killing_;
      throw Failure(err::AccessDenied, "injected rename failure");
    }
  }
  real_.rename(from, to);
}

void FaultyFiles::remove(const Path& path) {
  alive();
  {
    std::lock_guard<std::mutex> g(lock_);
    ++removes_;
    if (removesLeft_ > 0 && --removesLeft_ == 0) {
      failed_ = true;
      dead_ = killing_;
      throw Failure(err::AccessDenied, "injected remove failure");
    }
  }
  real_.remove(path);
}

// Changes n only when it throws. Of 20000 bytes a plain failure leaves 10000 and a kill 8192,
// which is 10000 cut to two whole pages; a kill at 8191 bytes or fewer leaves 0.
void FaultyFiles::beforeWrite(size_t& n) {
  std::lock_guard<std::mutex> g(lock_);
  ++writes_;
  if ((failed_ && failingOn_) || (writesLeft_ > 0 && --writesLeft_ == 0)) {
    failed_ = true;
    dead_ = killing_;
    // A killed process tears a write only between pages: a small write
    // reaches the disk whole or not at all.
    n = killing_ ? (n / 2) / 4096 * 4096 : n / 2;
    throw Failure(err::AccessDenied, "injected write failure");
  }
}

void FaultyFiles::beforeSync() {
  std::lock_guard<std::mutex> g(lock_);
  ++syncs_;
  if (syncsLeft_ > 0 && --syncsLeft_ == 0) {
    failed_ = true;
    dead_ = killing_;
    throw Failure(err::AccessDenied, "injected sync failure");
  }
}

}  // namespace zelkor::testing
