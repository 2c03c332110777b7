/*
 * Builds the room in two steps: furnish lays the background, the heading, the note and the player,
 * and enclose adds the walls, the mark and the guarded exit.
 */
#include "story/music_room.h"

namespace zv {

void MusicRoom::furnish(Lesson lesson, std::vector<Talk> talks) {
  show("deathscreenbg"_art);
  show("chalkheading"_art).gotoAndStop(static_cast<int>(lesson));

  Note.scaleX = -1;
  const auto hideMark = [this](Contact contact) {
    // Contact made by an item leaves the mark showing.
    if (!contact.byItem) Qmark.visible = false;
  };
  addBlocker(Note, {.talks = std::move(talks), .onContact = hideMark});

  dood.scaleX = -1;
  addPlayer();
}

void MusicRoom::enclose(Condition mayLeave) {
  addWalls("deathscreenobj"_art);
  show("metronomearm"_art, {266, 230});
  add(Qmark);
  addExit({.zone = doorway, .to = SceneId::School, .entry = {480, 464}, .when = std::move(mayLeave)});
}

}  // namespace zv
