// A live-score file whose half-time scores are number fields wider than
// the layout's texts: a value beyond any int is no score (the refresh then
// takes that game as one without a live score), the rest of the file reads
// as it stands.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "live/refresh.h"
#include "support/tempdir.h"

namespace zelkor::live {
namespace {

TEST(LiveScoreNumbers, HugeHalfTimeScoresReadAsNoScore) {
  zelkor::testing::TempDir dir;
  auto files = makeRealFiles();
  const Path path = dir / "liveupdate.dbf";
  {
    Table t = Table::create(*files, path,
                            {C("codmeci", 10), C("state", 10), C("scor1", 3), C("scor2", 3), B("scorp1"), B("scorp2")},
                            freeFormat());
    const double halves[][2] = {{1e300, -1e300}, {2, 1}};
    for (int i = 0; i < 2; ++i) {
      const int r = t.append();
      t.setStr(t.field("codmeci"), r, "01012500" + std::to_string(i + 1) + "0");
      t.setStr(t.field("state"), r, "60'");
      t.setStr(t.field("scor1"), r, "3");
      t.setStr(t.field("scor2"), r, "1");
      t.setNum(t.field("scorp1"), r, halves[i][0]);
      t.setNum(t.field("scorp2"), r, halves[i][1]);
    }
  }
  const std::optional<LiveScores> scores = readLiveScores(*files, path).scores;
  ASSERT_TRUE(scores);
  const LiveScore& odd = scores->at("0101250010");
  EXPECT_EQ(odd.s1, 3);
  EXPECT_EQ(odd.p1, kNoScore);
  EXPECT_EQ(odd.p2, kNoScore);
  const LiveScore& plain = scores->at("0101250020");
  EXPECT_EQ(plain.p1, 2);
  EXPECT_EQ(plain.p2, 1);
}

}  // namespace
}  // namespace zelkor::live
