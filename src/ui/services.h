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

namespace zelkor::ui {

// Tones of a pitch and length, queued and played one after the other
// without blocking the caller, over Qt Multimedia's audio output (made at
// the first tone). Where no audio output is, each tone is the system beep.
class QtSound : public Sound {
 public:
  // Plays the samples of one tone and calls `done` on the window's thread
  // when they have been played; false when it cannot play (no device).
  using Output = std::function<bool(const std::vector<int16_t>& samples, std::function<void()> done)>;

  // `output` empty: the default audio output.
  explicit QtSound(Output output = {});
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

  Output output_;
  std::unique_ptr<Device> device_;
  std::deque<std::pair<int, int>> queue_;
  bool playing_ = false;
};

class QtUrlOpener : public UrlOpener {
 public:
  // `launch` opens an address that passed the check (the desktop's
  // browser by default; tests record it instead).
  explicit QtUrlOpener(std::function<bool(const QUrl&)> launch = {});

  bool open(std::string_view url) override;

  // Only a well-formed http:// or https:// address with a host: no files,
  // no scripts, no other programs' schemes.
  static bool allowed(std::string_view url);

 private:
  std::function<bool(const QUrl&)> launch_;
};

}  // namespace zelkor::ui
