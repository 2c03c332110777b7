/*
 * Holds one fighter's state and turns it into frames. The match starts a move with begin and
 * carries it on by calling swing or guard once a frame, until the move falls back to Stand;
 * animate picks the body's frame from that state. After knockDown, animate plays the fall instead,
 * until revive.
 */
#include "lands/home/boxer.h"

namespace zv {
namespace {

// Frames of an arm. A guard begins where a punch ends.
constexpr int restFrame = 1;
constexpr int impactFrame = 4;
constexpr int punchEndFrame = 7;
constexpr int guardDownAfter = 2;

// A body's frames are so many of each mood.
enum class Mood { Ready, Hurt, Glad, Straining };
constexpr int moodLength = 8;

// Frames after a knock-out.
constexpr int hitsTheFloor = 4;
constexpr int stopsSliding = 13;

}  // namespace

Boxer::Boxer(zelvane& world, const Corner& corner)
    : body(world.platform.display, corner.body.art, corner.body.place),
      arm(world.platform.display, corner.arm.art, corner.arm.place),
      meter(world.platform.display, "hmeter"_art, corner.meter),
      falling(world.platform.display, corner.falling.art, corner.falling.place),
      lying(world.platform.display, corner.lying.art),
      world_(world),
      corner_(corner) {
  revive();
}

void Boxer::begin(Move move) {
  move_ = move;
  moveFrames_ = 0;
  if (move != Move::Stand) return;
  framesSinceWin_.reset();
  arm.gotoAndStop(restFrame);
}

bool Boxer::swing() {
  const int frame = ++moveFrames_;
  arm.gotoAndStop(frame);
  if (frame == punchEndFrame) move_ = Move::Stand;
  return frame == impactFrame;
}

void Boxer::guard(const Condition& keepUp) {
  if (moveFrames_++ == 0) {
    world_.playEffect(corner_.raising);
    arm.gotoAndPlay(punchEndFrame);
  } else if (guarded()) {
    arm.stop();
    if (keepUp()) return;
    world_.playEffect(corner_.lowering);
    arm.gotoAndPlay(corner_.loweringFrame);
  } else if (arm.currentFrame() == corner_.guardUpFrame + guardDownAfter) {
    arm.stop();
    move_ = Move::Stand;
  }
}

// The meter counts up from frame 1, which is full, so eight blows of 3 bring it to 25 and the
// fighter is out.
void Boxer::hurt(int damage) {
  meter.gotoAndStop(meter.currentFrame() + damage);
  flinchLeft_ = moodLength;
}

void Boxer::knockDown() {
  // The body must still be on display here, since its parent and its depth tell where the falling
  // figure goes.
  body.parent()->addBelow(falling, body);
  body.removeFromParent();
  arm.removeFromParent();
  framesDown_ = 0;
}

void Boxer::celebrate() {
  framesSinceWin_ = 0;
  arm.stop();
}

void Boxer::revive() {
  framesDown_.reset();
  flinchLeft_ = 0;
  meter.gotoAndStop(1);
  lying.moveTo(corner_.lying.place);
  begin(Move::Stand);
}

void Boxer::animate() {
  if (framesDown_) return fall();
  // The winner holds his last punch for a moment. His glad body has both arms of its own.
  const bool glad = framesSinceWin_ && ++*framesSinceWin_ > moodLength;
  arm.visible = !glad;
  Mood mood = glad ? Mood::Glad : move_ == Move::WindUp ? Mood::Straining : Mood::Ready;
  int beat = world_.platform.display.frameCount() % moodLength;
  if (flinchLeft_ > 0) {
    mood = Mood::Hurt;
    // Runs from 0 to 7 while flinchLeft_ falls from 8 to 1, so a flinch plays the hurt frames 9 to
    // 16 once, over any other mood.
    beat = moodLength - flinchLeft_--;
  }
  body.gotoAndStop(1 + static_cast<int>(mood) * moodLength + beat);
}

void Boxer::fall() {
  const int frames = (*framesDown_)++;
  if (frames == hitsTheFloor) {
    falling.parent()->addBelow(lying, falling);
    falling.removeFromParent();
  }
  // Frames 5 to 13 make nine slides, so at 4 points each the loser ends 36 points from where he
  // landed.
  if (frames > hitsTheFloor && frames <= stopsSliding) lying.x += corner_.slide;
}

}  // namespace zv
