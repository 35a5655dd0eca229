// Team forms: the form-condition table, the 38 digits of `liveform` and
// their application to the day's list.

#include <gtest/gtest.h>

#include "fixture.h"

namespace zelkor::live::testing {
namespace {

// Checks the form rules in three stages: the table that turns a side, market and venue into a
// streak field and a character position, the 38-digit text that stores the rules, and the
// percentages and marks they leave on a built list. The list tests store the digits with
// setting(), add one game with known streak words, call build() and read the columns back. The
// setting and the game must be in place before build(), because that call is what applies the
// forms.
TEST(LiveForms, TheFormConditionTableFollowsItsRule) {
  const auto& t = formStatsTable();
  // An entry's number is (market - 1) * 3 + venue, plus 42 for the away side: market 8 at venue 1
  // is 7 * 3 + 1 = 22. The text holds side, two-digit market, venue, field name and start
  // character. The start is 2 * ((market - 1) % 7) + 1, so market 14 reads from character 13.
  const std::pair<int, const char*> golden[] = {{1, "h011alertyhh01"},  {2, "h012alertyha01"},
                                                {4, "h021alertyhh03"},  {22, "h081alertnhh01"},
                                                {42, "h143alertnht13"}, {43, "a011alertyah01"},
                                                {84, "a143alertnat13"}};
  for (auto [e, text] : golden) EXPECT_EQ(t[size_t(e - 1)], text) << e;
  for (const std::string& e : t) EXPECT_EQ(e.size(), 14u) << e;
  // The away side's "Home & away", "Not scored": alertnat, characters 7-8.
  ASSERT_NE(formStatsEntry(false, 11, 3), nullptr);
  EXPECT_EQ(*formStatsEntry(false, 11, 3), "a113alertnat07");
  // Market and venue count from 1 and the last market is 14; outside that the lookup gives null,
  // so a caller must test the pointer before reading it.
  EXPECT_EQ(formStatsEntry(true, 0, 1), nullptr);
  EXPECT_EQ(formStatsEntry(true, 1, 0), nullptr);
  EXPECT_EQ(formStatsEntry(true, 15, 1), nullptr);
}

TEST(LiveForms, TheDialogsValueReadsBackAndOtherFormsAreNoKey) {
  // One side is 19 digits: three conditions of six (on, venue, two-digit market, games, effect)
  // and a closing red-card digit. "010134" is thus a condition switched off.
  const std::string initial = "0101340101340101341";
  const std::optional<LiveFormRules> r = LiveFormRules::read(initial + initial);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, LiveFormRules{});
  EXPECT_EQ(r->text(), initial + initial);
  EXPECT_TRUE(LiveFormRules::read("  " + initial + initial + " "));

  LiveFormRules custom;
  custom.home.conditions[1] = {1, 3, 12, 9, 7};
  custom.away.redCards = 0;
  EXPECT_EQ(custom.text(), "0101341312970101341" "0101340101340101340");
  EXPECT_EQ(LiveFormRules::read(*custom.text()), custom);

  // 37 digits, 39 digits, nothing, and 38 characters ending in a letter: the right length alone is
  // not enough.
  for (const std::string& bad : {initial + initial.substr(0, 18), initial + initial + "1", std::string(),
                                 initial + "010134010134010134x"})
    EXPECT_FALSE(LiveFormRules::read(bad)) << bad;
  LiveFormRules wide;
  // A market of 100 needs three digits where the layout has two, so there is no text at all
  // instead of a shifted one.
  wide.home.conditions[0].market = 100;
  EXPECT_FALSE(wide.text());
}

// A condition: on, venue, market (two digits), games, effect.
std::string condition(int venue, int market, int games, int effect) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "1%d%02d%d%d", venue, market, games, effect);
  return buf;
}
const std::string kOff = "010134";

struct FormCase {
  const char* name;
  std::string home, away;  // the two halves
  std::string streaks;     // the game's streak words
  const char *formHome, *formAway;
  // 1 marks a form above 100%, 2 one below it, 0 an unchanged one.
  int markHome, markAway;
};

