/*
 * Reads, seeds and stores one threshold in the settings store; both readers go through the same
 * range check, so callers get a value from 5 to 100.
 */
#include "football/elo.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace zelkor::football {

namespace {

constexpr std::string_view kKey = "ELOdifference";

int inRange(const SettingsStore::Read& r) {
  if (!r.found) return kEloThresholdDefault;
  const int v = int(settingNumber(r.value));
  // An out-of-range number becomes 25, not the nearest bound: a stored 120 reads as 25, while
  // storing 120 writes 100.
  return v >= kEloThresholdMin && v <= kEloThresholdMax ? v : kEloThresholdDefault;
}

}  // namespace

int readEloThreshold(const SettingsStore& settings) { return inRange(settings.settingsread(kKey)); }

int ensureEloThreshold(SettingsStore& settings) {
  return inRange({true, settings.settingsensure(kKey, std::to_string(kEloThresholdDefault))});
}

void storeEloThreshold(SettingsStore& settings, int threshold) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%10d", std::clamp(threshold, kEloThresholdMin, kEloThresholdMax));
  settings.settingswrite(kKey, buf);
}

}  // namespace zelkor::football
