/*
 * Checks how a downloaded live file becomes the list of live games and the stored live table, and
 * how one row is read back. The tests write a small file into the data folder, rebuild the list
 * from it, then open the live table by its slot to look at what was stored. They close the slot
 * again before the next call that works on that table. Reading one row back derives league and
 * teams afresh, whatever the stored row says.
 */
#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/liveadv.h"
#include "goals/goalslive.h"
#include "goalsfixture.h"
#include "support/livefile.h"

namespace zelkor::goals::testing {
namespace {

using zelkor::testing::LiveLine;
using zelkor::testing::writeLiveFile;

// Two games between the same two teams with the sides swapped, in leagues 1 and 2, so a mix-up of
// home and away or of the leagues shows in the results.
class GoalsLive : public GoalsFixture {
 protected:
  GoalsLive() {
    team("01001", "Alder", 1500);
    team("01002", "Birch", 1600);
    game({});  // 0101000001
    game({.league = "0102", .home = "01002", .away = "01001"});  // 0102000002
  }
  Path file(const std::vector<LiveLine>& lines) {
    return writeLiveFile(realFiles(), ctx().folders().baze / "liveupdategoals.dbf", lines);
  }
};

TEST_F(GoalsLive, TheListIsSortedAndNamed) {
  // The file is deliberately out of order. The list puts running games first by minute, with ht
  // ahead of 67', then the kick-off time, then FT. Games missing from the match table are listed
  // too, without team names.
  const LiveList list = rebuildLiveList(ctx(), file({{"0101000001", "FT", "2", "1"},
                                                     {"0102000002", "67'", "0", "0"},
                                                     {"7701000009", "15:00", "", ""},
                                                     {"0101000003", "ht", "1", "1"},
                                                     {"0101000004", "90+3'", "3", "0"}}));
  ASSERT_TRUE(list.readable);
  EXPECT_EQ(list.entries, (std::vector<std::string>{
                              "Click the REFRESH button then select a game",
                              "0101000003 |   ht  -   1   - 1  ",
                              "0102000002 |   67' Birch - Alder  0   - 0  ",
                              "0101000004 |   90+3'  -   3   - 0  ",
                              "7701000009 |   15:00  -       -    ",
                              "0101000001 |   FT Alder - Birch  2   - 1  ",
                          }));
  // The selection counts from 1 and the prompt is entry 1, so with no remembered game the prompt
  // is selected.
  EXPECT_EQ(list.select, 1);
  const Table& live = ctx().tables().open(zelkor::slot::liveadv, zelkor::tbl::liveadv);
  EXPECT_EQ(live.count(), 5);
  // A league is stored as its position plus 4. Record 2 is the 0102 game, giving 6. Record 4 is
  // the 7701 game, third in the file, so records follow the sorted order; with four leagues an
  // unknown one takes position 5, giving 9.
  EXPECT_EQ(live.num(live.field("league"), 2), 2 + 4);    // 0102: the second league
  EXPECT_EQ(live.num(live.field("league"), 4), 5 + 4);    // unknown: after the last
  ctx().tables().close(zelkor::slot::liveadv);
  // The remembered game is now the first one below the prompt, hence selection 2.
  ctx().state().goals.vpcodmecigoal = "0101000004";
  EXPECT_EQ(rebuildLiveList(ctx(), file({{"0101000001", "FT", "2", "1"}, {"0101000004", "80'", "3", "0"}})).select, 2);
}

TEST_F(GoalsLive, AFileOfAnotherStructureChangesNothing) {
  // A good file first, so that there is a stored row that the bad file could destroy.
  rebuildLiveList(ctx(), file({{"0101000001", "FT", "2", "1"}}));
  const Path other = ctx().folders().baze / "other.dbf";
  // Both fields have names that live data uses, so sharing some fields is not enough to be
  // accepted.
  Table::create(realFiles(), other, {C("codmeci", 10), N("scor1", 2)}, freeFormat());
  const LiveList list = rebuildLiveList(ctx(), other);
  EXPECT_FALSE(list.readable);
  // The one entry left is the prompt, while the live table below still holds the row of the
  // earlier file.
  EXPECT_EQ(list.entries.size(), 1u);
  EXPECT_THROW(liveFileCheck(realFiles(), other), Failure);
  const Table& live = ctx().tables().open(zelkor::slot::liveadv, zelkor::tbl::liveadv);
  EXPECT_EQ(live.count(), 1);
}

TEST_F(GoalsLive, ARowTakesItsLeagueFromItsCode) {
  rebuildLiveList(ctx(), file({{"0102000002", "55'", "1", "0"}, {"0101000001", "20'", "0", "1"}}));
  // Another writer's rows: positions of its own numbering, or none.
  Table& live = ctx().tables().open(zelkor::slot::liveadv, zelkor::tbl::liveadv);
  // Record 1 gets 0 and record 2 gets 21, neither of which is a position plus 4. The expected
  // leagues 1 and 2 can therefore come from the codes' leading 0101 and 0102 alone.
  for (int r : live.rows()) live.setNum(live.field("league"), r, r == 1 ? 0 : 2 + 19);
  live.setStr(live.field("txtechipa1"), 1, "");
  ctx().tables().close(zelkor::slot::liveadv);
  const std::optional<LiveRow> a = readLiveRow(ctx(), "0101000001");
  const std::optional<LiveRow> b = readLiveRow(ctx(), "0102000002");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->league, 1);
  EXPECT_EQ(b->league, 2);
  EXPECT_EQ(b->sortare, 55);
  EXPECT_EQ(b->scoreHome, 1);
  EXPECT_EQ(b->homeCode, "01002");
  EXPECT_EQ(b->awayCode, "01001");
  // An unknown code gives an empty optional, and reading a row leaves the live table's slot
  // closed.
  EXPECT_FALSE(readLiveRow(ctx(), "0101000099"));
  EXPECT_FALSE(ctx().tables().isOpen(zelkor::slot::liveadv));
}

}  // namespace
}  // namespace zelkor::goals::testing
