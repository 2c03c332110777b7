#pragma once

#include <memory>

#include "platform/mixer.h"

namespace zv::sdl {

// Throws DataError unless the file is the MP3 that the index describes.
std::unique_ptr<SoundStream> openMp3(const Sound& sound);

}  // namespace zv::sdl
