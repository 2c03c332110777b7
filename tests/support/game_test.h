#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "drive/session.h"
#include "drive/thumb.h"
#include "drive/walker.h"
#include "shell/walk/walk_scene.h"

namespace zv {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline std::ostream& operator<<(std::ostream& out, Point p) {
  return out << '(' << p.x << ", " << p.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, SceneId id) {
  return out << "scene " << static_cast<int>(id);
}
inline std::ostream& operator<<(std::ostream& out, Stopped stopped) {
  constexpr const char* names[] = {"arrived", "scene", "balloon", "no way"};
  return out << names[static_cast<int>(stopped)];
}

// A session with what most tests say to it.
class Player : public Session {
 public:
  using Session::Session;

  WalkScene& walkScene() const { return dynamic_cast<WalkScene&>(scene()); }
  Point place() const { return walkScene().dood.position(); }

  Stopped walkInto(const Rect& box) { return zv::walkInto(*this, box); }
  // To within a step of a point.
  Stopped walkTo(Point point) { return walkInto(Rect{-4.5, -4.5, 4.5, 4.5}.moved(point)); }
  Stopped walkOut(SceneId next) { return zv::walkOut(*this, next); }
  // Onto a clip of that symbol, counted from the bottom of the display.
  Stopped walkOnto(ArtName symbol, std::size_t which = 0) {
    const Clip* target = find(symbol, which);
    return target ? zv::walkOnto(*this, *target) : Stopped::NoWay;
  }

  // Closes the open dialogue balloon, and gives its number, or 0 if there is none.
  int listen() {
    const int said = balloon();
    if (said != 0) closeBalloon();
    return said;
  }
  int talkTo(ArtName symbol, std::size_t which = 0) {
    EXPECT_NE(walkOnto(symbol, which), Stopped::NoWay) << symbol.text;
    return listen();
  }
  // Holds the thumb that way for so many frames, whatever he runs into.
  void steer(Point direction, int count) {
    Thumb thumb(*this);
    for (int frame = 0; frame < count; ++frame) {
      thumb.steer(place(), direction);
      frames();
    }
  }
};

class GameTest : public testing::Test, public Player {
 public:
  using Player::Player;
};

// For a test that is run on every scene of a list.
inline std::string sceneTestName(const testing::TestParamInfo<SceneId>& test) {
  const int number = static_cast<int>(test.param);
  return number < 0 ? "SceneMinus1" : "Scene" + std::to_string(number);
}

inline std::vector<SceneId> builtScenes() {
  std::vector<SceneId> ids;
  for (const auto& [id, entry] : allScenes().all()) {
    if (id != SceneId::Title) ids.push_back(id);
  }
  return ids;
}

}  // namespace zv
