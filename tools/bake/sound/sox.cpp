#include "bake/sound/sox.h"

#include <cstring>
#include <regex>

#include "bake/common/files.h"
#include "bake/sound/program.h"
#include "bake/sound/wave.h"
#include "platform/temporary_folder.h"

namespace zv {
namespace {

constexpr double ringSeconds = 2;
constexpr double longestSynth = 120;
// SoX clips at full scale between effects, and many of them add gain.
constexpr float safePeak = 0.25f;

std::string rawFormat(int channels) {
  return " -t f32 -r " + std::to_string(samplesPerSecond) + " -c " + std::to_string(channels);
}

Wave runSox(const std::string& inputFormat, const std::string& input, const SourceLine& effects) {
  const TemporaryFolder scratch;
  // -R seeds the noises, so a recipe always gives the same sound.
  std::vector<std::string> command = splitWords("sox -R -V1" + inputFormat);
  command.push_back(input);
  for (const std::string& word : splitWords(rawFormat(2))) command.push_back(word);
  command.push_back(scratch.path() / "out");
  for (const std::string& word : splitWords(effects.text)) command.push_back(word);

  const ProgramResult result = runProgram(command);
  if (!result.succeeded) effects.fail(splitAt(result.printed, '\n')[0]);
  const std::string bytes = readFile(scratch.path() / "out");
  Wave wave(bytes.size() / sizeof(Stereo));
  if (wave.empty()) effects.fail("this leaves no sound");
  std::memcpy(static_cast<void*>(wave.data()), bytes.data(), wave.size() * sizeof(Stereo));
  return wave;
}

// SoX has two musical sweeps, and turns a falling "620/110" of any wave but a sine into a flat line.
std::string withSmoothSweeps(const std::string& recipe) {
  static const std::regex steppedSweep(R"(([0-9k])/([0-9]))");
  return std::regex_replace(recipe, steppedSweep, "$1-$2");
}

// A narrow pulse sits off centre, which nobody hears and which would use up the headroom.
void centre(Wave& wave) {
  constexpr float following = 0.002f;  // a high-pass at 15 Hz
  Stereo offset;
  for (Stereo& sample : wave) {
    sample = sample - offset;
    offset += sample * following;
  }
}

}  // namespace

Wave soxSynth(const SourceLine& recipe) {
  // Without a length SoX would never stop.
  recipe.with(SourceLine(recipe).takeWord()).number(0.001, longestSynth);
  Wave wave = runSox(" -r " + std::to_string(samplesPerSecond) + " -c 1", "-n",
                     recipe.with("synth " + withSmoothSweeps(recipe.text)));
  centre(wave);
  return wave;
}

Wave soxEffects(Wave wave, const SourceLine& effects) {
  if (const float peak = peakOf(wave); peak > 0) amplify(wave, safePeak / peak);
  wave.resize(wave.size() + toSamples(ringSeconds));
  const TemporaryFolder scratch;
  writeFile(scratch.path() / "in",
            {reinterpret_cast<const char*>(wave.data()), wave.size() * sizeof(Stereo)});
  return runSox(rawFormat(2), scratch.path() / "in", effects);
}

}  // namespace zv
