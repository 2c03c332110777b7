// From the shop, with the calculator, back to the club for the flashlight and round by the castle to Harry's
// cellar; down into Feard's dark: the gorg corridors (caught once), the ghost maze and its violin, the Feard
// song and its chalice, the king's bone picking and the wrench, and the stair home. Then east to Eaternia
// with the wrench: the oven mended, the Eaternia song won and its chalice caught on the way down the pit.

#include "drive/thumb.h"
#include "lands/eaternia/oven_player.h"
#include "lands/eaternia/pit_player.h"
#include "lands/eaternia/singer_player.h"
#include "lands/feard/bonepick_player.h"
#include "lands/feard/corridor_player.h"
#include "lands/feard/ghost_maze_player.h"
#include "playthrough/journey.h"

namespace zv {
namespace {

using enum SceneId;
using enum InstrumentId;

void takeTheLightDown(Journey& journey) {
  STEP(journey.go({Part5, Part1, Clubext}));
  // The calculator is for Numerica; it waits here, where the dorg can find it.
  STEP(journey.putDownItem());
  STEP(journey.touch("flashlight"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::Flashlight);
  STEP(journey.go({Oracle, Castle, Happyland6, HapHouse3}));
  STEP(journey.touch("hhouse3spec"_art));
  STEP(journey.arriveIn(Feard1));
  EXPECT_TRUE(journey.completed(QuestId::LightTheCellar));
}

// West through the five corridors. In the first he stops to look about, and the gorg has him: he starts again
// from the hall.
void outrunTheGorgs(Journey& journey) {
  STEP(journey.go({Feard2}));
  EXPECT_TRUE(journey.world().gorgquest);
  ASSERT_NE(journey.walkTo({760, 288}), Stopped::NoWay);
  STEP(journey.settle());
  ASSERT_TRUE(journey.until([&] { return journey.balloon() == 231; }, 400)) << "no gorg comes";
  journey.closeBalloon();
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Feard1; }, 4));
  STEP(journey.arriveIn(Feard1));
  STEP(journey.go({Feard2}));
  for (const SceneId next : {Feard3, Feard4, Feard5, Feard6, Feard7}) {
    STEP(runTheCorridor(journey));
    ASSERT_EQ(journey.world().scene, next) << "caught, or stopped by somebody";
    if (next != Feard7) {
      STEP(journey.arriveIn(next));
    }
  }
}

// The maze's ghost walks his own steps behind him; he takes the four gems before it catches up, and then
// the violin it leaves. He tries again from the doorway after a catch.
void winTheMaze(Journey& journey) {
  constexpr int tries = 5;
  for (int attempt = 0; attempt < tries && !journey.world().wonmaze; ++attempt) {
    STEP(journey.arriveIn(Feard7));
    journey.closeBalloon();
    walkGhostMaze(journey);
    STEP(journey.settle());
  }
  ASSERT_TRUE(journey.world().wonmaze) << "the maze is not won in " << tries << " tries";
  STEP(journey.arriveIn(Feard7));
  STEP(journey.touch("violin"_art));
  ASSERT_TRUE(journey.world().hasviolin);
  EXPECT_TRUE(journey.completed(QuestId::GatherGems));
  STEP(journey.go({Feard8}));
}

// The singer is the second Feard of the hall; the first only says hello.
void winTheFeardSong(Journey& journey) {
  constexpr std::size_t singer = 1;
  STEP(journey.winSong("feard"_art, {Flute, Harp, Voice}, singer));
  ASSERT_TRUE(journey.world().wonfeardsong);
  STEP(journey.touch("feardchalice"_art));
  EXPECT_TRUE(journey.world().hasfeardchalice);
  EXPECT_TRUE(journey.completed(QuestId::FeardSong));
}

// Up the door to the king, who sends him to his table; he picks every bone clean.
void pickTheKingsBones(Journey& journey) {
  STEP(journey.go({Feard9}));
  STEP(journey.meet("feardking"_art));
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Bonepick; }, 10));
  journey.closeBalloon();
  STEP(pickMeat(journey));
  // The king's last word can be closed once the table has stopped groaning.
  for (int frame = 0; frame < 600 && journey.world().scene == Bonepick; ++frame) {
    if (journey.balloon() != 0) journey.closeBalloon();
    journey.frames();
  }
  ASSERT_EQ(journey.world().scene, Feard9) << "the feast never ends";
  ASSERT_TRUE(journey.world().wonmeat);
}

// The wrench is laid at his feet before the king. He steps off it, puts the light down and takes the wrench
// up from beside it, to carry it at his side, and then the stair home.
void takeTheWrenchHome(Journey& journey) {
  STEP(journey.arriveIn(Feard9));
  ASSERT_EQ(journey.walkTo({480, 432}), Stopped::Arrived);
  STEP(journey.putDownItem());
  STEP(journey.saveAndLoad());
  // Where a load has moved it off his feet, the way to its left may be shut; then he comes from its right.
  const Point wrench = journey.find("wrench"_art)->position();
  const Point beside[] = {{-32, 40}, {48, 40}};
  const auto side = std::ranges::find_if(
      beside, [&](Point offset) { return journey.walkTo(wrench + offset) == Stopped::Arrived; });
  ASSERT_NE(side, std::end(beside)) << "he cannot get beside the wrench";
  {
    Thumb thumb(journey);
    for (int step = 0; step < 6 && journey.world().inventory != ItemId::Wrench; ++step) {
      thumb.steer(journey.place(), {-side->x, 0});
      journey.frames();
    }
  }
  ASSERT_EQ(journey.world().inventory, ItemId::Wrench);
  STEP(journey.settle());
  ASSERT_EQ(journey.world().inventory, ItemId::Wrench);
  EXPECT_TRUE(journey.completed(QuestId::PickBones));
  // A Feard on the way may stop him to talk.
  for (int attempt = 0; attempt < 3 && journey.world().scene == Feard9; ++attempt) {
    STEP(journey.touch("feard1spc"_art));
  }
  STEP(journey.arriveIn(Home));
  EXPECT_TRUE(journey.world().feardstairs);
  // He comes up beside the stair's head, and steps away from it before he turns for the castle.
  ASSERT_EQ(journey.walkTo({808, 176}), Stopped::Arrived);
}

// From home, by the farm, to the oven room, where the keeper mends the oven with Feard's wrench.
void mendTheOven(Journey& journey) {
  STEP(journey.go({Castle, Farm, Eaternia1, Eaternia2, Eaternia3}));
  STEP(fixTheOven(journey));
  ASSERT_TRUE(journey.world().fixedoven);
  STEP(journey.arriveIn(Eaternia3));
}

// The singer's song is won with brass, the chalice thrown down the pit, and caught by jumping after it.
void catchTheEaternianChalice(Journey& journey) {
  STEP(journey.go({Eaternia5, Eaternia4}));
  STEP(winTheEaterniaSong(journey, {Sax, Tuba, Trumpet}));
  ASSERT_TRUE(journey.world().eaterniansongwin);
  STEP(watchTheThrow(journey));
  STEP(jumpIntoThePit(journey));
  STEP(fallToTheBottom(journey));
  EXPECT_TRUE(journey.world().haseaternianchalice);
}

}  // namespace

void crossFeard(Journey& journey) {
  STEP(takeTheLightDown(journey));
  STEP(outrunTheGorgs(journey));
  STEP(winTheMaze(journey));
  STEP(winTheFeardSong(journey));
  STEP(pickTheKingsBones(journey));
  STEP(takeTheWrenchHome(journey));
  STEP(mendTheOven(journey));
  STEP(catchTheEaternianChalice(journey));
}

}  // namespace zv
