#pragma once

#include <vector>

#include "bake/sound/note.h"
#include "platform/stereo.h"

namespace zv {

// A sound of the General MIDI font, and the room it plays in.
struct Patch {
  int program = 0;
  bool drums = false;  // then the program is a kit
  double reverb = 0.25;
};

// Plays notes that are timed in seconds, until the room has fallen silent.
Wave synthesize(const Patch& patch, const std::vector<Note>& notes, const SourcePlace& place);

}  // namespace zv
