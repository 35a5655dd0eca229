// The copy of one file: a large file is copied a range at a time on several
// threads; the copy holds the source's bytes whatever its size, a source
// that shrinks meanwhile is copied as it ends, and a failure at any write
// leaves the old target.

#include <gtest/gtest.h>

#include <atomic>

#include "platform/failure.h"
#include "platform/files.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

namespace zelkor {
namespace {

constexpr size_t kRange = size_t(16) << 20;  // the copy's range

// Bytes that differ from place to place, so that a range written at the
// wrong offset shows.
std::string varied(size_t n, uint32_t seed) {
  std::string s(n, '\0');
  for (char& c : s) c = char((seed = seed * 1103515245u + 12345u) >> 24);
  return s;
}

TEST(CopyFile, TheCopyHoldsTheSourcesBytesAtEverySize) {
  testing::TempDir dir("zk-copy");
  auto files = makeRealFiles();
  for (const size_t n : {size_t(0), size_t(1), size_t(1 << 20) + 1, kRange - 1, kRange, 2 * kRange,
                         3 * kRange + 12345}) {
    SCOPED_TRACE(n);
    const std::string bytes = varied(n, uint32_t(n));
    files->writeAll(dir / "from", bytes);
    files->writeAll(dir / "to", "an older, shorter file");
    files->copyFile(dir / "from", dir / "to");
    EXPECT_TRUE(files->readAll(dir / "to") == bytes);
    EXPECT_EQ(files->list(dir.path()), (std::vector<std::string>{"from", "to"}));
  }
}

// A source that its owner cuts short at the first read past the first
// range, while the ranges are being copied.
class ShrinkingFiles : public testing::FaultyFiles {
 public:
  ShrinkingFiles(Files& real, uint64_t to) : FaultyFiles(real), real_(real), to_(to) {}
  std::unique_ptr<File> open(const Path& path, Access access, Lock lock) override;
  Files& real_;
  uint64_t to_;
  std::atomic<bool> cut{false};
};

class ShrinkingFile : public File {
 public:
  ShrinkingFile(std::unique_ptr<File> real, ShrinkingFiles& owner) : real_(std::move(real)), owner_(owner) {}
  const Path& path() const override { return real_->path(); }
  uint64_t size() override { return real_->size(); }
  void read(uint64_t off, void* buf, size_t n) override { real_->read(off, buf, n); }
  size_t readSome(uint64_t off, void* buf, size_t n) override {
    if (off >= kRange && !owner_.cut.exchange(true)) owner_.real_.open(path(), Access::ReadWrite)->truncate(owner_.to_);
    return real_->readSome(off, buf, n);
  }
  void write(uint64_t off, const void* buf, size_t n) override { real_->write(off, buf, n); }
  void truncate(uint64_t n) override { real_->truncate(n); }
  void sync() override { real_->sync(); }
  std::unique_ptr<View> view() override { return real_->view(); }

 private:
  std::unique_ptr<File> real_;
  ShrinkingFiles& owner_;
};

std::unique_ptr<File> ShrinkingFiles::open(const Path& path, Access access, Lock lock) {
  if (access == Access::Read) return std::make_unique<ShrinkingFile>(real_.open(path, access, lock), *this);
  return FaultyFiles::open(path, access, lock);
}

TEST(CopyFile, ASourceCutShortDuringTheCopyIsCopiedAsItEnds) {
  testing::TempDir dir("zk-copy");
  auto real = makeRealFiles();
  const std::string bytes = varied(3 * kRange + 777, 7);
  const uint64_t cutTo = kRange + 4099;
  real->writeAll(dir / "from", bytes);
  ShrinkingFiles shrinking(*real, cutTo);
  shrinking.copyFile(dir / "from", dir / "to");
  EXPECT_TRUE(shrinking.cut);
  EXPECT_TRUE(real->readAll(dir / "to") == bytes.substr(0, cutTo));
}

// Writes of the ranges come from several threads, so the nth write is
// whichever arrives nth: any of them failing leaves the old target whole
// and no temporary behind.
TEST(CopyFile, AFailedWriteOrSyncLeavesTheOldTarget) {
  testing::TempDir dir("zk-copy");
  auto real = makeRealFiles();
  const std::string bytes = varied(2 * kRange + 999, 3);
  real->writeAll(dir / "from", bytes);
  const int writes = int(2 * kRange / (1 << 20)) + 1;
  for (const int nth : {1, 2, 16, 17, writes - 1, writes, -1}) {
    SCOPED_TRACE(nth);
    real->writeAll(dir / "to", "the old target");
    testing::FaultyFiles faulty(*real);
    if (nth > 0) faulty.failWrite(nth);
    else faulty.failSync(1);
    EXPECT_THROW(faulty.copyFile(dir / "from", dir / "to"), Failure);
    EXPECT_EQ(real->readAll(dir / "to"), "the old target");
    EXPECT_EQ(real->list(dir.path()), (std::vector<std::string>{"from", "to"}));
  }
  testing::FaultyFiles counting(*real);
  counting.copyFile(dir / "from", dir / "to");
  EXPECT_EQ(counting.writes(), writes);
  EXPECT_TRUE(real->readAll(dir / "to") == bytes);
}

}  // namespace
}  // namespace zelkor
