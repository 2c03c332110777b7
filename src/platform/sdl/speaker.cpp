/*
 * Mixes each finished frame's sound into a queue, from which SDL's callback pulls whenever the
 * device asks; without a device, nothing is mixed or queued.
 */
#include "platform/sdl/speaker.h"

#include <SDL.h>

namespace zv::sdl {
namespace {

void fill(void* queue, Uint8* bytes, int size) {
  // SDL counts in bytes: 512 samples of two 4-byte channels come as 4096 bytes, pulled as 512
  // pairs.
  static_cast<SoundQueue*>(queue)->pull({reinterpret_cast<Stereo*>(bytes), size / sizeof(Stereo)});
}

}  // namespace

Speaker::Speaker(std::shared_ptr<const DataFiles> data, std::uint16_t samplesPerRequest, int largestPull)
    : mixer_([data = std::move(data)](const Sound& sound) {
        return data->here(sound.file, DataFiles::Wanted::Now) ? openMp3(sound) : nullptr;
      }),
      queue_(largestPull) {
  // On a phone: obey the silent switch, and leave the player's own music playing.
  SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");
  started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started_) return;
  const SDL_AudioSpec format{.freq = samplesPerSecond,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = samplesPerRequest,
                             .callback = fill,
                             .userdata = &queue_};
  // The last 0 allows no change of format, so SDL converts for a device that differs and `fill`
  // can rely on float pairs.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  // Closed before the members go, since the callback reads `queue_` until then.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::play(const Audio& audio) {
  if (device_ != 0) queue_.push(mixer_.mix(audio.lastFrame()));
}

}  // namespace zv::sdl
