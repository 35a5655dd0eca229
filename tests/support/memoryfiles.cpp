/*
 * Keeps each file as one string behind a shared pointer, in a map from normalised path to
 * contents, with directories as a separate set of paths. Opening a file hands out a handle that
 * shares the string, so a write through one handle shows at once in the others and in the map.
 * Renaming and removing change only the map, and handles already open go on working on their
 * bytes.
 */
#include "support/memoryfiles.h"

#include <algorithm>
#include <cstring>

#include "platform/failure.h"

namespace zelkor::testing {

namespace {

// Owns a copy of the contents, so later writes or a resize of the file neither change nor
// invalidate the span.
class BytesView : public File::View {
 public:
  explicit BytesView(std::string bytes) : bytes_(std::move(bytes)) {}
  std::span<const char> bytes() const override { return {bytes_.data(), bytes_.size()}; }

 private:
  std::string bytes_;
};

class MemoryFile : public File {
 public:
  MemoryFile(std::shared_ptr<std::string> bytes, Path path) : bytes_(std::move(bytes)), path_(std::move(path)) {}
  const Path& path() const override { return path_; }
  uint64_t size() override { return bytes_->size(); }
  void read(uint64_t off, void* buf, size_t n) override {
    if (readSome(off, buf, n) != n) throw Failure(err::TableCorrupted, "Unexpected end of file " + path_.string());
  }
  // Returns fewer bytes than asked at the end, and 0 from there on: of 10 bytes, 8 asked at offset
  // 6 give 4.
  size_t readSome(uint64_t off, void* buf, size_t n) override {
    if (off >= bytes_->size()) return 0;
    size_t got = std::min<uint64_t>(n, bytes_->size() - off);
    std::memcpy(buf, bytes_->data() + off, got);
    return got;
  }
  void write(uint64_t off, const void* buf, size_t n) override {
    // A write beyond the end fills the gap with zeros: 2 bytes at offset 5 of a 3-byte file make
    // it 7 long.
    if (off + n > bytes_->size()) bytes_->resize(size_t(off + n), '\0');
    std::memcpy(bytes_->data() + off, buf, n);
  }
  void truncate(uint64_t n) override { bytes_->resize(size_t(n), '\0'); }
  void sync() override {}
  std::unique_ptr<View> view() override { return std::make_unique<BytesView>(*bytes_); }

 private:
  std::shared_ptr<std::string> bytes_;
  Path path_;
};

}  // namespace

std::string MemoryFiles::key(const Path& p) { return p.lexically_normal().string(); }

std::string& MemoryFiles::bytes(const Path& path) {
  auto& b = files_[key(path)];
  if (!b) b = std::make_shared<std::string>();
  return *b;
}

std::unique_ptr<File> MemoryFiles::open(const Path& path, Access access, Lock) {
  auto found = files_.find(key(path));
  if (access == Access::Create) {
    // A new string rather than clearing the old one, so earlier handles keep the former contents.
    auto fresh = std::make_shared<std::string>();
    files_[key(path)] = fresh;
    return std::make_unique<MemoryFile>(fresh, path);
  }
  if (found == files_.end()) throw Failure(err::FileMissing, "Cannot open " + path.string() + ": no such file");
  return std::make_unique<MemoryFile>(found->second, path);
}

bool MemoryFiles::exists(const Path& path) { return files_.count(key(path)) || dirs_.count(key(path)); }

bool MemoryFiles::isDirectory(const Path& path) { return dirs_.count(key(path)) > 0; }

void MemoryFiles::rename(const Path& from, const Path& to) {
  auto found = files_.find(key(from));
  if (found == files_.end()) throw Failure(err::FileMissing, "Cannot rename " + from.string() + ": no such file");
  // Held before the erase, which invalidates the iterator; a file already at the target is
  // replaced.
  auto bytes = found->second;
  files_.erase(found);
  files_[key(to)] = bytes;
}

void MemoryFiles::remove(const Path& path) { files_.erase(key(path)); }

void MemoryFiles::removeAll(const Path& path) {
  // The slash keeps siblings out: removing "a/b" takes "a/b/c" but leaves "a/bc".
  const std::string k = key(path), prefix = k + "/";
  std::erase_if(files_, [&](const auto& e) { return e.first == k || e.first.rfind(prefix, 0) == 0; });
  std::erase_if(dirs_, [&](const std::string& d) { return d == k || d.rfind(prefix, 0) == 0; });
}

void MemoryFiles::createDirectories(const Path& path) {
  // Enters the path and each parent; the root is its own parent, so the loop must stop there.
  for (Path p = path.lexically_normal(); !p.empty() && p != p.root_path(); p = p.parent_path()) dirs_.insert(key(p));
}

std::vector<std::string> MemoryFiles::list(const Path& dir) {
  std::vector<std::string> names;
  const Path d = dir.lexically_normal();
  for (const auto& [k, bytes] : files_)
    if (Path(k).parent_path() == d) names.push_back(Path(k).filename().string());
  return names;
}

}  // namespace zelkor::testing
