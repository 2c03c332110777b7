#include "lands/relaxia/thought_chamber.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr double doorStep = 16;      // points a frame: shut in 46 frames
constexpr double musicFade = 0.025;  // of the music's volume a frame as it shuts: silent after 40
constexpr double fadeStep = 0.05;    // of the tank's and the Relaxian's alpha a frame, then of the door's

constexpr int quickDrop = 5;
constexpr int slowDrop = 1;

// A hold is timed by the game's clock, which moves by whole frames: a press and a release within one frame
// have held for no time at all, and are taken as held for the shortest time there is.
constexpr std::int64_t shortestHold = 1;
constexpr double perPlayFrame = 0.01;  // a speed of points per hundredth of a second, as points a play frame

}  // namespace

ThoughtChamber::ThoughtChamber(zelvane& owner, Point entryPoint, const Rules& rules)
    : Scene(owner, entryPoint),
      nextthing(rules.firstGap),
      rules_(rules),
      stuffstore{{
          {display, "envelope"_art, "envelopesound"_sound},
          {display, "rocket"_art, "rocketsound"_sound},
          {display, "tax"_art, "taxsound"_sound},
          {display, "skull"_art, "skullsound"_sound},
          {display, "crybaby"_art, "crysound"_sound},
          {display, "clock"_art, "clocksound"_sound},
          {display, "coinbig"_art, "coinsound"_sound},
          {display, "raincloud"_art, "cloudsound"_sound},
          {display, "chainsaw"_art, "chainsawsound"_sound},
      }} {
  for (int index = 0; index < thoughtCount; ++index) stuffoffscreen.push_back(index);
}

// The music comes back whichever way the chamber is left.
ThoughtChamber::~ThoughtChamber() {
  stopSounds();
  world.gamemusic.setVolume(1);
}

void ThoughtChamber::setChamber() {
  Guy2.visible = false;
  add(Guy2);
  add(Chamberfield);
  add(Chamberbg);
  setMovingWater();
  add(Relaxianbig);
  add(Chamberdoor);
  for (auto thought = stuffstore.rbegin(); thought != stuffstore.rend(); ++thought) {
    thought->clip.visible = false;
    add(thought->clip);
  }
}

// The second of each pair of rings runs half a round behind the first, so that they never spread together.
void ThoughtChamber::setMovingWater() {
  constexpr int darkHalfRound = 49, litHalfRound = 25;
  for (std::size_t index = 0; index < ripples_.size(); ++index) {
    Chamberfield.add(ripples_[index]);
    if (index >= 2) ripples_[index].gotoAndPlay(darkHalfRound);
  }
  for (Clip& mote : motes_) Chamberfield.add(mote);
  for (std::size_t index = 0; index < rings_.size(); ++index) {
    Chamberbg.add(rings_[index]);
    if (index >= 3) rings_[index].gotoAndPlay(litHalfRound);
  }
  for (Clip& flame : flames_) Chamberbg.add(flame);
  for (Clip& part : afloat_) Relaxianbig.add(part);
}

// Six points up and back down in the two seconds of his parts' loop, easing at either end, and moving on
// every second frame as they do.
void ThoughtChamber::bob() {
  constexpr double height = 6;
  constexpr int halfRound = 24;
  const int frame = (afloat_.front().currentFrame() - 1) / 2 * 2;
  const double along = static_cast<double>(frame < halfRound ? frame : 2 * halfRound - frame) / halfRound;
  Relaxianbig.y = relaxianPlace.y - height * along * along * (3 - 2 * along);
}

void ThoughtChamber::updateScene() {
  bob();
  if (balloons.open()) return;
  switch (phase) {
    case Phase::Opening:
      if (doorMoving_) openingFrame();
      return;
    case Phase::Playing:
      return playFrame();
    case Phase::Over:
      return;
  }
}

// The door slides shut over the music, then the tank and its Relaxian melt away, and last the door.
void ThoughtChamber::openingFrame() {
  if (Chamberdoor.x > 0) {
    Chamberdoor.x -= doorStep;
    if (Volume > 0) Volume = std::max(0.0, Volume - musicFade);
    world.gamemusic.setVolume(Volume);
  }
  if (Chamberdoor.x > 0) return;
  if (!std::exchange(playclose, true)) {
    play("tankclose"_sound);
    Volume = 0;
    world.gamemusic.setVolume(Volume);
  }
  if (Relaxianbig.alpha > 0) {
    Chamberbg.alpha -= fadeStep;
    Relaxianbig.alpha -= fadeStep;
  }
  if (Relaxianbig.alpha > 0) return;
  Chamberdoor.alpha -= fadeStep;
  if (Chamberdoor.alpha > 0) return;
  Chamberdoor.visible = Chamberbg.visible = Relaxianbig.visible = false;
  phase = Phase::Playing;
  playFrame();
}

