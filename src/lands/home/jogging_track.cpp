/*
 * Runs the jogging race as a picture that moves past two runners who stay at their marks. start
 * empties the path, scroll moves the scenery, and advance brings in obstacles, moves them and
 * carries both jumps on by a frame. The jogger jumps by himself when a hurdle reaches his mark,
 * while the player jumps only through jump. tripped only reports a collision; tumble is what shows
 * it.
 */
#include "lands/home/jogging_track.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

struct Kind {
  ArtName scenery;
  Point sceneryPlace;
  ArtName hurdle;
  Point hurdlePlace;
};

// Every scenery starts at x 960, which keeps the obstacles in order from left to right. A hurdle
// must start right of 816, the jogger's take-off, by a multiple of 8: from 984 it gets there in 21
// frames, from 960 in 18.
constexpr Kind kinds[] = {
    {"treetop"_art, {960, -16}, "treebottom"_art, {984, 304}},
    {"logtop"_art, {960, 72}, "logbottom"_art, {960, 296}},
    {"puddletop"_art, {960, 224}, "puddlebottom"_art, {960, 296}},
    {"holetop"_art, {960, 296}, "holebottom"_art, {960, 320}},
};

constexpr double climb = 8;  // points a frame, up and then down
constexpr int playerJumpFrames = 21;
constexpr int joggerJumpFrames = 17;
constexpr double joggerTakeOff = JoggingTrack::joggerMark.x + 16;
constexpr double outOfSight = -200;
constexpr int leastFirstGap = 24;
constexpr int gapSpread = 12;

// Moves a band of scenery whose picture repeats every `period` points.
void slide(Clip& band, double step, double period) { band.x = std::fmod(band.x - step, period); }

}  // namespace

Runner::Runner(const Display& display, ArtName art, int jumpFrames, double shadowDrop)
    : Clip(display, art), shadow(display, "jogshad"_art), jumpFrames_(jumpFrames), shadowDrop_(shadowDrop) {}

void Runner::standAt(Point place) {
  framesToLanding_ = 0;
  moveTo(place);
  shadow.moveTo(place + Point{0, shadowDrop_});
}

bool Runner::jump() {
  if (framesToLanding_ > 0) return false;
  framesToLanding_ = jumpFrames_;
  return true;
}

void Runner::fly() {
  if (framesToLanding_ == 0) return;
  --framesToLanding_;
  // The lesser of the frames left and the frames flown makes a rise and an equal fall. With 21
  // frames the player tops out 80 points up on two frames, and with 17 the jogger reaches 64; at 0
  // frames left both are back on the ground exactly.
  y = groundY - climb * std::min(framesToLanding_, jumpFrames_ - framesToLanding_);
}

JoggingTrack::Obstacle::Obstacle(const Display& display, int kind)
    : scenery(display, kinds[kind].scenery, kinds[kind].sceneryPlace),
      hurdle(display, kinds[kind].hurdle, kinds[kind].hurdlePlace) {}

JoggingTrack::JoggingTrack(zelvane& world, double playerShadowDrop, double joggerShadowDrop)
    : dood(world.platform.display, "guy"_art, playerJumpFrames, playerShadowDrop),
      Jogger(world.platform.display, "jogger"_art, joggerJumpFrames, joggerShadowDrop),
      world_(world),
      sky_(world.platform.display, "jogsky"_art),
      hills_(world.platform.display, "joghills"_art),
      path_(world.platform.display, "singscreenbg"_art),
      verge_(world.platform.display, "jogverge"_art),
      cue_(world.platform.display, "jogcue"_art, {480, 400}),
      heap_(world.platform.display, "jogtumble"_art) {
  // This is the drawing order, with each shadow under its runner. The cue and the heap are added
  // only when they are needed.
  for (Node* layer : std::initializer_list<Node*>{&sky_, &hills_, &path_, &verge_, &dood.shadow, &dood,
                                                  &Jogger.shadow, &Jogger})
    add(*layer);
  dood.standAt(playerMark);
  Jogger.standAt(joggerMark);
}

void JoggingTrack::start() {
  obstacles_.clear();
  objspace = leastFirstGap + world_.platform.random.below(leastFirstGap);
  add(cue_);
  heap_.removeFromParent();
  dood.visible = true;
  dood.play();
  Jogger.play();
  world_.playMusic("singscreenmusic"_sound, loopForever);
}

void JoggingTrack::halt() {
  dood.stop();
  Jogger.stop();
}

void JoggingTrack::jump() {
  cue_.removeFromParent();
  if (dood.jump()) world_.playEffect("runjump"_sound);
}

void JoggingTrack::scroll() {
  slide(hills_, speed / 4, 960);
  // The path must move at the obstacles' own speed, or they would seem to slide over the ground.
  slide(path_, speed, 256);
  slide(verge_, speed * 1.25, 960);
}

void JoggingTrack::advance(int leastGap) {
  dood.fly();
  if (objspace == 0) {
    Random& random = world_.platform.random;
    Obstacle& added = obstacles_.emplace_back(world_.platform.display, random.below(std::size(kinds)));
    addAbove(added.scenery, path_);
    addAbove(added.hurdle, path_);
    // The next obstacle comes in exactly this many frames later, so a least gap of 30 gives 30 to
    // 41. The sum must be at least 1, since the count is tested against 0 after being lowered.
    objspace = leastGap + random.below(gapSpread);
  }
  --objspace;
  moveObstacles();
  // Follows moveObstacles, so a jump begun there leaves the ground on the same frame.
  Jogger.fly();
}

void JoggingTrack::moveObstacles() {
  for (Obstacle& obstacle : obstacles_) {
    obstacle.scenery.x -= speed;
    obstacle.hurdle.x -= speed;
    // The exact comparison works because places and speed are whole numbers, which a double holds
    // without error.
    if (obstacle.hurdle.x == joggerTakeOff) Jogger.jump();
  }
  if (!obstacles_.empty() && obstacles_.front().scenery.x < outOfSight) obstacles_.pop_front();
}

bool JoggingTrack::tripped() const {
  return std::ranges::any_of(obstacles_,
                             [this](const Obstacle& obstacle) { return touching(obstacle.hurdle, dood); });
}

void JoggingTrack::tumble() {
  halt();
  world_.gamemusic.stop();
  dood.visible = false;
  // The heap lies on the ground even if the player was hit in the air.
  heap_.moveTo(playerMark);
  add(heap_);
}

}  // namespace zv
