// The match index: groups by league and season in record order, what a
// change of the table does to them, and the per-match columns.

#include <gtest/gtest.h>

#include <vector>

#include "data/coretables.h"
#include "football/matchindex.h"

namespace zelkor::football {
namespace {

struct Games {
  Table t{"meciuri", meciuriSchema()};
  MatchFields f{t};
  int game(const char* code, const char* season, const char* home = "01001", const char* away = "01002",
           const char* place1a = "", const char* stare = "J") {
    const int r = t.append();
    t.setStr(f.codmeci, r, code);
    t.setStr(f.sezonul, r, season);
    t.setStr(f.codechipa1, r, home);
    t.setStr(f.codechipa2, r, away);
    t.setStr(f.place1a, r, place1a);
    t.setStr(f.stare, r, stare);
    t.setStr(f.etapa, r, " 7");
    return r;
  }
};

std::vector<int> list(std::span<const int> s) { return {s.begin(), s.end()}; }

TEST(MatchIndex, GroupsByLeagueAndSeasonInRecordOrder) {
  Games g;
  g.game("0101000001", "25");  // 1
  g.game("0201000001", "25");  // 2
  g.game("0101000002", "24");  // 3
  g.game("0101000003", "25");  // 4
  g.game("xx01000001", "25");  // 5: no league
  g.game("0101000004", "5 ");  // 6: "5" with a trailing blank
  g.game("0101000005", "5");   // 7
  MatchIndex index;
  index.update(g.t);
  const LeagueSeasonGroups& groups = index.games();
  EXPECT_EQ(list(groups.records(101, "25")), (std::vector<int>{1, 4}));
  EXPECT_EQ(list(groups.records(101, "5")), (std::vector<int>{6, 7}));
  EXPECT_TRUE(groups.records(101, "23").empty());
  EXPECT_EQ(list(groups.leagueRecords(101)), (std::vector<int>{1, 3, 4, 6, 7}));
  EXPECT_EQ(groups.leagues(), (std::vector<int>{101, 201}));
  EXPECT_EQ(groups.select([](int, std::string_view s) { return s == "25"; }), (std::vector<int>{1, 2, 4}));

  // Unchanged, nothing is built again; a removal or a new game is seen.
  EXPECT_FALSE(g.t.version() == 0);
  EXPECT_TRUE(groups.current(g.t));
  g.t.remove(4);
  EXPECT_FALSE(groups.current(g.t));
  index.update(g.t);
  EXPECT_EQ(list(groups.records(101, "25")), (std::vector<int>{1}));
  g.game("0101000006", "25");
  index.update(g.t);
  EXPECT_EQ(list(groups.records(101, "25")), (std::vector<int>{1, 8}));
}

TEST(MatchIndex, ColumnsReadEachMatchOnce) {
  Games g;
  g.game("0101000001", "14", "01001", "01002", " 3");
  g.game("0101000002", "13", "01002", "01003", "", "S");
  MatchIndex index;
  index.updateColumns(g.t);
  EXPECT_EQ(index.teamCount(), 3);
  EXPECT_EQ(index.teamOf("01002"), index.homeTeam(2));
  EXPECT_EQ(index.teamCode(index.awayTeam(2)), "01003");
  EXPECT_EQ(index.teamOf("99999"), -1);
  EXPECT_EQ(index.homePlace(1), 3);
  EXPECT_EQ(index.homePlace(2), 0);
  EXPECT_EQ(index.seasonValue(2), 13);
  EXPECT_EQ(index.round(1), 7);
  EXPECT_TRUE(index.played(1));
  EXPECT_FALSE(index.played(2));
  // Another table in the same place is built anew.
  Games other;
  other.game("0101000001", "14", "05001", "05002");
  index.updateColumns(other.t);
  EXPECT_EQ(index.teamOf("01001"), -1);
  EXPECT_EQ(index.teamCode(index.homeTeam(1)), "05001");
}

// A result written and told: the index holds it for the table's new
// version, as a fresh build would.
TEST(MatchIndex, AResultToldIsTakenWithoutBuildingAgain) {
  Games g;
  g.game("6601000001", "25", "66001", "66002", "", "S");
  g.game("6601000002", "25", "66003", "66004", "", "S");
  MatchIndex index;
  index.updateColumns(g.t);
  g.t.setNum(g.f.scor1, 2, 2);
  g.t.setStr(g.f.stare, 2, "J");
  EXPECT_FALSE(index.games().current(g.t));
  index.resultChanged(g.t, 2);
  EXPECT_TRUE(index.games().current(g.t));
  EXPECT_TRUE(index.played(2));
  EXPECT_FALSE(index.played(1));
  MatchIndex fresh;
  fresh.updateColumns(g.t);
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(index.played(r), fresh.played(r));
  EXPECT_EQ(list(index.games().records(6601, "25")), list(fresh.games().records(6601, "25")));
}

TEST(TeamIds, ManyCodesEachFoundAgain) {
  TeamIds ids;
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(ids.add(std::to_string(10000 + i)), i);
  EXPECT_EQ(ids.add("10007"), 7);
  EXPECT_EQ(ids.find("10007 "), 7);  // blank-padded as stored
  EXPECT_EQ(ids.find("20000"), -1);
  EXPECT_EQ(ids.size(), 5000u);
}

}  // namespace
}  // namespace zelkor::football
