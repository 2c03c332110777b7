// A seeded monkey touches every registered scene. A new scene joins by being registered.

#include "support/arrange.h"
#include "support/game_test.h"

namespace zv {
namespace {

constexpr int visits = 6;
constexpr int gesturesPerVisit = 120;

class EveryScene : public GameTest, public testing::WithParamInterface<SceneId> {
 protected:
  // Mostly anywhere, but often enough on what closes and answers things, and on whatever is drawn.
  Point somewhere() {
    const Point favourites[] = {Balloon::closeArea.centre(), Balloon::closeArea.centre(),
                                speech::leftAnswer.centre(), speech::rightAnswer.centre(),
                                tryinfo::retryArea.centre(), tryinfo::backArea.centre()};
    const auto& drawn = scene().children();
    const int kind = monkey.below(4);
    if (kind == 0) return favourites[monkey.below(std::size(favourites))];
    if (kind == 1 && !drawn.empty())
      return drawn[monkey.below(static_cast<int>(drawn.size()))]->bounds().centre();
    return {monkey.uniform() * 1040 - 40, monkey.uniform() * 720 - 40};
  }

  void gesture() {
    press(somewhere());
    for (int leg = monkey.below(3); leg > 0; --leg) {
      frames(monkey.below(30));
      move(somewhere());
    }
    frames(monkey.below(3));
    release();
    frames(monkey.below(4));
  }

  void arrange(int visit) {
    shuffleStory(world(), monkey, visit == 0 ? 0 : 0.5);
    world().dpadcontrol = visit % 2 == 1;
    for (const SongInfo& song : allSongs()) {
      if (song.stage == GetParam()) world().song = song.id;
    }
    if (visit % 3 == 2) carry(static_cast<ItemId>(1 + monkey.below(itemCount)), {16, -16});
    const auto arrivals = allScenes().find(GetParam())->arrivals;
    enter(GetParam(), arrivals[visit % arrivals.size()]);
  }

  // A scene still responds if it takes the switch that a menu posts, and if nothing but what the
  // player can see and close keeps a walk scene's figure from walking.
  void expectItStillResponds() {
    if (world().menudown) return;
    const bool overlaid = world().songscreenup || world().receptronup;
    if (dynamic_cast<WalkScene*>(&scene()) && !overlaid) {
      const int before = switches();
      EXPECT_TRUE(until([&] {
        return switches() != before || walkScene().walking() || scene().balloons.open() ||
               scene().panelOpen() || world().songscreenup;
      })) << "the figure is stuck in "
          << world().scene;
    }
    world().loadscene = SceneId::Castle;
    world().setReturnPoint({800, 320});
    world().loadscenekill = true;
    frames();
    EXPECT_EQ(world().scene, SceneId::Castle);
  }

  Random monkey{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(EveryScene, SurvivesRandomTouches) {
  for (int visit = 0; visit < visits; ++visit) {
    SCOPED_TRACE(testing::Message() << "visit " << visit);
    arrange(visit);
    for (int count = 0; count < gesturesPerVisit; ++count) gesture();
    expectItStillResponds();
  }
}

INSTANTIATE_TEST_SUITE_P(Built, EveryScene, testing::ValuesIn(builtScenes()), sceneTestName);

}  // namespace
}  // namespace zv
