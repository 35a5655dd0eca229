#pragma once
// A colour as its three components, 0 to 255 each: what the settings store
// keeps as "RGB(r,g,b)" text and what the colour question hands back.

namespace zelkor {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace zelkor
