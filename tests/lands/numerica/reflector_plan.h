#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/geometry.h"

// How a player of nine's mirrors and of the decimals decides what to do from what the screen shows. The
// scripted players and the child player both go by it, each with his own eyes and finger.

namespace zv {

inline constexpr int ninesPuzzle = 272;
inline constexpr int consoleOpening = 273;
inline constexpr int puzzleSolved = 274;
inline constexpr int decimalsOpening = 510;

// The angles that nine pencilled on the gallery floor beside mirrors 1 to 4.
inline constexpr std::array<double, 4> pencilledAngles{295, 86.5, 278.5, 94};

// The console, as its screen shows it.
inline constexpr std::array<Point, 4> padCentres{{{172, 144}, {356, 232}, {532, 144}, {702, 232}}};
inline constexpr Point raiseButton{402, 532};  // the left arrow
inline constexpr Point lowerButton{572, 532};  // the right arrow
inline constexpr Point fireButton{732, 532};
inline constexpr double turnPerFrame = 0.5;

// The angle that the console's label gives for `pad`, if it speaks of that pad.
std::optional<double> shownAngle(std::string_view label, int pad);

// Which button brings a pad from `shown` to `wanted`, and for how many frames of holding; no frames when it
// is there.
struct PadTurn {
  Point button;
  int frames = 0;
};
PadTurn padTurn(double shown, double wanted);

// The decimals. Where the four mirrors go for a target at `target`: the first above the particle's well, so
// that the particle runs right to the second, down to the third, left to the fourth and up into the target,
// round it and never across it.
inline constexpr Point decimalsWell{172, 396};
inline constexpr std::array<Point, 4> decimalsStarts{{{400, 520}, {480, 520}, {560, 520}, {640, 520}}};
// Out of every way, while the others are set.
inline constexpr Point decimalsParking{96, 96};
std::array<Point, 4> decimalsLayout(Point target);

}  // namespace zv
