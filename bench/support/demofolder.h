#pragma once
// The full-size demo folder a benchmark runs on: generated once into
// $ZK_BENCH_DIR (or /tmp), and again only when the folder's version stamp
// is not the generator's, so later runs time the program and not the
// generator.

#include <string>

#include "demodata/demodata.h"

namespace zelkor::bench {

// The folder `name` there, generated from `options` (their folder and
// scale are set here) when it is missing or out of date. Each benchmark
// names its own folder, so that no two write different data into one.
Path fullDemoFolder(const std::string& name, demodata::Options options);

}  // namespace zelkor::bench
