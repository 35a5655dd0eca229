#include "ui/services.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/tone.h"

namespace zelkor::ui {

namespace {

constexpr int64_t kEndSlackUs = 1000;
constexpr int64_t kBytesPerSecond = int64_t(kToneSampleRate) * int64_t(sizeof(int16_t));
constexpr qsizetype kLeadInBytes = qsizetype(kBytesPerSecond / 20);  // 50 ms

class AudioToneSink : public ToneSink {
 public:
  AudioToneSink(const QAudioDevice& device, const QAudioFormat& format) : sink_(device, format) {}
  QIODevice* start() override {
    QIODevice* out = sink_.start();
    return sink_.error() == QAudio::NoError ? out : nullptr;
  }
  void stop() override { sink_.stop(); }
  State state() const override {
    switch (sink_.state()) {
      case QAudio::IdleState: return State::Idle;
      case QAudio::StoppedState: return State::Stopped;
      default: return State::Active;  // active or suspended: still playing
    }
  }
  int64_t bytesFree() const override { return sink_.bytesFree(); }
  int64_t processedUs() const override { return sink_.processedUSecs(); }

 private:
  QAudioSink sink_;
};

}  // namespace

std::unique_ptr<ToneSink> defaultToneSink() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  QAudioFormat format;
  format.setSampleRate(kToneSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return nullptr;
  return std::make_unique<AudioToneSink>(device, format);
}

// One sink, made and started at the first tone and kept open, the bytes
// not yet written into it, and the tones not yet heard, looked at every
// few milliseconds while there are some. Positions count bytes of the
// sink's stream from its start.
struct QtSound::Device {
  struct Tone {
    int64_t end = 0;
    int polls = 0, maxPolls = 0;  // looks at it while it is the one playing
  };

  SinkMaker make;
  std::unique_ptr<ToneSink> sink;
  QIODevice* out = nullptr;  // the sink's, while it is started
  QByteArray pending;
  int64_t queued = 0;  // written or pending
  std::deque<Tone> tones;
  bool padded = true;
  int64_t lastUs = -1;
  int still = 0, stuck = 0;
  int pollMs;
  QTimer poll;

  Device(SinkMaker m, int ms) : make(std::move(m)), pollMs(ms > 0 ? ms : 1) {
    poll.setInterval(pollMs);
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &poll, [this] { check(); });
  }
  ~Device() {
    poll.stop();
    if (sink) sink->stop();
  }

  int64_t written() const { return queued - pending.size(); }

  // False when there is no sink to play through.
  bool play(const std::vector<int16_t>& samples) {
    // Stopped by itself while nothing played (while tones play, the poll
    // sees it).
    if (out && !poll.isActive() && sink->state() == ToneSink::State::Stopped) lose();
    if (!sink) sink = make ? make() : defaultToneSink();
    if (!sink) return false;
    if (!out) {
      out = sink->start();
      if (!out) {
        sink->stop();
        return false;
      }
      // A sink that counts on from an earlier start: its time is measured
      // from here.
      queued = sink->processedUs() * kBytesPerSecond / 1000000;
    }
    // After silence a server may skip the first milliseconds of what it is
    // given next (up to 17 ms seen): let them be silence too.
    if (tones.empty()) queue(QByteArray(kLeadInBytes, '\0'));
    queue(QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(int16_t))));
    const int64_t lengthMs = int64_t(samples.size()) * 1000 / kToneSampleRate;
    tones.push_back({queued, 0, int((lengthMs + kLateMs) / pollMs) + 1});
    padded = false;
    write();
    if (!poll.isActive()) poll.start();
    return true;
  }

  void queue(const QByteArray& bytes) {
    pending += bytes;
    queued += bytes.size();
  }

  // As much of what is pending as the sink has room for, whole samples
  // only; whether anything went in.
  bool write() {
    const int64_t n = std::min<int64_t>(sink->bytesFree() & ~int64_t(1), pending.size());
    if (n <= 0) return false;
    const qint64 done = out->write(pending.constData(), n);
    if (done <= 0) return false;
    pending.remove(0, qsizetype(done));
    return true;
  }

  void check() {
    if (tones.empty() && pending.isEmpty()) return poll.stop();
    const ToneSink::State state = sink->state();
    if (state == ToneSink::State::Stopped) return lose();
    bool wrote = write();
    // Once the tones are all in, silence fills the sink (up to half a
    // second, which is what a later tone may wait behind): a server plays
    // nothing until it holds nearly a buffer's worth, which a short tone
    // alone is not.
    if (pending.isEmpty() && !padded) {
      padded = true;
      queue(QByteArray(qsizetype(std::clamp<int64_t>(sink->bytesFree() & ~int64_t(1), 0, kBytesPerSecond / 2)), '\0'));
      wrote = write() || wrote;
    }
    const int64_t heard = sink->processedUs();
    const bool moved = heard != lastUs;
    lastUs = heard;
    still = state == ToneSink::State::Idle && !moved ? still + 1 : 0;
    // Bytes that will not go in: the sink takes nothing and plays nothing.
    stuck = !pending.isEmpty() && !wrote && !moved ? stuck + 1 : 0;
    if (stuck >= kStuckPolls) return lose();
    while (!tones.empty() && tones.front().end <= written()) {
      Tone& t = tones.front();
      // Within a sample's rounding of the end, which is the fade's silence.
      if (heard + kEndSlackUs < t.end * 1000000 / kBytesPerSecond && still < kStillPolls && ++t.polls < t.maxPolls)
        break;
      tones.pop_front();
    }
    if (tones.empty() && pending.isEmpty()) poll.stop();
  }

  // The sink is given up with the tones not yet played; the next tone
  // starts it again.
  void lose() {
    poll.stop();
    tones.clear();
    pending.clear();
    sink->stop();
    out = nullptr;
    still = stuck = 0;
    lastUs = -1;
  }
};

QtSound::QtSound(SinkMaker makeSink, int pollMs) : makeSink_(std::move(makeSink)), pollMs_(pollMs) {}

QtSound::~QtSound() = default;

void QtSound::beep(int frequencyHz, int durationMs) {
  const std::vector<int16_t> samples = toneSamples(frequencyHz, durationMs);
  if (samples.empty()) return;
  if (!device_) device_ = std::make_unique<Device>(makeSink_, pollMs_);
  if (!device_->play(samples)) QApplication::beep();  // no audio output: the system's beep
}

size_t QtSound::waiting() const { return playing() ? device_->tones.size() - 1 : 0; }

bool QtSound::playing() const { return device_ && !device_->tones.empty(); }

QtUrlOpener::QtUrlOpener(std::function<bool(const QUrl&)> launch) : launch_(std::move(launch)) {
  if (!launch_) launch_ = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
}

bool QtUrlOpener::allowed(std::string_view url) {
  if (url.empty() || url.size() > 2048) return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;  // blanks and control characters
  }
  QUrl u(QString::fromUtf8(url.data(), qsizetype(url.size())), QUrl::StrictMode);
  if (!u.isValid() || u.isRelative()) return false;
  QString scheme = u.scheme().toLower();
  if (scheme != "http" && scheme != "https") return false;
  return !u.host().isEmpty();
}

bool QtUrlOpener::open(std::string_view url) {
  if (!allowed(url)) return false;
  const QString address = QString::fromUtf8(url.data(), qsizetype(url.size()));
  if (launch_(QUrl(address, QUrl::StrictMode))) return true;
  QMessageBox box(QMessageBox::Information, "Link", "This address could not be opened in a web browser:\n\n" + address,
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName("linkNotOpened");
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
  return false;
}

}  // namespace zelkor::ui
