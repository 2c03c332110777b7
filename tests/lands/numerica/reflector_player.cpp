/*
 * Works the console and the mirrors through the player's touches, with the plan deciding where and
 * for how long. fireWithPads walks in, closes the balloon and calls setPads, which reads each
 * pad's label after selecting it to work out the turn; layMirrorsRound drags the mirrors to the
 * places the plan gives.
 */
#include "lands/numerica/reflector_player.h"

#include "lands/numerica/controlscreen.h"
#include "lands/numerica/mcontrolscreen.h"
#include "lands/numerica/reflector_plan.h"

namespace zv {
namespace {

std::optional<double> labelAngle(const Player& player, int pad) {
  for (const std::string& text : player.texts()) {
    if (const auto angle = shownAngle(text, pad)) return angle;
  }
  return std::nullopt;
}

}  // namespace

void setPads(Player& player, const std::array<double, 4>& angles) {
  for (int pad = 1; pad <= 4; ++pad) {
    player.tap(padCentres[pad - 1]);
    const auto shown = labelAngle(player, pad);
    ASSERT_TRUE(shown) << "pad " << pad;
    // From 90 to 86.5 is -3.5 / 0.5 = -7, so the lower button is held for seven frames.
    const PadTurn turn = padTurn(*shown, angles[pad - 1]);
    if (turn.frames == 0) continue;
    player.press(turn.button);
    player.frames(turn.frames);
    player.release();
    player.frames();
  }
}

void fireWithPads(Player& player, const std::array<double, 4>& angles) {
  ASSERT_EQ(player.walkOnto("numerica3spc"_art), Stopped::Scene);
  ASSERT_EQ(player.world().scene, SceneId::Controlscreen);
  player.closeBalloon();
  setPads(player, angles);
  player.tap(fireButton);
  player.frames();
  ASSERT_EQ(player.world().scene, SceneId::Numerica3);
}

void layMirrorsRound(Player& player, Point target) {
  const auto& game = dynamic_cast<const mcontrolscreen&>(player.scene());
  const std::array<Point, 4> places = decimalsLayout(target);
  // The mirror above the well goes last, so that the particle is not turned into the course before
  // the other three stand.
  for (const int index : {3, 2, 1, 0}) {
    const Point from = game.mirror(index).face.position();
    player.press(from);
    player.move((from + places[index]) * 0.5);
    player.move(places[index]);
    player.release();
    player.frames();
  }
}

}  // namespace zv
