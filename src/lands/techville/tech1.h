#pragma once

#include "lands/techville/beam.h"

namespace zv {

// The entrance of Techville, where Partopia's road runs onto the circuit board. A techlord greets whoever
// comes in, and a beam pad sends him on to the street.
class tech1 : public BeamScene {
 public:
  static constexpr Point fromPartopia{80, 320};
  static constexpr Point fromStreet{680, 320};  // where the street's pad beams him
  static constexpr Point arrivals[] = {fromPartopia, fromStreet};
  static constexpr Point padPlace{720, 264};

  tech1(zelvane& owner, Point entryPoint)
      : BeamScene(owner, entryPoint, {.pad = padPlace, .to = SceneId::Tech2, .entry = {176, 504}}) {}

 private:
  void sceneset() override;

  Clip Tech = clip("techlord"_art, {616, 392});
};

}  // namespace zv
