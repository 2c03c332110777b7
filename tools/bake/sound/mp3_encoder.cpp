#include "bake/sound/mp3_encoder.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/sound.h"

namespace zv {
namespace {

// Some 100 kbit/s, with nothing lost below 16 kHz. A lower quality thins out what cymbals and bells have
// above 11 kHz, and an average rate of 96 kbit/s makes everything half a decibel quieter.
constexpr float variableRateQuality = 6;
constexpr int searchEffort = 5;

// An encoder smears a sudden start or end, which would click at a loop's seam. So a loop is encoded with
// this much of itself on either side, and the LAME tag tells the decoder to leave that out.
constexpr int margin = 1152;

// Offsets from the word "LAME" in the tag.
constexpr std::size_t trimsOffset = 21;
constexpr std::size_t checksumOffset = 34;

Wave withMargins(const Wave& loop) {
  Wave wave(loop.size() + 2 * margin);
  const std::size_t shift = loop.size() - margin % loop.size();
  for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = loop[(i + shift) % loop.size()];
  return wave;
}

unsigned crc16(std::string_view bytes) {
  unsigned crc = 0;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ 0xa001 : crc >> 1;
  }
  return crc;
}

void putBigEndian(std::string& file, std::size_t at, int bytes, unsigned value) {
  for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(value >> 8 * (bytes - 1 - i));
}

void setTrims(std::string& file, int start, int end) {
  const std::size_t tag = file.find("LAME");
  putBigEndian(file, tag + trimsOffset, 3, start << 12 | end);
  putBigEndian(file, tag + checksumOffset, 2, crc16(std::string_view(file).substr(0, tag + checksumOffset)));
}

auto startEncoder() {
  // LAME fills shared tables when it starts.
  static std::mutex starting;
  const std::scoped_lock lock(starting);
  std::unique_ptr<lame_global_flags, int (*)(lame_t)> lame(lame_init(), lame_close);
  lame_set_in_samplerate(lame.get(), samplesPerSecond);
  lame_set_out_samplerate(lame.get(), samplesPerSecond);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_quality(lame.get(), variableRateQuality);
  lame_set_quality(lame.get(), searchEffort);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("cannot start the MP3 encoder");
  return lame;
}

}  // namespace

std::string encodeMp3(const Wave& wave, bool loops) {
  const auto lame = startEncoder();
  const Wave input = loops ? withMargins(wave) : wave;
  const int samples = static_cast<int>(input.size());
  const int room = samples + samples / 4 + 2 * 7200;  // LAME's worst case, and as much again to flush
  std::string file(room, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(file.data());

  int size = lame_encode_buffer_interleaved_ieee_float(lame.get(), &input[0].left, samples, bytes, room);
  if (size < 0) throw std::runtime_error("the MP3 encoder failed");
  size += lame_encode_flush(lame.get(), bytes + size, room - size);
  lame_get_lametag_frame(lame.get(), bytes, size);
  file.resize(size);
  if (loops)
    setTrims(file, lame_get_encoder_delay(lame.get()) + margin,
             lame_get_encoder_padding(lame.get()) + margin);
  return file;
}

}  // namespace zv
