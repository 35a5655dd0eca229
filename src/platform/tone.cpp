/*
 * Computes each sample from its index alone, scaled by a linear ramp at both ends.
 */
#include "platform/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelkor {

std::vector<int16_t> toneSamples(int frequencyHz, int durationMs, int rate) {
  if (frequencyHz <= 0 || durationMs <= 0 || rate <= 0) return {};
  // Widened before multiplying: 44100 × 60000 ms is 2,646,000,000, past a 32-bit int.
  const size_t n = size_t(int64_t(rate) * durationMs / 1000);
  std::vector<int16_t> out(n);
  // At most half the length, so the ramps never overlap; 220 samples at 44100.
  const size_t fade = std::min(n / 2, size_t(rate / 200));  // 5 ms
  const double step = 2 * std::numbers::pi * frequencyHz / rate;
  for (size_t i = 0; i < n; ++i) {
    double gain = kToneVolume;
    if (fade > 0 && i < fade) gain *= double(i) / double(fade);
    // Reaches exactly 0 on the last sample.
    if (fade > 0 && n - 1 - i < fade) gain *= double(n - 1 - i) / double(fade);
    out[i] = int16_t(std::lround(32767.0 * gain * std::sin(step * double(i))));
  }
  return out;
}

}  // namespace zelkor
