// zelkor-sheetreader <file> <memory MB> <cpu seconds>: reads the first
// sheet of a workbook and writes it to standard output in the format of
// platform/xlsread.h. The program runs it as a child, so that a workbook
// that crashes the parsing library or asks for too much memory ends only
// this process; the limits are set here, before the file is touched.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <string>

#include "platform/failure.h"
#include "platform/xlsread.h"

namespace {

void limit(int resource, rlim_t value) {
  rlimit r{value, value};
  ::setrlimit(resource, &r);
}

bool writeAll(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(1, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zelkor;
  if (argc != 4) return 2;
  const long memoryMb = std::atol(argv[2]);
  const long cpuSeconds = std::atol(argv[3]);
#if defined(__SANITIZE_ADDRESS__)
  // A sanitizer build reserves far more address space than it uses; its
  // parent bounds its memory through the sanitizer instead.
  (void)memoryMb;
#else
  if (memoryMb > 0) limit(RLIMIT_AS, rlim_t(memoryMb) << 20);
#endif
  if (cpuSeconds > 0) limit(RLIMIT_CPU, rlim_t(cpuSeconds));
  limit(RLIMIT_CORE, 0);
  std::string out;
  try {
    out = encodeSheet(readFirstSheetHere(argv[1]));
  } catch (const Failure& f) {
    out = encodeSheetFailure(f.number(), f.message());
  } catch (const std::bad_alloc&) {
    out = encodeSheetFailure(err::NotATable, std::string("The spreadsheet ") + argv[1] + " is too large to read.");
  }
  return writeAll(out) ? 0 : 3;
}
