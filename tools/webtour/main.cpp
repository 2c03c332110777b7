// The browser's game with a few calls more, for tests: never served to players.
//
// The page may enter any scene, as the driver's `enter` does, and so visit every land in a minute for the
// figures of its memory. Opened with `?replay=SEED`, the game starts with its dice at that seed and under the
// frame lock (platform/web/frame_lock.h), for a replay of touches recorded by the desktop's game; the page
// runs it frame by frame and reads where it stands.

#include <emscripten.h>

#include <cmath>

#include "app/launch.h"
#include "platform/web/frame_lock.h"
#include "shell/walk/walk_scene.h"
#include "stages/stage.h"

namespace {

zv::Game* tour = nullptr;

// The seed in the page's address, or a negative number if it asks for no replay.
EM_JS(double, replaySeed, (), {
  const seed = new URLSearchParams(location.search).get('replay');
  return seed == null ? -1 : Number(seed);
});

void startReplayIfAsked(zv::Game& game) {
  const double seed = replaySeed();
  if (seed < 0) return;
  game.world.platform.random = zv::Random(static_cast<std::uint64_t>(seed));
  zv::web::frameLock() = {.on = true};
}

}  // namespace

// Enters the scene of that number at its first arrival; false if there is no such scene.
extern "C" EMSCRIPTEN_KEEPALIVE bool tourEnter(int number) {
  const auto id = static_cast<zv::SceneId>(number);
  const zv::SceneRegistry::Entry* scene = zv::allScenes().find(id);
  if (!tour || !scene) return false;
  tour->world.menudown = false;
  tour->world.scenechange(id, scene->arrivals.front());
  return true;
}

// Under the frame lock: lets the game run up to that frame.
extern "C" EMSCRIPTEN_KEEPALIVE void tourRunTo(int frame) { zv::web::frameLock().until = frame; }

// How many frames have run since the launch.
extern "C" EMSCRIPTEN_KEEPALIVE int tourFrame() {
  return tour ? tour->world.platform.display.frameCount() : -1;
}

extern "C" EMSCRIPTEN_KEEPALIVE int tourPointerEvents() { return zv::web::frameLock().pointerEvents; }

extern "C" EMSCRIPTEN_KEEPALIVE int tourScene() { return tour ? static_cast<int>(tour->world.scene) : -1; }

// The hero's place along that axis (0 across, 1 down), or not a number outside a walk scene.
extern "C" EMSCRIPTEN_KEEPALIVE double tourHero(int axis) {
  const auto* walking = tour ? dynamic_cast<const zv::WalkScene*>(&tour->world.currentScene()) : nullptr;
  if (!walking) return NAN;
  const zv::Point place = walking->dood.position();
  return axis == 0 ? place.x : place.y;
}

// In a rhythm battle, of its rhythm loop in milliseconds: 0, the play position that the beat clock last
// read; 1, where the frames have it now; 2, its length. Not a number elsewhere.
extern "C" EMSCRIPTEN_KEEPALIVE double tourLoop(int which) {
  const auto* stage = tour ? dynamic_cast<const zv::Stage*>(&tour->world.currentScene()) : nullptr;
  if (!stage || stage->phase() != zv::Stage::Phase::Running) return NAN;
  if (which == 0) return stage->beatClock().position();
  // The band starts the loop first, and it is the only channel of a rhythm loop's sound.
  for (const zv::Playhead& head : tour->world.platform.audio.channels()) {
    if (head.sound->name.starts_with("testloop")) return which == 1 ? head.position() : head.sound->length();
  }
  return NAN;
}

int main() {
  return zv::launchInWindow([](zv::Game& game) {
    tour = &game;
    startReplayIfAsked(game);
  });
}