// An effect adds (effect - 4) * 10 percent, from 1 for -30 to 7 for +30, when the two streak
// digits reach the condition's games. In the first case 03, 02 and 01 meet 3, 2 and 1, so 100 + 3
// * 30 gives 190%. Market 7 reads characters 13-14, which a streak of 12 or 13 characters does not
// fill.
TEST(LiveForms, ConditionsMetAddTheirEffects) {
  const FormCase cases[] = {
      {"ThreeTimesPlusThirty", condition(1, 1, 3, 7) + condition(2, 4, 2, 7) + condition(3, 14, 1, 7) + "1",
       kOff + kOff + kOff + "1", "alertyhh=03 alertyha=00000002 alertnht=00000000000001", "190%", "100%", 1, 0},
      {"OneMinusTen", kOff + kOff + kOff + "1", condition(3, 2, 1, 3) + kOff + kOff + "1", "alertyat=0001",
       "100%", " 90%", 0, 2},
      {"ARunOfThreeMeetsThree", condition(1, 1, 3, 5) + kOff + kOff + "1", kOff + kOff + kOff + "1",
       "alertyhh=03", "110%", "100%", 1, 0},
      {"ARunOfThreeMissesFour", condition(1, 1, 4, 5) + kOff + kOff + "1", kOff + kOff + kOff + "1",
       "alertyhh=03", "100%", "100%", 0, 0},
      {"TwoOnOneMarketAndVenueBothAdd", condition(1, 1, 3, 7) + condition(1, 1, 2, 3) + kOff + "1",
       kOff + kOff + kOff + "1", "alertyhh=04", "120%", "100%", 1, 0},
      {"PlusTwentyRunOfFour", condition(1, 1, 3, 6) + kOff + kOff + "0", kOff + kOff + kOff + "0",
       "alertyhh=04", "120%", "100%", 1, 0},
      {"PlusTwentyRunOfTwo", condition(1, 1, 3, 6) + kOff + kOff + "0", kOff + kOff + kOff + "0",
       "alertyhh=02", "100%", "100%", 0, 0},
      {"AwayNotScoredReadsItsSeventhAndEighth", kOff + kOff + kOff + "1", condition(3, 11, 5, 1) + kOff + kOff + "1",
       "alertnat=00000005", "100%", " 70%", 0, 2},
      {"ZeroEffectMetIsNeutral", condition(1, 1, 1, 4) + kOff + kOff + "1", kOff + kOff + kOff + "1",
       "alertyhh=09", "100%", "100%", 0, 0},
      {"ZeroVenueOrMarketNamesNoField", "100117" "110017" + kOff + "1", kOff + kOff + kOff + "1",
       "alertyhh=09", "100%", "100%", 0, 0},
      {"AnUnknownEffectAddsNothing", condition(1, 1, 1, 8) + kOff + kOff + "1", kOff + kOff + kOff + "1",
       "alertyhh=09", "100%", "100%", 0, 0},
      {"BlankAndShortStreaksReadZero", condition(1, 7, 1, 7) + condition(2, 7, 1, 7) + kOff + "1",
       kOff + kOff + kOff + "1", "alertyhh=000000000000 alertyha=0000000000000", "100%", "100%", 0, 0},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture fx;
    // Guards the case table itself: a half of another length would switch the forms off and let
    // the neutral cases pass for the wrong reason.
    ASSERT_EQ(c.home.size(), 19u);
    ASSERT_EQ(c.away.size(), 19u);
    fx.setting("liveform", c.home + c.away);
    fx.game("0101 2025-03-01 S " + c.streaks);
    fx.build();
    EXPECT_EQ(fx.column("formhome"), std::vector<std::string>{c.formHome});
    EXPECT_EQ(fx.column("formaway"), std::vector<std::string>{c.formAway});
    EXPECT_EQ(fx.column("formhomev"), std::vector<std::string>{std::to_string(c.markHome)});
    EXPECT_EQ(fx.column("formawayv"), std::vector<std::string>{std::to_string(c.markAway)});
  }
}

TEST(LiveForms, WithoutAKeyOrWithAnotherLengthNothingIsApplied) {
  const std::string met = condition(1, 1, 1, 7) + kOff + kOff + "1";
  for (const std::string& value : {std::string("none"), met + met.substr(0, 18), met + met}) {
    SCOPED_TRACE(value);
    Fixture fx;
    if (value != "none") fx.setting("liveform", value);
    fx.game("0101 2025-03-01 S alertyhh=05 alertyah=05");
    fx.build();
    // Of the three values, "none" has 4 characters, the second 37 and the last 38, so the last
    // alone changes the forms.
    const bool applies = value.size() == 38;
    EXPECT_EQ(fx.column("formhome"), std::vector<std::string>{applies ? "130%" : "100%"});
    EXPECT_EQ(fx.column("formhomev"), std::vector<std::string>{applies ? "1" : "0"});
    EXPECT_EQ(fx.column("formaway"), std::vector<std::string>{applies ? "130%" : "100%"});
    // The status text shows whether the form step ran, which a form of 100% could not tell.
    const bool formStatus = std::find(fx.recording.statuses.begin(), fx.recording.statuses.end(),
                                      "Please wait a few seconds.....updating form...") != fx.recording.statuses.end();
    EXPECT_EQ(formStatus, applies);
  }
}

}  // namespace
}  // namespace zelkor::live::testing
