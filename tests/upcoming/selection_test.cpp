// The league and exclusion selectors over a small list, the stored
// exclusion rules and the My-teams flags.

#include <gtest/gtest.h>

#include "fixture.h"
#include "upcoming/selection.h"

namespace zelkor::upcoming::testing {
namespace {

using Codes = std::vector<std::string>;
using Kind = LeagueChoice::Kind;

// Games of two leagues of England, one of Spain, a cup and a tournament;
// team list 1 holds England's A and B, list 3 England's D, list 4
// England's E.
class UpcomingSelection : public ::testing::Test {
 protected:
  // The order of the games matters: the team codes below are set by row number, and rows 5 and 6
  // are the fifth and sixth games added.
  void SetUp() override {
    fx.game("0101 25 2025-02-19 1500 A-B S", "0101AB");
    fx.game("0101 25 2025-02-19 1600 A-C S", "0101AC");
    fx.game("0102 25 2025-02-19 1700 D-E S", "0102DE");
    fx.game("0201 25 2025-02-19 1800 A-B S", "0201AB");
    fx.game("9001 25 2025-02-19 1900 A-B S", "9001AB");
    Table& m = fx.matches();
    const MatchFields f(m);
    // The cup game between England's A and B.
    m.setStr(f.codechipa1, 5, fx.team('A'));
    m.setStr(f.codechipa2, 5, fx.team('B'));
    fx.game("9501 25 2025-02-19 2000 A-B S", "9501AB");
    // Only the home side becomes England's A, so the tournament game touches team list 1 through
    // its home team alone.
    m.setStr(f.codechipa1, 6, fx.team('A'));
    ProgramState& st = fx.ctx().state();
    st.upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
    // A team list is one string of codes set end to end, with no separator.
    st.lists.vpmyteams[0] = fx.team('A') + fx.team('B');
    st.lists.vpmyteams[2] = fx.team('D');
    st.lists.vpmyteams[3] = fx.team('E');
    st.selection.vptara = "01";
    // Together with vptara this selects league 0102, whose only game is 0102DE.
    st.selection.vpcampionat = "02";
  }
  // Sets both selectors, runs the whole selection and returns the codes left in the list.
  // Exclusion position 1 excludes nothing, so the default tests the league selector alone.
  Codes select(int keep, int exclude = 1) {
    fx.controls.leagueSelector = keep;
    fx.controls.exclusion = exclude;
    fx.run();
    return fx.codes();
  }
  Fixture fx;
};

// The two selectors number their entries differently, so one position is checked in both. A
// default LeagueChoice stands for separators and for positions outside the list, such as 0 and
// 121.
TEST_F(UpcomingSelection, PositionsOfBothSelectors) {
  struct Case {
    int position;
    LeagueChoice keep, exclude;
  };
  const LeagueChoice nothing{};
  // List numbers count from 0 and league numbers from 1. Leagues start at 31 in the league
  // selector and at 19 in the other, so position 107 is league 107 - 30 = 77 in one and 107 - 18 =
  // 89 in the other.
  const Case cases[] = {
      {1, {Kind::All}, nothing},
      {2, nothing, {Kind::Selected}},
      {3, {Kind::Selected}, {Kind::ExclusionRules}},
      {4, nothing, {Kind::MyLeagues, 0}},
      {5, {Kind::MyLeagues, 0}, {Kind::MyLeagues, 1}},
      {12, {Kind::MyLeagues, 7}, {Kind::MyLeagues, 8}},
      {13, {Kind::MyLeagues, 8}, {Kind::TeamsAny, 0}},
      {14, nothing, {Kind::TeamsHome}},
      {15, {Kind::TeamsAny, 0}, {Kind::TeamsAway}},
      {16, {Kind::TeamsBetween}, {Kind::TeamsAny, 1}},
      {17, {Kind::TeamsHome}, {Kind::TeamsAny, 2}},
      {18, {Kind::TeamsAway}, {Kind::MyGames}},
      {19, nothing, {Kind::League, 0, 1}},
      {20, {Kind::TeamsAny, 1}, {Kind::League, 0, 2}},
      {26, {Kind::TeamsAny, 7}, {Kind::League, 0, 8}},
      {27, {Kind::TeamsAny, 8}, {Kind::League, 0, 9}},
      {28, nothing, {Kind::League, 0, 10}},
      {29, {Kind::MyGames}, {Kind::League, 0, 11}},
      {30, nothing, {Kind::League, 0, 12}},
      {31, {Kind::League, 0, 1}, {Kind::League, 0, 13}},
      {107, {Kind::League, 0, 77}, {Kind::League, 0, 89}},
      {108, {Kind::League, 0, 78}, {Kind::StatisticLeagues}},
      {109, {Kind::League, 0, 79}, nothing},
      {119, {Kind::League, 0, 89}, nothing},
      {120, {Kind::StatisticLeagues}, nothing},
      {121, nothing, nothing},
      {0, nothing, nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(keepChoiceAt(c.position, 89), c.keep);
    EXPECT_EQ(excludeChoiceAt(c.position, 89), c.exclude);
  }
  // The positions follow the league table's size.
  EXPECT_EQ(keepChoiceAt(33, 3), (LeagueChoice{Kind::League, 0, 3}));
  // With three leagues the positions 31 to 33 are theirs, and the statistic leagues move up from
  // 120 to 34.
  EXPECT_EQ(keepChoiceAt(34, 3), (LeagueChoice{Kind::StatisticLeagues}));
}

TEST_F(UpcomingSelection, LeagueSelector) {
  struct Case {
    const char* name;
    int position;
    Codes want;
  };
  // A separator filters nothing. Keeping by team list drops the cup and the tournament even though
  // A plays in both. Spain's A-B stays out too, as its teams have other codes than England's.
  const Case cases[] = {
      {"all", 1, {"0101AB", "0101AC", "0102DE", "0201AB", "9001AB", "9501AB"}},
      {"a separator", 2, {"0101AB", "0101AC", "0102DE", "0201AB", "9001AB", "9501AB"}},
      {"the selected league", 3, {"0102DE"}},
      {"team list 1 plays, no cup or tournament", 15, {"0101AB", "0101AC"}},
      {"between list 1 only", 16, {"0101AB"}},
      {"list 1 at home", 17, {"0101AB", "0101AC"}},
      {"list 1 away", 18, {"0101AB"}},
      {"list 3", 21, {"0102DE"}},
      {"the first league of the table", 31, {"0101AB", "0101AC"}},
      {"statistic leagues", 120, {"0101AB", "0101AC", "0102DE", "0201AB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(select(c.position), c.want);
    EXPECT_TRUE(fx.prompter.prompts.empty());
  }
}

TEST_F(UpcomingSelection, ExclusionSelector) {
  struct Case {
    const char* name;
    int position;
    Codes want;
  };
  // Excluding by team list also removes 9001 and 9501, whoever plays: team list 3 holds only D,
  // yet both go. Excluding a league leaves them in.
  const Case cases[] = {
      {"the selected league", 2, {"0101AB", "0101AC", "0201AB", "9001AB", "9501AB"}},
      {"my teams 1, and every cup and tournament game", 13, {"0102DE", "0201AB"}},
      {"my teams 1 at home", 14, {"0102DE", "0201AB"}},
      {"my teams 3", 17, {"0101AB", "0101AC", "0201AB"}},
      {"the first league of the table", 19, {"0102DE", "0201AB", "9001AB", "9501AB"}},
      {"statistic leagues", 108, {"9001AB", "9501AB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(select(1, c.position), c.want);
  }
  // The league selector goes first: the same league in both leaves nothing.
  EXPECT_EQ(select(31, 19), Codes{});
}

TEST_F(UpcomingSelection, MyLeaguesLists) {
  // List 2: England 1 chosen, England 2 not; Spain's entry absent.
  std::string list = "01T1" "01F2";
  fx.ctx().state().lists.vpmyleagues[1] = list;
  // Position 6 keeps by list 2. Only the league marked F goes; leagues the list does not mention
  // stay.
  EXPECT_EQ(select(6), (Codes{"0101AB", "0101AC", "0201AB", "9001AB", "9501AB"}));
  // The exclusion selector has the same list at position 5 and removes only the league marked T.
  // Unmentioned leagues stay here too, so the two results are not opposites.
  EXPECT_EQ(select(1, 5), (Codes{"0102DE", "0201AB", "9001AB", "9501AB"}));
}

// An empty list means opposite things in the two selectors: keeping by it leaves no game,
// excluding by it spares every league game.
TEST_F(UpcomingSelection, AnEmptyTeamList) {
  fx.ctx().state().lists.vpmyteams[1] = "";
  EXPECT_EQ(select(20), Codes{});
  // The order counts: the missing teams are reported first, then the empty result that follows
  // from them.
  EXPECT_EQ(fx.prompter.toldLines(), (std::vector<std::string>{"My teams.: You did not define your teams!",
                                                                "Info: No games for selected period"}));
  EXPECT_EQ(fx.prompter.told()[0].icon, Icon::Information);
  // Without this the two messages above would be counted with those of the next run.
  fx.prompter.clear();
  // In the exclusion selector it removes nothing but the cups and the
  // tournament.
  fx.ctx().state().lists.vpmyteams[0] = "";
  EXPECT_EQ(select(1, 13), (Codes{"0101AB", "0101AC", "0102DE", "0201AB"}));
  // One message only, since games remain and the empty result is not reported.
  EXPECT_EQ(fx.prompter.toldLines().size(), 1u);
}

TEST_F(UpcomingSelection, MyGamesAndTheNoteSign) {
  // The note names league 0201 and no team, and that is enough to make the league's game one of
  // the user's.
  fx.writeTable("mynotes", {C("codleague", 4), C("codechipa", 5)}, {{"0201", ""}});
  EXPECT_EQ(select(29), Codes{"0201AB"});
  EXPECT_EQ(select(1, 18), (Codes{"0101AB", "0101AC", "0102DE", "9001AB", "9501AB"}));
}

TEST_F(UpcomingSelection, EmptySelectedLeague) {
  fx.ctx().state().selection.vptara.clear();
  fx.ctx().state().selection.vpcampionat.clear();
  // With no league selected, keeping finds nothing and excluding removes nothing, so the six games
  // stay.
  EXPECT_EQ(select(3), Codes{});
  EXPECT_EQ(select(1, 2).size(), 6u);
}

// Rules are applied one after another, each to what the earlier ones left.
TEST_F(UpcomingSelection, ExclusionRules) {
  const Schema rules = {N("noexcluded", 2), C("codemeci", 10), C("codeleague", 4), C("codeteamh", 5),
                        C("codeteama", 5), L("marked")};
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    Codes want;
  };
  const std::string a = fx.team('A'), c = fx.team('C');
  // Two keeps of different games therefore leave nothing, while keeping league 0101 and then away
  // team C leaves 0101AC. Kind 17 with A and C also takes 9001AB and 9501AB, where A is at home.
  // The padded code " 0101AB " still matches, and rules work with marked set to either value.
  const Case cases[] = {
      {"exclude a game, a league", {{"13", " 0101AB ", "", "", "", "F"}, {"14", "", "9001", "", "", "F"}},
       {"0101AC", "0102DE", "0201AB", "9501AB"}},
      {"exclude the away team C", {{"16", "", "", "", c, "T"}}, {"0101AB", "0102DE", "0201AB", "9001AB", "9501AB"}},
      {"exclude both of A and C", {{"17", "", "", a, c, "F"}}, {"0102DE", "0201AB"}},
      {"two keeps of different games", {{"18", "0101AB", "", "", "", "T"}, {"18", "0101AC", "", "", "", "T"}}, {}},
      {"keep a league, then a team", {{"19", "", "0101", "", "", "F"}, {"21", "", "", "", c, "F"}}, {"0101AC"}},
      {"outcome rules, unknown kinds and empty codes do nothing",
       {{"23", "0101AB", "0101", a, a, "T"}, {"27", "0101AB", "", "", "", "T"}, {"99", "", "0101", "", "", "T"},
        {"13", "", "", "", "", "T"}, {"19", "", "", "", "", "T"}},
       {"0101AB", "0101AC", "0102DE", "0201AB", "9001AB", "9501AB"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Written anew for each case, so no rule carries over; exclusion position 3 is the one that
    // reads this table.
    fx.writeTable("agsexcluded", rules, k.rows);
    EXPECT_EQ(select(1, 3), k.want);
  }
}

TEST_F(UpcomingSelection, MissingRulesRemoveNothing) {
  // No agsexcluded table is written in this test, and its absence is neither an error nor worth a
  // message.
  EXPECT_EQ(select(1, 3).size(), 6u);
  EXPECT_TRUE(fx.prompter.prompts.empty());
}

// Flags from lists 1 to 3 only, cleared first on a kept list.
TEST_F(UpcomingSelection, MyTeamsFlags) {
  ProgramState& st = fx.ctx().state();
  st.lists.vpmyteams[0] = fx.team('A');
  // A stands in lists 1 and 2, so both must be emptied below before its flag can go.
  st.lists.vpmyteams[1] = fx.team('A');
  st.lists.vpmyteams[2] = fx.team('E');
  st.lists.vpmyteams[3] = fx.team('D');
  st.upcomingColumns.vpcolumnsh = "10000";
  select(1);
  EXPECT_EQ(fx.cell("0101AB", "myteams1"), "1");
  // The flags are per side: A at home sets myteams1, and B, in no list, leaves myteams2 at 0. In
  // 0102DE it is the away team E that counts.
  EXPECT_EQ(fx.cell("0101AB", "myteams2"), "0");
  EXPECT_EQ(fx.cell("0102DE", "myteams1"), "0");  // list 4 gives no flag
  EXPECT_EQ(fx.cell("0102DE", "myteams2"), "1");
  st.lists.vpmyteams[0].clear();
  st.lists.vpmyteams[1].clear();
  select(1);
  // The flag was 1 after the first run, so this fails if a run only sets flags and does not clear
  // old ones.
  EXPECT_EQ(fx.cell("0101AB", "myteams1"), "0");
}

}  // namespace
}  // namespace zelkor::upcoming::testing
