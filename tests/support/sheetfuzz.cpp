/*
 * Damages spreadsheet files at random and judges what the reader makes of each. runOnce() takes an
 * input from mutate(), has check() write it to one scratch file and read it back, then counts the
 * result. The text check() leaves in `outcome` decides whether the input joins the corpus, and
 * mutate() draws from that corpus, so what a run does depends on the runs before it.
 */
#include "support/sheetfuzz.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/failure.h"
#include "platform/xlsread.h"

namespace zelkor::testing {

namespace {

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// The order counts: mutate() takes single bytes from the first 6 values and 16-bit ones from the
// first 11, where 0x10000 becomes 0.
constexpr uint32_t kInteresting[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000,
                                     0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};

}  // namespace

SheetFuzzer::SheetFuzzer(const std::filesystem::path& seeds, std::filesystem::path scratch, uint32_t randomSeed,
                         std::filesystem::path keep)
    : scratch_(std::move(scratch)), keep_(std::move(keep)), rng_(randomSeed) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(seeds))
    if (e.is_regular_file() && e.path().extension() == ".xls") files.push_back(e.path());
  // A directory is listed in no fixed order; sorting lets the same random seed pick the same files
  // again.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) corpus_.push_back(readFile(f));
  // mutate() takes a remainder by the corpus size, so the corpus must never be empty.
  if (corpus_.empty()) corpus_.push_back(std::string(512, '\0'));
  std::filesystem::create_directories(scratch_);
  if (!keep_.empty()) std::filesystem::create_directories(keep_);
}

std::string SheetFuzzer::mutate() {
  std::string b = corpus_[rng_() % corpus_.size()];
  const int edits = 1 + int(rng_() % 8);
  for (int e = 0; e < edits; ++e) {
    // An earlier erase or resize may have emptied the input, and the remainder by `span` below
    // needs at least one byte.
    if (b.empty()) b.assign(1, char(rng_()));
    // Half the edits land in the first 2 KB, where the file's and the
    // stream's headers and the first records lie.
    const size_t span = rng_() % 2 ? std::min<size_t>(b.size(), 2048) : b.size();
    const size_t at = rng_() % span;
    switch (rng_() % 9) {
      case 0: b[at] = char(b[at] ^ (1u << (rng_() % 8))); break;
      case 1: b[at] = char(kInteresting[rng_() % 6]); break;
      case 2:
        if (at + 2 <= b.size()) {
          const uint16_t v = uint16_t(rng_() % 2 ? kInteresting[rng_() % 11] : rng_() % 600);
          std::memcpy(&b[at], &v, 2);
        }
        break;
      case 3:
        if (at + 4 <= b.size()) {
          const uint32_t v = rng_() % 2 ? kInteresting[rng_() % std::size(kInteresting)] : rng_() % 100000;
          std::memcpy(&b[at], &v, 4);
        }
        break;
      case 4: b.erase(at, std::min<size_t>(b.size() - at, 1 + rng_() % 64)); break;
      case 5: {
        const size_t n = std::min<size_t>(b.size() - at, 1 + rng_() % 256);
        b.insert(at, b.substr(at, n));
        break;
      }
      case 6: b.insert(at, std::string(1 + rng_() % 16, char(rng_()))); break;
      // Half the time the input ends at `at`, otherwise a random part of the tail stays. With `at`
      // 0 the result can be empty.
      case 7: b.resize(at + (rng_() % 2 ? 0 : rng_() % (b.size() - at + 1))); break;
      case 8: {
        const std::string& other = corpus_[rng_() % corpus_.size()];
        if (other.empty()) break;
        const size_t from = rng_() % other.size();
        const size_t n = std::min<size_t>(other.size() - from, 1 + rng_() % 512);
        // Overwrites in place, but grows the input near its end: with 100 bytes, `at` 90 and `n`
        // 50, ten bytes are replaced and the input becomes 140 long.
        b.replace(at, std::min<size_t>(n, b.size() - at), other.substr(from, n));
        break;
      }
    }
  }
  return b;
}

// Sets `outcome` only when it returns empty; a finding leaves it as it was.
std::string SheetFuzzer::check(const std::string& bytes, const std::filesystem::path& file, bool& childStopped,
                               std::string& outcome) {
  childStopped = false;
  writeFile(file, bytes);
  SheetReadOptions o;
  o.seconds = 10;
  o.memoryMb = 256;
  try {
    const Sheet s = readFirstSheet(file, o);
    if (s.rows < 0 || s.columns < 0 || s.rows > kMaxSheetRows || s.columns > kMaxSheetColumns)
      return "a sheet of " + std::to_string(s.rows) + " x " + std::to_string(s.columns);
    // The casts come before the product, so it is not computed in int.
    if (s.filled() > size_t(s.rows) * size_t(s.columns)) return "more cells than the sheet has";
    // Fetches the top left cells only to see that doing so throws nothing unexpected; an exception
    // here lands in the handlers below.
    for (int r = 0; r < std::min(s.rows, 20); ++r)
      for (int c = 0; c < std::min(s.columns, 20); ++c) (void)s.text(r, c);
    outcome = "sheet " + std::to_string(s.rows) + "x" + std::to_string(s.columns) + " " + std::to_string(s.filled());
    return {};
  } catch (const Failure& f) {
    if (f.number() != err::NotATable) return "failure number " + std::to_string(f.number()) + ": " + f.message();
    if (f.message().find(file.string()) == std::string::npos) return "a failure that does not name the file: " + f.message();
    // The stopped child is known by the message's wording alone, so a change to that text would
    // count it as refused.
    childStopped = f.message().find("could not be read:") != std::string::npos;
    // Cut 30 characters after the path, so that differences further on do not make a new outcome.
    outcome = f.message().substr(0, f.message().find(file.string()) + file.string().size() + 30);
    return {};
  } catch (const std::exception& e) {
    return std::string("an exception that is no Failure: ") + e.what();
  }
}

void SheetFuzzer::save(const std::string& bytes, const std::string& kind) {
  if (keep_.empty()) return;
  // At most 20 files are kept per kind. The run number in the name keeps them apart, which is why
  // runOnce() counts the run before saving.
  const int n = ++kept_[kind];
  if (n > 20) return;
  writeFile(keep_ / (kind + "-" + std::to_string(stats_.runs) + ".xls"), bytes);
}

void SheetFuzzer::runOnce() {
  const std::string input = mutate();
  bool stopped = false;
  std::string outcome;
  const std::string finding = check(input, scratch_ / "input.xls", stopped, outcome);
  ++stats_.runs;
  if (!finding.empty()) {
    stats_.findings.push_back(finding);
    save(input, "finding");
    return;
  }
  if (stopped) {
    ++stats_.childStopped;
    save(input, "childstopped");
  } else if (outcome.rfind("sheet", 0) == 0) {
    ++stats_.sheets;
  } else {
    ++stats_.refused;
  }
  // The insert comes first, so an outcome is remembered even when the corpus has reached 400 and
  // takes no more.
  if (outcomes_.insert(outcome).second && corpus_.size() < 400) corpus_.push_back(input);
}

}  // namespace zelkor::testing
