#pragma once

#include "lands/techville/beam.h"

namespace zv {

// The street of Techville, between rows of chip buildings. Three doors open on it: the tower on the left, the
// data centre on the right, and between them one that a techlord has lost. A beam pad goes back to the
// entrance, and a cloud drifts over the rooftops.
class tech2 : public BeamScene {
 public:
  static constexpr Point fromEntrance{176, 504};  // where the entrance's pad beams him
  static constexpr Point fromLobby{264, 472};
  static constexpr Point fromAlley{472, 472};
  static constexpr Point fromDataCentre{704, 472};
  static constexpr Point arrivals[] = {fromEntrance, fromLobby, fromAlley, fromDataCentre};
  static constexpr Point padPlace{32, 448};
  static constexpr Point cloudStart{800, 8};
  static constexpr double cloudGone = -256;  // beyond this it comes round again from the right
  static constexpr double cloudBack = 960;

  tech2(zelvane& owner, Point entryPoint)
      : BeamScene(owner, entryPoint, {.pad = padPlace, .to = SceneId::Tech1, .entry = {680, 320}}) {}

  Clip& cloud() { return Cloud; }

 private:
  void sceneset() override;
  void addDoors();
  void beforeStep() override;

  Clip Cloud = clip("happy5cloud"_art, cloudStart);
  Clip Tech = clip("techlord"_art, {392, 400});
  Clip Tech2 = clip("techlord"_art, {800, 480});
  Clip Qmark = clip("qmark"_art, {824, 480});
};

}  // namespace zv
