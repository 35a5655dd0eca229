#pragma once
// How the upcoming engine reaches the match table: the few selections the
// list build makes, answered by the program's match index or, where no
// index is kept, by a plain scan. Whatever an implementation answers
// equals a sequential scan of the table's visible records.

#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "platform/date.h"

namespace zelkor::upcoming {

class MatchSource {
 public:
  virtual ~MatchSource() = default;
  // The match table the answers are about (slot 1 as it is now).
  virtual const Table& table() = 0;
  // Visible records dated from `first` to `last`, both included, in
  // (`datameci`, record) order; `league` empty for every league.
  virtual std::vector<int> dated(Date first, Date last, std::string_view league) = 0;
  // The season codes that have visible records (of `league`, or of any
  // league when empty), ascending.
  virtual std::vector<std::string> seasons(std::string_view league) = 0;
  // Visible records of one season code (of `league`, or of any league),
  // in (`datameci`, record) order.
  virtual std::vector<int> ofSeason(std::string_view season, std::string_view league) = 0;
};

// Every answer by one pass over the table; the yardstick of the index.
class ScanSource : public MatchSource {
 public:
  explicit ScanSource(const Table& matches) : table_(matches) {}
  const Table& table() override { return table_; }
  std::vector<int> dated(Date first, Date last, std::string_view league) override;
  std::vector<std::string> seasons(std::string_view league) override;
  std::vector<int> ofSeason(std::string_view season, std::string_view league) override;

 private:
  const Table& table_;
};

}  // namespace zelkor::upcoming
