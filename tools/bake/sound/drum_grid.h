#pragma once

#include <vector>

#include "bake/sound/note.h"

namespace zv {

// The lines of a drum voice in a piece; every drum goes round until the piece ends.
Phrase readDrumBars(const std::vector<SourceLine>& lines, double barLength, int bars);

// An effect's "kick X.x., snare ..X", a sixteenth note to a step.
Phrase readDrumSteps(const SourceLine& line);

}  // namespace zv
