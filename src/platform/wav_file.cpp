/*
 * Builds the file in memory: a 44-byte header, then left and right samples in turn, every number
 * low byte first.
 */
#include "platform/wav_file.h"

#include <cstdint>

#include "platform/sound.h"

namespace zv {

std::string wavFile(const Wave& wave) {
  constexpr int channels = 2;
  constexpr int bits = 16;
  constexpr int bytesPerSample = channels * bits / 8;
  constexpr int formatSize = 16;
  constexpr int restOfHeader = 36;
  constexpr int plainPcm = 1;

  std::string file;
  const auto put = [&](std::int64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
  };
  const std::int64_t size = std::ssize(wave) * bytesPerSample;
  file += "RIFF";
  // This size leaves out the 8 bytes up to its own end: 44 - 8 = 36.
  put(restOfHeader + size, 4);
  file += "WAVEfmt ";
  put(formatSize, 4);
  put(plainPcm, 2);
  put(channels, 2);
  put(samplesPerSecond, 4);
  put(samplesPerSecond * bytesPerSample, 4);
  put(bytesPerSample, 2);
  put(bits, 2);
  file += "data";
  put(size, 4);
  for (const Stereo sample : wave) {
    // Unclamped, a side beyond 1 would wrap round to the other sign in 16 bits; -1 gives -32767.
    for (const float side : {sample.left, sample.right})
      put(std::lround(std::clamp(side, -1.0f, 1.0f) * INT16_MAX), 2);
  }
  return file;
}

}  // namespace zv
