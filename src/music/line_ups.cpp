/*
 * Keeps the line-up screen and the result card, and passes control from one to the other. The card
 * is made while the screen is still sinking, so both exist for a time, and each is removed by its
 * own callback or by the end of the scene.
 */
#include "music/line_ups.h"

#include "music/music.h"
#include "music/receptron.h"
#include "shell/scene.h"

namespace zv {

LineUps::LineUps(zelvane& world) : world_(world) {
  requests_.push_back(world.songselect.subscribe([this](SongId song) { songselect(song); }));
  requests_.push_back(world.getgoing.subscribe([this] { getgoing(); }));
  requests_.push_back(world.sceneEnding.subscribe([this] { clearAway(); }));
}

// Defined here, where `music` and `receptron` are complete types, as `unique_ptr` needs that to
// delete them.
LineUps::~LineUps() = default;

void LineUps::songselect(SongId song) {
  world_.song = song;
  musicscreen = std::make_unique<music>(
      world_, song, [this](const LineUp& picks) { showResult(picks); }, [this] { musicscreen.reset(); });
}

void LineUps::showResult(const LineUp& picks) {
  Receptron = std::make_unique<receptron>(world_, runit(world_, picks), [this] { removereceptron(); });
  // In the music test room the note has a lesson to give first, and arms the card himself.
  if (world_.scene != SceneId::TestRoom) world_.receptronup = true;
}

void LineUps::getgoing() {
  // Without a card the flag stays untouched; with one, the exchange stops repeated requests until
  // `removereceptron` clears it.
  if (!Receptron || std::exchange(world_.receptrondeletetrig, true)) return;
  Receptron->downgone();
  world_.currentScene().getgoing();
}

void LineUps::removereceptron() {
  Receptron.reset();
  world_.receptronup = world_.receptrondeletetrig = world_.songscreenup = false;
}

void LineUps::clearAway() {
  musicscreen.reset();
  removereceptron();
}

}  // namespace zv
