/*
 * Converts a page configuration to fixed-position text rows and back. Rows 1 and 2 hold the home
 * and away side, rows 3 and 4 the second ten value-column fields of those sides, row 5 the custom
 * highlights and team choices, and the last four the custom definitions. A layout function lists
 * the fields of a row with pointers to their values, and encodeRow() and decodeRow() both work
 * from that list, so the two directions share positions and ranges. Encoding stops at the first
 * refusal and returns no rows; decoding requires rows 1 and 2 and fills in fixed values for later
 * ones that are absent.
 */
#include "upcoming/configurations/configuration.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <variant>
#include <vector>

#include "football/slotcodec.h"
#include "platform/text.h"
#include "upcoming/highlight/highlight.h"

namespace zelkor::upcoming {

namespace {

using football::SlotCodec;
using football::SlotEncoding;
using football::SlotField;
using football::SlotRead;
using text::trim;
using text::trimRight;

// One field of a row bound to the value it carries, so one list of fields
// both writes and reads a row.
struct Bound {
  // The position counts from 1. The pointer beside it refers into the configuration or a caller's
  // local array, which must outlive the layout.
  SlotField field;
  std::variant<int*, double*> value;
  const char* what;
};

using Layout = std::vector<Bound>;

// Row 1 ends with the league selector at 214-215. Row 2 lacks it and ends at 213, which is why its
// name starts two characters earlier.
constexpr int kRow1Length = 215;  // the name follows at 216 (at 214 in row 2)

void twoDigit(Layout& l, int pos, int& v, int low, int high, const char* what) {
  l.push_back({{pos, 2, SlotEncoding::TwoDigit, double(low), double(high)}, &v, what});
}

// Rows 1 and 2 up to their name (row 2 has no league selector).
Layout sideRow(SideConfiguration& s, int* leagueSelector, std::array<int, 5>& flags) {
  // Flags come in as a separate array because the side keeps them as a string, while a layout can
  // bind only int and double values. The caller fills the array before encoding and converts it
  // back after decoding.
  Layout l;
  twoDigit(l, 1, s.dateRange, 1, 6, "date range");
  static const char* const kRange[] = {"seasons", "last seasons", "last games", "last-games tick",
                                       "venue",   "period",       "first minute", "last minute"};
  for (int i = 0; i < 8; ++i) {
    // Walks fields 11 to 18, Seasons to MinuteTo, at positions 3 to 17, and takes their limits
    // from the same table that ValueColumns::set() checks.
    const FieldRange& r = fieldRange(ValueField(int(ValueField::Seasons) + i));
    twoDigit(l, 3 + 2 * i, s.range[size_t(i)], r.low, r.high, kRange[i]);
  }
  twoDigit(l, 19, s.odds.odds1x2, 1, 7, "1X2 odds filter");
  twoDigit(l, 21, s.odds.oddsOu, 1, 5, "O/U odds filter");
  auto odds = [&](int pos, double& v, double high, const char* what) {
    // The four odds limits start at 1; the two tolerances, from position 43 on, may be 0.
    l.push_back({{pos, 5, SlotEncoding::Number, pos >= 43 ? 0.0 : 1.0, high}, &v, what});
  };
  odds(23, s.odds.odds1x2From, 30, "1X2 odds from");
  odds(28, s.odds.odds1x2To, 30, "1X2 odds to");
  odds(33, s.odds.oddsOuFrom, 30, "O/U odds from");
  odds(38, s.odds.oddsOuTo, 30, "O/U odds to");
  odds(43, s.odds.odds1x2Margin, 10, "1X2 odds tolerance");
  odds(48, s.odds.oddsOuMargin, 10, "O/U odds tolerance");
  for (int k = 0; k < 5; ++k) l.push_back({{53 + k, 1, SlotEncoding::Flag, 0, 1}, &flags[size_t(k)], "column flags"});
  twoDigit(l, 58, s.sideLink, 1, 2, "side link");
  for (int k = 0; k < 5; ++k) {
    HighlightColumn& h = s.highlight[size_t(k)];
    // Eight characters per column: the third column (k = 2) starts at 76, and the fifth ends at
    // 99, just before the Filters ticks.
    const int at = 60 + k * 8;
    twoDigit(l, at, h.on, 0, 1, "highlight switch");
    twoDigit(l, at + 2, h.moreLess, 1, 4, "highlight comparison");
    // Positions in the longer (decimal) list of limits: past 99 from 4.95.
    const int limits = positionCount(ValueScale::Decimal);
    twoDigit(l, at + 4, h.lowerStep, 1, limits, "highlight lower limit");
    twoDigit(l, at + 6, h.upperStep, 1, limits, "highlight upper limit");
  }
  for (int k = 0; k < 5; ++k) twoDigit(l, 100 + 2 * k, s.filterTicks[size_t(k)], 0, 1, "Filters tick");
  twoDigit(l, 110, s.filterAll, 1, 3, "Filters choice");
  twoDigit(l, 112, s.minGames, 0, 50, "minimum games");
  for (int k = 0; k < 5; ++k)
    for (int j = 1; j <= 10; ++j) {
      const FieldRange& r = fieldRange(ValueField(j));
      // Elo tolerance is the one field of these ten whose range passes 99, so it keeps its own
      // upper limit of 100.
      const int high = ValueField(j) == ValueField::EloTolerance ? r.high : std::min(r.high, 99);
      // Column 2, field 5 (k = 1, j = 5) lands at 114 + 14 * 2 = 142. The last field starts at
      // 212.
      twoDigit(l, 114 + (k * 10 + j - 1) * 2, s.values[size_t(k)][size_t(j - 1)], r.low, high, "value-column setting");
    }
  if (leagueSelector) twoDigit(l, 214, *leagueSelector, 1, football::kTwoDigitMax, "league selector");
  return l;
}

// Rows 3 and 4: fields 11-20 of the five value columns.
Layout valueRow(SideConfiguration& s) {
  Layout l;
  for (int k = 0; k < 5; ++k)
    for (int j = 11; j <= 20; ++j) {
      const FieldRange& r = fieldRange(ValueField(j));
      // Column 2 starts at 1 + 10 * 2 = 21, and the fifth column ends at 100. Field 21 is not
      // here; row 5 carries it.
      twoDigit(l, 1 + (k * 10 + j - 11) * 2, s.values[size_t(k)][size_t(j - 1)], r.low, std::min(r.high, 99),
               "value-column setting");
    }
  return l;
}

// Row 5 without its two blank stretches (60-159).
Layout customRow(PageConfiguration& c, std::array<double, 4>& switches) {
  // The switches pass through doubles because they are stored as seven-character numbers, like the
  // limits beside them, although the configuration holds them as integers.
  Layout l;
  auto limit = [&](int pos, double& v, double low, double high, const char* what) {
    l.push_back({{pos, 7, SlotEncoding::Number, low, high}, &v, what});
  };
  for (int n = 0; n < 2; ++n) {
    // The second highlight starts at 29 and ends at 56, so the single digits follow at 57.
    const int at = 1 + n * 28;
    limit(at, switches[size_t(n * 2)], 0, 1, "custom highlight switch");
    limit(at + 7, switches[size_t(n * 2 + 1)], 1, 4, "custom highlight comparison");
    limit(at + 14, c.custom[size_t(n)].lower, -1000, 1000, "custom highlight lower limit");
    limit(at + 21, c.custom[size_t(n)].upper, -1000, 1000, "custom highlight upper limit");
  }
  auto digit = [&](int pos, int& v, int low, int high, const char* what) {
    l.push_back({{pos, 1, SlotEncoding::Whole, double(low), double(high)}, &v, what});
  };
  digit(57, c.customHomeTick, 0, 1, "custom tick");
  digit(58, c.customAwayTick, 0, 1, "custom tick");
  digit(59, c.customShown, 0, 1, "custom columns switch");
  const FieldRange& team = fieldRange(ValueField::GoalsCounted);
  // Index 20 is field 21. Home takes 160-164 and away 165-169, behind the blank stretches.
  for (int k = 0; k < 5; ++k) digit(160 + k, c.home.values[size_t(k)][20], team.low, team.high, "team choice");
  for (int k = 0; k < 5; ++k) digit(165 + k, c.away.values[size_t(k)][20], team.low, team.high, "team choice");
  return l;
}

SlotCodec codecOf(const Layout& l) {
  std::vector<SlotField> fields;
  fields.reserve(l.size());
  // The fields keep the layout's order, which lets encodeRow() and decodeRow() use one index for a
  // field, its value and its binding.
  for (const Bound& b : l) fields.push_back(b.field);
  return SlotCodec(std::move(fields));
}

std::string rangeMessage(int row, const Bound& b, double v) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "Row %d, position %d (%s): %g is outside %g to %g.", row, b.field.position, b.what, v,
                b.field.low, b.field.high);
  return buf;
}

