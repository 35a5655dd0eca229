// zelkor-demodata: writes the demo data folder.
//
//   zelkor-demodata --out DIR [--today YYYY-MM-DD] [--seed N] [--scale small|full]
//                   [--threads N] [--no-pictures]
//   zelkor-demodata --version

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "demodata/demodata.h"
#include "platform/failure.h"

namespace {

// The stream is a parameter because --help prints to stdout and ends with 0, while a wrong or
// incomplete command line prints the same text to stderr and ends with 2.
void usage(FILE* to) {
  std::fprintf(to,
               "Usage: zelkor-demodata --out DIR [--today YYYY-MM-DD] [--seed N] [--scale small|full]\n"
               "                       [--threads N] [--no-pictures]\n"
               "       zelkor-demodata --version\n"
               "\n"
               "Writes a complete program folder with made-up football data into DIR.\n"
               "  --today    the release date (default: today); it fixes the current seasons\n"
               "  --seed     the random seed (default 20250219); the same seed and date give the same folder\n"
               "  --scale    small: a few leagues and seasons (for tests); full: everything (default)\n"
               "  --threads  threads for the simulation (default: one per processor)\n"
               "  --no-pictures  leave the pictures out\n");
}

// The empty string is turned down first, because strtoull would stop at its end at once and the
// last test would take it as 0. Text after the digits fails: "12x" stops at the x. When it returns
// false, out may already have been overwritten.
bool parseNumber(const char* text, unsigned long long& out) {
  if (!*text) return false;
  char* end = nullptr;
  out = std::strtoull(text, &end, 10);
  return *end == '\0';
}

}  // namespace

// Exit codes: 0 for success, --help and --version, 1 when generating fails, 2 for a mistake on the
// command line. Options are read from left to right, and when one is repeated the later value
// wins.
int main(int argc, char** argv) {
  using namespace zelkor;
  demodata::Options options;
  bool haveOut = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument as the value and moves i past it, so the loop does not read it as an
    // option. It ends the process itself when nothing follows, since a return here would only
    // leave the lambda; callers therefore never get a null pointer.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "zelkor-demodata: %s needs a value\n", name);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--version") {
      std::printf("%s\n", demodata::versionStamp().c_str());
      return 0;
    } else if (arg == "--help" || arg == "-h") {
      usage(stdout);
      return 0;
    } else if (arg == "--out") {
      options.outDir = value("--out");
      haveOut = true;
    } else if (arg == "--today") {
      const char* v = value("--today");
      auto d = Date::parseIso(v);
      if (!d || d->empty()) {
        std::fprintf(stderr, "zelkor-demodata: --today wants a date as YYYY-MM-DD, not \"%s\"\n", v);
        return 2;
      }
      options.today = *d;
    } else if (arg == "--seed") {
      const char* v = value("--seed");
      unsigned long long n = 0;
      if (!parseNumber(v, n)) {
        std::fprintf(stderr, "zelkor-demodata: --seed wants a whole number, not \"%s\"\n", v);
        return 2;
      }
      options.seed = n;
    } else if (arg == "--scale") {
      const std::string v = value("--scale");
      if (v == "small") options.scale = demodata::Scale::Small;
      else if (v == "full") options.scale = demodata::Scale::Full;
      else {
        std::fprintf(stderr, "zelkor-demodata: --scale is small or full, not \"%s\"\n", v.c_str());
        return 2;
      }
    } else if (arg == "--threads") {
      const char* v = value("--threads");
      unsigned long long n = 0;
      // The upper bound also makes the later conversion to int lossless. An entry such as -1 comes
      // out of strtoull as a huge number and fails here too.
      if (!parseNumber(v, n) || n == 0 || n > 256) {
        std::fprintf(stderr, "zelkor-demodata: --threads wants a number from 1 to 256, not \"%s\"\n", v);
        return 2;
      }
      options.threads = int(n);
    } else if (arg == "--no-pictures") {
      options.pictures = false;
    } else {
      std::fprintf(stderr, "zelkor-demodata: unknown option \"%s\"\n\n", arg.c_str());
      usage(stderr);
      return 2;
    }
  }
  // Tested after the loop so that --out may stand anywhere among the options.
  if (!haveOut) {
    usage(stderr);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  // The callback holds start by reference, which works because main's locals outlive the generate
  // call. A string_view need not end in a zero byte, hence the printed length. The flush makes
  // lines appear at once even when stdout is a pipe.
  options.progress = [&](std::string_view line) {
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[%5.1f s] %.*s\n", s, int(line.size()), line.data());
    std::fflush(stdout);
  };
  try {
    const demodata::Summary s = demodata::generate(options);
    std::printf("%d matches (%d played, %d scheduled, %d postponed), %d teams, %d goal events, %d players,\n"
                "%d odds records, %d odds changes, %d pictures; current seasons \"%s\" and \"%s\" (calendar year)\n",
                s.matches, s.played, s.scheduled, s.postponed, s.teams, s.events, s.players, s.oddsRecords,
                s.oddsChanges, s.pictures, s.release.vpsezoncurent.c_str(), s.release.vpsezoncurentv.c_str());
  } catch (const Failure& f) {
    std::fprintf(stderr, "zelkor-demodata: %s\n", f.message().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelkor-demodata: %s\n", e.what());
    return 1;
  }
  return 0;
}
