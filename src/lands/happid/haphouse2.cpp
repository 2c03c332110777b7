/*
 * Stages the king's room in one of two ways, chosen on entry by whether his song has been won.
 * Crying, he offers the song battle; dancing, he offers the chalice until it is owned.
 */
#include "lands/happid/haphouse2.h"

namespace zv {
namespace {

// On frame 1 the king cries.
constexpr int firstDanceFrame = 2;
constexpr int lastDanceFrame = 17;

}  // namespace

void haphouse2::sceneset() {
  show("hhbg2"_art);
  show("hhouse2rug"_art);
  addWalls("hhouse2obj"_art, roomOrigin);
  for (const int x : {232, 712}) show("hhfountain"_art, {x, 272});
  show("hapshadhouse"_art, {448, 352});
  world.wonhapsong ? addDancingKing() : addCryingKing();
  addPlayer(Facing::Right);
  addDoor({440, 576});
}

void haphouse2::addCryingKing() {
  const auto offerBattle = [this] { offerSong(SongId::Happid, 384_balloon); };
  // Only the first talk, with haptries at 0, adds the quest; later ones go straight to the battle.
  const auto askForSong = [this, offerBattle] {
    world.addQuest(QuestId::HappidSong);
    offerBattle();
  };
  King.gotoAndStop(1);
  addCharacter(
      King, {
                {.balloon = 23_balloon, .when = [this] { return world.haptries > 0; }, .then = offerBattle},
                {.balloon = 22_balloon, .when = [this] { return world.haptries == 0; }, .then = askForSong},
            });
  show("nmark"_art, {440, 272});
  show("kingtears"_art, {392, 280});
}

void haphouse2::addDancingKing() {
  King.gotoAndPlay(firstDanceFrame);
  addCharacter(King, {{.balloon = 383_balloon}});
  show("hhconfetti"_art, {472, 200});
  // Once the chalice is owned, neither it nor the quest's completion comes up again.
  if (world.hashapc) return;
  offerChalice(Land::Happid, {.place = {400, 440}, .arrow = Pointing{{360, 464}}});
  world.completeQuest(QuestId::HappidSong);
}

void haphouse2::beforeWalk() {
  // Frame 17 sends him back to 2, and so does frame 1, should the clip have wrapped round to it.
  // The crying king is stopped, so playing() leaves him alone.
  const bool pastTheDance = King.currentFrame() == lastDanceFrame || King.currentFrame() < firstDanceFrame;
  if (King.playing() && pastTheDance) King.gotoAndPlay(firstDanceFrame);
}

}  // namespace zv
