#pragma once
// Numbers in captions: rounded and right-aligned in a width, giving up
// decimals when the number needs the room ("123.5" for 123.45 in five),
// asterisks when even the whole part does not fit. The one place the
// tracker formats its figures.

#include <string>

namespace zelkor::betting {

std::string captionNumber(double v, int width, int decimals);

}  // namespace zelkor::betting
