/*
 * Washes colour over the bodies and exit zones of a walk scene, using the conditions that hold at
 * the moment of the call. Blockers come first, then triggers, then exits, so later washes lie over
 * earlier ones.
 */
#include "drive/walls.h"

#include "platform/coverage.h"
#include "shell/walk/walk_scene.h"

namespace zv {
namespace {

constexpr Colour blocking = Colour::hex(0xff0030), stepping = Colour::hex(0xffe000),
                 leaving = Colour::hex(0x0050ff);
constexpr double strength = 0.55;

// An exit that lies off the screen shows as a strip along its edge.
Rect broughtIntoSight(const Rect& zone) {
  // On a play area 960 wide, a zone from 970 to 1010 is stretched to start at 952 and then cut at
  // 960.
  constexpr double strip = 8;
  return Rect{std::min(zone.left, playArea.right - strip), std::min(zone.top, playArea.bottom - strip),
              std::max(zone.right, strip), std::max(zone.bottom, strip)}
      .intersection(playArea);
}

}  // namespace

void overlayWalls(sdl::Renderer& renderer, const Scene& scene) {
  const auto* walkScene = dynamic_cast<const WalkScene*>(&scene);
  if (!walkScene) return;
  const auto washBodies = [&](const auto& things, Colour colour) {
    for (const auto& thing : things) {
      // A body without a parent is not in the scene at present.
      if (!thing.body->parent() || !holds(thing.when)) continue;
      for (const Rect& box : coveredBoxes(*thing.body, playArea)) renderer.wash(box, colour, strength);
    }
  };
  washBodies(walkScene->blockers(), blocking);
  washBodies(walkScene->triggers(), stepping);
  for (const Exit& exit : walkScene->exits()) {
    if (holds(exit.when)) renderer.wash(broughtIntoSight(exit.zone), leaving, strength);
  }
}

}  // namespace zv
