#pragma once
// The figures that show whether the simulated football looks real.

#include "demodata.h"
#include "world.h"

namespace zelkor::demodata {

Realism computeRealism(const World& w);

}  // namespace zelkor::demodata
