#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

class NumericaDorg : public GameTest {};

// Where the dorg comes up in Numerica it pushes a player who stands on its spot down along the roads from
// the north, and left in the two halls whose spot lies by the east door.
TEST_F(NumericaDorg, PushesHimDownOnTheRoadsAndLeftInTheHalls) {
  world().wonnumsong = true;  // no shells in the way
  for (const auto& [scene, way] : {std::pair{Warzone, Point{0, 1}},
                                   {Numerica1, Point{0, 1}},
                                   {Numerica4, Point{0, 1}},
                                   {Numerica2, Point{-1, 0}},
                                   {Numerica3, Point{-1, 0}}}) {
    SCOPED_TRACE(testing::Message() << scene);
    world().inventoryremember = {{Home, ItemId::Battery, 500, 500, "Found!"}};
    world().fetchthis = ItemId::Battery;
    enter(scene, {0, 0});
    const Point standing = walkScene().dig()->landing;
    enter(scene, standing);
    world().dorgfetchtime = true;
    ASSERT_TRUE(until([this] { return !world().dorgfetchtime; }, 60));
    const Point pushed = place() - standing;
    EXPECT_GT(pushed.x * way.x + pushed.y * way.y, 0) << "pushed by " << pushed;
    EXPECT_EQ(pushed.x * way.y - pushed.y * way.x, 0) << "pushed by " << pushed;
    if (balloon() != 0) closeBalloon();
  }
}

}  // namespace
}  // namespace zv
