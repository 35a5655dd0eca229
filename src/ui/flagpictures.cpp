/*
 * Builds a shared, read-only set of flag pixmaps, indexed by the number a two-digit code spells. A
 * code list comes from a numeric range, which a folder listing can extend; loading then reads,
 * decodes and scales one PNG per code. A missing, unreadable or undecodable file leaves just that
 * slot without a picture.
 */
#include "ui/flagpictures.h"

#include <QImage>
#include <QString>

#include <cstdio>

#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::ui {

std::shared_ptr<const FlagPictures> FlagPictures::load(Files& files, const Path& folder,
                                                       const std::vector<std::string>& codes,
                                                       int height) {
  auto set = std::make_shared<FlagPictures>();
  set->height_ = height;
  for (const std::string& code : codes) {
    int s = slot(code);
    if (s < 0) continue;
    // Set before the file is looked up, so contains() holds for a code even when picture() returns
    // null.
    set->in_[size_t(s)] = true;
    // Pictures may be stored with another letter case than the code asks.
    std::optional<Path> file = files.find(folder, code + ".png");
    if (!file) continue;
    QImage image;
    try {
      std::string bytes = files.readAll(*file);
      image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
    } catch (const Failure&) {
      continue;  // an unreadable picture is shown as its code
    }
    if (image.isNull()) continue;
    set->pictures_[size_t(s)] =
        QPixmap::fromImage(image.scaledToHeight(height, Qt::SmoothTransformation));
  }
  return set;
}

std::vector<std::string> FlagPictures::range(int from, int to) {
  std::vector<std::string> out;
  for (int c = from; c <= to; ++c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", c);
    out.emplace_back(buf);
  }
  return out;
}

std::vector<std::string> FlagPictures::withPicturesIn(Files& files, const Path& folder, std::vector<std::string> codes) {
  std::array<bool, 100> have{};
  for (const std::string& code : codes)
    if (slot(code) >= 0) have[size_t(slot(code))] = true;
  for (const std::string& name : files.list(folder)) {
    const std::string lower = text::lower(name);
    // Six characters are two for the code and four for ".png": "66.PNG" passes once lowercased,
    // "066.png" does not.
    if (lower.size() != 6 || lower.compare(2, 4, ".png") != 0) continue;
    const int s = slot(lower);
    if (s < 0 || have[size_t(s)]) continue;
    // Marked at once, so "66.PNG" beside "66.png" adds code 66 a single time.
    have[size_t(s)] = true;
    codes.push_back(lower.substr(0, 2));
  }
  return codes;
}

std::shared_ptr<const FlagPictures> FlagPictures::loadCountriesAndPictured(Files& files, const Path& folder) {
  return load(files, folder, withPicturesIn(files, folder, range(1, 45)));
}

}  // namespace zelkor::ui
