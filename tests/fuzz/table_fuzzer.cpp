// libFuzzer entry of the table reader's fuzz target (scripts/fuzz builds
// and runs it; the suite runs the same target over its seeds for a bounded
// number of mutations, tests/data/table_fuzz_test.cpp).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/tablefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelkor::testing::runTableInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
