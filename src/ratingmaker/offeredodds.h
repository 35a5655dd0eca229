#pragma once
// The bookmaker's prices that stand beside the market table: for each bet
// type of a match ("line", "ggng"), and for each line of "totals" and
// "spreads" (`odddraw` in thousandths as stored), the one record of the
// greatest (`lastchange`, `bookie` as text), the first in record order of
// a full tie. That is the record the market table's snapshot of the whole
// history, sorted newest first and bookmaker descending, finds first, got
// without sorting anything per change.
//
// The history is read from `baze/odds` once per change of the file (see
// odds::OddsHistory) and each match's winners are kept until it changes
// again. A missing or unreadable file gives no prices: the table then
// shows none, as for a match the history does not hold.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/odds.h"
#include "data/table.h"
#include "platform/files.h"

namespace zelkor::ratingmaker {

struct OfferedPrice {
  double home = 0, draw = 0, away = 0;  // `oddhome`, `odddraw`, `oddaway` of the winner
  double lastchange = 0;
  int record = 0;
};

struct MatchOffers {
  std::optional<OfferedPrice> line, ggng;
  std::map<int, OfferedPrice> totals, spreads;  // by line in thousandths
};

// The winners of one match among `rows` (any order; deleted rows left
// out) of the history `odds`.
MatchOffers matchOffers(const Table& odds, std::span<const int> rows);

class OfferedOdds {
 public:
  // The match's winners from the history at `path`; null when there is no
  // readable history. Valid until the next call.
  const MatchOffers* lookup(Files& files, const std::optional<Path>& path, std::string_view codmeci);
  // How often the history file was read.
  int reads() const { return history_.reads(); }

 private:
  odds::OddsHistory history_;
  int keptFor_ = -1;  // the history read the kept winners belong to
  std::unordered_map<std::string, MatchOffers> kept_;
};

}  // namespace zelkor::ratingmaker
