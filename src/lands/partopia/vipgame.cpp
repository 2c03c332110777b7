#include "lands/partopia/vipgame.h"

#include <cstdint>

#include "shell/purse.h"

namespace zv {
namespace {

constexpr int payout = 5;
constexpr int coinWinFrame = 1;
constexpr int coinLossFrame = 5;

// The coin man steps off to the left and back, 50 points a frame.
constexpr double manStep = 50;
constexpr double manAside = -950;
// The arm rises from below the screen to throw, and sinks back twice as fast.
constexpr double armDown = 640;
constexpr double armTop = 352;
constexpr double armStep = 32;
constexpr double returnStep = 64;
// The coin flies up to its highest point and comes down on the table.
constexpr double coinStart = 656;
constexpr double coinTurns = -240;
constexpr double coinLands = 400;
constexpr double coinStep = 32;
constexpr int spinForever = 999;

// Five times the stake, as far as the balance can count: it is saved at once, and the next load must be
// able to read it back.
int winnings(int stake) { return purseAfter(0, std::int64_t{stake} * payout); }

}  // namespace

void vipgame::sceneset() {
  add(Vipbg);
  add(Coinman);
  add(Arm);
  Coin.gotoAndStop(coinWinFrame);
  add(Coin);
  add(Vipescape);
  add(Vipbet);
  add(Count);
  showCount();
  whenPressed(Vipbet, [this] { betAll(); });
  whenPressed(Vipescape, [this] { escape(); });
}

void vipgame::betAll() {
  if (phase != Phase::Idle) return;
  if (world.dacos < 1) {
    phase = Phase::Refusing;
    Vipaudio = play("dacoout"_sound);
    afterSound(Vipaudio, [this] { phase = Phase::Idle; });
    return;
  }
  play("buttonclick"_sound);
  phase = Phase::Tossing;
  win = random.below(2) == 0;
  world.dacos = win ? winnings(world.dacos) : 0;
  // Settled the moment it is pressed, so that closing the game in mid-air changes nothing.
  world.keep("dacos", world.dacos);
}

void vipgame::updateScene() {
  if (phase == Phase::Tossing) toss();
  if (phase == Phase::Returning) comeBack();
}

void vipgame::toss() {
  if (Coinman.x > manAside) {
    Coinman.x -= manStep;
    return;
  }
  if (Arm.y > armTop) Arm.y -= armStep;
  if (!down) Coin.y -= coinStep;
  if (Coin.y == coinTurns) {
    down = true;
    Coin.y += coinStep;
  }
  if (down) {
    Coin.y += coinStep;
    if (Coin.y == coinLands) return land();
  }
  if (Arm.y == armTop && !armstop) {
    armstop = true;
    Coin.gotoAndPlay(1);
    Vipaudio = play("vipflip"_sound, spinForever);
  }
}

void vipgame::land() {
  Vipaudio.stop();
  Vipaudio = play("fliphit"_sound);
  phase = Phase::Landed;
  Coin.gotoAndStop(win ? coinWinFrame : coinLossFrame);
  down = false;
  afterSound(Vipaudio, [this] { phase = Phase::Returning; });
}

void vipgame::comeBack() {
  Arm.y += returnStep;
  Coin.y += returnStep;
  if (Arm.y > armDown) {
    Arm.y = armDown;
    Coin.y = coinStart;
    aftertoss = true;
    armstop = false;
  }
  if (!aftertoss) return;
  if (Coinman.x < 0) Coinman.x += manStep;
  if (Coinman.x >= 0) showResult();
}

// The coin man's sounds are named for how he feels: he groans when the player wins.
void vipgame::showResult() {
  phase = Phase::Result;
  Vipaudio = play(win ? "viplose"_sound : "vipwin"_sound);
  Coinman.removeFromParent();
  Clip& face = win ? Coinmanhappy : Coinmanmad;
  add(face);
  if (win) world.keepDacos();
  showCount();
  afterSound(Vipaudio, [this, &face] {
    face.removeFromParent();
    addAbove(Coinman, Vipbg);
    phase = Phase::Idle;
  });
}

void vipgame::escape() {
  if (phase != Phase::Idle) return;
  play("buttonclick"_sound);
  world.fromvipgame = true;
  leaveTo(SceneId::Part3, {480, 432});
}

}  // namespace zv
