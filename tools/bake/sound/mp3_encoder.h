#pragma once

#include <string>

#include "platform/stereo.h"

namespace zv {

// An MP3 file that decodes to exactly as many samples as the wave has.
std::string encodeMp3(const Wave& wave, bool loops);

}  // namespace zv
