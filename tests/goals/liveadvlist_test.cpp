// The shared live-list builder as the advanced goals window uses it: names
// from the current-season copy, leagues at their record + 19, kick-off
// times in the user's hour.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/liveadv.h"
#include "data/liveadvlist.h"
#include "goalsfixture.h"
#include "support/livefile.h"

namespace zelkor::goals::testing {
namespace {

using zelkor::testing::LiveLine;
using zelkor::testing::writeLiveFile;

// Zone 13 leaves the time alone and each step away from it is one hour: 15 adds two, 11 takes two
// off. The result wraps at midnight both ways, so 23:30 at 16 becomes 02:30 and 00:30 at 11
// becomes 22:30. States that are not a clock time pass through unchanged, whatever the zone.
TEST(AgsLiveList, KickOffTimesInTheUsersHour) {
  struct Case {
    const char* state;
    int zone;
    const char* shifted;
  } cases[] = {
      {"18:30", 15, "20:30"}, {"23:30", 16, "02:30"}, {"00:30", 11, "22:30"}, {"18:30", 13, "18:30"},
      {"67'", 15, "67'"},     {"HT", 15, "HT"},       {"FT", 2, "FT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.zone));
    EXPECT_EQ(shiftedKickOff(c.state, c.zone), c.shifted);
  }
}

// Keeps one builder for the whole test, so two rebuilds in a test go through the same object and
// any state it holds between them.
class AgsLiveListBuild : public GoalsFixture {
 protected:
  AgsLiveListBuild() {
    team("01001", "Alder", 1500);
    team("01002", "Birch", 1600);
    game({});                                                    // 0101000001
    game({.league = "0102", .home = "01002", .away = "01001"});  // 0102000002
    // The current-season copy names the games its own way.
    Table crt = ctx().tables().at(zelkor::slot::meciuri).clone("meciuricrt");
    // Just the copy's first record differs from the match table. "Alder Crt" in a list therefore
    // proves that the name came from the copy.
    crt.setStr(crt.field("txtechipa1"), 1, "Alder Crt");
    ctx().tables().put(zelkor::slot::meciuricrt, std::move(crt));
  }
  Path file(const std::vector<LiveLine>& lines) {
    return writeLiveFile(realFiles(), ctx().folders().baze / "liveupdategoals.dbf", lines);
  }
  // The settings used by the window: zone 15 moves kick-offs two hours later, and the remembered
  // game is the second of the fixture's two.
  LiveListOptions window() {
    LiveListOptions o;
    o.leagueOffset = 19;
    o.namesSlot = zelkor::slot::meciuricrt;
    o.timeZone = 15;
    o.remembered = "0102000002";
    return o;
  }
  LiveListBuilder builder;
};

TEST_F(AgsLiveListBuild, OrderEntriesAndLeaguesOfTheWindowsList) {
  // The file mixes all the kinds of state, including one that is no known state at all, to fix the
  // order among them.
  const LiveListResult list = builder.rebuild(ctx(), file({{"0101000001", "FT", "2", "1"},
                                                           {"0102000002", "50'", "0", "0"},
                                                           {"7701000009", "18:30", "", ""},
                                                           {"0101000003", "HT", "1", "1"},
                                                           {"0101000004", "45+2'", "1", "0"},
                                                           {"0101000005", "12'", "0", "0"},
                                                           {"0101000006", "what", "0", "0"}}),
                                              window());
  ASSERT_TRUE(list.readable);
  // Running games come first by minute, then kick-off times, then FT and the unknown state. HT and
  // 45+2' tie, as do FT and "what"; the ties stand in the file's order, which here is also the
  // order of their codes.
  EXPECT_EQ(list.entries, (std::vector<std::string>{
                              "Click the REFRESH button then select a game",
                              "0101000005 |   12'  -   0   - 0  ",
                              "0101000003 |   HT  -   1   - 1  ",
                              "0101000004 |   45+2'  -   1   - 0  ",
                              "0102000002 |   50' Birch - Alder  0   - 0  ",
                              "7701000009 |   20:30  -       -    ",
                              "0101000001 |   FT Alder Crt - Birch  2   - 1  ",
                              "0101000006 |   what  -   0   - 0  ",
                          }));
  // Counted from 1 with the prompt as entry 1, the remembered 0102000002 is the fifth entry.
  EXPECT_EQ(list.select, 5);
  const Table& live = ctx().tables().open(zelkor::slot::liveadv, zelkor::tbl::liveadv);
  std::vector<std::pair<int, int>> leagueAndSort;
  for (int r : live.rows())
    leagueAndSort.emplace_back(int(live.num(live.field("league"), r)), int(live.num(live.field("sortare"), r)));
  ctx().tables().close(zelkor::slot::liveadv);
  // One position past the last league, plus the offset of 19: with four leagues 5 + 19, which is
  // 24.
  const int after = ctx().tables().at(zelkor::slot::campionate).recordCount() + 20;
  // Pairs of stored league and sort value, in list order. A running game sorts by its minute, with
  // HT and 45+2' both at 45, a kick-off time at 100, and FT and unknown states at 200.
  EXPECT_EQ(leagueAndSort, (std::vector<std::pair<int, int>>{
                               {1 + 19, 12}, {1 + 19, 45}, {1 + 19, 45}, {2 + 19, 50}, {after, 100}, {1 + 19, 200}, {1 + 19, 200}}));
}

// The name is changed in place, without putting a new table into the slot. The second rebuild must
// still show it, so names remembered by the builder from the first rebuild would fail here. Entry
// 1 is the first game, below the prompt.
TEST_F(AgsLiveListBuild, NamesFollowTheNamesTableAsItChanges) {
  EXPECT_EQ(builder.rebuild(ctx(), file({{"0101000001", "10'", "0", "0"}}), window()).entries[1],
            "0101000001 |   10' Alder Crt - Birch  0   - 0  ");
  Table& crt = ctx().tables().at(zelkor::slot::meciuricrt);
  crt.setStr(crt.field("txtechipa1"), 1, "Alder New");
  EXPECT_EQ(builder.rebuild(ctx(), file({{"0101000001", "10'", "0", "0"}}), window()).entries[1],
            "0101000001 |   10' Alder New - Birch  0   - 0  ");
}

}  // namespace
}  // namespace zelkor::goals::testing
