#include "bake/sound/loudness.h"

#include <algorithm>
#include <numeric>

#include "bake/sound/wave.h"

namespace zv {
namespace {

constexpr double sliceSeconds = 0.05;
constexpr std::size_t slicesPerMoment = 3;
constexpr std::size_t slicesPerBreath = 8;
constexpr double pauseBelowMean = 0.1;
constexpr double mixingLoudness = -30;
constexpr float silence = 1e-4f;

// A sound that is all peak, such as a click, stays quieter rather than have more than this shaved off.
constexpr double mostLimiting = 7;
// Limiting takes loudness from a plucked line, so music gets a second round to sit level with the bowed ones.
constexpr int roundsForMusic = 2;
constexpr float attackPerSample = 1.0f / 150;
constexpr float releasePerSample = 1.0f / 3000;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

// The K-weighting of ITU-R BS.1770 at 48 kHz.
struct Ear {
  Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
  Biquad highPass{1, -2, 1, -1.99004745483398, 0.99007225036621};

  double power(double sample) {
    // The offset keeps the filters out of the denormal numbers, which are slow, during silence.
    const double heard = highPass(shelf(sample + 1e-12));
    return heard * heard;
  }
};

// The mean power of every run of that many slices.
std::vector<double> windowPowers(const Wave& wave, std::size_t slicesPerWindow) {
  const std::size_t slice = toSamples(sliceSeconds);
  std::vector<double> slices(std::max(wave.size() / slice + 1, slicesPerWindow));
  Ear left, right;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    slices[i / slice] += (left.power(wave[i].left) + right.power(wave[i].right)) / 2;
  }
  std::vector<double> windows;
  for (auto first = slices.begin(); first + slicesPerWindow - 1 != slices.end(); ++first) {
    windows.push_back(std::accumulate(first, first + slicesPerWindow, 0.0) / (slice * slicesPerWindow));
  }
  return windows;
}

double mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

float gainToReach(const Wave& wave, Measure measure, double loudness, const SourcePlace& place) {
  if (peakOf(wave) < silence) throw SourceError(place, "this is silent");
  return fromDecibels(loudness - loudnessOf(wave, measure));
}

// Ducks smoothly into and out of every peak above the ceiling.
void limit(Wave& wave, float ceiling, bool loops) {
  std::vector<float> gains;
  for (const Stereo sample : wave) gains.push_back(ceiling / std::max(sample.peak(), ceiling));
  float after = 1, before = 1;
  for (int round = 0; round < (loops ? 2 : 1); ++round) {
    for (auto gain = gains.rbegin(); gain != gains.rend(); ++gain)
      after = *gain = std::min(*gain, after + attackPerSample);
    for (float& gain : gains) before = gain = std::min(gain, before + releasePerSample);
  }
  for (std::size_t i = 0; i < wave.size(); ++i) wave[i] *= gains[i];
}

}  // namespace

double loudnessOf(const Wave& wave, Measure measure) {
  if (measure == Measure::Loudest)
    return 10 * std::log10(std::ranges::max(windowPowers(wave, slicesPerMoment)));
  std::vector<double> powers = windowPowers(wave, slicesPerBreath);
  std::erase_if(powers, [pause = mean(powers) * pauseBelowMean](double power) { return power < pause; });
  return 10 * std::log10(mean(powers));
}

void balance(Wave& wave, Measure measure, double gain, const SourcePlace& place) {
  amplify(wave, gainToReach(wave, measure, mixingLoudness + gain, place));
}

void setLevel(Wave& wave, const Level& level, bool loops, const SourcePlace& place) {
  for (int round = 0; round < (level.measure == Measure::Sustained ? roundsForMusic : 1); ++round) {
    const float gain = gainToReach(wave, level.measure, level.loudness, place);
    amplify(wave, std::min(gain, level.ceiling * fromDecibels(mostLimiting) / peakOf(wave)));
    limit(wave, level.ceiling, loops);
  }
}

}  // namespace zv
