#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/mixer.h"

namespace zv::sdl {

// Throws DataError unless the file is the MP3 that the index describes.
std::unique_ptr<SoundStream> openMp3(const Sound& sound);
// The same from the file's bytes, read beforehand, so that a thread that cannot read files decodes it.
std::unique_ptr<SoundStream> openMp3InMemory(const Sound& sound,
                                             std::shared_ptr<const std::vector<std::byte>> bytes);

}  // namespace zv::sdl
