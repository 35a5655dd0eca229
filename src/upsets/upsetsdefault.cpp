/*
 * Turns the page's options into a fixed-position text and back, and saves that text. Both
 * directions go through an array of 24 numbers whose order is set by layout(): valuesOf fills it
 * for the codec to write, and optionsOf rebuilds the options from what fieldOf has read and
 * corrected. Writing is strict and throws on a value that does not fit, while reading accepts any
 * text and repairs it field by field.
 */
#include "upsets/upsetsdefault.h"

#include <algorithm>
#include <array>

#include "data/settings.h"
#include "football/slotcodec.h"
#include "platform/failure.h"

namespace zelkor::upsets {

namespace {

using football::SlotCodec;
using football::SlotEncoding;
using football::SlotField;
using football::SlotRead;

// The lists (league, kind, seasons) take their first item when a stored
// position lies outside them; the rest take the nearer bound.
enum class Fallback { FirstItem, NearerBound };

// Pairs a field's place, encoding and range in the text with the way an out-of-range value is
// repaired.
struct DefaultField {
  SlotField slot;
  Fallback fallback;
};

// The league list's length is the league table's: checked at load.
constexpr size_t kLeagueField = 0;
constexpr size_t kFieldCount = 24;

// The index in this table is the contract with valuesOf and optionsOf: moving an entry means
// changing both. Each field starts where the one before ends, as with 6 + 5 = 11 for the two odds
// bounds, and the last fills position 66. The league's 99 is only what two digits hold.
const std::array<DefaultField, kFieldCount>& layout() {
  using E = SlotEncoding;
  constexpr Fallback L = Fallback::FirstItem, B = Fallback::NearerBound;
  static const std::array<DefaultField, kFieldCount> kFields = {{
      {{1, 2, E::Whole, 1, 99}, L},       // cmbleague
      {{3, 2, E::Whole, 1, kUpsetKinds}, L},  // cmbupset
      {{5, 1, E::Flag, 0, 1}, B},         // chkodds
      {{6, 5, E::Odds, 1, 30}, B},        // spnodds
      {{11, 5, E::Odds, 1, 30}, B},       // spnodds2
      {{16, 1, E::Flag, 0, 1}, B},        // chkoddsover
      {{17, 5, E::Odds, 1, 5}, B},        // spnoddso
      {{22, 5, E::Odds, 1, 9}, B},        // spnoddso2
      {{27, 1, E::Flag, 0, 1}, B},        // chkoddsunder
      {{28, 5, E::Odds, 1, 5}, B},        // spnoddsu
      {{33, 5, E::Odds, 1, 9}, B},        // spnoddsu2
      {{38, 2, E::Whole, 1, kUpsetSeasons}, L},  // cmbseason1
      {{40, 2, E::Whole, 1, kUpsetSeasons}, L},  // cmbseason2
      {{42, 1, E::Flag, 0, 1}, B},        // chkrounds
      {{43, 2, E::Whole, 1, 48}, B},      // spnrounds1
      {{45, 2, E::Whole, 1, 48}, B},      // spnrounds2
      {{47, 1, E::Flag, 0, 1}, B},        // chkelohome
      {{48, 4, E::Whole, 500, 3000}, B},  // spnhomeelo1
      {{52, 4, E::Whole, 500, 3000}, B},  // spnhomeelo2
      {{56, 1, E::Flag, 0, 1}, B},        // chkeloaway
      {{57, 4, E::Whole, 500, 3000}, B},  // spnawayelo1
      {{61, 4, E::Whole, 500, 3000}, B},  // spnawayelo2
      {{65, 1, E::Flag, 0, 1}, B},        // chkshow
      {{66, 1, E::Flag, 0, 1}, B},        // chkshow1
  }};
  return kFields;
}

// Built once, from the slots of layout() in the same order, so a field has one index in the codec
// and in the table.
const SlotCodec& codec() {
  static const SlotCodec kCodec = [] {
    std::vector<SlotField> fields;
    for (size_t i = 0; i < kFieldCount; ++i) fields.push_back(layout()[i].slot);
    return SlotCodec(std::move(fields));
  }();
  return kCodec;
}

// Must list the values in the order of layout(); boxes become 1 or 0.
std::array<double, kFieldCount> valuesOf(const UpsetsOptions& o) {
  auto flag = [](bool b) { return b ? 1.0 : 0.0; };
  return {double(o.league),   double(o.kind),     flag(o.odds.on),        o.odds.low,          o.odds.high,
          flag(o.over.on),    o.over.low,         o.over.high,            flag(o.under.on),    o.under.low,
          o.under.high,       double(o.seasonFrom), double(o.seasonTo),   flag(o.rounds.on),   o.rounds.low,
          o.rounds.high,      flag(o.homeElo.on), o.homeElo.low,          o.homeElo.high,      flag(o.awayElo.on),
          o.awayElo.low,      o.awayElo.high,     flag(o.pastOnlyUpsets), flag(o.currentOnlyUpsets)};
}

// The inverse of valuesOf. A window takes three neighbouring values, box, low and high, so
// window(13) reads 13, 14 and 15.
UpsetsOptions optionsOf(const std::array<double, kFieldCount>& v) {
  UpsetsOptions o;
  auto window = [&](size_t i) { return ValueWindow{v[i] != 0, v[i + 1], v[i + 2]}; };
  o.league = int(v[0]);
  o.kind = int(v[1]);
  o.odds = window(2);
  o.over = window(5);
  o.under = window(8);
  o.seasonFrom = int(v[11]);
  o.seasonTo = int(v[12]);
  o.rounds = window(13);
  o.homeElo = window(16);
  o.awayElo = window(19);
  o.pastOnlyUpsets = v[22] != 0;
  o.currentOnlyUpsets = v[23] != 0;
  return o;
}

// Field i of `text`, given way as decodeUpsetsDefault says; `fallback` is
// the built-in value.
double fieldOf(std::string_view text, size_t i, double low, double high, double fallback) {
  const SlotRead r = codec().field(text, i);
  // A field without a usable number takes the built-in value at once, with no range check. An
  // out-of-range one still carries its number and goes on to be repaired below.
  switch (r.problem) {
    case SlotRead::Problem::None: break;
    case SlotRead::Problem::Missing:
    case SlotRead::Problem::NotANumber: return fallback;
    case SlotRead::Problem::OutOfRange: break;
  }
  // Tested even when the codec found no problem, because the caller's bound can be tighter: with
  // 12 leagues a stored 40 passes the codec's 99 but fails here and becomes 1. An odds bound of 45
  // is brought down to 30.
  if (r.value >= low && r.value <= high) return r.value;
  if (layout()[i].fallback == Fallback::FirstItem) return 1;
  return std::clamp(r.value, low, high);
}

}  // namespace

std::string encodeUpsetsDefault(const UpsetsOptions& o) {
  const std::array<double, kFieldCount> v = valuesOf(o);
  std::optional<std::string> text = codec().encode(v);
  // Refused as a whole, so no partly filled text can be returned.
  if (!text) throw Failure(err::InvalidArgument, "A control of the upsets page holds a value it cannot save", {},
                           "encodeUpsetsDefault");
  return *text;
}

UpsetsOptions decodeUpsetsDefault(std::string_view text, int leagues) {
  std::array<double, kFieldCount> builtIn{};
  // Read from the built-in text by the same codec, so that text must follow layout() too.
  for (size_t i = 0; i < kFieldCount; ++i) builtIn[i] = codec().field(kUpsetsDefault, i).value;
  std::array<double, kFieldCount> v{};
  for (size_t i = 0; i < kFieldCount; ++i) {
    const SlotField& f = layout()[i].slot;
    // An empty league table still leaves position 1 valid, which keeps the range from turning
    // upside down.
    const double high = i == kLeagueField ? std::max(1, leagues) : f.high;
    v[i] = fieldOf(text, i, f.low, high, builtIn[i]);
  }
  return optionsOf(v);
}

UpsetsOptions builtInUpsetsDefault(int leagues) { return decodeUpsetsDefault(kUpsetsDefault, leagues); }

void saveUpsetsDefault(Context& ctx, const UpsetsOptions& o) {
  // Encoded first: if it throws, neither the running state nor the store has been changed.
  const std::string text = encodeUpsetsDefault(o);
  ctx.state().options.vpupsetsdefault = text;
  ctx.settings().settingswrite(kUpsetsDefaultKey, text);
}

}  // namespace zelkor::upsets
