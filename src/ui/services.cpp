#include "ui/services.h"

#include <QApplication>
#include <QDesktopServices>

namespace zelkor::ui {

void QtSound::beep(int, int) { QApplication::beep(); }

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
