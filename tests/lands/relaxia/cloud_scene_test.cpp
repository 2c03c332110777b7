#include "lands/relaxia/cloud_scene.h"

#include <algorithm>
#include <vector>

#include "lands/relaxia/relaxia3.h"
#include "lands/relaxia/relaxia5.h"
#include "platform/text_field.h"
#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

// In the hub, where he stands still on the stones west of the spring.
class Puffs : public GameTest {
 protected:
  static constexpr Point standing{240, 320};

  Puffs() { enter(Relaxia2, standing); }

  CloudScene& cloudScene() { return dynamic_cast<CloudScene&>(scene()); }
  CloudScene::Puff& puff(std::size_t which = 0) { return cloudScene().puffs()[which]; }

  // All but the first are sent far off, where he cannot stir them.
  CloudScene::Puff& onlyPuffAt(Point place) {
    for (CloudScene::Puff& other : cloudScene().puffs()) other.clip.moveTo({-5000, -5000});
    puff().clip.moveTo(place);
    return puff();
  }

  long puffSounds(const char* name) { return std::ranges::count(sounds(), name); }

  // Everything on the screen, shown or hidden, from the bottom up.
  std::vector<const Node*> drawingOrder() const {
    std::vector<const Node*> drawn;
    const auto walk = [&drawn](const auto& self, const Node& node) -> void {
      drawn.push_back(&node);
      for (const Node* child : node.children()) self(self, *child);
    };
    walk(walk, platform().display.stage);
    return drawn;
  }
  // The places in that order of the text that announces an unlocked replay, of what he carries, of the
  // player's shadow, and of the lowest and the highest puff.
  struct Layers {
    std::size_t unlockText, carried, shadow, lowestPuff, highestPuff;
  };
  Layers layers() {
    const std::vector<const Node*> drawn = drawingOrder();
    const auto at = [&drawn](const auto& wanted) {
      return static_cast<std::size_t>(std::ranges::find_if(drawn, wanted) - drawn.begin());
    };
    Layers found{
        .unlockText = at([](const Node* node) {
          const auto* field = dynamic_cast<const TextField*>(node);
          return field && field->text == "MINIGAME UNLOCKED";
        }),
        .carried = at([this](const Node* node) { return node == world().carriedClip(); }),
        .shadow = at([](const Node* node) {
          const auto* clip = dynamic_cast<const Clip*>(node);
          return clip && clip->symbol().name == "shadguy";
        }),
        .lowestPuff = drawn.size(),
        .highestPuff = 0,
    };
    for (const CloudScene::Puff& each : cloudScene().puffs()) {
      const std::size_t puff = at([&each](const Node* node) { return node == &each.clip; });
      found.lowestPuff = std::min(found.lowestPuff, puff);
      found.highestPuff = std::max(found.highestPuff, puff);
    }
    return found;
  }
};

TEST_F(Puffs, SixRestingPuffsComeAtRandomPlacesOnEveryVisit) {
  ASSERT_EQ(cloudScene().puffs().size(), 6u);
  for (const CloudScene::Puff& each : cloudScene().puffs()) {
    EXPECT_EQ(each.speed, Point{});
    EXPECT_GE(each.clip.x, 0);
    EXPECT_LT(each.clip.x, 930);
    EXPECT_GE(each.clip.y, 0);
    EXPECT_LT(each.clip.y, 610);
  }
  const Point first = puff().clip.position();
  enter(Relaxia2, standing);
  EXPECT_NE(puff().clip.position(), first);
}

TEST_F(Puffs, APuffIsDrivenAwayFromTheQuarterInWhichHeStands) {
  struct Row {
    Point beyond;  // where he stands from the puff
    Point speed;   // of the puff after one frame
  };
  const Row rows[] = {
      {{0, 0}, {-0.5, -0.5}},   {{119, 119}, {-0.5, -0.5}}, {{-120, 0}, {0.5, -0.5}}, {{50, -1}, {-0.5, 0.5}},
      {{-1, -120}, {0.5, 0.5}}, {{120, 0}, {0, 0}},         {{0, 120}, {0, 0}},       {{-121, -10}, {0, 0}},
  };
  for (const Row& row : rows) {
    CloudScene::Puff& stirred = onlyPuffAt(standing - row.beyond);
    stirred.speed = {};
    frames();
    EXPECT_EQ(place(), standing);
    EXPECT_EQ(stirred.speed, row.speed) << "he stands " << row.beyond << " from it";
  }
}

