#pragma once

#include <functional>

#include "platform/clip.h"
#include "platform/display.h"
#include "shell/overlays.h"

namespace zv {

class WalkScene;

// In every dark scene the flashlight goes before him, in his left hand.
inline constexpr Point flashlightHeld{-40, -16};

// Feard is seen only by the flashlight: the whole scene lies under a dark layer with a lit hole, and the hole
// stays on the lamp wherever the lamp is, in his hand, on the floor, or just dug up by the dorg. Where there
// is no lamp, a plain dark layer covers the scene instead, through which its shapes still loom.
//
// The light keeps itself on its lamp after every frame of the scene, so that nothing the scene moves in a
// frame is seen out of the light's reach. A scene adds it above everything that it builds to stay in the
// dark.
class Light : public Node {
 public:
  // Says where the lamp is this frame, or null where there is none in the scene.
  using Lamp = std::function<const Node*()>;

  // How dark the plain layer is, and the lit one where a scene wants to see its shapes beyond the light.
  static constexpr double dimmed = 0.65;

  Light(Display& display, Lamp lamp, double opacity = 1);

  // Lays the light over all that the scene has built so far, on its lamp.
  void cover(Node& scene);
  // Adds what joins the scene later and is to stay in the dark directly beneath the dark.
  void slipBeneath(Node& thing);
  bool lit() const { return window_.visible; }

 private:
  void follow();

  Lamp lamp_;
  // The lit hole is baked at a quarter of its size and shown four times as large, as a soft edge loses
  // nothing by it. The flat dark goes on around it: as one picture with the hole, the dark was stretched
  // over the whole screen in every frame.
  Clip window_;
  Dark dark_;
  Display& display_;
  Subscription frame_;
};

// The lamp of the dark hall, the corridors and the maze: whatever he carries, which there is always the
// flashlight, since nothing can be dropped or fetched there and every way in needs it in hand.
Light::Lamp carriedLamp(const WalkScene& scene);
// The lamp of the Feard hall and the king's room: the flashlight, while it is in his hand or lies in the
// scene.
Light::Lamp flashlightLamp(const WalkScene& scene);

}  // namespace zv
