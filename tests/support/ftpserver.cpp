/*
 * Runs the server as a child process, reached through a pipe at the start and through signals at
 * the end. The constructor turns the options into arguments, spawns the child with its standard
 * output on the pipe and returns only after the line with the port has come. While pid_ is above 0
 * there is a child still to be waited for; stop() sets it to -1 once that is done, which makes
 * later calls harmless.
 */
#include "support/ftpserver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace zelkor::testing {

std::filesystem::path sourceDir() {
  if (const char* s = std::getenv("ZK_SOURCE_DIR"); s && *s) return s;
  // Three steps up from the file: support, tests, then the project folder.
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

LoopbackFtp::LoopbackFtp(std::filesystem::path root, FtpAccount account, FtpServerOptions options)
    : root_(std::move(root)), account_(std::move(account)) {
  std::filesystem::create_directories(root_);
  std::vector<std::string> args = {"/usr/bin/python3", (sourceDir() / "tests/support/ftpserver.py").string(),
                                   "--root", root_.string(), "--user", account_.login,
                                   "--password", account_.password};
  if (options.dieAfter >= 0) args.insert(args.end(), {"--die-after", std::to_string(options.dieAfter)});
  if (options.stallAfter >= 0) args.insert(args.end(), {"--stall-after", std::to_string(options.stallAfter)});
  for (const std::string& name : options.endless) args.insert(args.end(), {"--endless", name});
  if (options.noSize) args.push_back("--no-size");
  for (const auto& [name, size] : options.stated)
    args.insert(args.end(), {"--stated", name + "=" + std::to_string(size)});
  if (options.trickle >= 0) args.insert(args.end(), {"--trickle", std::to_string(options.trickle)});
  if (!options.log.empty()) args.insert(args.end(), {"--log", options.log.string()});
  std::vector<char*> argv;
  // argv points into the strings of args, so args must be complete by now and stay unchanged until
  // the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  // Close-on-exec keeps both pipe ends out of the child, except for the copy made below as its
  // descriptor 1.
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  if (!std::getenv("ZK_FTP_VERBOSE")) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    pid_ = -1;
    throw std::runtime_error("cannot start the FTP server");
  }
  // Wait for "PORT <n>".
  std::string line;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) continue;
    char buf[128];
    ssize_t n = ::read(out[0], buf, sizeof buf);
    // The parent has closed its own write end, so a child that exits early ends the wait here and
    // not at the 20 second deadline.
    if (n <= 0) break;
    line.append(buf, size_t(n));
  }
  ::close(out[0]);
  if (line.rfind("PORT ", 0) != 0) {
    // A constructor that throws gets no destructor call, so the child has to be ended here.
    stop();
    throw std::runtime_error("the FTP server did not start: " + line);
  }
  // Skips the five characters of "PORT "; atoi stops at the newline, so "PORT 2121" gives 2121.
  port_ = std::atoi(line.c_str() + 5);
}

LoopbackFtp::~LoopbackFtp() { stop(); }

void LoopbackFtp::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  // Up to 100 rounds of 20 ms, about two seconds, for the child to end on SIGTERM before SIGKILL
  // follows. A negative result means there is no child left to wait for.
  for (int i = 0; i < 100; ++i) {
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_ || r < 0) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace zelkor::testing