// The row's text, or the message naming the first value out of range.
std::optional<std::string> encodeRow(int row, const Layout& l, std::string& refusal) {
  std::vector<double> values;
  values.reserve(l.size());
  for (const Bound& b : l)
    values.push_back(std::visit([](auto* p) { return double(*p); }, b.value));
  const SlotCodec codec = codecOf(l);
  if (auto text = codec.encode(values)) return text;
  // The codec gives no reason when it refuses, so the ranges are gone through again to name a
  // field.
  for (size_t i = 0; i < l.size(); ++i) {
    const SlotField& f = l[i].field;
    // Written as a negated "inside" test so that a NaN, which fails both comparisons, also counts
    // as out of range.
    if (!(values[i] >= f.low && values[i] <= f.high)) {
      refusal = rangeMessage(row, l[i], values[i]);
      return std::nullopt;
    }
  }
  refusal = "Row " + std::to_string(row) + " can not be written.";
  return std::nullopt;
}

const char* problemText(SlotRead::Problem p) {
  switch (p) {
    case SlotRead::Problem::Missing: return "the row ends before it";
    case SlotRead::Problem::NotANumber: return "not a number";
    case SlotRead::Problem::OutOfRange: return "out of range";
    case SlotRead::Problem::None: break;
  }
  return "";
}

