#pragma once
// The history samples of the latest run, for the next: "Calculate all
// columns" runs the engine once per value column over the same list, and
// columns that differ only in what they compute from a sample (their
// statistic, limits, highlight) read the same samples again. A sample is
// kept by everything its rows depend on: the query, the half mode and
// minute window the rows are scored by, and the listed team they are seen
// from; all go when the match table moves (the rows point into its
// records). What one run read is kept for the next, up to a bound in
// bytes; what a run did not read again goes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/table.h"
#include "football/history.h"
#include "football/tablestamp.h"
#include "upcoming/values.h"

namespace zelkor::upcoming {

class SampleMemo {
 public:
  explicit SampleMemo(size_t limitBytes = size_t(48) << 20) : limit_(limitBytes) {}

  // The key of the rows of `q` under `side`'s scoring, seen from `team`.
  static std::string key(const football::HistoryQuery& q, const SideSettings& side, std::string_view team);

  // A run begins: the samples of the run before are the ones to reuse.
  void nextRun();
  // The rows kept under `key` for `matches` as it is now, or none.
  const std::vector<SampleRow>* find(const Table& matches, const std::string& key);
  // Keeps the rows of `matches` under `key` while the bound allows.
  void keep(const Table& matches, std::string key, const std::vector<SampleRow>& rows);

  size_t bytes() const { return bytes_; }
  void clear();

 private:
  struct Entry {
    std::vector<SampleRow> rows;
    uint64_t run = 0;  // the latest run that kept or read it
  };
  static size_t sizeOf(const std::string& key, const Entry& e);
  // Everything goes when the table moved.
  void sync(const Table& matches);

  football::TableStamp stamp_;
  std::unordered_map<std::string, Entry> kept_;
  uint64_t run_ = 1;
  size_t limit_, bytes_ = 0;
};

}  // namespace zelkor::upcoming
