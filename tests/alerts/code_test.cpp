/*
 * Checks the two texts that describe an alert, and the record that carries them. A sixteen-digit
 * code is read into a condition and written back, and its first digit decides whether the
 * condition counts as selected; the variant table says on which scores a condition holds. A
 * leagues text is built from three selection lists, read back as ticks, and asked whether it takes
 * a game by that game's code. The last test stores whole records in a table and follows their
 * record numbers. Each test builds its own values, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "alerts/condition.h"
#include "alerts/earlyalerts.h"
#include "alerts/scope.h"
#include "data/catalogue.h"
#include "football/markets.h"

namespace zelkor::alerts {
namespace {

TEST(AlertCode, PageDefaults) {
  const auto codes = defaultCodes();
  for (int k = 0; k < kAlertCodes; ++k) {
    const int n = conditionOfCode(k);
    // Conditions 4 and 5 start on variant 3, the others on variant 1; the variant is the second
    // digit, so the two expected texts differ only there.
    EXPECT_EQ(codes[size_t(k)], n == 4 || n == 5 ? "0310190000100110" : "0110190000100110") << k;
  }
  // A condition built with the pages' values writes the same digits.
  AlertCondition c;
  EXPECT_EQ(c.code(), "0110190000100110");
  c.variant = 3;
  EXPECT_EQ(c.code(), "0310190000100110");
  // The leading digit of every default code is 0, so no column is selected.
  EXPECT_EQ(selectionFlags(codes), SelectionFlags{});
}

TEST(AlertCode, BothWays) {
  // The digits split by widths 1, 1, 1, 2, 2, 3, 3, 1, 2 as 1|3|2|46|90|060|100|1|50. The two
  // value parts have three digits so that 100 fits, which is why 60 is written as 060.
  const AlertCondition c = AlertCondition::read("1324690060100150");
  EXPECT_TRUE(c.enabled);
  EXPECT_EQ(c.variant, 3);  // "Lost by 1 goal"
  // Variants count from 1 in the code but from 0 in the table, hence the minus one.
  EXPECT_EQ(alertCondition(3).variants[size_t(c.variant - 1)], "Lost by 1 goal");
  EXPECT_EQ(c.venue, 2);
  EXPECT_EQ(c.minuteFrom, 46);
  EXPECT_EQ(c.minuteTo, 90);
  EXPECT_EQ(c.valueFrom, 60);
  EXPECT_EQ(c.valueTo, 100);
  EXPECT_EQ(c.countMode, 1);
  EXPECT_EQ(c.lastGames, 50);
  EXPECT_EQ(c.code(), "1324690060100150");

  // Written as the lost condition of the home side: column "L" of the home
  // side is selected, no other.
  auto codes = defaultCodes();
  codes[2] = "1324690060100150";
  const SelectionFlags flags = selectionFlags(codes);
  for (int k = 0; k < kAlertCodes; ++k) EXPECT_EQ(flags[size_t(k)], k == 2) << k;
  EXPECT_EQ(alertCondition(conditionOfCode(2)).letter, "L");
  EXPECT_EQ(codeField(2), "losth");
  // Away codes follow the nine home ones, so 11 is 9 + 2: the lost condition again, for the away
  // side.
  EXPECT_EQ(resultField(11), "lah");

  // Parts outside the pages' ranges are kept as written; what does not fit
  // its width cannot be written.
  AlertCondition odd = AlertCondition::read("1110190080020110");
  EXPECT_EQ(odd.valueFrom, 80);
  EXPECT_EQ(odd.valueTo, 20);
  // 120 needs three digits where the minute part has two, so code() gives no text instead of
  // shifting the parts after it.
  odd.minuteFrom = 120;
  EXPECT_FALSE(odd.code());
}

TEST(AlertCode, BlankAndNonDigitParts) {
  struct Case {
    const char* name;
    const char* code;
    AlertCondition expected;
  };
  // Each part is read by itself, so a bad one does not disturb its neighbours. A part yields the
  // digits it starts with, or 0 if there are none: "7x" gives 7, "a" gives 0, and parts past the
  // end of a short text give 0. Blanks around the code are dropped before it is split.
  const Case cases[] = {
      {"blank", "", {false, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"spaces", "                ", {false, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"letters", "x1a4690060100150", {false, 1, 0, 46, 90, 60, 100, 1, 50}},
      {"leading digit of a part", "1327x90060100150", {true, 3, 2, 7, 90, 60, 100, 1, 50}},
      {"cut short", "13246", {true, 3, 2, 46, 0, 0, 0, 0, 0}},
      {"surrounding blanks", "  1324690060100150 ", {true, 3, 2, 46, 90, 60, 100, 1, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AlertCondition::read(c.code), c.expected);
  }
  EXPECT_FALSE(codeEnabled(""));
  // Only a leading 1 enables a code; another non-zero digit does not.
  EXPECT_FALSE(codeEnabled("2110190000100110"));
  EXPECT_TRUE(codeEnabled(" 1110190000100110"));
}

// The variant table of the conditions (football/markets.h), on a few
// scores from the team's side: (condition, variant, t, o, holds).
TEST(AlertCode, VariantTable) {
  struct Case {
    int m, d, t, o;
    bool holds;
  };
  // Conditions 4 and 5 go by the goals of both sides: with variant 3, 2-1 satisfies 4 and not 5,
  // while 1-1 does the reverse. Variant 0 is not false throughout, since condition 4 holds with it
  // at 0-0. Conditions 0 and 10 hold on nothing here.
  const Case cases[] = {
      {1, 1, 2, 1, true},  {1, 1, 1, 1, false}, {1, 2, 1, 1, true},  {1, 3, 3, 2, true},  {1, 4, 3, 2, false},
      {1, 6, 4, 0, true},  {1, 7, 3, 1, true},  {1, 9, 4, 1, false}, {1, 0, 9, 0, false}, {1, 10, 9, 0, false},
      {2, 1, 0, 0, true},  {2, 2, 0, 0, false}, {2, 3, 0, 0, false}, {3, 1, 0, 1, true},  {3, 2, 1, 1, true},
      {3, 3, 0, 1, true},  {3, 9, 0, 4, true},  {3, 9, 0, 3, false}, {4, 3, 2, 1, true},  {4, 3, 1, 1, false},
      {4, 0, 0, 0, true},  {4, 7, 3, 3, false}, {5, 3, 1, 1, true},  {5, 3, 2, 1, false}, {5, 0, 0, 0, false},
      {5, 9, 4, 4, true},  {6, 1, 1, 0, true},  {6, 2, 0, 3, true},  {6, 5, 3, 0, true},  {6, 8, 2, 0, false},
      {6, 9, 4, 0, true},  {7, 1, 0, 1, true},  {7, 3, 5, 1, true},  {7, 7, 0, 2, true},  {8, 1, 1, 1, true},
      {8, 1, 1, 0, false}, {8, 2, 1, 1, false}, {9, 1, 1, 0, true},  {9, 1, 1, 1, false}, {9, 2, 0, 0, false},
      {0, 1, 1, 0, false}, {10, 1, 1, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(football::alertVariantHolds(c.m, c.d, c.t, c.o), c.holds) << c.m << "/" << c.d << " " << c.t << "-" << c.o;
}

// A LeagueSelectionString over the catalogue with the given leagues chosen.
std::string myLeagues(std::initializer_list<std::string_view> chosen) {
  std::string list;
  for (const League& l : leagues()) {
    bool on = false;
    for (std::string_view c : chosen) on = on || c == l.cod;
    // The third character of the league code gives way to the mark: "0101" becomes "01T1" when
    // chosen, and "0102" stays "0102" when not.
    list += std::string(l.cod.substr(0, 2)) + (on ? "T" : "0") + std::string(l.cod.substr(3, 1));
  }
  return list;
}

TEST(AlertScope, BuildAndRead) {
  const std::array<std::string, 3> lists = {myLeagues({"0101", "0102"}), myLeagues({"0102", "0201"}), myLeagues({})};
  EXPECT_EQ(buildScope(lists, {true, true, false}), "L1L01T1:01T2:L2L02T1:");
  EXPECT_EQ(buildScope(lists, {false, false, false}), "All leagues");
  // A list whose flag is off is left out even if it has leagues chosen, and a ticked list with
  // none still writes its bare "L3L".
  EXPECT_EQ(buildScope(lists, {false, true, true}), "L2L01T2:02T1:L3L");
  EXPECT_EQ(buildScope(lists, {false, false, true}), "L3L");

  EXPECT_EQ(scopeTicks("L1L01T1:01T2:L2L02T1:"), (ScopeTicks{true, true, false}));
  EXPECT_EQ(scopeTicks("l3l0101:"), (ScopeTicks{false, false, true}));
  EXPECT_EQ(scopeTicks("All leagues"), ScopeTicks{});

  const LeagueScope golden("L1L01T1:01T2:L2L02T1:");
  // The first four characters of the game code are its league, so "0101250001" is looked up as
  // 0101.
  EXPECT_TRUE(golden.takes("0101250001"));
  EXPECT_TRUE(golden.takes("0201250001"));
  EXPECT_FALSE(golden.takes("0103250001"));
  const LeagueScope all("  All leagues ");
  EXPECT_TRUE(all.all());
  EXPECT_TRUE(all.takes("9001250001"));
  const LeagueScope bare("L2L");
  // A bare list must take no league at all; reading it like "All leagues" would turn an empty
  // choice into every game.
  for (const League& l : leagues()) EXPECT_FALSE(bare.takes(std::string(l.cod) + "250001")) << l.cod;
  EXPECT_FALSE(LeagueScope("").takes("0101250001"));
}

// The set of leagues a text takes is the substring rule's: "T" read as
// "0", the game's league searched in the text in any case.
TEST(AlertScope, SetEqualsTheSubstringRule) {
  const char* texts[] = {"L1L01T1:01T2:L2L02T1:", "L2L", "l1l45t1:90t1:", "L1L0101:", "L3L66T1:45T8:",
                         "x0101y", "L1L1T01:", "All leagues "};
  std::vector<std::string> codes;
  for (const League& l : leagues()) codes.emplace_back(l.cod);
  // These codes reach past the catalogue: "l1l0", for one, matches the list heading itself in
  // "L1L0101:", which the substring rule allows.
  for (const char* extra : {"6601", "9001", "9501", "9601", "1T01", "l1l0"}) codes.emplace_back(extra);
  for (const char* text : texts) {
    std::string read(text);
    // This has to come before the upper-casing. Only a capital T counts as the mark, so "45t1"
    // ends as "45T1" and does not match league 4501; in the other order it would.
    for (char& c : read)
      if (c == 'T') c = '0';
    const std::string upper = [&] {
      std::string u = read;
      for (char& c : u) c = char(std::toupper(static_cast<unsigned char>(c)));
      return u;
    }();
    const LeagueScope scope(text);
    for (const std::string& code : codes) {
      std::string league = code;
      for (char& c : league) c = char(std::toupper(static_cast<unsigned char>(c)));
      const bool rule = std::string_view(text) == "All leagues " || upper.find(league) != std::string::npos;
      EXPECT_EQ(scope.takes(code + "250001"), rule) << text << " " << code;
    }
  }
}

// The longest text the program writes, every league in all three lists,
// reads whole; one character more is no text of ours, and is refused with
// the alert named.
TEST(AlertScope, NoLongerThanEveryLeagueChosen) {
  const std::string list = [&] {
    std::string s;
    for (const League& l : leagues()) s += std::string(l.cod.substr(0, 2)) + "T" + std::string(l.cod.substr(3, 1));
    return s;
  }();
  const std::string longest = buildScope({list, list, list}, {true, true, true});
  ASSERT_EQ(longest.size(), kLongestScope);
  const LeagueScope scope(longest, "Every league");
  for (const League& l : leagues()) EXPECT_TRUE(scope.takes(std::string(l.cod) + "250001")) << l.cod;
  // Blanks around the text do not count towards the limit, so four extra characters are accepted
  // here while one extra colon below is refused.
  EXPECT_NO_THROW(LeagueScope("  " + longest + "  ", "Padded"));
  try {
    const LeagueScope refused(longest + ":", "Every league");
    FAIL() << "a text longer than any the program writes was read";
  } catch (const Failure& e) {
    EXPECT_EQ(e.number(), err::TextTooLong);
    EXPECT_NE(e.message().find("\"Every league\""), std::string::npos) << e.message();
  }
}

TEST(AlertRecordTest, TemplateAndRoundTrip) {
  Table t("earlyalerts", earlyAlertsSchema());
  AlertRecord first = templateAlert();
  appendAlert(t, first);
  // Appending writes the new record number back into the record passed in; updateAlert further
  // down relies on that to find its row.
  EXPECT_EQ(first.rec, 1);
  EXPECT_EQ(readAlert(t, 1), first);
  EXPECT_EQ(first.name, "No name");
  EXPECT_EQ(first.days, 3);
  EXPECT_EQ(first.leagues, "All leagues");

  AlertRecord a;
  a.name = "  Home streak ";
  a.leagues = "L1L01T1:";
  a.comments = std::string(400, 'c');
  a.codes[2] = "1324690060100150";
  appendAlert(t, a);
  AlertRecord b = a;
  b.name = "Home streak";
  appendAlert(t, b);
  EXPECT_EQ(readAlert(t, 2).name, "Home streak");
  EXPECT_EQ(readAlert(t, 2).comments.size(), 400u);
  // Records 2 and 3 now share this name once blanks are trimmed, and the search gives the first of
  // them.
  EXPECT_EQ(findAlert(t, "Home streak "), 2);
  EXPECT_EQ(findAlert(t, "No name"), 0);  // the template is no alert

  b.codes[0] = "1110190000100110";
  b.activ = true;
  b.email = "me@example.org";
  updateAlert(t, b);
  EXPECT_EQ(readAlert(t, 3), b);
  // Removing a record does not renumber the rest: the alert listed afterwards is still 3, and the
  // search by name moves on to it.
  t.remove(2);
  const std::vector<AlertRecord> listed = readAlerts(t);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].rec, 3);
  EXPECT_EQ(findAlert(t, "Home streak"), 3);
}

}  // namespace
}  // namespace zelkor::alerts
