#pragma once
// Qt implementations of the context's small services: the beep and the
// opening of web links.

#include <QUrl>

#include <functional>

#include "platform/services.h"

namespace zelkor::ui {

class QtSound : public Sound {
 public:
  // The system beep; the desktop gives no control of pitch or length.
  void beep(int frequencyHz, int durationMs) override;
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