// Reads the row into the bound values; false with `detail` naming the
// first bad field.
bool decodeRow(int row, std::string_view text, const Layout& l, std::string& detail) {
  const SlotCodec codec = codecOf(l);
  const SlotCodec::Decoded d = codec.decode(text);
  if (d.bad) {
    const Bound& b = l[*d.bad];
    detail = "Row " + std::to_string(row) + ", position " + std::to_string(b.field.position) + " (" + b.what +
             "): " + problemText(d.problem) + ".";
    return false;
  }
  // Values are stored after the complete row has decoded, so a bad field leaves the bound values
  // as they were. The cast turns the codec's doubles into ints where the binding is an int.
  for (size_t i = 0; i < l.size(); ++i)
    std::visit([&](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(d.values[i]); }, l[i].value);
  return true;
}

std::array<int, 5> flagsOf(const std::string& columns) {
  std::array<int, 5> f{};
  // Missing characters and those other than '1' count as off, so "101" gives 1, 0, 1, 0, 0 and
  // columnsOf() turns that into "10100".
  for (size_t k = 0; k < 5 && k < columns.size(); ++k) f[k] = columns[k] == '1' ? 1 : 0;
  return f;
}

std::string columnsOf(const std::array<int, 5>& f) {
  std::string s;
  for (int v : f) s += v ? '1' : '0';
  return s;
}

std::string nameOf(std::string_view name) {
  std::string_view t = trim(name);
  // Trimmed a second time because the cut may fall just after a blank inside the name.
  if (t.size() > kConfigurationNameMax) t = trim(t.substr(0, kConfigurationNameMax));
  return std::string(t);
}

bool sameHighlight(const HighlightColumn& a, const HighlightColumn& b) {
  // These are the four settings sideRow() writes for a highlight column; a setting added there
  // needs adding here too, or a change to it would compare as equal.
  return a.on == b.on && a.moreLess == b.moreLess && a.lowerStep == b.lowerStep && a.upperStep == b.upperStep;
}
bool sameCustom(const CustomHighlight& a, const CustomHighlight& b) {
  return a.on == b.on && a.moreLess == b.moreLess && a.lower == b.lower && a.upper == b.upper;
}

}  // namespace

