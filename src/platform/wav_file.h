#pragma once

#include <string>

#include "platform/stereo.h"

namespace zv {

// The bytes of a 16-bit WAV file. For tools.
std::string wavFile(const Wave& wave);

}  // namespace zv
