#pragma once
// The loopback FTP server of the benchmarks that download
// (tests/support/ftpserver.py run by /usr/bin/python3): one account
// serving one folder on 127.0.0.1, started by the constructor and ended by
// the destructor.

#include <string>

#include "platform/transfer.h"

namespace zelkor::bench {

class LoopbackServer {
 public:
  LoopbackServer(const Path& root, std::string login, std::string password);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  // The server as a transfer reaches it (passive mode).
  FtpServer server() const { return FtpServer{"127.0.0.1", port_, login_, password_, FtpMode::Passive}; }

 private:
  std::string login_, password_;
  int pid_ = -1;
  int port_ = 0;
};

}  // namespace zelkor::bench