bool SideConfiguration::operator==(const SideConfiguration& o) const {
  for (size_t k = 0; k < 5; ++k)
    if (!sameHighlight(highlight[k], o.highlight[k])) return false;
  return dateRange == o.dateRange && range == o.range && odds == o.odds && columns == o.columns &&
         sideLink == o.sideLink && filterTicks == o.filterTicks && filterAll == o.filterAll &&
         minGames == o.minGames && values == o.values;
}

bool PageConfiguration::operator==(const PageConfiguration& o) const {
  return home == o.home && away == o.away && leagueSelector == o.leagueSelector && name == o.name &&
         sameCustom(custom[0], o.custom[0]) && sameCustom(custom[1], o.custom[1]) &&
         customHomeTick == o.customHomeTick && customAwayTick == o.customAwayTick && customShown == o.customShown &&
         definitions == o.definitions;
}

PageConfiguration resetConfiguration() {
  PageConfiguration c;
  for (SideConfiguration* s : {&c.home, &c.away}) {
    *s = SideConfiguration{};
    for (ValueRecord& v : s->values) {
      // Fields 1-10, then 11-20. Field 3 starts at 3 here while kSideReset writes 6, so the two
      // tables can not stand in for each other.
      static constexpr int kFirstTen[] = {1, 1, 3, 1, 75, 0, 1, 1, 17, 7};
      static constexpr int kSecondTen[] = {1, 5, 5, 0, 1, 3, 1, 90, 1, 1};
      for (size_t j = 0; j < 10; ++j) v[j] = kFirstTen[j], v[j + 10] = kSecondTen[j];
      v[20] = 1;
    }
  }
  c.name = std::string(kTeamSearchPlaceholder);
  return c;
}

EncodedConfiguration encodeConfiguration(const PageConfiguration& in) {
  EncodedConfiguration out;
  PageConfiguration c = in;  // the layouts bind to non-const values
  // Empties the rows along with setting the message, so a refused configuration carries no partial
  // text.
  auto refuse = [&](std::string message, const char* title) {
    out.refusal = std::move(message);
    out.refusalTitle = title;
    out.rows = {};
    return out;
  };
  const std::string name = nameOf(c.name);
  // Compared after trimming and with case: " Default " is refused, "default" is accepted.
  if (name == "Default") return refuse("The name can not be Default!", "Wrong name");

  std::array<int, 5> homeFlags = flagsOf(c.home.columns), awayFlags = flagsOf(c.away.columns);
  std::array<double, 4> switches = {double(c.custom[0].on), double(c.custom[0].moreLess), double(c.custom[1].on),
                                    double(c.custom[1].moreLess)};
  std::string why;
  // The order of the checks decides which message the user sees when several values are bad: home
  // side, row 5, definitions, then away side.
  auto row1 = encodeRow(1, sideRow(c.home, &c.leagueSelector, homeFlags), why);
  if (!row1) return refuse(why, "Info.");
  auto row3 = encodeRow(3, valueRow(c.home), why);
  if (!row3) return refuse(why, "Info.");
  auto row5 = encodeRow(5, customRow(c, switches), why);
  if (!row5) return refuse(why, "Info.");
  // Index 59 is position 60. decodeConfiguration() looks for two definitions in this stretch, so
  // blanks here mean that none are held in row 5.
  row5->replace(59, 100, 100, ' ');  // positions 60-159 are written blank

  std::array<std::string, 4> definitions;
  for (size_t n = 0; n < 4; ++n) {
    const std::string_view d = trim(c.definitions[n]);
    // A long definition is refused, not cut like a name. The test must also come before the
    // padding below, whose unsigned subtraction would wrap for a longer text.
    if (d.size() > kDefinitionWidth)
      return refuse("You can use maximum 250 characters for custom" + std::to_string(n + 1) + " definition!", "Info.");
    definitions[n] = std::string(d) + std::string(kDefinitionWidth - d.size(), ' ');
  }
  auto row2 = encodeRow(2, sideRow(c.away, nullptr, awayFlags), why);
  if (!row2) return refuse(why, "Info.");
  auto row4 = encodeRow(4, valueRow(c.away), why);
  if (!row4) return refuse(why, "Info.");

  // The name goes last and unpadded, since it has no fixed width. Both side rows carry it, but
  // decoding takes it from row 1.
  out.rows = {*row1 + name, *row2 + name, *row3, *row4, *row5,
              definitions[0], definitions[1], definitions[2], definitions[3]};
  return out;
}

