// Tones: the samples of a pitch and length, and the queue that plays them
// one after the other, each whole, without holding the caller, over a fake
// sink that behaves as an audio server was seen to.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QTimer>

#include <algorithm>
#include <utility>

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

// A sink as an audio server shows itself to a writer: it takes what its
// buffer has room for and plays `stepUs` of it at each look at its state
// (one poll). At its start and after it ran dry, it waits until it holds
// `prebuf` bytes, and drops the first `skip` bytes it is given (their time
// passed in silence). What it plays lands in `heard`.
struct SinkLog {
  QByteArray heard;
  int made = 0, starts = 0, stops = 0;
  int64_t overrun = 0;         // bytes written past the room it offered
  int64_t capacity = 8820;     // 50 ms
  int64_t prebuf = 7056;       // 40 ms
  int64_t skip = 882;          // 10 ms
  int64_t stepUs = 20000;
  bool refuse = false;
  bool goAway = false;  // at the next look, as its server went away
};

constexpr int64_t kBytesPerSecond = int64_t(kToneSampleRate) * 2;

class FakeSink;

class FakeOutput : public QIODevice {
 public:
  explicit FakeOutput(FakeSink& sink) : sink_(sink) {}

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 n) override;

 private:
  FakeSink& sink_;
};

class FakeSink : public ToneSink {
 public:
  explicit FakeSink(SinkLog& log) : log_(log), out_(*this) { ++log_.made; }
  QIODevice* start() override {
    if (log_.refuse) return nullptr;
    ++log_.starts;
    buffer_.clear();
    dry();
    processed_ = 0;
    out_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return &out_;
  }
  void stop() override {
    if (!out_.isOpen()) return;
    ++log_.stops;
    out_.close();
  }
  State state() const override {
    if (std::exchange(log_.goAway, false)) out_.close();
    if (!out_.isOpen()) return State::Stopped;
    if (waiting_ && buffer_.size() < log_.prebuf) return State::Idle;
    waiting_ = false;
    const qsizetype n = std::min(buffer_.size(), qsizetype(log_.stepUs * kBytesPerSecond / 1000000));
    log_.heard += buffer_.left(n);
    buffer_.remove(0, n);
    processed_ += n;
    if (buffer_.isEmpty()) dry();
    return n > 0 ? State::Active : State::Idle;
  }
  int64_t bytesFree() const override { return out_.isOpen() ? log_.capacity - buffer_.size() : 0; }
  int64_t processedUs() const override { return processed_ * 1000000 / kBytesPerSecond; }
  void take(const char* data, qint64 n) {
    log_.overrun += std::max<int64_t>(0, n - bytesFree());
    const qint64 dropped = std::min<qint64>(n, skip_);
    skip_ -= dropped;
    processed_ += dropped;
    buffer_.append(data + dropped, n - dropped);
  }

 private:
  void dry() const {
    waiting_ = true;
    skip_ = log_.skip;
  }

  SinkLog& log_;
  mutable FakeOutput out_;
  mutable QByteArray buffer_;
  mutable bool waiting_ = true;
  mutable int64_t skip_ = 0, processed_ = 0;
};

qint64 FakeOutput::writeData(const char* data, qint64 n) {
  sink_.take(data, n);
  return n;
}

QtSound::SinkMaker fakeSinks(SinkLog& log) {
  return [&log] { return std::make_unique<FakeSink>(log); };
}

