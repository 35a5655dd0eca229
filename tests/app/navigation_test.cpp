/*
 * Drives the navigation through tree clicks, menu buttons, jumps and the league selector, then
 * checks what reached the frame, the hooks and the program state. Flags such as vptables and vph2h
 * mark a page as computed: a visit computes while the flag is down and puts it up, and a new
 * selection takes it down again. The tests therefore count hook calls over repeated visits.
 * Recorded calls add up through a test unless it clears them, so later counts include earlier
 * steps.
 */
#include <gtest/gtest.h>

#include "app/leaguetree.h"
#include "app/links.h"
#include "app/navigation.h"
#include "data/programstate.h"
#include "data/settings.h"
#include "navfixture.h"

namespace zelkor::app {
namespace {

using Status = WindowAnswer::Status;

class NavigationTest : public ::testing::Test {
 protected:
  navtest::Fixture f;
  navtest::RecordingFrame frame;
  navtest::CountingHooks counting;
  // Declared after the fixture, frame and hooks because members are built in order and this one is
  // given all three. It sees later changes to the hooks, which the export test relies on when it
  // sets exportView.
  Navigation nav{f.ctx(), frame, counting.hooks};
  ProgramState& s = f.state();

  int tablesLoads() const { return counting.count("zzafiseazatables"); }
};

// The key splits into country 05, league 4 and season 24, which become league code 0504 and the
// text 2023/2024.
TEST_F(NavigationTest, SeasonNodeComputesTheTablesOnce) {
  frame.pages = {page::pagUpcoming};
  nav.nodeClick("05_4_24");
  EXPECT_EQ(s.selection.vpliga, "0504");
  EXPECT_EQ(s.selection.vptxttaracampsezon, "Germany, RL Bavaria, season 2023/2024");
  EXPECT_EQ(frame.caption,
            "Germany, RL Bavaria, season 2023/2024, all games, home & away, entire game. To reset click Table "
            "button on Menu Bar");
  EXPECT_EQ(frame.flag, "05");
  EXPECT_EQ(frame.page(), page::pagTables);
  EXPECT_EQ(counting.count("zzresetcontroale"), 1);
  EXPECT_EQ(tablesLoads(), 1);
  // Once inside the Tables button, once after it.
  EXPECT_EQ(counting.count("zzrefreshbutoane"), 2);
  EXPECT_EQ(counting.count("tablesStandardLayout"), 1);
  EXPECT_EQ(counting.tablesSubPages, std::vector<int>{1});
  EXPECT_TRUE(s.pages.vptables);
  EXPECT_FALSE(s.pages.vph2h);
  EXPECT_EQ(s.pages.vpbutonactiv, "Tables");
  EXPECT_EQ(frame.tutorial, zz_videotutorials("Tables", 1));

  // A second visit computes nothing; a new selection computes again.
  counting.calls.clear();
  nav.cmdTables();
  EXPECT_EQ(tablesLoads(), 0);
  EXPECT_EQ(frame.page(), page::pagTables);
  nav.nodeClick("05_4_25");
  EXPECT_EQ(tablesLoads(), 1);
}

// A key that stops at the country or the league changes the caption and, for the country, the
// flag, but opens no page and calls no hook. A malformed key leaves the earlier caption standing.
TEST_F(NavigationTest, CountryAndLeagueNodesAskForASeason) {
  frame.pages = {page::pagUpcoming};
  nav.nodeClick("01_");
  EXPECT_EQ(frame.caption, "England, please select a season");
  EXPECT_EQ(frame.flag, "01");
  EXPECT_EQ(frame.page(), page::pagUpcoming);
  EXPECT_TRUE(counting.calls.empty());
  nav.nodeClick("01_1_");
  EXPECT_EQ(frame.caption, "England, Premier League, please select a season");
  nav.nodeClick("not a key");
  EXPECT_EQ(frame.caption, "England, Premier League, please select a season");
}

// The second cmdCompare() finds the page computed and adds no reset. Choosing league 01_2 takes
// the flag down, so the third visit resets the lists again.
TEST_F(NavigationTest, NewSelectionMakesTheHeadToHeadPageComputeAgain) {
  nav.nodeClick("01_1_25");
  nav.cmdCompare();
  EXPECT_EQ(counting.count("zzheadtoheadreset"), 1);
  EXPECT_EQ(counting.count("zzheadtohead1"), 0) << "no jump since the start: the lists only";
  nav.cmdCompare();
  EXPECT_EQ(counting.count("zzheadtoheadreset"), 1);
  nav.nodeClick("01_2_25");
  nav.cmdCompare();
  EXPECT_EQ(counting.count("zzheadtoheadreset"), 2);
  EXPECT_EQ(frame.caption, "Just select home and away teams.");
  EXPECT_EQ(frame.flag, "arrowleft");
  EXPECT_FALSE(frame.tutorial) << "the head-to-head page has no video";
}

TEST_F(NavigationTest, TablesWithoutASelection) {
  s.selection.vptara = "07";
  // With this flag down the stored country 07 is not used, and the button falls back to league
  // 01/01 in its current season.
  s.selection.vpalegerecorecta = false;
  nav.cmdTables();
  EXPECT_EQ(s.selection.vptara, "01");
  EXPECT_EQ(s.selection.vpcampionat, "01");
  EXPECT_EQ(s.selection.vpsezon, s.selection.vpsezoncurent);
  EXPECT_EQ(tablesLoads(), 1);

  // The World Cup: nothing but the module changes.
  frame.pages = {page::pagHome};
  s.selection.vpalegerecorecta = true;
  s.selection.vptara = "95";
  // The flag is lowered so that a computation would show. The load count staying at 1 proves that
  // country 95 stops before the tables are built.
  s.pages.vptables = false;
  nav.cmdTables();
  EXPECT_EQ(frame.page(), page::pagHome);
  EXPECT_EQ(tablesLoads(), 1);
  EXPECT_EQ(s.pages.vpbutonactiv, "Tables");
  // ... and head to head takes the first league instead.
  nav.cmdCompare();
  EXPECT_EQ(s.selection.vptara, "01");

  // The virtual league opens its own sub-page.
  s.selection.vptara = "66";
  nav.cmdTables();
  EXPECT_EQ(counting.tablesSubPages.back(), 7);
}

TEST_F(NavigationTest, HeadToHeadJumpBuildsBothSides) {
  s.selection.vpsezoncurent = "25";
  // Different from vpsezoncurent on purpose, so the check on vpsezon shows which of the two
  // seasons the jump took.
  s.selection.vpsezoncurentv = "24";
  s.pages.vptables = true;
  s.pages.vph2h = true;
  // The game code carries the league: its first two digits give country 30 and the next two league
  // 01.
  nav.headToHeadJump({"3001004567", "30011", "30022"});
  EXPECT_EQ(s.selection.vptara, "30");
  EXPECT_EQ(s.selection.vpcampionat, "01");
  EXPECT_EQ(s.selection.vpliga, "3001");
  EXPECT_EQ(s.selection.vpsezon, "24") << "a calendar-year league";
  EXPECT_EQ(s.selection.vph2hhometeam, "30011");
  EXPECT_EQ(s.selection.vph2hawayteam, "30022");
  EXPECT_TRUE(s.selection.vpalegerecorecta);
  EXPECT_TRUE(s.selection.vpcomparerefresh);
  EXPECT_FALSE(s.pages.vptables);
  EXPECT_FALSE(s.selection.vpechipeselectate);
  EXPECT_TRUE(s.pages.vph2h) << "set again by the visit";
  EXPECT_EQ(frame.page(), page::pagH2h);
  // The order matters as much as the set: the reset comes before the two team halves and the
  // player reset before the player lists, with the first page selected at both ends.
  EXPECT_EQ(counting.calls,
            (std::vector<std::string>{"h2hFirstPage", "zzheadtoheadreset", "zzheadtohead1", "zzheadtohead2",
                                      "zzheadtoheadplayersreset", "zzheadtoheadplayers", "zzheadtoheadlineups",
                                      "h2hFirstPage"}));

  // A private screen's jump leaves `vpliga` alone.
  s.selection.vpliga = "0101";
  // Works on the state alone, without the navigation or the frame. vpliga was set to another
  // league just before, so a write to it would show. Country 02 takes the ordinary season 25.
  privateScreenJump(s, {"0203000001", "02001", "02002"});
  EXPECT_EQ(s.selection.vptara, "02");
  EXPECT_EQ(s.selection.vpsezon, "25");
  EXPECT_EQ(s.selection.vpliga, "0101");
}

TEST_F(NavigationTest, GoalsJumpKeepsTheHeadToHeadState) {
  s.pages.vph2h = true;
  s.selection.vpcomparerefresh = false;
  // Raised beforehand, so the single zzgraficgoals1 call below shows that the jump lowered it and
  // the visit computed and raised it again.
  s.pages.vpgoalsl = true;
  s.pages.vptables = true;
  nav.goalsJump({"0101000001", "01001", "01002"});
  EXPECT_EQ(s.selection.vptara, "01");
  EXPECT_EQ(s.selection.vpsezon, "25");
  EXPECT_TRUE(s.selection.vpalegerecorecta);
  EXPECT_TRUE(s.pages.vph2h);
  EXPECT_FALSE(s.selection.vpcomparerefresh);
  EXPECT_FALSE(s.pages.vptables);
  EXPECT_TRUE(s.pages.vpgoalsl);
  EXPECT_EQ(counting.count("zzgraficgoals1"), 1);
  EXPECT_EQ(frame.page(), page::pagGoals);
  // This visit finds the graph computed and skips it, yet the odds filters are still set, hence
  // one graph call and two goalsOdds calls.
  nav.cmdgoals();
  EXPECT_EQ(counting.count("zzgraficgoals1"), 1);
  EXPECT_EQ(counting.count("goalsOdds"), 2) << "the odds filters are reset on every visit";
}

TEST_F(NavigationTest, GoalsOddsWindows) {
  f.match("0101000001", f.today(), "01001", "01002", 2.10, 3.40, 3.60);
  f.match("0101000002", f.today(), "01001", "01002", 0, 1, 1.85);
  const OddsWindows defaults = kDefaultOddsWindows;
  EXPECT_EQ(goalsOddsWindows(f.matches(), "0000000000"), defaults);
  EXPECT_EQ(goalsOddsWindows(f.matches(), "0101999999"), defaults) << "a game not in the table";
  // This code begins with one that is in the table, so a lookup by prefix or cut to ten characters
  // would wrongly match.
  EXPECT_EQ(goalsOddsWindows(f.matches(), "01010000011"), defaults) << "a code too long";
  // Each window runs 0.20 either side of the price: 2.10 gives 1.90 to 2.30, 3.40 starts at 3.20
  // and 3.60 ends at 3.80.
  OddsWindows w = goalsOddsWindows(f.matches(), "0101000001");
  EXPECT_DOUBLE_EQ(w[0].from, 1.90);
  EXPECT_DOUBLE_EQ(w[0].to, 2.30);
  EXPECT_DOUBLE_EQ(w[1].from, 3.20);
  EXPECT_DOUBLE_EQ(w[2].to, 3.80);
  // No price (0 or 1) keeps that window's default.
  w = goalsOddsWindows(f.matches(), "0101000002");
  EXPECT_EQ(w[0], defaults[0]);
  EXPECT_EQ(w[1], defaults[1]);
  EXPECT_DOUBLE_EQ(w[2].from, 1.65);

  // The page takes its game from this field, so the first window starts at 1.90 and not at the
  // default.
  s.upcoming.vpcodmeciupcomingrc = "0101000001";
  nav.cmdgoals();
  EXPECT_DOUBLE_EQ(counting.goalsOdds[0].from, 1.90);
}

// Three pages are visited twice and compute on the first visit only. Unlike the tables and head to
// head, they keep their flags when another league is chosen.
TEST_F(NavigationTest, PagesThatComputeOncePerRun) {
  for (int visit = 0; visit < 2; ++visit) {
    nav.cmdPreview();
    nav.cmdStatistics();
    nav.cmdRatingV();
  }
  EXPECT_EQ(counting.count("zzupcomingmatches"), 1);
  EXPECT_EQ(counting.count("zzstatistics"), 1);
  EXPECT_EQ(counting.count("ratingvLoadDefault"), 1);
  nav.nodeClick("01_1_24");
  nav.cmdPreview();
  EXPECT_EQ(counting.count("zzupcomingmatches"), 1) << "a new selection does not touch them";
  EXPECT_EQ(frame.caption, "Select the range and values to be highlighted.");
}

// The filter is changed between two clicks, and the second click must bring back the starting
// values, such as 9999 for the league code and 9.99 for vpvo2.
TEST_F(NavigationTest, ValueRatingResetsItsFilterOnEveryClick) {
  nav.cmdRatingV();
  s.valueRating.vprvfleaguecod = "0101";
  s.valueRating.vprvfspnvalidated = 5;
  s.valueRating.vpvo2 = 3;
  nav.cmdRatingV();
  EXPECT_EQ(s.valueRating.vprvfleaguecod, "9999");
  EXPECT_EQ(s.valueRating.vprvfspnvalidated, 200);
  EXPECT_EQ(s.valueRating.vprvfspnelo2, 1000);
  EXPECT_DOUBLE_EQ(s.valueRating.vpvo2, 9.99);
  EXPECT_EQ(s.pages.vpbutonactiv, "vrating");
  EXPECT_EQ(frame.page(), page::PagRatingV);
}

// The grid is collapsed only when the state says it is enlarged; an ordinary visit leaves it
// alone.
TEST_F(NavigationTest, UpcomingCollapsesAnEnlargedGrid) {
  nav.cmdPreview();
  EXPECT_EQ(frame.gridCollapsed, 0);
  s.upcoming.vpupcominggridextended = true;
  nav.cmdPreview();
  EXPECT_EQ(frame.gridCollapsed, 1);
}

TEST_F(NavigationTest, SettingsAndUpdatesRunOnEveryEntry) {
  nav.cmdSettings();
  nav.cmdSettings("live");
  EXPECT_EQ(counting.count("zzsettings"), 2);
  // Settings computes again even while its page is shown, but updates is skipped when its page is
  // already the current one. Leaving through Home makes the next click run it.
  nav.cmdUpdate();
  nav.cmdUpdate();
  EXPECT_EQ(counting.count("zzupdates"), 1) << "a second click on the page does nothing";
  nav.cmdHome();
  nav.cmdUpdate();
  EXPECT_EQ(counting.count("zzupdates"), 2);
  EXPECT_EQ(frame.caption, "In order to begin select a league  and a season");
}

// Home lowers vpalegerecorecta and puts the country back to 01, so the tables button afterwards
// works from the fallback league and brings its own video.
TEST_F(NavigationTest, HomeDropsTheSelection) {
  nav.nodeClick("01_1_25");
  nav.cmdHome();
  EXPECT_EQ(frame.page(), page::pagHome);
  EXPECT_FALSE(s.selection.vpalegerecorecta);
  EXPECT_EQ(s.selection.vptara, "01");
  EXPECT_EQ(frame.treeCollapsed, 1);
  EXPECT_EQ(s.pages.vpbutonactiv, "Home");
  EXPECT_FALSE(frame.tutorial);
  nav.cmdTables();
  EXPECT_TRUE(frame.tutorial);
}

TEST_F(NavigationTest, TutorialLanguages) {
  s.options.vplanguage = 3;
  nav.cmdPreview();
  EXPECT_EQ(frame.tutorial, zz_videotutorials("Upcoming", 3));
  // The goals window gets its video in language 1 although the option says 3, while the upcoming
  // page follows the option.
  nav.cmdagoals();
  EXPECT_EQ(frame.tutorial, zz_videotutorials("Goals", 1));
}

TEST_F(NavigationTest, GoalTimingAndAdvancedGoalsRefuseASecondCopy) {
  // An entry in the map is enough to count as an open window; the empty callback is never run. The
  // refusal must leave the active module as it was.
  frame.open["frmgoals"] = {};
  s.pages.vpbutonactiv = "Tables";
  nav.cmdagoals();
  ASSERT_EQ(f.prompter.toldLines().size(), 1u);
  EXPECT_EQ(f.prompter.toldLines()[0], "Error: The window is already open!");
  EXPECT_EQ(f.prompter.told()[0].icon, Icon::Error);
  EXPECT_EQ(s.pages.vpbutonactiv, "Tables");
  EXPECT_TRUE(frame.opened.empty());

  // The frame compares names exactly, so the navigation has to ask with the upper-case name here
  // even though it opens the window in lower case.
  frame.open["FRMGOALSADV"] = {};
  nav.cmdags();
  EXPECT_EQ(f.prompter.toldLines().size(), 2u);
  EXPECT_TRUE(frame.opened.empty());
  frame.open.clear();
  nav.cmdags();
  ASSERT_EQ(frame.opened.size(), 1u);
  EXPECT_EQ(frame.opened[0].name, "frmgoalsadv");
  EXPECT_EQ(s.pages.vpbutonactiv, "ags");
}

// An answer of 1 opens the window again and 0 ends the loop, so three ones and a zero make four
// openings. A status of NotBuilt ends it after the first.
TEST_F(NavigationTest, AdvancedGoalsOpenAgainWhileTheyAnswerOne) {
  auto& q = frame.answers["frmgoalsadv"];
  for (int i = 0; i < 3; ++i) q.push_back({Status::Closed, 1.0});
  q.push_back({Status::Closed, 0.0});
  nav.advancedGoals();
  EXPECT_EQ(frame.opened.size(), 4u);
  EXPECT_EQ(std::get<std::string>(frame.opened[0].args.at(0)), "9999999999");
  frame.opened.clear();
  frame.answers["frmgoalsadv"].push_back({Status::NotBuilt, {}});
  nav.advancedGoals();
  EXPECT_EQ(frame.opened.size(), 1u);
}

// The second call raises the standing window and leaves vpbutonactivold at Upcoming. Closing does
// not restore the active module, so opening again records quandrel as the one before.
TEST_F(NavigationTest, QuandrelOpensOnceAndKeepsTheModuleBefore) {
  frame.modeless = {"frmquandrel"};
  s.pages.vpbutonactiv = "Upcoming";
  nav.openQuandrel();
  nav.openQuandrel();
  EXPECT_EQ(frame.opened.size(), 1u);
  EXPECT_EQ(frame.raised, std::vector<std::string>{"frmquandrel"});
  EXPECT_EQ(s.pages.vpbutonactiv, "quandrel");
  EXPECT_EQ(s.pages.vpbutonactivold, "Upcoming");
  frame.closeWindow("frmquandrel");
  nav.openQuandrel();
  EXPECT_EQ(frame.opened.size(), 2u);
  EXPECT_EQ(s.pages.vpbutonactivold, "quandrel");
  EXPECT_EQ(std::get<std::string>(frame.opened[1].args.at(0)), "9999999999");

  // Without the module nothing becomes active.
  frame.open.clear();
  s.pages.vpbutonactiv = "Tables";
  s.pages.vpbutonactivold = "Home";
  frame.answers["frmquandrel"].push_back({Status::NotAvailable, {}});
  nav.openQuandrel();
  EXPECT_EQ(s.pages.vpbutonactiv, "Tables");
  EXPECT_EQ(s.pages.vpbutonactivold, "Home");
}

TEST_F(NavigationTest, ExportShowsTheExportPageFromHome) {
  nav.cmdHome();
  nav.cmdReports();
  EXPECT_EQ(frame.page(), page::pagReports);
  EXPECT_TRUE(f.prompter.toldLines().empty());
  nav.cmdPreview();
  // Away from Home the export acts on the current view. With no exportView hook set, the user gets
  // a message, and both page and module stay as they were.
  nav.cmdReports();
  EXPECT_EQ(frame.page(), page::pagUpcoming);
  ASSERT_EQ(f.prompter.toldLines().size(), 1u);
  EXPECT_NE(f.prompter.toldLines()[0].find("not built yet"), std::string::npos);
  EXPECT_EQ(s.pages.vpbutonactiv, "Upcoming");
  int exports = 0;
  // Set after the navigation was built, and still used by the next click.
  counting.hooks.exportView = [&] { ++exports; };
  nav.cmdReports();
  EXPECT_EQ(exports, 1);
}

TEST_F(NavigationTest, RerunningTheKeptNodeRepeatsTheClick) {
  nav.nodeClick("02_1_24");
  // Any value other than 5 serves here: the repeated click has to put vplastdays back to 5 and
  // load the tables a second time.
  s.tables.vplastdays = 2;
  nav.rerunKeptNode();
  EXPECT_EQ(s.tables.vplastdays, 5);
  EXPECT_EQ(tablesLoads(), 2);
  EXPECT_EQ(s.selection.vpliga, "0201");
}

TEST_F(NavigationTest, RerunningBeforeAnyClickStillRecomputes) {
  // No selection at all: the first league's current season.
  nav.rerunKeptNode();
  EXPECT_EQ(tablesLoads(), 1);
  EXPECT_EQ(s.selection.vpliga, "0101");
  EXPECT_EQ(s.selection.vpsezon, "25");
  EXPECT_EQ(s.selection.vpnodselectat, "01_1_25");

  // A selection made without the tree (a jump) is applied again.
  navtest::Fixture g;
  navtest::RecordingFrame frame2;
  navtest::CountingHooks hooks2;
  Navigation nav2(g.ctx(), frame2, hooks2.hooks);
  nav2.headToHeadJump({"1501000001", "15001", "15002"});
  g.state().tables.vplastdays = 3;
  // Marks the tables as computed, so the single load below shows that the rerun drops the flag
  // first. The jump itself loads none. Applying the selection again also clears the home team from
  // 15001 to 00000.
  g.state().pages.vptables = true;
  nav2.rerunKeptNode();
  EXPECT_EQ(hooks2.count("zzafiseazatables"), 1);
  EXPECT_EQ(g.state().tables.vplastdays, 5);
  EXPECT_EQ(g.state().selection.vptara, "15");
  EXPECT_EQ(g.state().selection.vph2hhometeam, "00000");
  EXPECT_EQ(frame2.page(), page::pagTables);
}

TEST_F(NavigationTest, SelectorChoiceOpensTheTables) {
  f.catalogueLeagues();
  // The league name is valid and only the season is not, so this shows that both are checked
  // before the state is touched.
  nav.cmdselect("England Championship", "xx");
  EXPECT_TRUE(counting.calls.empty()) << "a season that is no item changes nothing";
  EXPECT_NE(s.selection.vpliga, "0102");
  nav.cmdselect("England Championship", "53");
  EXPECT_EQ(s.selection.vpliga, "0102");
  EXPECT_EQ(s.selection.vpsezon, "53");
  EXPECT_EQ(s.tables.vploc2, 24);
  EXPECT_EQ(frame.page(), page::pagTables);
  EXPECT_EQ(tablesLoads(), 1);
  // Coming from the selector hides the chart and does not ask for the standard layout, the
  // opposite of what a click on a season node does.
  EXPECT_EQ(counting.count("hideEloChart"), 1);
  EXPECT_EQ(counting.count("tablesStandardLayout"), 0);
  // Season 53 reads as the last 3 seasons. Only the start of the caption is compared, since the
  // filter text follows it.
  EXPECT_EQ(frame.caption.substr(0, 40), "England, Championship, last 3 seasons, a");
}

// The virtual league is reached from its root in the tree and from the
// selector, and either opens the Tables page on its own sub-page.
TEST_F(NavigationTest, TheVirtualLeagueOpensTheTablesOnItsSubPage) {
  nav.nodeClick("66_1_25");
  EXPECT_EQ(s.selection.vptara, "66");
  EXPECT_EQ(s.selection.vpliga, "6601");
  EXPECT_EQ(s.selection.vpsezon, "25");
  EXPECT_EQ(frame.flag, "66");
  EXPECT_EQ(frame.page(), page::pagTables);
  EXPECT_EQ(tablesLoads(), 1);
  EXPECT_EQ(counting.tablesSubPages, std::vector<int>{7});

  // From the selector, whatever season its list shows: the virtual
  // league has the current season only.
  f.catalogueLeagues();
  nav.nodeClick("01_1_25");
  // Only the sub-page list is cleared. The hook calls run on, so the final count of 3 covers the
  // virtual node, the England node and the selector.
  counting.tablesSubPages.clear();
  nav.cmdselect("Virtual League", "53");
  EXPECT_EQ(s.selection.vpliga, "6601");
  // The chosen 53 is replaced by the current season 25, which the caption shows as 2024/2025.
  EXPECT_EQ(s.selection.vpsezon, s.selection.vpsezoncurent);
  EXPECT_EQ(s.selection.vptxttaracampsezon, "Virtual, Virtual League, season 2024/2025");
  EXPECT_EQ(counting.tablesSubPages, std::vector<int>{7});
  EXPECT_EQ(tablesLoads(), 3);
}

}  // namespace
}  // namespace zelkor::app
