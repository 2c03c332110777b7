#pragma once

#include <optional>

#include "drive/session.h"

// What a player of the blueprint puzzle makes of the screen: which fragment sits, where a fragment can be
// taken hold of, and which button stands it upright. The scripted hand and the child player both solve the
// puzzle by it, each with his own eyes and finger.

namespace zv {

inline constexpr int blueprintHowToPlay = 389;

// The fragment of that number, 1 to 7, as it lies on the screen.
const Clip& blueprintPiece(const Session& session, int number);
// Clicked into its place.
bool pieceSits(const Session& session, int number);
// A point well inside what the fragment shows, where no loose fragment of a higher number lies.
std::optional<Point> handleOf(const Session& session, int number);
// The button that brings the fragment nearer to upright, or none once it stands upright.
std::optional<Point> straighteningButton(const Clip& piece);

}  // namespace zv