DecodedConfiguration decodeConfiguration(const std::array<std::optional<std::string>, kConfigurationRows>& rows) {
  DecodedConfiguration out;
  if (!rows[0] || !rows[1]) {
    out.problem = DecodedConfiguration::Problem::NothingFound;
    return out;
  }
  // A reference into the result, so the rows decode straight into it. That is why damaged() has to
  // replace the configuration with an empty one: a half-read one would otherwise be returned.
  PageConfiguration& c = out.configuration;
  c = resetConfiguration();
  auto damaged = [&](std::string detail) {
    out.problem = DecodedConfiguration::Problem::Damaged;
    out.detail = std::move(detail);
    out.configuration = {};
    return out;
  };
  // The row must be present. The calls below come after a check of that row.
  auto text = [&](size_t r) { return trimRight(*rows[r]); };

  std::array<int, 5> homeFlags{}, awayFlags{};
  std::string why;
  if (!decodeRow(1, text(0), sideRow(c.home, &c.leagueSelector, homeFlags), why)) return damaged(why);
  if (!decodeRow(2, text(1), sideRow(c.away, nullptr, awayFlags), why)) return damaged(why);
  c.home.columns = columnsOf(homeFlags);
  c.away.columns = columnsOf(awayFlags);
  // Index 215 is position 216. A row that ends with its fields gives an empty name, and the size
  // test keeps substr() from throwing.
  c.name = nameOf(text(0).size() > size_t(kRow1Length) ? text(0).substr(size_t(kRow1Length)) : std::string_view());

  // A missing row 3 or 4 gives every column the same second half.
  static constexpr int kMissingSecondTen[] = {1, 1, 5, 0, 1, 1, 1, 90, 0, 0};
  for (int side = 0; side < 2; ++side) {
    SideConfiguration& s = side == 0 ? c.home : c.away;
    // Side 0 reads index 2, which is row 3, and side 1 reads index 3, row 4.
    const size_t r = size_t(2 + side);
    if (rows[r]) {
      if (!decodeRow(int(r + 1), text(r), valueRow(s), why)) return damaged(why);
    } else {
      for (ValueRecord& v : s.values)
        for (size_t j = 0; j < 10; ++j) v[j + 10] = kMissingSecondTen[j];
    }
  }

  std::array<std::string, 2> row5Definitions;
  if (rows[4]) {
    std::array<double, 4> switches{};
    if (!decodeRow(5, text(4), customRow(c, switches), why)) return damaged(why);
    // Copied by hand because the layout filled the local doubles, not the configuration.
    c.custom[0].on = int(switches[0]), c.custom[0].moreLess = int(switches[1]);
    c.custom[1].on = int(switches[2]), c.custom[1].moreLess = int(switches[3]);
    const std::string_view r5 = text(4);
    // Positions 60-109 and 110-159. The team choices after them have decoded by now, so the row is
    // long enough for both substr() calls.
    row5Definitions[0] = std::string(trim(r5.substr(59, 50)));
    row5Definitions[1] = std::string(trim(r5.substr(109, 50)));
  } else {
    // Without row 5 the highlights, ticks and definitions get fixed values, and field 21, which
    // that row would carry, becomes 1 in the ten columns.
    c.custom[0] = {1, 1, 30.00, 1.00};
    c.custom[1] = {1, 1, 50.00, 1.00};
    c.customHomeTick = 1, c.customAwayTick = 0, c.customShown = 1;
    row5Definitions = {"H1", "A1"};
    for (SideConfiguration* s : {&c.home, &c.away})
      for (ValueRecord& v : s->values) v[20] = 1;
  }
  for (size_t n = 0; n < 4; ++n) {
    c.definitions[n] = rows[5 + n] ? std::string(trim(*rows[5 + n])) : std::string();
    // Applies to an absent row and to a blank one. Definitions 1 and 3 take the first text and 2
    // and 4 the second, so with row 5 and the last four rows absent the result is H1, A1, H1, A1.
    // Where row 5 has its stretch blank, an empty definition stays empty.
    if (c.definitions[n].empty()) c.definitions[n] = row5Definitions[n % 2];
  }
  return out;
}

}  // namespace zelkor::upcoming
