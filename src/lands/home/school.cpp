/*
 * Builds the school yard from the story's flags and stages the teenager's tone game in it.
 * world.musictest decides whether he is there, where the door leads and whether an arrow points to
 * it. His balloons lead to the game's scene, and on the way back beforeWalk() reads the outcome
 * from the world, to lay out the prize or let him smirk. The prize then lies in the yard, on later
 * visits too, until it is taken.
 */
#include "lands/home/school.h"

namespace zv {

void school::sceneset() {
  show("schoolbg"_art);
  addWalls("schoolobj"_art);
  show("schoolswing"_art, {866, 492});
  if (world.musictest) addCharacter(Happidshad, {{.balloon = 43_balloon}});
  addPlayer(Facing::Right);

  if (world.musictest) {
    addTeenager();
    if (world.droppedvg && !world.hasvideogame) layVideoGame();
    show("happid"_art, {832, 64});
  } else {
    addArrow({{480, 480}, -90});  // in, to the music test
  }

  addForeground("schoolup"_art);
  if (world.musictest && !world.gamedoodwon) show("qmark"_art, Teenager.position());
  addBellAndBirds();
  setDig({.spot = {448, 32}, .landing = {472, 48}, .push = Direction::Down});
  addExits();
}

// The game brings the player back to where he stands now.
void school::addTeenager() {
  const auto startGame = [this] { leaveTo(SceneId::GameDood, dood.position()); };
  const auto challenge = [this] {
    world.gamedoodtry = true;
    world.addQuest(QuestId::ToneMemory);
  };
  // At most one condition holds at a time: 119 makes the first challenge, 123 the later ones, and
  // 124 follows once the prize is taken. None holds while the won game still lies on the ground.
  addCharacter(Teenager, {
                             {.balloon = 123_balloon,
                              .when = [this] { return !world.gamedoodwon && world.gamedoodtry; },
                              .afterClose = startGame},
                             {.balloon = 119_balloon,
                              .when = [this] { return !world.gamedoodwon && !world.gamedoodtry; },
                              .then = challenge,
                              .afterClose = startGame},
                             {.balloon = 124_balloon,
                              .when = [this] { return world.gamedoodwon && world.hasvideogame; }},
                         });
}

// The two birds take turns to sing.
void school::addBellAndBirds() {
  show("schoolbell"_art, {480, 210});
  show("schoolbird"_art, {384, 296});
  Clip& answering = show("schoolbird"_art, {736, 168});
  answering.scaleX = -1;
  // Both birds run the same clip, so this one starts at frame 100 to be out of step with the
  // other.
  answering.gotoAndPlay(100);
}

void school::addExits() {
  constexpr Rect door{432, 448, 528, 464};
  const Gate gate = prologueGate();
  addExit(
      {.zone = door, .to = world.musictest ? SceneId::RematchHall : SceneId::TestRoom, .entry = {784, 320}});
  addExit({.zone = topEdge(320, 640), .to = SceneId::Happyland1, .entry = {480, 560}, .gate = gate});
  addExit({.zone = bottomEdge(320, 640), .to = SceneId::Castle, .entry = {448, 80}, .gate = gate});
}

// This comes after the autosave of the arrival, so loading that has the teenager answer again.
void school::beforeWalk() {
  // Cleared as it is read, so that one game's outcome is told only once.
  if (std::exchange(world.fromgamedood, false)) returnFromToneMemory();
}

void school::returnFromToneMemory() {
  constexpr BalloonId teenagerSmirks = 121_balloon;
  constexpr BalloonId teenagerPaysUp = 122_balloon;

  if (world.gamedoodwon) {
    // Later arrivals lay the game from this flag in sceneset(); this one lays it here, with an
    // arrow.
    world.droppedvg = true;
    layVideoGame(Pointing{{192, 312}, 180});
    balloons.say(teenagerPaysUp);
    unlockMinigame(MinigameId::ToneMemory);
  } else {
    world.gamedoodtry = true;
    balloons.say(teenagerSmirks);
  }
}

void school::layVideoGame(std::optional<Pointing> arrow) {
  const auto completeQuest = [this] { world.completeQuest(QuestId::ToneMemory); };
  offerInstrument(InstrumentId::VideoGame, {.place = {72, 256}, .arrow = arrow, .then = completeQuest});
}

}  // namespace zv
