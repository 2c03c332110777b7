#include "lands/eaternia/eaternia2.h"

#include "shell/eaternian.h"

namespace zv {
namespace {

constexpr BalloonId saffronRug = 199_balloon;
constexpr BalloonId catchMySpices = 200_balloon;
constexpr BalloonId recipeBack = 204_balloon;

constexpr Point tossFrom{360, 304};
constexpr double tossEnd = 264;  // where the pinch stops flying and falls into the pan
constexpr double tossSpeed = 6;
constexpr double panFloor = 448;
constexpr int spiceKinds = 9;
constexpr Point headTop{-24, 4};  // of a mirrored Eaternian

}  // namespace

void eaternia2::sceneset() {
  show("eaternia2bg"_art);
  Eaternian1.gotoAndPlay(1);
  addCharacter(Eaternian1, {{.balloon = saffronRug}});
  addTrader();
  show("eattraderhat"_art, Eaternian2.position() + headTop);
  addWalls("eaternia2obj"_art);
  addPlayer();
  if (!world.hastuba) add(Qmark);

  addForeground("eaternia2up"_art);
  show("platter"_art, {288, 280});
  Spices.gotoAndStop(1 + random.below(spiceKinds));
  add(Spices);
  // The cook at the pan stands in front of everybody, and the outline shows through him.
  Clip& cook = addForeground("eatcook"_art, {416, 264});
  cook.scaleX = -1;
  cook.gotoAndPlay(48);
  Eaternian3 = &cook;
  show("eatcookhat"_art, cook.position() + headTop);

  if (world.droppedtuba && !world.hastuba) layTuba();

  setDig({.spot = {448, 32}, .landing = {472, 40}, .push = Direction::Down});
  addExit({.zone = rightEdge(264, 376), .to = SceneId::Eaternia3, .entry = {80, 320}});
  addExit({.zone = topEdge(400, 560), .to = SceneId::Eaternia1, .entry = {480, 560}});
}

// He asks for no item and takes none: whatever the player carries stays in his hands.
void eaternia2::addTrader() {
  Eaternian2.scaleX = -1;
  Eaternian2.gotoAndPlay(36);
  addCharacter(Eaternian2, {
                               {.balloon = catchMySpices,
                                .when = [this] { return !world.wonspice; },
                                .afterClose =
                                    [this] {
                                      world.addQuest(QuestId::FillRecipe);
                                      playgame = true;
                                    }},
                               {.balloon = recipeBack, .when = [this] { return world.wonspice; }},
                           });
}

void eaternia2::layTuba() {
  std::optional<Pointing> arrow;
  if (!std::exchange(world.tubaarrow, true)) arrow = Pointing{{544, 176}, 180};
  // Only the step down or up is taken back: he may walk into it from the side and keep that step.
  offerInstrument(InstrumentId::Tuba, {.place = {440, 128},
                                       .arrow = arrow,
                                       .when = [this] { return !world.hastuba; },
                                       .then = [this] { Qmark.removeFromParent(); },
                                       .undoesStep = true,
                                       .keepsStepAcross = true});
  world.completeQuest(QuestId::FillRecipe);
  unlockMinigame(MinigameId::SpiceInvaders, 0);
}

void eaternia2::beforeWalk() {
  waitForDinner(Eaternian1);
  waitForDinner(Eaternian2);
  if (Eaternian3) waitForDinner(*Eaternian3);
}

void eaternia2::beforeStep() { tossSpice(); }

// The game starts from where he stands once the request is closed and this frame's step is taken.
void eaternia2::afterWalk() {
  if (playgame) leaveTo(SceneId::Spiceinvader, dood.position());
}

// A pinch flies from the cook's hand and drops into the pan, and the next one follows.
void eaternia2::tossSpice() {
  if (Spices.x > tossEnd) Spices.x -= tossSpeed;
  if (Spices.y < panFloor) {
    Spices.y += fallspeed;
    ++fallspeed;
  }
  if (Spices.y <= panFloor) return;
  Spices.moveTo(tossFrom);
  fallspeed = 0;
  Spices.gotoAndStop(1 + random.below(spiceKinds));
}

}  // namespace zv
