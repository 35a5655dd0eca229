#pragma once
// ELO ratings of a match: the change of a side's rating through the game,
// a swing large enough to flag, and the threshold of that swing as the
// settings store keeps it (key `ELOdifference`).

#include "data/settings.h"

namespace zelkor::football {

// ---- change and swing ----
// Rating after minus rating before; 0 while the match is not rated (the
// rating after is 0).
inline double eloChange(double before, double after) { return after == 0 ? 0 : after - before; }

// Stored in a games list's `elo1` / `elo2` as 0, 1, 2.
enum class EloSwing { None = 0, Gained = 1, Lost = 2 };
// A change of at least the threshold either way.
inline EloSwing eloSwing(double change, int threshold) {
  return change >= threshold ? EloSwing::Gained : change <= -threshold ? EloSwing::Lost : EloSwing::None;
}

// ---- the threshold ----
inline constexpr int kEloThresholdDefault = 25;
inline constexpr int kEloThresholdMin = 5;
inline constexpr int kEloThresholdMax = 100;

// The threshold in force: the stored value when it lies in the range,
// otherwise (a missing key, a value the spinner cannot show) 25. Reading
// adds no key.
int readEloThreshold(const SettingsStore& settings);
// The same, the key added with "25" when missing (the spinner's start).
int ensureEloThreshold(SettingsStore& settings);
// A new threshold, kept to the range, stored right-aligned in ten
// characters (the key added when missing).
void storeEloThreshold(SettingsStore& settings, int threshold);

}  // namespace zelkor::football
