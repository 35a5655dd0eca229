#include "ui/services.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QMessageBox>
#include <QTimer>

#include "platform/tone.h"

namespace zelkor::ui {

namespace {

constexpr int64_t kEndSlackUs = 1000;

class AudioToneSink : public ToneSink {
 public:
  AudioToneSink(const QAudioDevice& device, const QAudioFormat& format) : sink_(device, format) {}
  bool start(QIODevice* samples) override {
    sink_.start(samples);
    return sink_.error() == QAudio::NoError;
  }
  void stop() override { sink_.stop(); }
  State state() const override {
    switch (sink_.state()) {
      case QAudio::IdleState: return State::Idle;
      case QAudio::StoppedState: return State::Stopped;
      default: return State::Active;  // active or suspended: still playing
    }
  }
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

// One sink, made at the first tone, playing one buffer of samples at a
// time and looked at every few milliseconds until the tone has been heard.
struct QtSound::Device {
  SinkMaker make;
  std::unique_ptr<ToneSink> sink;
  QByteArray bytes;
  std::unique_ptr<QBuffer> buffer;
  QTimer poll;
  int64_t toneUs = 0, startUs = 0, lastUs = -1;
  int still = 0, polls = 0, maxPolls = 0;
  int pollMs;
  std::function<void()> done;

  Device(SinkMaker m, int ms) : make(std::move(m)), pollMs(ms > 0 ? ms : 1) {
    poll.setInterval(pollMs);
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &poll, [this] { check(); });
  }
  ~Device() {
    poll.stop();
    if (sink) sink->stop();
  }

  bool play(const std::vector<int16_t>& samples, std::function<void()> finished) {
    if (!sink) sink = make ? make() : defaultToneSink();
    if (!sink) return false;
    if (sink->state() != ToneSink::State::Stopped) sink->stop();
    bytes = QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(int16_t)));
    buffer = std::make_unique<QBuffer>(&bytes);
    buffer->open(QIODevice::ReadOnly);
    toneUs = int64_t(samples.size()) * 1000000 / kToneSampleRate;
    if (!sink->start(buffer.get())) {
      sink->stop();
      return false;
    }
    // A sink that counts from its first start on: the tone's time is what
    // it adds from here.
    startUs = sink->processedUs();
    lastUs = -1;
    still = polls = 0;
    maxPolls = int((toneUs / 1000 + kLateMs) / pollMs) + 1;
    done = std::move(finished);
    poll.start();
    return true;
  }

  void check() {
    const ToneSink::State state = sink->state();
    const int64_t played = sink->processedUs() - startUs;
    ++polls;
    if (state != ToneSink::State::Stopped) {
      // Within a sample's rounding of the end, which is the fade's silence.
      if (played + kEndSlackUs < toneUs) {
        // Idle with the time standing: nothing more will be heard. A sink
        // that never gets anywhere ends too, or every later tone would wait.
        still = state == ToneSink::State::Idle && played == lastUs ? still + 1 : 0;
        lastUs = played;
        if (still < kStillPolls && polls < maxPolls) return;
      }
      sink->stop();
    }
    poll.stop();
    if (auto d = std::exchange(done, nullptr)) d();
  }
};

QtSound::QtSound(SinkMaker makeSink, int pollMs) : makeSink_(std::move(makeSink)), pollMs_(pollMs) {}

QtSound::~QtSound() = default;

void QtSound::beep(int frequencyHz, int durationMs) {
  queue_.emplace_back(frequencyHz, durationMs);
  if (!playing_) next();
}

void QtSound::next() {
  while (!queue_.empty()) {
    const auto [hz, ms] = queue_.front();
    queue_.pop_front();
    const std::vector<int16_t> samples = toneSamples(hz, ms);
    if (samples.empty()) continue;
    playing_ = true;
    if (!device_) device_ = std::make_unique<Device>(makeSink_, pollMs_);
    if (device_->play(samples, [this] {
          playing_ = false;
          next();
        }))
      return;
    playing_ = false;
    QApplication::beep();  // no audio output: the system's beep
  }
}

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
