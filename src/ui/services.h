#pragma once
// Qt implementations of the context's small services: tones and the
// opening of web links.

#include <QObject>
#include <QUrl>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/services.h"

class QIODevice;

namespace zelkor::ui {

// The audio output a tone plays through, as little of it as the tones
// need: Qt's audio sink on the default output (`defaultToneSink`), or a
// fake in tests.
class ToneSink {
 public:
  enum class State { Active, Idle, Stopped };
  virtual ~ToneSink() = default;
  // Starts pulling the samples from `samples`; false when it cannot play.
  virtual bool start(QIODevice* samples) = 0;
  virtual void stop() = 0;
  virtual State state() const = 0;
  // Microseconds of sound played since the last start.
  virtual int64_t processedUs() const = 0;
};

// Qt's audio sink on the default output for the tones' samples (44.1 kHz,
// mono, 16 bits); none where there is no output or it takes no such sound.
std::unique_ptr<ToneSink> defaultToneSink();

// Tones of a pitch and length, queued and played one after the other
// without blocking the caller, each one whole: a sink reports idle once
// it has read a tone's samples, which with some audio servers is long
// before they are heard, and stopping it then cuts the tone short (a
// 300 ms beep heard for 135 ms, a five-tone alarm run together). So a
// tone ends when the sink's processed time covers it, or, should that
// time stand still while the sink idles, after `kStillPolls` polls
// without a change (and `kLateMs` after the tone's length whatever the
// sink says); only then does the next tone start. Where no sink can be
// made, each tone is the system beep.
class QtSound : public Sound {
 public:
  // Makes the sink, at the first tone (again at the next tone while it
  // gives none).
  using SinkMaker = std::function<std::unique_ptr<ToneSink>()>;
  static constexpr int kPollMs = 10;
  static constexpr int kStillPolls = 25;
  static constexpr int kLateMs = 2000;

  // `makeSink` empty: the default audio output. `pollMs`: how often a
  // playing tone's sink is looked at.
  explicit QtSound(SinkMaker makeSink = {}, int pollMs = kPollMs);
  ~QtSound() override;
  QtSound(const QtSound&) = delete;
  QtSound& operator=(const QtSound&) = delete;

  void beep(int frequencyHz, int durationMs) override;
  // Tones waiting behind the one playing.
  size_t waiting() const { return queue_.size(); }
  bool playing() const { return playing_; }

 private:
  struct Device;
  void next();

  SinkMaker makeSink_;
  int pollMs_;
  std::unique_ptr<Device> device_;
  std::deque<std::pair<int, int>> queue_;
  bool playing_ = false;
};

class QtUrlOpener : public UrlOpener {
 public:
  // `launch` opens an address that passed the check (the desktop's
  // browser by default; tests record it instead).
  explicit QtUrlOpener(std::function<bool(const QUrl&)> launch = {});

  // An address that passed the check but that nothing could open (no web
  // browser on the machine) is shown in an information box, as selectable
  // text, so the user can copy it into a browser of their own; the result
  // is then false.
  bool open(std::string_view url) override;

  // Only a well-formed http:// or https:// address with a host: no files,
  // no scripts, no other programs' schemes.
  static bool allowed(std::string_view url);

 private:
  std::function<bool(const QUrl&)> launch_;
};

}  // namespace zelkor::ui
