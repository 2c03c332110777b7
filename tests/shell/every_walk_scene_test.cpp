// Walks every registered walk scene on its real art. A new scene joins by being registered.

#include <map>
#include <sstream>

#include "drive/walk_map.h"
#include "support/arrange.h"
#include "support/game_test.h"

namespace zv {
namespace {

constexpr int storyStates = 12;
const std::optional<Point> hands[] = {std::nullopt, Point{16, -16}, Point{-40, -16}, Point{-12, -48},
                                      Point{-12, 24}};

// Serves as a key of Survey::reached: a body that stays put keeps one entry across states, and the
// position tells apart bodies of the same art.
std::string describe(const Node& body) {
  std::ostringstream text;
  const auto* clip = dynamic_cast<const Clip*>(&body);
  text << (clip ? clip->symbol().name : "a group") << " at " << body.position();
  return text.str();
}

std::string describe(const Exit& exit) {
  std::ostringstream text;
  text << "the exit to " << exit.to << " " << exit.entry;
  return text.str();
}

// What can be reached from one arrival, over many states of the story. A gate may shut a way in some of them.
class Survey {
 public:
  void add(const WalkScene& scene) {
    WalkMap map(scene, WalkMap::Furniture::GivesWay);
    // A state in which he would arrive inside a blocker adds nothing, so arrivalClear stays false
    // only if every state is like that.
    if (!map.figureClear(scene.dood.position())) return;
    arrivalClear = true;
    const std::vector<Point> places = map.reachable(scene.dood.position());

    for (const Point place : places) {
      if (!playArea.contains(place) && !map.exitAt(place)) offScreen = place;
    }
    // An exit open in this state gets an entry even if no place leads to it, so one never reached
    // is left false and fails the test; success in a single state is enough.
    for (const Exit& exit : scene.exits()) {
      if (!holds(exit.when)) continue;
      reached[describe(exit)] |=
          std::ranges::any_of(places, [&](Point at) { return map.exitAt(at) == &exit; });
    }
    for (const auto& blocker : scene.blockers()) {
      if (!blocker.talks.empty()) addTarget(map, places, *blocker.body);
    }
    for (const auto& trigger : scene.triggers()) addTarget(map, places, *trigger.body);
    for (const ItemId item : scene.items.here()) addTarget(map, places, scene.items.clip(item));
    if (scene.dig()) addDig(scene, map, places);
  }

  bool arrivalClear = false;
  std::optional<Point> offScreen;
  std::optional<Point> pushedIntoWall;
  std::map<std::string, bool> reached;

 private:
  // A body without a parent is passed over in this state, and any earlier finding stands. Places
  // on an exit do not count as places to step onto it from.
  void addTarget(WalkMap& map, const std::vector<Point>& places, const Node& body) {
    if (!body.parent()) return;
    bool& found = reached[describe(body)];
    found = found ||
            std::ranges::any_of(places, [&](Point at) { return !map.exitAt(at) && map.stepOnto(at, body); });
  }

  // The dorg's push ignores walls, so its lane has to be free of them.
  void addDig(const WalkScene& scene, WalkMap& map, const std::vector<Point>& places) {
    // The probes hang under a node of their own, which gives them the parent that addTarget asks
    // for without putting them into the scene.
    Node probes;
    const Display& display = scene.world.platform.display;
    addTarget(map, places, probes.make<Clip>(display, "emblem"_art, scene.dig()->landing));

    Clip& dorg = probes.make<Clip>(display, "dorgdig"_art, scene.dig()->spot);
    // Plays the whole dig against each start within 128 pixels on both axes. A frame that touches
    // him moves him one push step, and the next frame is tried from there: touched in three
    // frames, he ends three steps away, and that last place must be clear.
    for (const Point start : places) {
      const Point away = start - dorg.position();
      if (map.exitAt(start) || std::abs(away.x) > 128 || std::abs(away.y) > 128) continue;
      Point at = start;
      for (int frame = 1; frame <= dorg.totalFrames(); ++frame) {
        dorg.gotoAndStop(frame);
        if (map.figureTouches(at, dorg)) at = at + scene.dig()->pushStep();
      }
      if (!map.figureClear(at)) pushedIntoWall = start;
    }
  }
};

class EveryWalkScene : public GameTest, public testing::WithParamInterface<SceneId> {
 protected:
  void enterWithoutSaving(Point arrival) {
    world().fromload = true;
    enter(GetParam(), arrival);
  }

