#pragma once

#include <string_view>
#include <vector>

#include "bake/sound/note.h"

namespace zv {

// A controller that General MIDI leaves free. Its value becomes the `line` of the notes that follow.
inline constexpr int lineController = 110;

// The notes of a one-track MIDI file as abc2midi writes it, in the order they start.
std::vector<Note> readMidiNotes(std::string_view bytes);

}  // namespace zv
