/*
 * Turns the screen's choices into a fixed-width digit string and back, and keeps such strings in
 * the records of the slots table. One codec describes the layout, and both directions pass their
 * values in the order of its fields, so the codec, encodeSotSettings() and decodeSotSettings()
 * must change together. padSlotTable() comes before the first save, because writeSlot() does
 * nothing for a slot without a record. The string is stored as given and is only checked when it
 * is decoded.
 */
#include "private/sotslots.h"

#include <vector>

#include "data/storednumber.h"
#include "football/slotcodec.h"
#include "platform/text.h"

namespace zelkor::privatescreens {

namespace {

using football::SlotEncoding;
using football::SlotField;

// The markets in the string's order: home, away, draw, under, over.
constexpr SotMarket kStringOrder[] = {SotMarket::Home, SotMarket::Away, SotMarket::Draw, SotMarket::Under,
                                      SotMarket::Over};

// The layout is built once, on first use. Each field gives its start counted from 1, its width,
// its encoding and its lowest and highest value. Eight characters of single choices, 4 x 7 for the
// periods and 5 x 7 for the markets make 71.
const football::SlotCodec& codec() {
  static const football::SlotCodec c = [] {
    std::vector<SlotField> f = {{1, 2, SlotEncoding::Whole, 1, 99},  {3, 1, SlotEncoding::Whole, 1, 6},
                                {4, 1, SlotEncoding::Whole, 1, 3},   {5, 2, SlotEncoding::Whole, 1, 12},
                                {7, 2, SlotEncoding::Whole, 1, 25}};
    int at = 9;
    for (int k = 0; k < 4; ++k, at += 7) {
      f.push_back({at, 1, SlotEncoding::Flag, 0, 1});
      f.push_back({at + 1, 3, SlotEncoding::Whole, 1, 365});
      f.push_back({at + 4, 3, SlotEncoding::Whole, 5, 100});
    }
    // `at` runs on from the periods, so the first market starts at 9 + 4 x 7 = 37 and the last one
    // ends at 71.
    for (int m = 0; m < kSotMarkets; ++m, at += 7) {
      f.push_back({at, 1, SlotEncoding::Flag, 0, 1});
      f.push_back({at + 1, 3, SlotEncoding::Whole, 0, 100});
      f.push_back({at + 4, 3, SlotEncoding::Whole, 0, 200});
    }
    return football::SlotCodec(std::move(f));
  }();
  return c;
}

}  // namespace

// Lists 5 + 4 x 3 + 5 x 3 = 32 values, one for each codec field and in the same order.
std::optional<std::string> encodeSotSettings(const SotSettings& s) {
  std::vector<double> v = {double(s.league), double(s.period), double(int(s.basis)), double(s.months),
                           double(s.games)};
  for (const SotPeriod& p : s.periods) v.insert(v.end(), {p.on ? 1.0 : 0.0, double(p.days), double(p.weight)});
  // The string has its own market order, while the highlights are indexed by SotMarket; going
  // through kStringOrder here and in the decoder keeps the two apart.
  for (SotMarket m : kStringOrder) {
    const MarketHighlight& h = s.highlights[size_t(m)];
    v.insert(v.end(), {h.on ? 1.0 : 0.0, double(h.low), double(h.high)});
  }
  return codec().encode(v);
}

std::optional<SotSettings> decodeSotSettings(std::string_view value, int leagueRows) {
  // The length is checked before decoding, so an empty slot value ends here.
  if (int(value.size()) != codec().length()) return std::nullopt;
  const football::SlotCodec::Decoded d = codec().decode(value);
  if (d.bad || d.values.size() != codec().fields().size()) return std::nullopt;
  auto at = [&](size_t i) { return int(d.values[i]); };
  SotSettings s;
  s.league = at(0);
  // The codec accepts positions 1 to 99, but the list may be shorter: position 40 in a list of 30
  // rows is refused.
  if (s.league > leagueRows) return std::nullopt;
  s.period = at(1);
  // The cast has no check of its own; the range 1 to 3 in codec() is what bounds it.
  s.basis = ConversionBasis(at(2));
  s.months = at(3);
  s.games = at(4);
  // The first five values are the single choices read above; from here on each period and each
  // market takes three.
  size_t i = 5;
  for (SotPeriod& p : s.periods) {
    p = {at(i) == 1, at(i + 1), at(i + 2)};
    i += 3;
  }
  for (SotMarket m : kStringOrder) {
    s.highlights[size_t(m)] = {at(i) == 1, at(i + 1), at(i + 2)};
    i += 3;
  }
  return s;
}

namespace {
// A field of the slots table; a table without it (a damaged or planted
// file) is refused, naming the table and the field.
Field slotField(const Table& ulbrots, std::string_view name) {
  return requiredField(ulbrots, name, "The saved values of this screen (" + ulbrots.name() + ")");
}
}  // namespace

void padSlotTable(Table& ulbrots) {
  const Field name = slotField(ulbrots, "name");
  for (int n = ulbrots.count(); n < kSotSlots; ++n) {
    const int r = ulbrots.append();
    ulbrots.setStr(name, r, kEmptySlotName);
  }
}

namespace {
// The record of slot k: the (k + 1)th visible one.
int recordOf(const Table& ulbrots, int slot) {
  // `seen` counts the visible records passed until the match: slot 2 passes two and takes the
  // third. The result stays 0 when the table has too few.
  int seen = 0, found = 0;
  ulbrots.forEach([&](int r) {
    if (!found && seen++ == slot) found = r;
  });
  return found;
}
}  // namespace

SotSlot readSlot(const Table& ulbrots, int slot) {
  const Field free = slotField(ulbrots, "free"), name = slotField(ulbrots, "name"),
              value = slotField(ulbrots, "value");
  const int r = recordOf(ulbrots, slot);
  if (r == 0) return {false, std::string(kEmptySlotName), ""};
  return {ulbrots.num(free, r) == 1, std::string(text::trim(ulbrots.raw(name, r))),
          std::string(text::trim(ulbrots.raw(value, r)))};
}

std::string slotName(const Table& ulbrots, int slot) {
  // A missing field gives an empty optional here instead of a refusal, so the name can be shown
  // for a table that the other functions reject.
  const std::optional<Field> name = ulbrots.findField("name");
  const int r = recordOf(ulbrots, slot);
  return name && r ? std::string(text::trim(ulbrots.raw(*name, r))) : std::string(kEmptySlotName);
}

void writeSlot(Table& ulbrots, int slot, std::string_view name, std::string_view value) {
  const Field free = slotField(ulbrots, "free"), fname = slotField(ulbrots, "name"),
              fvalue = slotField(ulbrots, "value");
  const int r = recordOf(ulbrots, slot);
  // A slot without a record is left unwritten, and the caller is not told.
  if (r == 0) return;
  // One record write: the slot is old or new, never half of each.
  ulbrots.updateRecord(r, [&](Table& t, int rec) {
    t.setNum(free, rec, 1);
    t.setStr(fname, rec, t.fit(fname, name));
    // Unlike the name, the string is not cut: the 71 characters of the codec fill the field
    // exactly.
    t.setStr(fvalue, rec, value);
  });
}

}  // namespace zelkor::privatescreens
