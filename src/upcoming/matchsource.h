#pragma once
// How the upcoming engine reaches the match table: the few selections the
// list build makes, answered by the engine's match index (IndexSource) or
// by a plain scan (ScanSource, the yardstick the tests hold the index to).
// Whatever an implementation answers equals a sequential scan of the
// table's visible records. A league is the leading text of the game code
// (four digits in the catalogue); seasons are compared without their
// trailing blanks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "football/matchindex.h"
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
  // league when empty), ascending by their stored bytes, as stored
  // (padded to the field's width).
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

// The answers read from a match index, brought up to date with the table
// on every call (nothing is built while the table stays as it is).
class IndexSource : public MatchSource {
 public:
  IndexSource(football::MatchIndex& index, const Table& matches) : index_(index), table_(matches) {}
  const Table& table() override { return table_; }
  std::vector<int> dated(Date first, Date last, std::string_view league) override;
  std::vector<std::string> seasons(std::string_view league) override;
  std::vector<int> ofSeason(std::string_view season, std::string_view league) override;

 private:
  const football::DatedRecords& current();
  // The league's list, or every record when `league` is empty; a league
  // that is not four digits is no key of the index: nullopt.
  std::optional<football::DatedRecords::List> leagueList(std::string_view league);
  football::MatchIndex& index_;
  const Table& table_;
};

}  // namespace zelkor::upcoming
