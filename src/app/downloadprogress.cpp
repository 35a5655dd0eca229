#include "app/downloadprogress.h"

#include <cstdio>

namespace zelkor::app {

std::optional<int> downloadPercent(uint64_t soFar, uint64_t total) {
  if (total == 0) return std::nullopt;
  // 100 × soFar may pass 64 bits only for sizes no download has; divide
  // first for those.
  const uint64_t p = soFar <= UINT64_MAX / 100 ? soFar * 100 / total : soFar / total * 100;
  if (p < 1 || p > 100) return std::nullopt;
  return int(p);
}

std::string percentLabel(int percent) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d%%", percent);
  return buf;
}

}  // namespace zelkor::app
