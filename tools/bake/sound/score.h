#pragma once

#include "bake/sound/piece.h"

namespace zv {

// The notes of a voice at the pitch they sound. Throws SourceError unless they fill the piece's bars,
// keep to the voice's range and agree with the chords.
Phrase scoreOf(const Piece& piece, const Voice& voice);

}  // namespace zv
