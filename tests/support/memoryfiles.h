#pragma once
// A file system in memory, for runs that open thousands of small files
// (the fuzz targets): the same service as the real one, minus locks and
// durability.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/files.h"

namespace zelkor::testing {

class MemoryFiles : public Files {
 public:
  // The bytes of a file, created empty when missing.
  std::string& bytes(const Path& path);

  std::unique_ptr<File> open(const Path& path, Access access, Lock lock) override;
  bool exists(const Path& path) override;
  bool isDirectory(const Path& path) override;
  void rename(const Path& from, const Path& to) override;
  void remove(const Path& path) override;
  void removeAll(const Path& path) override;
  void createDirectories(const Path& path) override;
  std::vector<std::string> list(const Path& dir) override;
  void syncDirectory(const Path&) override {}

 private:
  static std::string key(const Path& p);
  std::map<std::string, std::shared_ptr<std::string>> files_;
  std::set<std::string> dirs_;
};

}  // namespace zelkor::testing
