#pragma once
// The download progress shown on the Update page (`zz_update`): the share
// received as a whole percent. Only a share of 1 to 100 changes the bar
// and its label, so a download keeps the last figures of the one before
// until it reaches 1%, and one that tells no total shows nothing.

#include <cstdint>
#include <optional>
#include <string>

namespace zelkor::app {

// The whole part of 100 × soFar / total when it lies from 1 to 100;
// nullopt otherwise (and for a total of 0).
std::optional<int> downloadPercent(uint64_t soFar, uint64_t total);
// The label: the percent right-aligned in three characters and "%"
// ("  7%", "100%").
std::string percentLabel(int percent);

}  // namespace zelkor::app