TEST_F(Puffs, APushedPuffGathersSpeedThenCoastsToRestWithOneSound) {
  CloudScene::Puff& stirred = onlyPuffAt(standing);
  frames(4);
  EXPECT_EQ(stirred.speed, (Point{-2, -2}));
  EXPECT_EQ(puffSounds("subbles"), 1) << "only a resting puff sighs";

  const Point out = standing - Point{600, 400};
  stirred.clip.moveTo(out);
  frames(4);
  EXPECT_EQ(stirred.clip.position(), (out - Point{5, 5}));
  EXPECT_EQ(stirred.speed, Point{});
  frames();
  EXPECT_EQ(stirred.clip.position(), (out - Point{5, 5}));
}

TEST_F(Puffs, TheyHoldStillWhileABalloonIsOpen) {
  CloudScene::Puff& stirred = onlyPuffAt(standing);
  stirred.speed = {1.5, -1};
  scene().balloons.say(329_balloon);
  frames(5);
  EXPECT_EQ(stirred.clip.position(), standing);
  EXPECT_EQ(stirred.speed, (Point{1.5, -1}));
  EXPECT_EQ(puffSounds("subbles"), 0);
  closeBalloon();
  frames();
  EXPECT_NE(stirred.clip.position(), standing) << "it drifts on once the balloon is closed";
}

TEST_F(Puffs, AfterTheSongTheySighInBells) {
  world().wonrelaxsong = true;
  enter(Relaxia2, standing);
  onlyPuffAt(standing);
  frames();
  EXPECT_EQ(puffSounds("subblesg"), 1);
  EXPECT_EQ(puffSounds("subbles"), 0);
}

// A reward laid out as he comes in is announced under the puffs, which drift over it as over the rest of the
// scene; in the bath keeper's corner what he carries comes over the chalice and its announcement too.
TEST_F(Puffs, TheyDriftOverTheAnnouncementOfAnUnlockedReplay) {
  struct Row {
    SceneId scene;
    Point entry;
  };
  for (const Row& row : {Row{Relaxia3, relaxia3::fromChamber}, Row{Relaxia5, relaxia5::fromHub}}) {
    world().init();
    world().musictest = world().talkeddeptank = world().wondeptank = true;
    world().gavebattery = world().talkedmud = world().wonmud = true;
    carry(ItemId::Document, {0, 24});
    enter(row.scene, row.entry);
    frames();
    const Layers drawn = layers();
    ASSERT_LT(drawn.unlockText, drawingOrder().size()) << static_cast<int>(row.scene);
    EXPECT_LT(drawn.unlockText, drawn.lowestPuff) << static_cast<int>(row.scene);
    EXPECT_LT(drawn.carried, drawn.lowestPuff) << static_cast<int>(row.scene);
    if (row.scene == Relaxia5) {
      EXPECT_LT(drawn.unlockText, drawn.carried);
      const std::vector<const Node*> order = drawingOrder();
      EXPECT_LT(std::ranges::find(order, find("relaxianchalice"_art)) - order.begin(),
                static_cast<std::ptrdiff_t>(drawn.carried));
    }
  }
}

// Where a foreground lies over the ground, the shadows on it are drawn over the puffs as well.
TEST_F(Puffs, TheShadowsOnTheGroundLieOverThem) {
  for (const auto& [scene, entry] : {std::pair{Relaxia1, Point{880, 320}}, std::pair{Relaxia2, standing}}) {
    enter(scene, entry);
    frames();
    const Layers drawn = layers();
    ASSERT_LT(drawn.shadow, drawingOrder().size()) << static_cast<int>(scene);
    EXPECT_GT(drawn.shadow, drawn.highestPuff) << static_cast<int>(scene);
  }
}

}  // namespace
}  // namespace zv
