#pragma once
// A fresh folder under the system's temporary folder, removed with the
// object.

#include <filesystem>
#include <string>

namespace zelkor::testing {

class TempDir {
 public:
  explicit TempDir(const std::string& tag = "zk");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Runs a command line through the shell; its exit status.
int run(const std::string& command);
// Runs a command line and returns what it printed on standard output.
std::string runOutput(const std::string& command, int* status = nullptr);

}  // namespace zelkor::testing
