/*
 * Builds A's bedroom in one of two states, chosen by world.isasleep as the scene is set: a pacing
 * A who offers the song battle, or a note on the floor with the reward beside it. The bed reads
 * the same flag when it is spoken to.
 */
#include "lands/glyphmoor/aframe.h"

namespace zv {
namespace {

// Frames 1 to 96 of `_a` are A pacing and yawning; the last is the note that A leaves on the floor.
constexpr int lastAwakeFrame = 96;
constexpr int noteFrame = 97;
constexpr BalloonId battleBalloon = 94_balloon;

}  // namespace

void aframe::sceneset() {
  show("aframebg"_art);
  addWalls("aframeobj"_art);
  addCharacter(Bed, {
                        {.balloon = 61_balloon, .when = [this] { return !world.isasleep; }},
                        {.balloon = 62_balloon, .when = [this] { return world.isasleep; }},
                    });
  world.isasleep ? addSleepingA() : addWakefulA();
  addPlayer();
  if (!world.isasleep) show("nmark"_art, {560, 368});
  if (world.isasleep && !world.droppedtrackpiece) layTrackPiece();
  setDig({.spot = {480, 552}, .landing = {496, 560}, .push = Direction::Up});
  addDoor(SceneId::Alph2, {136, 216});
}

void aframe::addWakefulA() {
  const auto offerBattle = [this] { offerSong(SongId::Glyphmoor, battleBalloon); };
  // Setting alphsong opens the way to balloon 64, but that also needs alphtries above 0. While
  // alphtries is 0, A repeats balloon 63 and offers the battle again.
  const auto askForSong = [this, offerBattle] {
    world.alphsong = true;
    world.addQuest(QuestId::GlyphmoorSong);
    offerBattle();
  };
  A.gotoAndPlay(1);
  addCharacter(
      A, {
             {.balloon = 64_balloon,
              .when = [this] { return world.alphsong && world.alphtries > 0; },
              .then = offerBattle},
             {.balloon = 63_balloon, .when = [this] { return world.alphtries == 0; }, .then = askForSong},
         });
  show("aawake"_art, {552, 184});
}

void aframe::addSleepingA() {
  A.gotoAndStop(noteFrame);
  addCharacter(A, {{.balloon = 228_balloon}});
  show("aasleep"_art, {552, 192});
}

// Once a game, on the first visit after the lullaby.
void aframe::layTrackPiece() {
  // This flag is what keeps sceneset() from laying a second piece on later visits.
  world.droppedtrackpiece = true;
  layReward(ItemId::TrackPiece, {480, 424}, "Piece of Track!", Pointing{{440, 432}});
  balloons.say(65_balloon);
  world.completeQuest(QuestId::GlyphmoorSong);
}

void aframe::beforeWalk() {
  // The clip would run on into frame 97, the note, so it is sent back to 1. A stopped clip is left
  // alone, which lets the sleeping room rest on that very frame.
  if (A.playing() && A.currentFrame() > lastAwakeFrame) A.gotoAndPlay(1);
}

}  // namespace zv
