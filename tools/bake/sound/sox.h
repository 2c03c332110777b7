#pragma once

#include "bake/sound/source_text.h"
#include "platform/stereo.h"

namespace zv {

// What `sox -n OUT synth <recipe>` makes.
Wave soxSynth(const SourceLine& recipe);

// The wave through a chain of SoX effects, with room after it for them to ring.
Wave soxEffects(Wave wave, const SourceLine& effects);

}  // namespace zv
