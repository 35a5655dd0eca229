#pragma once
// The main() of a benchmark program in the program's main window: the
// program's own Application, the shared world built before the first
// benchmark, and its window closed before the application ends (a world's
// `release()`, where it has one, first).
//
//   int main(int argc, char** argv) { return bench::runInProgramWindow(argc, argv, world); }

#include <benchmark/benchmark.h>

#include "app/ui/application.h"

namespace zelkor::bench {

template <class World>
int runInProgramWindow(int argc, char** argv, World& (*world)()) {
  app::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  world();
  benchmark::RunSpecifiedBenchmarks();
  // A world that holds a window of its own beside the main one lets it go
  // first: its tables live in the main window's context.
  if constexpr (requires { world().release(); }) world().release();
  world().window.reset();
  benchmark::Shutdown();
  return 0;
}

}  // namespace zelkor::bench
