#pragma once

#include "shell/scene.h"

namespace zv {

// Headings and mirror angles are degrees counterclockwise on the screen from the +x axis: 0 right, 90 up,
// 180 left, 270 down. A mirror's angle is the heading toward which its reflecting face looks.

// Brought into 0..360.
double normalizedHeading(double heading);
// The way a particle leaves a face of angle `mirror` that it met heading `heading`.
double reflectedHeading(double heading, double mirror);

// The particle of the mirror hall and of the decimals: a dot that flies straight on at its speed and
// bounces off mirror faces.
class Particle {
 public:
  Particle(const Display& display, Point launch) : dot(display, "dot"_art, launch) {}

  Clip dot;
  double degree = 90;  // heading
  double con = 8;      // points a frame
  Point velocity;      // of the last step

  // The velocity for the heading, then the move.
  void step();
  // A bounding-box overlap, then the pixel test.
  bool touches(const Node& thing) const { return dot.boxMeets(thing) && touching(dot, thing); }
  void bounceOff(double mirror) { degree = reflectedHeading(degree, mirror); }
  // Sent off again from the launch point, heading up.
  void relaunch(Point launch);
};

// A mirror: a face that reflects and a back that absorbs, turned together.
struct MirrorClips {
  Clip face;
  Clip back;
  double angle;
  bool hit = false;  // its face has sent the particle on in this shot

  // The art shows a face looking toward `facingAtRest` at rotation 0; the display turns clockwise.
  void aim(double facingAtRest) { face.rotation = back.rotation = facingAtRest - angle; }
  void moveTo(Point place) {
    face.moveTo(place);
    back.moveTo(place);
  }
};

}  // namespace zv
