#include "lands/numerica/numerica1.h"

namespace zv {
namespace {

constexpr BalloonId threeBeforeTheSong = 256_balloon;
constexpr BalloonId threeAfterTheSong = 423_balloon;
constexpr BalloonId sixSetsTheTest = 257_balloon;
constexpr BalloonId sixLetsYouThrough = 262_balloon;
constexpr BalloonId sixAfterTheSong = 424_balloon;

constexpr Point shadowOffset{80, -16};

}  // namespace

void numerica1::sceneset() {
  world.addOracleHint(Land::Numerica);
  show("numerica1bg"_art);
  show("numerica1bg2"_art, {0, 376});
  six.gotoAndPlay(1);
  addSix();
  three.gotoAndPlay(17);
  addCharacter(three, {
                          {.balloon = threeBeforeTheSong, .when = [this] { return gunsFire(world); }},
                          {.balloon = threeAfterTheSong, .when = [this] { return !gunsFire(world); }},
                      });
  Numerica1obj = &addWalls("numerica1obj"_art);

  addBlocker(Numerica1spc, {.talks = {invitation()}, .stopsItem = false});
  if (world.numbergate) {
    addBlocker(Numerica1gate);
  } else {
    unlockMinigame(MinigameId::MathTest, 200, this);  // beneath him and the square's fronts
  }
  addPlayer();
  addForeground("numerica1up2"_art);
  Numerica1up = &addForeground("numerica1up"_art);
  if (world.numbergate) add(Qmark);

  setDig({.spot = {768, 40}, .landing = {792, 56}, .push = Direction::Down});
  addExit({.zone = topEdge(720, 880), .to = SceneId::Warzone, .entry = {800, 560}});
  addExit({.zone = leftEdge(200, 376), .to = SceneId::Numerica2, .entry = {880, 320}});
}

// Six sets the test only while the guns still fire; the gate cannot be shut once the song is won.
void numerica1::addSix() {
  Talk setsTheTest = invitation();
  setsTheTest.when = [this, due = setsTheTest.when] { return due() && gunsFire(world); };
  addCharacter(
      six,
      {
          setsTheTest,
          {.balloon = sixLetsYouThrough, .when = [this] { return !world.numbergate && gunsFire(world); }},
          {.balloon = sixAfterTheSong, .when = [this] { return !world.numbergate && !gunsFire(world); }},
      });
}

// Six's words, from him or from his desk, once a visit; he goes to the test from where he stands.
Talk numerica1::invitation() {
  return {.balloon = sixSetsTheTest,
          .when = [this] { return world.numbergate && !askedToTest; },
          .then = [this] { takeTheTest(); },
          .afterClose = [this] { leaveTo(SceneId::Mathtest, dood.position()); }};
}

void numerica1::takeTheTest() {
  askedToTest = true;
  world.addQuest(QuestId::MathTest);
}

// Each gun is as likely to fire on any frame while none of their shells is in the air. A shell rises out of
// the picture over the war zone; it touches nothing on the way.
void numerica1::afterStep() {
  if (!gunsFire(world)) return;
  if (!Shelling.flying()) {
    const int draw = random.below(chances);
    if (draw >= static_cast<int>(std::size(muzzles))) return;
    const Point muzzle = muzzles[draw];
    Shelling.launch({.shell = muzzle,
                     .shadow = muzzle + shadowOffset,
                     .layer = *this,
                     .shellUnder = Numerica1up,
                     .shadowUnder = Numerica1obj});
    play("bomblaunch"_sound);
  }
  Shelling.fly(shellSpeed);
  if (Shelling.body().y < outOfSight) Shelling.land();
}

}  // namespace zv
