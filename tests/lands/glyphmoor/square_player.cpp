#include "lands/glyphmoor/square_player.h"

#include <cmath>
#include <numbers>

#include "lands/glyphmoor/statuegame.h"

namespace zv {
namespace {

constexpr ArtName pieceArt[Blueprint::pieceCount] = {"stat1"_art, "stat2"_art, "stat3"_art, "stat4"_art,
                                                     "stat5"_art, "stat6"_art, "stat7"_art};
constexpr double dragStep = 24;  // points a frame: a brisk finger
constexpr double deepInside = 16;

bool standsUpright(const Clip& clip) {
  const int turn = static_cast<int>(std::lround(clip.rotation));
  return Blueprint::upright(clip, turn == 270 ? -90 : turn);
}

}  // namespace

BlueprintHand::BlueprintHand(Player& player, std::uint64_t seed, int lagFrames, double aimError)
    : player_(player), dice_(seed), lag_(lagFrames), aimError_(aimError) {}

const Clip& BlueprintHand::piece(int number) const { return *player_.find(pieceArt[number - 1]); }

// One that has clicked in lies on the plan, beneath the buttons.
bool BlueprintHand::sits(int number) const {
  const Clip& clip = piece(number);
  const Node& sheet = *clip.parent();
  return clip.position() == Blueprint::slots[number - 1] && standsUpright(clip) &&
         sheet.indexOf(clip) < sheet.indexOf(*player_.find("statflip"_art));
}

Point BlueprintHand::off(Point aim) {
  std::uniform_real_distribution<double> unit(0, 1);
  const double reach = aimError_ * std::sqrt(unit(dice_));
  const double angle = 2 * std::numbers::pi * unit(dice_);
  return aim + Point{reach * std::cos(angle), reach * std::sin(angle)};
}

void BlueprintHand::tapNear(Point aim) {
  look();
  player_.tap(off(aim));
}

void BlueprintHand::closeOpening() { tapNear(Balloon::closeArea.centre()); }

std::optional<Point> BlueprintHand::handleOf(int number) const {
  const Clip& wanted = piece(number);
  const Rect box = wanted.bounds();
  const auto onTop = [&](Point point) {
    if (!onPlayArea(point) || !wanted.covers(point)) return false;
    for (int above = number + 1; above <= Blueprint::pieceCount; ++above) {
      if (!sits(above) && piece(above).covers(point)) return false;
    }
    return true;
  };
  std::optional<Point> any;
  for (double y = box.top + 4; y < box.bottom; y += 8) {
    for (double x = box.left + 4; x < box.right; x += 8) {
      const Point point{x, y};
      if (!onTop(point)) continue;
      if (!any) any = point;
      bool deep = true;
      for (const Point side : {Point{deepInside, 0}, {-deepInside, 0}, {0, deepInside}, {0, -deepInside}})
        deep = deep && onTop(point + side);
      if (deep) return point;
    }
  }
  return any;
}

void BlueprintHand::straighten(int number) {
  for (int presses = 0; presses < 8 && !standsUpright(piece(number)); ++presses) {
    const Clip& clip = piece(number);
    const bool level = std::lround(clip.rotation) % 180 == 0;
    tapNear(level && clip.scaleX != clip.scaleY ? Blueprint::flipAcrossPlace : Blueprint::turnPlace);
  }
}

bool BlueprintHand::seat(int number, int mostFrames) {
  const int start = player_.platform().display.frameCount();
  while (!sits(number)) {
    if (player_.platform().display.frameCount() - start > mostFrames) return false;
    look();
    const std::optional<Point> handle = handleOf(number);
    if (!handle) return false;
    // Picks it up where it lies, to have the buttons act on it.
    const Point grabbed = off(*handle);
    player_.tap(grabbed);
    straighten(number);

    drop(number, Blueprint::slots[number - 1]);
  }
  return true;
}

void BlueprintHand::drop(int number, Point place) {
  look();
  const std::optional<Point> handle = handleOf(number);
  if (!handle) return;
  const Point from = off(*handle);
  const Point to = off(place) + (from - piece(number).position());
  player_.press(from);
  player_.frames();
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
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Alph2; }, 100));
}

void takeGlyphmoorChalice(Player& player) { EXPECT_NE(player.walkOnto("alphchalice"_art), Stopped::NoWay); }

void crossSquareTo(Player& player, SceneId next) { EXPECT_EQ(player.walkOut(next), Stopped::Scene); }

}  // namespace zv