void ThoughtChamber::advance() {
  --gametime;
  if (thingtimer == nextthing && !stuffoffscreen.empty() && gametime > quietEnd) bringThought();
  moveThoughts();
  ++thingtimer;
}

void ThoughtChamber::newSession(int firstGap) {
  gametime = sessionFrames;
  nextthing = firstGap;
  thingtimer = 0;
}

// Anywhere it lies wholly on the field, still until a throw moves it.
void ThoughtChamber::bringThought() {
  const auto pick =
      static_cast<std::size_t>(std::floor(random.uniform() * static_cast<double>(stuffoffscreen.size())));
  const int index = stuffoffscreen[pick];
  Thought& thought = stuffstore[index];
  thought.sound.stop();
  thought.sound = playWhileHere(thought.loop, loopForever);
  stuffoffscreen.erase(stuffoffscreen.begin() + static_cast<std::ptrdiff_t>(pick));
  Clip& clip = thought.clip;
  clip.moveTo({random.uniform() * (playArea.width() - clip.width()),
               random.uniform() * (playArea.height() - clip.height())});
  thought.speed = {};
  clip.visible = true;

  if (nextthing > rules_.quickUntil) nextthing -= quickDrop;
  if (nextthing <= rules_.quickUntil && nextthing > rules_.slowUntil) nextthing -= slowDrop;
  thingtimer = 0;
}

void ThoughtChamber::moveThoughts() {
  for (int index = thoughtCount - 1; index >= 0; --index) {
    Thought& thought = stuffstore[index];
    Clip& clip = thought.clip;
    clip.moveBy(thought.speed);
    if (!clip.visible) continue;
    const bool gone = clip.x > playArea.right || clip.x < -clip.width() || clip.y > playArea.bottom ||
                      clip.y < -clip.height();
    if (!gone) continue;
    thought.speed = {};
    clip.visible = false;
    stuffoffscreen.push_back(index);
    thought.sound.stop();
    flung(index);
  }
}

void ThoughtChamber::silenceAll() {
  for (Thought& thought : stuffstore) thought.clip.visible = false;
  stopSounds();
}

void ThoughtChamber::stopSounds() {
  for (Thought& thought : stuffstore) thought.sound.stop();
}

// The topmost thought under the finger: the envelope, unless another has been taken since and lies over it.
void ThoughtChamber::onPress(Point point) {
  if (phase != Phase::Playing) return;
  Guy2.moveTo(point);
  donescan = following = false;
  for (int index = thoughtCount - 1; index >= 0; --index) {
    Clip& clip = stuffstore[index].clip;
    if (!clip.visible || !Guy2.boxMeets(clip)) continue;
    if (rules_.grabByOutline && !touching(Guy2, clip)) continue;
    speedtimer = now();
    donescan = following = true;
    clickedon = index;
    add(clip);
    xoyo = clip.position();
    grabOffset = {std::trunc(point.x - clip.x), std::trunc(point.y - clip.y)};
    return;
  }
}

void ThoughtChamber::onMove(Point point) {
  if (!following || phase != Phase::Playing || balloons.open()) return;
  Clip& clip = stuffstore[clickedon].clip;
  if (!rules_.throwAtEdge || playArea.strictlyContains(point)) return clip.moveTo(point - grabOffset);
  if (point.x < playArea.left || point.x > playArea.right || point.y < playArea.top ||
      point.y > playArea.bottom) {
    throwHeld();
    following = false;
  }
}

void ThoughtChamber::onRelease(Point) {
  if (!donescan) return;
  if (following && phase == Phase::Playing) throwHeld();
  donescan = following = false;
}

// The way it went while held, over how long it was held.
void ThoughtChamber::throwHeld() {
  Thought& thought = stuffstore[clickedon];
  const auto hold = static_cast<double>(std::max(shortestHold, now() - speedtimer));
  thought.speed = (thought.clip.position() - xoyo) * (1 / (hold * perPlayFrame));
}

}  // namespace zv
