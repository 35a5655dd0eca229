// fuzz_sheetreader <seconds> [<findings folder>]: fuzzes the spreadsheet
// reader for that long, from the seed workbooks of the tests, and prints
// how many inputs it read and what became of them. Inputs that stop the
// reader's child or are findings are saved in the folder when one is
// given. The suite runs the same fuzzer for a bounded number of inputs.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/sheetfuzz.h"
#include "support/tempdir.h"

int main(int argc, char** argv) {
  using namespace zelkor::testing;
  if (argc < 2) {
    std::fprintf(stderr, "usage: fuzz_sheetreader <seconds> [<findings folder>]\n");
    return 2;
  }
  const int seconds = std::atoi(argv[1]);
  TempDir scratch("zk-sheetfuzz");
  SheetFuzzer fuzzer(std::filesystem::path(ZK_TEST_SOURCE_DIR) / "tests/platform/xls_seeds", scratch.path(),
                     uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()),
                     argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::path());
  const auto start = std::chrono::steady_clock::now();
  auto report = [&] {
    const SheetFuzzStats& s = fuzzer.stats();
    std::printf("runs %llu sheets %llu refused %llu child stopped %llu findings %zu corpus %zu\n",
                (unsigned long long)s.runs, (unsigned long long)s.sheets, (unsigned long long)s.refused,
                (unsigned long long)s.childStopped, s.findings.size(), fuzzer.corpusSize());
    std::fflush(stdout);
  };
  auto lastReport = start;
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds)) {
    fuzzer.runOnce();
    if (std::chrono::steady_clock::now() - lastReport > std::chrono::seconds(60)) {
      lastReport = std::chrono::steady_clock::now();
      report();
    }
  }
  report();
  for (const std::string& f : fuzzer.stats().findings) std::printf("finding: %s\n", f.c_str());
  return fuzzer.stats().findings.empty() ? 0 : 1;
}
