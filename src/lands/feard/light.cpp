/*
 * Darkens a scene around a lamp. A callback names the lamp's node, and on each frame the lit
 * window is moved to it, or the unbroken dark is shown in its place when the callback gives null.
 */
#include "lands/feard/light.h"

#include "shell/walk/walk_scene.h"

namespace zv {
namespace {

constexpr double windowScale = 4;

}  // namespace

Light::Light(Display& display, Lamp lamp, double opacity)
    : lamp_(std::move(lamp)), window_(display, "lightmask2"_art), dark_(display, dimmed), display_(display) {
  window_.setScale(windowScale);
  surroundWithDark(display, window_);
  window_.alpha = opacity;
  add(window_);
  add(dark_);
}

void Light::cover(Node& scene) {
  scene.add(*this);
  // Places the light at once, without waiting for the first frame.
  follow();
  // After the scene's own frame, which began to run before the scene built itself.
  frame_ = display_.frame.subscribe([this] { follow(); });
}

void Light::slipBeneath(Node& thing) {
  // Does nothing until cover() has given the light a parent.
  if (parent()) parent()->addBelow(thing, *this);
}

void Light::follow() {
  const Node* lamp = lamp_();
  window_.visible = lamp != nullptr;
  dark_.visible = lamp == nullptr;
  if (lamp) window_.moveTo(lamp->position());
}

Light::Lamp carriedLamp(const WalkScene& scene) {
  return [&scene]() -> const Node* { return scene.carriedHere(); };
}

Light::Lamp flashlightLamp(const WalkScene& scene) {
  return [&scene]() -> const Node* {
    zelvane& world = scene.world;
    // Held or on the floor, the lamp is the same clip; with neither true, the result is null.
    const bool inHand = world.inventory == ItemId::Flashlight && scene.carriedHere();
    return inHand || scene.items.onFloor(ItemId::Flashlight) ? &world.items.clip(ItemId::Flashlight)
                                                             : nullptr;
  };
}

}  // namespace zv
