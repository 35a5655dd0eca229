// The live-score refresh: the result text of a live state, the copy into
// the live list, and a file that is no live table changing nothing.

#include <gtest/gtest.h>

#include "data/liveadv.h"
#include "data/shippedtables.h"
#include "fixture.h"
#include "support/livefile.h"
#include "upcoming/refresh/livescores.h"

namespace zelkor::upcoming {
namespace {

// The order of the rules matters: a colon marks a kick-off time and is tested before "Finished",
// so "Finished 18:30" gives "Scheduled" and its goals are not shown. Blanks around the goals are
// dropped, and a state with no rule of its own, such as "67'", follows the score as it stands.
TEST(LiveScores, TheFirstMatchingRuleGivesTheText) {
  struct Case {
    const char* state;
    const char* home;
    const char* away;
    const char* text;
  } cases[] = {
      {"15:00", "", "", "Scheduled"},
      {"Finished", "2", "1", "2-1(Fin)"},
      {"finished", " 3", "0 ", "3-0(Fin)"},
      {" Postponed", "", "", "Postponed"},
      {"67'", "0", "0", "0-0 67'"},
      {"HT", "1", "0", "1-0 HT"},
      {"Waiting...", "", "", "Scheduled"},
      {"Finished 18:30", "1", "1", "Scheduled"},  // ":" comes first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    EXPECT_EQ(liveResultText(c.state, c.home, c.away), c.text);
  }
}

class LiveScoresList : public ::testing::Test {
 protected:
  // The layout is registered before a test body runs, because both the refresh and liveRows open
  // the live list.
  LiveScoresList() { registerLiveListLayout(ctx().layouts()); }
  Context& ctx() { return fx.ctx(); }
  Files& realFiles() { return fx.realFiles(); }
  void game(const std::string& line, const std::string& code) { fx.game(line, code); }
  void run() { fx.run(); }
  std::vector<std::string> codes() { return fx.codes(); }
  std::string cell(const std::string& code, const std::string& field) { return fx.cell(code, field); }
  testing::Fixture fx;
  // Each call writes to the same path, so a second file takes the place of the first.
  Path liveFile(const std::vector<zelkor::testing::LiveLine>& rows) {
    realFiles().createDirectories(ctx().folders().baze);
    return zelkor::testing::writeLiveFile(realFiles(), ctx().folders().baze / "liveupdategoals.dbf", rows);
  }
  std::string result(const std::string& code) { return cell(code, "result"); }
  int liveRows() {
    const int n = ctx().tables().open(zelkor::slot::liveadv, zelkor::tbl::liveadv).count();
    // The slot is closed again so that counting leaves it as the refresh does.
    ctx().tables().close(zelkor::slot::liveadv);
    return n;
  }
};

TEST_F(LiveScoresList, ResultsOfListedGamesAndEveryRowIntoTheLiveList) {
  game("0101 25 2025-02-19 1500 A-B S", "0101000001");
  game("0101 25 2025-02-19 1700 C-D S", "0101000002");
  // The list has to be built first, since results are written only to games it already holds.
  run();
  ASSERT_EQ(codes().size(), 2u);
  const Path file = liveFile({{"0101000001", "67'", "1", "0"},
                              {"0101000002", "Finished", "2", "2"},
                              {"0909000009", "HT", "0", "0"}});  // not listed: skipped
  // The unlisted 0909000009 is skipped for results but still copied, hence three live rows against
  // two written.
  const LiveScoresOutcome out = applyLiveScores(ctx(), file);
  EXPECT_TRUE(out.readable);
  EXPECT_EQ(out.liveRows, 3);
  EXPECT_EQ(out.written, 2);
  EXPECT_EQ(result("0101000001"), "1-0 67'");
  EXPECT_EQ(result("0101000002"), "2-2(Fin)");
  // This check must come before liveRows, which closes the slot itself and would hide one left
  // open.
  EXPECT_FALSE(ctx().tables().find(zelkor::slot::liveadv));  // closed again
  EXPECT_EQ(liveRows(), 3);
  // The live list is emptied before each copy.
  applyLiveScores(ctx(), liveFile({{"0101000001", "Finished", "1", "0"}}));
  EXPECT_EQ(liveRows(), 1);
  EXPECT_EQ(result("0101000001"), "1-0(Fin)");
}

TEST_F(LiveScoresList, AFileThatIsNoLiveTableChangesNothing) {
  game("0101 25 2025-02-19 1500 A-B S", "0101000001");
  run();
  // A good refresh comes first, so that there is a result and a live row that a bad file could
  // spoil.
  applyLiveScores(ctx(), liveFile({{"0101000001", "67'", "1", "0"}}));
  const Path p = ctx().folders().baze / "broken.dbf";
  realFiles().writeAll(p, "not a table at all");
  const Path other = ctx().folders().baze / "other.dbf";
  // This one is a real table, but its fields are not those of a live file, so being able to open
  // it is not enough.
  Table::create(realFiles(), other, {C("codmeci", 10), N("state", 3)}, freeFormat());
  for (const Path& bad : {p, other, ctx().folders().baze / "missing.dbf"}) {
    SCOPED_TRACE(bad.filename().string());
    EXPECT_FALSE(applyLiveScores(ctx(), bad).readable);
    EXPECT_EQ(result("0101000001"), "1-0 67'");
    EXPECT_EQ(liveRows(), 1);
  }
}

}  // namespace
}  // namespace zelkor::upcoming
