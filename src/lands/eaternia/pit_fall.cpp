/*
 * Moves the faller, the junk and the scrolling walls for both versions of the fall. A derived
 * class calls `addPit` once, then steers, launches and moves junk and scrolls as it needs,
 * deciding itself what a touch means. `siderate` drives both walls and junk, so `speedUp` quickens
 * them together.
 */
#include "lands/eaternia/pit_fall.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr ArtName junkArt[PitFall::junkKinds] = {
    "anchor"_art, "lawnmower"_art, "tbone"_art,  "musfall"_art, "tire"_art, "dacofall"_art,
    "carrot"_art, "hotdog"_art,    "happid"_art, "chicken"_art, "cake"_art, "mellon"_art,
};

constexpr double sideSteer = 2;  // times the usual step across: he falls faster than he walks
constexpr double junkStartY = 688;
constexpr int junkLeft = 272;
constexpr int junkSpread = 384;
constexpr int driftSpread = 10;
constexpr double outOfSight = -128;
constexpr double wallRepeat = 80;   // of the walls' shape
constexpr double cakeRepeat = 320;  // of their picture: four layers, each a different cake
constexpr double backRepeat = 48;
constexpr int gapShrink = 4;
constexpr int rateGrowth = 2;

// Of the figure's frames.
constexpr int sideways = 1;
constexpr int still = 3;
constexpr int diving = 4;
constexpr int braking = 5;

}  // namespace

PitFall::PitFall(zelvane& owner, Point entryPoint) : Scene(owner, entryPoint) {
  // Built in the order of `junkArt`, so a piece's kind is also its index in `junk_`.
  for (const ArtName art : junkArt) junk_.emplace_back(display, art, Point{0, junkStartY});
}

void PitFall::addPit() {
  add(Tbpback);
  Fallguy.gotoAndStop(still);
  add(Fallguy);
  add(Tbpsides);
  Input.inputstart();
}

void PitFall::startWind() {
  // Later calls do nothing, so this can be called every step. The flag stays set after `stopWind`,
  // which means the loops are not started a second time.
  if (std::exchange(playfallwind, true)) return;
  world.playMusic("fallwind"_sound, loopForever);
  ridewind = playWhileHere("ridewind"_sound, loopForever);
  ridewind.setVolume(0);
}

void PitFall::stopWind() {
  ridewind.stop();
  world.gamemusic.stop();
}

void PitFall::speedUp() {
  backrate += rateGrowth;
  siderate += rateGrowth;
  stufftimehold -= gapShrink;
}

void PitFall::steer() {
  Input.moveit();
  const Point step = Input.step();
  // Steps across are not checked here; the old x is kept so that the caller can undo one that runs
  // into a wall.
  xBeforeSteering = Fallguy.x;
  Fallguy.x += sideSteer * step.x;
  Fallguy.y += step.y;
  if (Fallguy.y < 0 || Fallguy.y > playArea.bottom) Fallguy.y -= step.y;

  if (step.x == 0) {
    Fallguy.gotoAndStop(still);
  } else {
    Fallguy.gotoAndStop(sideways);
    Fallguy.scaleX = step.x < 0 ? -1 : 1;
  }
  // These come after the sideways picture and override it, so a slanting step shows him diving or
  // braking.
  if (step.y > 0) Fallguy.gotoAndStop(diving);
  if (step.y < 0) Fallguy.gotoAndStop(braking);
  ridewind.setVolume(step == Point{} ? 0 : 1);
}

bool PitFall::inFlight(int kind) const {
  return std::ranges::any_of(flight_, [kind](const Piece& piece) { return piece.kind == kind; });
}

void PitFall::launchJunk(bool launches) {
  // If `launches` is false when the count reaches 0, the count is not set again and runs on below
  // 0, so no further piece comes unless `stufftime` is set anew.
  if (--stufftime != 0 || !launches) return;
  // Each kind has a single clip, so one still in flight cannot be sent again. The search ends only
  // if some kind is free: at the starting speeds a piece takes 205 steps to pass, with 45 between
  // launches, so about five of the twelve are out.
  int kind = random.below(junkKinds);
  while (inFlight(kind)) kind = random.below(junkKinds);
  const int drift = random.below(driftSpread) - driftSpread / 2;
  const int spin = random.below(driftSpread) - driftSpread / 2;
  Clip& piece = junk_[kind];
  piece.gotoAndStop(1);
  piece.moveTo({static_cast<double>(random.below(junkSpread) + junkLeft), junkStartY});
  add(piece);
  flight_.push_back({kind, drift, spin});
  stufftime = stufftimehold;
}

void PitFall::moveJunk(const Action& hit) {
  for (auto piece = flight_.rbegin(); piece != flight_.rend(); ++piece) {
    Clip& clip = junk_[piece->kind];
    clip.y -= siderate / 2;
    clip.x += piece->drift;
    if (touching(clip, Tbpsides)) {
      // The step into the wall is taken back before the drift turns, so that the piece does not
      // stick there.
      clip.x -= piece->drift;
      piece->drift = -piece->drift;
      piece->spin = -piece->spin;
    }
    clip.rotation += piece->spin;
    if (touchesFigure(clip)) hit();
  }
  // Pieces are dropped after the loop, which keeps its iterators valid; for the same reason `hit`
  // must not change `flight_`. The clip itself stays in `junk_` for its next turn.
  std::erase_if(flight_, [this](const Piece& piece) { return junk_[piece.kind].y < outOfSight; });
}

bool PitFall::touchesFigure(const Node& thing) const {
  return thing.bounds().overlaps(Fallguy.bounds()) && touching(thing, Fallguy);
}

void PitFall::scroll() {
  Tbpsides.y -= siderate;
  // The shape comes round every layer, the cakes only every fourth: it jumps back a layer, they go on.
  if (Tbpsides.y <= wallTop - wallRepeat) {
    // At a rate of 12 the walls reach -84 after seven steps and are set to -80; the fourth layer,
    // at -320, goes back to 0.
    wallTop -= wallRepeat;
    if (wallTop <= -cakeRepeat) wallTop = 0;
    Tbpsides.y = wallTop;
  }
  Tbpback.y -= backrate;
  if (Tbpback.y <= -backRepeat) Tbpback.y = 0;
}

}  // namespace zv
