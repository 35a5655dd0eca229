/*
 * Formats the tracker's caption figures by passing them to numfmt::str.
 */
#include "betting/figures.h"

#include "data/numfmt.h"

namespace zelkor::betting {

std::string captionNumber(double v, int width, int decimals) { return numfmt::str(v, width, decimals); }

}  // namespace zelkor::betting
