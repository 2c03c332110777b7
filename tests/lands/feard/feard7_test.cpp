#include "lands/feard/feard7.h"

#include "drive/thumb.h"
#include "lands/feard/ghost_maze_player.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

constexpr Point fromCorridor = feard7::fromCorridor, fromHall = feard7::fromHall;

struct Way {
  Point entry;
  int lag;
  Point ghostStart;
  std::vector<Point> steps;  // one steered direction a frame, some of them into walls
};

// Off the east doorway: up-left to the crypt's wall, west into it, up along it and west along the north walk.
// Off the west one: east into the wall ahead, up-right along it, then west.
std::vector<Point> repeated(std::initializer_list<std::pair<Point, int>> runs) {
  std::vector<Point> steps;
  for (const auto& [way, count] : runs) steps.insert(steps.end(), count, way);
  return steps;
}
const Way fromTheEast{
    fromCorridor, 19, {1032, 264}, repeated({{{-1, -1}, 8}, {{-1, 0}, 6}, {{0, -1}, 10}, {{-1, 0}, 10}})};
const Way fromTheWest{fromHall, 27, {-136, 368}, repeated({{{1, 0}, 18}, {{1, -1}, 12}, {{-1, 0}, 10}})};

class Maze : public GameTest {
 protected:
  void enterMaze(Point entry = fromCorridor) {
    carry(ItemId::Flashlight, flashlightHeld);
    enter(SceneId::Feard7, entry);
  }
  const feard7& maze() const { return dynamic_cast<const feard7&>(scene()); }
  Point ghost() const { return maze().maze().Ghost.position(); }
  // A gem taken, as by his own hand, for a test that wants fewer to take.
  void takeGem(int which) {
    auto& gems = const_cast<GhostMaze&>(maze().maze());
    gems.Gems[which].removeFromParent();
    --gems.gems;
  }

  // Not the one in the instrument panel.
  const Clip* violinOnTheFloor() const {
    for (const Clip* violin : findAll("violin"_art)) {
      if (violin->parent() == &scene()) return violin;
    }
    return nullptr;
  }

  // Walks by touches straight along one axis and then the other.
  void steerTo(Point goal) {
    Thumb thumb(*this);
    for (int most = 200; place() != goal && most > 0; --most) {
      thumb.steer(place(), goal - place());
      frames();
    }
    ASSERT_EQ(place(), goal);
  }

  // Walks the gems' way; the win balloon is left open.
  void winMaze() {
    enterMaze();
    ASSERT_EQ(listen(), 233);
    ASSERT_TRUE(walkGhostMaze(*this));
    ASSERT_EQ(balloon(), 235);
  }
};

class GhostLag : public Maze, public testing::WithParamInterface<const Way*> {};

// The ghost walks in over its lag, then makes each of his moves so many moves later, the ones that a wall
// cut short included, and never moves while he stands or a balloon is open. The light goes with him.
TEST_P(GhostLag, TheGhostRetracesHisMovesSoManyMovesBehindAndOnlyWhileHeWalks) {
  const Way& way = *GetParam();
  enterMaze(way.entry);
  frames(24);
  EXPECT_EQ(ghost(), way.ghostStart) << "it waits with the opening balloon";
  ASSERT_EQ(listen(), 233);

  const Point inwards = (way.entry - way.ghostStart) * (1.0 / way.lag);
  std::vector<Point> been{way.entry};
  bool cutShort = false;
  Thumb thumb(*this);
  for (const Point step : way.steps) {
    const Point before = place();
    thumb.steer(place(), step);
    frames();
    cutShort = cutShort || place() - before != step * walkingSpeed;
    been.push_back(place());
    const int moves = static_cast<int>(been.size()) - 1;
    const Point expected = moves <= way.lag ? way.ghostStart + inwards * moves : been[moves - way.lag];
    ASSERT_EQ(ghost(), expected) << "after move " << moves;
    ASSERT_EQ(find("lightmask2"_art)->position(), find("flashlight"_art)->position()) << "the light lags";
  }
  EXPECT_TRUE(cutShort) << "the way runs into no wall";
  EXPECT_GT(static_cast<int>(way.steps.size()), way.lag);

  thumb.lift();
  const Point stood = ghost();
  frames(48);
  EXPECT_EQ(ghost(), stood);
  EXPECT_EQ(balloon(), 0);
}

INSTANTIATE_TEST_SUITE_P(FromBothDoorways, GhostLag, testing::Values(&fromTheEast, &fromTheWest));

class GhostTouch : public Maze, public testing::WithParamInterface<Point> {};

