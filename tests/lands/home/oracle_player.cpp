#include "lands/home/oracle_player.h"

#include <algorithm>

#include "drive/thumb.h"
#include "lands/home/box_launcher.h"

namespace zv {
namespace {

constexpr Point boxStart{96, 360};
constexpr double boxSpeed = 8;
// He fires only if a shot this many frames late would also get through, as a person's thumb needs.
constexpr int thumbSlack = 8;

struct SeenWall {
  const Clip* clip;
  double speed;

  // How far it will have slid after so many frames.
  double slide(int frames) const {
    double y = clip->y;
    for (double step = speed; frames > 0; --frames) {
      y += step;
      if (y < BoxLauncher::highest || y > BoxLauncher::lowest) step = -step;
    }
    return y - clip->y;
  }

  bool letsShotThrough() const {
    const int arrival = static_cast<int>((clip->x - boxStart.x) / boxSpeed);
    for (int frame = arrival - 4; frame <= arrival + 4 + thumbSlack; ++frame) {
      for (const double edge : {-20, 0, 20}) {
        if (clip->covers({clip->x, boxStart.y + edge - slide(frame)})) return false;
      }
    }
    return true;
  }
};

// Takes a frame, to see which way each wall is going.
std::vector<SeenWall> watchWalls(Player& player) {
  std::vector<SeenWall> walls;
  for (const ArtName art : {"redwall1"_art, "redwall2"_art, "greenwall1"_art, "greenwall2"_art,
                            "greenwall3"_art, "bluewall1"_art, "bluewall2"_art, "bluewall3"_art}) {
    for (const Clip* clip : player.findAll(art)) walls.push_back({clip, -clip->y});
  }
  player.frames();
  for (SeenWall& wall : walls) wall.speed += wall.clip->y;
  return walls;
}

bool looksClear(const SeenWall& wall) {
  const bool turning = wall.clip->y <= BoxLauncher::highest || wall.clip->y >= BoxLauncher::lowest;
  return !turning && wall.letsShotThrough();
}

}  // namespace

bool deliverBox(Player& player) {
  for (int patience = 2000; !std::ranges::all_of(watchWalls(player), looksClear); --patience) {
    if (patience == 0) return false;
  }
  const Clip& box = *player.find("drawboxdood"_art);
  player.tap(BoxLauncher::launchArea.centre());
  return player.until([&] { return box.x == boxStart.x || !box.visible; }) && box.x >= boxStart.x;
}

void winBoxLaunch(Player& player) {
  player.closeBalloon();
  for (int level = 1; level <= BoxLauncher::levelCount; ++level) ASSERT_TRUE(deliverBox(player)) << level;
  player.closeBalloon();
}

bool pushAlong(Player& player, std::initializer_list<Point> places) {
  Thumb thumb(player);
  for (const Point place : places) {
    while (player.place() != place) {
      const Point before = player.place();
      thumb.steer(before, place - before);
      player.frames();
      if (player.world().scene != SceneId::Cave || player.place() == before) return false;
    }
  }
  return true;
}

// A staircase: each rock is pushed one square west, and he goes north from where it stood.
void pushToXylophone(Player& player) {
  ASSERT_EQ(player.walkTo({840, 400}), Stopped::Arrived);
  ASSERT_TRUE(pushAlong(
      player,
      {{656, 400}, {656, 320}, {576, 320}, {576, 240}, {496, 240}, {496, 160}, {416, 160}, {416, 96}}));
}

void pushOnToDynamiteMan(Player& player) {
  ASSERT_TRUE(pushAlong(player, {{416, 160}, {280, 160}, {280, 240}, {136, 240}, {136, 176}}));
  pushAlong(player, {{136, 120}});
  player.listen();
  ASSERT_TRUE(player.until([&] { return !player.find("bigrock"_art); }, 30));
}

}  // namespace zv
