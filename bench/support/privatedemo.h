#pragma once
// The folder every customer screens' benchmark shares: the full demo
// folder "private-demo" with the customer screens' layouts, its match,
// team and league tables opened read-only.

#include <memory>

#include "data/coretables.h"
#include "private/screentables.h"
#include "support/democontext.h"

namespace zelkor::bench {

inline std::unique_ptr<Context> openPrivateDemo(BenchServices& services) {
  return openDemoContext(services, "private-demo",
                         {{zelkor::slot::meciuri, "meciuri"},
                          {zelkor::slot::echipe, "echipe"},
                          {zelkor::slot::campionate, "campionate"}},
                         privatescreens::registerPrivateLayouts);
}

}  // namespace zelkor::bench