// Runs the events until every tone has played (false at the deadline),
// without the pauses of QTest::qWaitFor between rounds: the sound's polls
// come at their pace.
bool quiet(const QtSound& sound) {
  const QDeadlineTimer deadline(5000);
  QTimer wake;  // so that the deadline is looked at even with no other event
  wake.start(10);
  while (sound.playing() || sound.waiting() > 0) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

using Tones = std::vector<std::pair<int, int>>;

// The samples of tones one after the other, without the silence at their
// ends.
QByteArray sound(const Tones& list) {
  QByteArray b;
  for (const auto& [hz, ms] : list) {
    const std::vector<int16_t> s = toneSamples(hz, ms);
    b.append(reinterpret_cast<const char*>(s.data()), qsizetype(s.size() * sizeof(int16_t)));
  }
  while (b.startsWith(QByteArray(2, '\0'))) b.remove(0, 2);
  while (b.endsWith(QByteArray(2, '\0'))) b.chop(2);
  return b;
}

// The sounds of what a sink played: the stretches between silences of
// more than a few milliseconds (a tone holds no such silence).
std::vector<QByteArray> sounds(const QByteArray& played) {
  std::vector<QByteArray> out;
  const QByteArray gap(2 * 64, '\0');
  for (qsizetype at = 0; at < played.size();) {
    while (at < played.size() && played[at] == 0 && played[at + 1] == 0) at += 2;
    if (at >= played.size()) break;
    qsizetype end = played.indexOf(gap, at);
    if (end < 0) end = played.size();
    QByteArray s = played.mid(at, end - at);
    while (s.endsWith(QByteArray(2, '\0'))) s.chop(2);
    out.push_back(s);
    at = end;
  }
  return out;
}

TEST(ToneSound, SequencesGoWholeIntoOneSinkAsItsRoomFrees) {
  SinkLog log;
  QtSound tones(fakeSinks(log), 1);
  const Tones alarm = {{1500, 100}, {800, 100}, {1500, 100}, {800, 100}, {1500, 100}};
  for (const auto& [hz, ms] : alarm) tones.beep(hz, ms);
  // Every call came back at once: one tone plays, four wait.
  EXPECT_TRUE(tones.playing());
  EXPECT_EQ(tones.waiting(), 4u);
  ASSERT_TRUE(quiet(tones));
  EXPECT_EQ(sounds(log.heard), std::vector<QByteArray>{sound(alarm)}) << "counted as played before it was heard";
  // Later, alone, a goal tone larger than the room (it goes in as the room
  // frees), and one shorter than what the sink waits for before it plays.
  tones.beep(1500, 300);
  ASSERT_TRUE(quiet(tones));
  tones.beep(1500, 20);
  ASSERT_TRUE(quiet(tones));
  EXPECT_EQ(sounds(log.heard), (std::vector<QByteArray>{sound(alarm), sound({{1500, 300}}), sound({{1500, 20}})}))
      << "a tone cut, held back, doubled or out of order";
  EXPECT_EQ(log.overrun, 0);
  // One sink, started once and never stopped between tones.
  EXPECT_EQ(log.made, 1);
  EXPECT_EQ(log.starts, 1);
  EXPECT_EQ(log.stops, 0);
}

TEST(ToneSound, ASinkThatGetsNowhereIsStartedAgainAtTheNextTone) {
  // Full, and playing nothing: what is not in yet is lost.
  SinkLog log;
  log.prebuf = log.capacity + 1;
  QtSound stuck(fakeSinks(log), 1);
  stuck.beep(1500, 300);
  ASSERT_TRUE(quiet(stuck));
  EXPECT_EQ(log.stops, 1);
  log.prebuf = 0;
  stuck.beep(800, 100);
  ASSERT_TRUE(quiet(stuck));
  EXPECT_EQ(log.starts, 2);
  EXPECT_EQ(sounds(log.heard), std::vector<QByteArray>{sound({{800, 100}})});

  // Its server gone.
  log = {};
  QtSound gone(fakeSinks(log), 1);
  gone.beep(1500, 100);
  ASSERT_TRUE(quiet(gone));
  log.goAway = true;
  gone.beep(800, 100);
  ASSERT_TRUE(quiet(gone));
  EXPECT_EQ(log.made, 1);
  EXPECT_EQ(log.starts, 2);
  EXPECT_EQ(sounds(log.heard), (std::vector<QByteArray>{sound({{1500, 100}}), sound({{800, 100}})}));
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
  EXPECT_EQ(log.starts, 0);
  EXPECT_TRUE(log.heard.isEmpty());
}

}  // namespace
}  // namespace zelkor::ui
