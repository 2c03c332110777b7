/*
 * Plays a title sequence that goes from Pan through Logo to Resting, with notes rising throughout
 * and instruments thrown up during the pan. The menu does not depend on these phases: endsound
 * brings it when the music ends or on a press, whichever comes first. A press during the pan also
 * jumps to its end, while one during the fade leaves the fade running.
 */
#include "story/introscreen.h"

#include "menus/minigamemenu.h"
#include "menus/optionsmenu.h"
#include "menus/saving.h"
#include "shell/instruments.h"

namespace zv {
namespace {

constexpr double panEndX = -1728;     // of the nearest strip
// From here the castle has 372 points to go, about 93 frames at 4 each, in which the hero covers
// about 558.
constexpr double dudEntersX = -1356;  // the same, as the hero sets out
constexpr int dudWalkFrames = 12;     // the rest of his frames wave
constexpr double noteSpread = 704;
constexpr InfoId savedGameSetAside = 6_info;

}  // namespace

void introscreen::sceneset() {
  show("introbg"_art).stop();
  // Runs from back to front, with the notes set between the layers so that hills and mountains
  // hide them in part.
  for (Clip* layer : {&Cloud1, &Cloud3, &Staff, &b1.clip, &Intromountains, &b2.clip, &b4.clip, &Introhills,
                      &b3.clip, &Castle, &Dud}) {
    add(*layer);
  }
  for (RisingNote* note : {&b1, &b2, &b3, &b4}) restart(*note);
  afterSound(world.playMusic("audio/zelvaneintro.mp3"_sound, 1), [this] { endsound(); });
}

void introscreen::updateScene() {
  raiseNotes();
  // One instrument flies at a time. None is thrown after the pan, but one still in the air
  // finishes its flight.
  if (phase == Phase::Pan && !thrown) throwInstrument();
  if (thrown) flyInstrument();

  switch (phase) {
    case Phase::Pan:
      pan();
      break;
    case Phase::Logo:
      fadeInLogo();
      break;
    case Phase::Resting:
      rest();
      break;
  }
  // Walking uses frames 1 to 12 and waving those from 13 on. The clip must have more than 12, or
  // the remainder below would divide by zero.
  const int waveFrames = Dud.totalFrames() - dudWalkFrames;
  ++dudFrame;
  Dud.gotoAndStop(1 +
                  (phase == Phase::Pan ? dudFrame % dudWalkFrames : dudWalkFrames + dudFrame % waveFrames));
}

void introscreen::onPress(Point) {
  if (!introPlays) return;
  play("buttonclick"_sound);
  if (phase == Phase::Pan) skipPan();
  endsound();
}

void introscreen::pan() {
  Cloud1.x -= 2;
  Cloud3.x -= 2;
  Intromountains.x -= 1;
  Introhills.x -= 2;
  Staff.x -= 3;
  Castle.x -= 4;
  if (Castle.x < dudEntersX) Dud.x -= 6;
  if (Castle.x <= panEndX) beginLogo();
}

// Sets every layer to a fixed place instead of running the steps that are left, then goes on
// through beginLogo just as a finished pan does.
void introscreen::skipPan() {
  Cloud1.x = 96;
  Cloud3.x = -384;
  Intromountains.x = -471;
  Introhills.x = -890;
  Staff.x = 0;
  Castle.x = panEndX;
  Dud.x = 580;
  beginLogo();
}

void introscreen::beginLogo() {
  phase = Phase::Logo;
  Logo.alpha = 0;
  // This puts the logo behind the mountains and all that sceneset lists after them.
  addAbove(Logo, b1.clip);
}

void introscreen::fadeInLogo() {
  Cloud1.x -= 1;
  Cloud3.x -= 1;
  // The cap makes the last step land on exactly 1, so the test below ends the fade after about
  // twenty frames.
  Logo.alpha = std::min(1.0, Logo.alpha + 0.05);
  if (Logo.alpha < 1) return;
  add(Cloud2);
  phase = Phase::Resting;
}

void introscreen::rest() {
  for (Clip* cloud : {&Cloud1, &Cloud2, &Cloud3}) {
    if (cloud->x < -256) cloud->x = 1136;
    cloud->x -= 1;
  }
}

// They lean with the pan, and rise straight once it is over.
void introscreen::raiseNotes() {
  for (RisingNote* note : {&b1, &b2, &b3, &b4}) {
    Clip& shown = note->clip;
    shown.moveBy({phase == Phase::Pan ? note->step.x : 0, note->step.y});
    // A note fades out after about 200 frames if it has not left the screen before.
    shown.alpha -= 0.005;
    if (shown.x < -80 || shown.y < -80 || shown.alpha <= 0) restart(*note);
  }
}

void introscreen::restart(RisingNote& note) {
  // Once the logo has settled all notes share one left edge, since they no longer lean and need no
  // start of their own.
  const double left = phase == Phase::Resting ? b1.start.x : note.start.x;
  note.clip.moveTo({left + random.uniform() * noteSpread, note.start.y});
  note.clip.alpha = 1;
}

// Two in three come up from behind the hills, the third from behind the mountains.
void introscreen::throwInstrument() {
  const auto instruments = allInstruments();
  const ArtName art = instruments[random.below(static_cast<int>(instruments.size()))].icon;
  thrown =
      std::make_unique<Clip>(display, art, Point{400 + random.uniform() * 600, 640 + random.uniform() * 80});
  addBelow(*thrown, random.below(3) < 2 ? Introhills : Intromountains);
  velocity = {-16, -28};
}

void introscreen::flyInstrument() {
  constexpr double gravity = 1.1;
  // The upward speed of 28 lasts for 26 moves and lifts it about 370 points. It starts at 640 to
  // 720 and moves before the test, so it is not dropped at once but falls past 720 after 52 to 55
  // frames.
  thrown->moveBy(velocity);
  velocity.y += gravity;
  if (thrown->y > 720) thrown.reset();
}

void introscreen::endsound() {
  // Both the end of the music and a press lead here; the exchange lets only the first add the
  // buttons.
  if (!std::exchange(introPlays, false)) return;
  world.playMusic("introloop"_sound, loopForever);

  if (holdsGame(world.SAVEGAME)) addButton("mmload"_art, {352, 272}, [this] { loadgame(world); });
  if (holdsGame(world.AUTOSAVE)) addButton("_autosave"_art, {352, 360}, [this] { loadautosavegame(world); });
  if (!world.completedgames.empty()) addButton("mmplay"_art, {368, 448}, [this] { open<minigamemenu2>(); });
  addButton("mmoptions"_art, {624, 272}, [this] { open<optionsmenu>(); });
  addButton("mmnewgame"_art, {80, 272}, [this] { newgame(); });
  // Once a run, as the title is: a record found damaged at the start has been set aside by then.
  if (world.SAVEGAME.foundDamaged() || world.AUTOSAVE.foundDamaged()) balloons.inform(savedGameSetAside);
}

void introscreen::addButton(ArtName art, Point place, Action action) {
  whenPressed(show(art, place), [this, action = std::move(action)] {
    // Buttons stay on screen beneath an open menu, so they ignore presses until it has gone.
    if (!menu) action();
  });
}

template <class Menu>
void introscreen::open() {
  // The menu itself makes this call, so it is handed to the display rather than destroyed in the
  // middle of it. Moving it out leaves `menu` null, and the buttons answer again.
  menu = std::make_unique<Menu>(world, [this] { display.retire(std::move(menu)); });
}

// The world is still as the start-up left it, so there is nothing to reset.
void introscreen::newgame() {
  world.introcontinue = false;
  play("buttonclick"_sound);
  leaveTo(SceneId::HouseInt, {});
}

}  // namespace zv
