#pragma once

#include "bake/common/source_error.h"
#include "platform/stereo.h"

namespace zv {

// Loudness is in dB below full scale, weighted for the ear as broadcasters do.
enum class Measure {
  Sustained,  // over all that is not a pause: for music
  Loudest,    // over the loudest moment: for effects
};

double loudnessOf(const Wave& wave, Measure measure);

struct Level {
  Measure measure;
  double loudness;
  float ceiling;  // no sample is higher
};

// The ceilings of a stage's rhythm loop, three parts and a solo add up to full scale, so no line-up clips.
inline constexpr Level rhythmLevel{Measure::Sustained, -25, 0.30f};
inline constexpr Level partLevel{Measure::Sustained, -28.5, 0.15f};
inline constexpr Level soloLevel{Measure::Sustained, -24, 0.25f};
inline constexpr Level themeLevel{Measure::Sustained, -23, 0.45f};
inline constexpr Level effectLevel{Measure::Loudest, -16, 0.55f};

// Sets a voice or layer to `gain` dB above a loudness common to all, ready for mixing. Like `setLevel`, it
// throws SourceError at the place when the wave is silent.
void balance(Wave& wave, Measure measure, double gain, const SourcePlace& place);

// A loop is limited as the ring it is, so that its seam stays smooth.
void setLevel(Wave& wave, const Level& level, bool loops, const SourcePlace& place);

}  // namespace zv
