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
         "leak:libxkbcommon\n"
         // The sound server's client library: what Qt's audio engine, still
         // connected at exit, holds of it (the tones' tests).
         "leak:libpulse.so\n"
         // glibc keeps the last dlerror text in thread-local storage.
         "leak:_dlerror_run\n";
}

// The leak checker of GCC 12 misreads glibc 2.36's dynamic thread-local
// blocks once enough loaded libraries carry them, and its tracer crashes at
// exit ("Tracer caught signal 11") after every test has passed. Pointers
// held only in thread-local storage are then not roots: the suppressions
// above cover the one that glibc keeps there.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_options() {
  return "use_tls=0";
}
