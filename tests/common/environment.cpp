// Compiled into every test program: the folders the tests find their
// scripts and programs in, and the leak sanitizer's rules for the system
// libraries that Qt loads (never our own code).

#include <cstdlib>

namespace {
struct TestEnvironment {
  TestEnvironment() {
    // Already set by whoever runs the tests: theirs wins.
    setenv("ZK_SOURCE_DIR", ZK_TEST_SOURCE_DIR, 0);
    setenv("ZK_BIN_DIR", ZK_TEST_BIN_DIR, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
} environment;
}  // namespace

extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libdbus-1\n"
         "leak:libQt6Core\n"
         "leak:libQt6Gui\n"
         "leak:libQt6Widgets\n"
         "leak:libglib-2.0\n"
         "leak:libgobject-2.0\n"
         "leak:libX11\n"
         "leak:libxkbcommon\n";
}
