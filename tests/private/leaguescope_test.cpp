// The league scope of the customer screens: what each kind of choice keeps
// of the games, which leagues it walks and which teams it lets through.
#include <gtest/gtest.h>

#include "private/leaguescope.h"

namespace zelkor::privatescreens {
namespace {

struct Case {
  const char* name;
  const char* code;
  std::string myLeagues1, myTeams1;
  // Games (by league code) kept, leagues walked, teams let through: the
  // probes that hold, out of "0101", "0102", "0201", "0301" and the teams
  // "01001", "02005".
  std::vector<std::string> keptGames, walked, teams;
};

TEST(PrivateLeagueScope, WhatEachChoiceKeeps) {
  // Three entries: England 1 flagged, England 2 not, Germany 1 (the last
  // entry) flagged; Italy ("0301") has no entry.
  const std::string three = "01T1" "0102" "02T1";
  const Case cases[] = {
      {"all leagues", "9999", three, "01001", {"0101", "0102", "0201", "0301"}, {"0101", "0102", "0201", "0301"},
       {"01001", "02005"}},
      {"My leagues 1: an unflagged entry's games out, leagues without an entry kept", "1111", three, "",
       {"0101", "0201", "0301"}, {"0101", "0201"}, {"01001", "02005"}},
      {"My leagues 1 with nothing flagged", "1111", "0101" "0102" "0201", "", {"0301"}, {}, {"01001", "02005"}},
      {"My leagues 1 empty: every game, no league", "1111", "", "", {"0101", "0102", "0201", "0301"}, {},
       {"01001", "02005"}},
      {"\"4444\" is My teams 1", "4444", three, "0200501001", {"0101", "0102", "0201", "0301"},
       {"0101", "0102", "0201", "0301"}, {"01001", "02005"}},
      {"My teams 1: only its teams", "4444", "", "02005", {"0101", "0102", "0201", "0301"},
       {"0101", "0102", "0201", "0301"}, {"02005"}},
      {"an empty My teams list lets none through", "4444", "", "", {"0101", "0102", "0201", "0301"},
       {"0101", "0102", "0201", "0301"}, {}},
      {"one league", "0102", three, "01001", {"0102"}, {"0102"}, {"01001", "02005"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState state;
    state.lists.vpmyleagues[0] = c.myLeagues1;
    state.lists.vpmyteams[0] = c.myTeams1;
    const LeagueScope scope = LeagueScope::of(c.code, state);
    std::vector<std::string> kept, walked, teams;
    for (const char* l : {"0101", "0102", "0201", "0301"}) {
      if (scope.keepsGame(std::string(l) + "000042")) kept.push_back(l);
      if (scope.walksLeague(l)) walked.push_back(l);
    }
    for (const char* t : {"01001", "02005"})
      if (scope.keepsTeam(t)) teams.push_back(t);
    EXPECT_EQ(kept, c.keptGames);
    EXPECT_EQ(walked, c.walked);
    EXPECT_EQ(teams, c.teams);
  }
}

TEST(PrivateLeagueScope, ListsTwoAndThreeAndTheirTeams) {
  ProgramState state;
  state.lists.vpmyleagues[1] = "0101" "02T1";
  state.lists.vpmyleagues[2] = "01T1";
  state.lists.vpmyteams[1] = "01001";
  state.lists.vpmyteams[2] = "02005";
  EXPECT_TRUE(LeagueScope::of("2222", state).walksLeague("0201"));
  EXPECT_FALSE(LeagueScope::of("2222", state).keepsGame("0101000001"));
  EXPECT_TRUE(LeagueScope::of("3333", state).walksLeague("0101"));
  EXPECT_TRUE(LeagueScope::of("5555", state).keepsTeam("01001"));
  EXPECT_FALSE(LeagueScope::of("5555", state).keepsTeam("02005"));
  EXPECT_TRUE(LeagueScope::of("6666", state).keepsTeam("02005"));
  EXPECT_EQ(LeagueScope::of("6666", state).kind(), LeagueScope::Kind::MyTeams);
  // Only the first vpnrcampionate entries count.
  state.selection.vpnrcampionate = 1;
  EXPECT_TRUE(LeagueScope::of("2222", state).keepsGame("0201000001"));
  EXPECT_FALSE(LeagueScope::of("2222", state).walksLeague("0201"));
}

}  // namespace
}  // namespace zelkor::privatescreens