// Turning back walks him into it: its balloon, and once that is closed the maze starts again from the doorway
// that he came in by.
TEST_P(GhostTouch, TurningBackIntoTheGhostStartsTheMazeAgainFromHisDoorway) {
  const Point entry = GetParam();
  enterMaze(entry);
  listen();
  const Point away = entry == fromCorridor ? Point{0, -1} : Point{1, 0};
  {
    Thumb thumb(*this);
    for (int step = 0; step < 20; ++step) {
      thumb.steer(place(), away);
      frames();
    }
    ASSERT_TRUE(until(
        [&] {
          thumb.steer(place(), away * -1);
          return balloon() != 0;
        },
        60));
  }
  EXPECT_EQ(balloon(), 232);
  EXPECT_THAT(sounds(), Contains("boo"));
  const Point caughtAt = place();
  frames(10);
  EXPECT_EQ(place(), caughtAt);

  const int before = switches();
  closeBalloon();
  frames();
  EXPECT_EQ(switches(), before + 1);
  EXPECT_EQ(world().scene, SceneId::Feard7);
  EXPECT_EQ(place(), entry);
  EXPECT_EQ(balloon(), 233);
  EXPECT_EQ(findAll("gem"_art).size(), 4u);
  EXPECT_FALSE(world().wonmaze);
}

INSTANTIATE_TEST_SUITE_P(FromBothDoorways, GhostTouch, testing::Values(fromCorridor, fromHall));

// Round the corner of the crypt he steps up into the ghost, and his light, against the crypt's wall above,
// takes the step back. The ghost has touched him all the same.
TEST_F(Maze, AStepIntoTheGhostCountsThoughHisLightTakesItBack) {
  constexpr Point underTheWall{800, 512};
  enterMaze();
  listen();
  steerTo({fromCorridor.x, underTheWall.y});
  steerTo(underTheWall);
  auto& ghost = const_cast<Clip&>(maze().maze().Ghost);
  ghost.moveTo({800, 460});
  ASSERT_FALSE(touching(walkScene().dood, ghost));
  Thumb thumb(*this);
  thumb.steer(place(), {0, -1});
  frames();
  thumb.lift();
  EXPECT_EQ(place(), underTheWall) << "the light against the wall took his step back";
  EXPECT_EQ(balloon(), 232);
}

TEST_F(Maze, TheFourthGemScaresTheGhostOffAndItLeavesTheViolinBehind) {
  enterMaze();
  EXPECT_THAT(world().completedquests, Contains(QuestId::PassGorgs));
  EXPECT_THAT(world().quests, Contains(QuestId::GatherGems));
  ASSERT_EQ(listen(), 233);
  ASSERT_TRUE(walkGhostMaze(*this));
  EXPECT_EQ(balloon(), 235);
  EXPECT_TRUE(world().wonmaze);
  EXPECT_THAT(sounds(), Contains("gemsound"));

  const Point left = ghost();
  EXPECT_EQ(find("mazeghost"_art), nullptr);
  const Clip* violin = violinOnTheFloor();
  ASSERT_TRUE(violin);
  EXPECT_EQ(violin->position(), left + Point(-40, -40));
  EXPECT_EQ(Point(world().violinx, world().violiny), violin->position());
  // In the dark, like the gems.
  const Node* light = find("lightmask2"_art)->parent();
  const auto& layers = scene().children();
  const auto lightAt = std::ranges::find(layers, light);
  ASSERT_NE(lightAt, layers.begin());
  EXPECT_EQ(*(lightAt - 1), violin);
  const Clip* arrow = find("Arrow"_art);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->position(), left + Point(112, 40));
  EXPECT_EQ(arrow->rotation, 180);

  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(sounds(), Contains("mgunlocked"));
  EXPECT_THAT(world().completedgames, Contains(MinigameId::GhostMaze));
  EXPECT_EQ(world().AUTOSAVE.get<int>("scene"), 58);
  EXPECT_EQ(world().AUTOSAVE.get<bool>("wonmaze"), true);
  EXPECT_EQ(world().AUTOSAVE.get<int>("violinx"), world().violinx);
  EXPECT_EQ(Point(*world().AUTOSAVE.get<int>("dudx"), *world().AUTOSAVE.get<int>("dudy")), fromCorridor);
}

TEST_F(Maze, AMazeWonInAnEarlierGameIsNotAnnouncedAgainButStillWon) {
  world().unlock(MinigameId::GhostMaze);
  winMaze();
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
  EXPECT_THAT(sounds(), Not(Contains("mgunlocked")));
  EXPECT_TRUE(world().wonmaze);
  EXPECT_EQ(world().AUTOSAVE.get<bool>("wonmaze"), true);
}

