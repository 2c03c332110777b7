/*
 * Plays a closing scene in three stages: a pan, a logo fading in, and a button for a new game. No
 * stage is stored; updateScene tells them apart by Castle.x and logoFrames. The clouds stand still
 * during the pan and drift from then on.
 */
#include "story/endscreen.h"

namespace zv {
namespace {

constexpr int eveningSky = 2;
constexpr double panEndX = -1728;  // of the nearest strip
constexpr int logoFadeFrames = 100;

// What moves on the nearest strip, in its points.
constexpr ArtName rulers[] = {"endhappid"_art, "endglyphmoor"_art, "endpartopia"_art,  "endeaternia"_art,
                              "endfeard"_art,  "endnumerica"_art,  "endtechville"_art, "endrelaxia"_art};
constexpr Point firstRuler{250, 222};
constexpr double rulerSpacing = 196;
constexpr Point concert{2208, 270};
constexpr Point fireworks[] = {{520, -190},  {900, -240},  {1260, -170}, {1560, -230},
                               {1850, -210}, {2570, -220}, {1920, -80},  {2500, -90}};

}  // namespace

void endscreen::sceneset() {
  show("introbg"_art).gotoAndStop(eveningSky);
  for (Clip* cloud : {&Cloud1, &Cloud3, &Cloud2}) add(*cloud);
  add(Intromountains);
  add(Introhills);
  add(Castle);
  addRevellers();
  world.playMusic("audio/zelvaneend.mp3"_sound, 1);
}

// Each starts at another frame, so that they do not move as one.
void endscreen::addRevellers() {
  int started = 0;
  const auto place = [&](ArtName art, Point where) {
    Clip& made = Castle.make<Clip>(display, art, where);
    // The remainder is taken before the 1 is added, which keeps the frame within the clip. In one
    // of 40 frames, the third reveller starts at 1 + 58 % 40 = 19.
    made.gotoAndPlay(1 + 29 * started++ % made.totalFrames());
  };
  for (int land = 0; const ArtName ruler : rulers) place(ruler, firstRuler + Point{rulerSpacing * land++, 0});
  for (const Point burst : fireworks) place("endfirework"_art, burst);
  place("endconcert"_art, concert);
}

void endscreen::updateScene() {
  if (Castle.x > panEndX) return pan();
  driftClouds();
  if (logoFrames < logoFadeFrames) fadeInLogo();
}

// The castle needs 576 steps of 3 to reach -1728. The step that gets there adds the logo, and
// updateScene does not call pan again, so it is added once.
void endscreen::pan() {
  Intromountains.x -= 1;
  Introhills.x -= 2;
  Castle.x -= 3;
  if (Castle.x > panEndX) return;
  Logo.alpha = 0;
  add(Logo);
}

void endscreen::driftClouds() {
  for (Clip* cloud : {&Cloud1, &Cloud2, &Cloud3}) {
    cloud->x -= 2;
    if (cloud->x < -256) cloud->x = playArea.right;
  }
}

void endscreen::fadeInLogo() {
  Logo.alpha = static_cast<double>(++logoFrames) / logoFadeFrames;
  // The button appears on the hundredth frame only, as updateScene stops calling this afterwards.
  if (logoFrames == logoFadeFrames) whenPressed(show("mmnewgame"_art, {352, 256}), [this] { newgame(); });
}

void endscreen::newgame() {
  world.introcontinue = false;
  play("buttonclick"_sound);
  // A whole game lies behind the player here, so the world is reset before the first room opens.
  world.init();
  world.gamemusic.stop();
  leaveTo(SceneId::HouseInt, {});
}

}  // namespace zv
