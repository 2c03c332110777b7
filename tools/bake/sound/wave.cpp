/*
 * Measures the level of stereo waves and changes them in place, to scale, place, mix, loop or end
 * them.
 */
#include "bake/sound/wave.h"

#include <algorithm>

namespace zv {

float peakOf(std::span<const Stereo> wave) {
  float peak = 0;
  for (const Stereo sample : wave) peak = std::max(peak, sample.peak());
  return peak;
}

void amplify(Wave& wave, float gain) {
  for (Stereo& sample : wave) sample *= gain;
}

void pan(Wave& wave, double position) {
  // The squares of the two gains add up to 2 at every position, so the centre leaves both sides at
  // 1.
  const auto left = static_cast<float>(std::sqrt(1 - position));
  const auto right = static_cast<float>(std::sqrt(1 + position));
  for (Stereo& sample : wave) sample = {sample.left * left, sample.right * right};
}

void addInto(Wave& mix, const Wave& wave, std::size_t at) {
  mix.resize(std::max(mix.size(), at + wave.size()));
  for (std::size_t i = 0; i < wave.size(); ++i) mix[at + i] += wave[i];
}

void foldTail(Wave& wave, std::size_t length) {
  // A long tail wraps more than once: with a length of 100, sample 250 is added to sample 50.
  for (std::size_t i = length; i < wave.size(); ++i) wave[i % length] += wave[i];
  wave.resize(length);
}

void endAt(Wave& wave, std::size_t length) {
  wave.resize(length);
  // Taking at most a quarter of the length spares the body of short sounds. The last sample is
  // multiplied by 0.
  const std::size_t fade = std::min(toSamples(0.03), length / 4);
  for (std::size_t i = 0; i < fade; ++i) wave[length - 1 - i] *= static_cast<float>(i) / fade;
}

void trimTail(Wave& wave) {
  // About 0.004 of the peak. A silent wave is cut to one sample.
  const float faint = peakOf(wave) * fromDecibels(-48);
  std::size_t length = wave.size();
  while (length > 1 && wave[length - 1].peak() <= faint) --length;
  endAt(wave, length);
}

}  // namespace zv
