#pragma once
// A real SIGKILL at a chosen moment: the kill trials of the writers that
// promise the old state or the new one whatever moment a kill comes.
//
//   for (int trial = 0; trial < 20; ++trial) {
//     killAfter(span * int(rng() % 1000) / 500, [&] { writeForEver(); });
//     expectWholeOldOrNew();  // read back in this process
//   }
//
// The work runs in a child process of its own (its files opened there), so
// the kill interrupts a real write; a Failure it throws ends it quietly. The
// call returns once the child is gone. Seed the moments, so that a failing
// trial repeats.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace zelkor::testing {

inline void killAfter(std::chrono::microseconds after, const std::function<void()>& work) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    try {
      work();
    } catch (...) {
    }
    ::_exit(0);
  }
  std::this_thread::sleep_for(after);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

}  // namespace zelkor::testing
