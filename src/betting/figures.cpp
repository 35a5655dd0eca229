#include "betting/figures.h"

#include "data/numfmt.h"

namespace zelkor::betting {

// The caption format of the program is data/numfmt's; until its str()
// lands this keeps the same rule over numfmt::format.
std::string captionNumber(double v, int width, int decimals) {
  std::string out(size_t(width), ' ');
  for (int d = decimals; d >= 0; --d)
    if (numfmt::format(v, width, d, out.data())) return out;
  return std::string(size_t(width), '*');
}

}  // namespace zelkor::betting
