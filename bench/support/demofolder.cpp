/*
 * Returns a demo folder whose VERSION text, less trailing line ends and spaces, equals the
 * generator's stamp.
 */
#include "support/demofolder.h"

#include <cstdlib>

namespace zelkor::bench {

Path fullDemoFolder(const std::string& name, demodata::Options options) {
  auto files = makeRealFiles();
  const char* dir = std::getenv("ZK_BENCH_DIR");
  const Path folder = Path(dir ? dir : "/tmp") / name;
  const Path stamp = folder / "VERSION";
  std::string have = files->exists(stamp) ? files->readAll(stamp) : std::string();
  while (!have.empty() && (have.back() == '\n' || have.back() == '\r' || have.back() == ' ')) have.pop_back();
  if (have != demodata::versionStamp()) {
    // An absent, empty or different stamp leads here; the old folder goes first so that no stale
    // file outlives it.
    files->removeAll(folder);
    options.outDir = folder;
    options.scale = demodata::Scale::Full;
    demodata::generate(options);
  }
  return folder;
}

}  // namespace zelkor::bench
