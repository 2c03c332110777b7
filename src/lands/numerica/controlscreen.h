#pragma once

#include <array>
#include <string>

#include "shell/scene.h"

namespace zv {

// The reflector console of nine's mirror hall: four pads laid out like the hall's mirrors. A tap selects a
// pad, the two turn buttons turn it while held, and the exit goes back to the hall, which fires a particle.
class controlscreen : public Scene {
 public:
  struct Pad {
    Point place;
    double lowest, highest;  // its angle's range
  };
  static constexpr std::array<Pad, 4> pads{{
      {{172, 144}, 225, 315},
      {{356, 232}, 45, 135},
      {{532, 144}, 225, 315},
      {{702, 232}, 45, 135},
  }};
  static constexpr double turnStep = 0.5;  // a frame: 12 degrees a second
  static constexpr Point backInTheHall{728, 472};

  using Scene::Scene;

  // The pad selected, 1 to 4, or 0.
  int selected() const { return padswitch; }
  double angle(int pad) const { return *angles_[pad - 1]; }
  const Clip& pad(int number) const { return Pads[number - 1]; }
  const Clip& leftButton() const { return Left; }
  const Clip& rightButton() const { return Right; }
  const Clip& exitButton() const { return Exit; }
  std::string label() { return Background.field("control").text; }
  double hum() const { return fx.volume(); }

 private:
  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;
  void onMove(Point point) override { pointer = point; }
  void onRelease(Point point) override;
  void select(int number);
  void turn(double by);
  void showAngle();

  Clip Proxy = clip("guy2"_art);
  Clip Background = clip("controlscreenbg"_art);
  Clip Left = clip("controlleft"_art, {334, 496});
  Clip Right = clip("controlright"_art, {504, 496});
  Clip Exit = clip("controlexit"_art, {664, 496});
  std::array<Clip, 4> Pads{{clip("controlpad"_art, pads[0].place), clip("controlpad"_art, pads[1].place),
                            clip("controlpad"_art, pads[2].place), clip("controlpad"_art, pads[3].place)}};
  Clip Static = clip("controlstatic"_art);
  std::array<double*, 4> angles_{&world.pad1angle, &world.pad2angle, &world.pad3angle, &world.pad4angle};
  Channel fx;  // the hum of a turning pad
  Point pointer;
  int padswitch = 0;
  bool clicked = false;        // the pointer is held
  bool buttonclicked = false;  // this press has clicked already
  bool done = false;
};

// An angle as the console prints it: 270, or 270.5.
std::string angleText(double angle);

}  // namespace zv
