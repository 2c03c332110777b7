// Mixes baked sounds as the game does, into a WAV file, a spectrogram and a table of levels.

#include <algorithm>
#include <cstdio>

#include "bake/common/files.h"
#include "bake/common/jobs.h"
#include "bake/sound/loudness.h"
#include "bake/sound/program.h"
#include "bake/sound/wave.h"
#include "platform/sdl/mp3_stream.h"
#include "platform/wav_file.h"

namespace zv {
namespace {

// A bank's sounds end in the bank's digit.
Sound findSound(const std::filesystem::path& data, const std::string& name) {
  const Bank library = readSoundIndex(data, soundLibraryIndex);
  if (std::ranges::count(library.sounds, name, &Sound::name) > 0) return library.sound(name);
  // A name the library lacks is looked for in the test bank of its last character, so "hit3" leads
  // to the index of "test3". Without that index the library is asked again and left to deal with
  // the unknown name.
  const std::string index = bankIndex(std::string("test") + name.back());
  return (std::filesystem::exists(data / index) ? readSoundIndex(data, index) : library).sound(name);
}

// The column widths match the heading that audition prints, so the two must change together.
void printLevels(const std::string& name, const Wave& wave) {
  std::printf("%-28s %8.3f %9.1f %8.1f %6.1f\n", name.c_str(),
              static_cast<double>(wave.size()) / samplesPerSecond, loudnessOf(wave, Measure::Sustained),
              loudnessOf(wave, Measure::Loudest), toDecibels(peakOf(wave)));
}

void audition(const std::filesystem::path& data, const std::string& out,
              const std::vector<std::string>& names) {
  std::printf("%-28s %8s %9s %8s %6s\n", "", "seconds", "loudness", "loudest", "peak");
  Wave mix;
  for (const std::string& name : names) {
    const Sound sound = findSound(data, name);
    // The length comes from the sound's index entry, and the stream then fills the wave.
    Wave wave(sound.samples);
    sdl::openMp3(sound)->read(wave);
    printLevels(name, wave);
    addInto(mix, wave);
  }
  printLevels("mix", mix);

  writeFile(out + ".wav", wavFile(mix));
  // Sox reads the WAV back from disk, so that has to be written first. A rate of 16k lets the
  // picture reach 8 kHz, and a range of 80 below a top of -10 shows levels from -90 to -10 dB.
  const ProgramResult drawn =
      runProgram({"sox", out + ".wav", "-n", "remix", "-", "rate", "16k", "spectrogram", "-x", "1400", "-y",
                  "513", "-z", "80", "-Z", "-10", "-o", out + ".png"});
  if (!drawn.succeeded) throw std::runtime_error(drawn.printed);
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  return zv::runTool([&] {
    if (argc < 4) throw std::runtime_error("usage: zelvane-audition DATA OUT SOUND...");
    zv::audition(argv[1], argv[2], {argv + 3, argv + argc});
  });
}
