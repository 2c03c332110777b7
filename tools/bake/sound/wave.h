#pragma once

#include <cmath>
#include <cstddef>
#include <span>

#include "platform/sound.h"
#include "platform/stereo.h"

namespace zv {

inline std::size_t toSamples(double seconds) { return std::lround(seconds * samplesPerSecond); }
inline float fromDecibels(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }
inline double toDecibels(double gain) { return 20 * std::log10(gain); }

float peakOf(std::span<const Stereo> wave);
void amplify(Wave& wave, float gain);
// -1 is left and 1 is right, at equal power.
void pan(Wave& wave, double position);
// Makes `mix` longer if it must.
void addInto(Wave& mix, const Wave& wave, std::size_t at = 0);

// Makes a loop of that length: what sounds past its end goes into its start.
void foldTail(Wave& wave, std::size_t length);
// Cuts or pads to that length, ending without a click.
void endAt(Wave& wave, std::size_t length);
// Ends the wave where it has died away.
void trimTail(Wave& wave);

}  // namespace zv