TEST_F(Maze, TakingTheViolinCompletesTheQuestAndShowsItInThePanel) {
  winMaze();
  closeBalloon();
  ASSERT_NE(walkOnto("violin"_art), Stopped::NoWay);
  EXPECT_TRUE(world().hasviolin);
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Violin));
  EXPECT_THAT(world().completedquests, Contains(QuestId::GatherGems));
  EXPECT_THAT(world().quests, Not(Contains(QuestId::GatherGems)));
  EXPECT_THAT(texts(), Contains("violin!"));
  EXPECT_EQ(violinOnTheFloor(), nullptr);
  EXPECT_EQ(find("Arrow"_art), nullptr);
  EXPECT_TRUE(until([&] { return world().Inventorybg.x == 800; }, 12));
  EXPECT_TRUE(until([&] { return world().Inventorybg.atRest(); }, 70));
}

// After the win, without the violin and with it: the passage, a ghost that cannot hurt, and no gems.
TEST_F(Maze, LaterVisitsFindTheMazeEmptyAndItsGhostHarmless) {
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "violin taken" : "violin left");
    world().wonmaze = true;
    world().hasviolin = owned;
    world().violinx = 824, world().violiny = 136;
    enterMaze();
    EXPECT_EQ(listen(), 236);
    EXPECT_EQ(find("gem"_art), nullptr);
    EXPECT_EQ(find("Arrow"_art), nullptr);
    const Clip* violin = violinOnTheFloor();
    EXPECT_EQ(violin != nullptr, !owned);
    if (violin) {
      EXPECT_EQ(violin->position(), Point(824, 136));
    }

    const int before = switches();
    Thumb thumb(*this);
    for (int step = 0; step < 40; ++step) {
      thumb.steer(place(), {0, step < 20 ? 1 : -1});
      frames();
    }
    EXPECT_EQ(balloon(), 0);
    EXPECT_EQ(switches(), before);
  }
}

// What he holds stays in his hand, and a game saved here starts again at the corridor's end.
TEST_F(Maze, TheLightCannotBePutDownAndASaveStartsAtTheCorridorsEnd) {
  enterMaze();
  listen();
  ASSERT_NO_FATAL_FAILURE(steerTo({864, 176}));
  tapOn(*find("flashlight"_art));
  EXPECT_EQ(world().inventory, ItemId::Flashlight);
  openMenu(*this);
  EXPECT_EQ(world().returnPoint(), fromCorridor);
}

// She speaks once a visit, whether his light bumps into her or he does.
TEST_F(Maze, TheGardenerSpeaksOnceAVisit) {
  enterMaze();
  listen();
  ASSERT_NO_FATAL_FAILURE(steerTo({880, 592}));
  ASSERT_NO_FATAL_FAILURE(steerTo({352, 592}));
  Thumb thumb(*this);
  thumb.steer(place(), {-1, 0});
  frames();
  EXPECT_EQ(listen(), 239);
  EXPECT_EQ(talkTo("feard"_art), 0);
}

// The ghost steps into him on the very step that takes the last gem: the gem wins, and the touch still
// sends him back, now into the won maze.
TEST_F(Maze, CaughtOnTheStepThatTakesTheLastGemWinsAndStartsAgain) {
  enterMaze();
  listen();
  for (const int gem : {0, 1, 2}) takeGem(gem);
  ASSERT_NO_FATAL_FAILURE(steerTo({880, 592}));
  ASSERT_NO_FATAL_FAILURE(steerTo({384, 592}));
  EXPECT_TRUE(touching(*find("flashlight"_art), *find("gem"_art))) << "the light alone takes no gem";
  EXPECT_EQ(maze().maze().gems, 1);
  const_cast<Clip&>(maze().maze().Ghost).moveTo({376, 592});
  Thumb thumb(*this);
  thumb.steer(place(), {-1, 0});
  frames();
  thumb.lift();
  EXPECT_TRUE(world().wonmaze);
  EXPECT_EQ(balloon(), 235);
  EXPECT_THAT(sounds(), Contains("boo"));

  const int before = switches();
  closeBalloon();
  frames();
  EXPECT_EQ(switches(), before + 1);
  EXPECT_EQ(place(), fromCorridor);
  EXPECT_EQ(balloon(), 236);
  EXPECT_TRUE(violinOnTheFloor());
}

}  // namespace
}  // namespace zv
