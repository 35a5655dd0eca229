// The saved configuration's nine rows: round trips, the layout's fixed
// positions, the refusals of the save and the reader's complaints.

#include <gtest/gtest.h>

#include <random>

#include "upcoming/configurations/configuration.h"

namespace zelkor::upcoming {
namespace {

using Rows = std::array<std::optional<std::string>, kConfigurationRows>;

// Turns encoded rows into the form the reader takes, with every row present. Tests then reset or
// damage single rows to imitate an incomplete store.
Rows stored(const EncodedConfiguration& e) {
  Rows r;
  for (size_t i = 0; i < r.size(); ++i) r[i] = e.rows[i];
  return r;
}

// Draws values the save accepts, so a refusal in the round trip is a failure and not bad luck. The
// upper bounds have to follow the limits of the format when those change.
PageConfiguration randomConfiguration(std::mt19937& rng) {
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  // Draws whole hundredths, because the rows hold two decimals and a finer value would not come
  // back equal.
  auto cents = [&](int low, int high) { return pick(low * 100, high * 100) / 100.0; };
  PageConfiguration c;
  for (SideConfiguration* s : {&c.home, &c.away}) {
    s->dateRange = pick(1, 6);
    s->range = {pick(1, 4), pick(0, 10), pick(0, 90), pick(0, 1), pick(1, 3), pick(1, 4), pick(1, 90), pick(1, 90)};
    s->odds = {pick(1, 7), pick(1, 5), cents(1, 30), cents(1, 30), cents(1, 30), cents(1, 30), cents(0, 10),
               cents(0, 10)};
    for (char& f : s->columns) f = pick(0, 1) ? '1' : '0';
    s->sideLink = pick(1, 2);
    for (HighlightColumn& h : s->highlight) h = {pick(0, 1), pick(1, 4), pick(1, 501), pick(1, 501)};
    for (int& t : s->filterTicks) t = pick(0, 1);
    s->filterAll = pick(1, 3);
    s->minGames = pick(0, 50);
    for (ValueRecord& v : s->values)
      for (int j = 1; j <= 21; ++j) {
        const FieldRange& r = fieldRange(ValueField(j));
        // Field 5 may reach 100, which needs the letter form; the other fields are capped at 99
        // even if their own range goes higher.
        v[size_t(j - 1)] = pick(r.low, std::min(r.high, j == 5 ? 100 : 99));
      }
  }
  // 619 is the largest number two characters can hold: the first counts tens as 0 to 9, A to Z for
  // 10 to 35 and a to z for 36 to 61, so z9 is 61 * 10 + 9.
  c.leagueSelector = pick(1, 619);
  const int nameLength = pick(0, 25);
  for (int i = 0; i < nameLength; ++i) c.name += char(pick('a', 'z'));
  for (CustomHighlight& h : c.custom) h = {pick(0, 1), pick(1, 4), cents(-1000, 1000), cents(-1000, 1000)};
  c.customHomeTick = pick(0, 1), c.customAwayTick = pick(0, 1), c.customShown = pick(0, 1);
  // Definitions are never empty or blank here, since a blank row is read as a request for the text
  // in row 5 and would not test the row itself.
  for (std::string& d : c.definitions) d = std::string(size_t(pick(1, 250)), char(pick('A', 'Z')));
  return c;
}

TEST(PageConfigurationCodec, RandomConfigurationsRoundTripBothWays) {
  std::mt19937 rng(2907);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const PageConfiguration c = randomConfiguration(rng);
    const EncodedConfiguration e = encodeConfiguration(c);
    ASSERT_TRUE(e.ok()) << e.refusal;
    const DecodedConfiguration d = decodeConfiguration(stored(e));
    ASSERT_TRUE(d.ok()) << d.detail;
    EXPECT_TRUE(d.configuration == c);
    // Encoding the decoded result again also catches a field that compares equal but is written
    // differently.
    EXPECT_EQ(encodeConfiguration(d.configuration).rows, e.rows);
  }
}

TEST(PageConfigurationCodec, KeysLengthsAndFixedFields) {
  PageConfiguration c = resetConfiguration();
  c.name = "Weekends";
  c.home.odds.odds1x2Margin = 0.5;
  c.home.range[0] = 2;
  const EncodedConfiguration e = encodeConfiguration(c);
  ASSERT_TRUE(e.ok());
  // 215 fixed characters and the eight of the name. Row 2 is two shorter because the league
  // selector, at offset 213, stands in row 1 only.
  EXPECT_EQ(e.rows[0].size(), 223u);
  EXPECT_EQ(e.rows[1].size(), 221u);
  EXPECT_EQ(e.rows[0].substr(215), "Weekends");
  EXPECT_EQ(e.rows[1].substr(213), "Weekends");
  EXPECT_EQ(e.rows[2].size(), 100u);
  EXPECT_EQ(e.rows[3].size(), 100u);
  EXPECT_EQ(e.rows[4].size(), 169u);
  for (size_t r = 5; r < 9; ++r) EXPECT_EQ(e.rows[r], std::string(250, ' '));
  EXPECT_EQ(e.rows[0].substr(52, 5), "00000");
  EXPECT_EQ(e.rows[1].substr(52, 5), "00000");
  EXPECT_EQ(e.rows[0].substr(42, 5), " 0.50");
  EXPECT_EQ(e.rows[0].substr(2, 2), "02");
  // The value settings start at offset 113 with two characters per field, so the fifth field of
  // column 1 lies 8 further on.
  EXPECT_EQ(e.rows[0].substr(113 + 8, 2), "75");  // column 1, ELO window
  EXPECT_EQ(e.rows[4].substr(0, 7), "   0.00");
  EXPECT_EQ(e.rows[4].substr(59, 100), std::string(100, ' '));

  // The letter form where a field passes 99: ELO 100, the league
  // selector at 120, and the decimal highlight limits 4.95 and 25.00 (the
  // list's positions 100 and 501) of the away side's first column.
  c.home.values[0][4] = 100;
  c.leagueSelector = 120;
  c.away.highlight[0] = {1, 3, 100, 501};
  const EncodedConfiguration wide = encodeConfiguration(c);
  ASSERT_TRUE(wide.ok()) << wide.refusal;
  // The same two characters that held 75 above: A stands for 10 tens, so A0 is 100. In the same
  // way C0 is 120.
  EXPECT_EQ(wide.rows[0].substr(121, 2), "A0");
  EXPECT_EQ(wide.rows[0].substr(213, 2), "C0");
  // Four fields of two characters: on 1, comparison 3, then A0 for 100 and o1 for 501, since o
  // counts 50 tens.
  EXPECT_EQ(wide.rows[1].substr(59, 8), "0103A0o1");
  const DecodedConfiguration back = decodeConfiguration(stored(wide));
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.configuration.home.values[0][4], 100);
  EXPECT_EQ(back.configuration.leagueSelector, 120);
  EXPECT_EQ(back.configuration.away.highlight[0].lowerStep, 100);
  EXPECT_EQ(back.configuration.away.highlight[0].upperStep, 501);
}

