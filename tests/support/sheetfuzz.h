#pragma once
// Mutation fuzzing of the spreadsheet reader: workbooks from a folder of
// seeds, damaged at random (bits, bytes, 16- and 32-bit counts, chunks cut,
// doubled or spliced from another seed), each read by readFirstSheet().
// Every outcome must be a sheet within the caps or a Failure that names the
// file; anything else is a finding. Inputs that kill the reader's child are
// no finding (the parent goes on, as it must), but they are kept apart, as
// regression cases. An input with an outcome not seen before joins the
// corpus, so mutations build on what reached further into the reader.
//
// The suite runs a bounded number of inputs; fuzz_sheetreader runs it for
// as long as it is asked to.

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace zelkor::testing {

struct SheetFuzzStats {
  uint64_t runs = 0;
  uint64_t sheets = 0;         // read as a sheet
  uint64_t refused = 0;        // a Failure of the reader's own
  uint64_t childStopped = 0;   // the child crashed or ran out of its limits: a Failure too
  std::vector<std::string> findings;  // what went wrong, one line each
};

class SheetFuzzer {
 public:
  // `scratch`: a folder for the input file; `keep`: where inputs that stop
  // the child or are findings are saved (none when empty).
  SheetFuzzer(const std::filesystem::path& seeds, std::filesystem::path scratch, uint32_t randomSeed,
              std::filesystem::path keep = {});

  void runOnce();
  const SheetFuzzStats& stats() const { return stats_; }
  size_t corpusSize() const { return corpus_.size(); }

  // Reads one input; empty when the outcome was sound, else the finding.
  // `childStopped` tells whether the reader's child gave up on it.
  static std::string check(const std::string& bytes, const std::filesystem::path& file, bool& childStopped,
                           std::string& outcome);

 private:
  std::string mutate();
  void save(const std::string& bytes, const std::string& kind);

  std::vector<std::string> corpus_;
  std::set<std::string> outcomes_;
  std::filesystem::path scratch_;
  std::filesystem::path keep_;
  std::mt19937 rng_;
  SheetFuzzStats stats_;
  std::map<std::string, int> kept_;
};

}  // namespace zelkor::testing
