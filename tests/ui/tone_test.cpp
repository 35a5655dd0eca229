// Tones: the samples of a pitch and length, and the queue that plays them
// one after the other without holding the caller.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "platform/tone.h"
#include "ui/services.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

int crossings(const std::vector<int16_t>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

TEST(ToneSound, TheSamplesOfAPitchAndLength) {
  const std::vector<int16_t> s = toneSamples(1500, 300);
  EXPECT_EQ(s.size(), 13230u);  // 44100 a second
  // 1500 periods a second cross zero twice each: 900 in 0.3 s.
  EXPECT_NEAR(crossings(s), 900, 3);
  EXPECT_EQ(s.front(), 0);  // faded in and out
  EXPECT_LE(std::abs(s.back()), 200);
  int16_t peak = 0;
  for (int16_t v : s) peak = std::max<int16_t>(peak, int16_t(std::abs(v)));
  EXPECT_NEAR(peak, 32767 * kToneVolume, 50);
  EXPECT_NEAR(crossings(toneSamples(800, 100)), 160, 3);  // the two live sounds differ
  EXPECT_TRUE(toneSamples(0, 100).empty());
  EXPECT_TRUE(toneSamples(1500, 0).empty());
}

TEST(ToneSound, TheQueuePlaysInOrderWithoutBlocking) {
  std::vector<int> played;  // crossings of each tone, in order
  int open = 0;
  QtSound sound([&](const std::vector<int16_t>& samples, std::function<void()> done) {
    played.push_back(crossings(samples));
    ++open;
    QTimer::singleShot(20, [&open, done] {
      --open;
      done();
    });
    return true;
  });
  for (int hz : {1500, 800, 1500, 800, 1500}) sound.beep(hz, 100);
  // Every call came back at once: one tone plays, four wait.
  EXPECT_TRUE(sound.playing());
  EXPECT_EQ(sound.waiting(), 4u);
  EXPECT_EQ(played.size(), 1u);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.playing() && sound.waiting() == 0; }, 5000));
  ASSERT_EQ(played.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(played[i], i % 2 == 0 ? 300 : 160, 3) << i;
  EXPECT_EQ(open, 0);
}

TEST(ToneSound, NoOutputFallsBackToTheBeepAndGoesOn) {
  int tries = 0;
  QtSound sound([&](const std::vector<int16_t>&, std::function<void()>) {
    ++tries;
    return false;
  });
  sound.beep(1500, 300);
  sound.beep(800, 100);
  EXPECT_EQ(tries, 2);
  EXPECT_FALSE(sound.playing());
  EXPECT_EQ(sound.waiting(), 0u);
}

}  // namespace
}  // namespace zelkor::ui
