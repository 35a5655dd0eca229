#pragma once
// The main() of a benchmark program in the program's main window: the
// program's own Application, the shared world built before the first
// benchmark, and its window closed before the application ends.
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
  world().window.reset();
  benchmark::Shutdown();
  return 0;
}

}  // namespace zelkor::bench
