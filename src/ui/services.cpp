#include "ui/services.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDesktopServices>
#include <QMediaDevices>

#include "platform/tone.h"

namespace zelkor::ui {

// The audio output, made at the first tone: one sink playing a buffer of
// samples at a time.
struct QtSound::Device {
  std::unique_ptr<QAudioSink> sink;
  std::unique_ptr<QBuffer> buffer;
  QByteArray bytes;
  std::function<void()> done;

  bool open() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(kToneSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    sink = std::make_unique<QAudioSink>(device, format);
    QObject::connect(sink.get(), &QAudioSink::stateChanged, sink.get(), [this](QAudio::State state) {
      if (state != QAudio::IdleState && state != QAudio::StoppedState) return;
      auto d = std::exchange(done, nullptr);
      if (state == QAudio::IdleState) sink->stop();
      // The next tone starts from the event loop, not inside the sink's signal.
      if (d) QMetaObject::invokeMethod(sink.get(), std::move(d), Qt::QueuedConnection);
    });
    return true;
  }

  bool play(const std::vector<int16_t>& samples, std::function<void()> finished) {
    if (!sink && !open()) return false;
    sink->stop();
    bytes = QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(int16_t)));
    buffer = std::make_unique<QBuffer>(&bytes);
    buffer->open(QIODevice::ReadOnly);
    done = std::move(finished);
    sink->start(buffer.get());
    if (sink->error() != QAudio::NoError) {
      done = nullptr;
      return false;
    }
    return true;
  }
};

QtSound::QtSound(Output output) : output_(std::move(output)) {}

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
    auto done = [this] {
      playing_ = false;
      next();
    };
    playing_ = true;
    bool started = false;
    if (output_) {
      started = output_(samples, done);
    } else {
      if (!device_) device_ = std::make_unique<Device>();
      started = device_->play(samples, done);
    }
    if (started) return;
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
  return launch_(QUrl(QString::fromUtf8(url.data(), qsizetype(url.size())), QUrl::StrictMode));
}

}  // namespace zelkor::ui
