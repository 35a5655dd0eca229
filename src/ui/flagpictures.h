#pragma once
// Country flags for the flag column of a grid. A grid loads the pictures of
// its code set once, when its columns are declared; every row then shows
// the picture of its own `codsteag` by an array index, with no file or name
// lookup while painting. Two rows with the same code share one picture.

#include <QPixmap>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace zelkor::ui {

class FlagPictures {
 public:
  // The pictures <folder>/<code>.png of `codes` (two digits each), scaled
  // to `height` pixels. A code whose file is missing stays in the set with
  // no picture; the grid then shows the code as text.
  static std::shared_ptr<const FlagPictures> load(Files& files, const Path& folder,
                                                  const std::vector<std::string>& codes,
                                                  int height = 14);

  // "01", "02", ... up to `to`, as the grids' code sets are written.
  static std::vector<std::string> range(int from, int to);
  // `codes` and every other code whose picture <code>.png (two digits, any
  // letter case) the folder holds: the virtual league's 66, the cups.
  static std::vector<std::string> withPicturesIn(Files& files, const Path& folder, std::vector<std::string> codes);
  // The pictures of the 45 countries and of every other code the folder
  // has one for (withPicturesIn): the flags of a grid whose rows may be of
  // the virtual league or a cup.
  static std::shared_ptr<const FlagPictures> loadCountriesAndPictured(Files& files, const Path& folder);

  // Whether `code` belongs to the set, and its picture (null when it has
  // none). `code` is the stored field: two digits, possibly blank-padded.
  bool contains(std::string_view code) const { return slot(code) >= 0 && in_[size_t(slot(code))]; }
  const QPixmap* picture(std::string_view code) const {
    int s = slot(code);
    if (s < 0 || !in_[size_t(s)] || pictures_[size_t(s)].isNull()) return nullptr;
    return &pictures_[size_t(s)];
  }
  int height() const { return height_; }

 private:
  static int slot(std::string_view code) {
    if (code.size() < 2) return -1;
    char a = code[0], b = code[1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
  }

  std::array<QPixmap, 100> pictures_;
  std::array<bool, 100> in_{};
  int height_ = 14;
};

}  // namespace zelkor::ui
