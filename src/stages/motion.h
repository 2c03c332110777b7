#pragma once

namespace zv {

// Ways of moving that shots, brains and hazards share.

// One `step` from `from` toward `to`, along one axis. It comes to rest within a step of it and does not
// tremble.
constexpr double homeIn(double from, double to, double step) {
  if (from > to) from -= step;
  if (from < to) from += step;
  return from;
}

// `speed`, reversed when `place` has gone beyond `least` or `most`.
constexpr double bounced(double speed, double place, double least, double most) {
  return place < least || place > most ? -speed : speed;
}

}  // namespace zv
