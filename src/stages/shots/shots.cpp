/*
 * Turns an instrument's number into a new shot by way of a table of factory functions.
 */
#include "stages/shots/shots.h"

namespace zv {

std::unique_ptr<Shot> shotOf(InstrumentId instrument, FiringRange& range) {
  // In the order of the instruments' numbers.
  constexpr std::array makers{banjoshot, tromboneshot, celloshot, clarinetshot, fluteshot, guitarshot,
                              harpshot,  pianoshot,    saxshot,   synthshot,    tubashot,  trumpetshot,
                              vgshot,    violinshot,   voiceshot, xylophoneshot};
  static_assert(makers.size() == instrumentCount);
  // Numbers start at 1, so 1 takes banjoshot at index 0; a 0 would wrap to a huge index, and at
  // would throw.
  return makers.at(static_cast<std::size_t>(instrument) - 1)(range);
}

}  // namespace zv
