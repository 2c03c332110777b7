/*
 * Plays the blueprint puzzle as a finger would: it waits out the lag, reads the screen, then
 * touches a little off its aim. To solve it, the hand closes the opening balloon and seats the
 * fragments from the highest number down, picking up, straightening and dragging each until it
 * sits. One seeded generator supplies the errors, so a seed repeats its draws. The free functions
 * at the end are story steps that check where they end.
 */
#include "lands/glyphmoor/square_player.h"

#include <cmath>
#include <numbers>

#include "lands/glyphmoor/blueprint_plan.h"
#include "lands/glyphmoor/statuegame.h"

namespace zv {
namespace {

constexpr double dragStep = 24;  // points a frame: a brisk finger

}  // namespace

BlueprintHand::BlueprintHand(Player& player, std::uint64_t seed, int lagFrames, double aimError)
    : player_(player), dice_(seed), lag_(lagFrames), aimError_(aimError) {}

const Clip& BlueprintHand::piece(int number) const { return blueprintPiece(player_, number); }

bool BlueprintHand::sits(int number) const { return pieceSits(player_, number); }

Point BlueprintHand::off(Point aim) {
  std::uniform_real_distribution<double> unit(0, 1);
  // The square root spreads touches evenly over the disc, where a plain draw would crowd them at
  // the centre. With an error of 16, a draw of 0.25 reaches 8 points, and that inner circle is a
  // quarter of the area.
  const double reach = aimError_ * std::sqrt(unit(dice_));
  const double angle = 2 * std::numbers::pi * unit(dice_);
  return aim + Point{reach * std::cos(angle), reach * std::sin(angle)};
}

void BlueprintHand::tapNear(Point aim) {
  look();
  player_.tap(off(aim));
}

void BlueprintHand::closeOpening() { tapNear(Balloon::closeArea.centre()); }

std::optional<Point> BlueprintHand::handleOf(int number) const { return zv::handleOf(player_, number); }

void BlueprintHand::straighten(int number) {
  // The buttons act on the fragment picked up last, whatever the number here, so it has to be
  // picked up first. A press that misses uses up one of the eight, and seat comes round again for
  // the rest.
  for (int presses = 0; presses < 8; ++presses) {
    const std::optional<Point> button = straighteningButton(piece(number));
    if (!button) return;
    tapNear(*button);
  }
}

bool BlueprintHand::seat(int number, int mostFrames) {
  const int start = player_.platform().display.frameCount();
  while (!sits(number)) {
    // The limit is tested between attempts, so one already under way can run past it.
    if (player_.platform().display.frameCount() - start > mostFrames) return false;
    look();
    const std::optional<Point> handle = handleOf(number);
    if (!handle) return false;
    // Picks it up where it lies, to have the buttons act on it.
    const Point grabbed = off(*handle);
    player_.tap(grabbed);
    straighten(number);

    // Fragments count from 1 and slots from 0. The handle is looked up afresh in drop, after the
    // turns.
    drop(number, Blueprint::slots[number - 1]);
  }
  return true;
}

void BlueprintHand::drop(int number, Point place) {
  look();
  const std::optional<Point> handle = handleOf(number);
  if (!handle) return;
  const Point from = off(*handle);
  // Keeps the grip's distance from the origin: held 10 to the right of it and bound for (300,
  // 200), the finger goes to (310, 200), give or take its error.
  const Point to = off(place) + (from - piece(number).position());
  player_.press(from);
  player_.frames();
  // The last step assigns the target itself, so the exact comparison does end the loop. A way of
  // 60 points takes steps of 24, 24 and 12.
  for (Point at = from; at != to;) {
    const Point way = to - at;
    const double length = std::hypot(way.x, way.y);
    at = length <= dragStep ? to : at + way * (dragStep / length);
    player_.move(at);
    player_.frames();
  }
  look();
  player_.release();
  player_.frames();
}

bool BlueprintHand::solve(int mostFrames) {
  closeOpening();
  const int start = player_.platform().display.frameCount();
  // A handle must not lie under a loose fragment of a higher number, so seating those first
  // uncovers the lower ones. Each fragment gets the frames that the earlier ones left over.
  for (int number = Blueprint::pieceCount; number >= 1; --number) {
    const int spent = player_.platform().display.frameCount() - start;
    if (spent > mostFrames || !seat(number, mostFrames - spent)) return false;
  }
  return true;
}

void handHThePiece(Player& player) {
  ASSERT_EQ(player.walkOnto("h"_art), Stopped::Balloon);
  ASSERT_EQ(player.listen(), 393);
  player.frames();
  ASSERT_EQ(player.world().scene, SceneId::Statuegame);
}

void solveBlueprint(Player& player) {
  BlueprintHand hand(player, 1, 0, 0);
  ASSERT_TRUE(hand.solve());
  // The puzzle is still on screen when solve returns, and goes back to the square by itself a
  // little later.
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Alph2; }, 100));
}

void takeGlyphmoorChalice(Player& player) { EXPECT_NE(player.walkOnto("alphchalice"_art), Stopped::NoWay); }

void crossSquareTo(Player& player, SceneId next) { EXPECT_EQ(player.walkOut(next), Stopped::Scene); }

}  // namespace zv
