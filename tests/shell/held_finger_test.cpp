// A child walks by holding his finger on the way out that he wants. Across these scenes the straight way
// from where he comes in to the far side is clear, so that one hold takes him there.

#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

struct Way {
  SceneId scene;
  Point arrival;
  Point finger;  // held on the way out, on the screen
  SceneId next;
};

constexpr Way ways[] = {
    {Relaxia2, {80, 320}, {920, 320}, Cave},        // past the hub's spring
    {Relaxia2, {880, 320}, {40, 320}, Relaxia1},    //
    {Alph1, {80, 320}, {920, 320}, Home},           // behind the word tree's trunk
    {Alph1, {880, 320}, {40, 320}, Alph2},          //
    {Part1, {480, 560}, {480, 40}, Part4},          // under the mirror ball
    {Part1, {480, 80}, {480, 600}, Clubext},        //
    {Clubext, {608, 344}, {40, 352}, Oracle},       // out of the club's door, past its rope
    {Eaternia2, {480, 80}, {920, 320}, Eaternia3},  // past the spice sacks
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.scene << " from " << way.arrival; }

class HeldFinger : public GameTest, public testing::WithParamInterface<Way> {};

TEST_P(HeldFinger, TakesHimStraightThere) {
  const Way& way = GetParam();
  world().musictest = true;
  enter(way.scene, way.arrival);
  press(way.finger);
  EXPECT_TRUE(until([&] { return world().scene == way.next; }, 240))
      << "from " << way.arrival << " he stopped at " << place();
  release();
}

INSTANTIATE_TEST_SUITE_P(Across, HeldFinger, testing::ValuesIn(ways));

}  // namespace
}  // namespace zv