  Survey survey(Point arrival, std::optional<Point> carried) {
    Survey found;
    Random random(7);
    for (int state = 0; state < storyStates; ++state) {
      // The last argument is 0 in the first state, 1 in the second and 0.5 in the other ten, so
      // both extremes are walked besides the mixtures.
      shuffleStory(world(), random, state < 2 ? state : 0.5);
      if (carried) carry(ItemId::Calculator, *carried);
      enterWithoutSaving(arrival);
      until([this] { return walkScene().dood.parent() != nullptr; });
      found.add(walkScene());
    }
    return found;
  }

  void expectExitsLeadToArrivals() {
    for (const Exit& exit : walkScene().exits()) {
      const SceneRegistry::Entry* next = allScenes().find(exit.to);
      // A scene without arrivals of its own shares Scene::arrivals, told here by its address;
      // exits to such a scene, or to an unregistered one, are not checked.
      const bool walkedInto = next && next->arrivals.data() != Scene::arrivals;
      EXPECT_TRUE(!walkedInto || std::ranges::count(next->arrivals, exit.entry) > 0)
          << describe(exit) << " is not among that scene's arrivals";
    }
  }
};

TEST_P(EveryWalkScene, LetsThePlayerReachAllOfItAndKeepsHimOnTheScreen) {
  for (const Point arrival : allScenes().find(GetParam())->arrivals) {
    for (const std::optional<Point>& carried : hands) {
      SCOPED_TRACE(testing::Message()
                   << "from " << arrival << " carrying at " << testing::PrintToString(carried));
      const Survey found = survey(arrival, carried);
      // Has to come first: a survey without one clear arrival holds no targets and would pass the
      // checks below.
      ASSERT_TRUE(found.arrivalClear) << "he arrives inside a blocker";
      ASSERT_EQ(found.offScreen, std::nullopt) << "he can leave the screen there";
      ASSERT_EQ(found.pushedIntoWall, std::nullopt) << "the dorg pushes him from there into a blocker";
      for (const auto& [target, reached] : found.reached) ASSERT_TRUE(reached) << "no way to " << target;
    }
    // Reads the exits of the scene that the last survey left open, so it follows the loop over the
    // hands.
    expectExitsLeadToArrivals();
  }
}

std::vector<SceneId> walkScenes() {
  std::vector<SceneId> ids = builtScenes();
  std::erase_if(ids, [](SceneId id) { return !allScenes().find(id)->walkable; });
  return ids;
}

INSTANTIATE_TEST_SUITE_P(Built, EveryWalkScene, testing::ValuesIn(walkScenes()), sceneTestName);

// Otherwise turning or stepping beside a wall would wedge him in it.
TEST_F(GameTest, TheFigureCoversTheSamePixelsInEveryFrameAndWhenMirrored) {
  for (const Frame& frame : platform().library.symbol("guy"_art).frames) {
    ASSERT_EQ(frame.bounds, Rect(-16, -24, 16, 24));
    const Mask& first = platform().library.symbol("guy"_art).frames.front().picture->mask;
    for (int bit = 0; bit < 32 * 48; ++bit) {
      // Each frame is compared with the mirror image of the first, column 1 against column 30. The
      // first frame meets its own mirror image too, which proves it symmetrical and the others
      // equal to it.
      ASSERT_EQ(frame.picture->mask.at(bit % 32, bit / 32), first.at(31 - bit % 32, bit / 32));
    }
  }
}

}  // namespace
}  // namespace zv