TEST(PageConfigurationCodec, TheSaveRefusesAndWritesNothing) {
  struct Case {
    const char* name;
    void (*change)(PageConfiguration&);
    const char* refusal;  // empty: accepted
  } cases[] = {
      {"Default", [](PageConfiguration& c) { c.name = "Default"; }, "The name can not be Default!"},
      {"blank-padded Default", [](PageConfiguration& c) { c.name = "  Default "; }, "The name can not be Default!"},
      {"default", [](PageConfiguration& c) { c.name = "default"; }, ""},
      {"Defaults", [](PageConfiguration& c) { c.name = "My Defaults"; }, ""},
      {"250 characters", [](PageConfiguration& c) { c.definitions[2] = std::string(250, 'x'); }, ""},
      {"251 characters",
       [](PageConfiguration& c) { c.definitions[1] = std::string(251, 'x'); },
       "You can use maximum 250 characters for custom2 definition!"},
      {"ELO 101", [](PageConfiguration& c) { c.away.values[2][4] = 101; },
       "Row 2, position 162 (value-column setting): 101 is outside 0 to 100."},
      {"a highlight limit past the decimal list", [](PageConfiguration& c) { c.home.highlight[0].lowerStep = 502; },
       "Row 1, position 64 (highlight lower limit): 502 is outside 1 to 501."},
      {"odds of 31", [](PageConfiguration& c) { c.home.odds.odds1x2To = 31; },
       "Row 1, position 28 (1X2 odds to): 31 is outside 1 to 30."},
  };
  // The name is compared without its surrounding blanks but with its case, so only the exact word
  // is refused. Positions in the messages count from 1: each value column takes 20 characters, so
  // the fifth field of the third column starts at 113 + 2 * 20 + 8 = 161 and is reported as 162.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PageConfiguration c = resetConfiguration();
    k.change(c);
    const EncodedConfiguration e = encodeConfiguration(c);
    EXPECT_EQ(e.refusal, k.refusal);
    // A refusal leaves all nine rows empty, so a caller cannot store half a configuration.
    if (!e.ok()) {
      EXPECT_EQ(e.rows, (std::array<std::string, 9>{}));
    }
  }
  // An exactly full definition is kept as it stands; an empty name ends
  // rows 1 and 2 at their last field.
  PageConfiguration c = resetConfiguration();
  c.definitions[0] = std::string(250, 'y');
  c.name = "";
  const EncodedConfiguration e = encodeConfiguration(c);
  EXPECT_EQ(e.rows[5], std::string(250, 'y'));
  EXPECT_EQ(e.rows[0].size(), 215u);
  EXPECT_EQ(e.rows[1].size(), 213u);
}

