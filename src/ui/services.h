#pragma once
// Qt implementations of the context's small services: tones and the
// opening of web links.

#include <QObject>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/services.h"

class QIODevice;

namespace zelkor::ui {

// The audio output a tone plays through, as little of it as the tones
// need: Qt's audio sink on the default output (`defaultToneSink`), or a
// fake in tests. It is started once and written to as tones come: some
// audio servers do not survive a sink stopped and started again for each
// tone (a few play, then nothing sounds).
class ToneSink {
 public:
  enum class State { Active, Idle, Stopped };
  virtual ~ToneSink() = default;
  // Opens the output; the device the samples are written to (the sink's
  // own), or none when it cannot play.
  virtual QIODevice* start() = 0;
  virtual void stop() = 0;
  virtual State state() const = 0;
  // Bytes the output takes now.
  virtual int64_t bytesFree() const = 0;
  // Microseconds of sound played since the start.
  virtual int64_t processedUs() const = 0;
};

// Qt's audio sink on the default output for the tones' samples (44.1 kHz,
// mono, 16 bits); none where there is no output or it takes no such sound.
std::unique_ptr<ToneSink> defaultToneSink();

// Tones of a pitch and length, queued and played one after the other
// without blocking the caller, each one whole. One sink, started at the
// first tone, stays open: each tone's samples go in behind the ones before
// as far as the sink has room, the rest at the next polls, and the sink
// plays them out by itself, so a sequence sounds without a pause and no
// tone is cut. A sequence after silence starts with 50 ms of silence (a
// server may skip the first milliseconds it is then given), and once it is
// all in, silence fills the sink's room, up to half a second (a server may
// hold back a sound shorter than its buffer until more comes); a tone
// asked for while that silence plays waits behind it. A tone counts as playing until the sink's
// processed time covers it, or, should that time stand still while the
// sink idles, for `kStillPolls` polls (and `kLateMs` after its length
// whatever the sink says). A sink that stops by itself (its server gone),
// or that for `kStuckPolls` polls takes nothing and plays nothing, loses
// what it has not played and is started again at the next tone. Where no
// sink can be made or started, each tone is the system beep.
class QtSound : public Sound {
 public:
  // Makes the sink, at the first tone (again at the next tone while it
  // gives none).
  using SinkMaker = std::function<std::unique_ptr<ToneSink>()>;
  static constexpr int kPollMs = 10;
  static constexpr int kStillPolls = 25;
  static constexpr int kStuckPolls = 200;
  static constexpr int kLateMs = 2000;

  // `makeSink` empty: the default audio output. `pollMs`: how often the
  // sink is looked at while tones play.
  explicit QtSound(SinkMaker makeSink = {}, int pollMs = kPollMs);
  ~QtSound() override;
  QtSound(const QtSound&) = delete;
  QtSound& operator=(const QtSound&) = delete;

  void beep(int frequencyHz, int durationMs) override;
  // Tones waiting behind the one playing.
  size_t waiting() const;
  bool playing() const;

 private:
  struct Device;
  SinkMaker makeSink_;
  int pollMs_;
  std::unique_ptr<Device> device_;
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
