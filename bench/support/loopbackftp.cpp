/*
 * Runs a Python FTP server as a child process and learns its port from the first line it prints. A
 * failed start leaves the port at 0, so ok() has to be tested before server() is used. The
 * destructor ends the child and waits for it, so no zombie remains.
 */
#include "support/loopbackftp.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

extern char** environ;

namespace zelkor::bench {

namespace {
Path serverScript() {
  if (const char* s = std::getenv("ZK_SOURCE_DIR"); s && *s) return Path(s) / "tests/support/ftpserver.py";
  return Path(ZK_BENCH_SOURCE_DIR) / "tests/support/ftpserver.py";
}
}  // namespace

LoopbackServer::LoopbackServer(const Path& root, std::string login, std::string password)
    : login_(std::move(login)), password_(std::move(password)) {
  std::vector<std::string> args = {"/usr/bin/python3", serverScript().string(), "--root", root.string(),
                                   "--user", login_, "--password", password_};
  // These pointers lead into the strings of `args`, which must not change before the spawn.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&fa);
  ::close(out[1]);
  std::string line;
  // A silent server is given 100 waits of 200 ms, about 20 seconds; end of file stops the loop
  // early.
  for (int i = 0; i < 100 && line.find('\n') == std::string::npos; ++i) {
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) continue;
    char buf[64];
    ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    line.append(buf, size_t(n));
  }
  ::close(out[0]);
  // "PORT 2121" gives 2121, read from the sixth character on.
  if (line.rfind("PORT ", 0) == 0) port_ = std::atoi(line.c_str() + 5);
}

LoopbackServer::~LoopbackServer() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
}

}  // namespace zelkor::bench