TEST(PageConfigurationCodec, TheReaderNamesTheFirstBadField) {
  const EncodedConfiguration good = encodeConfiguration(resetConfiguration());
  struct Case {
    size_t row;
    // Offset of the damaged character, whereas the message gives the start of its field counted
    // from 1. Damage at offset 24 is therefore reported as position 23, where the odds field
    // begins.
    size_t at;  // 0-based
    char bad;
    const char* detail;
  } cases[] = {
      {0, 2, '#', "Row 1, position 3 (seasons): not a number."},
      {0, 2, 'x', "Row 1, position 3 (seasons): out of range."},  // "x1" is 591
      {0, 24, '#', "Row 1, position 23 (1X2 odds from): not a number."},
      {1, 52, '2', "Row 2, position 53 (column flags): out of range."},
      {2, 0, '9', "Row 3, position 1 (value-column setting): out of range."},
      {4, 10, 'z', "Row 5, position 8 (custom highlight comparison): not a number."},
      {4, 56, 'x', "Row 5, position 57 (custom tick): not a number."},
      {4, 160, '7', "Row 5, position 161 (team choice): out of range."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.detail);
    // Each case damages one character in a fresh copy, so the complaint can only come from that
    // field.
    Rows rows = stored(good);
    (*rows[k.row])[k.at] = k.bad;
    const DecodedConfiguration d = decodeConfiguration(rows);
    EXPECT_EQ(d.problem, DecodedConfiguration::Problem::Damaged);
    EXPECT_EQ(d.detail, k.detail);
  }
  Rows cut = stored(good);
  // Forty characters remain, so the first field that cannot be read starts at position 41.
  cut[2] = cut[2]->substr(0, 40);
  EXPECT_EQ(decodeConfiguration(cut).detail, "Row 3, position 41 (value-column setting): the row ends before it.");
  Rows none = stored(good);
  // A missing row 2 means that no configuration was found, which is a different answer from a
  // damaged one.
  none[1].reset();
  EXPECT_EQ(decodeConfiguration(none).problem, DecodedConfiguration::Problem::NothingFound);
}

TEST(PageConfigurationCodec, MissingRowsTakeTheirDefaults) {
  PageConfiguration c = resetConfiguration();
  c.name = "Short";
  Rows rows = stored(encodeConfiguration(c));
  // Rows 3 to 9 are dropped. Rows 1 and 2 alone are enough for a successful read.
  for (size_t r = 2; r < 9; ++r) rows[r].reset();
  const DecodedConfiguration d = decodeConfiguration(rows);
  ASSERT_TRUE(d.ok());
  const PageConfiguration& got = d.configuration;
  for (const SideConfiguration* s : {&got.home, &got.away})
    for (const ValueRecord& v : s->values) {
      // The first ten settings of each value column come from rows 1 and 2; the eleven after them
      // belong to the missing rows and must take these defaults.
      EXPECT_EQ(std::vector<int>(v.begin() + 10, v.end()), (std::vector<int>{1, 1, 5, 0, 1, 1, 1, 90, 0, 0, 1}));
    }
  EXPECT_EQ(got.custom[0].on, 1);
  EXPECT_EQ(got.custom[0].lower, 30.0);
  EXPECT_EQ(got.custom[1].lower, 50.0);
  EXPECT_EQ(got.customHomeTick, 1);
  EXPECT_EQ(got.customAwayTick, 0);
  EXPECT_EQ(got.customShown, 1);
  // With row 5 missing as well there is no text to fall back on, so the built-in definitions
  // appear.
  EXPECT_EQ(got.definitions, (std::array<std::string, 4>{"H1", "A1", "H1", "A1"}));
  EXPECT_EQ(got.name, "Short");

  // A blank row 6 takes its definition from row 5's first stretch.
  Rows withText = stored(encodeConfiguration(c));
  // The new text is exactly eight characters long, so the row keeps its length and the fields
  // behind it stay in place.
  withText[4]->replace(59, 8, "H1 > 1.5");
  withText[5] = std::string(250, ' ');
  withText[6].reset();
  const DecodedConfiguration t = decodeConfiguration(withText);
  ASSERT_TRUE(t.ok());
  // The third definition falls back to the same text as the first. The second and fourth find only
  // blanks in row 5 and come out empty, not as A1, because row 5 itself is present.
  EXPECT_EQ(t.configuration.definitions, (std::array<std::string, 4>{"H1 > 1.5", "", "H1 > 1.5", ""}));

  // Stored names longer than the box keep their first 25 characters.
  Rows longName = stored(encodeConfiguration(c));
  *longName[0] = longName[0]->substr(0, 215) + std::string(30, 'n');
  EXPECT_EQ(decodeConfiguration(longName).configuration.name, std::string(25, 'n'));
}

}  // namespace
}  // namespace zelkor::upcoming
