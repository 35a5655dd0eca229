// The day's list: the match day by the zone, which games each list
// position lists, the fields the build writes, the status texts, the
// failure, and the window's league choices against their fixed lists.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "fixture.h"

namespace zelkor::live::testing {
namespace {

// One case of matchDay(): the clock, the zone choice and the picked date, with the day whose games
// should be listed.
struct DayCase {
  const char* name;
  int hour, minute;  // the machine's local time on 2 March 2025
  // A choice number, not an offset: 13 is GMT and each step is one hour, so 15 is GMT+2, 11 is
  // GMT-2 and 1 is GMT-12.
  int zone;
  bool pickToday;    // the picker on the machine's date, else on 5 March
  const char* day;   // the day listed
};

TEST(LiveTodayList, TheMatchDayFollowsTheZoneOnlyOnTheMachinesDate) {
  // The offset is taken off the local time. 01:00 at GMT+2 is 23:00 the day before, 03:00 is 01:00
  // the same day, and 23:00 at GMT-2 is 01:00 the day after. A picked date other than the
  // machine's is used unchanged in any zone.
  const DayCase cases[] = {
      {"OneAtGmtPlusTwoIsTheDayBefore", 1, 0, 15, true, "2025-03-01"},
      {"ThreeAtGmtPlusTwoIsThatDay", 3, 0, 15, true, "2025-03-02"},
      {"TwentyThreeAtGmtMinusTwoIsTheDayAfter", 23, 0, 11, true, "2025-03-03"},
      {"AtGmtTheDateItself", 0, 30, 13, true, "2025-03-02"},
      {"AnotherPickedDateInAnyZone", 1, 0, 15, false, "2025-03-05"},
      {"AnotherPickedDateAtGmtMinusTwelve", 23, 0, 1, false, "2025-03-05"},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The time of day is held in milliseconds since midnight, hence the factor of 60000 for
    // minutes.
    const DateTime now{Date::fromYmd(2025, 3, 2), (c.hour * 60 + c.minute) * 60000};
    const Date picked = c.pickToday ? now.date : Date::fromYmd(2025, 3, 5);
    EXPECT_EQ(matchDay(picked, now, c.zone), *Date::parseIso(c.day));
  }

  // The build lists that day's games and sets both dates.
  Fixture fx;
  // 3600000 milliseconds is 01:00, so with zone 15 the first case above is repeated through a
  // complete build.
  fx.clock.at = DateTime{Date::fromYmd(2025, 3, 2), 3600000};
  fx.ctx().state().display.vptimezone = 15;
  fx.game("0101 2025-03-01 S");
  fx.game("0101 2025-03-02 S");
  const LiveListResult r = fx.build(1, Date::fromYmd(2025, 3, 2));
  EXPECT_TRUE(r.built);
  EXPECT_EQ(fx.column("datameci"), std::vector<std::string>{"01/03/2025"});
  // vpdate keeps the date that was picked, while vpdateu gets the match day worked out from it.
  // They differ here by one day.
  EXPECT_EQ(fx.ctx().state().live.vpdate, Date::fromYmd(2025, 3, 2));
  EXPECT_EQ(fx.ctx().state().live.vpdateu, Date::fromYmd(2025, 3, 1));
}

TEST(LiveTodayList, EachPositionListsItsGamesInRecordOrderAndNeverAPostponedOne) {
  Fixture fx;
  // My leagues 1: England 1 ticked, England 2 unticked; Italy has no entry.
  fx.ctx().state().lists.vpmyleagues[0] = "01T101N2";
  // My leagues 2: nothing ticked at all.
  fx.ctx().state().lists.vpmyleagues[1] = "01N101N2";
  // The games are added out of league order on purpose, so the expected lists show that record
  // order is kept and nothing is sorted by code.
  fx.game("0201000001 2025-03-01 S");
  fx.game("0101000001 2025-03-01 S");
  fx.game("0102000001 2025-03-01 S");
  fx.game("0101000002 2025-03-01 P");
  fx.game("2901000001 2025-03-01 S");  // not covered by "All leagues"
  fx.game("9001000001 2025-03-01 S");  // a cup
  fx.game("0101000003 2025-02-28 S");  // another day
  fx.game("0101000004 2025-03-01 J");
  Table& my = fx.mygames();
  // The labels and codes test the matching: blanks around "M" and after a code do not matter, a
  // label of blanks counts as none, and a labelled game that is postponed still stays out.
  for (auto [code, label] : {std::pair{"0102000001", "  M "}, std::pair{"9001000001 ", "X"},
                             std::pair{"0201000001", "   "}, std::pair{"0101000002", "H"}}) {
    const int r = my.append();
    my.setStr(my.field("codmeci"), r, code);
    my.setStr(my.field("verif"), r, label);
  }
  struct Case {
    const char* name;
    int position;
    std::vector<std::string> codes;
  };
  // An unticked league is dropped, but one without an entry is kept, so position 3 still lists
  // Italy, Wales and the cup. Position 83 is past the last item; it builds successfully and lists
  // nothing.
  const Case cases[] = {
      {"AllLeagues", 1, {"0201000001", "0101000001", "0102000001", "0101000004"}},
      {"MyLeaguesKeepTheTickedAndTheLeaguesWithoutAnEntry", 2, {"0201000001", "0101000001", "2901000001", "9001000001", "0101000004"}},
      {"MyLeaguesWithNothingTicked", 3, {"0201000001", "2901000001", "9001000001"}},
      {"MyLeaguesEmptyListKeepsEverything", 4, {"0201000001", "0101000001", "0102000001", "2901000001", "9001000001", "0101000004"}},
      {"MyGamesLabelledOnly", 5, {"0102000001", "9001000001"}},
      {"OneLeague", 6, {"0101000001", "0101000004"}},
      {"AnotherLeague", 7, {"0102000001"}},
      {"WalesRow", 82, {"2901000001"}},
      {"OutsideTheList", 83, {}},
  };
  // The builds share one fixture, so every pass also checks that a new list replaces the one
  // before it instead of adding to it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LiveListResult r = fx.build(c.position);
    EXPECT_TRUE(r.built);
    EXPECT_EQ(r.games, int(c.codes.size()));
    EXPECT_EQ(fx.column("codmeci"), c.codes);
  }
  fx.build(5);
  // The label is copied without its surrounding blanks.
  EXPECT_EQ(fx.column("verif"), (std::vector<std::string>{"M", "X"}));
}

TEST(LiveTodayList, AllLeaguesOnADayOfUncoveredLeaguesListsNothing) {
  Fixture fx;
  fx.game("2901000001 2025-03-01 S");
  fx.game("4201000001 2025-03-01 S");
  // Past games in the league make no difference: whether it is covered decides the listing, not
  // whether it has a history.
  fx.history({"h=3 a=-"}, "2901");
  const LiveListResult r = fx.build(1);
  // An empty day is a success with zero games, distinct from a failed build.
  EXPECT_TRUE(r.built);
  EXPECT_EQ(r.games, 0);
  EXPECT_TRUE(fx.games().empty());
}

TEST(LiveTodayList, TheBuildWritesFlagLeagueFormsAndStoredResult) {
  Fixture fx;
  // An empty league list keeps every league, so position 2 lets through the uncovered codes needed
  // below.
  fx.ctx().state().lists.vpmyleagues[0] = "";
  for (const char* code : {"0101000001", "0504000001", "9001000001", "9501000001", "9601000001", "6601000001",
                           "4601000001", "0109000001"})
    fx.game(std::string(code) + " 2025-03-01 S");
  // All three goals fall in the first half, which would make it 2-1, but the stored half-time
  // score is 1-1. The expected "2-1 (1-1)" therefore shows that the stored score is used.
  fx.game("0201000001 2025-03-01 J h=10,20 a=5 half=1-1");
  fx.game("0301000001 2025-03-01 J score=12-3 half=10-1");
  fx.build(2);
  // The flag is the first two digits of the match code, and it is filled even where the league has
  // no name.
  EXPECT_EQ(fx.column("codsteag"), (std::vector<std::string>{"01", "05", "90", "95", "96", "66", "46", "01", "02", "03"}));
  // The name depends on the league: 0504 has its own, while 6601, 4601 and 0109 have none and
  // leave the field empty.
  EXPECT_EQ(fx.column("league"), (std::vector<std::string>{"Premier L", "RL Bavaria", "European cups", "World Cup",
                                                          "European Championship", "", "", "", "Serie A", "Primera"}));
  // Each score has room for one digit per side, so 12-3 is written as "*-3" and a half-time 10-1
  // as "*-1". Games not yet played show zeros.
  EXPECT_EQ(fx.column("resultf"), (std::vector<std::string>{"0-0 (0-0)", "0-0 (0-0)", "0-0 (0-0)", "0-0 (0-0)",
                                                           "0-0 (0-0)", "0-0 (0-0)", "0-0 (0-0)", "0-0 (0-0)",
                                                           "2-1 (1-1)", "*-3 (*-1)"}));
  EXPECT_EQ(fx.column("formhome"), std::vector<std::string>(10, "100%"));
  EXPECT_EQ(fx.column("formaway"), std::vector<std::string>(10, "100%"));
  // The copied fields come by name.
  EXPECT_EQ(fx.column("txtechipa1")[8], "Home 9");
  EXPECT_EQ(fx.column("orameci")[0], "1500");
  EXPECT_EQ(fx.column("mgolh")[8], goalString("10,20"));
}

TEST(LiveTodayList, StatusTextsEndTheirRunAndTheFlagClears) {
  Fixture fx;
  fx.game("0101 2025-03-01 S teams=Alpha-Beta");
  fx.game("0101 2025-03-01 S teams=Gamma-Delta");
  fx.ctx().state().live.vpgamestoday = true;
  fx.build();
  // With the default settings there is no form text, just the one for the tables. The build then
  // clears the flag that was set before it.
  EXPECT_EQ(fx.recording.statuses, std::vector<std::string>{"Please wait a few seconds.....updating tables...."});
  EXPECT_FALSE(fx.ctx().state().live.vpgamestoday);

  // Only the texts are emptied; the run counter goes on, which is why it stands at 2 after the
  // second build.
  fx.recording.statuses.clear();
  // This setting makes the build update the forms too. It announces that step once, then names
  // each game in record order, before the text for the tables.
  fx.setting("liveform", std::string(38, '0'));
  fx.ctx().state().live.vpgamestoday = true;
  fx.build();
  EXPECT_EQ(fx.recording.statuses,
            (std::vector<std::string>{"Please wait a few seconds.....updating form...",
                                      "Please wait a few seconds.....Updating form:    Alpha - Beta",
                                      "Please wait a few seconds.....Updating form:    Gamma - Delta",
                                      "Please wait a few seconds.....updating tables...."}));
  // Depth back at zero means every status run that was opened has been closed, with one run for
  // each build.
  EXPECT_EQ(fx.recording.depth, 0);
  EXPECT_EQ(fx.recording.runs, 2);
  EXPECT_TRUE(fx.prompter.prompts.empty());
}

TEST(LiveTodayList, AFailedBuildSaysSoAndLeavesTheFlagSet) {
  Fixture fx;
  fx.game("0101 2025-03-01 S");
  // A first build succeeds, so the failure that follows comes from the closed match table alone.
  fx.build();
  fx.ctx().tables().close(zelkor::slot::meciuri);
  // Cleared beforehand so that finding it set afterwards proves the failing build raised it.
  fx.ctx().state().live.vpgamestoday = false;
  const LiveListResult r = fx.build();
  EXPECT_FALSE(r.built);
  EXPECT_TRUE(fx.ctx().state().live.vpgamestoday);
  EXPECT_EQ(fx.prompter.toldLines(),
            std::vector<std::string>{"Error.: Something happened. Please close the module and try again. If the "
                                     "error continues please contact me."});
  // The status run is closed on the failure path too.
  EXPECT_EQ(fx.recording.depth, 0);
}

TEST(LiveTodayList, TheLeagueChoicesAreTheWindowsLists) {
  // The 76 codes of "All leagues", in their order.
  const std::vector<std::string_view> covered = {
      "0101", "0102", "0103", "0104", "0105", "0106", "0107", "0201", "0202", "0203", "0204", "0205", "0301",
      "0302", "0401", "0402", "0403", "0501", "0502", "0503", "0601", "0602", "0701", "0702", "0801", "0802",
      "0901", "0902", "1001", "1002", "1101", "1102", "1201", "1301", "1302", "1501", "1502", "1701", "1702",
      "1801", "1802", "1901", "1902", "2001", "2101", "2102", "2201", "2202", "2301", "2302", "2401", "2402",
      "2601", "2602", "2701", "2702", "2801", "1401", "1402", "1601", "1602", "2501", "2502", "3001", "3002",
      "3101", "3201", "3202", "3301", "3401", "3501", "3601", "3701", "3901", "4001", "4101"};
  // Compared in full, so both the members and their order are fixed.
  EXPECT_EQ(std::vector<std::string_view>(coveredLeagues().begin(), coveredLeagues().end()), covered);
  EXPECT_TRUE(isCoveredLeague("0702"));
  // 0504 and 2901 can be chosen as single leagues, yet "All leagues" leaves them out. In the other
  // direction 0702 is covered but has no row of its own, so neither list can be derived from the
  // other.
  EXPECT_FALSE(isCoveredLeague("0504"));
  EXPECT_FALSE(isCoveredLeague("2901"));
  EXPECT_FALSE(isCoveredLeague("01"));

  // The 82 items: five choices, then the league rows in their codes' order.
  const std::vector<std::string> order = {
      "0101", "0102", "0103", "0104", "0105", "0106", "0107", "0201", "0202", "0203", "0204", "0205", "0301",
      "0302", "0401", "0402", "0403", "0501", "0502", "0503", "0504", "0505", "0506", "0507", "0508", "3101",
      "0601", "0602", "0701", "3001", "3002", "0801", "0802", "3501", "0901", "0902", "1001", "1002", "1101",
      "1102", "3301", "1201", "1301", "1302", "3901", "1401", "1402", "4001", "4101", "1501", "1502", "1601",
      "1602", "1701", "1702", "1801", "1802", "1901", "1902", "2001", "2101", "2102", "2201", "2202", "2301",
      "2302", "2401", "2402", "3601", "2501", "2502", "2601", "2602", "2701", "2702", "2801", "2901"};
  // An assertion that ends the test, because the loop below reads positions up to 82.
  ASSERT_EQ(leagueItems().size(), 82u);
  EXPECT_EQ(leagueItem(1), "All leagues");
  EXPECT_EQ(leagueItem(2), "My leagues 1");
  EXPECT_EQ(leagueItem(4), "My leagues 3");
  EXPECT_EQ(leagueItem(5), "My games");
  for (size_t i = 0; i < order.size(); ++i) {
    // Positions count from 1 and the first five are the general choices, so the league at index 0
    // stands at position 6.
    const std::string_view item = leagueItem(int(i) + 6);
    EXPECT_EQ(leagueCodeOfItem(item), order[i]) << item;
    EXPECT_NE(item.find(" : "), std::string_view::npos) << item;
  }
  for (const char* quoted : {"England-Premier League (2005-2024) : 0101", "Italy-Serie C Girone A (2024-2024) : 0203",
                             "Argentina-Primera Division (2022-2023) : 3101",
                             "Mexico- Primera Division (2019-2024) : 4101", "Sweeden-Allsvenskan (2010-2023) : 2501",
                             "Wales-Premier League (2010-2024) : 2901"})
    EXPECT_NE(std::find(leagueItems().begin(), leagueItems().end(), quoted), leagueItems().end()) << quoted;
  // Positions just outside 1 to 82 give an empty text.
  EXPECT_EQ(leagueItem(0), "");
  EXPECT_EQ(leagueItem(83), "");
  // Position 1 covers all leagues, 2 to 4 are the three personal lists, 5 is the labelled games,
  // and from 6 on each position is one league.
  EXPECT_EQ(scopeOf(1), LeagueScope::AllLeagues);
  EXPECT_EQ(scopeOf(3), LeagueScope::MyLeagues);
  EXPECT_EQ(scopeOf(5), LeagueScope::MyGames);
  EXPECT_EQ(scopeOf(6), LeagueScope::OneLeague);
}

}  // namespace
}  // namespace zelkor::live::testing
