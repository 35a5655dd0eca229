#pragma once
// The samples of a tone: a sine of one pitch and length, 16-bit mono,
// with a few milliseconds of fade at both ends so that it starts and
// stops without a click. The Sound service plays them.

#include <cstdint>
#include <vector>

namespace zelkor {

inline constexpr int kToneSampleRate = 44100;
inline constexpr double kToneVolume = 0.4;  // of the full scale

// durationMs milliseconds of frequencyHz at `rate` samples a second:
// rate × durationMs / 1000 samples (none for a pitch or length of 0 or less).
std::vector<int16_t> toneSamples(int frequencyHz, int durationMs, int rate = kToneSampleRate);

}  // namespace zelkor
