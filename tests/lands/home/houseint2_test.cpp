/*
 * Checks the dorg's offer in the house: declining leaves the rug bare, and accepting moves the
 * remembered items there. The fixture supplies those items and one chalice before it enters the
 * scene.
 */
#include "lands/home/houseint2.h"

#include "support/game_test.h"

namespace zv {
namespace {

class HouseRevisited : public GameTest {
 protected:
  HouseRevisited() {
    world().musictest = true;
    // Items 5 to 11 are pushed in rising order, so back() is the newest of the seven and front()
    // the oldest.
    for (int item = 5; item <= 11; ++item) {
      world().inventoryremember.push_back({SceneId::Farm, static_cast<ItemId>(item), 100, 100, "found"});
    }
    world().addChalice(Land::Feard);
    enter(SceneId::HouseInt2, {408, 504});
  }
};

TEST_F(HouseRevisited, ShowsTheChalicesWonAndTheDorgTakesNoForAnAnswer) {
  EXPECT_TRUE(find("feardchalice"_art));
  EXPECT_FALSE(find("hapc"_art));
  for (const Rect& decline : {houseint2::noArea, Balloon::closeArea}) {
    walkOnto("dorg"_art);
    EXPECT_EQ(balloon(), 414);
    tap(decline.centre());
    EXPECT_EQ(balloon(), 0);
  }
  // The balloon is closed by now, so a tap where yes was must not count.
  tap(houseint2::yesArea.centre());
  EXPECT_THAT(walkScene().items.here(), IsEmpty());
}

TEST_F(HouseRevisited, TheDorgLaysEverythingOutOnTheRugNewestFirst) {
  walkOnto("dorg"_art);
  tap(houseint2::yesArea.centre());
  EXPECT_EQ(world().inventoryremember.back(),
            (DroppedItem{SceneId::HouseInt2, ItemId::Document, 384, 336, "found"}));
  EXPECT_EQ(world().inventoryremember.front().place(), Point(384, 384));
  EXPECT_EQ(walkOut(SceneId::Home), Stopped::Scene);
}

}  // namespace
}  // namespace zv
