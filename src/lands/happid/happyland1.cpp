/*
 * Runs a crossing among moving worms, where one misstep brings down the gate. The worms advance
 * before the step; after it come the gate, the check for a trodden worm and the check for a first
 * crossing, in that order. The gate goes from Open through Tripped and Closing to Shut and never
 * back, so another try means entering the scene anew.
 */
#include "lands/happid/happyland1.h"

#include "lands/happid/happid.h"

namespace zv {
namespace {

constexpr double gateSpeed = 2;
constexpr Point touchAreaOffset{0, 24};
constexpr BalloonId tryAgain = 135_balloon;
constexpr BalloonId wellCrossed = 509_balloon;

struct Bystander {
  Point place;
  ArtName hat;
  int firstFrame;
  BalloonId balloon;
};
// Named apart from the list so that addHappids() can pick him out by his place; no other bystander
// may share it.
constexpr Bystander warden{{408, 560}, "happidwarden"_art, 1, 4_balloon};
constexpr Bystander bystanders[] = {
    {{168, 136}, "happidpropeller"_art, 12, 7_balloon},
    {{736, 256}, "happidspotter"_art, 2, 6_balloon},
    {{192, 408}, "happidbobble"_art, 8, 5_balloon},
    warden,
};

}  // namespace

void happyland1::sceneset() {
  startSquishCount(world);
  if (world.addOracleHint(Land::Happid)) world.addQuest(QuestId::CrossWorms);

  show("happy1bg"_art);
  addBlocker(Hapgate, {.when = [this] { return gate != GateIs::Open; }, .stopsFigure = false});
  add(field);
  addWalls("happy1obj"_art);
  addHappids();
  addForeground("happy1UP"_art);
  show("wrapperfly"_art, {640, 570});

  setDig({.spot = {480, 552}, .landing = {504, 568}, .push = Direction::Up});
  addExit({.zone = bottomEdge(320, 640), .to = SceneId::School, .entry = {480, 80}});
  // An open balloon holds the player here, so the one for the first crossing isn't cut off by
  // leaving.
  addExit({.zone = WormField::topGap, .to = SceneId::Happyland2, .entry = {480, 560}, .when = [this] {
             return gate == GateIs::Open && !balloons.open();
           }});
}

// Each is touched by the feet, so the player goes between their shadows and themselves.
void happyland1::addHappids() {
  // They are speechless while the gate comes down.
  const auto happidtalk = [this] { return gate == GateIs::Open || gate == GateIs::Shut; };
  for (const Bystander& happid : bystanders) {
    Talk talk{.balloon = happid.balloon, .when = happidtalk};
    if (happid.place == warden.place) talk.then = [this] { Qmark.visible = false; };
    addCharacter(show("happidshad"_art, happid.place + touchAreaOffset), {talk});
  }
  addPlayer(Facing::Right);
  for (const Bystander& happid : bystanders)
    make<Happid>(display, happid.place, happid.hat, happid.firstFrame);
  add(Qmark);
}

void happyland1::afterStep() {
  if (gate != GateIs::Open && !balloons.open()) lowerGate();
  treadOnWorms();
  // This comes after treadOnWorms(), so a worm trodden on in the same step trips the gate and the
  // crossing doesn't count.
  if (gate == GateIs::Open && world.firsthapnar && WormField::topGap.strictlyContains(dood.position()))
    finishFirstCrossing();
}

void happyland1::lowerGate() {
  if (gate == GateIs::Tripped) {
    play("gclose"_sound);
    gate = GateIs::Closing;
  }
  // Not an else: the call that plays the sound also makes the first move. Shut is set before the
  // question, so later calls neither move the gate nor ask again.
  if (gate == GateIs::Closing) {
    Hapgate.y += gateSpeed;
    if (Hapgate.y >= 0) {
      gate = GateIs::Shut;
      balloons.ask(
          tryAgain, [] {}, [this] { leaveTo(SceneId::Happyland1, start); });
    }
  }
  // Whoever stands under the gate is moved down one walking step per call until clear of it.
  if (touching(dood, Hapgate)) placePlayer(dood.position() + Point{0, walkingSpeed});
}

void happyland1::treadOnWorms() {
  const std::optional<Point> knockedTo = field.squish(dood, stepStart());
  if (!knockedTo) return;
  knockPlayerTo(*knockedTo);
  play("fleakcrush"_sound);
  countSquish(world);
  // Worms trodden on later still knock the player back and count, but don't start the gate again.
  if (gate == GateIs::Open) gate = GateIs::Tripped;
}

void happyland1::finishFirstCrossing() {
  world.completeQuest(QuestId::CrossWorms);
  world.firsthapnar = false;
  balloons.say(wellCrossed);
  unlockMinigame(MinigameId::Rainboworm);
}

}  // namespace zv
