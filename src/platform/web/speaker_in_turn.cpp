#include "platform/web/speaker_in_turn.h"

#include <emscripten.h>

#include <cstdint>
#include <utility>

namespace zv::web {
namespace {

// A refresh that decodes the largest layer of a scene takes some 60 to 100 ms. The browser's buffer is made
// that long, 85 ms at 48 kHz; a converter to the browser's own rate may ask for two of them at once.
constexpr std::uint16_t samplesPerRequest = 4096;
constexpr int largestPull = 3 * samplesPerRequest / 2;

// clang-format off
// The page lets the sound go at the first touch by this name, whichever game it runs (page.cpp).
EM_JS(void, zvNameOutput, (), {
  Module.speaker = {context: (Module.SDL2 && Module.SDL2.audioContext) || null};
});
// clang-format on

}  // namespace

Speaker::Speaker(std::shared_ptr<const DataFiles> data)
    : speaker_(std::move(data), samplesPerRequest, largestPull) {
  zvNameOutput();
}

void Speaker::play(const Audio& audio, int /*frame*/, double /*began*/) { speaker_.play(audio); }

const std::vector<Playhead>& Speaker::heard() const {
  static const std::vector<Playhead> none;
  return none;
}

}  // namespace zv::web
