#pragma once
// The shots-on-target value screen's ten saved slots (`ulbrots`, slot k in
// record k + 1): `free` 1 once saved, the slot's `name` ("Nothing saved
// here" until then) and `value`, the 71-character string of the screen's
// choices as a football::SlotCodec layout:
//
//   1-2 league list position, 3 period position, 4 conversion basis,
//   5-6 months, 7-8 games, then per period: on, days (3), weight (3);
//   then per market in the order home, away, draw, under, over: on,
//   lower bound (3), upper bound (3).
//
// The screen's defaults give "01611210" "1365050" "1180030" "1120015"
// "1060005" and "1010050" five times. A string that does not read (its
// length, a non-digit, a value outside its range, a league position past
// the list) loads nothing.

#include <optional>
#include <string>
#include <string_view>

#include "data/table.h"
#include "private/sotvalue.h"

namespace zelkor::privatescreens {

inline constexpr std::string_view kEmptySlotName = "Nothing saved here";
inline constexpr int kSotSlots = 10;

// The screen's saved choices, as the controls hold them.
struct SotSettings {
  int league = 1;  // position in the league list, 1 "All leagues"
  int period = 6;  // position in the period list, 6 "Select"
  ConversionBasis basis = ConversionBasis::LastMonths;
  int months = 12, games = 10;
  std::array<SotPeriod, 4> periods = SotOptions{}.periods;
  SotHighlights highlights;  // in SotMarket order
  friend bool operator==(const SotSettings&, const SotSettings&) = default;
};
inline bool operator==(const SotPeriod& a, const SotPeriod& b) {
  return a.on == b.on && a.days == b.days && a.weight == b.weight;
}
inline bool operator==(const MarketHighlight& a, const MarketHighlight& b) {
  return a.on == b.on && a.low == b.low && a.high == b.high;
}

// The slot string; nullopt when a value lies outside its field (a league
// position above 99).
std::optional<std::string> encodeSotSettings(const SotSettings& s);
// The settings of a slot string whose league position lies within a list
// of `leagueRows` rows; nullopt when it does not read.
std::optional<SotSettings> decodeSotSettings(std::string_view value, int leagueRows);

// A table that lacks `free`, `name` or `value` (a damaged or planted file)
// is refused by each of these (a Failure of the kind Refusal naming the
// table and the field) before anything is read or written; slotName()
// alone reads what it can.

// Adds the slot records `ulbrots` lacks, up to ten, each unsaved.
void padSlotTable(Table& ulbrots);

struct SotSlot {
  bool saved = false;
  std::string name;   // trimmed
  std::string value;  // trimmed
};
// Slot 0 to 9; an unsaved slot for a record the table lacks.
SotSlot readSlot(const Table& ulbrots, int slot);
// The name shown for slot 0 to 9: the slot's, or kEmptySlotName when the
// table keeps none for it.
std::string slotName(const Table& ulbrots, int slot);
// `free` 1, the name cut to its field, the string.
void writeSlot(Table& ulbrots, int slot, std::string_view name, std::string_view value);

}  // namespace zelkor::privatescreens
