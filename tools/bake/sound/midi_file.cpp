/*
 * Reads the notes of a one-track MIDI file in a single pass over its events. Reader moves a cursor
 * through the bytes, while readMidiNotes adds up the ticks, opens a note at each note-on and lets
 * endNote close it at the note-off.
 */
#include "bake/sound/midi_file.h"

#include <algorithm>

namespace zv {
namespace {

enum Status { NoteOff = 0x80, NoteOn = 0x90, Control = 0xb0, Program = 0xc0, Pressure = 0xd0, Meta = 0xff };

constexpr std::size_t divisionOffset = 12;
constexpr std::size_t trackHeaderSize = 8;
constexpr double stillSounding = -1;

struct Reader {
  std::string_view bytes;
  std::size_t at = 0;

  // Past the end, at() throws std::out_of_range, so a file cut short cannot yield made-up bytes.
  int byte() { return static_cast<unsigned char>(bytes.at(at++)); }
  int word() {
    const int high = byte();
    return high << 8 | byte();
  }
  // Seven bits to a byte, highest first, until a byte below 0x80: 0x81 0x48 gives 1 * 128 + 72 =
  // 200.
  int variableLength() {
    for (int value = 0;;) {
      const int next = byte();
      value = value << 7 | (next & 0x7f);
      if (next < 0x80) return value;
    }
  }
};

void endNote(std::vector<Note>& notes, int key, double time) {
  // When a key is open twice, the note that started first ends first.
  const auto note = std::ranges::find_if(
      notes, [&](const Note& open) { return open.key == key && open.end == stillSounding; });
  if (note != notes.end()) note->end = time;
}

}  // namespace

std::vector<Note> readMidiNotes(std::string_view bytes) {
  Reader reader{bytes, divisionOffset};
  const double ticksPerQuarter = reader.word();
  reader.at += trackHeaderSize;

  std::vector<Note> notes;
  int line = 0;
  for (int tick = 0; reader.at < bytes.size();) {
    tick += reader.variableLength();
    const int status = reader.byte();
    if (status == Meta) {
      reader.byte();
      const int size = reader.variableLength();
      reader.at += size;
      continue;
    }
    const int kind = status & 0xf0;
    const int first = reader.byte();
    // These two kinds carry one data byte; reading a second would swallow the next event's time.
    const int second = kind == Program || kind == Pressure ? 0 : reader.byte();
    if (kind == Control && first == lineController) line = second;
    // abc2midi starts every note a tick late.
    if (kind == NoteOn)
      notes.push_back({std::max(tick - 1, 0) / ticksPerQuarter, stillSounding, first, second, line});
    if (kind == NoteOff) endNote(notes, first, tick / ticksPerQuarter);
  }
  return notes;
}

}  // namespace zv
