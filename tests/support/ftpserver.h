#pragma once
// A real FTP server on 127.0.0.1 for the tests: tests/support/ftpserver.py
// run by /usr/bin/python3 (pyftpdlib) on a free port, with one account
// serving one folder. Started by the constructor, stopped by stop() or the
// destructor.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zelkor::testing {

struct FtpAccount {
  std::string login = "tester@zelkor.test";
  std::string password = "Pw-7f3kq9-secret";
};

struct FtpServerOptions {
  int64_t dieAfter = -1;    // the server process ends after this many bytes of a download
  int64_t stallAfter = -1;  // the server stops answering after this many bytes
  std::vector<std::string> endless = {};  // files served as streams without end, no size announced
  bool noSize = false;      // no download has an announced size
  std::vector<std::pair<std::string, int64_t>> stated = {};  // files whose SIZE is answered with this size
  int64_t trickle = -1;     // at most this many bytes a second on a data connection
  std::filesystem::path log = {};  // each connection and command received, when set
};

class LoopbackFtp {
 public:
  explicit LoopbackFtp(std::filesystem::path root, FtpAccount account = {}, FtpServerOptions options = {});
  ~LoopbackFtp();
  LoopbackFtp(const LoopbackFtp&) = delete;
  LoopbackFtp& operator=(const LoopbackFtp&) = delete;

  int port() const { return port_; }
  const std::filesystem::path& root() const { return root_; }
  const FtpAccount& account() const { return account_; }
  bool running() const { return pid_ > 0; }
  // Ends the server (and waits for it); a later call does nothing.
  void stop();

 private:
  std::filesystem::path root_;
  FtpAccount account_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// The source folder of the project (ZK_SOURCE_DIR, else found from this file).
std::filesystem::path sourceDir();

}  // namespace zelkor::testing
