// The main window's small services without a window: the share a download
// shows and the end-of-calculation signal.

#include <gtest/gtest.h>

#include "app/downloadprogress.h"
#include "data/mainservices.h"
#include "support/testcontext.h"

namespace zelkor::app {
namespace {

// The share is cut down to a whole percent, so 999 of 1000 gives 99. No value comes back for a
// result below 1 (5 of 1000), a zero total, or a count above the total.
TEST(MainServices, DownloadPercent) {
  struct Case {
    uint64_t soFar, total;
    std::optional<int> percent;
  };
  for (const Case& c : {Case{7, 100, 7}, Case{1, 100, 1}, Case{100, 100, 100}, Case{999, 1000, 99},
                        Case{0, 100, std::nullopt}, Case{5, 1000, std::nullopt}, Case{5, 0, std::nullopt},
                        Case{0, 0, std::nullopt}, Case{101, 100, std::nullopt}}) {
    SCOPED_TRACE(std::to_string(c.soFar) + "/" + std::to_string(c.total));
    EXPECT_EQ(downloadPercent(c.soFar, c.total), c.percent);
  }
  // Labels are padded on the left to four characters, so the text keeps its width from 7 to 100.
  EXPECT_EQ(percentLabel(7), "  7%");
  EXPECT_EQ(percentLabel(42), " 42%");
  EXPECT_EQ(percentLabel(100), "100%");
}

TEST(MainServices, EndOfCalculationSignal) {
  zelkor::testing::TestContext tc("zk-beep");
  zelkor::testing::RecordingSound sound;
  Services s;
  s.sound = &sound;
  Context& ctx = tc.open(s);
  endOfCalculationSignal(ctx);
  EXPECT_TRUE(sound.tones.empty());
  ctx.state().options.vpbeep = 1;
  endOfCalculationSignal(ctx);
  // The recorder is not cleared between the two calls, so this exact list also shows that the four
  // tones came from the second one.
  EXPECT_EQ(sound.tones, (std::vector<std::pair<int, int>>{{1500, 300}, {1000, 300}, {1500, 300}, {1000, 300}}));
}

}  // namespace
}  // namespace zelkor::app
