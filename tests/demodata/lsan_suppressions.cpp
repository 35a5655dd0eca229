// The pictures load the system's font library, which keeps allocations it
// never frees. The shared suppression file says so too, but a test may run
// without it in its environment; this program carries the rule itself. The
// hook is read only by the leak sanitizer.

extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}
