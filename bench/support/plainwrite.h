#pragma once
// The disk's own pace for a benchmark's writes, measured beside them in the
// same run: the same bytes written with plain system calls into a new file,
// with the syncs the program's atomic writer makes (the file's data synced,
// then its folder), so that other builders' I/O weighs on both alike.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelkor::bench {

inline void syncFolderOf(const std::filesystem::path& file) {
  const int fd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes `bytes` into `to` in pieces of a megabyte, syncs the data and the
// folder; milliseconds.
inline double plainWriteMs(const std::string& bytes, const std::filesystem::path& to) {
  const auto t0 = std::chrono::steady_clock::now();
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + to.string());
  for (size_t off = 0; off < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + off, std::min<size_t>(1 << 20, bytes.size() - off));
    if (n <= 0) throw std::runtime_error("cannot write " + to.string());
    off += size_t(n);
  }
  ::fdatasync(fd);
  ::close(fd);
  syncFolderOf(to);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Copies every file under `from` into `to` (made afresh, sub-folders too),
// a megabyte at a time, each file's data and folder synced as it is done,
// `to` synced at the end; milliseconds. `to` is removed afterwards, in
// `*removeMs` milliseconds when asked.
inline double plainCopyMs(const std::filesystem::path& from, const std::filesystem::path& to,
                          double* removeMs = nullptr) {
  namespace fs = std::filesystem;
  fs::remove_all(to);
  std::vector<char> buf(1 << 20);
  const auto t0 = std::chrono::steady_clock::now();
  fs::create_directories(to);
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
    const fs::path out = to / fs::relative(e.path(), from);
    if (e.is_directory()) {
      fs::create_directories(out);
      continue;
    }
    if (!e.is_regular_file()) continue;
    const int in = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (in < 0 || fd < 0) throw std::runtime_error("cannot copy " + e.path().string());
    for (ssize_t n; (n = ::read(in, buf.data(), buf.size())) > 0;)
      if (::write(fd, buf.data(), size_t(n)) != n) throw std::runtime_error("cannot write " + out.string());
    ::fdatasync(fd);
    ::close(fd);
    ::close(in);
    syncFolderOf(out);
  }
  syncFolderOf(to / ".");
  const auto t1 = std::chrono::steady_clock::now();
  fs::remove_all(to);
  if (removeMs)
    *removeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count();
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

}  // namespace zelkor::bench
