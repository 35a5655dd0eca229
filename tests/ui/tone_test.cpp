// Tones: the samples of a pitch and length, and the queue that plays them
// one after the other, each whole, without holding the caller, over a fake
// sink that reports idle as soon as it has read a tone.

#include <gtest/gtest.h>

#include <QIODevice>
#include <QTest>

#include <cstring>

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

// A sink as an audio server shows itself: it reads a tone's samples at
// once and reports idle, while the sound is heard `stepUs` for each look
// at its state (one poll), up to the tone's length or `standUs`.
struct SinkLog {
  struct Tone {
    int crossings = 0;
    int64_t lengthUs = 0, heardUs = 0;
    int stillLooks = 0;  // looks at the sink that found no more heard
  };
  std::vector<Tone> stopped;  // in the order the tones were stopped
  int made = 0, open = 0, mostOpen = 0;
  bool refuse = false;
  int64_t stepUs = 20000, standUs = -1;
};

class FakeSink : public ToneSink {
 public:
  explicit FakeSink(SinkLog& log) : log_(log) { ++log_.made; }
  bool start(QIODevice* source) override {
    if (log_.refuse) return false;
    const QByteArray b = source->readAll();
    tone_ = {};
    std::vector<int16_t> s(size_t(b.size()) / sizeof(int16_t));
    std::memcpy(s.data(), b.data(), s.size() * sizeof(int16_t));
    tone_.crossings = crossings(s);
    tone_.lengthUs = int64_t(s.size()) * 1000000 / kToneSampleRate;
    state_ = State::Idle;  // all read, hardly any heard
    log_.mostOpen = std::max(log_.mostOpen, ++log_.open);
    return true;
  }
  void stop() override {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    --log_.open;
    log_.stopped.push_back(tone_);
  }
  State state() const override {
    if (state_ != State::Stopped) {
      int64_t heard = std::min(tone_.lengthUs, tone_.heardUs + log_.stepUs);
      if (log_.standUs >= 0) heard = std::min(heard, log_.standUs);
      if (heard == tone_.heardUs) ++tone_.stillLooks;
      tone_.heardUs = heard;
    }
    return state_;
  }
  int64_t processedUs() const override { return tone_.heardUs; }

 private:
  SinkLog& log_;
  State state_ = State::Stopped;
  mutable SinkLog::Tone tone_;
};

QtSound::SinkMaker fakeSinks(SinkLog& log) {
  return [&log] { return std::make_unique<FakeSink>(log); };
}

bool quiet(const QtSound& sound) {
  return QTest::qWaitFor([&] { return !sound.playing() && sound.waiting() == 0; }, 5000);
}

TEST(ToneSound, ATonePlaysWholeThoughTheSinkIdlesAtOnce) {
  SinkLog log;
  QtSound sound(fakeSinks(log), 1);
  sound.beep(1500, 300);
  EXPECT_TRUE(sound.playing());
  ASSERT_TRUE(quiet(sound));
  ASSERT_EQ(log.stopped.size(), 1u);
  EXPECT_EQ(log.stopped[0].lengthUs, 300000);
  EXPECT_EQ(log.stopped[0].heardUs, 300000) << "stopped before it was heard";
  EXPECT_EQ(log.open, 0);
}

TEST(ToneSound, AnAlarmPlaysEachToneWholeInTurnWithoutBlocking) {
  SinkLog log;
  QtSound sound(fakeSinks(log), 1);
  for (int hz : {1500, 800, 1500, 800, 1500}) sound.beep(hz, 100);
  // Every call came back at once: one tone plays, four wait.
  EXPECT_TRUE(sound.playing());
  EXPECT_EQ(sound.waiting(), 4u);
  ASSERT_TRUE(quiet(sound));
  ASSERT_EQ(log.stopped.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(log.stopped[i].crossings, i % 2 == 0 ? 300 : 160, 3);
    EXPECT_EQ(log.stopped[i].heardUs, 100000);
  }
  EXPECT_EQ(log.made, 1);      // one sink for them all
  EXPECT_EQ(log.mostOpen, 1);  // never two tones at once
}

TEST(ToneSound, ASinkWhoseTimeStandsStillEndsItsToneAndTheNextPlays) {
  SinkLog log;
  log.standUs = 135000;  // heard no further, idle
  QtSound sound(fakeSinks(log), 1);
  sound.beep(1500, 300);
  sound.beep(800, 100);
  ASSERT_TRUE(quiet(sound));
  ASSERT_EQ(log.stopped.size(), 2u);
  EXPECT_EQ(log.stopped[0].heardUs, 135000);
  EXPECT_EQ(log.stopped[1].heardUs, 100000);
  // A time a microsecond short of the end is the end: no wait for the guard.
  log = {};
  log.standUs = 299999;
  sound.beep(1500, 300);
  ASSERT_TRUE(quiet(sound));
  ASSERT_EQ(log.stopped.size(), 1u);
  EXPECT_LT(log.stopped[0].stillLooks, QtSound::kStillPolls);
}

TEST(ToneSound, NoOutputFallsBackToTheBeepAndGoesOn) {
  int tries = 0;
  QtSound none([&] {
    ++tries;
    return std::unique_ptr<ToneSink>();
  });
  none.beep(1500, 300);
  none.beep(800, 100);
  EXPECT_EQ(tries, 2);  // asked again at the next tone
  EXPECT_FALSE(none.playing());
  EXPECT_EQ(none.waiting(), 0u);

  SinkLog log;
  log.refuse = true;
  QtSound refused(fakeSinks(log), 1);
  refused.beep(1500, 300);
  refused.beep(800, 100);
  EXPECT_FALSE(refused.playing());
  EXPECT_EQ(refused.waiting(), 0u);
  EXPECT_TRUE(log.stopped.empty());
}

}  // namespace
}  // namespace zelkor::ui
